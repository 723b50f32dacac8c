/*
 * Lists folders straight from the kernel: getdents64 fills a buffer with raw records, and statx is
 * asked only about entries whose record doesn't settle the kind. A walk starts at
 * Folder::openLocation, goes down through openChild and calls list on each open folder; each
 * Folder owns its descriptor and closes it. Failures travel as errno values, in the Folder for an
 * open and in DirInfo for a listing. The free function listNames is a shorter road that returns
 * bare names. The two test hooks are process-wide atomics.
 */
#include "platform/direntries.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

// PATH_MAX counts the final NUL and kMaxPathBytes doesn't: 4096 - 1 = 4095.
static_assert(KestroPlatform::kMaxPathBytes == PATH_MAX - 1, "a path by name is at most PATH_MAX with its NUL");

namespace KestroPlatform {
namespace {

// getdents64 buffer: one call lists a few hundred entries of a typical folder.
constexpr size_t kListingBufferBytes = 64 * 1024;
// Entries between two questions to the stop check: a statx each, so a stop
// waits for a fraction of a millisecond.
constexpr int kStopCheckEntries = 64;

// Layout of one getdents64 record, read in place from the buffer. Records vary in length with the
// name, so the next one is found by adding d_reclen, never sizeof.
struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// Atomic, so a test may set the hook on one thread while a listing loads it on another.
std::atomic<ListingHook> &listingHook()
{
    static std::atomic<ListingHook> hook {nullptr};
    return hook;
}

std::atomic<FolderOpenHook> &folderOpenHook()
{
    static std::atomic<FolderOpenHook> hook {nullptr};
    return hook;
}

// File systems whose contents are no user data: sizes lie (/proc/kcore),
// reads block or never end, and the tree changes while it is walked.
bool isPseudoType(long type)
{
    // f_type may be signed: where long has 32 bits, a magic with its top bit set arrives negative
    // and would match no case without the cast.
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

// devtmpfs reports the tmpfs magic; it is the file system of /dev itself.
// Known by its device, not by path: /dev/shm is a tmpfs of its own that
// holds ordinary files a user may scan.
bool isDevTmpfs(long type, dev_t device)
{
    if (static_cast<unsigned long>(type) != TMPFS_MAGIC)
        return false;
    // Looked up once per process. If /dev can't be examined, the value is dev_t(-1), which no real
    // folder is expected to have, so a tmpfs then counts as ordinary.
    static const dev_t devDevice = [] {
        struct stat st {};
        return ::stat("/dev", &st) == 0 ? st.st_dev : dev_t(-1);
    }();
    return device == devDevice;
}

// Floor division, so that 1969-12-31 23:59:59.5 is -500, not 0 or -1000.
qint64 toMs(const statx_timestamp &ts)
{
    // tv_nsec counts forward even before 1970: half a second before the epoch is tv_sec -1 and
    // tv_nsec 500000000, giving -1000 + 500 = -500.
    return qint64(ts.tv_sec) * 1000 + qint64(ts.tv_nsec) / 1000000;
}

qint64 toNs(const statx_timestamp &ts)
{
    return qint64(ts.tv_sec) * 1000000000 + qint64(ts.tv_nsec);
}

int openDirectory(int parentFd, const char *name, bool follow)
{
    int fd;
    do {
        // O_NOFOLLOW guards only the last component of name; links before it are still followed.
        // Children are therefore opened by a single name relative to their parent.
        fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void fillFromStatx(DirEntry &e, const struct statx &sx)
{
    if (S_ISREG(sx.stx_mode))
        e.kind = DirEntry::Regular;
    else if (S_ISDIR(sx.stx_mode))
        e.kind = DirEntry::Directory;
    else if (S_ISLNK(sx.stx_mode))
        e.kind = DirEntry::Symlink;
    else
        e.kind = DirEntry::Other;
    e.size = qint64(sx.stx_size);
    // stx_mask says which fields the file system really filled in; a time it lacks is stored as 0.
    e.modifiedMs = (sx.stx_mask & STATX_MTIME) ? toMs(sx.stx_mtime) : 0;
    e.createdMs = (sx.stx_mask & STATX_BTIME) ? toMs(sx.stx_btime) : 0;
    e.changedNs = (sx.stx_mask & STATX_CTIME) ? toNs(sx.stx_ctime) : 0;
    // Packed in the same form as st_dev, so it can be compared with the DirInfo::device that list
    // takes from fstat.
    e.device = quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor));
    e.inode = sx.stx_ino;
    e.linkCount = sx.stx_nlink;
}

} // namespace

// A link as the last component of nativePath is refused, unlike in Folder::openLocation. When
// reading fails midway, names keeps what was read before the failure.
bool listNames(const QByteArray &nativePath, QList<QByteArray> &names)
{
    names.clear();
    const int fd = openDirectory(AT_FDCWD, nativePath.constData(), false);
    if (fd < 0)
        return false;
    // One buffer per thread keeps 64 KiB off the stack and spares an allocation per call. The
    // alignment lets records be read in place.
    alignas(LinuxDirent64) static thread_local char buffer[kListingBufferBytes];
    bool ok = true;
    for (;;) {
        const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // 0 is the end of the folder; a negative result is a read error.
            ok = n == 0;
            break;
        }
        for (long pos = 0; pos < n;) {
            const auto *d = reinterpret_cast<const LinuxDirent64 *>(buffer + pos);
            pos += d->d_reclen;
            const char *name = d->d_name;
            if (!(name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))))
                names.append(QByteArray(name));
        }
    }
    ::close(fd);
    return ok;
}

