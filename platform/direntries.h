#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <utility>

namespace KestroPlatform {

// One entry of a directory listing, with what one statx call tells.
struct DirEntry {
    enum Kind : quint8 { Regular, Directory, Symlink, Other };
    QByteArray name;      // raw bytes of the name
    Kind kind = Other;
    qint64 size = 0;
    qint64 modifiedMs = 0; // negative before 1970
    qint64 createdMs = 0;  // birth time; 0 where the file system has none
    qint64 changedNs = 0;  // status-change time, nanoseconds since 1970
    quint64 device = 0;
    quint64 inode = 0;
    quint64 linkCount = 0;
};

// Identity and nature of an opened folder, and how its listing went.
struct DirInfo {
    quint64 device = 0;
    quint64 inode = 0;
    bool pseudoFileSystem = false; // proc, sysfs, cgroup, ...: never entered
    // errno of a listing that stopped before its end (EIO halfway through),
    // or of entries it could name but not look at (a folder that may be
    // read but not entered: EACCES); 0 when the folder was read whole. The
    // entries read before it are kept.
    int error = 0;
    bool stopped = false; // the stop check said so; the entries are partial
};

// The longest path, in bytes without the final NUL, that a call taking a
// path accepts. A file below it can be listed relative to its folder but
// never opened, hashed or removed by its path.
constexpr int kMaxPathBytes = 4095;

// An open folder. Sub-folders are opened relative to it, without following a
// symbolic link, so a folder swapped for a link while the walk runs is never
// entered and the walk can't leave the tree through a link higher up.
class Folder
{
public:
    Folder() = default;
    ~Folder();
    Folder(Folder &&other) noexcept;
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // A location the user chose: links in its path are followed.
    static Folder openLocation(const QByteArray &nativePath);
    // A folder found by the walk: name is one component, never followed.
    Folder openChild(const QByteArray &name) const;

    bool isOpen() const { return m_fd >= 0; }
    // errno of a failed open, 0 when open.
    int openError() const { return m_error; }

    const QByteArray &path() const { return m_path; }

    // Reads the whole listing, once. Regular files get size, times and
    // identity; folders get their kind only (statx is spared where the
    // listing tells the type). When info reports a pseudo file system,
    // entries is empty. False when the folder isn't open. stop, when set, is
    // asked now and then, so that a folder of a million names doesn't hold
    // up a stop; a listing it ends reports info.stopped.
    bool list(QList<DirEntry> &entries, DirInfo &info, const std::function<bool()> &stop = {}) const;

private:
    Folder(int fd, int error, QByteArray path)
        : m_fd(fd)
        , m_error(error)
        , m_path(std::move(path))
    {
    }
    int m_fd = -1;
    int m_error = 0;
    QByteArray m_path;
};

// The names in the folder at nativePath, without "." and "..", and without a
// stat of any of them. False when it can't be opened or read whole.
bool listNames(const QByteArray &nativePath, QList<QByteArray> &names);

// Folds a 64-bit device number into the 32-bit volume serial field.
constexpr quint32 foldDevice(quint64 dev)
{
    return quint32(dev ^ (dev >> 32));
}

// Test seams. The listing hook is called with the folder's path and the count
// of entries read so far, before each entry; a non-zero errno it returns ends
// the listing as a read error would. The open hook is called with the parent
// folder's path and the child's name just before a sub-folder is opened, so a
// test can swap the folder for a link at that moment. nullptr removes either.
using ListingHook = int (*)(const QByteArray &folderPath, int entriesSoFar);
void setListingHookForTesting(ListingHook hook);
using FolderOpenHook = void (*)(const QByteArray &parentPath, const QByteArray &name);
void setFolderOpenHookForTesting(FolderOpenHook hook);

} // namespace KestroPlatform
