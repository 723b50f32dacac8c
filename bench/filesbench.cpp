// File services benchmark: milliseconds per batch, and per file, of the
// operations the removal actions call for many files at once.
//
//   kestro-files-bench [--files N] [--dir PATH]
//
// PATH (default: a temporary folder) decides the file system measured. The
// trash used is one of the bench's own, never the user's.

#include "services/backupstore.h"
#include "services/fileoperations.h"
#include "services/operationlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Times backup, restore, trash, move, hard link and log calls on small files written under one
// temporary folder. Each stage that uses up files gets a fresh set in its own subfolder, made
// before its clock starts, so creation is not measured. The restore stages depend on the backup
// stage, because they work from the index it leaves.
QStringList makeFiles(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << QStringLiteral("%1/file%2.jpg").arg(folder).arg(i);
        QFile f(paths.back());
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(4096, char('a' + i % 26)));
    }
    return paths;
}

// The work returns how many items succeeded, printed beside the count asked for. The time per file
// divides by the count asked for, so failures weigh in it too: 500 ms for 2000 files prints 0.250.
// A count of 0 prints 0.0 instead of dividing.
void measure(const char *what, int count, const std::function<int()> &run)
{
    QElapsedTimer timer;
    timer.start();
    const int done = run();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%-28s %6d of %6d  %9.1f ms  %7.3f ms/file\n", what, done, count, ms, count ? ms / count : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int files = 2000;
    QString base;
    const QStringList args = app.arguments();
    // Stopping one short of the end guarantees each option a value.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--files"))
            files = args[++i].toInt();
        else if (args[i] == QLatin1String("--dir"))
            base = args[++i];
    }
    // Declared before the store and the log, so it is destroyed after them, and takes the whole
    // folder with it.
    QTemporaryDir dir(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/kestro-files-bench-XXXXXX")
                                     : base + QStringLiteral("/kestro-files-bench-XXXXXX"));
    if (!dir.isValid() || files <= 0) {
        std::fprintf(stderr, "no folder to work in\n");
        return 1;
    }
    const QString root = dir.path();
    // Set before the first file operation, so lookups of the home or data folder through the
    // environment land under root.
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/home/.local/share")));
    std::printf("%d files of 4 KiB in %s\n", files, qPrintable(root));

    BackupStore store(root + QStringLiteral("/Backup"));
    const QStringList toBackUp = makeFiles(root + QStringLiteral("/b"), files);
    measure("backup batch", files, [&] { return store.moveToBackup(toBackUp, {}).moved; });
    const QList<BackupRecord> records = store.readIndex();
    // Single restores stop at 200. With 2000 records, the batch below gets the other 1800; with
    // 200 or fewer it gets an empty list.
    const int restores = int(qMin<qsizetype>(200, records.size()));
    measure("restore, one at a time", restores, [&] {
        int ok = 0;
        for (int i = 0; i < restores; ++i)
            ok += store.restore(records[i]) ? 1 : 0;
        return ok;
    });
    const QList<BackupRecord> rest = records.mid(restores);
    measure("restoreAll, the rest", int(rest.size()), [&] { return store.restoreAll(rest, {}).restored; });

    const QStringList toTrash = makeFiles(root + QStringLiteral("/t"), files);
    measure("trash", files, [&] { return moveToRecycleBin(toTrash, {}).succeeded; });

    const QStringList toMove = makeFiles(root + QStringLiteral("/m"), files);
    measure("move to folder", files, [&] {
        return applyRemovalMethod(RemovalMethod::MoveToFolder, toMove, root + QStringLiteral("/moved"), {}, {}).succeeded;
    });

    QStringList copies = makeFiles(root + QStringLiteral("/h"), files);
    // Taken out of the list so that the kept file is never linked to itself: 2000 files give 1999
    // calls.
    const QString kept = copies.takeFirst();
    measure("hard link, file by file", int(copies.size()), [&] {
        int ok = 0;
        for (const QString &copy : copies)
            ok += applyRemovalMethod(RemovalMethod::HardLink, { copy }, {}, kept, {}).succeeded;
        return ok;
    });

    // The 200 appends are fixed, whatever --files says.
    OperationLog log(root + QStringLiteral("/ops.log.enc"));
    measure("log appends", 200, [&] {
        int ok = 0;
        for (int i = 0; i < 200; ++i)
            ok += log.append(QStringLiteral("remove_batch"), QStringLiteral("method=1 count=%1").arg(i)) ? 1 : 0;
        return ok;
    });
    return 0;
}
