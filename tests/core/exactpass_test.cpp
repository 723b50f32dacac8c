#include "core/duplicatescanner.h"
#include "core/enginesettings.h"
#include "core/exactpass.h"
#include "core/contenthash.h"
#include "core/fingerprintcache.h"
#include "platform/filereader.h"

#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

using namespace KestroCore;

namespace {

std::atomic<int> g_opens {0};

void countOpen(const QByteArray &)
{
    g_opens.fetch_add(1);
}

// The pass on a context of the current engine settings, as a scan makes it.
ScanResult runExact(QList<FileEntry> files, const ScanOptions &o, const ProgressCallback &onProgress = {},
                    const CancelPredicate &isCancelled = {})
{
    const ScanContext context(o.threadCount, EngineSettings::contentHashAlgorithm(), EngineSettings::dataDirectory(),
                              onProgress, isCancelled);
    return scanExact(std::move(files), o, context);
}

// A private data folder, MD5 and an open counter.
class ExactPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        EngineSettings::setDataDirectory(m_data.path());
        EngineSettings::setContentHashAlgorithm(EngineSettings::Md5);
        g_opens = 0;
        KestroPlatform::setOpenHookForTesting(&countOpen);
    }
    void TearDown() override
    {
        KestroPlatform::setOpenHookForTesting(nullptr);
        EngineSettings::setDataDirectory(QString());
        EngineSettings::setContentHashAlgorithm(EngineSettings::Md5);
    }

    QList<FileEntry> listed() const
    {
        ScanOptions o;
        o.rootPaths = {m_tree.root()};
        return collectFiles(o, {}, {});
    }
    ScanResult scan(ScanOptions o = {}, const ProgressCallback &onProgress = {},
                    const CancelPredicate &isCancelled = {}) const
    {
        return runExact(listed(), o, onProgress, isCancelled);
    }
    QJsonObject cacheEntry(const QString &rel) const
    {
        QJsonObject e;
        FingerprintCache cache(m_data.path(), EngineSettings::Md5);
        cache.prepare();
        cache.readEntry(m_tree.path(rel), e);
        return e;
    }
    static QStringList names(const DuplicateGroup &g)
    {
        QStringList out;
        for (const FileEntry &f : g.files)
            out.append(QFileInfo(f.path).fileName());
        out.sort();
        return out;
    }

    TempTree m_tree;
    QTemporaryDir m_data;
};

} // namespace

// Files that differ in exactly one region are split by the stage that sees
// it: head and tail by the quick digest, middle by the full digest.
TEST_F(ExactPassTest, EachRegionIsSplitByTheRightStage)
{
    const QByteArray head = TempTree::bytes(4096, 1);
    const QByteArray middle = TempTree::bytes(1 << 20, 2);
    const QByteArray tail = TempTree::bytes(4096, 3);
    const auto changed = [](QByteArray b, int at) {
        b[at] = char(b[at] ^ 1);
        return b;
    };
    m_tree.write(QStringLiteral("a/original"), head, middle, tail);
    m_tree.write(QStringLiteral("b/copy"), head, middle, tail);
    m_tree.write(QStringLiteral("head"), changed(head, 0), middle, tail);
    m_tree.write(QStringLiteral("middle"), head, changed(middle, 524288), tail);
    m_tree.write(QStringLiteral("tail"), head, middle, changed(tail, 4095));

    const ScanResult r = scan();
    EXPECT_EQ(r.filesScanned, 5);
    EXPECT_EQ(r.candidateFiles, 5);
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(names(r.groups[0]), QStringList({QStringLiteral("copy"), QStringLiteral("original")}));
    EXPECT_EQ(r.groups[0].key.size(), 32);
    EXPECT_EQ(r.groups[0].key, r.groups[0].key.toLower());
    EXPECT_EQ(r.groups[0].reclaimableBytes, head.size() + middle.size() + tail.size());
    EXPECT_EQ(r.reclaimableBytes, r.groups[0].reclaimableBytes);

    const QString full = QStringLiteral("full");
    EXPECT_TRUE(cacheEntry(QStringLiteral("middle")).contains(full));
    EXPECT_FALSE(cacheEntry(QStringLiteral("head")).contains(full));
    EXPECT_FALSE(cacheEntry(QStringLiteral("tail")).contains(full));
    EXPECT_TRUE(cacheEntry(QStringLiteral("a/original")).contains(full));
}

