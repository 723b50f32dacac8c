#include "core/duplicatescanner.h"
#include "core/similarimages.h"
#include "core/enginesettings.h"
#include "core/imagedecode.h"
#include "core/imagefeaturecache.h"
#include "core/imagehash.h"

#include "tests/support/mediafixtures.h"
#include "tests/support/temptree.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace KestroCore;
using namespace MediaFixtures;

namespace {

class SimilarImagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EngineSettings::setDataDirectory(m_data.path());
        m_poolCap = QThreadPool::globalInstance()->maxThreadCount();
    }
    void TearDown() override
    {
        EngineSettings::setDataDirectory(QString());
        QThreadPool::globalInstance()->setMaxThreadCount(m_poolCap);
    }

    // A dummy file whose feature comes from a crafted cache entry: a cache
    // hit skips decoding, so the test chooses the hashes. Every seeded file
    // has the same histogram and a structured picture's spread, so that
    // only the hashes decide.
    FileEntry seeded(const QString &name, const QList<quint64> &variants, qint64 size = 100, quint8 turns = 0,
                     int flags = kVariantRotations | kVariantFlips, qint64 pixels = 0, bool withHistogram = true)
    {
        const QString path = m_tree.write(name, QByteArray(int(size), 'x'));
        ImageFeatureCacheEntry c;
        c.primaryHash = variants.first();
        c.variantHashes = variants;
        c.valid = true;
        c.variantFlags = flags;
        c.quarterTurns = turns;
        // A picture pixels wide and one high: the order of the seeds
        // follows pixels alone.
        c.width = int(std::max<qint64>(1, pixels));
        c.height = 1;
        c.pixels = c.width;
        c.spread = 40;
        if (withHistogram) {
            QByteArray bins;
            for (int i = 0; i < 64; ++i) {
                const float share = 1.0f / 64;
                bins.append(reinterpret_cast<const char *>(&share), sizeof share);
            }
            c.histogram = bins;
            c.histogramValid = true;
        }
        storeImageFeature(m_data.path(), path, size, QFileInfo(path).lastModified().toMSecsSinceEpoch(), c);
        FileEntry e;
        e.path = path;
        e.size = size;
        return e;
    }

    FileEntry picture(const QString &name, const QImage &img)
    {
        const QString path = m_tree.path(name);
        EXPECT_TRUE(img.save(path));
        FileEntry e;
        e.path = path;
        e.size = QFileInfo(path).size();
        e.setWidth(img.width());
        e.setHeight(img.height());
        return e;
    }

    // Options for seeded files: primary hashes only, no histogram rule.
    static ScanOptions seededOptions(int threshold = 22)
    {
        ScanOptions o;
        o.searchMode = SearchMode::Image;
        o.findRotated = false;
        o.findFlipped = false;
        o.similarThreshold = threshold;
        return o;
    }

    // Each group as the sorted list of its members' file names.
    static QList<QStringList> groupNames(const ScanResult &r)
    {
        QList<QStringList> out;
        for (const DuplicateGroup &g : r.groups) {
            QStringList names;
            for (const FileEntry &f : g.files)
                names.append(QFileInfo(f.path).fileName());
            names.sort();
            out.append(names);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    ScanResult run(const QList<FileEntry> &files, const ScanOptions &o) const
    {
        const ScanContext context(o.threadCount, EngineSettings::Md5, m_data.path());
        return scanSimilarImages(files, o, context);
    }

    QTemporaryDir m_data;
    TempTree m_tree;
    int m_poolCap = 0;
};

constexpr quint64 kBase = 0x123456789abcdef0ull;

quint64 flip(quint64 h, std::initializer_list<int> bits)
{
    for (const int b : bits)
        h ^= quint64(1) << b;
    return h;
}

} // namespace

