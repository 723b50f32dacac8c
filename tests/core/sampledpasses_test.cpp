/*
 * Checks the two passes that compare files by parts of their content: one groups equal digests of
 * a prefix or of fixed samples, the other groups files whose samples are alike to a given
 * percentage. Tests write files to a temporary tree, list them with their sizes and run a pass
 * through a small helper that builds the scan context and can collect progress. The listed size
 * matters throughout, as it decides which files are compared at all. An open hook counts reads,
 * which shows where a pass must not touch the disk or must not read twice.
 */
#include "core/contenthash.h"
#include "core/duplicatescanner.h"
#include "core/enginesettings.h"
#include "core/sampledpasses.h"
#include "platform/filereader.h"

#include "tests/support/temptree.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

using namespace KestroCore;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Atomic because files may be opened on the scan's worker threads. It is global because the hook
// is a plain function and has nowhere else to keep a count.
std::atomic<int> g_opens{0};
void countOpen(const QByteArray &)
{
    ++g_opens;
}

// Counts the files opened for content while it lives.
struct OpenCounter {
    // Counters must not overlap: they share one count, a new one sets it to zero, and the first to
    // be destroyed removes the hook for both.
    OpenCounter()
    {
        g_opens = 0;
        KestroPlatform::setOpenHookForTesting(&countOpen);
    }
    ~OpenCounter() { KestroPlatform::setOpenHookForTesting(nullptr); }
    int opens() const { return g_opens; }
};

// The algorithm is a setting shared by the whole process. Leaving the scope sets MD5, not the
// earlier value, so the tests outside it count on MD5.
struct AlgorithmGuard {
    explicit AlgorithmGuard(int algorithm) { EngineSettings::setContentHashAlgorithm(algorithm); }
    ~AlgorithmGuard() { EngineSettings::setContentHashAlgorithm(EngineSettings::Md5); }
};

// The size is what the listing claims and is not checked against the disk, which lets a test list
// a missing file or a file that has since shrunk.
FileEntry entry(const QString &path, qint64 size)
{
    FileEntry e;
    e.path = path;
    e.size = size;
    return e;
}

// Writes each file and lists it as the scan would, in the given order.
QList<FileEntry> write(TempTree &tree, const QList<QPair<QString, QByteArray>> &files)
{
    QList<FileEntry> out;
    for (const auto &f : files)
        out.append(entry(tree.write(f.first, f.second), f.second.size()));
    return out;
}

// XOR with a nonzero value changes the byte whatever it was, so the result differs from the input
// in exactly one place. The position must lie inside the array.
QByteArray flipped(QByteArray bytes, qint64 at)
{
    bytes[at] = char(bytes.at(at) ^ 0x5a);
    return bytes;
}

QStringList namesOf(const DuplicateGroup &g)
{
    QStringList out;
    for (const FileEntry &f : g.files)
        out.append(f.path.mid(f.path.lastIndexOf(QLatin1Char('/')) + 1));
    return out;
}

// A prefix of 0 selects the sampled digest; a positive one hashes that many bytes from the start.
// The algorithm is read at the call, so a guard set up by the caller takes effect here.
ScanResult sampled(const QList<FileEntry> &files, qint64 prefix, QList<ScanProgress> *progress = nullptr)
{
    const ProgressCallback onProgress = [&](const ScanProgress &p) {
        if (progress)
            progress->append(p);
    };
    const ScanContext context(0, EngineSettings::contentHashAlgorithm(), QString(), onProgress);
    return scanSampledContent(files, ScanOptions(), context, prefix);
}

// The percentage given here replaces the one in the options; the other options, such as the
// criteria, pass through.
ScanResult similar(const QList<FileEntry> &files, int percent, QList<ScanProgress> *progress = nullptr,
                   ScanOptions options = ScanOptions())
{
    options.similarityPercent = percent;
    const ProgressCallback onProgress = [&](const ScanProgress &p) {
        if (progress)
            progress->append(p);
    };
    const ScanContext context(options.threadCount, EngineSettings::contentHashAlgorithm(), QString(), onProgress);
    return scanSimilarContent(files, options, context);
}

} // namespace

