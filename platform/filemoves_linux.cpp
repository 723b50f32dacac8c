#include "platform/filemoves.h"

#include "platform/descriptorwrite.h"
#include "platform/filelock.h"
#include "platform/retry.h"
#include "platform/temporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

// Copies [from, to) of in to the same offsets of out; false on a failed
// transfer or when the source ends early. copy_file_range lets the kernel
// (or the file system's reflinks) do the work; plain reads take over where
// it is refused.
bool copyStretch(int in, int out, qint64 from, qint64 to, qint64 &copied, bool &kernelCopy)
{
    // Bounded steps keep the hook (and a kill) meaningful between them.
    constexpr qint64 kKernelStep = qint64(8) << 20;
    qint64 at = from;
    while (kernelCopy && at < to) {
        loff_t inAt = at, outAt = at;
        const size_t step = size_t(qMin(to - at, kKernelStep));
        const ssize_t n = retry([&] { return ::copy_file_range(in, &inAt, out, &outAt, step, 0); });
        if (n < 0) {
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM)
                return false;
            kernelCopy = false;
        } else if (n == 0) {
            return false; // the source shrank
        } else {
            at += n;
            copied += n;
            if (g_copyProgressHook)
                g_copyProgressHook(copied);
        }
    }
    if (at >= to)
        return true;
    if (::lseek(out, at, SEEK_SET) < 0)
        return false;
    constexpr qint64 kBlock = 1 << 20; // large enough that syscalls don't dominate
    QByteArray buffer(int(kBlock), Qt::Uninitialized);
    while (at < to) {
        const ssize_t n = retry([&] { return ::pread(in, buffer.data(), size_t(qMin(to - at, kBlock)), at); });
        if (n <= 0)
            return false;
        if (!writeAll(out, buffer.constData(), size_t(n)))
            return false;
        at += n;
        copied += n;
        if (g_copyProgressHook)
            g_copyProgressHook(copied);
    }
    return true;
}

// Copies the whole content from in to out, holes kept as holes: only the
// stretches that hold data are copied, and the length is set at the end.
bool copyContent(int in, int out, qint64 size)
{
    qint64 copied = 0;
    bool kernelCopy = true;
    qint64 at = 0;
    while (at < size) {
        qint64 data = qint64(::lseek(in, off_t(at), SEEK_DATA));
        qint64 hole = size;
        if (data < 0) {
            if (errno == ENXIO)
                break; // a hole up to the end
            data = at; // no holes to be told: all of it is data
        } else if (data >= size) {
            break;
        } else {
            hole = qint64(::lseek(in, off_t(data), SEEK_HOLE));
            if (hole < 0 || hole > size)
                hole = size;
        }
        if (!copyStretch(in, out, data, hole, copied, kernelCopy))
            return false;
        at = hole;
    }
    return ::ftruncate(out, off_t(size)) == 0;
}

