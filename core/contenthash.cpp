/*
 * Turns file content into digests (whole, prefix, head and tail, or sample blocks) and measures
 * how many bytes two files of equal size share. Each digest opens a FileReader, feeds a hasher,
 * and returns empty before finalizing if a read fails. Partial digests start with the file size as
 * text, so equal blocks from files of different sizes hash differently. Sampled hashing and
 * comparison both take their blocks from sampleOffsets. Two files can be compared directly, or
 * readSampleBlocks can load each one once for sampleSimilarity and samplesReach to compare in
 * memory.
 */
#include "core/contenthash.h"

#include "core/enginesettings.h"

#include <QtAlgorithms>

#include <blake3.h>

#include <algorithm>
#include <cstring>

namespace KestroCore {
namespace {

using KestroPlatform::FileReader;

// One digest of either scan algorithm, fed in pieces.
class ContentDigest
{
public:
    // Any algorithm value other than Blake3 selects MD5. Under MD5 m_hasher stays uninitialized,
    // so every method has to branch on m_blake3 before touching it.
    explicit ContentDigest(int algorithm)
        : m_blake3(algorithm == EngineSettings::Blake3)
        , m_md5(QCryptographicHash::Md5)
    {
        if (m_blake3)
            blake3_hasher_init(&m_hasher);
    }

    void add(const char *data, qint64 length)
    {
        if (m_blake3)
            blake3_hasher_update(&m_hasher, data, size_t(length));
        else
            m_md5.addData(QByteArrayView(data, length));
    }

    void add(const QByteArray &bytes) { add(bytes.constData(), bytes.size()); }

