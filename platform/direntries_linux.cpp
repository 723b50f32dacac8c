#include "platform/direntries.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace KestroPlatform {
namespace {

// File systems whose contents are no user data: sizes lie (/proc/kcore),
// reads block or never end, and the tree changes while it is walked.
bool isPseudoType(long type)
{
    switch (static_cast<unsigned long>(type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC:
    case BPF_FS_MAGIC:
    case 0x62656570: // configfs
    case 0x65735543: // fusectl
    case 0x19800202: // mqueue
    case HUGETLBFS_MAGIC:
    case AUTOFS_SUPER_MAGIC:
    case BINFMTFS_MAGIC:
    case EFIVARFS_MAGIC:
        return true;
    default:
        return false;
    }
}

// devtmpfs reports the tmpfs magic; it is only ever mounted on /dev.
bool isDevTmpfs(long type, const QByteArray &path)
{
    return static_cast<unsigned long>(type) == TMPFS_MAGIC && (path == "/dev" || path.startsWith("/dev/"));
}

qint64 toMs(const statx_timestamp &ts)
{
    if (ts.tv_sec < 0)
        return 0;
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

bool readDirectory(const QByteArray &nativePath, QList<DirEntry> &entries, DirInfo &info, bool followLink)
{
    entries.clear();
    info = DirInfo();
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return false;

    struct stat self {};
    if (::fstat(fd, &self) == 0) {
        info.device = quint64(self.st_dev);
        info.inode = quint64(self.st_ino);
    }
    struct statfs fsInfo {};
    if (::fstatfs(fd, &fsInfo) == 0 && (isPseudoType(fsInfo.f_type) || isDevTmpfs(fsInfo.f_type, nativePath))) {
        info.pseudoFileSystem = true;
        ::close(fd);
        return true;
    }

    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    while (dirent *d = ::readdir(dir)) {
        const char *n = d->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        DirEntry e;
        e.name = QByteArray(n);
        switch (d->d_type) {
        case DT_DIR:
            e.kind = DirEntry::Directory;
            entries.append(std::move(e));
            continue;
        case DT_LNK:
            e.kind = DirEntry::Symlink;
            entries.append(std::move(e));
            continue;
        case DT_FIFO:
        case DT_SOCK:
        case DT_CHR:
        case DT_BLK:
            e.kind = DirEntry::Other;
            entries.append(std::move(e));
            continue;
        default:
            break; // DT_REG or DT_UNKNOWN: ask the inode
        }
        struct statx sx {};
        if (::statx(::dirfd(dir), n, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC,
                    STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_INO | STATX_NLINK, &sx)
            != 0)
            continue; // vanished between listing and stat
        if (S_ISREG(sx.stx_mode))
            e.kind = DirEntry::Regular;
        else if (S_ISDIR(sx.stx_mode))
            e.kind = DirEntry::Directory;
        else if (S_ISLNK(sx.stx_mode))
            e.kind = DirEntry::Symlink;
        else
            e.kind = DirEntry::Other;
        e.size = qint64(sx.stx_size);
        e.modifiedMs = (sx.stx_mask & STATX_MTIME) ? toMs(sx.stx_mtime) : 0;
        e.createdMs = (sx.stx_mask & STATX_BTIME) ? toMs(sx.stx_btime) : 0;
        e.device = quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor));
        e.inode = sx.stx_ino;
        e.linkCount = sx.stx_nlink;
        entries.append(std::move(e));
    }
    ::closedir(dir);
    return true;
}

} // namespace KestroPlatform
