/*
 * Checks what the metadata step reads from media files made at run time, and how a whole scan uses
 * it. The early tests call MediaMetadata directly: when it is needed, what a probe fills and
 * counts, how dates and positions are parsed, how enrich reports and stops. The later ones scan
 * one folder repeatedly with a shared cache folder and a swapped image probe that records file
 * names, which shows what was opened and what the cache answered. Those names are shared between
 * threads behind a mutex. The swapped probe is process-wide, so the previous one is put back
 * afterwards.
 */
#include "core/duplicatescanner.h"
#include "core/imagefeaturecache.h"
#include "core/mediametadata.h"

#include "tests/support/mediafixtures.h"
#include "tests/support/temptree.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <clocale>
#include <string>
#include <gtest/gtest.h>

using namespace KestroCore;
using namespace MediaFixtures;

namespace {

// Other options keep their defaults, and the tests rely on some of them, such as the aspect ratio
// rule being on in image mode.
ScanOptions mode(int searchMode)
{
    ScanOptions o;
    o.searchMode = searchMode;
    return o;
}

// The size is taken from the disk at this moment, so the file has to be written before this is
// called.
FileEntry entryFor(const QString &path)
{
    FileEntry e;
    e.path = path;
    e.size = QFileInfo(path).size();
    return e;
}

// Runs the body under the C locale, where a parser that converts file
// names through the locale fails on Chinese names.
template<typename Body>
void underCLocale(Body body)
{
    // setlocale returns a pointer to text that the next call may overwrite, so the name is copied
    // before the locale changes.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    body();
    std::setlocale(LC_ALL, old.c_str());
}

} // namespace

TEST(MediaMetadata, NeedsMetadataTable)
{
    const auto with = [](int searchMode, const std::function<void(ScanOptions &)> &set) {
        // New options for each row. A row given {} passes an empty function, which tests as false,
        // and so checks the plain defaults of its mode.
        ScanOptions o = mode(searchMode);
        if (set)
            set(o);
        return MediaMetadata::needsMetadata(o);
    };
    EXPECT_FALSE(with(SearchMode::General, {}));
    EXPECT_TRUE(with(SearchMode::Image, {}));
    // The aspect ratio rule, on by default, is what makes image mode need metadata. Switching it
    // off removes the need, and the GPS rule alone brings it back.
    EXPECT_FALSE(with(SearchMode::Image, [](ScanOptions &o) { o.sameAspectRatio = false; }));
    EXPECT_TRUE(with(SearchMode::Image, [](ScanOptions &o) {
        o.sameAspectRatio = false;
        o.groupByGps = true;
    }));
    EXPECT_FALSE(with(SearchMode::Audio, {}));
    EXPECT_TRUE(with(SearchMode::Audio, [](ScanOptions &o) { o.audioMethod = AudioMethod::TagsOnly; }));
    EXPECT_TRUE(with(SearchMode::Audio, [](ScanOptions &o) { o.audioMatchDuration = true; }));
    EXPECT_FALSE(with(SearchMode::Video, {}));
    EXPECT_TRUE(with(SearchMode::Video, [](ScanOptions &o) { o.videoMethod = VideoMethod::TagsOnly; }));
    // A dimension filter needs sizes even in general mode, which otherwise reads no metadata.
    EXPECT_TRUE(with(SearchMode::General, [](ScanOptions &o) { o.filter.anyDimensions = false; }));
    EXPECT_TRUE(with(SearchMode::Audio, [](ScanOptions &o) {
        o.audioTags = {{QStringLiteral("artist"), TagRuleMode::MustMatch}};
    }));
    // Neither list counts here: the video tags belong to another mode, and the audio tag is merely
    // shown, not matched.
    EXPECT_FALSE(with(SearchMode::Audio, [](ScanOptions &o) {
        o.videoTags = {{QStringLiteral("artist"), TagRuleMode::MustMatch}};
        o.audioTags = {{QStringLiteral("artist"), TagRuleMode::ShowOnly}};
    }));
}

