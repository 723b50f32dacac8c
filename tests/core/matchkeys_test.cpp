/*
 * Pins how files become match keys and how those keys form groups, using FileEntry values built in
 * memory from made-up paths. The early tests compare exact key texts and the helpers behind them:
 * copy-marker stripping, date buckets and the bounded edit distance. The later ones feed lists of
 * entries to groupByKeys and refineGroupsByKeys and check membership, key text, order and
 * reclaimable bytes. Key prefixes and separators are part of what is pinned, so changing one fails
 * tests even where grouping stays the same. The date tests fix the process time zone while they
 * run, because a day bucket depends on it.
 */
#include "core/duplicatescanner.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

using namespace KestroCore;

namespace {

// The size defaults to 0 for tests whose rules do not look at it. Fields not set here keep the
// FileEntry defaults, and the "absent created" row relies on that to get its -1.
FileEntry entry(const QString &path, qint64 size = 0)
{
    FileEntry e;
    e.path = path;
    e.size = size;
    return e;
}

// Nested sets drop the order of groups and of their members, so a comparison tests membership
// alone. Two groups with the same paths would fold into one here.
QSet<QSet<QString>> groupSets(const QList<DuplicateGroup> &groups)
{
    QSet<QSet<QString>> out;
    for (const DuplicateGroup &g : groups) {
        QSet<QString> s;
        for (const FileEntry &f : g.files)
            s.insert(f.path);
        out.insert(s);
    }
    return out;
}

// Sets TZ for the lifetime of the object and puts the former value back at scope end, also when an
// ASSERT leaves the test early. The environment belongs to the whole process, so other threads see
// the pinned zone too.
class PinnedZone
{
public:
    // The old value is read in the initializer list, before the body overwrites the variable.
    explicit PinnedZone(const char *tz) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        // The C library keeps the zone rules it has already read; tzset makes it take up the new
        // value.
        tzset();
    }
    ~PinnedZone()
    {
        // qgetenv returns an empty array when TZ was not set, so the variable is removed. Putting
        // back an empty text instead could make the C library use UTC.
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

// Compares the whole key and not just a fragment, so a part that a rule adds unasked fails its row
// as well.
TEST(MatchKey, OneRowPerRule)
{
    struct Case {
        const char *name;
        std::function<void(ScanOptions &)> set;
        FileEntry file;
        QString key;
    };
    // Mixed case and three folders let the rows show folding and depth. Folder parts come out in
    // lower case, and the EXT part does so even under caseSensitive. Depth counts from the root: 2
    // gives data/photos, not photos/2020.
    const QString photo = QStringLiteral("/data/Photos/2020/Photo.JPG");
    // The size buckets fit size / (tolerance + 1): with 1024, sizes 1024, 1025 and 2049 give 0, 1
    // and 1. A negative tolerance acts as 0, so 77 stays 77. For the largest qint64, adding 1
    // would overflow; the expected 1 is that size divided by the tolerance itself.
    const QList<Case> cases = {
        {"name and size", [](ScanOptions &o) { o.criteria.sameName = o.criteria.sameSize = true; },
         entry(QStringLiteral("/d/photo - Copy.jpg"), 1048576), QStringLiteral("FN:photo.jpg|SZ:1048576")},
        {"case sensitive", [](ScanOptions &o) { o.criteria.sameName = o.criteria.sameExtension = o.criteria.caseSensitive = true; },
         entry(photo), QStringLiteral("FN:Photo.JPG|EXT:jpg")},
        {"size bucket low", [](ScanOptions &o) { o.criteria.sameSize = true; o.criteria.sizeToleranceBytes = 1024; },
         entry(photo, 1024), QStringLiteral("SZ:0")},
        {"size bucket next", [](ScanOptions &o) { o.criteria.sameSize = true; o.criteria.sizeToleranceBytes = 1024; },
         entry(photo, 1025), QStringLiteral("SZ:1")},
        {"size bucket top", [](ScanOptions &o) { o.criteria.sameSize = true; o.criteria.sizeToleranceBytes = 1024; },
         entry(photo, 2049), QStringLiteral("SZ:1")},
        {"negative tolerance", [](ScanOptions &o) { o.criteria.sameSize = true; o.criteria.sizeToleranceBytes = -5; },
         entry(photo, 77), QStringLiteral("SZ:77")},
        {"largest tolerance", [](ScanOptions &o) { o.criteria.sameSize = true; o.criteria.sizeToleranceBytes = std::numeric_limits<qint64>::max(); },
         entry(photo, std::numeric_limits<qint64>::max()), QStringLiteral("SZ:1")},
        {"absent created", [](ScanOptions &o) { o.criteria.sameCreated = o.criteria.createdDateOnly = true; },
         entry(photo), QStringLiteral("CD:-1")},
        {"path depth 2", [](ScanOptions &o) { o.criteria.matchFullPath = true; o.criteria.pathDepth = 2; },
         entry(photo), QStringLiteral("FP:data/photos")},
        {"path depth 0 acts as 1", [](ScanOptions &o) { o.criteria.matchFullPath = true; o.criteria.pathDepth = 0; },
         entry(photo), QStringLiteral("FP:data")},
        {"folder name", [](ScanOptions &o) { o.criteria.sameFolderName = true; }, entry(photo), QStringLiteral("FD:2020")},
        {"folder name at root", [](ScanOptions &o) { o.criteria.sameFolderName = true; }, entry(QStringLiteral("/a.txt")),
         QStringLiteral("FD:")},
        {"first location, not longest", [](ScanOptions &o) {
             // Both locations contain the photo, and the first in the list wins: /data leaves
             // /photos/2020/photo.jpg, while the longer one would leave /2020/photo.jpg. The order
             // of rootPaths therefore changes the key.
             o.criteria.matchPathUnderRoot = true;
             o.rootPaths = {QStringLiteral("/data"), QStringLiteral("/data/Photos")};
         }, entry(photo), QStringLiteral("RP:/photos/2020/photo.jpg")},
        {"location boundary", [](ScanOptions &o) {
             // The text /d/Photos also begins /d/Photos2/a/x.jpg without being a folder above it.
             // A plain prefix test would pick it and leave 2/a/x.jpg.
             o.criteria.matchPathUnderRoot = true;
             o.rootPaths = {QStringLiteral("/d/Photos"), QStringLiteral("/d/Photos2")};
         }, entry(QStringLiteral("/d/Photos2/a/x.jpg")), QStringLiteral("RP:/a/x.jpg")},
        {"root location keeps the slash", [](ScanOptions &o) {
             // Here the location is itself the separator. Cutting off its full length would leave
             // x.jpg, without the leading slash that the keys under other locations have.
             o.criteria.matchPathUnderRoot = true;
             o.rootPaths = {QStringLiteral("/")};
         }, entry(QStringLiteral("/x.jpg")), QStringLiteral("RP:/x.jpg")},
        {"no rule", [](ScanOptions &) {}, entry(photo), QString()},
    };
    for (const Case &c : cases) {
        // Fresh options for each row keep the rules of earlier rows out of the key.
        ScanOptions o;
        c.set(o);
        EXPECT_EQ(buildMatchKey(c.file, o, false), c.key) << c.name;
    }
}

TEST(MatchKey, CopyMarkers)
{
    // One marker is taken, from the end: "photo - Copy (2)" loses its number but keeps " - Copy".
    // The Latin word needs a break before it, so photocopy stays whole, while 副本 is also cut
    // straight after the name, with or without a number. 拷贝 is cut after " - " but not after a
    // bare space.
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("photo"), QStringLiteral("photo")},
        {QStringLiteral("photo - Copy"), QStringLiteral("photo")},
        {QStringLiteral("photo (2)"), QStringLiteral("photo")},
        {QStringLiteral("photo [3]"), QStringLiteral("photo")},
        {QStringLiteral("PHOTO 副本"), QStringLiteral("PHOTO")},
        {QStringLiteral("photo - Copy (2)"), QStringLiteral("photo - Copy")},
        {QStringLiteral("照片副本3"), QStringLiteral("照片")},
        {QStringLiteral("photo 拷贝"), QStringLiteral("photo 拷贝")},
        {QStringLiteral("photo - 拷贝"), QStringLiteral("photo")},
        {QStringLiteral("photo copy2"), QStringLiteral("photo")},
        // "Copy" is a word: these keep their names.
        {QStringLiteral("photocopy"), QStringLiteral("photocopy")},
        {QStringLiteral("Hardcopy2"), QStringLiteral("Hardcopy2")},
        // The names GNOME's file manager gives its copies.
        {QStringLiteral("photo (copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (another copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (3rd copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (4th copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (10th copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (11th copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (12th copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (13th copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (21st copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (22nd copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (23rd copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (101st copy)"), QStringLiteral("photo")},
        {QStringLiteral("photo (111th copy)"), QStringLiteral("photo")},
        {QStringLiteral("Photo (Copy)"), QStringLiteral("Photo")},
        {QStringLiteral("photo (copy) (copy)"), QStringLiteral("photo (copy)")},
        // Ordinals it never writes, and the words elsewhere in the name.
        {QStringLiteral("photo (1st copy)"), QStringLiteral("photo (1st copy)")},
        {QStringLiteral("photo (2nd copy)"), QStringLiteral("photo (2nd copy)")},
        {QStringLiteral("photo (3th copy)"), QStringLiteral("photo (3th copy)")},
        {QStringLiteral("photo (11st copy)"), QStringLiteral("photo (11st copy)")},
        {QStringLiteral("photo (0th copy)"), QStringLiteral("photo (0th copy)")},
        {QStringLiteral("photo (copy) 2020"), QStringLiteral("photo (copy) 2020")},
        {QStringLiteral("photo (hardcopy)"), QStringLiteral("photo (hardcopy)")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stripCopySuffix(c.first), c.second) << c.first.toStdString();

    // fileNameKey works on a path: it drops the folder and the extension, strips one marker and,
    // under default criteria, folds case. Copy.txt would be left with nothing, and an empty name
    // would match other emptied names, so the text before stripping is used.
    DuplicateCriteria cr;
    EXPECT_EQ(fileNameKey(QStringLiteral("/d/Copy.txt"), cr), QStringLiteral("copy"))
        << "a name stripped to nothing keeps its text";
    EXPECT_EQ(fileNameKey(QStringLiteral("/d/PHOTO 副本.jpg"), cr), QStringLiteral("photo"));
    EXPECT_EQ(fileNameKey(QStringLiteral("/d/photo (another copy).jpg"), cr), QStringLiteral("photo"));
    EXPECT_EQ(fileNameKey(QStringLiteral("/d/(copy).txt"), cr), QStringLiteral("(copy)"))
        << "a name stripped to nothing keeps its text";
}

// Berlin is two hours ahead of UTC in May, so 00:01 on the 5th is still 22:01 UTC on the 4th.
// Buckets cut at UTC days would put it together with 23:59 and fail the second check.
TEST(MatchKey, DateBucketsFollowTheLocalDay)
{
    PinnedZone zone("Europe/Berlin");
    // QDateTime built from a date and a time alone means local time, so these moments follow the
    // pinned zone.
    const auto at = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
    };
    EXPECT_EQ(dateBucket(at(2023, 5, 4, 9, 0), true), dateBucket(at(2023, 5, 4, 23, 59), true));
    EXPECT_NE(dateBucket(at(2023, 5, 4, 23, 59), true), dateBucket(at(2023, 5, 5, 0, 1), true));
    // Without the date-only switch the timestamp passes through unchanged.
    EXPECT_EQ(dateBucket(12345, false), 12345);
    // A timestamp of 0 means that there is no date. It maps to -1, as in the CD:-1 row, and is not
    // treated as a day in 1970.
    EXPECT_EQ(dateBucket(0, true), -1);
}

