/*
 * Checks the content digests of KestroCore by writing small files into a temporary tree, hashing
 * them by path, and comparing the result with fixed vectors or with a one-shot digest of the same
 * bytes held in memory. The expected input for the partial digests is put together by hand from
 * the size text and byte ranges, so the tests pin down the exact layout that is hashed, not just
 * that two calls agree. Flipping one byte then shows which parts of a file a digest covers.
 * Failure is an empty digest, false or 0 percent, depending on the function. The last test changes
 * files between open and read through a process-wide hook, which a guard object installs and
 * removes around each case.
 */
#include "core/contenthash.h"
#include "core/enginesettings.h"
#include "platform/filereader.h"

#include "tests/support/temptree.h"

#include <QFile>

#include <blake3.h>
#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

using namespace KestroCore;

namespace {

constexpr int kMd5 = EngineSettings::Md5;
constexpr int kBlake3 = EngineSettings::Blake3;

QByteArray md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

// Calls the BLAKE3 library directly, so the expected value does not depend on the file-reading
// code under test.
QByteArray blake3(const QByteArray &bytes)
{
    blake3_hasher h;
    blake3_hasher_init(&h);
    blake3_hasher_update(&h, bytes.constData(), size_t(bytes.size()));
    // The buffer can start uninitialized because finalize fills all of its BLAKE3_OUT_LEN bytes.
    QByteArray out(BLAKE3_OUT_LEN, Qt::Uninitialized);
    blake3_hasher_finalize(&h, reinterpret_cast<uint8_t *>(out.data()), BLAKE3_OUT_LEN);
    return out;
}

// Any value other than kBlake3 falls through to MD5, so callers must pass one of the two
// constants.
QByteArray digestOf(int algorithm, const QByteArray &bytes)
{
    return algorithm == kBlake3 ? blake3(bytes) : md5(bytes);
}

QByteArray hex(const QByteArray &digest)
{
    return digest.toHex();
}

// Takes the bytes by value, so the caller's array keeps its content. XOR with a nonzero mask
// changes the byte whatever it held, for example 0x00 becomes 0x5a. The index must lie inside the
// array.
QByteArray flipped(QByteArray bytes, qint64 at)
{
    bytes[at] = char(bytes[at] ^ 0x5a);
    return bytes;
}

} // namespace