TEST(SampledPass, KeyIsLittleEndianSizeThenDigest)
{
    TempTree tree;
    const QByteArray a(1000, 'a');
    QList<ScanProgress> progress;
    const ScanResult r = sampled(write(tree, {{"x", a}, {"y", a}, {"z", TempTree::bytes(1000, 3)}}), 0, &progress);
    ASSERT_EQ(r.groups.size(), 1);
    // 1000 is 0x3e8, stored lowest byte first in eight bytes: e8 03 and six zero bytes. These 16
    // hex digits are followed by the 32 of the MD5 digest.
    EXPECT_EQ(r.groups[0].key, QStringLiteral("e803000000000000f384c9b62a87c41715046a97437de5ba"));
    EXPECT_EQ(namesOf(r.groups[0]), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    // One of the two equal files is kept, so 1000 bytes can be won back. The third file has the
    // same size and is therefore a candidate, but it adds nothing here.
    EXPECT_EQ(r.groups[0].reclaimableBytes, 1000);
    EXPECT_EQ(r.reclaimableBytes, 1000);
    EXPECT_EQ(r.filesScanned, 3);
    EXPECT_EQ(r.candidateFiles, 3);
    ASSERT_FALSE(progress.isEmpty());
    for (const ScanProgress &p : progress)
        EXPECT_EQ(p.phase, QStringLiteral("sample-hash"));
    EXPECT_EQ(progress.constFirst().processed, 0);
    EXPECT_EQ(progress.constLast().processed, 3);
    EXPECT_EQ(progress.constLast().total, 3);
}

TEST(SampledPass, PrefixAndSampledDigestsSeeDifferentRegions)
{
    TempTree tree;
    const QByteArray head = TempTree::bytes(2 * kMiB, 1);
    // The files are equal for their first 2 MiB and differ after that, so the verdict depends on
    // which region a digest reads.
    const QList<FileEntry> files =
        write(tree, {{"a", head + TempTree::bytes(kMiB, 2)}, {"b", head + TempTree::bytes(kMiB, 3)}});
    for (const int algorithm : {int(EngineSettings::Md5), int(EngineSettings::Blake3)}) {
        const AlgorithmGuard guard(algorithm);
        QList<ScanProgress> progress;
        const ScanResult prefix = sampled(files, 2 * kMiB, &progress);
        ASSERT_EQ(prefix.groups.size(), 1) << algorithm;
        // The size takes 16 hex digits; a BLAKE3 digest adds 64 and an MD5 digest 32. The size of
        // 3 MiB is 0x300000, which gives the start of the key checked below.
        EXPECT_EQ(prefix.groups[0].key.size(), algorithm == EngineSettings::Blake3 ? 80 : 48);
        EXPECT_TRUE(prefix.groups[0].key.startsWith(QStringLiteral("0000300000000000")));
        EXPECT_EQ(progress.constFirst().phase, QStringLiteral("prefix-hash"));
        // One byte past the prefix differs.
        EXPECT_TRUE(sampled(files, 2 * kMiB + 1).groups.isEmpty());
        // The sampled digest reads the tail, and stays MD5.
        EXPECT_TRUE(sampled(files, 0).groups.isEmpty());
    }
}

TEST(SampledPass, OnlyBytesInsideASampleSplit)
{
    struct Case {
        qint64 size;
        qint64 flip;
        bool grouped;
    };
    // Samples: head [0,4096), middle s/2-2048, tail s-4096, quarters at s/4
    // and 3s/4 above 16384 bytes.
    const QList<Case> cases = {
        {4096, 4095, false},  {8192, 4096, false},  {8193, 4096, false},
        {16384, 5000, true},  {16385, 5000, false}, {16385, 11000, true},
        {20000, 4500, true},  {20000, 5000, false}, {20000, 13000, true},
        {10 * kMiB, 3 * kMiB, true}, {10 * kMiB, 5 * kMiB, false},
    };
    TempTree tree;
    for (const Case &c : cases) {
        const QByteArray bytes = TempTree::bytes(c.size, int(c.flip));
        // All rows share one tree, so size and position go into the names to keep the rows apart.
        const QString tag = QStringLiteral("%1-%2").arg(c.size).arg(c.flip);
        const QList<FileEntry> files =
            write(tree, {{tag + QStringLiteral("a"), bytes}, {tag + QStringLiteral("b"), flipped(bytes, c.flip)}});
        EXPECT_EQ(sampled(files, 0).groups.size(), c.grouped ? 1 : 0) << c.size << " " << c.flip;
        // At 100 percent the similarity pass must give the same answer as the sampled digest, gaps
        // included.
        EXPECT_EQ(similar(files, 100).groups.size(), c.grouped ? 1 : 0) << c.size << " " << c.flip;
    }
}

// A file that can't be read, or no longer has the size it was listed with,
// has no digest and no similarity: it must not join a group by what was
// left unread.
TEST(SampledPass, UnreadableOrChangedFilesJoinNoGroup)
{
    TempTree tree;
    const QByteArray bytes = TempTree::bytes(10, 1);
    QList<FileEntry> files = write(tree, {{"a", bytes}, {"b", bytes}});
    // The second entry now points at a folder and the third at nothing, both still listed with 10
    // bytes. If a failed read gave an empty digest, these two would match each other.
    files[1].path = tree.mkdir(QStringLiteral("folder"));
    files.append(entry(tree.path(QStringLiteral("gone")), 10));
    EXPECT_TRUE(sampled(files, 0).groups.isEmpty());
    EXPECT_TRUE(sampled(files, kMiB).groups.isEmpty());
    EXPECT_TRUE(similar(files, 50).groups.isEmpty());

    // Listed at 5000 bytes, then both cut to their first 3000: equal now,
    // but not what was listed.
    const QByteArray longer = TempTree::bytes(5000, 2);
    // The entries keep the size of 5000 when the files are cut below, so each read comes up short
    // of its listing.
    const QList<FileEntry> shrunk = write(tree, {{"c", longer}, {"d", longer}});
    tree.write(QStringLiteral("c"), longer.left(3000));
    tree.write(QStringLiteral("d"), longer.left(3000));
    EXPECT_TRUE(sampled(shrunk, 0).groups.isEmpty());
    EXPECT_TRUE(sampled(shrunk, kMiB).groups.isEmpty());
}

TEST(SampledPass, UniqueSizesAndEmptyFilesAreNeverOpened)
{
    TempTree tree;
    const QList<FileEntry> files =
        write(tree, {{"a", "1"}, {"b", "22"}, {"c", "333"}, {"e1", ""}, {"e2", ""}});
    // "e1" and "e2" share a size, yet empty files are no candidates, and the other three sizes
    // occur once each. The counter starts after the files are written.
    const OpenCounter counter;
    EXPECT_EQ(sampled(files, 0).candidateFiles, 0);
    EXPECT_EQ(similar(files, 50).candidateFiles, 0);
    EXPECT_EQ(counter.opens(), 0);
}

TEST(SampledPass, CancelledPassReturnsNoGroupsAndStopsReading)
{
    TempTree tree;
    QList<QPair<QString, QByteArray>> contents;
    for (int i = 0; i < 40; ++i)
        contents.append({QStringLiteral("f%1").arg(i), QByteArray(100, 'x')});
    const QList<FileEntry> files = write(tree, contents);
    const OpenCounter counter;
    // The last argument says "cancelled" from the first time it is asked. All 40 files share a
    // size, so without it both passes would have work to do.
    const ScanContext cancelled(0, EngineSettings::Md5, QString(), {}, [] { return true; });
    EXPECT_TRUE(scanSampledContent(files, ScanOptions(), cancelled, 0).groups.isEmpty());
    EXPECT_TRUE(scanSimilarContent(files, ScanOptions(), cancelled).groups.isEmpty());
    EXPECT_EQ(counter.opens(), 0);
}

// Both passes run on the scan's own pool, never on the global one.
TEST(SampledPass, BothPassesLeaveTheGlobalPoolAlone)
{
    TempTree tree;
    QList<QPair<QString, QByteArray>> contents;
    for (int i = 0; i < 40; ++i)
        contents.append({QStringLiteral("f%1").arg(i), QByteArray(100, char('a' + i % 2))});
    const QList<FileEntry> files = write(tree, contents);
    // Compared again at the end, because a pass could also disturb the global pool by changing its
    // thread limit without running anything on it.
    const int globalCap = QThreadPool::globalInstance()->maxThreadCount();
    bool globalPoolUsed = false;
    const ScanContext context(3, EngineSettings::Md5, QString(), [&](const ScanProgress &) {
        // Once true it stays true, so a single report that sees a busy global pool fails the test.
        globalPoolUsed = globalPoolUsed || QThreadPool::globalInstance()->activeThreadCount() != 0;
    });
    EXPECT_EQ(context.threadCount(), 3);
    EXPECT_EQ(scanSampledContent(files, ScanOptions(), context, 0).groups.size(), 2);
    ScanOptions o;
    o.similarityPercent = 80;
    // The contents alternate between all "a" and all "b". These have no byte in common, so the 40
    // files form two groups of 20 at 80 percent as well.
    EXPECT_EQ(scanSimilarContent(files, o, context).groups.size(), 2);
    EXPECT_FALSE(globalPoolUsed);
    EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), globalCap);
}

