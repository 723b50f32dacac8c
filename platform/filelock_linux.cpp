#include "platform/filelock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestroPlatform {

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

bool FileLock::open(const QString &path, int flags, bool wait)
{
    unlock();
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st {};
    int locked = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        do {
            locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
        } while (locked != 0 && errno == EINTR);
    }
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    return true;
}

bool FileLock::lock(const QString &path)
{
    return open(path, O_RDWR | O_CREAT, true);
}

bool FileLock::createLocked(const QString &path)
{
    return open(path, O_RDWR | O_CREAT | O_EXCL, true);
}

bool FileLock::tryLockExisting(const QString &path)
{
    return open(path, O_RDONLY, false); // enough to lock and read, also on a read-only drive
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
    char buffer[64 * 1024];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(m_fd, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        content.append(buffer, int(n));
        offset += n;
    }
    return content;
}

bool FileLock::append(const QByteArray &bytes)
{
    if (m_fd < 0)
        return false;
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    if (end < 0)
        return false;
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    off_t at = end;
    while (left > 0) {
        const ssize_t n = ::pwrite(m_fd, data, left, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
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
    return ::fdatasync(m_fd) == 0;
}

bool FileLock::truncate()
{
    return m_fd >= 0 && ::ftruncate(m_fd, 0) == 0 && ::fdatasync(m_fd) == 0;
}

} // namespace KestroPlatform
