// Batch-action benchmark: the cost of the checks every file passes before a
// removal (lstat of the copy and of its group's kept file), and of whole
// batches run through the file operations and the backup store, on a
// generated tree of small files.
//
//   kestro-batch-bench [--files N] [--group-size K] [--dir PARENT]
//   (N files in groups of K, every file but the first of a group checked;
//   the trash used is one made in the work folder)

#include "core/removalplan.h"
#include "core/selection.h"
#include "services/backupstore.h"
#include "services/fileoperations.h"
#include "services/batchactions.h"
#include "services/operationlog.h"
#include "tests/support/scanfixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace KestroCore;

namespace {

// A name given as the last argument has no value and yields the fallback. Text that is not a
// number yields 0, which main raises to its minimum of 2.
int intArgument(const QStringList &args, const char *name, int fallback)
{
    const int at = int(args.indexOf(QLatin1String(name)));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

ScanResult makeTree(const QString &root, int files, int groupSize)
{
    ScanResult result;
    // The last group takes what remains: 10 files in groups of 4 make groups of 4, 4 and 2.
    for (int g = 0; g * groupSize < files; ++g) {
        DuplicateGroup group;
        // Groups are spread over at most 100 folders. Groups 0 and 100 share d0, and the group
        // number in the file name keeps their files apart.
        const QString folder = root + QStringLiteral("/d%1").arg(g % 100);
        QDir().mkpath(folder);
        for (int j = 0; j < groupSize && g * groupSize + j < files; ++j) {
            const QString path = folder + QStringLiteral("/g%1_%2.bin").arg(g).arg(j);
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                continue;
            // The bytes are the same within a group and differ between groups: group 7 gets 64
            // bytes of "7", group 12 gets "12" 64 times, which is 128 bytes.
            file.write(QByteArray::number(g).repeated(64));
            file.close();
            // The file is closed first, so its buffered bytes are written out before scannedFile
            // gets the path.
            group.files.append(scannedFile(path));
        }
        result.groups.append(group);
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A group needs one file to keep and at least one to remove, hence the lower limit of 2 for
    // both values.
    const int files = qMax(2, intArgument(args, "--files", 20000));
    const int groupSize = qMax(2, intArgument(args, "--group-size", 4));
    const int at = int(args.indexOf(QStringLiteral("--dir")));
    // The folder and all that is left in it are removed when work goes out of scope at the end of
    // main. It is declared before the log and the stores, so it outlives them.
    QTemporaryDir work(at >= 0 && at + 1 < args.size() ? args.at(at + 1) + QStringLiteral("/kestro-batch-XXXXXX")
                                                       : QDir::tempPath() + QStringLiteral("/kestro-batch-XXXXXX"));
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a work folder\n");
        return 1;
    }

    // Inside the lambda, work is the callable being timed, not the folder. Its return value is
    // printed as the number of files done, while the rate is worked out from count, the number
    // asked for.
    const auto timed = [](const char *label, int count, auto &&work) {
        QElapsedTimer timer;
        timer.start();
        const int done = work();
        // At least 1 ms, so the division below can't be by zero. 15000 files in 500 ms print as
        // 30000 files/s.
        const qint64 ms = qMax<qint64>(1, timer.elapsed());
        std::printf("%-34s %7lld ms  %7d files  %9.0f files/s\n", label, ms, done, count * 1000.0 / ms);
    };

    OperationLog log(work.path() + QStringLiteral("/ops.log.enc"));
    log.machineId = QByteArray("bench");
    int updates = 0;
    int calls = 0;
    const FileProgressCallback progress = throttledProgress([&](int, int) { ++updates; }, [&] {
        ++calls;
        return false;
    });

    // The text also names the round's folder, "back_up" for the second, so each round works on a
    // tree of its own.
    for (const char *what : { "delete permanently", "back up" }) {
        const QString root =
                work.path() + QLatin1Char('/') + QString::fromLatin1(what).replace(QLatin1Char(' '), QLatin1Char('_'));
        const ScanResult result = makeTree(root, files, groupSize);
        CheckStates checks;
        selectAllDuplicates(result, checks);
        // With the defaults, 20000 files in groups of 4 make 5000 groups and 15000 checked files.
        const int checked = int(checkedFilePaths(result, checks).size());
        std::printf("%s: %d files in %d groups, %d checked\n", what, files, int(result.groups.size()), checked);

        const PlanRules rules;
        // Making the plan is part of the measured time. Only checks are counted here, and the
        // whole batch below then works on the same tree.
        timed("  plan and guard (lstat each)", checked, [&] {
            const RemovalPlan plan = planBatch(result, checks, rules);
            const RemovalGuard guard(plan, rules);
            int go = 0;
            for (const PlannedFile &f : plan.files)
                go += guard.check(f).go ? 1 : 0;
            return go;
        });

        BatchRequest request;
        if (QLatin1String(what) == QLatin1String("back up"))
            request.kind = BatchKind::Backup;
        else
            request.method = RemovalMethod::DeletePermanently;
        BackupStore store(root + QStringLiteral("/backup"));
        // Both rounds share one progress callback, so its counters start again from zero before
        // each batch.
        updates = calls = 0;
        timed(request.kind == BatchKind::Backup ? "  whole batch (guard and move)" : "  whole batch (guard and delete)",
              checked, [&] { return runBatch(request, result, checks, store, log, progress).done; });
        std::printf("  progress: %d calls, %d label updates\n", calls, updates);
    }

    // The store on its own, for comparison with the backup batch above.
    const QString root = work.path() + QStringLiteral("/store_alone");
    // A fresh tree, since the earlier rounds have used up the checked files of theirs.
    const ScanResult result = makeTree(root, files, groupSize);
    CheckStates checks;
    selectAllDuplicates(result, checks);
    const QStringList paths = checkedFilePaths(result, checks);
    BackupStore store(root + QStringLiteral("/backup"));
    std::printf("back up through the store alone: %d files\n", int(paths.size()));
    timed("  moveToBackup", int(paths.size()), [&] { return store.moveToBackup(paths, {}).moved; });
    // The index is read outside the timed part, so the figure for restoreAll covers the restoring
    // alone. It restores what the store has recorded, which is also the count used for the rate.
    const QList<BackupRecord> records = store.readIndex();
    timed("  restoreAll", int(records.size()), [&] { return store.restoreAll(records, {}).restored; });

    // The trash of the work folder's volume is the home trash here: the
    // data home points into the work folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.path() + QStringLiteral("/data")));
    const QString trashRoot = work.path() + QStringLiteral("/trash_batch");
    const ScanResult trashResult = makeTree(trashRoot, files, groupSize);
    CheckStates trashChecks;
    selectAllDuplicates(trashResult, trashChecks);
    const QStringList trashPaths = checkedFilePaths(trashResult, trashChecks);
    std::printf("move to the trash: %d files\n", int(trashPaths.size()));
    timed("  moveToRecycleBin", int(trashPaths.size()),
          [&] { return moveToRecycleBin(trashPaths, {}).succeeded; });
    return 0;
}
