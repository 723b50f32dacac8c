#include "platform/filemoves.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestroPlatform {
namespace {

UnlinkFunction g_sourceUnlink = nullptr;

void setError(int *error, int value)
{
    if (error)
        *error = value;
}

// Retries a call that a signal interrupted.
template<typename F>
auto retry(F f)
{
    decltype(f()) r;
    do {
        r = f();
    } while (r < 0 && errno == EINTR);
    return r;
}

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = retry([&] { return ::write(fd, data, size); });
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Copies the whole content from in to out; false on any short or failed
// transfer. copy_file_range lets the kernel (or the file system's reflinks)
// do the work; plain reads take over where it is refused.
bool copyContent(int in, int out, qint64 size)
{
    qint64 done = 0;
    bool kernelCopy = true;
    while (kernelCopy && done < size) {
        const ssize_t n = retry([&] { return ::copy_file_range(in, nullptr, out, nullptr, size_t(size - done), 0); });
        if (n < 0) {
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM)
                return false;
            kernelCopy = false;
        } else if (n == 0) {
            break; // the source shrank
        } else {
            done += n;
        }
    }
    if (!kernelCopy) {
        if (::lseek(in, done, SEEK_SET) < 0 || ::lseek(out, done, SEEK_SET) < 0)
            return false;
        constexpr size_t kBlock = 1 << 20; // large enough that syscalls don't dominate
        QByteArray buffer(int(kBlock), Qt::Uninitialized);
        for (;;) {
            const ssize_t n = retry([&] { return ::read(in, buffer.data(), kBlock); });
            if (n < 0)
                return false;
            if (n == 0)
                break;
            if (!writeAll(out, buffer.constData(), size_t(n)))
                return false;
            done += n;
        }
    }
    return done == size;
}

// durable: the copy replaces the source (a move), so it must be on disk
// before the source goes. followSource: read through a link at source (an
// export copies what the link shows; a move must not, as it removes the entry).
bool copyFile(const QString &source, const QString &target, bool durable, bool followSource, int *error)
{
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(target);
    const int in = retry([&] { return ::open(src.constData(), O_RDONLY | O_CLOEXEC | (followSource ? 0 : O_NOFOLLOW)); });
    if (in < 0) {
        setError(error, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        setError(error, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(in);
        return false;
    }
    const int out = retry([&] {
        return ::open(dst.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 07777);
    });
    if (out < 0) {
        setError(error, errno);
        ::close(in);
        return false;
    }
    bool ok = copyContent(in, out, qint64(st.st_size));
    int failure = ok ? 0 : (errno ? errno : EIO);
    if (ok) {
        const timespec times[2] = { st.st_atim, st.st_mtim };
        ok = ::futimens(out, times) == 0 && (!durable || ::fsync(out) == 0);
        if (!ok)
            failure = errno;
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    ::close(in);
    if (!ok) {
        ::unlink(dst.constData());
        setError(error, failure);
    }
    return ok;
}

// Rename that fails with EEXIST instead of replacing. File systems without
// renameat2 flags get link + unlink; those without hard links (FAT, some
// network shares) a checked rename, which leaves only a tiny race.
bool renameNoReplace(const QByteArray &src, const QByteArray &dst, int *error)
{
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        setError(error, errno);
        return false;
    }
    if (::link(src.constData(), dst.constData()) == 0) {
        if (::unlink(src.constData()) == 0)
            return true;
        const int failure = errno;
        ::unlink(dst.constData());
        setError(error, failure);
        return false;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) {
        setError(error, errno);
        return false;
    }
    struct stat st {};
    if (::lstat(dst.constData(), &st) == 0) {
        setError(error, EEXIST);
        return false;
    }
    if (::rename(src.constData(), dst.constData()) == 0)
        return true;
    setError(error, errno);
    return false;
}

} // namespace

FileIdentity fileIdentity(const QString &path, bool followLinks)
{
    FileIdentity id;
    if (path.isEmpty())
        return id;
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if ((followLinks ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        return id;
    id.valid = true;
    id.regular = S_ISREG(st.st_mode);
    id.directory = S_ISDIR(st.st_mode);
    id.symlink = S_ISLNK(st.st_mode);
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return id;
}

bool entryExists(const QString &path)
{
    return fileIdentity(path).valid;
}

bool moveNoReplace(const QString &source, const QString &target, int *error)
{
    int failure = 0;
    if (renameNoReplace(QFile::encodeName(source), QFile::encodeName(target), &failure))
        return true;
    if (failure == EXDEV)
        return moveByCopy(source, target, error);
    setError(error, failure);
    return false;
}

bool moveByCopy(const QString &source, const QString &target, int *error)
{
    if (!copyFile(source, target, true, false, error))
        return false;
    const QByteArray src = QFile::encodeName(source);
    const int removed = g_sourceUnlink ? g_sourceUnlink(src.constData()) : ::unlink(src.constData());
    if (removed == 0)
        return true;
    // The source stays, so the copy must go: it is ours, made a moment ago.
    const int failure = errno ? errno : EPERM;
    ::unlink(QFile::encodeName(target).constData());
    setError(error, failure);
    return false;
}

bool copyFileNoReplace(const QString &source, const QString &target, int *error)
{
    return copyFile(source, target, false, true, error);
}

bool renameReplacing(const QString &source, const QString &target, int *error)
{
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    setError(error, errno);
    return false;
}

QString temporaryNameIn(const QString &folder, const QString &stem)
{
    for (;;) {
        const QString candidate = QStringLiteral("%1/.%2.%3.part")
                                      .arg(folder, stem.left(64),
                                           QString::number(QRandomGenerator::global()->generate64(), 36));
        if (!entryExists(candidate))
            return candidate;
    }
}

void setSourceUnlinkForTesting(UnlinkFunction unlinkFunction)
{
    g_sourceUnlink = unlinkFunction;
}

} // namespace KestroPlatform
