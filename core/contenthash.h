#pragma once

// Content digests of one file, and the byte similarity of two. Free
// functions without state, safe to call from any number of threads.
//
// A digest is the raw bytes (MD5 16, BLAKE3 32, SHA-1 20, SHA-256 32); an
// empty array means no digest: the file could not be opened, is not a
// regular file, or could not be read in full (an error, or fewer or more
// bytes than the size it had when opened). A partial read never passes for
// a digest, so a truncated file can never join a byte-identical group.
//
// The algorithm is always passed in: a scan takes it once, so that one scan
// never mixes the two. The check holds the opened file to what the walk
// listed (a bare size, or the whole identity of fileCheckOf); a file that
// fails it, such as a link or another file put under the name since, gives
// no digest. A whole-file read asks isCancelled between its chunks and gives
// no digest once it says true.

#include "core/scanrecords.h"
#include "platform/filereader.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace KestroCore {

// Bytes of a head, tail or sample block.
constexpr qint64 kContentBlockBytes = 4096;

using CancelCheck = std::function<bool()>;
using KestroPlatform::FileCheck;

// The check of a listed file: its size, and its device, inode and
// modification time when the walk read them.
FileCheck fileCheckOf(const FileEntry &entry);

// 32 for BLAKE3, 16 for MD5 (and any unknown value).
int contentHashLength(int algorithm);

// Every byte of the file, in file order, read into a reused buffer (a mapping
// of a file that another process truncates would raise SIGBUS). True when
// every byte was handed on (an empty file hands on nothing); false once
// isCancelled says true between two chunks.
bool hashWholeFile(const QString &path, QCryptographicHash &hash, const CancelCheck &isCancelled = {});
bool forEachFileChunk(const QString &path, const std::function<void(const char *data, qint64 length)> &onChunk,
                      const CancelCheck &isCancelled = {});

// The plain digest of the whole file, as checksum tools print it.
QByteArray fullContentHash(const QString &path, int algorithm, const FileCheck &check = {},
                           const CancelCheck &isCancelled = {});
QByteArray fullContentHashBlake3(const QString &path, const CancelCheck &isCancelled = {});

// Size text, the first block and, when the file is larger than one block,
// the last block. Empty for an empty file.
QByteArray quickContentHash(const QString &path, int algorithm, const FileCheck &check = {});

// Size text and the first maxBytes bytes (the whole file when shorter).
// maxBytes < 1 gives the full digest, without size text.
QByteArray prefixContentHash(const QString &path, qint64 maxBytes, int algorithm, const FileCheck &check = {},
                             const CancelCheck &isCancelled = {});

// Offsets of the sample blocks of a file of the given size, in the order
// they are hashed and compared: head, middle, tail, quarter, three quarters.
QList<qint64> sampleOffsets(qint64 size);

// Always MD5: size text and the sample blocks.
QByteArray sampledContentHash(const QString &path, const FileCheck &check = {});

struct SampledHashState {
    const KestroPlatform::FileReader *file = nullptr;
    qint64 size = 0;
    QCryptographicHash *md5 = nullptr;
    bool failed = false; // a block below the size could not be read in full
};
// Adds the block at offset (clamped to 0; fewer bytes at the end of the
// file, nothing at or past the size).
void addSampleAt(SampledHashState &state, qint64 offset);

// Share (0..100, truncated) of equal bytes over the sample blocks of two
// files of one size; 0 for different sizes, empty files, or when any block
// can't be read in full from both.
int sampledSimilarityPercent(const QString &pathA, const QString &pathB);

// The sample blocks of a file, back to back in the order of sampleOffsets;
// false (out empty) when the file can't be opened, fails the check, or a
// block can't be read in full. Two files of one size give blocks of one
// length, which sampleSimilarity compares.
bool readSampleBlocks(const QString &path, const FileCheck &check, QByteArray &out);
// Share (0..100, truncated) of equal bytes of two such block sets; 0 when
// either is empty or their lengths differ. Equals sampledSimilarityPercent of
// the two files.
int sampleSimilarity(const QByteArray &a, const QByteArray &b);
// sampleSimilarity(a, b) >= percent, stopping as soon as too many bytes
// differ for it to be reached.
bool samplesReach(const QByteArray &a, const QByteArray &b, int percent);

struct BlockCompareState {
    const KestroPlatform::FileReader *a = nullptr;
    const KestroPlatform::FileReader *b = nullptr;
    qint64 size = 0;
    bool failed = false;
};
// (equal bytes, compared bytes) of the block at offset.
QPair<int, int> compareBlockAt(BlockCompareState &state, qint64 offset);

// The whole file with a QCryptographicHash algorithm (the hash tool's MD5,
// SHA-1 and SHA-256 rows); no digest once isCancelled says true.
QByteArray hashFileWithAlgorithm(const QString &path, QCryptographicHash::Algorithm algorithm,
                                 const CancelCheck &isCancelled = {});

} // namespace KestroCore
