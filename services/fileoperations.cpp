/*
 * Trashes, deletes, moves, copies or replaces files by links, and turns the platform's error codes
 * into translated messages. applyRemovalMethod hands the recycle bin to moveToRecycleBin and runs
 * the other methods path by path. These batch functions collect a FileActionResult and poll the
 * progress callback, whose false ends the loop; the single-file operations return false and fill
 * the caller's message instead. Moves and copies first make the target folder, then rely on
 * platform calls that do not replace an existing entry.
 */
#include "services/fileoperations.h"

#include "platform/filemoves.h"
#include "platform/links.h"
#include "core/exportformats.h"
#include "platform/trash.h"
#include "services/failurereason.h"
#include "services/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// At most this many paths between two progress calls of the trash: it keeps
// the dialog lively and a cancel is noticed within one batch.
constexpr int kRecycleBatchSize = 400;

// Numbered names tried for a copy before giving up: far more same-name
// files than one export brings, and a bound on the loop.
constexpr int kMaxCopyNumber = 10000;

// An empty callback means "go on"; it has to be tested first, because calling an empty
// std::function throws.
bool report(const FileProgressCallback &progress, int done, int total)
{
    return !progress || progress(done, total);
}

void setMessage(QString *message, const QString &text)
{
    if (message)
        *message = text;
}

// The folder must be absolute: an empty or relative one would resolve
// against the working folder and scatter the user's files there.
bool prepareTargetFolder(const QString &folder, QString *message)
{
    const QString failed = trText("无法创建目标目录: %1").arg(folder);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        setMessage(message, withReason(failed, trText("不是完整路径")));
        return false;
    }
    int error = 0;
    if (!KestroPlatform::makeFolderPath(folder, &error)) {
        setMessage(message, withReason(failed, error));
        return false;
    }
    return true;
}

// Cleaning the joined path removes a doubled separator: "/a/" and "/x/b.txt" give "/a/b.txt".
QString targetPathIn(const QString &folder, const QString &source)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + QFileInfo(source).fileName());
}

// The message for a link that was not made; generic names the method,
// error is the system's reason for a Failed one.
QString linkFailure(KestroPlatform::LinkOutcome outcome, const QString &path, const QString &generic, int error)
{
    switch (outcome) {
    case KestroPlatform::LinkOutcome::PathInTheWay:
        return trText("链接路径已存在: %1").arg(path);
    case KestroPlatform::LinkOutcome::SameFile:
        return trText("链接目标就是此文件本身，未做任何更改: %1").arg(path);
    case KestroPlatform::LinkOutcome::Changed:
        return trText("文件在检查后已被改动，未替换: %1").arg(path);
    case KestroPlatform::LinkOutcome::TargetChanged:
        return trText("本组保留的文件已不存在或自扫描后已更改，已跳过: %1").arg(path);
    case KestroPlatform::LinkOutcome::OtherDevice:
        // The outcome itself names the cause, so EXDEV is passed for its text and error is not
        // read.
        return withReason(generic.arg(path), EXDEV);
    case KestroPlatform::LinkOutcome::BadTarget:
        return withReason(generic.arg(path), trText("链接目标不存在或不是普通文件"));
    default:
        return withReason(generic.arg(path), error);
    }
}

bool replaceBySymlink(const QString &path, const QString &linkTarget, QString *message)
{
    int error = 0;
    const KestroPlatform::LinkOutcome outcome = KestroPlatform::replaceWithSymlink(path, linkTarget, &error);
    if (KestroPlatform::linkSucceeded(outcome))
        return true;
    setMessage(message, linkFailure(outcome, path, trText("无法创建符号链接: %1"), error));
    return false;
}

} // namespace

FileActionResult moveToRecycleBin(const QStringList &paths, const FileProgressCallback &progress)
{
    return moveToRecycleBin(paths, progress, [](const QString &path) { return KestroPlatform::moveToTrash(path); });
}

FileActionResult moveToRecycleBin(const QStringList &paths, const FileProgressCallback &progress,
                                  const TrashFunction &trash)
{
    FileActionResult result;
    const int n = int(paths.size());
    // An empty list returns before any progress call, so the caller sees no (0, 0).
    if (n == 0)
        return result;
    // For 1000 paths the batches are 0 to 400, 400 to 800 and 800 to 1000. Progress is asked only
    // around a batch, so a cancel made during one takes effect after its last path.
    for (int offset = 0; offset < n; offset += kRecycleBatchSize) {
        if (!report(progress, offset, n))
            break;
        const int end = qMin(offset + kRecycleBatchSize, n);
        // Counts the paths really passed to the trash, whether or not it accepted them; missing
        // files only leave an error.
        int handedOver = 0;
        for (int i = offset; i < end; ++i) {
            const QString &path = paths.at(i);
            if (!QFileInfo::exists(path)) {
                result.errors.append(trText("文件不存在: %1").arg(path));
                continue;
            }
            ++handedOver;
            const int code = trash(path);
            if (code == 0)
                ++result.succeeded;
            else
                result.errors.append(withReason(trText("无法移入回收站: %1").arg(path), code));
        }
        // Nothing in this batch reached the trash, so its closing report is left out; the next
        // batch's opening report or the final one moves the progress on.
        if (handedOver == 0)
            continue;
        if (!report(progress, end, n))
            break;
    }
    report(progress, n, n);
    return result;
}

