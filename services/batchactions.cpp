/*
 * Runs a batch of removals or backup moves over the checked scan results and words the outcome for
 * the user. A request becomes plan rules, the rules a plan, and a Runner then acts on the planned
 * files, checking each with a guard first and writing into a shared BatchOutcome whose file list
 * runs parallel to the plan. Failures and skips are gathered from that list afterwards, and a log
 * entry is made when something was done. The remaining functions build messages from a finished
 * outcome, limit how often progress is shown, and restore single backups.
 */
#include "services/batchactions.h"

#include "platform/filemoves.h"
#include "platform/trash.h"
#include "services/failurereason.h"
#include "services/language.h"
#include "services/operationlog.h"

#include <QElapsedTimer>

#include <memory>

using KestroCore::SkipReason;

namespace {

// Begins with its own line break and is empty without failures, so callers can splice it in behind
// a sentence unconditionally.
QString failureBlock(const QStringList &failures)
{
    return failures.isEmpty() ? QString()
                              : trText("\n部分失败：\n") + failures.join(QLatin1Char('\n'));
}

// Both conditions are needed: a cancel answered at the report after the last file sets cancelled
// but leaves nothing unprocessed, and then no note is due.
QString cancelNote(const BatchOutcome &outcome)
{
    const int left = outcome.notReached();
    return outcome.cancelled && left > 0 ? QLatin1Char('\n') + trText("已取消：%1 个文件未处理。").arg(left)
                                         : QString();
}

// Holds references only, so what runBatch passes in must outlive it. out.files must already have
// one entry per plan.files element in the same order, because both run methods write outcomes by
// plan index.
struct Runner {
    const BatchRequest &request;
    const KestroCore::RemovalPlan &plan;
    const KestroCore::RemovalGuard &guard;
    const FileProgressCallback &progress;
    const BatchSeams &seams;
    BatchOutcome &out;

    // False means stop, and the cancel is remembered in out. Without a progress callback the batch
    // can't be cancelled.
    bool report(int done, int total)
    {
        if (progress && !progress(done, total)) {
            out.cancelled = true;
            return false;
        }
        return true;
    }

    // Uses the same identity seam that runBatch gives the guard, so a test's replaced file system
    // is seen alike before and after the move.
    bool exists(const QString &path) const
    {
        return seams.identity ? seams.identity(path).valid : KestroPlatform::entryExists(path);
    }

    // Records a skip; true when the file may be acted on.
    bool admit(const KestroCore::PlannedFile &file, FileOutcome &outcome, QString *linkTarget)
    {
        // linkTarget is written only on a go verdict; a skipped file leaves the caller's string as
        // it was.
        const KestroCore::FileVerdict verdict = guard.check(file);
        if (verdict.go) {
            if (linkTarget)
                *linkTarget = verdict.linkTarget;
            return true;
        }
        outcome.status = FileOutcome::Skipped;
        outcome.message = skipMessage(verdict.reason, file.entry.path);
        return false;
    }

    // Handles a single path, so the result is read as one success or a first error. The folder is
    // trimmed just as planRulesFor trims it, so the folder that was checked is the one used.
    FileActionResult removeOne(const QString &path, const QString &linkTarget)
    {
        if (request.method == RemovalMethod::HardLink) {
            // The link changes the kept file's status-change time: what the
            // kept file shows after it is what the next copy's check expects.
            FileActionResult result;
            QString message;
            KestroPlatform::FileIdentity keptAfter;
            if (createHardLink(path, linkTarget, &message, &keptAfter))
                ++result.succeeded;
            else
                result.errors.append(message);
            guard.keptFileChangedByUs(keptAfter);
            return result;
        }
        if (request.method != RemovalMethod::RecycleBin)
            return applyRemovalMethod(request.method, { path }, request.targetFolder.trimmed(), linkTarget, {});
        // Each file reaches the trash or fails on its own; the message names
        // it and the reason.
        const TrashFunction trash = [&](const QString &p) {
            return seams.trash ? seams.trash(p) : KestroPlatform::moveToTrash(p);
        };
        return moveToRecycleBin({ path }, {}, trash);
    }