TEST(MediaMetadata, ProbeReadsOnlyTheModesSuffixes)
{
    TempTree tree;
    const QString png = tree.path(QStringLiteral("x.png"));
    ASSERT_TRUE(pattern(64, 48).save(png));
    const QString rw2 = tree.path(QStringLiteral("x.rw2"));
    // The same PNG bytes under other suffixes. A reader that went by content would find 64x48 in
    // them, so a 0 shows that the suffix decides.
    QFile::copy(png, rw2);
    const QString txt = tree.path(QStringLiteral("x.txt"));
    QFile::copy(png, txt);

    FileEntry e = entryFor(png);
    // Even a readable picture yields nothing in a mode that does not ask for pictures.
    EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::General)), 0);
    EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Audio)), 0);
    e = entryFor(rw2);
    EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Image)), 0);
    e = entryFor(txt);
    EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Audio)), 0);
    EXPECT_EQ(e.width(), 0);
}

TEST(MediaMetadata, ImageDimensionsWithAnyFileName)
{
    TempTree tree;
    for (const QString &name : {QStringLiteral("plain.png"), QStringLiteral("照片 一.png"),
                               QStringLiteral("相机.jpg"), QStringLiteral("动图.gif")}) {
        const QString path = tree.path(name);
        // Qt's image writer has no GIF support, so this file comes from ffmpeg. Where that tool is
        // missing just this name is passed over, not the whole test.
        if (name.endsWith(QLatin1String(".gif"))) {
            if (!haveTool(QStringLiteral("ffmpeg")))
                continue;
            ASSERT_TRUE(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("testsrc=size=640x480"), QStringLiteral("-frames:v"),
                                QStringLiteral("1"), path}));
        } else {
            ASSERT_TRUE(pattern(640, 480).save(path));
        }
        underCLocale([&] {
            FileEntry e = entryFor(path);
            // Width and height count as one field. A plain picture has no shot time or position to
            // add to the count.
            EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Image)), 1) << name.toStdString();
            EXPECT_EQ(e.width(), 640);
            EXPECT_EQ(e.height(), 480);
            EXPECT_FALSE(e.hasGps());
            EXPECT_EQ(e.mediaDateMs(), 0);
        });
    }
}

TEST(MediaMetadata, ShotTimeAndPositionFromExif)
{
    if (!haveTool(QStringLiteral("exiftool")))
        GTEST_SKIP() << "exiftool is not installed";
    TempTree tree;
    const QString path = tree.path(QStringLiteral("旅行.jpg"));
    ASSERT_TRUE(pattern(320, 240).save(path));
    // Two different dates show which one wins, and the S and W references must turn the unsigned
    // coordinates negative.
    ASSERT_TRUE(exiftool({QStringLiteral("-DateTimeOriginal=2019:07:14 09:30:00"),
                          QStringLiteral("-ModifyDate=2001:01:01 00:00:00"), QStringLiteral("-GPSLatitude=33.5"),
                          QStringLiteral("-GPSLatitudeRef=S"), QStringLiteral("-GPSLongitude=70.25"),
                          QStringLiteral("-GPSLongitudeRef=W"), path}));
    FileEntry e = entryFor(path);
    // One each for the size, the shot time and the position.
    EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Image)), 3);
    EXPECT_EQ(e.width(), 320);
    EXPECT_EQ(e.mediaDateText(), QStringLiteral("2019-07-14 09:30:00"));
    // The shot time is written without a zone and is read as local time.
    EXPECT_EQ(e.mediaDateMs(), QDateTime(QDate(2019, 7, 14), QTime(9, 30)).toMSecsSinceEpoch());
    ASSERT_TRUE(e.hasGps());
    EXPECT_NEAR(e.latitude(), -33.5, 1e-6);
    EXPECT_NEAR(e.longitude(), -70.25, 1e-6);

    // Only the modification date (EXIF DateTime): it stands in for the
    // original.
    const QString second = tree.path(QStringLiteral("second.jpg"));
    ASSERT_TRUE(pattern(320, 240).save(second));
    ASSERT_TRUE(exiftool({QStringLiteral("-ModifyDate=2020:02:29 23:59:58"), second}));
    FileEntry f = entryFor(second);
    // The count is not checked here; what matters is that the second-best date is used and that no
    // position is made up.
    MediaMetadata::probe(f, mode(SearchMode::Image));
    EXPECT_EQ(f.mediaDateText(), QStringLiteral("2020-02-29 23:59:58"));
    EXPECT_FALSE(f.hasGps());
}

