#pragma once

#include "core/scanrecords.h"
#include "core/scanworker.h"
#include "services/operationlog.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class BackupStore;
class BatchActionRunner;
class ExportActions;
struct ExportData;
class LocationsPage;
class OperationLog;
class QAction;
class QActionGroup;
class QCloseEvent;
class QDialog;
class QLabel;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class QThread;
class ResultsPage;
class RulesPage;
class WizardSidebar;

// The program's icon.
QIcon makeAppIcon();

// Whether the window finds a system tray when it is built; by default the
// desktop is asked. Tests put a tray where the platform has none.
std::function<bool()> &systemTrayAvailable();

// The log as the viewer lists it: newest first, one "[time] action  detail"
// line each, every line ending in a line feed.
QString operationLogText(const QList<OperationLogEntry> &entries);

// The main window: a three-step wizard whose sidebar and pages are classes of
// their own (WizardSidebar, LocationsPage, RulesPage, ResultsPage). The window
// wires them together, builds a scan's options from the pages, runs the scan
// on its thread and hands the result to the results page; it keeps the menus,
// the tray, the language and the window-wide state.
class Kestro : public QMainWindow
{
    Q_OBJECT

public:
    Kestro();
    ~Kestro() override;

    void goToStep(int index);

    // Translated name of the current search mode; empty when no tab is current.
    QString currentModeName() const;

    // Copies the criteria section into criteria and the filter section into
    // filter; filter fields the section does not own keep the caller's values.
    void collectCriteriaAndFilters(KestroCore::DuplicateCriteria &criteria, KestroCore::SearchFilter &filter) const;

    // A running scan locks the locations and rules pages and their steps;
    // the results step stays reachable.
    void setSetupLocked(bool locked);

    // The log viewer, filled and not yet shown; onViewLogs runs it modally.
    QDialog *createLogViewer();

    // The restart question, replaceable so tests can answer it; true only
    // for Yes. The default is a modal box over the window.
    std::function<bool(const QString &title, const QString &text)> askYesNo;
    // The restart's launch (true when the new process started), the quit of
    // every real exit (QCoreApplication::quit by default) and the warning
    // when the launch failed; replaceable so tests can take either road.
    std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
    std::function<void()> quitApplication;
    std::function<void(const QString &title, const QString &text)> showWarning;
    // The balloon of a window closed to the tray.
    std::function<void(const QString &title, const QString &text)> showTrayMessage;

    // The scan's options from the pages as they stand; changes nothing.
    KestroCore::ScanOptions collectScanOptions() const;
    // The confirmation box's text for options.
    QString buildScanConfirmText(const KestroCore::ScanOptions &options) const;
    // Asks unless skipScanConfirm is set; true to start. A ticked "don't ask"
    // sets the flag, which the start then saves with its other settings.
    bool confirmScanStart(const KestroCore::ScanOptions &options);
    void setScanRunning(bool running);
    bool isScanRunning() const { return scanRunning; }
    // The footer's status line of the results page.
    void setStatusText(const QString &text);

    // The last finished scan's result and the marks: one byte per file of
    // each group, the one record every batch action reads. Both live in the
    // results page, which shows them.
    const KestroCore::ScanResult &scanResult() const;
    const QList<QByteArray> &checkStates() const;

    // The exports of the results; tests answer its dialogs and boxes.
    ExportActions &exportActions();
    // False, after a notice, when there are no groups to export.
    bool canExport();
    // The results, the marks and the mode of the scan, as the exports read them.
    ExportData exportData() const;

    // Prompts of the scan run, replaceable so tests can answer them. The
    // confirmation returns true for "开始扫描" and reports the "不再显示此确认"
    // box in dontAskAgain; warnings go through showWarning above.
    std::function<bool(const QString &title, const QString &text, bool *dontAskAgain)> askScanConfirmation;

    WizardSidebar *sidebar() const { return wizardSidebar; }
    KestroCore::ScanWorker *worker() const { return scanWorker; }
    QStackedWidget *pages() const { return wizardPages; }
    QPushButton *startButton() const;
    QPushButton *stopButton() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public slots:
    void onStartScan();
    void onStopScan();
    void onScanProgress(KestroCore::ScanProgress progress);
    void onScanFinished(KestroCore::ScanResult result);
    void onScanFailed(QString message);

    // The batch actions of the results page; each button reaches its slot once.
    void onAutoSelect();
    void onSelectAllDupes();
    void onSelectGroupDupes(int group);
    void onInvertSelection();
    void onClearResults();
    void onDeleteSelected();
    void onBackupSelected();
    void onRestoreBackup();
    void onExportResults();
    void onCopyResultsText();
    void onQuickExport(int format);

private slots:
    void onViewLogs();
    void onAbout();
    void onOpenHashTool();
    void onOpenOptions();
    void onUiLanguageActionTriggered(QAction *action);
    void onUiLanguageChanged();
    void onOpenDataFolder();
    void onQuitFully();
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void buildUi();
    // The minimum size: 1280 x 800, or the room the screen has when that is less.
    void fitToScreen();
    void buildMenus();
    void setupTray();
    void onThemeChanged();
    void showAndActivate();
    // Ends the program for good: the close events the quit sends then pass
    // the tray by, so no hidden instance stays behind.
    void quitForGood();
    void connectResultsPage();
    // The backup folder a start uses: the edit's text trimmed, the data
    // folder's "Backup" when empty; empty when the text is relative.
    QString startBackupRoot() const;
    QString modeStatusLine() const;

    WizardSidebar *wizardSidebar = nullptr;
    LocationsPage *locations = nullptr;
    RulesPage *rules = nullptr;
    ResultsPage *results = nullptr;
    bool scanRunning = false;
    // The mode the last scan ran with, for the report: the tab may have
    // changed since.
    QString scanModeName;
    ExportActions *exports = nullptr;
    QStackedWidget *wizardPages = nullptr;
    QLabel *stepHintLabel = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    QActionGroup *languageGroup = nullptr;
    bool quitting = false;
    QThread *scanThread = nullptr;
    KestroCore::ScanWorker *scanWorker = nullptr;
    std::unique_ptr<BackupStore> backupStore;
    std::unique_ptr<OperationLog> operationLog;
    BatchActionRunner *batchRunner = nullptr;
};