TEST(MatchKey, DateBucketOnADayWithoutMidnight)
{
    // Chile moved its clocks from 00:00 to 01:00 on 2022-09-11.
    PinnedZone zone("America/Santiago");
    // Noon exists on that day whatever the clocks did at midnight, so the input itself is not in
    // doubt.
    const qint64 noon = QDateTime(QDate(2022, 9, 11), QTime(12, 0)).toMSecsSinceEpoch();
    const qint64 bucket = dateBucket(noon, true);
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(bucket);
    EXPECT_TRUE(start.isValid());
    // The day's first moment is 01:00. A bucket built blindly from 00:00 could be invalid or fall
    // on the 10th, hence the separate checks of validity, date and time.
    EXPECT_EQ(start.date(), QDate(2022, 9, 11));
    EXPECT_EQ(start.time(), QTime(1, 0));
}

TEST(MatchKey, BoundedLevenshteinTable)
{
    // Three edits: k to s, e to i, and a g added. The limit equals the distance, so the limit
    // itself still counts as within bounds.
    EXPECT_EQ(boundedLevenshtein(QStringLiteral("kitten"), QStringLiteral("sitting"), 3), 3);
    // Past the limit the result is just required to be greater than it, not to be the true
    // distance, which leaves the function free to stop early.
    EXPECT_GT(boundedLevenshtein(QStringLiteral("kitten"), QStringLiteral("sitting"), 2), 2);
    // Against an empty text the distance is the length of the other one.
    EXPECT_EQ(boundedLevenshtein(QString(), QStringLiteral("abc"), 5), 3);
    // The lengths differ by 5, more than the limit of 2, and the answer is limit + 1, not 5.
    EXPECT_EQ(boundedLevenshtein(QStringLiteral("a"), QStringLiteral("abcdef"), 2), 3);
    // Swapping the arguments must not change the distance, or clusters could depend on the order
    // of the files.
    EXPECT_EQ(boundedLevenshtein(QStringLiteral("flaw"), QStringLiteral("lawn"), 4),
              boundedLevenshtein(QStringLiteral("lawn"), QStringLiteral("flaw"), 4));
    // QString stores this character as a surrogate pair: one unit replaces the a and the other is
    // inserted, which makes 2.
    EXPECT_EQ(boundedLevenshtein(QStringLiteral("a"), QString::fromUtf8("\xF0\x9F\x98\x80"), 5), 2)
        << "a non-BMP character is two units";
}