TEST(SimilarPass, ThresholdIsClampedAndNamesTheKey)
{
    TempTree tree;
    const QByteArray ten = "0123456789";
    // a/b differ in one byte of ten (90 %); c/d are identical.
    const QList<FileEntry> files =
        write(tree, {{"a", ten}, {"b", flipped(ten, 4)}, {"c", "identical!!"}, {"d", "identical!!"}});
    struct Case {
        int percent;
        QStringList keys; // by group, largest first
    };
    const QString sampledKey = QStringLiteral("0b00000000000000");
    // 91 drops the 90 percent pair. 49 is raised to 50, and the key shows the raised value. 100
    // and 150 both end in exact sample matching, whose key starts with the size, 11 or 0x0b, in
    // place of a percentage.
    const QList<Case> cases = {
        {90, {"SIM:90%", "SIM:90%"}}, {91, {"SIM:91%"}}, {49, {"SIM:50%", "SIM:50%"}},
        {100, {sampledKey}}, {150, {sampledKey}},
    };
    for (const Case &c : cases) {
        const ScanResult r = similar(files, c.percent);
        // The digest after the size is cut off, so the table doesn't have to spell it out.
        QStringList keys;
        for (const DuplicateGroup &g : r.groups)
            keys.append(g.key.startsWith(sampledKey) ? sampledKey : g.key);
        EXPECT_EQ(keys, c.keys) << c.percent;
        EXPECT_EQ(r.candidateFiles, 4);
    }
    const ScanResult at90 = similar(files, 90);
    ASSERT_EQ(at90.groups.size(), 2);
    EXPECT_EQ(namesOf(at90.groups[0]), QStringList({QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_EQ(namesOf(at90.groups[1]), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    // One file of each pair is spare: 11 bytes from "c" and "d" plus 10 from "a" and "b".
    EXPECT_EQ(at90.reclaimableBytes, 21);
}

TEST(SimilarPass, PairsChainIntoOneGroup)
{
    TempTree tree;
    // X-Y 90 %, Y-Z 90 %, X-Z 80 %.
    const QList<FileEntry> files =
        write(tree, {{"x", "0000000000"}, {"y", "1000000000"}, {"z", "1100000000"}, {"w", "2222222222"}});
    const ScanResult r = similar(files, 90);
    ASSERT_EQ(r.groups.size(), 1);
    // "x" and "z" are below the threshold as a pair, but each reaches it with "y", which joins
    // them. "w" matches none of them. At 91 no pair is left to start a chain.
    EXPECT_EQ(namesOf(r.groups[0]), QStringList({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_TRUE(similar(files, 91).groups.isEmpty());
}

TEST(SimilarPass, OnlyTheFirst120FilesOfASizeTakePart)
{
    TempTree tree;
    QList<QPair<QString, QByteArray>> contents;
    for (int i = 0; i < 150; ++i)
        contents.append({QStringLiteral("f%1").arg(i, 3, 10, QLatin1Char('0')), QByteArray("same bytes")});
    const QList<FileEntry> files = write(tree, contents);
    const ScanResult r = similar(files, 90);
    ASSERT_EQ(r.groups.size(), 1);
    // The other 30 files are left out although their bytes are identical. The cap holds one size
    // to 120 * 119 / 2 = 7140 pairs, where 150 files would make 11175.
    ASSERT_EQ(r.groups[0].files.size(), 120);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(r.groups[0].files[i].path, files[i].path);
}

TEST(SimilarPass, ProgressCountsPairsAgainstATotalOfPairs)
{
    TempTree tree;
    QList<QPair<QString, QByteArray>> contents;
    for (int i = 0; i < 10; ++i)
        contents.append({QStringLiteral("f%1").arg(i), TempTree::bytes(64, i)});
    // The only file of its size: it makes no pair, so the total stays at 10 * 9 / 2 = 45, while
    // the enumerated count includes it and reaches 11.
    contents.append({QStringLiteral("other"), QByteArray(65, 'x')});
    QList<ScanProgress> progress;
    const ScanResult r = similar(write(tree, contents), 90, &progress);
    EXPECT_TRUE(r.groups.isEmpty());
    ASSERT_EQ(progress.size(), 3);
    QList<qint64> processed;
    for (const ScanProgress &p : progress) {
        EXPECT_EQ(p.phase, QStringLiteral("similar-content"));
        EXPECT_EQ(p.total, 45);
        EXPECT_LE(p.processed, p.total);
        EXPECT_EQ(p.enumerated, 11);
        processed.append(p.processed);
    }
    // Reports may arrive out of order when several threads compare pairs, so the test checks the
    // values and not their sequence.
    std::sort(processed.begin(), processed.end());
    EXPECT_EQ(processed, QList<qint64>({0, 32, 45}));
}

TEST(SimilarPass, GeneralRulesRefineTheGroups)
{
    TempTree tree;
    const QList<FileEntry> files =
        write(tree, {{"p/song.bin", "0000000000"}, {"q/song.bin", "0000000001"}, {"r/other.bin", "0000000000"}});
    ScanOptions o;
    // By content alone all three files would form one group. The name rule separates "other.bin",
    // which is then alone and drops out, even though it is identical to the first file. The key
    // gains a part after the bar.
    o.criteria.sameName = true;
    const ScanResult r = similar(files, 90, nullptr, o);
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_TRUE(r.groups[0].key.startsWith(QStringLiteral("SIM:90%|")));
    EXPECT_EQ(r.groups[0].files.size(), 2);
    EXPECT_EQ(r.reclaimableBytes, 10);
}

TEST(SampledPass, AudioScanGroupsEqualOpenings)
{
    TempTree tree;
    const QByteArray opening = TempTree::bytes(600 * 1024, 7);
    // Both tails are 8 bytes long, so the sizes match, and the third file is made 8 bytes longer
    // than the opening to match them too. Content, not size, has to set it apart.
    tree.write(QStringLiteral("a/one.mp3"), opening + "tail one");
    tree.write(QStringLiteral("b/two.mp3"), opening + "tail two");
    tree.write(QStringLiteral("b/three.mp3"), TempTree::bytes(600 * 1024 + 8, 8));
    ScanOptions o;
    o.rootPaths.append(tree.root());
    o.roots.append(ScanRoot());
    o.roots[0].path = tree.root();
    o.searchMode = SearchMode::Audio;
    o.audioMethod = AudioMethod::Opening30Sec;
    const ScanResult r = DuplicateScanner::scan(o, {}, {});
    ASSERT_EQ(r.groups.size(), 1);
    // The two files lie in different folders, so their order in the group depends on the walk;
    // sorting removes that.
    QStringList names = namesOf(r.groups[0]);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("one.mp3"), QStringLiteral("two.mp3")}));

    // The fingerprint includes the end of the file, where the tails differ, so the same tree now
    // yields no group.
    o.audioMethod = AudioMethod::SampleFingerprint;
    EXPECT_TRUE(DuplicateScanner::scan(o, {}, {}).groups.isEmpty());
}

// Each file's samples are read once per size bucket, not once per pair.
TEST(SimilarPass, EachFileIsReadOncePerBucket)
{
    TempTree tree;
    QList<QPair<QString, QByteArray>> contents;
    for (int i = 0; i < 12; ++i)
        contents.append({QStringLiteral("f%1").arg(i), TempTree::bytes(30000, i)});
    const QList<FileEntry> files = write(tree, contents);
    const OpenCounter counter;
    EXPECT_TRUE(similar(files, 90).groups.isEmpty());
    // Twelve files make 66 pairs, and opening both files for each pair would count 132. At 30000
    // bytes a file has five samples, all read within its one opening.
    EXPECT_EQ(counter.opens(), 12);
}

// The in-memory comparison agrees with the one that reads both files, at
// the threshold's edge too.
TEST(SimilarPass, InMemoryComparisonMatchesThePairwiseOne)
{
    TempTree tree;
    const QByteArray base = TempTree::bytes(50000, 1);
    // The number is how many bytes change at the start of each 4096-byte sample: 2048 is exactly
    // half, 2049 just over. 4100 and 20480 exceed a sample and change all of it.
    for (const int changed : {0, 1, 7, 8, 9, 2047, 2048, 2049, 4100, 20480}) {
        QByteArray other = base;
        // At 50000 bytes the five samples don't overlap. If they did, a shared byte would be
        // flipped twice and end up unchanged.
        for (const qint64 offset : sampleOffsets(other.size())) {
            for (int k = 0; k < 4096 && k < changed; ++k) {
                if (offset + k < other.size())
                    other[offset + k] = char(other[offset + k] ^ 0x5a);
            }
        }
        const QString a = tree.write(QStringLiteral("a"), base);
        const QString b = tree.write(QStringLiteral("b"), other);
        QByteArray sa;
        QByteArray sb;
        ASSERT_TRUE(readSampleBlocks(a, {}, sa));
        ASSERT_TRUE(readSampleBlocks(b, {}, sb));
        const int percent = sampledSimilarityPercent(a, b);
        EXPECT_EQ(sampleSimilarity(sa, sb), percent) << changed;
        // Tries the threshold just below, at and just above the measured percentage, where a
        // shortcut or a different rounding in the yes-or-no check would show.
        for (const int t : {50, percent - 1, percent, percent + 1, 100})
            EXPECT_EQ(samplesReach(sa, sb, t), percent >= t) << changed << " at " << t;
    }
}