TEST_F(SimilarImagesTest, RealImagesAreHashedCachedAndGrouped)
{
    const FileEntry a = picture(QStringLiteral("a.png"), pattern());
    FileEntry b = a;
    b.path = m_tree.path(QStringLiteral("b.png"));
    ASSERT_TRUE(QFile::copy(a.path, b.path));
    FileEntry text;
    text.path = m_tree.write(QStringLiteral("notes.jpg"), "just text");
    text.size = 9;

    ScanOptions o;
    o.searchMode = SearchMode::Image;
    const ScanResult r = run({a, text, b}, o);
    EXPECT_EQ(r.filesScanned, 3);
    EXPECT_EQ(r.candidateFiles, 3);
    ASSERT_EQ(r.groups.size(), 1);
    const DuplicateGroup &g = r.groups.first();
    ASSERT_EQ(g.files.size(), 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^img-[0-9a-f]{16}$")).match(g.key).hasMatch());
    EXPECT_TRUE(g.files[0].imageHashValid());
    EXPECT_EQ(g.key, QStringLiteral("img-%1").arg(g.files[0].imageHash(), 16, 16, QLatin1Char('0')));
    EXPECT_EQ(g.reclaimableBytes, a.size);

    EXPECT_TRUE(QFileInfo::exists(imageFeatureCachePath(m_data.path(), a.path)));
    EXPECT_TRUE(QFileInfo::exists(imageFeatureCachePath(m_data.path(), b.path)));
    EXPECT_FALSE(QFileInfo::exists(imageFeatureCachePath(m_data.path(), text.path)));
}

TEST_F(SimilarImagesTest, SecondRunHitsTheCacheUntilTheFileChanges)
{
    const FileEntry a = picture(QStringLiteral("a.png"), pattern());
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    run({a}, o);
    const qint64 mtime = QFileInfo(a.path).lastModified().toMSecsSinceEpoch();
    ImageFeatureCacheEntry real;
    ASSERT_TRUE(loadImageFeature(m_data.path(), a.path, a.size, mtime, real));

    // Replace the entry by one the decoder could never make, shared with a
    // dummy partner: the two group only when the entry is used.
    ImageFeatureCacheEntry crafted = real;
    crafted.primaryHash = 0x0badc0ffee000001ull;
    crafted.variantHashes = {crafted.primaryHash};
    storeImageFeature(m_data.path(), a.path, a.size, mtime, crafted);
    const FileEntry partner = seeded(QStringLiteral("partner"), {crafted.primaryHash});
    const qint64 partnerTime = QFileInfo(partner.path).lastModified().toMSecsSinceEpoch();
    ImageFeatureCacheEntry partnerEntry;
    ASSERT_TRUE(loadImageFeature(m_data.path(), partner.path, partner.size, partnerTime, partnerEntry));
    partnerEntry.histogram = real.histogram;
    storeImageFeature(m_data.path(), partner.path, partner.size, partnerTime, partnerEntry);
    EXPECT_EQ(run({a, partner}, o).groups.size(), 1) << "the cache entry was not used";

    // Another modification time is a miss: the real hash comes back.
    ASSERT_TRUE(m_tree.setModified(QStringLiteral("a.png"), mtime / 1000 - 60));
    EXPECT_TRUE(run({a, partner}, o).groups.isEmpty());
    const qint64 newTime = QFileInfo(a.path).lastModified().toMSecsSinceEpoch();
    ImageFeatureCacheEntry again;
    ASSERT_TRUE(loadImageFeature(m_data.path(), a.path, a.size, newTime, again));
    EXPECT_EQ(again.variantHashes, real.variantHashes);
}

TEST_F(SimilarImagesTest, EveryPairWithinTheThresholdIsCompared)
{
    // Whichever bits differ: no part of the hash has to agree exactly.
    const struct {
        const char *name;
        quint64 other;
        int threshold;
        bool grouped;
    } cases[] = {
        {"top bits differ", flip(kBase, {62, 61, 60, 59, 58}), 5, true},
        {"bits spread over the hash", flip(kBase, {3, 17, 31, 45, 59}), 5, true},
        {"bit 50 differs", flip(kBase, {50}), 22, true},
        {"22 bits differ", flip(kBase, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36,
                                        38, 40, 42}), 22, true},
        {"identical at threshold 0", kBase, 0, true},
        {"one bit apart at threshold 0", flip(kBase, {0}), 0, false},
        {"threshold is inclusive", flip(kBase, {0, 1, 2}), 3, true},
        {"beyond the threshold", flip(kBase, {0, 1, 2, 3}), 3, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        const FileEntry p = seeded(QStringLiteral("p%1").arg(n), {kBase});
        const FileEntry q = seeded(QStringLiteral("q%1").arg(n), {c.other});
        ++n;
        EXPECT_EQ(run({p, q}, seededOptions(c.threshold)).groups.size(), c.grouped ? 1 : 0) << c.name;
    }
}

TEST_F(SimilarImagesTest, GroupsAreStarsAroundTheSeed)
{
    // P~Q, P~R, Q!~R: all three join P.
    const FileEntry p = seeded(QStringLiteral("P"), {kBase});
    const FileEntry q = seeded(QStringLiteral("Q"), {flip(kBase, {0, 1})});
    const FileEntry r = seeded(QStringLiteral("R"), {flip(kBase, {2, 3})});
    EXPECT_EQ(groupNames(run({p, q, r}, seededOptions(2))),
              (QList<QStringList> {{QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R")}}));

    // P~Q, Q~R2, P!~R2: Q, with two matches, seeds; P and R2 are never
    // compared with each other.
    const FileEntry r2 = seeded(QStringLiteral("R2"), {flip(kBase, {0, 1, 2, 3})});
    const ScanResult chain = run({p, q, r2}, seededOptions(2));
    EXPECT_EQ(groupNames(chain),
              (QList<QStringList> {{QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R2")}}));
    ASSERT_EQ(chain.groups.size(), 1);
    EXPECT_EQ(QFileInfo(chain.groups.first().files.first().path).fileName(), QStringLiteral("Q"));
}

TEST_F(SimilarImagesTest, ThePictureWithTheMostMatchesSeedsFirst)
{
    // W, a copy made larger (a watermark on an upscale), reaches only the
    // original O; the other copies are 2 from O and 4 from W and from each
    // other. Seeding by size alone, W would take O and leave c1 and c2 with
    // no group; O matches three and seeds first, and keeps them together.
    const FileEntry w = seeded(QStringLiteral("W"), {flip(kBase, {0, 1})}, 100, 0, 0, 4000);
    const FileEntry o = seeded(QStringLiteral("O"), {kBase}, 100, 0, 0, 1000);
    const FileEntry c1 = seeded(QStringLiteral("c1"), {flip(kBase, {2, 3})}, 100, 0, 0, 500);
    const FileEntry c2 = seeded(QStringLiteral("c2"), {flip(kBase, {4, 5})}, 100, 0, 0, 250);
    const ScanResult r = run({w, c1, c2, o}, seededOptions(2));
    EXPECT_EQ(groupNames(r), (QList<QStringList> {{QStringLiteral("O"), QStringLiteral("W"), QStringLiteral("c1"),
                                                   QStringLiteral("c2")}}));
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(QFileInfo(r.groups.first().files.first().path).fileName(), QStringLiteral("O"));
}

TEST_F(SimilarImagesTest, OriginalsSeedFirstWhateverTheInputOrder)
{
    // Each copy is within 2 of the original and 4 of the others: a copy
    // seeding first would take the original and leave the other copies out.
    // The original has the most pixels; the copies come first by size and
    // by path, so only the pixel count puts it first.
    const FileEntry original = seeded(QStringLiteral("z-original"), {kBase}, 100, 0, 0, 4000 * 3000);
    const FileEntry half = seeded(QStringLiteral("a-half"), {flip(kBase, {0, 1})}, 100, 0, 0, 2000 * 1500);
    const FileEntry recompressed = seeded(QStringLiteral("b-q60"), {flip(kBase, {2, 3})}, 300, 0, 0, 4000 * 2999);
    const FileEntry grey = seeded(QStringLiteral("c-grey"), {flip(kBase, {4, 5})}, 200, 0, 0, 3000 * 3000);
    QList<FileEntry> files {original, half, recompressed, grey};
    std::sort(files.begin(), files.end(), [](const FileEntry &a, const FileEntry &b) { return a.path < b.path; });
    const QList<QStringList> expected {{QStringLiteral("a-half"), QStringLiteral("b-q60"), QStringLiteral("c-grey"),
                                        QStringLiteral("z-original")}};
    int orders = 0;
    do {
        const ScanResult r = run(files, seededOptions(2));
        EXPECT_EQ(groupNames(r), expected);
        ASSERT_EQ(r.groups.size(), 1);
        EXPECT_EQ(QFileInfo(r.groups.first().files.first().path).fileName(), QStringLiteral("z-original"));
        ++orders;
    } while (std::next_permutation(files.begin(), files.end(),
                                   [](const FileEntry &a, const FileEntry &b) { return a.path < b.path; }));
    EXPECT_EQ(orders, 24);

    // Equal pixels: the larger file, then the path.
    const FileEntry x = seeded(QStringLiteral("x"), {flip(kBase, {10})}, 500, 0, 0, 100);
    const FileEntry y = seeded(QStringLiteral("y"), {kBase}, 400, 0, 0, 100);
    EXPECT_EQ(QFileInfo(run({y, x}, seededOptions(2)).groups.first().files.first().path).fileName(),
              QStringLiteral("x"));
}

TEST_F(SimilarImagesTest, AMemberWithinReachOfTwoSeedsJoinsTheNearer)
{
    // S1 seeds first (as many matches as M, more pixels) and reaches M at 3;
    // S2 (5 from S1, so a seed of its own) reaches M at 2, and takes it.
    const FileEntry s1 = seeded(QStringLiteral("S1"), {kBase}, 100, 0, 0, 1000);
    const FileEntry s2 = seeded(QStringLiteral("S2"), {flip(kBase, {0, 1, 2, 3, 4})}, 100, 0, 0, 900);
    const FileEntry m = seeded(QStringLiteral("M"), {flip(kBase, {0, 1, 2})}, 100, 0, 0, 10);
    const FileEntry n = seeded(QStringLiteral("N"), {flip(kBase, {7, 8})}, 100, 0, 0, 10);
    EXPECT_EQ(groupNames(run({m, n, s1, s2}, seededOptions(4))),
              (QList<QStringList> {{QStringLiteral("M"), QStringLiteral("S2")},
                                   {QStringLiteral("N"), QStringLiteral("S1")}}));
    // T is 3 from S1, which matches three and seeds first, and 3 from S3:
    // a tie stays with the first seed.
    const FileEntry p = seeded(QStringLiteral("P"), {flip(kBase, {11, 12})}, 100, 0, 0, 10);
    const FileEntry t = seeded(QStringLiteral("T"), {flip(kBase, {0, 1, 9})}, 100, 0, 0, 10);
    const FileEntry s3 = seeded(QStringLiteral("S3"), {flip(kBase, {0, 1, 2, 3, 9, 10})}, 100, 0, 0, 900);
    EXPECT_EQ(groupNames(run({t, s3, n, p, s1}, seededOptions(3))),
              (QList<QStringList> {{QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("S1"),
                                    QStringLiteral("T")}}));
}

TEST_F(SimilarImagesTest, IdenticalCopiesCountAsManyMatches)
{
    // Three copies of one file (counted once for all of them), and a larger
    // picture D 2 bits from them. Each copy matches the other two and D, as
    // D matches the three; the first copy, nearer to its matches, seeds.
    const FileEntry d = seeded(QStringLiteral("D"), {flip(kBase, {0, 1})}, 100, 0, 0, 1000);
    QList<FileEntry> files {d};
    for (const QString &name : {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")})
        files.append(seeded(name, {kBase}, 100, 0, 0, 500));
    const ScanResult r = run(files, seededOptions(4));
    EXPECT_EQ(groupNames(r), (QList<QStringList> {{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
                                                   QStringLiteral("D")}}));
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(QFileInfo(r.groups.first().files.first().path).fileName(), QStringLiteral("C1"));
}

TEST_F(SimilarImagesTest, SeedsLookUpTheirVariants)
{
    // Q is P turned: its primary is one of P's variants, far from P's
    // primary.
    const quint64 turned = 0xfedc00000000beefull;
    const FileEntry p = seeded(QStringLiteral("P"), {kBase, turned}, 100, 0b10);
    const FileEntry q = seeded(QStringLiteral("Q"), {turned});
    ScanOptions o = seededOptions(0);
    o.findRotated = true;
    o.findFlipped = true;
    EXPECT_EQ(run({p, q}, o).groups.size(), 1);
    EXPECT_EQ(run({q, p}, o).groups.size(), 1);
    // Without variants only primary hashes count.
    EXPECT_TRUE(run({p, q}, seededOptions(0)).groups.isEmpty());
}

TEST_F(SimilarImagesTest, PairRules)
{
    struct Side {
        int w = 0, h = 0;
        qint64 dateMs = 0;
        bool gps = false;
        double lat = 0, lon = 0;
    };
    struct Case {
        const char *name;
        Side a, b;
        std::function<void(ScanOptions &)> set;
        bool grouped;
    };
    const auto aspect = [](ScanOptions &o) { o.sameAspectRatio = true; };
    const auto dims = [](ScanOptions &o) {
        o.sameAspectRatio = false;
        o.sameDimensions = true;
        o.dimensionTolerancePx = 2;
    };
    const auto shot = [](ScanOptions &o) {
        o.groupByShotTime = true;
        o.shotTimeWindowSec = 25;
    };
    const auto gps = [](ScanOptions &o) {
        o.groupByGps = true;
        o.gpsDistanceMeters = 1;
    };
    const Case cases[] = {
        {"landscape vs portrait", {4000, 3000}, {3000, 4000}, aspect, false},
        {"same aspect", {4000, 3000}, {2000, 1500}, aspect, true},
        {"unknown width passes", {0, 3000}, {3000, 4000}, aspect, true},
        {"within 2 px", {1000, 800}, {1002, 799}, dims, true},
        {"3 px off", {1000, 800}, {1003, 800}, dims, false},
        {"25 s apart", {0, 0, 1000000}, {0, 0, 1025000}, shot, true},
        {"25.001 s apart", {0, 0, 1000000}, {0, 0, 1025001}, shot, false},
        {"no shot time passes", {0, 0, 0}, {0, 0, 1025001}, shot, true},
        {"1.11 m apart", {0, 0, 0, true, 10.0, 20.0}, {0, 0, 0, true, 10.00001, 20.0}, gps, false},
        {"same place", {0, 0, 0, true, 10.0, 20.0}, {0, 0, 0, true, 10.0, 20.0}, gps, true},
        {"one without GPS passes", {0, 0, 0, true, 10.0, 20.0}, {0, 0, 0, false, 50.0, 20.0}, gps, true},
        {"no histogram never groups", {}, {}, [](ScanOptions &o) { o.matchHistogram = true; }, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        QList<FileEntry> files;
        const bool withHistogram = std::strncmp(c.name, "no histogram", 12) != 0;
        for (const Side &s : {c.a, c.b}) {
            FileEntry e = seeded(QStringLiteral("f%1").arg(n++), {kBase}, 100, 0,
                                 kVariantRotations | kVariantFlips, 0, withHistogram);
            e.setWidth(s.w);
            e.setHeight(s.h);
            e.setMediaDateMs(s.dateMs);
            e.setHasGps(s.gps);
            e.setLatitude(s.lat);
            e.setLongitude(s.lon);
            files.append(e);
        }
        ScanOptions o = seededOptions();
        c.set(o);
        EXPECT_EQ(run(files, o).groups.size(), c.grouped ? 1 : 0) << c.name;
    }
}

TEST_F(SimilarImagesTest, ReclaimableBytesAndOrder)
{
    const quint64 other = 0x7777000000000000ull;
    const QList<FileEntry> files {
        seeded(QStringLiteral("a"), {kBase}, 100), seeded(QStringLiteral("b"), {kBase}, 300),
        seeded(QStringLiteral("c"), {kBase}, 200), seeded(QStringLiteral("d"), {other}, 1000),
        seeded(QStringLiteral("e"), {other}, 1000)};
    const ScanResult r = run(files, seededOptions());
    ASSERT_EQ(r.groups.size(), 2);
    EXPECT_EQ(r.groups[0].reclaimableBytes, 1000);
    EXPECT_EQ(r.groups[1].reclaimableBytes, 300);
    EXPECT_EQ(r.groups[1].key, QStringLiteral("img-%1").arg(kBase, 16, 16, QLatin1Char('0')));
    EXPECT_EQ(r.reclaimableBytes, 1300);
}

TEST_F(SimilarImagesTest, ProgressThreadCapAndCancel)
{
    QList<FileEntry> files;
    for (int i = 0; i < 40; ++i)
        files.append(seeded(QStringLiteral("s%1").arg(i), {kBase}));
    ScanOptions o = seededOptions();
    o.threadCount = 3;
    QList<ScanProgress> seen;
    std::atomic<int> inside {0};
    bool overlapped = false;
    const int globalCap = QThreadPool::globalInstance()->maxThreadCount();
    bool globalPoolUsed = false;
    const ScanContext context(o.threadCount, EngineSettings::Md5, m_data.path(), [&](const ScanProgress &p) {
        overlapped = overlapped || inside.fetch_add(1) != 0;
        globalPoolUsed = globalPoolUsed || QThreadPool::globalInstance()->activeThreadCount() != 0;
        seen.append(p);
        inside.fetch_sub(1);
    });
    const ScanResult r = scanSimilarImages(files, o, context);
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(context.threadCount(), 3);
    EXPECT_FALSE(globalPoolUsed);
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), globalCap);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].processed, 0);
    EXPECT_EQ(seen[1].processed, 32);
    EXPECT_EQ(seen[2].processed, 40);
    for (const ScanProgress &p : seen) {
        EXPECT_EQ(p.phase, QStringLiteral("image-hash"));
        EXPECT_EQ(p.total, 40);
    }
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(r.groups[0].files.size(), 40);

    std::atomic<int> polls {0};
    const ScanContext cancelling(o.threadCount, EngineSettings::Md5, m_data.path(), {},
                                 [&] { return polls.fetch_add(1) >= 5; });
    const ScanResult cancelled = scanSimilarImages(files, o, cancelling);
    EXPECT_EQ(cancelled.filesScanned, 40);
    EXPECT_TRUE(cancelled.groups.isEmpty());
    EXPECT_EQ(cancelled.reclaimableBytes, 0);
}

TEST_F(SimilarImagesTest, TurnedAndMirroredCopiesFollowTheOptions)
{
    const QImage img = pattern();
    const QList<FileEntry> files {
        picture(QStringLiteral("orig.png"), img),
        picture(QStringLiteral("r90.png"), rotated(img, 90)),
        picture(QStringLiteral("r180.png"), rotated(img, 180)),
        picture(QStringLiteral("mirror.png"), mirrored(img)),
        picture(QStringLiteral("other.png"), otherPicture()),
    };
    const struct {
        bool rotations, flips;
        QList<QStringList> groups;
    } cases[] = {
        {true, true, {{"mirror.png", "orig.png", "r180.png", "r90.png"}}},
        {true, false, {{"orig.png", "r180.png", "r90.png"}}},
        {false, true, {{"mirror.png", "orig.png"}}},
        {false, false, {}},
    };
    for (const bool cache : {false, true}) {
        for (const auto &c : cases) {
            ScanOptions o;
            o.searchMode = SearchMode::Image;
            o.useFeatureCache = cache;
            o.findRotated = c.rotations;
            o.findFlipped = c.flips;
            // Default rules: the quarter-turned copy has its sides swapped.
            ASSERT_TRUE(o.sameAspectRatio);
            o.sameDimensions = true;
            EXPECT_EQ(groupNames(run(files, o)), c.groups)
                << "rotations " << c.rotations << " flips " << c.flips << " cache " << cache;
        }
    }
}

TEST_F(SimilarImagesTest, OnlyAQuarterTurnSwapsTheSides)
{
    // A picture squeezed into portrait shape hashes like the original but
    // is no turned copy: the aspect rule keeps it apart.
    const QList<FileEntry> files {
        picture(QStringLiteral("orig.png"), pattern(256, 192)),
        picture(QStringLiteral("squeezed.png"), pattern(192, 256)),
    };
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    o.useFeatureCache = false;
    EXPECT_TRUE(run(files, o).groups.isEmpty());
    o.sameAspectRatio = false;
    EXPECT_EQ(run(files, o).groups.size(), 1);
}

TEST_F(SimilarImagesTest, DecodesTogetherNeverHoldMoreThanTheBudget)
{
    // Six PNGs of 2000 x 1500 decode whole to 3 MB of grey each; a 7 MB
    // budget lets at most two run at once on eight threads. The picture
    // too large for the budget on its own still gets its turn, alone.
    QList<FileEntry> files;
    const QImage img = pattern(2000, 1500);
    for (int i = 0; i < 6; ++i)
        files.append(picture(QStringLiteral("big%1.png").arg(i), img));
    files.append(picture(QStringLiteral("huge.png"), pattern(3000, 3000)));
    const qint64 budget = 7 * 1024 * 1024;
    const qint64 before = imageDecodeBudget();
    setImageDecodeBudget(budget);
    resetImageDecodeBudgetStats();
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    o.useFeatureCache = false;
    o.sameAspectRatio = false;
    o.threadCount = 8;
    const ScanResult r = run(files, o);
    const DecodeBudgetStats stats = imageDecodeBudgetStats();
    setImageDecodeBudget(before);
    EXPECT_LE(stats.peakBytes, budget);
    EXPECT_GT(stats.peakBytes, 2 * 3000000); // two at once did run
    EXPECT_EQ(stats.overruns, 0) << "a decode made more than it reserved";
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(r.groups.first().files.size(), 7);
}

TEST_F(SimilarImagesTest, AGifGroupsWithTheJpegOfItsPicture)
{
    // Only Qt reads the GIF here; both must meet under the DCT hash at the
    // default precision.
    if (!haveTool(QStringLiteral("ffmpeg")))
        GTEST_SKIP() << "ffmpeg is not installed";
    const QImage img = pattern(640, 480);
    const FileEntry png = picture(QStringLiteral("p.png"), img);
    FileEntry jpeg = picture(QStringLiteral("p.jpg"), img);
    FileEntry gif = png;
    gif.path = m_tree.path(QStringLiteral("p.gif"));
    ASSERT_TRUE(ffmpeg({QStringLiteral("-i"), png.path, gif.path}));
    gif.size = QFileInfo(gif.path).size();
    const FileEntry other = picture(QStringLiteral("other.jpg"), otherPicture(640, 480));
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    o.similarThreshold = 5;
    EXPECT_EQ(groupNames(run({jpeg, other, gif}, o)),
              (QList<QStringList> {{QStringLiteral("p.gif"), QStringLiteral("p.jpg")}}));
}

TEST_F(SimilarImagesTest, FlatPicturesMeetOnlyPicturesOfTheirGrey)
{
    // Every uniform picture hashes to 0: by the hash alone they all meet.
    const auto flat = [](QColor c) {
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(c);
        return img;
    };
    const FileEntry black = picture(QStringLiteral("black.png"), flat(Qt::black));
    FileEntry blackCopy = black;
    blackCopy.path = m_tree.path(QStringLiteral("black-copy.png"));
    ASSERT_TRUE(QFile::copy(black.path, blackCopy.path));
    const QString jpegPath = m_tree.path(QStringLiteral("black.jpg"));
    ASSERT_TRUE(flat(Qt::black).save(jpegPath, nullptr, 60));
    FileEntry blackJpeg = black;
    blackJpeg.path = jpegPath;
    blackJpeg.size = QFileInfo(jpegPath).size();
    const FileEntry white = picture(QStringLiteral("white.png"), flat(Qt::white));
    const FileEntry red = picture(QStringLiteral("red.png"), flat(Qt::red));
    const FileEntry green = picture(QStringLiteral("green.png"), flat(Qt::green));
    // Structure on a black ground: not flat, so not like the black ones.
    QImage marked = flat(Qt::black);
    {
        QPainter p(&marked);
        p.fillRect(100, 100, 300, 200, Qt::white);
    }
    const FileEntry framed = picture(QStringLiteral("marked.png"), marked);

    ScanOptions o;
    o.searchMode = SearchMode::Image;
    o.similarThreshold = 10;
    for (const bool cached : {false, true}) {
        o.useFeatureCache = cached;
        // Twice with the cache: computed, then read back.
        for (int pass = 0; pass < (cached ? 2 : 1); ++pass)
            EXPECT_EQ(groupNames(run({white, black, red, framed, blackCopy, green, blackJpeg}, o)),
                      (QList<QStringList> {{QStringLiteral("black-copy.png"), QStringLiteral("black.jpg"),
                                            QStringLiteral("black.png")}}))
                << "cache " << cached << " pass " << pass;
    }
}

TEST_F(SimilarImagesTest, PicturesWhoseLowFrequenciesAgreeNeedTheirHistogramsToAgree)
{
    // A smooth ramp, dark at the left edge, and a maze of two greys whose
    // local share of light follows the same ramp: their reductions (and so
    // their hashes) are near, their pictures are not. A copy of the ramp
    // with other brightness and contrast still meets it.
    const int w = 640;
    const int h = 480;
    const auto ramp = [&](int x, int y) { return 40.0 + 160.0 * x / w + 30.0 * std::sin(y * 6.28 / h); };
    QImage smooth(w, h, QImage::Format_RGB32);
    QImage maze(w, h, QImage::Format_RGB32);
    QImage brighter(w, h, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int v = int(ramp(x, y));
            smooth.setPixel(x, y, qRgb(v, v, v));
            const int b = std::clamp(int(v * 0.8 + 35), 0, 255);
            brighter.setPixel(x, y, qRgb(b, b, b));
        }
    }
    // The maze in cells of kCell pixels, large enough to stay two greys in
    // the histogram's 128x128 thumbnail.
    const int kCell = 4;
    for (int cy = 0; cy < h; cy += kCell) {
        for (int cx = 0; cx < w; cx += kCell) {
            noise = noise * 1664525u + 1013904223u;
            const int v = int(ramp(cx + kCell / 2, cy + kCell / 2));
            const bool light = int(noise >> 24) < (v - 20) * 255 / 220;
            for (int y = cy; y < std::min(h, cy + kCell); ++y)
                for (int x = cx; x < std::min(w, cx + kCell); ++x)
                    maze.setPixel(x, y, light ? qRgb(240, 150, 40) : qRgb(20, 10, 0));
        }
    }
    const FileEntry a = picture(QStringLiteral("smooth.png"), smooth);
    const FileEntry b = picture(QStringLiteral("maze.png"), maze);
    const FileEntry c = picture(QStringLiteral("smooth-brighter.jpg"), brighter);
    quint64 ha = 0;
    quint64 hb = 0;
    ASSERT_TRUE(computePrimaryImageHash(a.path, ha));
    ASSERT_TRUE(computePrimaryImageHash(b.path, hb));
    ASSERT_LE(qPopulationCount(ha ^ hb), 10u) << "the fixture no longer hashes near";
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    o.similarThreshold = 10;
    EXPECT_EQ(groupNames(run({a, b, c}, o)),
              (QList<QStringList> {{QStringLiteral("smooth-brighter.jpg"), QStringLiteral("smooth.png")}}));
}

TEST_F(SimilarImagesTest, TexturesOfOneLayoutWithOtherGreyDistributionsStayApart)
{
    // A ramp whose greys spread evenly, and a checker laid over a flatter
    // ramp whose greys gather in the middle: alike in shape and in their
    // greys to within what a brightened copy moves, the same ramp to the
    // hash, and no brightness or contrast change of each other. A copy of
    // the ramp with less contrast, made brighter, still meets it.
    const int side = 640;
    const auto wave = [&](int x, int y) {
        const double u = 6.28318 * x / side;
        const double v = 6.28318 * y / side;
        return 10 * std::sin(1.5 * u) * std::cos(v) + 10 * std::cos(2.5 * v) + 8 * std::sin(u + 2 * v);
    };
    QImage even(side, side, QImage::Format_RGB32);
    QImage gathered(side, side, QImage::Format_RGB32);
    QImage brighter(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double ramp = 40.0 + 160.0 * x / side;
            const int v = int(ramp);
            even.setPixel(x, y, qRgb(v, v, v));
            const int b = int(v * 0.8 + 35);
            brighter.setPixel(x, y, qRgb(b, b, b));
            // Cells of 10 pixels: whole in the histogram's thumbnail, evened
            // out in the hash's reduction; the slow wave moves a few bits.
            const int checker = ((x / 10 + y / 10) % 2) ? 45 : -45;
            const int g = std::clamp(int(128 + 0.3 * (ramp - 128) + checker + wave(x, y)),
                                     0, 255);
            gathered.setPixel(x, y, qRgb(g, g, g));
        }
    }
    const FileEntry a = picture(QStringLiteral("even.png"), even);
    const FileEntry b = picture(QStringLiteral("gathered.png"), gathered);
    const FileEntry c = picture(QStringLiteral("even-brighter.jpg"), brighter);
    quint64 ha = 0;
    quint64 hb = 0;
    ASSERT_TRUE(computePrimaryImageHash(a.path, ha));
    ASSERT_TRUE(computePrimaryImageHash(b.path, hb));
    const int bits = int(qPopulationCount(ha ^ hb));
    ASSERT_TRUE(bits >= 3 && bits <= 10) << "the fixture hashes " << bits << " bits apart";
    QByteArray hista;
    QByteArray histb;
    ASSERT_TRUE(computeImageHistogram(a.path, hista));
    ASSERT_TRUE(computeImageHistogram(b.path, histb));
    ASSERT_LT(histogramShapeDistance(hista, histb), 0.4) << "the fixture no longer has one shape";
    ASSERT_LT(histogramDistance(hista, histb), 22.0) << "the fixture's greys are no longer near";
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    o.similarThreshold = 10;
    EXPECT_EQ(groupNames(run({a, b, c}, o)),
              (QList<QStringList> {{QStringLiteral("even-brighter.jpg"), QStringLiteral("even.png")}}));
}

TEST_F(SimilarImagesTest, OpenCvsCodecsLoadAtTheFirstDecodeOnly)
{
    // They bring some 140 libraries: a scan that decodes nothing, and the
    // window at rest, must not carry them.
    const auto codecsMapped = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libopencv_imgcodecs");
    };
    if (codecsMapped())
        GTEST_SKIP() << "an earlier test of this process decoded a picture";
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    run({}, o);
    EXPECT_FALSE(codecsMapped());
    const FileEntry a = picture(QStringLiteral("a.png"), pattern());
    DecodedImage decoded;
    ASSERT_TRUE(decodeForHashing(a.path, decoded));
    EXPECT_TRUE(openCvCanDecode()) << "the image codec module was not found";
    EXPECT_TRUE(codecsMapped());
}