TEST(MatchKey, MediaParts)
{
    FileEntry song = entry(QStringLiteral("/m/song.mp3"));
    song.setTrack(QStringLiteral("7"));
    // The artist holds separator text, but no rule below asks for Artist, so it must not show up
    // in the key.
    song.setArtist(QStringLiteral("Someone|AT:Title:x"));
    song.setDurationMs(12000);

    ScanOptions audio;
    audio.searchMode = SearchMode::Audio;
    audio.audioMatchDuration = true;
    // Two names lead to the same track field, and each adds its own part under the name as written
    // in the rule. The other two rules leave no part: 歌词作者 gets no value from this song, and Album
    // is ShowOnly.
    audio.audioTags = {{QStringLiteral("track"), TagRuleMode::MustMatch},
                       {QStringLiteral("Track Number"), TagRuleMode::MustMatch},
                       {QStringLiteral("歌词作者"), TagRuleMode::MustMatch},
                       {QStringLiteral("Album"), TagRuleMode::ShowOnly}};
    // The audio tolerance stays at its default, which puts 12 seconds into bucket 2. The parts
    // follow the order of the rules.
    EXPECT_EQ(buildMatchKey(song, audio, true),
              QStringLiteral("ADUR:2|AT:track:7|AT:Track Number:7"));
    // The last argument switches the media parts on. Without it these options add nothing, and the
    // key is empty.
    EXPECT_EQ(buildMatchKey(song, audio, false), QString());

    FileEntry clip = entry(QStringLiteral("/v/clip.mp4"));
    clip.setDurationMs(12000);
    clip.setMediaDateText(QStringLiteral("2020-01-01"));
    ScanOptions video;
    video.searchMode = SearchMode::Video;
    video.videoMatchDuration = true;
    video.videoTags = {{QStringLiteral("Recorded Date"), TagRuleMode::MustMatch}};
    // A tolerance of five seconds puts the 12 second clip into bucket 2. The text "abc" set
    // further down does not parse, and the key then carries the whole seconds, 12.
    video.videoDurationTolerance = QStringLiteral("00:00:05.000");
    EXPECT_EQ(buildMatchKey(clip, video, true), QStringLiteral("VDUR:2|VT:Recorded Date:2020-01-01"));
    video.videoDurationTolerance = QStringLiteral("abc");
    video.videoTags.clear();
    EXPECT_EQ(buildMatchKey(clip, video, true), QStringLiteral("VDUR:12"));
    // A duration of 0 means unknown and adds no part. With the tags cleared as well the key is
    // empty, so clips of unknown length are not matched on that.
    clip.setDurationMs(0);
    EXPECT_EQ(buildMatchKey(clip, video, true), QString());

    ScanOptions image;
    image.searchMode = SearchMode::Image;
    // The song has a duration, but in image mode the audio switch has no effect.
    image.audioMatchDuration = true;
    EXPECT_EQ(buildMatchKey(song, image, true), QString());
}