    // Reports before and after each file: two files give (0,2), (1,2), (1,2), (2,2). A stop at the
    // first report of a pair leaves that file NotReached, while a stop at the second keeps the
    // outcome it already has.
    void runRemoval()
    {
        const int n = int(plan.files.size());
        for (int i = 0; i < n; ++i) {
            if (!report(i, n))
                return;
            const KestroCore::PlannedFile &file = plan.files[i];
            FileOutcome &outcome = out.files[i];
            QString linkTarget;
            if (admit(file, outcome, &linkTarget)) {
                const FileActionResult result = removeOne(file.entry.path, linkTarget);
                if (result.succeeded > 0) {
                    outcome.status = FileOutcome::Done;
                    ++out.done;
                } else if (!result.errors.isEmpty()) {
                    outcome.status = FileOutcome::Failed;
                    outcome.message = result.errors.constFirst();
                }
            }
            if (!report(i + 1, n))
                return;
        }
    }

    // Unlike runRemoval, checks all files first and then hands the admitted ones to the store in
    // one call, so that they share one batch of its index. The store returns a count and messages
    // but no status per file, so statuses are worked out afterwards.
    void runBackup(BackupStore &store)
    {
        // planIndex leads from a position in paths back to the plan. With four planned files and
        // the second skipped it is {0, 2, 3}, so the result for paths[1] belongs in out.files[2].
        QStringList paths;
        QList<int> planIndex;
        for (int i = 0; i < plan.files.size(); ++i) {
            if (admit(plan.files[i], out.files[i], nullptr)) {
                paths.append(plan.files[i].entry.path);
                planIndex.append(i);
            }
        }
        // The store reports (d, n) before file d and after file d - 1, so a
        // stop at (d, n) means files 0 .. d - 1 were reached.
        int reached = int(paths.size());
        const BackupMoveResult result = store.moveToBackup(paths, [&](int done, int total) {
            // Once stopped, further calls are refused without asking again, so reached keeps the
            // value of the first stop.
            if (out.cancelled)
                return false;
            if (!report(done, total)) {
                reached = done;
                return false;
            }
            return true;
        });
        out.done = result.moved;
        QStringList perFile;
        for (int k = 0; k < paths.size(); ++k) {
            FileOutcome &outcome = out.files[planIndex[k]];
            // These files keep NotReached. After a stop at (2, 5), k = 0 and 1 are judged and 2 to
            // 4 are left for the cancel note.
            if (k >= reached)
                continue;
            // A source path that is gone counts as moved. One still there is a failure, and its
            // message is looked up among the store's errors by the wording they are built from;
            // the bare base text stands in when none matches.
            if (!exists(paths[k])) {
                outcome.status = FileOutcome::Done;
            } else {
                // The store's own message for the file, which says why.
                const QString base = trText("无法移动到备份目录: %1").arg(paths[k]);
                const QString changed = moveFailure(base, paths[k], KestroPlatform::kChangedDuringMove);
                outcome.status = FileOutcome::Failed;
                outcome.message = base;
                for (const QString &error : result.errors) {
                    if (error == changed || isWithReason(error, base)) {
                        outcome.message = error;
                        break;
                    }
                }
                perFile.append(outcome.message);
            }
        }
        // What the store says beyond the files (an index it could not write).
        for (const QString &error : result.errors) {
            if (!perFile.contains(error))
                out.extraFailures.append(error);
        }
    }
};

} // namespace

int BatchOutcome::notReached() const
{
    int n = 0;
    for (const FileOutcome &f : files)
        n += f.status == FileOutcome::NotReached ? 1 : 0;
    return n;
}

// Backup, and both link methods further down, include fully checked groups whatever the request
// says. asksAboutFullyCheckedGroups returns false for these same cases, because the answer would
// have no effect; change the two together.
KestroCore::PlanRules planRulesFor(const BatchRequest &request, const QString &backupRoot)
{
    KestroCore::PlanRules rules;
    switch (request.kind) {
    case BatchKind::Backup:
        rules.keepCopyPerGroup = false;
        rules.includeFullyChecked = true;
        rules.needsFolder = true;
        rules.folder = backupRoot;
        break;
    case BatchKind::BackupFirst:
        rules.includeFullyChecked = request.includeFullyChecked;
        rules.needsFolder = true;
        rules.folder = backupRoot;
        break;
    default:
        rules.includeFullyChecked = request.includeFullyChecked;
        // The folder is filled in for the other methods as well, but it is required only for a
        // move to a folder.
        rules.needsFolder = request.method == RemovalMethod::MoveToFolder;
        rules.folder = request.targetFolder.trimmed();
        if (request.method == RemovalMethod::SymbolicLink)
            rules.link = KestroCore::LinkKind::Symbolic;
        else if (request.method == RemovalMethod::HardLink)
            rules.link = KestroCore::LinkKind::Hard;
        // A group with nothing kept has nothing to link to: its files are
        // named as skipped rather than left out unseen.
        if (rules.link != KestroCore::LinkKind::None)
            rules.includeFullyChecked = true;
        rules.preferredLinkTarget = request.linkTarget.trimmed();
        break;
    }
    return rules;
}

