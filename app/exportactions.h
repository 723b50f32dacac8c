#pragma once

#include "services/resultexport.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class ExportDialog;
class OperationLog;
class QWidget;

// The results page's ways out for the results: the report on the
// clipboard, the quick exports of the export menu and the export dialog.
// Each refuses an empty result, writes through resultexport and reports in
// a box; the window forwards its slots here.
class ExportActions : public QObject
{
    Q_OBJECT

public:
    // data gives the results as they stand (its generatedAt is set here from
    // the clock); log receives one entry per successful export.
    ExportActions(QWidget *window, OperationLog &log, std::function<ExportData()> data);

    // False, after a notice, when there is nothing to export.
    bool canExport();
    void copyResultsText();
    // One format with the default options, to a file or folder picked here.
    void quickExport(int format);
    void exportWithDialog();

    // Seams for tests; the defaults are the toolkit's dialogs, boxes,
    // clipboard and the window's status bar. An empty answer is a cancel.
    std::function<QDateTime()> clock;
    std::function<QString(const QString &caption, const QString &proposedName, const QString &filter)> pickSaveFile;
    std::function<QString(const QString &title)> pickFolder;
    std::function<bool(ExportDialog &dialog)> runDialog;
    std::function<void(const QString &title, const QString &text)> showInformation;
    std::function<void(const QString &title, const QString &text)> showWarning;
    std::function<void(const QString &text)> setClipboardText;
    std::function<void(const QString &text, int timeoutMs)> showStatus;

private:
    ExportData currentData() const;
    bool hasResults(const ExportData &data);
    void runExport(int format, const QString &path, const ExportData &data, const KestroCore::ExportOptions &options);

    QWidget *m_window;
    OperationLog &m_log;
    std::function<ExportData()> m_data;
};
