#include "platform/links.h"

#include "platform/filemoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KestroPlatform {
namespace {

enum class Kind { Symbolic, Hard };

LinkSwapHook g_swapHook = nullptr;

bool sameEntry(const QString &a, const QString &b)
{
    const QFileInfo x(a), y(b);
    return x.fileName() == y.fileName()
        && fileIdentity(x.absolutePath(), true).sameFileAs(fileIdentity(y.absolutePath(), true));
}

// The entry is still the one that was checked: same file, and neither
// rewritten in place nor touched since. withCtime: the status-change time
// too, which only holds until the program's own exchange changes it.
bool unchanged(const FileIdentity &now, const FileIdentity &checked, bool withCtime)
{
    return now.sameFileAs(checked) && now.symlink == checked.symlink && now.size == checked.size
        && now.modifiedNs == checked.modifiedNs && (!withCtime || now.changedNs == checked.changedNs);
}

bool exchange(const QByteArray &a, const QByteArray &b)
{
    return ::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE) == 0;
}

// The link stands under the temporary name; puts it at path if path still
// holds what was checked. failure: why, when the outcome is Failed.
LinkOutcome swapIn(const QString &temporary, const QString &path, const FileIdentity &checked, int &failure)
{
    const QByteArray tmp = QFile::encodeName(temporary);
    const QByteArray dst = QFile::encodeName(path);
    if (!checked.valid) {
        // Nothing stood there: nothing may be replaced either.
        if (renameNoReplace(temporary, path, &failure))
            return LinkOutcome::Done;
        ::unlink(tmp.constData());
        return failure == EEXIST ? LinkOutcome::Changed : LinkOutcome::Failed;
    }
    // The last look at the copy before the swap, ctime included: the
    // exchange changes the ctime of both entries.
    if (!unchanged(fileIdentity(path), checked, true)) {
        ::unlink(tmp.constData());
        return LinkOutcome::Changed;
    }
    if (!exchange(tmp, dst)) {
        const int error = errno;
        if (error != EINVAL && error != ENOSYS && error != ENOTSUP && error != EOPNOTSUPP) {
            ::unlink(tmp.constData());
            failure = error;
            return error == ENOENT ? LinkOutcome::Changed : LinkOutcome::Failed;
        }
        // No exchange on this file system: the narrowest check-and-rename.
        if (!unchanged(fileIdentity(path), checked, true)) {
            ::unlink(tmp.constData());
            return LinkOutcome::Changed;
        }
        if (renameReplacing(temporary, path, &failure))
            return LinkOutcome::Done;
        ::unlink(tmp.constData());
        return LinkOutcome::Failed;
    }
    // The temporary name now holds what stood at path.
    if (unchanged(fileIdentity(temporary), checked, false)) {
        ::unlink(tmp.constData());
        return LinkOutcome::Done;
    }
    if (exchange(tmp, dst) || renameReplacing(temporary, path)) {
        ::unlink(tmp.constData()); // our link again, or already gone
        return LinkOutcome::Changed;
    }
    // Can't happen short of the folder vanishing; their file is kept,
    // under the temporary name, rather than removed.
    failure = errno ? errno : EIO;
    return LinkOutcome::Failed;
}

LinkOutcome replaceWithLink(const QString &path, const QString &target, Kind kind, FileIdentity *keptAfter,
                            int *error)
{
    int failure = 0;
    const auto failed = [&](int why) {
        failure = why;
        return LinkOutcome::Failed;
    };
    if (target.isEmpty() || !QDir::isAbsolutePath(target) || path.isEmpty())
        return LinkOutcome::BadTarget;
    const QString cleanTarget = QDir::cleanPath(target);
    const FileIdentity targetId = fileIdentity(cleanTarget, true);
    if (!targetId.valid || !targetId.regular)
        return LinkOutcome::BadTarget;

    const FileIdentity pathId = fileIdentity(path);
    if (pathId.valid && !pathId.regular && !pathId.symlink)
        return LinkOutcome::PathInTheWay;
    if (pathId.sameFileAs(targetId)) {
        // Another name of the same file is a hard link already. The path
        // itself, or a link that leads to it, is no kept file: replacing
        // the copy would leave a link that points at itself.
        const bool otherName = !sameEntry(path, cleanTarget) && !fileIdentity(cleanTarget).symlink;
        return kind == Kind::Hard && otherName ? LinkOutcome::AlreadyLinked : LinkOutcome::SameFile;
    }

    const QString folder = QFileInfo(path).absolutePath();
    const FileIdentity folderId = fileIdentity(folder, true);
    if (!folderId.directory) {
        if (error)
            *error = folderId.valid ? ENOTDIR : ENOENT;
        return LinkOutcome::Failed;
    }
    if (kind == Kind::Hard && folderId.device != targetId.device)
        return LinkOutcome::OtherDevice;

    const QByteArray targetNative = QFile::encodeName(cleanTarget);
    // Holds the kept file checked, so that what the program's own steps
    // did to it can be read from it afterwards, whatever its path names.
    const int keptFd = kind == Kind::Hard ? ::open(targetNative.constData(), O_PATH | O_CLOEXEC) : -1;
    struct stat held {};
    if (kind == Kind::Hard
        && (keptFd < 0 || ::fstat(keptFd, &held) != 0 || quint64(held.st_dev) != targetId.device
            || quint64(held.st_ino) != targetId.inode)) {
        if (keptFd >= 0)
            ::close(keptFd);
        return LinkOutcome::TargetChanged;
    }
    const auto done = [&](LinkOutcome outcome) {
        if (error && outcome == LinkOutcome::Failed)
            *error = failure;
        // As the descriptor shows it: the status-change time is what the
        // program's own link left.
        if (keptAfter && keptFd >= 0)
            *keptAfter = fileIdentityOf(keptFd);
        if (keptFd >= 0)
            ::close(keptFd);
        return outcome;
    };
    const QString stem = QFileInfo(path).fileName();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString temporary = temporaryNameIn(folder, stem);
        const QByteArray tmp = QFile::encodeName(temporary);
        if (g_swapHook)
            g_swapHook(path);
        const int made = kind == Kind::Symbolic
                ? ::symlink(targetNative.constData(), tmp.constData())
                : ::linkat(AT_FDCWD, targetNative.constData(), AT_FDCWD, tmp.constData(), AT_SYMLINK_FOLLOW);
        if (made != 0) {
            if (errno == EEXIST)
                continue; // another process took the name between check and use
            return done(errno == EXDEV ? LinkOutcome::OtherDevice : failed(errno));
        }
        // The kept path is resolved again by link(2): what it names now may
        // be another file than the one checked. The link goes in only when
        // it leads to that one.
        if (kind == Kind::Hard && !fileIdentity(temporary).sameFileAs(targetId)) {
            ::unlink(tmp.constData());
            return done(LinkOutcome::TargetChanged);
        }
        return done(swapIn(temporary, path, pathId, failure));
    }
    return done(failed(EEXIST));
}

} // namespace

LinkOutcome replaceWithSymlink(const QString &path, const QString &target, int *error)
{
    return replaceWithLink(path, target, Kind::Symbolic, nullptr, error);
}

LinkOutcome replaceWithHardLink(const QString &path, const QString &target, FileIdentity *keptAfter, int *error)
{
    return replaceWithLink(path, target, Kind::Hard, keptAfter, error);
}

} // namespace KestroPlatform

namespace KestroPlatform {

void setLinkSwapHookForTesting(LinkSwapHook hook)
{
    g_swapHook = hook;
}

} // namespace KestroPlatform
