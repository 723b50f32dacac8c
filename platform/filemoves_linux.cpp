#include "platform/filemoves.h"

#include "platform/descriptorwrite.h"
#include "platform/filelock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace KestroPlatform {
namespace {

UnlinkFunction g_sourceUnlink = nullptr;
CopyProgressHook g_copyProgressHook = nullptr;

const QLatin1String kTemporaryPrefix(".kestro-");
const QLatin1String kTemporarySuffix(".part");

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

// Copies the whole content from in to out; false on any short or failed
// transfer. copy_file_range lets the kernel (or the file system's reflinks)
// do the work; plain reads take over where it is refused.
bool copyContent(int in, int out, qint64 size)
{
    // Bounded steps keep the hook (and a kill) meaningful between them.
    constexpr qint64 kKernelStep = qint64(8) << 20;
    qint64 done = 0;
    bool kernelCopy = true;
    while (kernelCopy && done < size) {
        const size_t step = size_t(qMin(size - done, kKernelStep));
        const ssize_t n = retry([&] { return ::copy_file_range(in, nullptr, out, nullptr, step, 0); });
        if (n < 0) {
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM)
                return false;
            kernelCopy = false;
        } else if (n == 0) {
            break; // the source shrank
        } else {
            done += n;
            if (g_copyProgressHook)
                g_copyProgressHook(done);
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
            if (g_copyProgressHook)
                g_copyProgressHook(done);
        }
    }
    return done == size;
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

void syncFolder(const QString &folder)
{
    // Makes the new name itself durable; not every file system can (EINVAL).
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Opens a new file for the copy, locked while it is written so that
// removeStaleTemporaries leaves it alone. A move writes it under a
// temporary name, private until the copy is complete.
int createCopyTarget(const QString &target, bool move, mode_t mode, QString &written)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        written = move ? temporaryNameIn(folderOf(target), QFileInfo(target).fileName()) : target;
        // Locked before its name appears: removeStaleTemporaries of another
        // run never takes it for one left behind.
        int failure = 0;
        const int out = createLockedFile(written, move ? mode_t(0600) : mode, &failure);
        if (out >= 0)
            return out;
        errno = failure;
        if (!move || failure != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// The "user." extended attributes (tags, origins, checksums other programs
// set). Others need privileges or mean something only on their own file
// system. A target that takes none is no reason to fail the move.
void copyUserAttributes(int in, int out)
{
    ssize_t listSize = ::flistxattr(in, nullptr, 0);
    if (listSize <= 0)
        return;
    QByteArray names(int(listSize), Qt::Uninitialized);
    listSize = ::flistxattr(in, names.data(), size_t(names.size()));
    if (listSize <= 0)
        return;
    QByteArray value;
    for (const QByteArray &name : names.left(int(listSize)).split('\0')) {
        if (!name.startsWith("user."))
            continue;
        const ssize_t valueSize = ::fgetxattr(in, name.constData(), nullptr, 0);
        if (valueSize < 0)
            continue;
        value.resize(int(valueSize));
        const ssize_t got = ::fgetxattr(in, name.constData(), value.data(), size_t(value.size()));
        if (got < 0)
            continue;
        if (::fsetxattr(out, name.constData(), value.constData(), size_t(got), 0) != 0 && errno == ENOTSUP)
            return;
    }
}

// The moved file stays its owner's: as root, a copy would otherwise belong
// to root, and with mode 0640 its owner could no longer read it. Without the
// right to give it away, the group alone may still be kept.
void keepOwner(int out, const struct stat &st)
{
    if (::fchown(out, st.st_uid, st.st_gid) != 0)
        ::fchown(out, uid_t(-1), st.st_gid);
}

// move: the copy takes the place of the source, so it is complete and on
// disk under target's name before the caller removes the source.
// followSource: read through a link at source (an export copies what the
// link shows; a move must not, as it removes the entry).
bool copyFile(const QString &source, const QString &target, bool move, bool followSource, int *error)
{
    const QByteArray src = QFile::encodeName(source);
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
    QString written;
    const int out = createCopyTarget(target, move, st.st_mode & 07777, written);
    if (out < 0) {
        setError(error, errno);
        ::close(in);
        return false;
    }
    const QByteArray dst = QFile::encodeName(written);
    bool ok = copyContent(in, out, qint64(st.st_size));
    int failure = ok ? 0 : (errno ? errno : EIO);
    if (ok && move) {
        keepOwner(out, st);
        copyUserAttributes(in, out);
        // After the owner: a change of owner clears the set-id bits.
        ok = ::fchmod(out, st.st_mode & 07777) == 0;
        if (!ok)
            failure = errno;
    }
    if (ok) {
        const timespec times[2] = { st.st_atim, st.st_mtim };
        ok = ::futimens(out, times) == 0 && (!move || ::fsync(out) == 0);
        if (!ok)
            failure = errno;
    }
    // Renamed while still locked: the temporary never looks abandoned.
    if (ok && move) {
        ok = renameNoReplace(dst, QFile::encodeName(target), &failure);
        if (ok)
            syncFolder(folderOf(target));
    }
    if (::close(out) != 0 && ok && !move) {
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
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.linkCount = quint64(st.st_nlink);
    return id;
}

bool entryExists(const QString &path)
{
    return fileIdentity(path).valid;
}

bool renameNoReplace(const QString &source, const QString &target, int *error)
{
    return renameNoReplace(QFile::encodeName(source), QFile::encodeName(target), error);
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

bool removeEntry(const QString &path, int *error)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    setError(error, errno);
    return false;
}

// Makes path with mode unless something stands there; each missing folder
// above it first, with the usual mode.
static bool makeFolder(const QString &path, mode_t mode, int *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        setError(error, ENOTDIR);
        return false;
    }
    if (errno != ENOENT) {
        setError(error, errno);
        return false;
    }
    const QString parent = folderOf(path);
    if (parent != path && !makeFolder(parent, 0777, error))
        return false;
    if (::mkdir(native.constData(), mode) == 0 || errno == EEXIST)
        return true;
    setError(error, errno);
    return false;
}

bool makeFolderPath(const QString &path, int *error)
{
    return makeFolder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), 0777, error);
}

bool makePrivateFolder(const QString &path, int *error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (!makeFolderPath(folderOf(path), error))
            return false;
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
            setError(error, errno);
            return false;
        }
        if (::lstat(native.constData(), &st) != 0) {
            setError(error, errno);
            return false;
        }
    }
    if (S_ISDIR(st.st_mode))
        return true;
    setError(error, ENOTDIR);
    return false;
}

