/*
 * Pins down the plain data records a scan is described with: enum numbers, the defaults of the
 * option blocks, the built-in extension lists, and how records behave when copied. Enum values and
 * the entry size are checked at compile time, the rest at run time. One test sends a filled
 * options record by method name to an object on a second thread, which needs the meta types
 * registered first. The last test checks that entries which share a media block still act as
 * separate values.
 */
#include "core/scanrecords.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace KestroCore;

// The options hold several of these choices as bare numbers, as the default checks below show for
// keepRule and audioMethod, so the numbering matters. Pinning the first and last value of an enum
// catches an enumerator inserted between them, since that shifts the last one unless its value is
// written out.
static_assert(SearchMode::General == 0 && SearchMode::Video == 3);
static_assert(ContentMatch::SameContent == 0 && ContentMatch::IgnoreContent == 2);
static_assert(AudioMethod::SampleFingerprint == 0 && AudioMethod::TagsOnly == 4);
static_assert(VideoMethod::OpeningSample == 0 && VideoMethod::TagsOnly == 2);
static_assert(FindMode::Duplicates == 0 && FindMode::EmptyFiles == 2);
static_assert(KeepRule::Newest == 0 && KeepRule::DeepestPath == 3);
static_assert(ImagePrecision::Exact == 0 && ImagePrecision::Loose == 4);
static_assert(TagRuleMode::ShowOnly == 0 && TagRuleMode::Ignore == 2);
// A scan holds one entry per file: a field added to the record itself, not to
// its media block, costs every general scan of a large tree.
static_assert(sizeof(FileEntry) <= sizeof(QString) + 7 * sizeof(qint64));

TEST(ScanRecords, DefaultOptionsHoldEveryDefault)
{
    const ScanOptions o;
    EXPECT_TRUE(o.rootPaths.isEmpty() && o.roots.isEmpty() && o.excludeDirs.isEmpty());
    EXPECT_TRUE(o.includeExts.isEmpty() && o.excludeExts.isEmpty());
    EXPECT_EQ(o.minFileBytes, 0);
    EXPECT_EQ(o.maxFileBytes, 0);
    EXPECT_TRUE(o.skipHidden);
    EXPECT_TRUE(o.skipSystemDirs);
    EXPECT_EQ(o.searchMode, SearchMode::General);
    EXPECT_EQ(o.keepRule, 0);
    EXPECT_EQ(o.similarThreshold, 10);
    // 100 * 1024 * 1024 bytes, that is 100 MiB.
    EXPECT_EQ(o.largeFileMinBytes, 104857600);
    EXPECT_EQ(o.threadCount, 0);
    EXPECT_EQ(o.contentMatch, ContentMatch::SameContent);
    EXPECT_EQ(o.similarityPercent, 90);
    EXPECT_EQ(o.imagePrecision, 1);
    EXPECT_FALSE(o.sameDimensions);
    EXPECT_EQ(o.dimensionTolerancePx, 0);
    EXPECT_TRUE(o.sameAspectRatio && o.findRotated && o.findFlipped && o.useFeatureCache);
    EXPECT_FALSE(o.matchHistogram || o.groupByShotTime || o.groupByGps);
    EXPECT_EQ(o.shotTimeWindowSec, 25);
    EXPECT_EQ(o.gpsDistanceMeters, 1);
    EXPECT_EQ(o.audioMethod, 1);
    EXPECT_FALSE(o.audioMatchDuration);
    EXPECT_EQ(o.audioDurationToleranceMs, 5000);
    EXPECT_EQ(o.videoMethod, 0);
    EXPECT_FALSE(o.videoMatchDuration);
    // This tolerance is text, unlike the audio one in milliseconds, so the exact spelling of the
    // default counts.
    EXPECT_EQ(o.videoDurationTolerance, QStringLiteral("00:00:00.000"));
    EXPECT_TRUE(o.imageTags.isEmpty() && o.audioTags.isEmpty() && o.videoTags.isEmpty());

    const DuplicateCriteria &c = o.criteria;
    EXPECT_FALSE(c.sameName || c.sameExtension || c.similarName || c.sameSize || c.sameCreated
                 || c.createdDateOnly || c.sameModified || c.modifiedDateOnly || c.sameDrive || c.sameFolderName
                 || c.matchFullPath || c.matchPathUnderRoot || c.ignoreSameFolderGroups || c.caseSensitive);
    EXPECT_TRUE(c.ignoreCopyWords);
    EXPECT_EQ(c.sizeToleranceBytes, 0);
    EXPECT_EQ(c.pathDepth, 1);
    EXPECT_EQ(c.textTolerance, 3);

    const SearchFilter &f = o.filter;
    EXPECT_TRUE(f.allTypes && f.anyDate && f.anyDimensions);
    EXPECT_FALSE(f.includeRaw || f.skipZeroBytes || f.createdRange || f.modifiedRange || f.excludeHardLinked);
    EXPECT_EQ(f.createdFromMs + f.createdToMs + f.modifiedFromMs + f.modifiedToMs, 0);
    EXPECT_EQ(f.minWidth + f.minHeight + f.maxWidth + f.maxHeight, 0);
}