TEST(GroupByKeys, KeyPartsCannotBeForgedWithTheSeparator)
{
    // Two files whose joined key texts are equal but whose parts differ.
    ScanOptions o;
    o.searchMode = SearchMode::Audio;
    o.audioTags = {{QStringLiteral("Artist"), TagRuleMode::MustMatch}, {QStringLiteral("Title"), TagRuleMode::MustMatch}};
    FileEntry a = entry(QStringLiteral("/m/a.mp3"), 5);
    // This file has no title; its artist text imitates one. Both files join to
    // AT:Artist:X|AT:Title:Y, though one has a single part and the other has two.
    a.setArtist(QStringLiteral("X|AT:Title:Y"));
    FileEntry b = entry(QStringLiteral("/m/b.mp3"), 5);
    b.setArtist(QStringLiteral("X"));
    b.setTitle(QStringLiteral("Y"));
    // The premise of the test: if the joined texts differed, the empty result below would prove
    // nothing. Grouping therefore has to compare the parts, not the joined text.
    ASSERT_EQ(buildMatchKey(a, o, true), buildMatchKey(b, o, true));
    EXPECT_TRUE(groupByKeys({a, b}, o, true).groups.isEmpty());
}

TEST(GroupByKeys, ClustersDoNotDependOnOrder)
{
    ScanOptions o;
    o.criteria.similarName = true;
    o.criteria.textTolerance = 1;
    // photo and photoo are one edit apart, within the tolerance of 1; other is further from both
    // and stays alone.
    QList<FileEntry> files = {entry(QStringLiteral("/a/photo.jpg"), 3), entry(QStringLiteral("/b/photoo.jpg"), 4),
                              entry(QStringLiteral("/c/other.jpg"), 5)};
    // next_permutation visits all six orders just when it starts from the sorted one. It must use
    // the same comparison as the sort.
    std::sort(files.begin(), files.end(), [](const FileEntry &x, const FileEntry &y) { return x.path < y.path; });
    do {
        const ScanResult r = groupByKeys(files, o, false);
        ASSERT_EQ(r.groups.size(), 1);
        EXPECT_EQ(r.groups[0].files.size(), 2);
        // The text before the bar is the exact-rule part, empty here since similar names is the
        // only rule. Both photo and photoo start with the tested prefix, so the check leaves open
        // which of them names the group.
        EXPECT_TRUE(r.groups[0].key.startsWith(QStringLiteral("|SFN:photo")));
        // The sizes are 3 and 4. The largest file counts as the one kept, so 3 bytes can be freed.
        EXPECT_EQ(r.groups[0].reclaimableBytes, 3);
    } while (std::next_permutation(files.begin(), files.end(),
                                   [](const FileEntry &x, const FileEntry &y) { return x.path < y.path; }));

    o.criteria.textTolerance = 0;
    EXPECT_TRUE(groupByKeys(files, o, false).groups.isEmpty());

    // Single linkage: a chain joins through its middle.
    o.criteria.textTolerance = 1;
    // a to ab and ab to abc are one edit each, but a to abc is two, over the tolerance. The outer
    // two share a group through ab alone.
    const ScanResult chain = groupByKeys(
        {entry(QStringLiteral("/x/a.t")), entry(QStringLiteral("/x/ab.t")), entry(QStringLiteral("/x/abc.t"))}, o, false);
    ASSERT_EQ(chain.groups.size(), 1);
    EXPECT_EQ(chain.groups[0].files.size(), 3);
}

