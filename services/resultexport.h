#pragma once

// The exports of the scan results: the text report, the files written by
// the export menu and dialog, and the copy of the checked files to a folder.
// The window gathers the data and shows the outcome; everything else is here.

#include "core/exportformats.h"
#include "core/scanrecords.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class OperationLog;

// The export formats: the export dialog's radio ids and the data of the
// quick-export actions.
struct ExportFormat { enum Value : int { CsvList = 0, TextList = 1, CopyToFolder = 2, BatchScript = 3 }; };

struct ExportData {
    QList<KestroCore::DuplicateGroup> groups;
    QStringList checkedPaths;  // the checked files, group by group
    QString scanModeName;      // the mode the scan ran with
    QDateTime generatedAt;     // the report's time stamp
    std::function<QString(qint64 bytes)> formatSize;
};

// The plain-text report, lines joined with "\n" and no line end after the
// last. Groups are numbered as written; with redact, paths and keys hide
// user names.
QString buildTextReport(const ExportData &data, const KestroCore::ExportOptions &options);

// The report for the clipboard: checked files only when any are checked,
// keys and times included, always redacted; and the status-bar text.
struct ClipboardReport {
    QString text;
    QString statusText;
};
ClipboardReport clipboardReport(const ExportData &data);

// Writes one export. The CSV, the text report and the script are written
// whole or not at all (an earlier file of that name then stays as it was).
// The script holds the checked files whatever checkedOnly says and never a
// redacted path. On success *message may hold a note for the completion box
// (paths the script left out; for the copy, the count and the failures); on
// failure it holds the reason.
bool writeExport(int format, const QString &outputPath, const ExportData &data,
                 const KestroCore::ExportOptions &options, QString *message);

// writeExport followed, on success only, by its log entry: "export" with the
// file's path, or "export_copy" with the folder.
struct ExportOutcome {
    bool ok = false;
    QString text; // for the "完成" box on success, the "错误" box on failure
};
ExportOutcome exportResults(int format, const QString &outputPath, const ExportData &data,
                            const KestroCore::ExportOptions &options, OperationLog &log);

// The proposed name of a quick export, "Kestro_yyyyMMdd_HHmm.<suffix>", and
// the save picker's filter of a format (CSV for any format without a file
// of its own).
QString quickExportFileName(int format, const QDateTime &now);
QString exportFileFilter(int format);
