#include "platform/filelock.h"

#include "platform/filemoves.h"
#include "platform/retry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestroPlatform {
namespace {

CreatedFileHook g_createdFileHook = nullptr;
bool g_unnamedFilesDisabled = false;

void setError(int *error, int value)
{
    if (error)
        *error = value;
}

int createdFile(int fd, const QString &path)
{
    if (g_createdFileHook)
        g_createdFileHook(path);
    return fd;
}

// Gives the unnamed file open at fd the name target. AT_EMPTY_PATH needs a
// privilege most users lack; the descriptor's /proc name does the same
// without it.
bool linkUnnamed(int fd, const QByteArray &target, int *failure)
{
    if (::linkat(fd, "", AT_FDCWD, target.constData(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno == EEXIST) {
        *failure = EEXIST;
        return false;
    }
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    *failure = errno;
    return false;
}

// Removes what a killed run left in the pending folder. A file being made
// there is locked; one whose lock is free belongs to nobody.
void removeUnlockedPending(const QString &pending)
{
    const QStringList names = QDir(pending).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        removeIfUnlocked(QFile::encodeName(pending + QLatin1Char('/') + name));
}

// The road without unnamed files: made and locked in the pending folder,
// then renamed (the lock goes with the file) to path.
int createThroughPendingFolder(const QString &path, mode_t mode, int *error)
{
    const QString pending = QFileInfo(path).absolutePath() + QLatin1Char('/') + QLatin1String(kPendingFolderName);
    const QByteArray pendingNative = QFile::encodeName(pending);
    struct stat st {};
    if (::mkdir(pendingNative.constData(), 0700) != 0 && errno != EEXIST) {
        setError(error, errno);
        return -1;
    }
    if (::lstat(pendingNative.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        setError(error, ENOTDIR);
        return -1;
    }
    removeUnlockedPending(pending);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name =
            pending + QLatin1Char('/') + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray native = QFile::encodeName(name);
        const int fd = retry([&] {
            return ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        });
        if (fd < 0) {
            // ENOENT: another run removed the emptied folder a moment ago.
            if (errno == EEXIST || (errno == ENOENT && ::mkdir(pendingNative.constData(), 0700) == 0))
                continue;
            setError(error, errno);
            return -1;
        }
        // Another run's cleanup may have taken it between open and lock:
        // then the name is gone, and a new one is tried.
        struct stat held {}, named {};
        if (retry([&] { return ::flock(fd, LOCK_EX); }) != 0 || ::fstat(fd, &held) != 0
            || ::lstat(native.constData(), &named) != 0 || named.st_ino != held.st_ino
            || named.st_dev != held.st_dev) {
            ::close(fd);
            continue;
        }
        int failure = 0;
        if (renameNoReplace(name, path, &failure)) {
            // Emptied, it goes: in a user's folder it would only be clutter.
            ::rmdir(pendingNative.constData());
            return createdFile(fd, path);
        }
        ::unlink(native.constData());
        ::close(fd);
        setError(error, failure);
        return -1;
    }
    setError(error, EEXIST);
    return -1;
}

} // namespace

int createLockedFile(const QString &path, mode_t mode, int *error)
{
    const QByteArray native = QFile::encodeName(path);
    if (!g_unnamedFilesDisabled) {
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        const int fd = retry([&] { return ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode); });
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB); // unnamed: nobody else can hold it
            int failure = 0;
            if (linkUnnamed(fd, native, &failure))
                return createdFile(fd, path);
            ::close(fd);
            // ENOENT: no /proc to link through.
            if (failure != ENOENT) {
                setError(error, failure);
                return -1;
            }
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            setError(error, errno);
            return -1;
        }
    }
    return createThroughPendingFolder(path, mode, error);
}

UnlockedRemoval removeIfUnlocked(const QByteArray &path)
{
    const int fd = retry([&] { return ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); });
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? UnlockedRemoval::Gone
                                                                     : UnlockedRemoval::Unreachable;
    UnlockedRemoval outcome = UnlockedRemoval::Gone;
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            outcome = UnlockedRemoval::Locked;
        else if (::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev
                 && named.st_ino == held.st_ino && ::unlink(path.constData()) == 0)
            outcome = UnlockedRemoval::Removed;
    }
    ::close(fd);
    return outcome;
}

void setCreatedFileHookForTesting(CreatedFileHook hook)
{
    g_createdFileHook = hook;
}

void setUnnamedFilesDisabledForTesting(bool disabled)
{
    g_unnamedFilesDisabled = disabled;
}

FileLock::~FileLock()
{
    unlock();
}

FileLock::FileLock(FileLock &&other) noexcept
    : m_fd(other.m_fd)
    , m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

bool FileLock::open(const QString &path, int flags, bool wait, int *error)
{
    unlock();
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking: a FIFO put in the file's place must not hang the open.
    const int fd = retry([&] { return ::open(native.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600); });
    if (fd < 0) {
        setError(error, errno);
        return false;
    }
    struct stat st {};
    int locked = -1;
    int failure = EINVAL; // not a regular file
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        locked = retry([&] { return ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)); });
        failure = errno;
    }
    if (locked != 0) {
        setError(error, failure);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

bool FileLock::lock(const QString &path, int *error)
{
    return open(path, O_RDWR | O_CREAT, true, error);
}

bool FileLock::createLocked(const QString &path, int *error)
{
    unlock();
    m_fd = createLockedFile(path, 0600, error);
    if (m_fd >= 0)
        m_path = path;
    return m_fd >= 0;
}

bool FileLock::tryLockExisting(const QString &path)
{
    return open(path, O_RDONLY, false, nullptr); // enough to lock and read, also on a read-only drive
}

void FileLock::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
    m_fd = -1;
    m_path.clear();
}

QByteArray FileLock::readAll() const
{
    QByteArray content;
    if (m_fd < 0)
        return content;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return content;
    char buffer[64 * 1024];
    off_t offset = 0;
    while (offset < st.st_size) {
        const ssize_t n = ::pread(m_fd, buffer, size_t(qMin<off_t>(sizeof buffer, st.st_size - offset)), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        content.append(buffer, int(n));
        offset += n;
    }
    return content;
}

bool FileLock::append(const QByteArray &bytes, int *error)
{
    if (m_fd < 0) {
        setError(error, EBADF);
        return false;
    }
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    if (end < 0) {
        setError(error, errno);
        return false;
    }
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    off_t at = end;
    while (left > 0) {
        const ssize_t n = ::pwrite(m_fd, data, left, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            setError(error, n < 0 ? errno : ENOSPC);
            // A torn record would be misread later: cut back to where it began.
            if (::ftruncate(m_fd, end) != 0) {
                // Nothing more to do; readers skip a line they can't parse.
            }
            return false;
        }
        data += n;
        left -= size_t(n);
        at += n;
    }
    if (::fdatasync(m_fd) == 0)
        return true;
    setError(error, errno);
    return false;
}

bool FileLock::truncate()
{
    return m_fd >= 0 && ::ftruncate(m_fd, 0) == 0 && ::fdatasync(m_fd) == 0;
}

} // namespace KestroPlatform
