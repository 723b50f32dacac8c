#pragma once

#include "platform/filemoves.h"

#include <QString>
#include <QStringList>

#include <functional>

// The outcome of a batch file operation.
struct FileActionResult {
    int succeeded = 0;
    QStringList errors; // one translated message per failure, in the order met
};

// Ids of the removal dialog's choices.
struct RemovalMethod {
    enum Value : int { RecycleBin = 0, DeletePermanently = 1, MoveToFolder = 2, SymbolicLink = 3, HardLink = 4 };
};

// Receives (done, total); false asks the operation to stop. May be empty.
using FileProgressCallback = std::function<bool(int done, int total)>;

// Sends one entry to the trash: 0 on success, else an error code.
using TrashFunction = std::function<int(const QString &path)>;

// Carries out a removal method on every path. The link methods replace each
// copy by a link to linkTarget (the kept file) in one atomic step; a copy
// that is already another hard link of it counts as done. A path that is
// the kept file itself (or that linkTarget leads to), and a copy another
// program changed during the swap, count as nothing done, with a message.
// MoveToFolder needs an absolute targetFolder.
FileActionResult applyRemovalMethod(int method, const QStringList &paths, const QString &targetFolder,
                                    const QString &linkTarget, const FileProgressCallback &progress);

// Sends the paths to the desktop trash, reporting progress per batch of
// 400 paths, and once more (n, n) at the end or after a stop. Each path the
// trash refused gets a message of its own, with the reason.
FileActionResult moveToRecycleBin(const QStringList &paths, const FileProgressCallback &progress);
// The same with the trash call handed in (tests use a fake).
FileActionResult moveToRecycleBin(const QStringList &paths, const FileProgressCallback &progress,
                                  const TrashFunction &trash);

// The single-file operations below write *message only on failure, and only
// when message is not null.

// Moves source into targetFolder (made when missing) under its own name;
// never replaces an entry there.
bool moveFileToFolder(const QString &source, const QString &targetFolder, QString *message = nullptr);

// Copies source into targetFolder (made when missing) as a new file: under
// its own name, or "name (2).ext", "name (3).ext" ... when that is taken.
// Never replaces an entry there, so files of one name from different
// folders all arrive, and a partial copy never shows under the final name.
// Refused when the file of that name there is the source itself.
bool copyFileToFolder(const QString &source, const QString &targetFolder, QString *message = nullptr);

// Puts a hard link to existingFile at linkPath, replacing a copy standing
// there in one atomic step. *keptAfter (when not null): existingFile as it
// is after the program's own steps on it, read through its descriptor.
bool createHardLink(const QString &linkPath, const QString &existingFile, QString *message = nullptr,
                    KestroPlatform::FileIdentity *keptAfter = nullptr);