bool asksAboutFullyCheckedGroups(const BatchRequest &request)
{
    if (request.kind == BatchKind::Backup)
        return false;
    return request.kind == BatchKind::BackupFirst
            || (request.method != RemovalMethod::SymbolicLink && request.method != RemovalMethod::HardLink);
}

QString skipMessage(int reason, const QString &path)
{
    switch (reason) {
    case SkipReason::SameAsKept:
        return trText("与保留文件是同一文件，已跳过: %1").arg(path);
    case SkipReason::ChangedSinceScan:
        return trText("自扫描后已更改，已跳过: %1").arg(path);
    case SkipReason::Missing:
        return trText("文件不存在: %1").arg(path);
    case SkipReason::KeptFileGone:
        return trText("本组保留的文件已不存在或自扫描后已更改，已跳过: %1").arg(path);
    case SkipReason::NoKeptFile:
        return trText("本组没有保留的文件可供链接，已跳过: %1").arg(path);
    // An unlisted reason gets the changed-since-scan wording, so a skip always has a message to
    // show.
    default:
        return trText("自扫描后已更改，已跳过: %1").arg(path);
    }
}

QString refusalMessage(const BatchRequest &request)
{
    return request.kind == BatchKind::Remove ? trText("目标文件夹必须是绝对路径，未移动任何文件。")
                                             : trText("备份目录必须是绝对路径，未移动任何文件。");
}

// Lets a caller test the folder before starting. It uses the same rules and text as runBatch; an
// empty string means no objection.
QString refusalFor(const BatchRequest &request, const QString &backupRoot)
{
    return KestroCore::folderAcceptable(planRulesFor(request, backupRoot)) ? QString() : refusalMessage(request);
}

BatchOutcome runBatch(const BatchRequest &request, const KestroCore::ScanResult &result,
                      const KestroCore::CheckStates &checks, BackupStore &store, OperationLog &log,
                      const FileProgressCallback &progress, const BatchSeams &seams)
{
    BatchOutcome out;
    // store.root() is empty for a relative backup setting, so the rules then carry an empty folder
    // rather than one resolved against the working folder.
    const KestroCore::PlanRules rules = planRulesFor(request, store.root());
    const KestroCore::RemovalPlan plan = KestroCore::planBatch(result, checks, rules);
    if (plan.refusal != KestroCore::RemovalPlan::None) {
        out.refusal = refusalMessage(request);
        return out;
    }
    // Filled before the run so that a cancelled batch still lists the files it never got to.
    out.files.reserve(plan.files.size());
    for (const KestroCore::PlannedFile &file : plan.files)
        out.files.append({ file.entry.path, FileOutcome::NotReached, QString() });

    const KestroCore::RemovalGuard guard(plan, rules, seams.identity);
    Runner runner { request, plan, guard, progress, seams, out };
    if (request.kind == BatchKind::Remove)
        runner.runRemoval();
    else
        runner.runBackup(store);

    // Failures follow plan order, with the store's general messages last. NotReached files aren't
    // failures; cancelNote counts them.
    for (const FileOutcome &f : out.files) {
        if (f.status == FileOutcome::Skipped || f.status == FileOutcome::Failed)
            out.failures.append(f.message);
    }
    out.failures.append(out.extraFailures);

    // A cancelled batch is logged too, with the number it managed; one that changed nothing leaves
    // no entry.
    if (out.done > 0) {
        const QString count = QString::number(out.done);
        if (request.kind == BatchKind::Backup)
            log.append(QStringLiteral("backup_batch"), QStringLiteral("count=%1").arg(count));
        else if (request.kind == BatchKind::BackupFirst)
            log.append(QStringLiteral("auto_backup_delete_batch"), QStringLiteral("count=%1").arg(count));
        else
            log.append(QStringLiteral("remove_batch"),
                       QStringLiteral("method=%1 count=%2").arg(QString::number(request.method), count));
    }
    return out;
}