TEST(MediaMetadata, AudioTagsAndDuration)
{
    if (!haveTool(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    TempTree tree;
    for (const QString &name : {QStringLiteral("tone.flac"), QStringLiteral("音乐 测试.flac"), QStringLiteral("tone.mp3")}) {
        const QString path = tree.path(name);
        ASSERT_TRUE(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-metadata"),
                            QStringLiteral("title=晚安"), QStringLiteral("-metadata"), QStringLiteral("artist=Ana"),
                            QStringLiteral("-metadata"), QStringLiteral("album=Night"), QStringLiteral("-metadata"),
                            QStringLiteral("track=7"), path}));
        underCLocale([&] {
            FileEntry e = entryFor(path);
            // Duration, title, artist, album and track make five.
            EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Audio)), 5) << name.toStdString();
            // MP3 stores sound in whole frames and encoders pad it, so the length can differ
            // slightly from the second asked for.
            EXPECT_NEAR(double(e.durationMs()), 1000.0, 60.0);
            EXPECT_EQ(e.title(), QStringLiteral("晚安"));
            EXPECT_EQ(e.artist(), QStringLiteral("Ana"));
            EXPECT_EQ(e.album(), QStringLiteral("Night"));
            EXPECT_EQ(e.track(), QStringLiteral("7"));

            // Nothing is empty any more: a second probe fills nothing.
            const FileEntry before = e;
            // Audio probing fills empty fields only, and the return value counts what was filled,
            // not what was found.
            EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Audio)), 0);
            EXPECT_EQ(e.title(), before.title());

            // With duration and title already set, three fields remain to be filled: artist, album
            // and track. The odd duration of 5 would stand out if it were replaced.
            FileEntry preset = entryFor(path);
            preset.setDurationMs(5);
            preset.setTitle(QStringLiteral("kept"));
            EXPECT_EQ(MediaMetadata::probe(preset, mode(SearchMode::Audio)), 3);
            EXPECT_EQ(preset.durationMs(), 5);
            EXPECT_EQ(preset.title(), QStringLiteral("kept"));
        });
    }
}

TEST(MediaMetadata, VideoFieldsReplaceOldValues)
{
    if (!haveTool(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    TempTree tree;
    const QString path = tree.path(QStringLiteral("假期 视频.mp4"));
    ASSERT_TRUE(ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc=duration=1:size=160x120:rate=10"), QStringLiteral("-pix_fmt"),
                        QStringLiteral("yuv420p"), QStringLiteral("-metadata"), QStringLiteral("title=海边"), path}));
    underCLocale([&] {
        FileEntry e = entryFor(path);
        // Unlike the audio probe, the video probe overwrites values that are already there, so
        // both stale ones must be gone afterwards.
        e.setTitle(QStringLiteral("old"));
        e.setDurationMs(99);
        EXPECT_EQ(MediaMetadata::probe(e, mode(SearchMode::Video)), 2);
        // Ten frames at ten per second make exactly one second, so no tolerance is needed.
        EXPECT_EQ(e.durationMs(), 1000);
        EXPECT_EQ(e.title(), QStringLiteral("海边"));
    });
}

TEST(MediaMetadata, DatesAndCoordinates)
{
    QString text;
    qint64 ms = -1;
    // Surrounding blanks and the offset are dropped, and the offset is not applied: 09:30 stays
    // 09:30 and is turned into milliseconds as local time.
    ASSERT_TRUE(MediaMetadata::parseMediaDate(QStringLiteral(" 2019-07-14 09:30:00+02:00 "), text, ms));
    EXPECT_EQ(text, QStringLiteral("2019-07-14 09:30:00"));
    EXPECT_EQ(ms, QDateTime(QDate(2019, 7, 14), QTime(9, 30)).toMSecsSinceEpoch());
    // Text that is no date is still kept for display and matching. The variable ms holds the
    // earlier date at this point, so the 0 proves that it was reset.
    ASSERT_TRUE(MediaMetadata::parseMediaDate(QStringLiteral("garbage"), text, ms));
    EXPECT_EQ(text, QStringLiteral("garbage"));
    EXPECT_EQ(ms, 0);
    // Blank text is the case that reports failure, as there is nothing to keep.
    EXPECT_FALSE(MediaMetadata::parseMediaDate(QStringLiteral("   "), text, ms));

    double lat = 0;
    double lon = 0;
    // A position needs both halves: an empty longitude or one that is not a number rejects the
    // pair.
    EXPECT_FALSE(MediaMetadata::parseGps(QStringLiteral("48.85"), QString(), lat, lon));
    EXPECT_FALSE(MediaMetadata::parseGps(QStringLiteral("48.85"), QStringLiteral("east"), lat, lon));
    ASSERT_TRUE(MediaMetadata::parseGps(QStringLiteral("48.85"), QStringLiteral("-2.5"), lat, lon));
    EXPECT_DOUBLE_EQ(lat, 48.85);
    EXPECT_DOUBLE_EQ(lon, -2.5);
}