TEST(ContentHash, KnownVectorsOfBothAlgorithms)
{
    TempTree tree;
    const QString empty = tree.write(QStringLiteral("empty"));
    const QString abc = tree.write(QStringLiteral("abc"), "abc");
    EXPECT_EQ(contentHashLength(kMd5), 16);
    EXPECT_TRUE(quickContentHash(empty, kMd5).isEmpty());
    EXPECT_EQ(hex(fullContentHash(empty, kMd5)), "d41d8cd98f00b204e9800998ecf8427e");
    // An empty file has no quick digest but does have a sampled one: with no samples to add, only
    // the size text "0" is hashed.
    EXPECT_EQ(hex(sampledContentHash(empty)), "cfcd208495d565ef66e7dff9f98764da");
    // Empty files have no sampled bytes to compare, so even the same path against itself gives 0,
    // not 100.
    EXPECT_EQ(sampledSimilarityPercent(empty, empty), 0);
    EXPECT_EQ(hex(fullContentHash(abc, kMd5)), "900150983cd24fb0d6963f7d28e17f72");
    // Differs from the full digest of the same file because the size text comes first: the hashed
    // input is "3abc".
    EXPECT_EQ(hex(quickContentHash(abc, kMd5)), "2f4fe09bb4f6bb9ad8ee6e7579e8f5e1");

    EXPECT_EQ(contentHashLength(kBlake3), 32);
    EXPECT_TRUE(quickContentHash(empty, kBlake3).isEmpty());
    EXPECT_EQ(hex(fullContentHash(empty, kBlake3)), "af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262");
    EXPECT_EQ(hex(fullContentHash(abc, kBlake3)), "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
    EXPECT_EQ(hex(quickContentHash(abc, kBlake3)), "9d637507f93110d8271e5b9d26981a0612a690e517508f4e29c9f303f94f156e");
    EXPECT_EQ(prefixContentHash(abc, 2, kBlake3).size(), 32);
    EXPECT_EQ(hex(fullContentHashBlake3(abc)), "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
    // The sampled hash is always MD5.
    EXPECT_EQ(sampledContentHash(abc).size(), 16);
}

TEST(ContentHash, HashToolAlgorithmsGiveTheStandardVectors)
{
    TempTree tree;
    const QString empty = tree.write(QStringLiteral("empty"));
    const QString abc = tree.write(QStringLiteral("abc"), "abc");
    struct Case {
        QCryptographicHash::Algorithm algorithm;
        const char *ofEmpty;
        const char *ofAbc;
    };
    const Case cases[] = {
        {QCryptographicHash::Md5, "d41d8cd98f00b204e9800998ecf8427e", "900150983cd24fb0d6963f7d28e17f72"},
        {QCryptographicHash::Sha1, "da39a3ee5e6b4b0d3255bfef95601890afd80709",
         "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {QCryptographicHash::Sha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hex(hashFileWithAlgorithm(empty, c.algorithm)), c.ofEmpty);
        EXPECT_EQ(hex(hashFileWithAlgorithm(abc, c.algorithm)), c.ofAbc);
    }
}

// Sizes around the read chunk and around the old mapping threshold and view
// size: every read boundary must give the one-shot digest.
TEST(ContentHash, FullDigestEqualsOneShotDigestAcrossReadBoundaries)
{
    TempTree tree;
    const qint64 chunk = KestroPlatform::defaultReadChunkBytes();
    const qint64 sizes[] = {1, 4095, 4096, 4097, chunk - 1, chunk, chunk + 1, (16 << 20) - 1, 16 << 20};
    for (const qint64 size : sizes) {
        SCOPED_TRACE(size);
        const QByteArray bytes = TempTree::bytes(size, int(size));
        const QString path = tree.write(QStringLiteral("f"), bytes);
        EXPECT_EQ(fullContentHash(path, kMd5), md5(bytes));
        EXPECT_EQ(fullContentHash(path, kBlake3), blake3(bytes));
        EXPECT_EQ(fullContentHashBlake3(path), blake3(bytes));
        EXPECT_EQ(hashFileWithAlgorithm(path, QCryptographicHash::Sha256),
                  QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
        // Here the caller owns the hasher: hashWholeFile feeds it and reports success, and the
        // digest is taken from it afterwards.
        QCryptographicHash mapped(QCryptographicHash::Md5);
        EXPECT_TRUE(hashWholeFile(path, mapped));
        EXPECT_EQ(mapped.result(), md5(bytes));
        // Joining the chunks shows that they arrive in file order with no gap or repeat, which a
        // digest mismatch alone would not tell apart.
        QByteArray joined;
        EXPECT_TRUE(forEachFileChunk(path, [&](const char *data, qint64 n) { joined.append(data, n); }));
        // Compared inside EXPECT_TRUE so that a failure does not print up to 16 MiB of bytes.
        EXPECT_TRUE(joined == bytes);
    }
}

// The quick digest is size text + head + tail, built here from byte ranges.
TEST(ContentHash, QuickDigestCoversHeadAndTailOnly)
{
    TempTree tree;
    struct Case {
        qint64 size;
        qint64 flipAt; // -1: no flip
        bool changes;
    };
    // For 12000 bytes the tail starts at 12000 - 4096 = 7904, so flips at 4096 to 7903 go unseen.
    // For 8193 bytes it starts at 4097, which leaves byte 4096 as the only one not covered.
    const Case cases[] = {
        {4096, 4095, true}, {4097, 4096, true}, {4097, 0, true}, {12000, 6000, false}, {12000, 7903, false},
        {12000, 7904, true}, {12000, 4095, true}, {12000, 4096, false},
        // Up to two blocks the file is read at once: head and tail overlap or meet.
        {6000, 3000, true}, {6000, 5999, true}, {8192, 4096, true}, {8192, 8191, true}, {8193, 4096, false},
        {8193, 4097, true},
    };
    for (const int algorithm : {kMd5, kBlake3}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("size %1 flip %2 algorithm %3").arg(c.size).arg(c.flipAt).arg(algorithm).toStdString());
            const QByteArray bytes = TempTree::bytes(c.size, 7);
            // A file of up to 4096 bytes is all head and gets no tail. Between that and 8192 the
            // two blocks overlap and the shared bytes are hashed twice: with 6000 bytes the tail
            // starts at 1904, so 1904 to 4095 count in both.
            QByteArray expected = QByteArray::number(c.size) + bytes.left(4096);
            if (c.size > 4096)
                expected += bytes.mid(c.size - 4096);
            const QString a = tree.write(QStringLiteral("a"), bytes);
            // Both files have the same size and so the same size text; only the flipped byte can
            // make their digests differ.
            const QString b = tree.write(QStringLiteral("b"), flipped(bytes, c.flipAt));
            EXPECT_EQ(quickContentHash(a, algorithm), digestOf(algorithm, expected));
            EXPECT_EQ(quickContentHash(a, algorithm) != quickContentHash(b, algorithm), c.changes);
        }
    }
}

TEST(ContentHash, SampledDigestIsBuiltFromTheSampleRangesInOrder)
{
    TempTree tree;
    struct Case {
        qint64 size;
        QList<QPair<qint64, qint64>> ranges; // [from, to)
    };
    // The order is head, middle, tail, then the blocks at one and three quarters, which join only
    // above 16384 bytes. The middle block is centred: for 8193 it starts at 8193 / 2 - 2048 =
    // 2048. The quarter blocks start at the quarter itself: 16385 / 4 = 4096, rounded down.
    const Case cases[] = {
        {1, {{0, 1}}},
        {4096, {{0, 4096}}},
        {4097, {{0, 4096}, {1, 4097}}},
        {8192, {{0, 4096}, {4096, 8192}}},
        {8193, {{0, 4096}, {2048, 6144}, {4097, 8193}}},
        {16384, {{0, 4096}, {6144, 10240}, {12288, 16384}}},
        {16385, {{0, 4096}, {6144, 10240}, {12289, 16385}, {4096, 8192}, {12288, 16384}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray bytes = TempTree::bytes(c.size, 3);
        // Overlapping ranges are appended in full, not merged: 4097 bytes give the text "4097"
        // followed by 8192 sample bytes. Merging them or changing their order would change every
        // such digest.
        QByteArray expected = QByteArray::number(c.size);
        for (const auto &r : c.ranges)
            expected += bytes.mid(r.first, r.second - r.first);
        EXPECT_EQ(sampledContentHash(tree.write(QStringLiteral("s"), bytes)), md5(expected));
    }
}

TEST(ContentHash, SampledDigestChangesOnlyWhereASampleLies)
{
    TempTree tree;
    struct Case {
        qint64 size;
        qint64 flipAt;
        bool changes;
    };
    const Case cases[] = {
        {8192, 4096, true},   // tail
        {16384, 5000, false}, // between head and middle
        {16385, 5000, true},  // quarter covers 4096..8191
        {16385, 11000, false}, // 10240..12287 lies in no sample
        {8193, 4096, true},   // only the middle sample covers it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("size %1 flip %2").arg(c.size).arg(c.flipAt).toStdString());
        const QByteArray bytes = TempTree::bytes(c.size, 5);
        const QString a = tree.write(QStringLiteral("a"), bytes);
        const QString b = tree.write(QStringLiteral("b"), flipped(bytes, c.flipAt));
        EXPECT_EQ(sampledContentHash(a) != sampledContentHash(b), c.changes);
        // One changed byte among 8192 sampled ones is still 99.98 percent alike, so the percentage
        // must round down to stay below 100. A change outside the samples leaves it at 100, so 100
        // does not prove that the files are equal.
        EXPECT_EQ(sampledSimilarityPercent(a, b) < 100, c.changes);
    }
}

// There is one offset up to 4096 bytes, two up to 8192, three up to 16384 and five above that,
// with none for an empty file. Each pair of sizes here sits on either side of a threshold, and the
// list order is the order in which the samples are hashed.
TEST(ContentHash, SampleOffsetsFollowTheSizeThresholds)
{
    EXPECT_EQ(sampleOffsets(0), QList<qint64>());
    EXPECT_EQ(sampleOffsets(4096), QList<qint64>({0}));
    EXPECT_EQ(sampleOffsets(4097), QList<qint64>({0, 1}));
    EXPECT_EQ(sampleOffsets(8192), QList<qint64>({0, 4096}));
    EXPECT_EQ(sampleOffsets(8193), QList<qint64>({0, 2048, 4097}));
    EXPECT_EQ(sampleOffsets(16384), QList<qint64>({0, 6144, 12288}));
    EXPECT_EQ(sampleOffsets(16385), QList<qint64>({0, 6144, 12289, 4096, 12288}));
}

TEST(ContentHash, PrefixDigest)
{
    TempTree tree;
    const QString digits = tree.write(QStringLiteral("d"), "0123456789");
    EXPECT_EQ(hex(prefixContentHash(digits, 1, kMd5)), "f899139df5e1059396431415e770c6dd"); // MD5("100")
    EXPECT_EQ(prefixContentHash(digits, 4, kBlake3), blake3("100123"));
    // A prefix longer than the file stops at its end but keeps the size text, so the result is not
    // the full digest.
    EXPECT_EQ(prefixContentHash(digits, 1000, kMd5), md5("100123456789"));
    EXPECT_EQ(prefixContentHash(digits, 0, kMd5), md5("0123456789")); // the full digest, no size text
    const QByteArray big = TempTree::bytes(3 << 20, 9);
    const QString bigPath = tree.write(QStringLiteral("big"), big);
    // The size text names the whole file, 3145728, not the 2097152 bytes read. Files with the same
    // beginning but different lengths therefore get different prefix digests.
    EXPECT_EQ(prefixContentHash(bigPath, 2097152, kMd5), md5(QByteArray::number(3 << 20) + big.left(2097152)));
}

TEST(ContentHash, Similarity)
{
    TempTree tree;
    const QByteArray ten = "abcdefghij";
    // One of ten bytes differs, and so small a file is compared in full.
    EXPECT_EQ(sampledSimilarityPercent(tree.write(QStringLiteral("a"), ten),
                                       tree.write(QStringLiteral("b"), flipped(ten, 3))),
              90);
    // At 1 MiB there are five samples of 4096 bytes, 20480 in all. The 480 changed bytes all lie
    // in the head sample, leaving 20000 / 20480 = 97.6 percent, rounded down.
    QByteArray mib = TempTree::bytes(1 << 20, 1);
    QByteArray other = mib;
    for (int i = 0; i < 480; ++i)
        other[i] = char(mib[i] ^ 0xff);
    EXPECT_EQ(sampledSimilarityPercent(tree.write(QStringLiteral("m1"), mib), tree.write(QStringLiteral("m2"), other)),
              97); // 20 000 of 20 480
    EXPECT_EQ(sampledSimilarityPercent(tree.path(QStringLiteral("m1")), tree.path(QStringLiteral("m1"))), 100);
    // Different sizes give 0 at once, however much of the content is shared.
    EXPECT_EQ(sampledSimilarityPercent(tree.write(QStringLiteral("p1"), "abc"), tree.write(QStringLiteral("p2"), "abcd")),
              0);
    EXPECT_EQ(sampledSimilarityPercent(tree.path(QStringLiteral("a")), tree.path(QStringLiteral("missing"))), 0);
}

TEST(ContentHash, NoDigestForWhatIsNotARegularReadableFile)
{
    TempTree tree;
    tree.mkdir(QStringLiteral("dir"));
    // A plain blocking open of a FIFO for reading waits for a writer, and none exists here, so
    // this test would hang rather than fail if the functions opened one that way.
    ASSERT_TRUE(tree.fifo(QStringLiteral("fifo")));
    const QStringList paths = {tree.path(QStringLiteral("missing")), tree.path(QStringLiteral("dir")),
                               tree.path(QStringLiteral("fifo")), QString()};
    for (const QString &p : paths) {
        SCOPED_TRACE(p.toStdString());
        for (const int algorithm : {kMd5, kBlake3}) {
            EXPECT_TRUE(quickContentHash(p, algorithm).isEmpty());
            EXPECT_TRUE(fullContentHash(p, algorithm).isEmpty());
            EXPECT_TRUE(prefixContentHash(p, 10, algorithm).isEmpty());
        }
        EXPECT_TRUE(sampledContentHash(p).isEmpty());
        EXPECT_TRUE(hashFileWithAlgorithm(p, QCryptographicHash::Sha1).isEmpty());
        EXPECT_EQ(sampledSimilarityPercent(p, p), 0);
        QCryptographicHash h(QCryptographicHash::Md5);
        EXPECT_FALSE(hashWholeFile(p, h));
    }
    // A file whose reported size is not its content (size 0, bytes to read).
    if (QFile::exists(QStringLiteral("/proc/self/status"))) {
        // The result must be no digest at all, as distinct from the valid digest that a truly
        // empty file gets.
        EXPECT_TRUE(fullContentHash(QStringLiteral("/proc/self/status"), kMd5).isEmpty());
    }
}

// The optional last argument is the size the caller saw earlier, and any mismatch gives no digest.
// This holds even where the requested bytes all exist, as with the 100-byte prefix of a 10000-byte
// file.
TEST(ContentHash, ExpectedSizeRefusesAFileThatChangedSinceItWasListed)
{
    TempTree tree;
    const QString p = tree.write(QStringLiteral("f"), TempTree::bytes(10000));
    EXPECT_FALSE(fullContentHash(p, kMd5, 10000).isEmpty());
    EXPECT_TRUE(fullContentHash(p, kMd5, 9999).isEmpty());
    EXPECT_TRUE(quickContentHash(p, kMd5, 10001).isEmpty());
    EXPECT_TRUE(prefixContentHash(p, 100, kMd5, 1).isEmpty());
    EXPECT_TRUE(sampledContentHash(p, 5).isEmpty());
}

namespace {

// What the open hook does to the file it was handed.
std::atomic<int> g_change {0}; // 0 none, 1 truncate to half, 2 append
// Counts hook calls, so a test can tell that its file was really changed. The hook receives only a
// path, so its setting and this count are kept in globals.
std::atomic<int> g_opens {0};

// Changes the file by path while the reader already has it open. Resizing and appending act on the
// same file instead of replacing it, so the open reader sees the new length. The local QFile
// closes before the hook returns, which puts the appended bytes in place before reading goes on.
void changeAfterOpen(const QByteArray &native)
{
    g_opens.fetch_add(1);
    const int change = g_change.load();
    if (change == 1) {
        QFile f(QFile::decodeName(native));
        f.resize(f.size() / 2);
    } else if (change == 2) {
        QFile f(QFile::decodeName(native));
        if (f.open(QIODevice::Append))
            f.write(QByteArray(5000, 'x'));
    }
}

// Sets the change and clears the count before installing the hook, so no open can run with the
// values of an earlier case. The hook is process-wide, and removing it in the destructor keeps it
// from altering files in later tests.
struct HookGuard {
    explicit HookGuard(int change)
    {
        g_change = change;
        g_opens = 0;
        KestroPlatform::setOpenHookForTesting(&changeAfterOpen);
    }
    ~HookGuard() { KestroPlatform::setOpenHookForTesting(nullptr); }
};

} // namespace

// A file cut short or grown between open and the end of the read gives no
// digest, never the digest of what happened to be read.
TEST(ContentHash, FileChangedDuringTheReadGivesNoDigest)
{
    TempTree tree;
    const qint64 chunk = KestroPlatform::defaultReadChunkBytes();
    for (const int change : {1, 2}) {
        // The sizes cover a file smaller than one block, one with all five samples, and one that
        // needs several read chunks and ends in a partial one.
        for (const qint64 size : {qint64(100), qint64(20000), 3 * chunk + 5}) {
            SCOPED_TRACE(QStringLiteral("change %1 size %2").arg(change).arg(size).toStdString());
            const QByteArray bytes = TempTree::bytes(size);
            // Every check needs the file written anew, because the hook has already altered it:
            // reusing it would shrink 100 bytes to 50, then 25, and the case would no longer test
            // the size it names.
            auto fresh = [&] { return tree.write(QStringLiteral("f"), bytes); };
            HookGuard hook(change);
            for (const int algorithm : {kMd5, kBlake3})
                EXPECT_TRUE(fullContentHash(fresh(), algorithm).isEmpty());
            EXPECT_TRUE(hashFileWithAlgorithm(fresh(), QCryptographicHash::Sha256).isEmpty());
            QCryptographicHash h(QCryptographicHash::Md5);
            EXPECT_FALSE(hashWholeFile(fresh(), h));
            if (change == 1) {
                // Reads that stop at a block or a prefix only notice a cut.
                EXPECT_TRUE(quickContentHash(fresh(), kMd5).isEmpty());
                EXPECT_TRUE(sampledContentHash(fresh()).isEmpty());
                // The prefix is the whole file so that the read must pass the cut; a prefix within
                // the first half would still find all its bytes.
                EXPECT_TRUE(prefixContentHash(fresh(), size, kMd5).isEmpty());
                const QString other = tree.write(QStringLiteral("g"), bytes);
                EXPECT_EQ(sampledSimilarityPercent(fresh(), other), 0);
            }
            // Without this, the checks above could pass for some other reason while the hook never
            // ran. The count starts at zero for each case because the guard is created inside the
            // loop.
            EXPECT_GT(g_opens.load(), 0);
        }
    }
}