TEST_F(ExactPassTest, UniqueSizesAndEmptyFilesAreNeverOpened)
{
    m_tree.write(QStringLiteral("one"), "a");
    m_tree.write(QStringLiteral("two"), "ab");
    m_tree.write(QStringLiteral("three"), "abc");
    for (int i = 0; i < 3; ++i)
        m_tree.write(QStringLiteral("empty%1").arg(i));
    const ScanResult r = scan();
    EXPECT_TRUE(r.groups.isEmpty());
    EXPECT_EQ(r.filesScanned, 6);
    EXPECT_EQ(r.candidateFiles, 0);
    EXPECT_EQ(g_opens.load(), 0);
    EXPECT_TRUE(cacheEntry(QStringLiteral("one")).isEmpty());
}

// Files that change between listing and hashing join no group; the rest of
// the scan goes on.
TEST_F(ExactPassTest, FilesThatChangeAfterListingJoinNoGroup)
{
    const QByteArray content = TempTree::bytes(10000, 4);
    for (const char *name : {"gone1", "gone2", "cut1", "cut2", "folder1", "folder2", "kept1", "kept2"})
        m_tree.write(QString::fromLatin1(name), content);
    m_tree.write(QStringLiteral("grown1"), TempTree::bytes(20000, 5));
    m_tree.write(QStringLiteral("grown2"), TempTree::bytes(20000, 5));
    const QList<FileEntry> files = listed();

    QFile::remove(m_tree.path(QStringLiteral("gone1")));
    QFile::remove(m_tree.path(QStringLiteral("gone2")));
    // Both cut to the same shorter content: equal now, but not what was listed.
    QFile::resize(m_tree.path(QStringLiteral("cut1")), 5000);
    QFile::resize(m_tree.path(QStringLiteral("cut2")), 5000);
    for (const char *name : {"folder1", "folder2"}) {
        QFile::remove(m_tree.path(QString::fromLatin1(name)));
        m_tree.mkdir(QString::fromLatin1(name));
    }
    for (const char *name : {"grown1", "grown2"}) {
        QFile f(m_tree.path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("more");
    }

    const ScanResult r = runExact(files, ScanOptions(), {}, {});
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(names(r.groups[0]), QStringList({QStringLiteral("kept1"), QStringLiteral("kept2")}));
    EXPECT_EQ(r.candidateFiles, 10);
    EXPECT_TRUE(cacheEntry(QStringLiteral("cut1")).isEmpty());
}

TEST_F(ExactPassTest, ASecondScanOfUnchangedFilesReadsNothing)
{
    for (const int algorithm : {int(EngineSettings::Md5), int(EngineSettings::Blake3)}) {
        SCOPED_TRACE(algorithm);
        EngineSettings::setContentHashAlgorithm(algorithm);
        TempTree tree;
        const QByteArray content = TempTree::bytes(100000, 6);
        tree.write(QStringLiteral("a"), content);
        tree.write(QStringLiteral("b"), content);
        tree.write(QStringLiteral("c"), TempTree::bytes(100000, 7));
        ScanOptions o;
        o.rootPaths = {tree.root()};

        g_opens = 0;
        ScanResult first = runExact(collectFiles(o, {}, {}), o, {}, {});
        ASSERT_EQ(first.groups.size(), 1);
        EXPECT_EQ(first.groups[0].key.size(), algorithm == EngineSettings::Blake3 ? 64 : 32);
        EXPECT_EQ(g_opens.load(), 3 + 2); // quick of all three, full of the pair

        g_opens = 0;
        QStringList phases;
        QMutex phasesMutex;
        const auto onProgress = [&](const ScanProgress &p) {
            QMutexLocker lock(&phasesMutex);
            if (!phases.contains(p.phase))
                phases.append(p.phase);
        };
        ScanResult second = runExact(collectFiles(o, {}, {}), o, onProgress, {});
        EXPECT_EQ(g_opens.load(), 0);
        ASSERT_EQ(second.groups.size(), 1);
        EXPECT_EQ(second.groups[0].key, first.groups[0].key);
        EXPECT_EQ(phases, QStringList({Phase::QuickHash, Phase::FullHash}));

        // New middle bytes under the old size and time: the status-change
        // time tells, so b is read again and the pair is gone.
        QByteArray rewritten = content;
        rewritten[50000] = char(rewritten[50000] ^ 1);
        const qint64 mtimeMs = QFileInfo(tree.path(QStringLiteral("b"))).lastModified().toMSecsSinceEpoch();
        tree.write(QStringLiteral("b"), rewritten);
        tree.setModified(QStringLiteral("b"), mtimeMs / 1000, long(mtimeMs % 1000) * 1000000);
        EXPECT_TRUE(runExact(collectFiles(o, {}, {}), o, {}, {}).groups.isEmpty());
        EXPECT_EQ(g_opens.load(), 2); // quick and full of b
        // So is a new size (c goes unread: its size is alone now).
        g_opens = 0;
        tree.write(QStringLiteral("b"), content + "x");
        EXPECT_TRUE(runExact(collectFiles(o, {}, {}), o, {}, {}).groups.isEmpty());
        EXPECT_EQ(g_opens.load(), 0);
        tree.write(QStringLiteral("b"), content);
        EXPECT_EQ(runExact(collectFiles(o, {}, {}), o, {}, {}).groups.size(), 1);
        EXPECT_EQ(g_opens.load(), 2);
    }
}

// An entry costs about what hashing a small file does, and an inode and a
// block besides: small files are hashed every time, and a tree of them
// leaves no cache on disk.
TEST_F(ExactPassTest, OnlyFilesThatPayForAnEntryAreCached)
{
    const qint64 least = FingerprintCache::kMinCachedBytes;
    const QByteArray small = TempTree::bytes(least - 1, 1);
    m_tree.write(QStringLiteral("small1"), small);
    m_tree.write(QStringLiteral("small2"), small);
    ASSERT_EQ(scan().groups.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(m_data.path() + QStringLiteral("/fingerprint_cache")));

    const QByteArray large = TempTree::bytes(least, 2);
    m_tree.write(QStringLiteral("large1"), large);
    m_tree.write(QStringLiteral("large2"), large);
    ASSERT_EQ(scan().groups.size(), 2);
    EXPECT_TRUE(cacheEntry(QStringLiteral("small1")).isEmpty());
    EXPECT_TRUE(cacheEntry(QStringLiteral("large1")).contains(QStringLiteral("full")));
    g_opens = 0;
    ASSERT_EQ(scan().groups.size(), 2);
    EXPECT_EQ(g_opens.load(), 2 + 2) << "quick and full of the small pair only";
}

// The algorithm is read when the pass starts; a change of the setting while
// it runs applies to the next scan.
TEST_F(ExactPassTest, TheAlgorithmIsTakenOncePerScan)
{
    const QByteArray content = TempTree::bytes(50000, 8);
    for (int i = 0; i < 4; ++i)
        m_tree.write(QStringLiteral("f%1").arg(i), content);
    const auto onProgress = [](const ScanProgress &p) {
        if (p.phase == Phase::QuickHash && p.processed == 0)
            EngineSettings::setContentHashAlgorithm(EngineSettings::Blake3);
    };
    ScanResult r = scan(ScanOptions(), onProgress);
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(r.groups[0].files.size(), 4);
    EXPECT_EQ(r.groups[0].key.size(), 32);
    r = scan();
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(r.groups[0].key.size(), 64);
}

TEST_F(ExactPassTest, GroupsAreSortedByReclaimableBytes)
{
    for (int i = 0; i < 3; ++i)
        m_tree.write(QStringLiteral("small%1").arg(i), TempTree::bytes(100, 1));
    m_tree.write(QStringLiteral("big0"), TempTree::bytes(1000, 2));
    m_tree.write(QStringLiteral("big1"), TempTree::bytes(1000, 2));
    const ScanResult r = scan();
    ASSERT_EQ(r.groups.size(), 2);
    EXPECT_EQ(r.groups[0].reclaimableBytes, 1000);
    EXPECT_EQ(r.groups[1].reclaimableBytes, 200);
    EXPECT_EQ(r.reclaimableBytes, 1200);
}

TEST_F(ExactPassTest, MatchRulesRefineTheGroups)
{
    const QByteArray content = TempTree::bytes(3000, 9);
    m_tree.write(QStringLiteral("a/report.txt"), content);
    m_tree.write(QStringLiteral("b/report.txt"), content);
    m_tree.write(QStringLiteral("c/other.txt"), content);
    ScanOptions o;
    o.criteria.sameName = true;
    const ScanResult r = scan(o);
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(r.groups[0].files.size(), 2);
    EXPECT_TRUE(r.groups[0].key.startsWith(r.groups[0].key.left(32) + QLatin1Char('|')));
    EXPECT_EQ(r.reclaimableBytes, 3000);
}

TEST_F(ExactPassTest, ProgressRowsAreThrottled)
{
    for (int i = 0; i < 70; ++i)
        m_tree.write(QStringLiteral("f%1").arg(i), "same bytes");
    QList<ScanProgress> rows;
    QMutex mutex;
    const ScanResult r = scan(ScanOptions(), [&](const ScanProgress &p) {
        QMutexLocker lock(&mutex);
        rows.append(p);
    });
    ASSERT_EQ(r.groups.size(), 1);
    QList<qint64> quick;
    QList<qint64> full;
    for (const ScanProgress &p : std::as_const(rows)) {
        EXPECT_EQ(p.enumerated, 70);
        EXPECT_EQ(p.total, 70);
        EXPECT_EQ(p.currentFile.isEmpty(), p.processed == 0);
        (p.phase == Phase::QuickHash ? quick : full).append(p.processed);
    }
    std::sort(quick.begin(), quick.end());
    std::sort(full.begin(), full.end());
    EXPECT_EQ(quick, QList<qint64>({0, 64, 70}));
    EXPECT_EQ(full, QList<qint64>({0, 32, 64, 70}));
    EXPECT_EQ(rows.first().phase, Phase::QuickHash);
    EXPECT_EQ(rows.first().processed, 0);
}

TEST_F(ExactPassTest, CancelDuringEitherMapGivesNoGroups)
{
    constexpr int kFiles = 40;
    for (int i = 0; i < kFiles; ++i)
        m_tree.write(QStringLiteral("f%1").arg(i), "same bytes");
    // Each item polls once before it starts, and the pass once after each
    // map: the first poll that says yes comes after one quick item, or
    // after the whole quick stage and one full item.
    for (const int polls : {1, kFiles + 2}) {
        SCOPED_TRACE(polls);
        std::atomic<int> calls {0};
        g_opens = 0;
        ScanOptions o;
        o.threadCount = 1;
        const ScanResult r = scan(o, {}, [&] { return calls.fetch_add(1) >= polls; });
        EXPECT_TRUE(r.groups.isEmpty());
        EXPECT_EQ(r.filesScanned, kFiles);
        EXPECT_EQ(r.candidateFiles, kFiles);
        if (polls == 1) {
            EXPECT_LT(g_opens.load(), kFiles);
        } else {
            EXPECT_GE(g_opens.load(), kFiles);
            EXPECT_LT(g_opens.load(), 2 * kFiles);
        }
    }
}

// The scan's pool takes the thread cap; the toolkit's global pool, which
// the painter waits on from the GUI thread, is neither capped nor used.
TEST_F(ExactPassTest, ThePassRunsOnTheScansOwnPool)
{
    m_tree.write(QStringLiteral("a"), "x");
    m_tree.write(QStringLiteral("b"), "x");
    const int globalCap = QThreadPool::globalInstance()->maxThreadCount();
    const int ideal = std::clamp(QThread::idealThreadCount(), 1, 8);
    for (const auto &[requested, cap] : {std::pair {0, ideal}, std::pair {12, 12}, std::pair {1, 1}}) {
        ScanOptions o;
        o.threadCount = requested;
        bool globalPoolUsed = false;
        const ScanContext context(o.threadCount, EngineSettings::Md5, m_data.path(), [&](const ScanProgress &) {
            globalPoolUsed = globalPoolUsed || QThreadPool::globalInstance()->activeThreadCount() != 0;
        });
        EXPECT_EQ(context.threadCount(), cap) << requested;
        EXPECT_EQ(scanExact(listed(), o, context).groups.size(), 1);
        EXPECT_FALSE(globalPoolUsed);
        EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), globalCap) << requested;
    }
}