    QByteArray result()
    {
        if (!m_blake3)
            return m_md5.result();
        // The array needs no fill, as finalize writes all BLAKE3_OUT_LEN bytes.
        QByteArray out(BLAKE3_OUT_LEN, Qt::Uninitialized);
        blake3_hasher_finalize(&m_hasher, reinterpret_cast<uint8_t *>(out.data()), BLAKE3_OUT_LEN);
        return out;
    }

private:
    bool m_blake3;
    QCryptographicHash m_md5;
    blake3_hasher m_hasher;
};

QByteArray sizeText(qint64 size)
{
    return QByteArray::number(size);
}

} // namespace

FileCheck fileCheckOf(const FileEntry &entry)
{
    FileCheck check(entry.size);
    // The identity is filled in only when the walk read a file id. Otherwise the check rests on
    // the size alone.
    if (entry.hasFileId) {
        check.identity = true;
        check.volume = entry.volumeSerial;
        check.inode = entry.fileIndex;
        check.modifiedMs = entry.modifiedMs;
    }
    return check;
}

// Has to agree with the length of ContentDigest::result() and with its rule that anything but
// Blake3 is MD5.
int contentHashLength(int algorithm)
{
    return algorithm == EngineSettings::Blake3 ? 32 : 16;
}

bool forEachFileChunk(const QString &path, const std::function<void(const char *, qint64)> &onChunk,
                      const CancelCheck &isCancelled)
{
    const FileReader file(path);
    return file.isOpen() && file.readSequential(onChunk, -1, 0, isCancelled);
}

// On false the hash may already hold part of the file, so the caller must drop it, as
// hashFileWithAlgorithm does.
bool hashWholeFile(const QString &path, QCryptographicHash &hash, const CancelCheck &isCancelled)
{
    return forEachFileChunk(
        path, [&](const char *data, qint64 n) { hash.addData(QByteArrayView(data, n)); }, isCancelled);
}

QByteArray fullContentHash(const QString &path, int algorithm, const FileCheck &check, const CancelCheck &isCancelled)
{
    const FileReader file(path, check);
    if (!file.isOpen())
        return {};
    ContentDigest digest(algorithm);
    // A failed or cancelled read leaves before result(), so the digest of a part is never handed
    // out.
    if (!file.readSequential([&](const char *data, qint64 n) { digest.add(data, n); }, -1, 0, isCancelled))
        return {};
    return digest.result();
}

QByteArray fullContentHashBlake3(const QString &path, const CancelCheck &isCancelled)
{
    return fullContentHash(path, EngineSettings::Blake3, {}, isCancelled);
}

// For 3000 bytes it reads once and hashes just those. For 6000 it reads once, and the tail is
// bytes 1904 to 5999, so the 2192 bytes shared with the head are hashed twice. For 10000 it reads
// twice, the tail from 5904.
QByteArray quickContentHash(const QString &path, int algorithm, const FileCheck &check)
{
    const FileReader file(path, check);
    if (!file.isOpen())
        return {};
    const qint64 size = file.size();
    if (size <= 0)
        return {};
    // Head and tail lie back to back in one buffer. A file of at most two
    // blocks is read with one call (its tail overlaps the head or follows
    // it); on a tree of small files the second read was a syscall per file.
    char blocks[2 * kContentBlockBytes];
    const qint64 headBytes = std::min(size, kContentBlockBytes);
    const bool hasTail = size > kContentBlockBytes;
    if (!hasTail) {
        if (!file.readExactly(0, blocks, headBytes))
            return {};
    } else if (size <= 2 * kContentBlockBytes) {
        // The move below needs memmove because source and target overlap. At exactly two blocks
        // they coincide and nothing changes.
        if (!file.readExactly(0, blocks, size))
            return {};
        // The tail starts inside what was read: move it after the head.
        std::memmove(blocks + kContentBlockBytes, blocks + (size - kContentBlockBytes), kContentBlockBytes);
    } else if (!file.readExactly(0, blocks, kContentBlockBytes)
               || !file.readExactly(size - kContentBlockBytes, blocks + kContentBlockBytes, kContentBlockBytes)) {
        return {};
    }
    ContentDigest digest(algorithm);
    digest.add(sizeText(size));
    // Without a tail only headBytes of the buffer were written, and the rest must stay out of the
    // digest.
    digest.add(blocks, hasTail ? 2 * kContentBlockBytes : headBytes);
    return digest.result();
}

QByteArray prefixContentHash(const QString &path, qint64 maxBytes, int algorithm, const FileCheck &check,
                             const CancelCheck &isCancelled)
{
    // The full digest has no size text, so it differs from a prefix digest even when maxBytes
    // covers the whole file.
    if (maxBytes < 1)
        return fullContentHash(path, algorithm, check, isCancelled);
    const FileReader file(path, check);
    if (!file.isOpen())
        return {};
    ContentDigest digest(algorithm);
    digest.add(sizeText(file.size()));
    if (!file.readSequential([&](const char *data, qint64 n) { digest.add(data, n); }, maxBytes, 0, isCancelled))
        return {};
    return digest.result();
}

// The order is part of the digest, so changing it changes every sampled hash. Size 6000 gives 0,
// 1904; 10000 gives 0, 2952, 5904; 20000 gives 0, 7952, 15904, 5000, 15000. Blocks may overlap,
// and shared bytes then count twice.
QList<qint64> sampleOffsets(qint64 size)
{
    QList<qint64> out;
    if (size > 0)
        out.append(0);
    if (size > 2 * kContentBlockBytes)
        out.append(size / 2 - kContentBlockBytes / 2);
    if (size > kContentBlockBytes)
        out.append(size - kContentBlockBytes);
    // Above four blocks, a full block still fits after the three-quarter offset.
    if (size > 4 * kContentBlockBytes) {
        out.append(size / 4);
        out.append((3 * size) / 4);
    }
    return out;
}

void addSampleAt(SampledHashState &state, qint64 offset)
{
    offset = std::max<qint64>(offset, 0);
    // An offset past the end adds nothing and is no failure; only a failed read sets state.failed.
    if (offset >= state.size)
        return;
    char block[kContentBlockBytes];
    const qint64 n = std::min(kContentBlockBytes, state.size - offset);
    if (!state.file->readExactly(offset, block, n)) {
        state.failed = true;
        return;
    }
    state.md5->addData(QByteArrayView(block, n));
}

QByteArray sampledContentHash(const QString &path, const FileCheck &check)
{
    const FileReader file(path, check);
    if (!file.isOpen())
        return {};
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(sizeText(file.size()));
    SampledHashState state;
    state.file = &file;
    state.size = file.size();
    state.md5 = &md5;
    // An empty file has no offsets, so its result is the MD5 of the size text alone, where
    // quickContentHash gives an empty array.
    for (const qint64 offset : sampleOffsets(state.size)) {
        addSampleAt(state, offset);
        if (state.failed)
            return {};
    }
    return md5.result();
}

QPair<int, int> compareBlockAt(BlockCompareState &state, qint64 offset)
{
    offset = std::max<qint64>(offset, 0);
    if (offset >= state.size)
        return {0, 0};
    char a[kContentBlockBytes];
    char b[kContentBlockBytes];
    const qint64 n = std::min(kContentBlockBytes, state.size - offset);
    if (!state.a->readExactly(offset, a, n) || !state.b->readExactly(offset, b, n)) {
        state.failed = true;
        return {0, 0};
    }
    int equal = 0;
    for (qint64 i = 0; i < n; ++i)
        equal += a[i] == b[i] ? 1 : 0;
    return {equal, int(n)};
}

int sampledSimilarityPercent(const QString &pathA, const QString &pathB)
{
    const FileReader a(pathA);
    const FileReader b(pathB);
    if (!a.isOpen() || !b.isOpen())
        return 0;
    const qint64 size = a.size();
    if (size < 1 || b.size() != size)
        return 0;
    BlockCompareState state;
    state.a = &a;
    state.b = &b;
    state.size = size;
    qint64 equal = 0;
    qint64 compared = 0;
    for (const qint64 offset : sampleOffsets(size)) {
        const QPair<int, int> block = compareBlockAt(state, offset);
        if (state.failed)
            return 0;
        equal += block.first;
        compared += block.second;
    }
    if (compared <= 0)
        return 0;
    // Truncation keeps 100 for blocks that agree in every byte: 12287 of 12288 gives 99.
    return int(std::clamp<qint64>(equal * 100 / compared, 0, 100));
}

bool readSampleBlocks(const QString &path, const FileCheck &check, QByteArray &out)
{
    out.clear();
    const FileReader file(path, check);
    if (!file.isOpen() || file.size() < 1)
        return false;
    const qint64 size = file.size();
    const QList<qint64> offsets = sampleOffsets(size);
    // The lengths are summed first so that out is sized once and each block is read straight into
    // its place.
    qint64 total = 0;
    for (const qint64 offset : offsets)
        total += std::min(kContentBlockBytes, size - offset);
    out.resize(total);
    qint64 at = 0;
    for (const qint64 offset : offsets) {
        const qint64 n = std::min(kContentBlockBytes, size - offset);
        if (!file.readExactly(offset, out.data() + at, n)) {
            out.clear();
            return false;
        }
        at += n;
    }
    return true;
}

namespace {

// Equal bytes of a[from..to) and b[from..to), eight at a time: a byte of
// a ^ b is zero exactly where they agree.
qint64 equalBytes(const char *a, const char *b, qsizetype from, qsizetype to)
{
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7Full;
    qint64 equal = 0;
    qsizetype i = from;
    for (; i + 8 <= to; i += 8) {
        quint64 x;
        quint64 y;
        // memcpy allows loads from any alignment.
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        // In the step below, a zero byte gives 7F and then 80 after the complement. Any other byte
        // gives FF and then 00. The sum per byte is at most FE, so no carry reaches the next byte,
        // and the population count is the number of equal bytes.
        const quint64 d = x ^ y;
        // High bit of each byte set where that byte of d is zero.
        const quint64 zero = ~(((d & kLow7) + kLow7) | d | kLow7);
        equal += qPopulationCount(zero);
    }
    // The last bytes, at most seven, are compared singly.
    for (; i < to; ++i)
        equal += a[i] == b[i] ? 1 : 0;
    return equal;
}

} // namespace

int sampleSimilarity(const QByteArray &a, const QByteArray &b)
{
    if (a.isEmpty() || a.size() != b.size())
        return 0;
    const qint64 equal = equalBytes(a.constData(), b.constData(), 0, a.size());
    return int(std::clamp<qint64>(equal * 100 / a.size(), 0, 100));
}

bool samplesReach(const QByteArray &a, const QByteArray &b, int percent)
{
    // sampleSimilarity gives 0 here, which reaches only a percent of 0 or less.
    if (a.isEmpty() || a.size() != b.size())
        return percent <= 0;
    const qint64 n = a.size();
    // floor(equal * 100 / n) >= percent exactly when equal * 100 >= percent * n.
    const qint64 needed = (qint64(percent) * n + 99) / 100;
    // With n = 4096 and percent = 90, needed is 3687 and 409 misses are allowed. A percent above
    // 100 makes this negative, so the first stretch already returns false.
    const qint64 allowedMisses = n - needed;
    // Checked once per stretch, so that dissimilar files stop early.
    constexpr qsizetype kStretch = 512;
    qint64 misses = 0;
    // kStretch is a multiple of eight, so only the last stretch can leave bytes for the
    // single-byte loop.
    for (qsizetype from = 0; from < n; from += kStretch) {
        const qsizetype to = std::min<qsizetype>(from + kStretch, n);
        misses += (to - from) - equalBytes(a.constData(), b.constData(), from, to);
        if (misses > allowedMisses)
            return false;
    }
    return true;
}

QByteArray hashFileWithAlgorithm(const QString &path, QCryptographicHash::Algorithm algorithm,
                                 const CancelCheck &isCancelled)
{
    QCryptographicHash hash(algorithm);
    return hashWholeFile(path, hash, isCancelled) ? hash.result() : QByteArray();
}

} // namespace KestroCore
