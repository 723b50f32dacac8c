#pragma once

// Quick and full digests of the exact pass, kept between scans so that an
// unchanged file is not read again.
//
// One compact JSON object per hashed path, at
//   <data folder>/fingerprint_cache/<h[0..1]>/<h>.json,  h = hex SHA-256 of
// the path's UTF-8 bytes, with the keys "algo" ("md5" or "blake3"), "size",
// "mtimeMs", "inode", "ctimeNs", "quick" and "full" (lower-case hex). Size and
// time alone don't tell a file from another moved over it with the same size
// and second (files unpacked from one archive), so an entry is valid only when
// its inode and status-change time (decimal text: a double can't hold them
// exactly) match the file's too, and algo is empty or the algorithm's name.
// An entry without them, or with a digest that is not exact hex of the
// algorithm's length, is a miss. A missing, damaged or foreign entry reads as
// a miss; no failure is reported.
//
// Each load and store of one entry is atomic against every other load and
// store of that entry in the process (a mutex chosen by the entry's hash);
// different entries rarely wait for each other. A store replaces the entry
// whole with what it is given, in place and without a sync; a cut entry
// reads as a miss. The cache folder and its sub-folders are opened without
// following a link, and only an entry that is a regular file with one link
// is written: a link planted in the cache is never written through.
//
// Entries are kept only for files of at least kMinCachedBytes (see there):
// on ext4, XFS or btrfs an entry costs an inode and a block, and a smaller
// file is hashed in about the time its entry takes to read.

#include "core/scanrecords.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <vector>

#include "platform/cachefile.h"

class QThreadPool;

namespace KestroCore {

struct CacheEntryFields;

// What a cache entry is valid for: the file as the walk listed it.
struct FileStamp {
    qint64 size = 0;
    qint64 mtimeMs = 0;
    quint64 inode = 0;
    qint64 changedNs = 0;
};
FileStamp stampOf(const FileEntry &entry);

// One scan's view of the cache: the data folder and the algorithm are taken
// when it is made. With no data folder the cache is off: loads miss and
// stores write nothing.
class FingerprintCache
{
public:
    FingerprintCache(const QString &dataDirectory, int algorithm);
    ~FingerprintCache();
    FingerprintCache(const FingerprintCache &) = delete;
    FingerprintCache &operator=(const FingerprintCache &) = delete;

    int algorithm() const { return m_algorithm; }
    bool isEnabled() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }
    static QString algorithmName(int algorithm);

    // Below this size a file is hashed every time; the exact pass neither
    // looks its entry up nor stores one. Measured with
    // `kestro-scan-bench --cache-crossover DIR` (one thread, warm page
    // cache): an entry costs 10-16 us to read and 45-100 us to write whatever
    // the file's size, while the quick and full digests of a 64 KiB file
    // cost 180 us with MD5 and 85 us with BLAKE3 (26-47 us at 8 KiB). From
    // about here on a rescan's saving outweighs a lookup several times over
    // and one rescan about repays the first scan's store.
    static constexpr qint64 kMinCachedBytes = 64 * 1024;
    static bool keeps(qint64 size) { return size >= kMinCachedBytes; }

    // Creates the cache folder and its 256 sub-folders, holds them open, and
    // lists which entries exist (on pool, when given), so that a load of a
    // path without an entry misses without a failed open, no store makes a
    // folder, and each entry is opened by its name within its folder. Loads
    // see the entries listed here; the object's own stores don't change that
    // until the next prepare. Before it every load misses and every store
    // writes nothing; a sub-folder that can't be opened (a link there) is
    // left out the same way.
    void prepare(QThreadPool *pool = nullptr);
    bool isPrepared() const { return !m_subFolders.empty(); }

    QString entryPath(const QString &path) const;
    bool readEntry(const QString &path, QJsonObject &out) const;

    bool loadQuick(const QString &path, const FileStamp &stamp, QByteArray &out) const;
    bool loadFull(const QString &path, const FileStamp &stamp, QByteArray &out) const;
    // Both digests from one read of the entry; each is empty unless valid.
    // True when either was found.
    bool loadBoth(const QString &path, const FileStamp &stamp, QByteArray &quick, QByteArray &full) const;
    // Replaces the entry with the given digests (each recorded when it has
    // the algorithm's length; nothing happens when neither has). No entry is
    // read first: the caller knows what the file's entry should hold.
    void store(const QString &path, const FileStamp &stamp, const QByteArray &quick, const QByteArray &full) const;

private:
    QString entryFile(const QByteArray &pathDigest) const;
    const KestroPlatform::CacheDirectory *subFolderOf(const QByteArray &pathDigest) const;
    bool mayExist(const QByteArray &pathDigest) const;
    bool readBytes(const QByteArray &pathDigest, QByteArray &out) const;
    void writeBytes(const QByteArray &pathDigest, const QByteArray &bytes) const;
    bool fieldsMatch(const CacheEntryFields &fields, const FileStamp &stamp) const;
    bool loadValidEntry(const QString &path, const FileStamp &stamp, CacheEntryFields &fields) const;
    QByteArray digestOf(const QByteArray &hex) const;

    QString m_dataDirectory;
    QString m_folder;
    int m_algorithm;
    // First 8 bytes of the path digest of every entry listed by prepare, sorted.
    std::vector<quint64> m_present;
    // The 256 sub-folders, by the first byte of the path digest, once
    // prepared; one that could not be opened and listed is closed.
    std::vector<KestroPlatform::CacheDirectory> m_subFolders;
};

// The bytes of hex text that holds exactly 2 * bytes hexadecimal digits
// (either case) and nothing else; empty for anything else.
QByteArray strictHexToBytes(QStringView hex, qsizetype bytes);
QByteArray strictHexToBytes(QByteArrayView hex, qsizetype bytes);

// The lock that guards the entry of path.
QMutex &fingerprintCacheMutex(const QString &path);

} // namespace KestroCore