namespace {

std::atomic<bool> g_stop {false};
std::atomic<int> g_bigOpens {0};
QByteArray g_bigPath;

// Stop is pressed the moment the first full read opens its file (one
// thread: the two quick reads come first).
void stopOnFullOpen(const QByteArray &nativePath)
{
    if (nativePath.startsWith(g_bigPath) && g_bigOpens.fetch_add(1) == 2)
        g_stop = true;
}

} // namespace

// X is swapped for a link to Y, or Y's bytes are moved over X, between the
// walk and the reads: X must get no digest rather than Y's.
TEST_F(ExactPassTest, AFileSwappedAfterTheWalkGetsNoDigest)
{
    const QByteArray x = TempTree::bytes(20000, 1);
    const QByteArray y = TempTree::bytes(20000, 2);
    for (const bool byLink : {true, false}) {
        SCOPED_TRACE(byLink ? "link" : "moved file");
        TempTree tree;
        tree.write(QStringLiteral("X"), x);
        tree.write(QStringLiteral("Y"), y);
        tree.write(QStringLiteral("Ycopy"), y);
        ScanOptions o;
        o.rootPaths = {tree.root()};
        const QList<FileEntry> files = collectFiles(o, {}, {});
        const qint64 mtime = QFileInfo(tree.path(QStringLiteral("X"))).lastModified().toSecsSinceEpoch();
        QFile::remove(tree.path(QStringLiteral("X")));
        if (byLink) {
            ASSERT_TRUE(tree.symlink(tree.path(QStringLiteral("Y")), QStringLiteral("X")));
        } else {
            tree.write(QStringLiteral("X.new"), y);
            tree.setModified(QStringLiteral("X.new"), mtime);
            ASSERT_TRUE(QFile::rename(tree.path(QStringLiteral("X.new")), tree.path(QStringLiteral("X"))));
        }
        const ScanResult r = runExact(files, o);
        ASSERT_EQ(r.groups.size(), 1);
        EXPECT_EQ(names(r.groups[0]), QStringList({QStringLiteral("Y"), QStringLiteral("Ycopy")}));
    }
}