TEST(GroupByKeys, BucketsFinishingAndOrder)
{
    ScanOptions o;
    o.criteria.sameName = true;
    // The a.txt pair lies in two folders, b.txt and B.txt share one folder and differ in case, and
    // c.txt has no partner.
    const QList<FileEntry> files = {
        entry(QStringLiteral("/one/a.txt"), 10), entry(QStringLiteral("/two/a.txt"), 30),
        entry(QStringLiteral("/one/b.txt"), 100), entry(QStringLiteral("/one/B.txt"), 100),
        entry(QStringLiteral("/one/c.txt"), 1)};
    const ScanResult r = groupByKeys(files, o, false);
    ASSERT_EQ(r.groups.size(), 2);
    // The group that frees the most comes first, though its files come later in the input. The b
    // pair frees 100; the a pair frees 10, as 40 bytes less the largest file of 30.
    EXPECT_EQ(r.groups[0].reclaimableBytes, 100);
    EXPECT_EQ(r.groups[1].reclaimableBytes, 10);
    EXPECT_EQ(r.reclaimableBytes, 110);
    // c.txt counts as a candidate although it ends up in no group.
    EXPECT_EQ(r.candidateFiles, 5);

    // Both b files lie in /one, so that group goes. The a pair spans two folders and stays.
    o.criteria.ignoreSameFolderGroups = true;
    const ScanResult dropped = groupByKeys(files, o, false);
    EXPECT_EQ(groupSets(dropped.groups), (QSet<QSet<QString>>{{QStringLiteral("/one/a.txt"), QStringLiteral("/two/a.txt")}}));

    // No rule and no similar names: no file takes part.
    EXPECT_TRUE(groupByKeys(files, ScanOptions(), false).groups.isEmpty());
}