TEST(MediaMetadata, EnrichReportsProgressAndStopsOnCancel)
{
    TempTree tree;
    const QString png = tree.path(QStringLiteral("a.png"));
    ASSERT_TRUE(pattern(64, 48).save(png));
    QList<FileEntry> files;
    // The entries share one file, which keeps the setup cheap. 70 is not a multiple of 32, so the
    // last report covers a partial step.
    for (int i = 0; i < 70; ++i)
        files.append(entryFor(png));
    ScanOptions o = mode(SearchMode::Image);
    o.threadCount = 4;
    // Remembered so that the end of the test can show that the application-wide pool was not
    // resized to suit the scan.
    const int globalCap = QThreadPool::globalInstance()->maxThreadCount();

    QList<qint64> reports;
    // Counts the callbacks running at one moment. fetch_add returns the value before the addition,
    // so anything but 0 means that a second thread is inside.
    std::atomic<int> inside {0};
    bool overlapped = false;
    bool globalPoolUsed = false;
    const ScanContext context(o.threadCount, 0, QString());
    const qint64 fields = MediaMetadata::enrich(files, o, context, [&](qint64 done, qint64 total, const QString &) {
        overlapped = overlapped || inside.fetch_add(1) != 0;
        // The scan's threads belong to its context. Activity in the global pool would mean that
        // work had leaked into threads the thread limit does not govern.
        globalPoolUsed = globalPoolUsed || QThreadPool::globalInstance()->activeThreadCount() != 0;
        EXPECT_EQ(total, 70);
        reports.append(done);
        inside.fetch_sub(1);
    });
    EXPECT_FALSE(overlapped);
    // A report comes after every 32 files and once more at the end, in rising order although four
    // threads work.
    EXPECT_EQ(reports, (QList<qint64> {32, 64, 70}));
    // One field for each file: its size.
    EXPECT_EQ(fields, 70);
    EXPECT_EQ(context.threadCount(), 4);
    EXPECT_FALSE(globalPoolUsed);
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), globalCap);
    for (const FileEntry &e : files)
        EXPECT_EQ(e.width(), 64);

    QList<FileEntry> untouched;
    for (int i = 0; i < 70; ++i)
        untouched.append(entryFor(png));
    // This context is cancelled from the start, so not even the first file may be filled.
    const ScanContext cancelled(o.threadCount, 0, QString(), {}, [] { return true; });
    EXPECT_EQ(MediaMetadata::enrich(untouched, o, cancelled, {}), 0);
    for (const FileEntry &e : untouched)
        EXPECT_EQ(e.width(), 0);
}

