#pragma once

// The batch actions of the results page without their boxes: a plan of the
// checked files (core/removalplan.h) applied through the file operations
// and the backup store, one file at a time, each file checked against the
// disk right before it is touched, one operation-log entry per action, and
// the texts that report the outcome.

#include "core/removalplan.h"
#include "services/backupstore.h"
#include "services/fileoperations.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class OperationLog;

struct BatchKind { enum Value : int { Remove = 0, BackupFirst = 1, Backup = 2 }; };

struct BatchRequest {
    int kind = BatchKind::Remove;
    int method = RemovalMethod::RecycleBin; // for Remove
    QString targetFolder;                   // MoveToFolder, as typed (trimmed)
    QString linkTarget;                     // link methods, as typed (trimmed)
    bool includeFullyChecked = false;       // the user agreed to empty whole groups
};

// The plan's rules for a request. backupRoot is the store's root() (empty
// when it has none).
KestroCore::PlanRules planRulesFor(const BatchRequest &request, const QString &backupRoot);

// True when the request may meet a group whose every file is checked and
// would then act on it, so the question is worth asking. Backing up can be
// undone; a link needs a kept file and skips such groups anyway.
bool asksAboutFullyCheckedGroups(const BatchRequest &request);

struct FileOutcome {
    enum Status { Done, Skipped, Failed, NotReached };
    QString path;
    Status status = NotReached;
    QString message; // Skipped, Failed
};

struct BatchOutcome {
    int done = 0;
    QStringList failures; // every skip and failure message, in the order met
    bool cancelled = false;
    QString refusal;      // set when nothing was attempted
    QList<FileOutcome> files;
    QStringList extraFailures; // messages about no one file (an index not written)

    int notReached() const;
};

// The translated message for a skipped file.
QString skipMessage(int reason, const QString &path);
// The warning shown instead of running when the plan refuses.
QString refusalMessage(const BatchRequest &request);
// That warning when the request's folder can't be used, else empty: asked
// before any question, so that nothing is confirmed in vain.
QString refusalFor(const BatchRequest &request, const QString &backupRoot);

struct BatchSeams {
    KestroCore::IdentityFunction identity; // lstat; the real one when empty
    TrashFunction trash;                   // the desktop trash when empty
};

// Runs the request over the checked files. progress is read before and
// after every file; false stops before the next one. Writes the action's
// log entry when at least one file was done.
BatchOutcome runBatch(const BatchRequest &request, const KestroCore::ScanResult &result,
                      const KestroCore::CheckStates &checks, BackupStore &store, OperationLog &log,
                      const FileProgressCallback &progress, const BatchSeams &seams = {});

// The completion box's text. For BackupFirst the failures go to
// backupWarningText instead (empty when there were none).
QString completionText(const BatchRequest &request, const BatchOutcome &outcome);
QString backupWarningText(const BatchOutcome &outcome);

// Progress for a long batch: the cancel state is read at every call, the
// (costly) update runs at most once per interval, and always for the first
// and the last file. clock gives milliseconds; a steady one when empty.
FileProgressCallback throttledProgress(std::function<void(int done, int total)> update,
                                       std::function<bool()> cancelled, int intervalMs = 50,
                                       std::function<qint64()> clock = {});

// Restore: one choice text per record, "%1  <-  %2" (original, backup).
QStringList restoreChoices(const QList<BackupRecord> &records);
// The first record whose choice text is chosen; -1 when none.
int restoreChoiceIndex(const QStringList &choices, const QString &chosen);
// Restores the record and logs "restore" when it worked.
bool restoreBackup(BackupStore &store, OperationLog &log, const BackupRecord &record, QString *message);
