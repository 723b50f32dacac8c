/*
 * Turns scan results into a text report, CSV file, removal script or folder copy, and words the
 * outcome for the user. exportResults calls writeExport, which picks the writer by format, and
 * adds a log entry only when that succeeds. The helpers return a success flag and put their text
 * in a message string, a reason on failure or a note on success. buildTextReport serves both the
 * clipboard and the text file. Nothing is kept between calls: the data and options are passed in
 * each time.
 */
#include "services/resultexport.h"

#include "core/atomicfile.h"
#include "platform/filemoves.h"
#include "services/failurereason.h"
#include "services/fileoperations.h"
#include "services/language.h"
#include "services/operationlog.h"

#include <QDir>
#include <QSet>

using KestroCore::ExportOptions;
using KestroCore::FileEntry;

namespace {

// Lines of a list shown in a message box before the rest is only counted.
constexpr int kMaxListedProblems = 20;

QString sizeText(const ExportData &data, qint64 bytes)
{
    // An empty std::function throws when called, so without a formatter the plain byte count is
    // shown.
    return data.formatSize ? data.formatSize(bytes) : QString::number(bytes);
}

// The first problems, one per line, then how many more there are.
QString problemList(const QStringList &problems)
{
    // With 23 problems, 20 are listed and the last line counts the other 3; with exactly 20 no
    // counting line is added.
    QStringList lines = problems.mid(0, kMaxListedProblems);
    if (problems.size() > kMaxListedProblems)
        lines.append(trText("……另有 %1 项").arg(problems.size() - kMaxListedProblems));
    return lines.join(QLatin1Char('\n'));
}

QString shownPath(const QString &path)
{
    // A line break in a file name becomes a visible backslash and n, so each path keeps to one
    // line of the list and the line limit in problemList holds.
    return QString(path).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// The checked files, less the groups whose every file is checked: the script
// keeps at least one copy of every group. The header says how many groups
// it left out and why; the completion box names them.
bool writeRemovalScript(const QString &outputPath, const ExportData &data, QString *message)
{
    // Example: group A has 2 files, both checked, and group B has 3 files, 2 of them checked. A is
    // left out whole, B's two checked paths go into the script, and B's third file remains.
    const QList<int> leftOut = KestroCore::fullyCheckedGroups(data.groups, data.checkedPaths);
    QSet<QString> leftOutPaths;
    QStringList leftOutLines;
    for (const int g : leftOut) {
        QStringList paths;
        for (const FileEntry &file : data.groups.at(g).files) {
            leftOutPaths.insert(file.path);
            paths.append(shownPath(file.path));
        }
        // This number is the group's place in data.groups plus one. The text report numbers only
        // the groups it writes, so the two can differ when some groups have no checked file.
        leftOutLines.append(trText("[组 %1]").arg(g + 1) + QLatin1Char(' ') + paths.join(QLatin1String(", ")));
    }
    QStringList paths;
    for (const QString &path : data.checkedPaths) {
        if (!leftOutPaths.contains(path))
            paths.append(path);
    }
    const QString note = leftOut.isEmpty()
        ? QString()
        : trText("%1 个组的每个文件都已勾选，未写入此脚本：运行后每组至少保留一个副本。").arg(leftOut.size());
    const KestroCore::RemovalScript script = KestroCore::removalScript(paths, note);
    int error = 0;
    if (!KestroCore::writeWholeFile(outputPath, script.bytes, KestroCore::WholeFileMode::NotExecutable, &error)) {
        *message = withReason(trText("无法写入脚本: %1").arg(outputPath), error);
        return false;
    }
    // Both kinds of omission are reported, yet the export still counts as a success. With nothing
    // omitted the message ends up empty, which exportResults takes to mean there is no note to
    // show.
    QStringList notes;
    if (!leftOut.isEmpty())
        notes.append(trText("已跳过 %1 个每个文件都已勾选的组，每组至少保留一个副本：").arg(leftOut.size())
                     + QLatin1Char('\n') + problemList(leftOutLines));
    if (!script.skipped.isEmpty()) {
        QStringList shown;
        for (const QString &path : script.skipped)
            shown.append(shownPath(path));
        notes.append(trText("已跳过 %1 个含换行符的路径：").arg(script.skipped.size()) + QLatin1Char('\n')
                     + problemList(shown));
    }
    *message = notes.join(QLatin1Char('\n'));
    return true;
}

bool copyListedFiles(const QString &folder, const ExportData &data, const ExportOptions &options, QString *message)
{
    // Folder errors and single-file errors share one failure list. A folder that can't be used
    // leaves the count at 0, so the result is false without a separate return.
    int copied = 0;
    QStringList failures;
    // A relative folder would land wherever the program was started.
    int error = 0;
    if (!QDir::isAbsolutePath(folder)) {
        failures.append(withReason(trText("无法创建目标目录: %1").arg(folder), trText("不是完整路径")));
    } else if (!KestroPlatform::makeFolderPath(folder, &error)) {
        failures.append(withReason(trText("无法创建目标目录: %1").arg(folder), error));
    } else {
        KestroCore::forEachListedFile(data.groups, data.checkedPaths, options.checkedOnly,
                                      [&](int, const FileEntry &file) {
                                          QString failure;
                                          // One failed copy doesn't stop the rest; its text is
                                          // collected and the walk goes on.
                                          if (copyFileToFolder(file.path, folder, &failure))
                                              ++copied;
                                          else
                                              failures.append(failure);
                                      });
    }
    *message = trText("已复制 %1 个文件").arg(copied);
    if (!failures.isEmpty())
        *message += QLatin1Char('\n') + trText("失败 %1 个：").arg(failures.size()) + QLatin1Char('\n')
                    + problemList(failures);
    // Partial success is success: 3 copied and 2 failed gives true, with the failures listed in
    // the message. Nothing copied gives false, also when there was no file to copy.
    return copied > 0;
}

} // namespace

QString buildTextReport(const ExportData &data, const ExportOptions &options)
{
    QStringList lines;
    lines << trText("Kestro 重复文件扫描报告")
          << trText("生成时间: %1").arg(data.generatedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
          << trText("扫描模式: %1").arg(data.scanModeName);
    if (options.checkedOnly)
        lines << trText("范围: 仅已勾选文件");
    if (options.redact)
        lines << trText("说明: 路径已脱敏（用户名已隐藏）");

    int groupsWritten = 0;
    int filesWritten = 0;
    // Files are gathered per group first: the group line counts them.
    int currentGroup = -1;
    QStringList groupFiles;
    const auto flushGroup = [&] {
        // Nothing is pending before the first group, when currentGroup is still -1 and must not be
        // used as an index.
        if (currentGroup < 0 || groupFiles.isEmpty())
            return;
        const QString &key = data.groups.at(currentGroup).key;
        // The counter rises only when a group is really written. If only the first and third
        // groups have listed files, they appear as 1 and 2, matching the total at the end.
        QString header = trText("[组 %1]").arg(++groupsWritten);
        if (options.withKeyAndTime && !key.isEmpty())
            header += trText(" 键: %1").arg(options.redact ? KestroCore::redactGroupKey(key) : key);
        header += trText("  (%1 个文件)").arg(groupFiles.size());
        lines << QString() << header;
        lines += groupFiles;
        filesWritten += int(groupFiles.size());
        // The list is reused for the next group; left filled, it would repeat these files there
        // and count them twice.
        groupFiles.clear();
    };
    KestroCore::forEachListedFile(data.groups, data.checkedPaths, options.checkedOnly,
                                  [&](int group, const FileEntry &file) {
                                      // A change of group number closes the previous group, so
                                      // this relies on the files of one group arriving in one run.
                                      if (group != currentGroup) {
                                          flushGroup();
                                          currentGroup = group;
                                      }
                                      const QString path = options.redact ? KestroCore::redactUserPath(file.path)
                                                                          : file.path;
                                      // Both values go into one arg call, so a "%2" inside a file
                                      // name is not mistaken for a placeholder.
                                      QString line = QStringLiteral("  • %1 (%2)").arg(path, sizeText(data, file.size));
                                      // A time of zero or less counts as unknown and is left out,
                                      // rather than shown as a day around 1970.
                                      if (options.withKeyAndTime && file.modifiedMs >= 1)
                                          line += QStringLiteral("  %1").arg(
                                              QDateTime::fromMSecsSinceEpoch(file.modifiedMs)
                                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm")));
                                      groupFiles << line;
                                  });
    // No later file triggers the flush of the last group, so it is done here, before the totals
    // are read.
    flushGroup();
    lines << QString() << trText("共 %1 组重复、%2 个文件").arg(groupsWritten).arg(filesWritten);
    return lines.join(QLatin1Char('\n'));
}

ClipboardReport clipboardReport(const ExportData &data)
{
    const bool anyChecked = !data.checkedPaths.isEmpty();
    ExportOptions options;
    options.checkedOnly = anyChecked;
    options.withKeyAndTime = true;
    options.redact = true;
    return {buildTextReport(data, options),
            trText("已复制清单到剪贴板（%1，路径已脱敏）")
                .arg(anyChecked ? trText("仅勾选文件") : trText("全部重复文件"))};
}

bool writeExport(int format, const QString &outputPath, const ExportData &data, const ExportOptions &options,
                 QString *message)
{
    // The caller may pass a null message, but the helpers write through their pointer unchecked;
    // they get the address of this string instead.
    QString ignored;
    QString &text = message ? *message : ignored;
    // Text left from an earlier call would otherwise pass for a note, since a successful CSV or
    // text export sets none.
    text.clear();
    switch (format) {
    case ExportFormat::CsvList:
    case ExportFormat::TextList: {
        const QByteArray bytes =
            format == ExportFormat::CsvList
                ? KestroCore::csvExport(data.groups, data.checkedPaths, options)
                : buildTextReport(data, options).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
        int error = 0;
        if (!KestroCore::writeWholeFile(outputPath, bytes, KestroCore::WholeFileMode::Usual, &error)) {
            text = withReason(trText("无法写入文件: %1").arg(outputPath), error);
            return false;
        }
        return true;
    }
    case ExportFormat::CopyToFolder:
        return copyListedFiles(outputPath, data, options, &text);
    case ExportFormat::BatchScript:
        // Never redacted: a script must name the real files.
        return writeRemovalScript(outputPath, data, &text);
    default:
        text = trText("未知导出格式。");
        return false;
    }
}

ExportOutcome exportResults(int format, const QString &outputPath, const ExportData &data,
                            const ExportOptions &options, OperationLog &log)
{
    QString message;
    ExportOutcome outcome;
    outcome.ok = writeExport(format, outputPath, data, options, &message);
    if (!outcome.ok) {
        outcome.text = message.isEmpty() ? trText("导出失败。") : message;
    } else if (format == ExportFormat::CopyToFolder) {
        // The result of the append is not used: a log that can't be written does not turn a
        // finished export into a failure.
        log.append(QStringLiteral("export_copy"), outputPath);
        outcome.text = trText("已复制文件到：%1\n%2").arg(outputPath, message);
    } else {
        log.append(QStringLiteral("export"), outputPath);
        outcome.text = trText("已导出：%1").arg(outputPath);
        if (!message.isEmpty())
            outcome.text += QLatin1Char('\n') + message;
    }
    return outcome;
}

QString quickExportFileName(int format, const QDateTime &now)
{
    // Capital MM is the month and small mm the minute, so 14:07 ends the name in "_1407". Two
    // names proposed within the same minute are equal.
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd_HHmm"));
    switch (format) {
    case ExportFormat::TextList:
        return QStringLiteral("Kestro_%1.txt").arg(stamp);
    case ExportFormat::BatchScript:
        return QStringLiteral("Kestro_%1.sh").arg(stamp);
    default:
        return QStringLiteral("Kestro_%1.csv").arg(stamp);
    }
}

// The suffixes here must stay in step with those of quickExportFileName, or the picker would
// filter out the name it proposes.
QString exportFileFilter(int format)
{
    switch (format) {
    case ExportFormat::TextList:
        return trText("文本 (*.txt)");
    case ExportFormat::BatchScript:
        return trText("Shell 脚本 (*.sh)");
    default:
        return QStringLiteral("CSV (*.csv)");
    }
}