QString completionText(const BatchRequest &request, const BatchOutcome &outcome)
{
    const QString count = QString::number(outcome.done);
    const QString rescan = trText("请重新扫描以刷新结果。");
    switch (request.kind) {
    case BatchKind::Backup:
        return trText("已备份移动 %1 个文件。%2\n请重新扫描以刷新结果。").arg(count, failureBlock(outcome.failures))
                + cancelNote(outcome);
    // Failures are left out of this text; backupWarningText words them separately.
    case BatchKind::BackupFirst:
        return trText("已备份并移除 %1 个文件。请重新扫描以刷新结果。").arg(count) + cancelNote(outcome);
    default:
        // The rescan request stands after the failures too: the views still
        // list every file as it was.
        return trText("已处理 %1 个文件。%2")
                       .arg(count, outcome.failures.isEmpty()
                                    ? rescan
                                    : failureBlock(outcome.failures) + QLatin1Char('\n') + rescan)
                + cancelNote(outcome);
    }
}

QString backupWarningText(const BatchOutcome &outcome)
{
    return outcome.failures.isEmpty()
            ? QString()
            : trText("部分文件备份失败：\n%1").arg(outcome.failures.join(QLatin1Char('\n')));
}

FileProgressCallback throttledProgress(std::function<void(int done, int total)> update,
                                       std::function<bool()> cancelled, int intervalMs,
                                       std::function<qint64()> clock)
{
    // Held by shared_ptr because std::function copies its callable: all copies of the returned
    // callback then share one timer and one last-shown time.
    struct State {
        std::function<void(int, int)> update;
        std::function<bool()> cancelled;
        int intervalMs;
        std::function<qint64()> clock;
        QElapsedTimer timer;
        qint64 last = 0;
        bool shown = false;
    };
    auto state = std::make_shared<State>();
    state->update = std::move(update);
    state->cancelled = std::move(cancelled);
    state->intervalMs = intervalMs;
    state->clock = std::move(clock);
    if (!state->clock) {
        state->timer.start();
        // Captures a plain pointer on purpose. Holding the shared_ptr inside a member of State
        // would make a cycle that is never freed, and the timer lives exactly as long as this
        // clock does.
        state->clock = [timer = &state->timer] { return timer->elapsed(); };
    }
    return [state](int done, int total) {
        const qint64 now = state->clock();
        // With an interval of 100 and calls at 0, 40 and 100 ms, the first and third are shown.
        // shown lets the first call through although last starts at 0, and done >= total makes
        // sure the final state appears.
        if (state->update && (!state->shown || done >= total || now - state->last >= state->intervalMs)) {
            state->shown = true;
            state->last = now;
            state->update(done, total);
        }
        // Asked on every call, even when the update was held back, so throttling doesn't delay a
        // cancel.
        return !(state->cancelled && state->cancelled());
    };
}

QStringList restoreChoices(const QList<BackupRecord> &records)
{
    QStringList choices;
    choices.reserve(records.size());
    // Keeps the order of records, which restoreChoiceIndex relies on. The two-argument arg fills
    // both marks in one pass, so a "%2" within the original path isn't taken for a mark.
    for (const BackupRecord &r : records)
        choices.append(QStringLiteral("%1  <-  %2").arg(r.original, r.backup));
    return choices;
}

// The position is also the index into the records the choices were built from, provided that list
// hasn't changed since. It is -1 for a text not in the list, so check it before indexing.
int restoreChoiceIndex(const QStringList &choices, const QString &chosen)
{
    return int(choices.indexOf(chosen));
}

// Only a successful restore is logged; on failure the store's message goes to the caller.
bool restoreBackup(BackupStore &store, OperationLog &log, const BackupRecord &record, QString *message)
{
    if (!store.restore(record, message))
        return false;
    log.append(QStringLiteral("restore"), record.original);
    return true;
}