void setListingHookForTesting(ListingHook hook)
{
    listingHook().store(hook);
}

void setFolderOpenHookForTesting(FolderOpenHook hook)
{
    folderOpenHook().store(hook);
}

Folder::~Folder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Folder::Folder(Folder &&other) noexcept
    : m_fd(other.m_fd)
    , m_error(other.m_error)
    , m_path(std::move(other.m_path))
{
    // The source must give up the descriptor, or its destructor would close the one now owned
    // here.
    other.m_fd = -1;
}

Folder &Folder::operator=(Folder &&other) noexcept
{
    // Without this test, assigning a folder to itself would close its own descriptor.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_error = other.m_error;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

Folder Folder::openLocation(const QByteArray &nativePath)
{
    const int fd = openDirectory(AT_FDCWD, nativePath.constData(), true);
    return Folder(fd, fd < 0 ? errno : 0, nativePath);
}

Folder Folder::openChild(const QByteArray &name) const
{
    // Built before the open, so a Folder that failed to open still carries the path to report. The
    // test for a slash makes "/" and "etc" into "/etc", not "//etc".
    QByteArray path = m_path.endsWith('/') ? m_path + name : m_path + '/' + name;
    if (m_fd < 0)
        return Folder(-1, EBADF, std::move(path));
    if (const FolderOpenHook hook = folderOpenHook().load())
        hook(m_path, name);
    // Resolved against the open parent; the joined path is only a label here, so renaming a folder
    // higher up doesn't redirect the open.
    const int fd = openDirectory(m_fd, name.constData(), false);
    return Folder(fd, fd < 0 ? errno : 0, std::move(path));
}

bool Folder::list(QList<DirEntry> &entries, DirInfo &info, const std::function<bool()> &stop) const
{
    entries.clear();
    info = DirInfo();
    if (m_fd < 0)
        return false;

    struct stat self {};
    const bool statted = ::fstat(m_fd, &self) == 0;
    if (statted) {
        info.device = quint64(self.st_dev);
        info.inode = quint64(self.st_ino);
    }
    struct statfs fsInfo {};
    // Decided before any entry is read. If fstatfs fails, the folder is listed as an ordinary one.
    if (::fstatfs(m_fd, &fsInfo) == 0
        && (isPseudoType(fsInfo.f_type) || (statted && isDevTmpfs(fsInfo.f_type, self.st_dev)))) {
        info.pseudoFileSystem = true;
        return true;
    }

    const int fd = m_fd;
    // The descriptor keeps its reading position between calls, so a second list would otherwise
    // begin where the last one ended.
    if (::lseek(fd, 0, SEEK_SET) < 0) {
        info.error = errno;
        return true;
    }
    const ListingHook hook = listingHook().load();
    alignas(LinuxDirent64) static thread_local char buffer[kListingBufferBytes];
    int untilStopCheck = 0;
    // Kept apart from info.error, which ends the loops: after one entry fails with EACCES, the
    // remaining entries are still listed.
    int lookError = 0; // of the first entry that could be named but not looked at
    for (;;) {
        // Asked before every kernel call, so even a folder with few names gives a stop its chance.
        if (stop && stop()) {
            info.stopped = true;
            return true;
        }
        const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            info.error = errno; // the rest of the folder is unknown; say so
            break;
        }
        if (n == 0)
            break;
        for (long pos = 0; pos < n && info.error == 0;) {
            const auto *d = reinterpret_cast<const LinuxDirent64 *>(buffer + pos);
            pos += d->d_reclen;
            const char *name = d->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            // The count runs on across buffers: the check comes at the 64th name, the 128th and so
            // on, "." and ".." not counted.
            if (stop && ++untilStopCheck == kStopCheckEntries) {
                untilStopCheck = 0;
                if (stop()) {
                    info.stopped = true;
                    return true;
                }
            }
            if (hook) {
                // The hook gets the number of entries kept, not of names seen; an entry that statx
                // couldn't examine isn't in it.
                if (const int injected = hook(m_path, int(entries.size()))) {
                    info.error = injected;
                    break;
                }
            }
            DirEntry e;
            e.name = QByteArray(name);
            // For these types the record alone is enough; size, times and identity keep their
            // defaults.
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
                // Some file systems report DT_UNKNOWN for everything, so the kind may still turn
                // out to be a folder or a link.
                break; // DT_REG or DT_UNKNOWN: ask the inode
            }
            struct statx sx {};
            // AT_SYMLINK_NOFOLLOW describes a link itself if one has taken the name since the
            // listing. AT_STATX_DONT_SYNC accepts cached attributes, which can spare a network
            // file system a round trip.
            if (::statx(m_fd, name, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC,
                        STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_CTIME | STATX_INO | STATX_NLINK,
                        &sx)
                != 0) {
                // Vanished between listing and stat, or, in a folder that
                // may be read but not entered, out of reach: that is a
                // folder not read whole, never a file that wasn't there.
                if (errno != ENOENT && lookError == 0)
                    lookError = errno;
                continue;
            }
            fillFromStatx(e, sx);
            entries.append(std::move(e));
        }
        if (info.error != 0)
            break;
    }
    // A read error takes precedence, since it means names are missing; the first failed look is
    // reported only when the listing reached its end.
    if (info.error == 0)
        info.error = lookError;
    // True even with info.error set: callers must check it, and stopped, before treating entries
    // as the whole folder.
    return true;
}

} // namespace KestroPlatform