TEST(MediaMetadata, ImageScanGroupsTurnedAndMirroredCopies)
{
    // The whole road: walk, metadata for the aspect rule, hashing, grouping.
    TempTree tree;
    const QImage img = pattern();
    ASSERT_TRUE(img.save(tree.path(QStringLiteral("orig.png"))));
    // A quarter turn swaps width and height, so the aspect rule has to accept both orientations.
    // JPEG also alters the pixels slightly, so this copy is similar but not identical.
    ASSERT_TRUE(rotated(img, 90).save(tree.path(QStringLiteral("turned.jpg")), nullptr, 90));
    ASSERT_TRUE(mirrored(img).save(tree.path(QStringLiteral("mirror.png"))));
    ASSERT_TRUE(otherPicture().save(tree.path(QStringLiteral("other.png"))));
    ScanOptions o = mode(SearchMode::Image);
    // Without the cache, the features have to be computed in this run.
    o.useFeatureCache = false;
    o.rootPaths = {tree.root()};
    o.roots = {ScanRoot {tree.root()}};
    const ScanResult r = DuplicateScanner::scan(o, {}, {});
    EXPECT_EQ(r.filesScanned, 4);
    // Four files were scanned, but the unrelated picture has no partner and forms no group.
    ASSERT_EQ(r.groups.size(), 1);
    QStringList names;
    for (const FileEntry &f : r.groups[0].files) {
        names.append(QFileInfo(f.path).fileName());
        // The sizes must survive into the result, not just serve the comparison.
        EXPECT_GT(f.width(), 0);
    }
    names.sort();
    EXPECT_EQ(names, (QStringList {QStringLiteral("mirror.png"), QStringLiteral("orig.png"),
                                   QStringLiteral("turned.jpg")}));
}

namespace {

// Guards probedNames, since image probes may run in several threads at once.
QMutex probedMutex;
// Being a set, it tells which files were probed but not how often. It lives at namespace scope
// because the probes are plain functions and cannot capture anything.
QSet<QString> probedNames;

int recordingProbe(FileEntry &entry)
{
    {
        // The inner scope releases the lock before the real probe runs, so recording does not
        // force the probes to run one after another.
        QMutexLocker lock(&probedMutex);
        probedNames.insert(QFileInfo(entry.path).fileName());
    }
    return MediaMetadata::probeImage(entry);
}

// Records the file names the image probe is run on while it lives.
class ProbeRecorder
{
public:
    // Keeps the probe that was in force. The destructor puts it back even when an ASSERT ends the
    // test early.
    ProbeRecorder() { m_previous = MediaMetadata::setImageProbe(&recordingProbe); }
    ~ProbeRecorder() { MediaMetadata::setImageProbe(m_previous); }
    // The names probed since the last call, sorted and joined by commas.
    std::string take()
    {
        // Reading also clears the set, so what a call returns covers just the scans since the call
        // before.
        QMutexLocker lock(&probedMutex);
        QStringList names(probedNames.cbegin(), probedNames.cend());
        probedNames.clear();
        names.sort();
        return names.join(QLatin1Char(',')).toStdString();
    }

private:
    MediaMetadata::ImageProbe m_previous = nullptr;
};

// Each group as its members' names and sizes, sorted; the groups sorted
// and separated by semicolons.
std::string groupNames(const ScanResult &r)
{
    QStringList groups;
    for (const DuplicateGroup &g : r.groups) {
        QStringList names;
        for (const FileEntry &f : g.files)
            names.append(QFileInfo(f.path).fileName() + QStringLiteral(" %1x%2").arg(f.width()).arg(f.height()));
        names.sort();
        groups.append(names.join(QLatin1Char(',')));
    }
    // Sorting on both levels makes the text independent of the order in which threads and grouping
    // deliver the results.
    groups.sort();
    return groups.join(QLatin1Char(';')).toStdString();
}

} // namespace

