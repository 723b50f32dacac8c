#include "platform/cachefile.h"

#include "platform/descriptorwrite.h"
#include "platform/retry.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace KestroPlatform {
namespace {

bool replaceAt(int dirFd, const char *name, const QByteArray &bytes)
{
    // No O_TRUNC: the name is truncated only once it is known to be our own
    // entry. A hard link planted under it would otherwise have the file it
    // shares cut and overwritten; O_NONBLOCK keeps a FIFO from stalling.
    const int fd =
        retry([&] { return ::openat(dirFd, name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600); });
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return false;
    }
    const bool complete = ::ftruncate(fd, 0) == 0 && writeAll(fd, bytes.constData(), size_t(bytes.size()));
    const bool written = ::close(fd) == 0 && complete;
    if (!written)
        ::unlinkat(dirFd, name, 0); // a cut entry would only be a miss; leave none
    return written;
}

int openFolderAt(int dirFd, const char *name)
{
    return retry([&] { return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
}

} // namespace

bool replaceCacheFile(const QString &path, const QByteArray &bytes)
{
    return replaceAt(AT_FDCWD, QFile::encodeName(path).constData(), bytes);
}

CacheDirectory::~CacheDirectory()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

CacheDirectory::CacheDirectory(CacheDirectory &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

CacheDirectory &CacheDirectory::operator=(CacheDirectory &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

CacheDirectory CacheDirectory::openLocation(const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    const QByteArray native = QFile::encodeName(path);
    return CacheDirectory(retry([&] { return ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
}

CacheDirectory CacheDirectory::openChild(const QByteArray &name) const
{
    if (m_fd < 0)
        return {};
    int fd = openFolderAt(m_fd, name.constData());
    if (fd < 0 && errno == ENOENT && (::mkdirat(m_fd, name.constData(), 0700) == 0 || errno == EEXIST))
        fd = openFolderAt(m_fd, name.constData());
    return CacheDirectory(fd);
}

bool CacheDirectory::listNames(QList<QByteArray> &names) const
{
    names.clear();
    if (m_fd < 0)
        return false;
    // A descriptor of its own: the listing moves its position.
    const int fd = openFolderAt(m_fd, ".");
    if (fd < 0)
        return false;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    errno = 0;
    while (const dirent *d = ::readdir(dir)) {
        const char *name = d->d_name;
        if (!(name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))))
            names.append(QByteArray(name));
    }
    const bool ok = errno == 0;
    ::closedir(dir);
    return ok;
}

bool CacheDirectory::read(const QByteArray &name, qint64 maxBytes, QByteArray &out) const
{
    if (m_fd < 0)
        return false;
    // O_NONBLOCK: a FIFO put under an entry's name must not stall the scan.
    const int fd = ::openat(m_fd, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    out.resize(maxBytes + 1);
    // A read of a regular file returns less than asked only at its end, so
    // one call gives the whole entry; filling the buffer means it's too large.
    const ssize_t n = retry([&] { return ::read(fd, out.data(), size_t(maxBytes + 1)); });
    const bool ok = n >= 0 && n <= maxBytes;
    const qint64 done = n;
    ::close(fd);
    out.resize(ok ? done : 0);
    return ok;
}

bool CacheDirectory::replace(const QByteArray &name, const QByteArray &bytes) const
{
    return m_fd >= 0 && replaceAt(m_fd, name.constData(), bytes);
}

} // namespace KestroPlatform
