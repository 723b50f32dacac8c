#pragma once

#include <QByteArray>
#include <QList>

namespace KestroPlatform {

// One entry of a directory listing, with what one statx call tells.
struct DirEntry {
    enum Kind : quint8 { Regular, Directory, Symlink, Other };
    QByteArray name;      // raw bytes of the name
    Kind kind = Other;
    qint64 size = 0;
    qint64 modifiedMs = 0; // 0 before 1970
    qint64 createdMs = 0;  // birth time; 0 where the file system has none
    quint64 device = 0;
    quint64 inode = 0;
    quint64 linkCount = 0;
};

// Identity and nature of a folder that was opened for listing.
struct DirInfo {
    quint64 device = 0;
    quint64 inode = 0;
    bool pseudoFileSystem = false; // proc, sysfs, cgroup, ...: never entered
};

// Reads the whole folder at nativePath and closes it before returning, so a
// deep walk holds no descriptor per level. Symbolic links are not followed,
// neither the folder itself nor its entries. Regular files get size, times
// and identity; folders get their kind only (statx is spared where the
// listing tells the type). Returns false when the folder can't be opened.
// When info reports a pseudo file system, entries is left empty.
// followLink: follow a link in the last component of nativePath (for a
// location the user chose, never for a folder found by the walk).
bool readDirectory(const QByteArray &nativePath, QList<DirEntry> &entries, DirInfo &info, bool followLink = false);

// Folds a 64-bit device number into the 32-bit volume serial field.
constexpr quint32 foldDevice(quint64 dev)
{
    return quint32(dev ^ (dev >> 32));
}

} // namespace KestroPlatform