// The same swap through the whole scan: the seam is the progress row sent
// after the walk and before the first read.
TEST_F(ExactPassTest, ALinkSwappedInBetweenTheWalkAndTheOpenIsNotFollowed)
{
    m_tree.write(QStringLiteral("X"), TempTree::bytes(20000, 1));
    m_tree.write(QStringLiteral("Y"), TempTree::bytes(20000, 2));
    ScanOptions o;
    o.rootPaths = {m_tree.root()};
    bool swapped = false;
    const ScanResult r = DuplicateScanner::scan(
        o,
        [&](const ScanProgress &p) {
            if (p.phase == Phase::QuickHash && !swapped) {
                swapped = true;
                QFile::remove(m_tree.path(QStringLiteral("X")));
                m_tree.symlink(m_tree.path(QStringLiteral("Y")), QStringLiteral("X"));
            }
        },
        {});
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(r.groups.isEmpty());
}

// new.doc moved over report.doc, both of one size and one whole second (as
// unpacked from one archive): the rescan must not take report.doc's old
// digest for the new file.
TEST_F(ExactPassTest, TheCacheAfterAMoveOverASameSizeSameTimeFile)
{
    const QByteArray report = TempTree::bytes(FingerprintCache::kMinCachedBytes, 1);
    m_tree.write(QStringLiteral("report.doc"), report);
    m_tree.write(QStringLiteral("backup/report.doc"), report);
    m_tree.write(QStringLiteral("new.doc"), TempTree::bytes(FingerprintCache::kMinCachedBytes, 2));
    for (const char *name : {"report.doc", "backup/report.doc", "new.doc"})
        ASSERT_TRUE(m_tree.setModified(QString::fromLatin1(name), 1700000000));
    ScanOptions o;
    o.rootPaths = {m_tree.root()};
    ASSERT_EQ(runExact(listed(), o).groups.size(), 1);

    ASSERT_TRUE(QFile::remove(m_tree.path(QStringLiteral("report.doc"))));
    ASSERT_TRUE(QFile::rename(m_tree.path(QStringLiteral("new.doc")), m_tree.path(QStringLiteral("report.doc"))));
    const ScanResult again = runExact(listed(), o);
    EXPECT_TRUE(again.groups.isEmpty());
}

