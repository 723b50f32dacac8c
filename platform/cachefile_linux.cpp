#include "platform/cachefile.h"

#include "platform/descriptorwrite.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestroPlatform {
namespace {

bool replaceAt(int dirFd, const char *name, const QByteArray &bytes)
{
    const int fd = ::openat(dirFd, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool complete = writeAll(fd, bytes.constData(), size_t(bytes.size()));
    const bool written = ::close(fd) == 0 && complete;
    if (!written)
        ::unlinkat(dirFd, name, 0); // a cut entry would only be a miss; leave none
    return written;
}

} // namespace

bool replaceCacheFile(const QString &path, const QByteArray &bytes)
{
    return replaceAt(AT_FDCWD, QFile::encodeName(path).constData(), bytes);
}

CacheDirectory::CacheDirectory(const QString &path)
{
    do {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
}

CacheDirectory::~CacheDirectory()
{
    if (m_fd >= 0)
        ::close(m_fd);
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
    ssize_t n;
    do {
        n = ::read(fd, out.data(), size_t(maxBytes + 1));
    } while (n < 0 && errno == EINTR);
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
