// Export benchmark: time to build the CSV list and the removal script of a
// large result, with checked-only listing and with redaction.
//
//   kestro-export-bench [--files N]   (N files in pairs, every second one checked)

#include "core/exportformats.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace KestroCore;

// Fills a list of two-file groups with made-up paths, sizes and times, then runs four exports on
// that data. The three CSV runs differ only in their options, so their figures compare directly,
// while the script run takes just the checked paths. Each run is a lambda returning its output
// size.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int files = 100000;
    const QStringList args = app.arguments();
    const int at = int(args.indexOf(QStringLiteral("--files")));
    // Text that is no number becomes 0 and is raised to 2, so at least one group exists. An odd
    // count rounds down: 7 makes 3 groups.
    if (at >= 0 && at + 1 < args.size())
        files = qMax(2, args.at(at + 1).toInt());

    QList<DuplicateGroup> groups;
    QStringList checked;
    for (int i = 0; i < files / 2; ++i) {
        DuplicateGroup group;
        // The group number in hex, zero-padded to 64 digits, keeps keys distinct and equally long.
        group.key = QStringLiteral("%1").arg(i, 64, 16, QLatin1Char('0'));
        for (int j = 0; j < 2; ++j) {
            FileEntry entry;
            entry.path = QStringLiteral("/home/someone/Pictures/%1/%2/IMG_%3.jpg").arg(i % 97).arg(j).arg(i);
            entry.size = 1000 + i;
            entry.modifiedMs = 1700000000000LL + i;
            group.files.append(entry);
        }
        checked.append(group.files.at(1).path);
        groups.append(group);
    }

    const auto run = [&](const char *label, auto &&work) {
        QElapsedTimer timer;
        timer.start();
        // The lambda also destroys the output it measured, so freeing it counts in the time.
        const qsizetype bytes = work();
        std::printf("%-28s %8lld ms  %10lld bytes\n", label, qint64(timer.elapsed()), qint64(bytes));
    };
    std::printf("%d files in %d groups, %d checked\n", files, files / 2, int(checked.size()));
    ExportOptions all;
    run("csv, every file", [&] { return csvExport(groups, checked, all).size(); });
    ExportOptions checkedOnly;
    checkedOnly.checkedOnly = true;
    run("csv, checked only", [&] { return csvExport(groups, checked, checkedOnly).size(); });
    ExportOptions redacted;
    redacted.redact = true;
    run("csv, redacted", [&] { return csvExport(groups, checked, redacted).size(); });
    run("removal script", [&] { return removalScript(checked).bytes.size(); });
    return 0;
}