TEST(RefineGroups, SplitsByTheRulesOnly)
{
    DuplicateGroup content;
    content.key = QStringLiteral("abc");
    // Stands for a group already found by content. Two files share the folder /p, and two share
    // the name x.jpg across folders, so each rule below splits it differently.
    content.files = {entry(QStringLiteral("/p/x.jpg"), 5), entry(QStringLiteral("/p/y.jpg"), 5),
                     entry(QStringLiteral("/q/x.jpg"), 5)};

    ScanOptions none;
    const QList<DuplicateGroup> same = refineGroupsByKeys({content}, none);
    ASSERT_EQ(same.size(), 1);
    // With no rule set the group passes through with its key unchanged, without even an added
    // separator.
    EXPECT_EQ(same[0].key, QStringLiteral("abc"));

    ScanOptions folders;
    folders.criteria.ignoreSameFolderGroups = true;
    const QList<DuplicateGroup> keyed = refineGroupsByKeys({content}, folders);
    ASSERT_EQ(keyed.size(), 1);
    // The folder switch alone sends the group through regrouping, so the key gains a bar followed
    // by an empty rule part. The group survives because /q is a second folder.
    EXPECT_EQ(keyed[0].key, QStringLiteral("abc|"));

    DuplicateGroup oneFolder;
    oneFolder.key = QStringLiteral("def");
    oneFolder.files = {entry(QStringLiteral("/p/x.jpg"), 5), entry(QStringLiteral("/p/y.jpg"), 5)};
    EXPECT_TRUE(refineGroupsByKeys({oneFolder}, folders).isEmpty());

    ScanOptions names;
    names.criteria.sameName = true;
    const QList<DuplicateGroup> split = refineGroupsByKeys({content}, names);
    ASSERT_EQ(split.size(), 1);
    // The key of the rule is appended to the content key. y.jpg is left without a partner and
    // drops out, which leaves the two x.jpg files.
    EXPECT_EQ(split[0].key, QStringLiteral("abc|FN:x.jpg"));
    EXPECT_EQ(split[0].files.size(), 2);

    ScanOptions similar;
    similar.criteria.similarName = true;
    const QList<DuplicateGroup> clustered = refineGroupsByKeys({content}, similar);
    ASSERT_EQ(clustered.size(), 1);
    // Two bars: the first ends the content key, the second ends the empty exact-rule part, and SFN
    // marks the name cluster. x and y are one edit apart and join under the default tolerance.
    EXPECT_EQ(clustered[0].key, QStringLiteral("abc||SFN"));
    EXPECT_EQ(clustered[0].files.size(), 3);
}

TEST(GroupByKeys, ClusteringHonoursCancel)
{
    ScanOptions o;
    o.criteria.similarName = true;
    QList<FileEntry> files;
    // 3000 different names make about 4.5 million pairs, so there is plenty of work left to break
    // off.
    for (int i = 0; i < 3000; ++i)
        files.append(entry(QStringLiteral("/x/name%1.txt").arg(i)));
    int polls = 0;
    // The callback answers true from its fourth call on. The bound of 10 leaves room for a few
    // more polls on the way out but fails if clustering goes on polling through the remaining
    // work.
    groupByKeys(files, o, false, [&] { return ++polls > 3; });
    EXPECT_LE(polls, 10);
}
