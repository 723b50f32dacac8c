#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace KestroPlatform {

// Writes a cache entry in place, without a sync: a first scan writes one
// entry per hashed file, and a sync (or a temporary and a rename) each would
// cost more than the hashing. Callers lock the entry against their own
// loads; a cut entry (a crash, a full disk) is removed or reads as damaged,
// which is a miss, never a wrong digest. Only a regular file with one link
// is written: a name that is a link, a hard link to a file elsewhere, or
// anything but a file is refused and left as it is. False when nothing was
// written.
bool replaceCacheFile(const QString &path, const QByteArray &bytes);

// One folder of cache entries, held open so that each entry is opened by its
// name alone (one component to resolve, not the whole path). Entries are read
// with one read call into a buffer of maxBytes + 1 and no stat: a cache
// entry is the program's own small file, and anything larger than maxBytes,
// or not a regular file, reads as no entry.
class CacheDirectory
{
public:
    CacheDirectory() = default;
    ~CacheDirectory();
    CacheDirectory(CacheDirectory &&other) noexcept;
    CacheDirectory &operator=(CacheDirectory &&other) noexcept;
    CacheDirectory(const CacheDirectory &) = delete;
    CacheDirectory &operator=(const CacheDirectory &) = delete;

    // The folder the user's settings name (the data folder): made when
    // missing, and links in its path are followed, as the user chose them.
    static CacheDirectory openLocation(const QString &path);
    // A sub-folder of this one, made when missing. A link under that name
    // is never followed: the sub-folder then stays closed.
    CacheDirectory openChild(const QByteArray &name) const;

    bool isOpen() const { return m_fd >= 0; }
    // The names in the folder, without "." and "..". False when it can't be
    // read whole.
    bool listNames(QList<QByteArray> &names) const;
    bool read(const QByteArray &name, qint64 maxBytes, QByteArray &out) const;
    // As replaceCacheFile, for an entry of this folder.
    bool replace(const QByteArray &name, const QByteArray &bytes) const;

private:
    explicit CacheDirectory(int fd)
        : m_fd(fd)
    {
    }
    int m_fd = -1;
};

} // namespace KestroPlatform