// Rename that fails with EEXIST instead of replacing, each name relative to
// its folder's descriptor (AT_FDCWD: the working folder). File systems
// without renameat2 flags get link + unlink; those without hard links (FAT,
// some network shares) a checked rename, which leaves only a tiny race.
bool renameNoReplaceAt(int srcFolder, const char *src, int dstFolder, const char *dst, int *error)
{
    if (::renameat2(srcFolder, src, dstFolder, dst, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        setError(error, errno);
        return false;
    }
    if (::linkat(srcFolder, src, dstFolder, dst, 0) == 0) {
        if (::unlinkat(srcFolder, src, 0) == 0)
            return true;
        const int failure = errno;
        ::unlinkat(dstFolder, dst, 0);
        setError(error, failure);
        return false;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) {
        setError(error, errno);
        return false;
    }
    struct stat st {};
    if (::fstatat(dstFolder, dst, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        setError(error, EEXIST);
        return false;
    }
    if (::renameat(srcFolder, src, dstFolder, dst) == 0)
        return true;
    setError(error, errno);
    return false;
}

bool renameNoReplace(const QByteArray &src, const QByteArray &dst, int *error)
{
    return renameNoReplaceAt(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), error);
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

// Opens a new file for the copy. A move writes it under a temporary name,
// private until the copy is complete, locked and listed while it is
// written so that only a run that was killed leaves it to be removed.
int createCopyTarget(const QString &target, bool move, mode_t mode, QString &written)
{
    if (move)
        return createTemporary(folderOf(target), QFileInfo(target).fileName(), 0600, written);
    written = target;
    // Locked before its name appears, as any file a cleanup could take for
    // one left by a run that ended.
    int failure = 0;
    const int out = createLockedFile(target, mode, &failure);
    if (out < 0)
        errno = failure;
    return out;
}

// What the user set on the file beyond its mode: "user." attributes (tags,
// origins, checksums other programs set), its access control lists, and
// the "security." labels where the process may set them. Others need
// privileges or mean something only on their own file system. A target
// that takes none is no reason to fail the move.
void copyAttributes(int in, int out)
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
        const bool acl = name == "system.posix_acl_access" || name == "system.posix_acl_default";
        if (!acl && !name.startsWith("user.") && !name.startsWith("security."))
            continue;
        const ssize_t valueSize = ::fgetxattr(in, name.constData(), nullptr, 0);
        if (valueSize < 0)
            continue;
        value.resize(int(valueSize));
        const ssize_t got = ::fgetxattr(in, name.constData(), value.data(), size_t(value.size()));
        if (got < 0)
            continue;
        // EPERM: a label this process may not set; the rest are still tried.
        ::fsetxattr(out, name.constData(), value.constData(), size_t(got), 0);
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

bool sameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The source of a move is still what was copied: its descriptor shows the
// size and times it had at open (ctime too, which no program can put back),
// and its path still names that file.
bool sourceAsCopied(int in, const QByteArray &source, const struct stat &atOpen)
{
    struct stat now {}, named {};
    return ::fstat(in, &now) == 0 && now.st_size == atOpen.st_size && sameTime(now.st_mtim, atOpen.st_mtim)
        && sameTime(now.st_ctim, atOpen.st_ctim) && ::lstat(source.constData(), &named) == 0
        && named.st_dev == atOpen.st_dev && named.st_ino == atOpen.st_ino;
}

// move: the copy takes the place of the source, which is removed here once
// the copy is whole, on disk under target's name, and the source is still
// what was copied.
// followSource: read through a link at source (an export copies what the
// link shows; a move must not, as it removes the entry).
// expected: the file the source must be (device and inode), or null.
bool copyFile(const QString &source, const QString &target, bool move, bool followSource, int *error,
              const FileIdentity *expected = nullptr)
{
    const QByteArray src = QFile::encodeName(source);
    // O_NONBLOCK: a FIFO put at the path would otherwise hold the open until
    // a writer came; it is refused below, as anything but a regular file.
    const int in = retry([&] {
        return ::open(src.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followSource ? 0 : O_NOFOLLOW));
    });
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
    if (expected && (quint64(st.st_dev) != expected->device || quint64(st.st_ino) != expected->inode)) {
        setError(error, kChangedDuringMove);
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
    const QByteArray targetNative = QFile::encodeName(target);
    bool ok = copyContent(in, out, qint64(st.st_size));
    int failure = ok ? 0 : (errno ? errno : EIO);
    if (ok && move) {
        keepOwner(out, st);
        copyAttributes(in, out);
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
    if (ok && move && !sourceAsCopied(in, src, st)) {
        ok = false;
        failure = kChangedDuringMove;
    }
    // Renamed while still locked: the temporary never looks abandoned.
    bool placed = false;
    if (ok && move) {
        ok = placed = renameNoReplace(dst, targetNative, &failure);
        if (ok)
            syncFolder(folderOf(target));
    }
    if (ok && move) {
        // Once more right before the source goes: the rename and the sync
        // took a moment.
        int removed = -1;
        if (!sourceAsCopied(in, src, st)) {
            failure = kChangedDuringMove;
        } else {
            errno = 0;
            removed = g_sourceUnlink ? g_sourceUnlink(src.constData()) : ::unlink(src.constData());
            if (removed != 0)
                failure = errno ? errno : EPERM;
        }
        ok = removed == 0;
    }
    struct stat copy {};
    const bool copyKnown = ::fstat(out, &copy) == 0;
    if (::close(out) != 0 && ok && !move) {
        ok = false;
        failure = errno;
    }
    ::close(in);
    if (!ok) {
        // The source stays, so the copy goes: it is ours, made a moment ago,
        // as long as the name still leads to it.
        struct stat named {};
        const QByteArray &ours = placed ? targetNative : dst;
        if (!placed || (copyKnown && ::lstat(ours.constData(), &named) == 0 && named.st_dev == copy.st_dev
                        && named.st_ino == copy.st_ino))
            ::unlink(ours.constData());
        setError(error, failure);
    }
    if (move)
        strikeTemporary(written);
    return ok;
}

FileIdentity identityOf(const struct stat &st)
{
    FileIdentity id;
    id.valid = true;
    id.regular = S_ISREG(st.st_mode);
    id.directory = S_ISDIR(st.st_mode);
    id.symlink = S_ISLNK(st.st_mode);
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    id.linkCount = quint64(st.st_nlink);
    return id;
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
    return identityOf(st);
}

bool entryExists(const QString &path)
{
    return fileIdentity(path).valid;
}

bool renameNoReplace(const QString &source, const QString &target, int *error)
{
    return renameNoReplace(QFile::encodeName(source), QFile::encodeName(target), error);
}

bool renameNoReplaceInto(const QString &source, int folder, const QString &name, int *error)
{
    return renameNoReplaceAt(AT_FDCWD, QFile::encodeName(source).constData(), folder,
                             QFile::encodeName(name).constData(), error);
}

// expected: the file that must be moved (device and inode), or null.
static bool moveNoReplaceOf(const QString &source, const QString &target, const FileIdentity *expected, int *error)
{
    // What a killed move left in the folder goes before anything new lands.
    removeStaleTemporaries(folderOf(target));
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(target);
    int failure = 0;
    if (renameNoReplace(src, dst, &failure)) {
        // The name was resolved again by the rename: what it moved may be
        // another file put there since the check. That one goes back.
        if (!expected || fileIdentity(target).sameFileAs(*expected))
            return true;
        renameNoReplace(dst, src, nullptr);
        setError(error, kChangedDuringMove);
        return false;
    }
    if (failure == EXDEV)
        return copyFile(source, target, true, false, error, expected);
    setError(error, failure);
    return false;
}

bool moveNoReplace(const QString &source, const QString &target, const FileIdentity &expected, int *error)
{
    return moveNoReplaceOf(source, target, &expected, error);
}

FileIdentity fileIdentityOf(int fd)
{
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 ? identityOf(st) : FileIdentity();
}

HeldEntry::HeldEntry(const QString &path)
    : m_fd(::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC))
    , m_identity(fileIdentityOf(m_fd))
{
}

HeldEntry::~HeldEntry()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool moveNoReplace(const QString &source, const QString &target, int *error)
{
    return moveNoReplaceOf(source, target, nullptr, error);
}

bool moveByCopy(const QString &source, const QString &target, int *error)
{
    return copyFile(source, target, true, false, error);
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
    // The list's own file is written under the list's lock, and its
    // temporary is not listed.
    const bool ownList = QDir::cleanPath(path) == temporaryListPath();
    if (!ownList)
        removeStaleTemporaries(folder);
    QString temporary;
    const int out = createTemporary(folder, QFileInfo(path).fileName(), 0600, temporary);
    if (out < 0) {
        setError(error, errno);
        return false;
    }
    const QByteArray tmp = QFile::encodeName(temporary);
    errno = 0;
    bool ok = writeAll(out, bytes.constData(), size_t(bytes.size())) && ::fsync(out) == 0;
    int failure = ok ? 0 : (errno ? errno : ENOSPC);
    if (ok && ::rename(tmp.constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        failure = errno;
    }
    ::close(out);
    if (!ok)
        ::unlink(tmp.constData());
    if (!ownList)
        strikeTemporary(temporary);
    if (!ok) {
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

void setSourceUnlinkForTesting(UnlinkFunction unlinkFunction)
{
    g_sourceUnlink = unlinkFunction;
}

void setCopyProgressHookForTesting(CopyProgressHook hook)
{
    g_copyProgressHook = hook;
}

} // namespace KestroPlatform