// Stop pressed while a large file is read: the read ends between chunks and
// leaves no digest (none in the cache either), instead of hashing on to the
// end of the file.
TEST_F(ExactPassTest, StopDuringALargeReadEndsTheReadAndGivesNoDigest)
{
    const qint64 size = qint64(1) << 30; // sparse: no disk, but a second of hashing
    for (const char *name : {"big1", "big2"}) {
        QFile f(m_tree.path(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
    }
    g_bigPath = QFile::encodeName(m_tree.path(QStringLiteral("big")));
    g_stop = false;
    g_bigOpens = 0;
    KestroPlatform::setOpenHookForTesting(&stopOnFullOpen);
    ScanOptions o;
    o.threadCount = 1;
    const ScanResult r = runExact(listed(), o, {}, [] { return g_stop.load(); });
    KestroPlatform::setOpenHookForTesting(&countOpen);
    EXPECT_TRUE(g_stop.load());
    EXPECT_TRUE(r.groups.isEmpty());
    EXPECT_FALSE(cacheEntry(QStringLiteral("big1")).contains(QStringLiteral("full")));
    EXPECT_FALSE(cacheEntry(QStringLiteral("big2")).contains(QStringLiteral("full")));

    int asked = 0;
    const QByteArray full = fullContentHash(m_tree.path(QStringLiteral("big1")), EngineSettings::Md5, size, [&] { return ++asked > 3; });
    EXPECT_TRUE(full.isEmpty());
    EXPECT_EQ(asked, 4) << "asked before each chunk, and no more after it said stop";
}
