#include "platform/links.h"

#include "platform/filemoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace KestroPlatform {
namespace {

enum class Kind { Symbolic, Hard };

LinkOutcome replaceWithLink(const QString &path, const QString &target, Kind kind)
{
    if (target.isEmpty() || !QDir::isAbsolutePath(target) || path.isEmpty())
        return LinkOutcome::BadTarget;
    const QString cleanTarget = QDir::cleanPath(target);
    const FileIdentity targetId = fileIdentity(cleanTarget, true);
    if (!targetId.valid || !targetId.regular)
        return LinkOutcome::BadTarget;

    const FileIdentity pathId = fileIdentity(path);
    if (pathId.valid && !pathId.regular && !pathId.symlink)
        return LinkOutcome::PathInTheWay;
    // Also catches a target that is a link to the copy: replacing the copy
    // would then leave a link that points at itself.
    if (pathId.sameFileAs(targetId))
        return kind == Kind::Hard ? LinkOutcome::AlreadyLinked : LinkOutcome::SameFile;

    const QString folder = QFileInfo(path).absolutePath();
    const FileIdentity folderId = fileIdentity(folder, true);
    if (!folderId.directory)
        return LinkOutcome::Failed;
    if (kind == Kind::Hard && folderId.device != targetId.device)
        return LinkOutcome::OtherDevice;

    const QByteArray targetNative = QFile::encodeName(cleanTarget);
    const QString stem = QFileInfo(path).fileName();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString temporary = temporaryNameIn(folder, stem);
        const QByteArray tmp = QFile::encodeName(temporary);
        const int made = kind == Kind::Symbolic
                ? ::symlink(targetNative.constData(), tmp.constData())
                : ::linkat(AT_FDCWD, targetNative.constData(), AT_FDCWD, tmp.constData(), AT_SYMLINK_FOLLOW);
        if (made != 0) {
            if (errno == EEXIST)
                continue; // another process took the name between check and use
            return errno == EXDEV ? LinkOutcome::OtherDevice : LinkOutcome::Failed;
        }
        if (renameReplacing(temporary, path))
            return LinkOutcome::Done;
        ::unlink(tmp.constData());
        return LinkOutcome::Failed;
    }
    return LinkOutcome::Failed;
}

} // namespace

LinkOutcome replaceWithSymlink(const QString &path, const QString &target)
{
    return replaceWithLink(path, target, Kind::Symbolic);
}

LinkOutcome replaceWithHardLink(const QString &path, const QString &target)
{
    return replaceWithLink(path, target, Kind::Hard);
}

} // namespace KestroPlatform