TEST(ScanRecords, DefaultExtensionListsInOrder)
{
    const QStringList video = defaultVideoExtensions();
    const QStringList image = defaultImageExtensions();
    const QStringList audio = defaultAudioExtensions();
    EXPECT_EQ(video.size(), 15);
    EXPECT_EQ(image.size(), 14);
    EXPECT_EQ(audio.size(), 11);
    EXPECT_EQ(video.first(), QStringLiteral("mp4"));
    EXPECT_EQ(video.last(), QStringLiteral("rmvb"));
    EXPECT_EQ(image.first(), QStringLiteral("jpg"));
    EXPECT_EQ(image.last(), QStringLiteral("dng"));
    EXPECT_EQ(audio.first(), QStringLiteral("mp3"));
    EXPECT_EQ(audio.last(), QStringLiteral("aiff"));

    QStringList changed = defaultImageExtensions();
    changed.clear();
    EXPECT_EQ(defaultImageExtensions().size(), 14) << "each call must return a new list";
}

namespace {
// Landing point for the queued call. Q_OBJECT inside a .cpp file needs the generated .moc file
// included further down, or the class does not link.
class Receiver : public QObject
{
    Q_OBJECT
public:
    ScanOptions received;
    bool got = false;
public slots:
    // The parameter type is written with its namespace because moc records it as spelled, and a
    // call by name compares that text with the name given to Q_ARG.
    void take(KestroCore::ScanOptions options)
    {
        received = options;
        got = true;
    }
};
} // namespace

TEST(ScanRecords, OptionsTravelThroughAQueuedCallIntact)
{
    // Must come before the lookups and the call below, which both find the types by name.
    registerScanMetaTypes();
    ASSERT_TRUE(QMetaType::fromName("KestroCore::ScanOptions").isValid());
    ASSERT_TRUE(QMetaType::fromName("KestroCore::ScanProgress").isValid());
    ASSERT_TRUE(QMetaType::fromName("KestroCore::ScanResult").isValid());

    ScanOptions sent;
    sent.rootPaths = {QStringLiteral("/a"), QStringLiteral("/b")};
    ScanRoot r1;
    r1.path = QStringLiteral("/a");
    ScanRoot r2;
    r2.path = QStringLiteral("/b");
    // The second root differs from a default one in two fields, and textTolerance becomes 7
    // instead of 3, so a field lost on the way shows up as its default.
    r2.findMode = FindMode::EmptyFiles;
    r2.showOtherFiles = true;
    sent.roots = {r1, r2};
    sent.audioTags = {TagRule{QStringLiteral("Artist"), TagRuleMode::MustMatch}};
    sent.criteria.textTolerance = 7;

    QThread thread;
    Receiver receiver;
    // A blocking queued call needs a receiver on another thread with a running event loop; on the
    // calling thread it would deadlock.
    receiver.moveToThread(&thread);
    thread.start();
    // By name, as the window starts a scan: this fails unless the type is
    // registered under its qualified name.
    const bool invoked = QMetaObject::invokeMethod(&receiver, "take", Qt::BlockingQueuedConnection,
                                                   Q_ARG(KestroCore::ScanOptions, sent));
    // The thread is stopped before the first ASSERT. A failed ASSERT returns from the test at
    // once, and destroying a QThread that still runs aborts the program.
    thread.quit();
    thread.wait();

    ASSERT_TRUE(invoked);
    ASSERT_TRUE(receiver.got);
    EXPECT_EQ(receiver.received.rootPaths, sent.rootPaths);
    // ASSERT rather than EXPECT, because the next lines index roots[1].
    ASSERT_EQ(receiver.received.roots.size(), 2);
    EXPECT_EQ(receiver.received.roots[1].findMode, FindMode::EmptyFiles);
    EXPECT_TRUE(receiver.received.roots[1].showOtherFiles);
    EXPECT_EQ(receiver.received.audioTags.first().name, QStringLiteral("Artist"));
    EXPECT_EQ(receiver.received.criteria.textTolerance, 7);
}

#include "scanrecords_test.moc"

// The media fields live in a block shared between copies of an entry: a
// write to one copy must not show in the entries it was copied to, such as
// the same file in another group.
TEST(ScanRecords, MediaFieldsAreCopiedAsValues)
{
    // Without a media block the getters must answer with zero, empty or false.
    FileEntry plain;
    EXPECT_FALSE(plain.hasMedia());
    EXPECT_EQ(plain.width() + plain.height() + plain.durationMs() + plain.mediaDateMs(), 0);
    EXPECT_TRUE(plain.artist().isEmpty() && plain.mediaDateText().isEmpty());
    EXPECT_FALSE(plain.hasGps() || plain.imageHashValid());
    EXPECT_FALSE(plain.hasMedia()) << "reading a field must not make the block";

    FileEntry a;
    a.setWidth(640);
    a.setArtist(QStringLiteral("Band"));
    a.setImageHash(0xabcdu);
    // The copy may share the block until b is written. The two setters on b must then give it a
    // block of its own, leaving a at 640 and "Band".
    FileEntry b = a;
    b.setWidth(320);
    b.setArtist(QStringLiteral("Other"));
    EXPECT_EQ(a.width(), 640);
    EXPECT_EQ(a.artist(), QStringLiteral("Band"));
    EXPECT_EQ(b.width(), 320);
    // b never set its hash, so finding 0xabcd here proves that the split carried the old fields
    // over instead of starting from an empty block.
    EXPECT_EQ(b.imageHash(), 0xabcdu);
}