FileActionResult applyRemovalMethod(int method, const QStringList &paths, const QString &targetFolder,
                                    const QString &linkTarget, const FileProgressCallback &progress)
{
    // The trash has its own batching and progress steps, so it bypasses the loop below;
    // targetFolder and linkTarget play no part in it.
    if (method == RemovalMethod::RecycleBin)
        return moveToRecycleBin(paths, progress);

    FileActionResult result;
    const int n = int(paths.size());
    for (int i = 0; i < n; ++i) {
        if (!report(progress, i, n))
            break;
        const QString &path = paths.at(i);
        // Declared anew for each path, so a message from an earlier failure cannot be reported for
        // a later file.
        QString message;
        bool known = true;
        bool ok = false;
        switch (method) {
        case RemovalMethod::DeletePermanently: {
            int error = 0;
            ok = KestroPlatform::removeEntry(path, &error);
            if (!ok)
                message = withReason(trText("无法删除: %1").arg(path), error);
            break;
        }
        case RemovalMethod::MoveToFolder:
            ok = moveFileToFolder(path, targetFolder, &message);
            break;
        case RemovalMethod::SymbolicLink:
            ok = replaceBySymlink(path, linkTarget, &message);
            break;
        case RemovalMethod::HardLink:
            ok = createHardLink(path, linkTarget, &message);
            break;
        default:
            known = false;
            break;
        }
        // An unknown method id counts neither as a success nor as an error, so the two together
        // can be fewer than the paths.
        if (known) {
            if (ok)
                ++result.succeeded;
            else
                result.errors.append(message);
        }
        // Two paths produce the reports 0, 1, 1, 2. A stop here keeps the result of the path just
        // handled, while the paths after it leave no trace in the result.
        if (!report(progress, i + 1, n))
            break;
    }
    return result;
}

bool moveFileToFolder(const QString &source, const QString &targetFolder, QString *message)
{
    if (!prepareTargetFolder(targetFolder, message))
        return false;
    const QString target = targetPathIn(targetFolder, source);
    if (KestroPlatform::entryExists(target)) {
        setMessage(message, trText("目标已存在: %1").arg(target));
        return false;
    }
    int error = 0;
    if (!KestroPlatform::moveNoReplace(source, target, &error)) {
        // An entry can still appear between the check above and the move. The move then fails with
        // EEXIST, and the user reads the same text as for the early check.
        if (error == EEXIST)
            setMessage(message, trText("目标已存在: %1").arg(target));
        else
            setMessage(message, moveFailure(trText("无法移动: %1").arg(source), source, error));
        return false;
    }
    return true;
}

bool copyFileToFolder(const QString &source, const QString &targetFolder, QString *message)
{
    if (!prepareTargetFolder(targetFolder, message))
        return false;
    const QString name = QFileInfo(source).fileName();
    const QString folder = QDir::cleanPath(targetFolder);
    const QString first = targetPathIn(folder, source);
    // Comparing identities instead of path texts also catches the source when the folder is
    // spelled differently. Without this check the loop below would find the name taken and put a
    // numbered duplicate beside the source.
    if (KestroPlatform::fileIdentity(first, true).sameFileAs(KestroPlatform::fileIdentity(source, true))) {
        setMessage(message, trText("文件已在目标文件夹中: %1").arg(source));
        return false;
    }
    const QString failure = trText("无法复制: %1").arg(source);
    const QString temporary = KestroPlatform::temporaryNameIn(folder, name);
    int error = 0;
    if (!KestroPlatform::copyFileNoReplace(source, temporary, &error)) {
        setMessage(message, withReason(failure, error));
        return false;
    }
    // With "a.txt" and "a (2).txt" taken, n = 1 and n = 2 fail with EEXIST and n = 3 lands as "a
    // (3).txt". The rename itself tests whether a name is free, so no other program can take it
    // between a test and its use.
    for (int n = 1; n <= kMaxCopyNumber; ++n) {
        const QString target =
            n == 1 ? first : QDir::cleanPath(folder + QLatin1Char('/') + KestroCore::numberedCopyName(name, n));
        // The temporary lies in the same folder: a rename, never a second copy.
        if (KestroPlatform::renameNoReplace(temporary, target, &error))
            return true;
        // Only a taken name is worth another number; for other errors the search ends and error
        // keeps the reason for the message.
        if (error != EEXIST)
            break;
    }
    // Reached after a failed rename or when the numbers ran out. The finished temporary copy would
    // otherwise stay in the user's folder. error still holds the last rename's code, which is
    // EEXIST when every name was taken.
    QFile::remove(temporary);
    setMessage(message, withReason(failure, error));
    return false;
}

// keptAfter goes straight to the platform call, so a caller that needs the kept file's new
// identity for later checks gets it from the same step that made the link.
bool createHardLink(const QString &linkPath, const QString &existingFile, QString *message,
                    KestroPlatform::FileIdentity *keptAfter)
{
    int error = 0;
    const KestroPlatform::LinkOutcome outcome =
        KestroPlatform::replaceWithHardLink(linkPath, existingFile, keptAfter, &error);
    if (KestroPlatform::linkSucceeded(outcome))
        return true;
    setMessage(message, linkFailure(outcome, linkPath, trText("无法创建硬链接: %1"), error));
    return false;
}
