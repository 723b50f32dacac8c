#pragma once

#include <QByteArray>
#include <QString>

namespace KestroPlatform {

// Writes a cache entry in place, without a sync: a first scan writes one
// entry per hashed file, and a sync (or a temporary and a rename) each would
// cost more than the hashing. Callers lock the entry against their own
// loads; a cut entry (a crash, a full disk) is removed or reads as damaged,
// which is a miss, never a wrong digest. False when nothing was written.
bool replaceCacheFile(const QString &path, const QByteArray &bytes);

// One folder of cache entries, held open so that each entry is opened by its
// name alone (one component to resolve, not the whole path). Entries are read
// with one read call into a buffer of maxBytes + 1 and no stat: a cache
// entry is the program's own small file, and anything larger than maxBytes,
// or not a regular file, reads as no entry.
class CacheDirectory
{
public:
    explicit CacheDirectory(const QString &path);
    ~CacheDirectory();
    CacheDirectory(const CacheDirectory &) = delete;
    CacheDirectory &operator=(const CacheDirectory &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool read(const QByteArray &name, qint64 maxBytes, QByteArray &out) const;
    // As replaceCacheFile, for an entry of this folder.
    bool replace(const QByteArray &name, const QByteArray &bytes) const;

private:
    int m_fd = -1;
};

} // namespace KestroPlatform
