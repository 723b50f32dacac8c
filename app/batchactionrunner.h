#pragma once

#include "core/selection.h"
#include "services/batchactions.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class BackupStore;
class FileRemovalDialog;
class OperationLog;
class QProgressDialog;
class QWidget;

// Prepares the dialog (title, cancel text, window-modal, range, label with
// %1 done and %2 total), shows it and returns a callback that drives it:
// the label at most every 50 ms, the cancel state at every call.
FileProgressCallback bindFileProgressDialog(QProgressDialog &dialog, const QString &labelFormat, int total);

// Asks for one of items in a modal list over parent, sized to fit the
// screen; the chosen item, or an empty string when cancelled.
QString chooseFromList(QWidget *parent, const QString &title, const QString &label, const QStringList &items);

// The results page's three actions that change files on disk: remove the
// checked files by the method the removal dialog asks for, move them into
// the backup folder, restore one backed-up file. Each asks, runs under a
// window-modal progress dialog, logs once and reports in a box. Every box
// goes through the seams below, so tests answer them without timers.
class BatchActionRunner : public QObject
{
    Q_OBJECT

public:
    BatchActionRunner(QWidget *window, BackupStore &store, OperationLog &log);

    void deleteSelected(const KestroCore::ScanResult &result, const KestroCore::CheckStates &checks);
    void backupSelected(const KestroCore::ScanResult &result, const KestroCore::CheckStates &checks);
    void restoreBackup();

    // Seams; each defaults to the modal box over the window.
    std::function<void(const QString &title, const QString &text)> showInformation;
    std::function<void(const QString &title, const QString &text)> showWarning;
    // Yes/No with No as the default; true only for Yes.
    std::function<bool(const QString &title, const QString &text)> confirmDefaultNo;
    // Runs the removal dialog; true when accepted.
    std::function<bool(FileRemovalDialog &dialog)> runRemovalDialog;
    // The chosen item, or empty when cancelled.
    std::function<QString(const QString &title, const QString &label, const QStringList &items)> chooseItem;
    // Called at every progress call, before the cancel state is read (tests
    // press Cancel from here).
    std::function<void(QProgressDialog &dialog, int done, int total)> onProgress;
    // Passed on to the batch (lstat and trash).
    BatchSeams seams;

private:
    BatchOutcome run(const BatchRequest &request, const KestroCore::ScanResult &result,
                     const KestroCore::CheckStates &checks, const QString &labelFormat, int total);
    bool refuseUnusableFolder(const BatchRequest &request);

    QWidget *m_window;
    BackupStore &m_store;
    OperationLog &m_log;
};