// A cached image rescan takes every decodable image's size from the feature
// cache, so that it need not open the file, and groups as the first scan did.
TEST(MediaMetadata, CachedImageRescanTakesSizesFromTheCache)
{
    TempTree tree;
    // 256x192 is 4:3, and so is the half-size copy of 128x96. The squashed one is 256x160, or 8:5,
    // so the aspect rule can keep it out although its hash agrees.
    const QImage img = pattern(256, 192);
    ASSERT_TRUE(img.save(tree.path(QStringLiteral("orig.png"))));
    ASSERT_TRUE(img.save(tree.path(QStringLiteral("copy.jpg")), nullptr, 90));
    ASSERT_TRUE(img.scaled(128, 96).save(tree.path(QStringLiteral("half.jpg")), nullptr, 90));
    // Hashes as the original (the hash ignores the shape), but another shape.
    ASSERT_TRUE(img.scaled(256, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .save(tree.path(QStringLiteral("squashed.png"))));
    ASSERT_TRUE(otherPicture().save(tree.path(QStringLiteral("other.png"))));
    tree.write(QStringLiteral("notes.jpg"), "no picture"); // only the probe may know its size

    struct Case {
        const char *what;
        void (*set)(ScanOptions &);
        std::string groups;
    };
    // The filter drops the half copy, whose width of 128 is below 200. The squashed one is wide
    // enough but still fails the default aspect rule. Same dimensions leaves the two files of
    // 256x192.
    const Case cases[] = {
        {"the default options (same aspect ratio)", [](ScanOptions &) {},
         "copy.jpg 256x192,half.jpg 128x96,orig.png 256x192"},
        {"a dimension filter",
         [](ScanOptions &o) {
             o.filter.anyDimensions = false;
             o.filter.minWidth = 200;
         },
         "copy.jpg 256x192,orig.png 256x192"},
        {"same dimensions", [](ScanOptions &o) { o.sameDimensions = true; }, "copy.jpg 256x192,orig.png 256x192"},
    };
    ProbeRecorder recorder;
    for (const Case &c : cases) {
        // A new cache folder for each case makes its first scan a real first scan; the context
        // then carries that folder on to the rescan.
        QTemporaryDir data;
        ScanOptions o = mode(SearchMode::Image);
        o.rootPaths = {tree.root()};
        o.roots = {ScanRoot {tree.root()}};
        c.set(o);
        const ScanContext context(0, 0, data.path());
        const ScanResult first = DuplicateScanner::scan(o, context);
        EXPECT_EQ(groupNames(first), c.groups) << c.what;
        // The header serves a first scan as well.
        EXPECT_EQ(recorder.take(), "notes.jpg") << c.what;
        // The same options and context again. notes.jpg is probed once more because it cannot be
        // decoded and so has no cached feature.
        const ScanResult again = DuplicateScanner::scan(o, context);
        EXPECT_EQ(groupNames(again), groupNames(first)) << c.what;
        EXPECT_EQ(again.filesScanned, first.filesScanned) << c.what;
        EXPECT_EQ(recorder.take(), "notes.jpg") << c.what;
    }

    // The rescan's sizes are the cache's: given the original's shape there,
    // the squashed copy joins.
    QTemporaryDir data;
    ScanOptions o = mode(SearchMode::Image);
    o.rootPaths = {tree.root()};
    o.roots = {ScanRoot {tree.root()}};
    const ScanContext context(0, 0, data.path());
    DuplicateScanner::scan(o, context);
    const QString squashed = tree.path(QStringLiteral("squashed.png"));
    // A cache entry is looked up by path, size and modification time, so these have to be read
    // exactly as the scan saw them.
    const qint64 size = QFileInfo(squashed).size();
    const qint64 mtime = QFileInfo(squashed).lastModified().toMSecsSinceEpoch();
    ImageFeatureCacheEntry entry;
    ASSERT_TRUE(loadImageFeature(data.path(), squashed, size, mtime, entry));
    // Makes sure that the entry holds the true shape before it is altered, so the later change in
    // grouping can be put down to the edit.
    EXPECT_EQ(QSize(entry.width, entry.height), QSize(256, 160));
    // Turns 8:5 into 4:3. The pixel count is kept in step with the new height: 256 * 192 = 49152.
    entry.height = 192;
    entry.pixels = 256 * 192;
    // Stored under the same path, size and time, so the next scan finds the altered entry and has
    // no reason to read the file again.
    storeImageFeature(data.path(), squashed, size, mtime, entry);
    // Discards the names collected so far, so that the last check is not fed by these earlier
    // scans.
    recorder.take();
    // The file is still 256x160 on disk. That it is listed as 256x192 and joins the group shows
    // that the size came from the cache.
    EXPECT_EQ(groupNames(DuplicateScanner::scan(o, context)),
              "copy.jpg 256x192,half.jpg 128x96,orig.png 256x192,squashed.png 256x192");

    // A shot time is the probe's alone: every image is probed for it.
    o.groupByShotTime = true;
    DuplicateScanner::scan(o, context);
    // The scans before this one probed notes.jpg alone, so the cached entries hold no shot time
    // yet and cannot answer for it.
    EXPECT_EQ(recorder.take(), "copy.jpg,half.jpg,notes.jpg,orig.png,other.png,squashed.png");
}

namespace {

// A stand-in for MediaInfoLib that records its calls: a shot time for every
// picture, half's an hour after the others', a position for orig alone, and
// a size of its own where the scan has none yet.
int fakeProbe(FileEntry &entry)
{
    const QString name = QFileInfo(entry.path).completeBaseName();
    {
        QMutexLocker lock(&probedMutex);
        probedNames.insert(QFileInfo(entry.path).fileName());
    }
    // Counts a size, a shot time and a position as one field each.
    int count = 0;
    // A size the scan already knows is left alone. Otherwise the value comes from the name, 64 + 4
    // = 68 by 48 for orig, which no picture here has, so a size from the probe can be told from a
    // real one.
    if (entry.width() < 1 || entry.height() < 1) {
        entry.setWidth(64 + name.size());
        entry.setHeight(48);
        ++count;
    }
    const QDateTime shot = QDateTime(QDate(2021, 5, 1), QTime(name == QLatin1String("half") ? 11 : 10, 0));
    entry.setMediaDateText(shot.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    entry.setMediaDateMs(shot.toMSecsSinceEpoch());
    ++count;
    if (name == QLatin1String("orig")) {
        // Seven decimals, so that a coordinate shortened on its way through the cache would be
        // noticed.
        entry.setLatitude(48.1234567);
        entry.setLongitude(-11.7654321);
        entry.setHasGps(true);
        ++count;
    }
    return count;
}

// Every group with its members' metadata fields, sorted.
std::string groupFields(const ScanResult &r)
{
    QStringList groups;
    for (const DuplicateGroup &g : r.groups) {
        // The coordinates are written with 17 significant digits, enough to tell any two different
        // doubles apart. A value rounded in the cache therefore changes this text.
        QStringList members;
        for (const FileEntry &f : g.files)
            members.append(QStringLiteral("%1 %2x%3 %4 %5 %6 %7 %8")
                               .arg(QFileInfo(f.path).fileName())
                               .arg(f.width())
                               .arg(f.height())
                               .arg(f.mediaDateText())
                               .arg(f.mediaDateMs())
                               .arg(f.latitude(), 0, 'g', 17)
                               .arg(f.longitude(), 0, 'g', 17)
                               .arg(f.hasGps()));
        members.sort();
        groups.append(members.join(QLatin1Char(',')));
    }
    groups.sort();
    return groups.join(QLatin1Char(';')).toStdString();
}

} // namespace

// The probe's answers are kept with the feature, so a cached rescan that
// reads metadata opens no picture the cache knows, and finds what the first
// scan found; a changed picture is read again.
TEST(MediaMetadata, CachedImageRescanTakesProbedFieldsFromTheCache)
{
    TempTree tree;
    const QImage img = pattern(256, 192);
    ASSERT_TRUE(img.save(tree.path(QStringLiteral("orig.png"))));
    ASSERT_TRUE(img.save(tree.path(QStringLiteral("copy.jpg")), nullptr, 90));
    ASSERT_TRUE(img.scaled(128, 96).save(tree.path(QStringLiteral("half.jpg")), nullptr, 90));
    ASSERT_TRUE(otherPicture().save(tree.path(QStringLiteral("other.png"))));
    tree.write(QStringLiteral("notes.jpg"), "no picture"); // no feature, so no entry to keep its fields

    const QList<TagRule> windowTags = {{QStringLiteral("Date/Time taken"), TagRuleMode::MustMatch},
                                       {QStringLiteral("Make"), TagRuleMode::MustMatch},
                                       {QStringLiteral("Model"), TagRuleMode::MustMatch},
                                       {QStringLiteral("Description"), TagRuleMode::MustMatch},
                                       {QStringLiteral("UserComment"), TagRuleMode::MustMatch}};
    struct Case {
        const char *what;
        std::function<void(ScanOptions &)> set;
        bool warmWithoutMetadata; // entries made by a scan that read no metadata
    };
    const Case cases[] = {
        {"the window's tag rules", [&](ScanOptions &o) { o.imageTags = windowTags; }, false},
        {"the window's tag rules over entries without fields", [&](ScanOptions &o) { o.imageTags = windowTags; },
         true},
        {"shot time", [](ScanOptions &o) { o.groupByShotTime = true; }, false},
        {"tag rules, sizes from the probe",
         [&](ScanOptions &o) {
             o.imageTags = windowTags;
             o.sameAspectRatio = false;
         },
         false},
    };
    // Kept so that it can be put back after the loop.
    const MediaMetadata::ImageProbe previous = MediaMetadata::setImageProbe(&fakeProbe);
    struct {
        std::string take()
        {
            QMutexLocker lock(&probedMutex);
            QStringList list(probedNames.cbegin(), probedNames.cend());
            probedNames.clear();
            list.sort();
            return list.join(QLatin1Char(',')).toStdString();
        }
    } names;
    const QString copy = tree.path(QStringLiteral("copy.jpg"));
    for (const Case &c : cases) {
        // Each case starts with an empty cache folder, so entries from the case before cannot
        // answer for it.
        QTemporaryDir data;
        ScanOptions o = mode(SearchMode::Image);
        o.rootPaths = {tree.root()};
        o.roots = {ScanRoot {tree.root()}};
        const ScanContext context(0, 0, data.path());
        // With the aspect rule off and no tag rules set, this scan needs no metadata. It leaves
        // entries that have a feature but no probed fields, and the next scan must notice the gap
        // instead of taking the fields as empty.
        if (c.warmWithoutMetadata) {
            ScanOptions plain = o;
            plain.sameAspectRatio = false;
            DuplicateScanner::scan(plain, context);
        }
        c.set(o);
        // Throws away whatever was recorded before the scan under test.
        names.take();
        const ScanResult first = DuplicateScanner::scan(o, context);
        // The first scan that needs the fields probes all five files, also when entries without
        // fields exist already.
        EXPECT_EQ(names.take(), "copy.jpg,half.jpg,notes.jpg,orig.png,other.png") << c.what;
        // Without a group, the comparisons below would match one empty text with another.
        ASSERT_FALSE(first.groups.isEmpty()) << c.what;
        const std::string expected = groupFields(first);

        const ScanResult again = DuplicateScanner::scan(o, context);
        EXPECT_EQ(groupFields(again), expected) << c.what;
        // The four decodable pictures are answered from the cache. notes.jpg has no entry to keep
        // its fields in, so it is probed again.
        EXPECT_EQ(names.take(), "notes.jpg") << c.what;

        QFile touched(copy);
        // Setting a file time needs an open file. ReadWrite keeps the content, where WriteOnly
        // alone would empty it.
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        // The content stays the same and just the modification time moves back an hour, which is
        // enough for the cached entry not to match any more.
        ASSERT_TRUE(touched.setFileTime(QFileInfo(copy).lastModified().addSecs(-3600),
                                        QFileDevice::FileModificationTime));
        touched.close();
        // Unchanged content must give the same groups, and just the touched picture joins
        // notes.jpg among those read.
        EXPECT_EQ(groupFields(DuplicateScanner::scan(o, context)), expected) << c.what;
        EXPECT_EQ(names.take(), "copy.jpg,notes.jpg") << c.what;
        // One more scan shows that the new answers for the touched picture were stored as well.
        EXPECT_EQ(groupFields(DuplicateScanner::scan(o, context)), expected) << c.what;
        EXPECT_EQ(names.take(), "notes.jpg") << c.what;
    }
    MediaMetadata::setImageProbe(previous);

    // Shot times that split the group: half's hour apart keeps it out.
    QTemporaryDir data;
    ScanOptions o = mode(SearchMode::Image);
    o.rootPaths = {tree.root()};
    o.roots = {ScanRoot {tree.root()}};
    o.groupByShotTime = true;
    MediaMetadata::setImageProbe(&fakeProbe);
    const ScanContext context(0, 0, data.path());
    // This first scan fills the cache; the next one is the one tested.
    DuplicateScanner::scan(o, context);
    const std::string cached = groupNames(DuplicateScanner::scan(o, context));
    // Put back before the check, now that no further scan follows.
    MediaMetadata::setImageProbe(previous);
    // half has the right hash and shape and joined the group in the test before. Its shot time of
    // 11:00 against 10:00 keeps it out here, and that time came through the cache.
    EXPECT_EQ(cached, "copy.jpg 256x192,orig.png 256x192");
}