bool renameReplacing(const QString &source, const QString &target, int *error)
{
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    setError(error, errno);
    return false;
}

bool writeFileReplacing(const QString &path, const QByteArray &bytes, int *error)
{
    const QString folder = folderOf(path);
    QString temporary;
    int out = -1;
    int failure = 0;
    for (int attempt = 0; attempt < 8 && out < 0; ++attempt) {
        temporary = temporaryNameIn(folder, QFileInfo(path).fileName());
        // Locked before it has a name: removeStaleTemporaries never takes it.
        out = createLockedFile(temporary, 0600, &failure);
        if (out < 0 && failure != EEXIST)
            break;
    }
    if (out < 0) {
        setError(error, failure);
        return false;
    }
    const QByteArray tmp = QFile::encodeName(temporary);
    errno = 0;
    bool ok = writeAll(out, bytes.constData(), size_t(bytes.size())) && ::fsync(out) == 0;
    failure = ok ? 0 : (errno ? errno : ENOSPC);
    if (ok && ::rename(tmp.constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        failure = errno;
    }
    ::close(out);
    if (!ok) {
        ::unlink(tmp.constData());
        setError(error, failure);
        return false;
    }
    syncFolder(folder);
    return true;
}

QString moveAsideNoReplace(const QString &path, const QString &marker)
{
    const QString base =
        path + marker + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        int error = 0;
        if (moveNoReplace(path, aside, &error))
            return aside;
        if (error != EEXIST)
            break;
    }
    return QString();
}

RegularFileRead readRegularFile(const QString &path, QByteArray &content, qint64 maxBytes, int *error)
{
    content.clear();
    // Non-blocking, so that a FIFO put there opens at once (and is refused
    // below) instead of waiting for a writer that never comes.
    const int in = retry([&] {
        return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    });
    if (in < 0) {
        const int failure = errno;
        setError(error, failure);
        if (failure == ENOENT)
            return RegularFileRead::Missing;
        // ELOOP: a symbolic link; ENXIO: a socket.
        return failure == ELOOP || failure == ENXIO ? RegularFileRead::NotRegular : RegularFileRead::Failed;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0) {
        setError(error, errno);
        ::close(in);
        return RegularFileRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        setError(error, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(in);
        return RegularFileRead::NotRegular;
    }
    if (maxBytes >= 0 && qint64(st.st_size) > maxBytes) {
        setError(error, EFBIG);
        ::close(in);
        return RegularFileRead::TooLarge;
    }
    // No more than the size it had: a file that grows while it is read
    // can't make the read endless.
    const qint64 size = qint64(st.st_size);
    content.resize(qsizetype(size));
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = retry([&] { return ::read(in, content.data() + done, size_t(size - done)); });
        if (n < 0) {
            setError(error, errno);
            ::close(in);
            content.clear();
            return RegularFileRead::Failed;
        }
        if (n == 0)
            break; // it shrank
        done += n;
    }
    content.resize(qsizetype(done));
    ::close(in);
    return RegularFileRead::Read;
}

QString temporaryNameIn(const QString &folder, const QString &stem)
{
    // Room for the marks and the random part within the 255-byte limit.
    QString shortStem = stem;
    while (QFile::encodeName(shortStem).size() > 200) {
        shortStem.chop(1);
        if (!shortStem.isEmpty() && shortStem.back().isHighSurrogate())
            shortStem.chop(1);
    }
    for (;;) {
        const QString candidate = folder + QLatin1Char('/') + kTemporaryPrefix
                + QString::number(QRandomGenerator::global()->generate64(), 36) + QLatin1Char('.') + shortStem
                + kTemporarySuffix;
        if (!entryExists(candidate))
            return candidate;
    }
}

bool isTemporaryName(const QString &fileName)
{
    static const QRegularExpression form(QStringLiteral("^\\.kestro-[0-9a-z]{1,13}\\..*\\.part$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return form.match(fileName).hasMatch();
}

int removeStaleTemporaries(const QString &folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList({ kTemporaryPrefix + QLatin1Char('*') + kTemporarySuffix },
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isTemporaryName(name))
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {}, named {};
        // The lock is free only when the process that wrote it is gone (or
        // done, in which case the name is gone too).
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino
            && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

int removeStaleTemporariesOnce(const QString &folder)
{
    static QMutex mutex;
    static QSet<QString> cleaned;
    {
        QMutexLocker lock(&mutex);
        if (cleaned.contains(folder))
            return 0;
        cleaned.insert(folder);
    }
    return removeStaleTemporaries(folder);
}

void setSourceUnlinkForTesting(UnlinkFunction unlinkFunction)
{
    g_sourceUnlink = unlinkFunction;
}

void setCopyProgressHookForTesting(CopyProgressHook hook)
{
    g_copyProgressHook = hook;
}

} // namespace KestroPlatform
