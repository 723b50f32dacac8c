#pragma once

#include "app/locationrow.h"
#include "core/scanworker.h"
#include "services/operationlog.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class BackupStore;
class OperationLog;
class QAction;
class QActionGroup;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDropEvent;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QThread;
class WizardStepRow;

// The program's icon.
QIcon makeAppIcon();

// A wizard page: title and hint above the body. Made without parent.
QWidget *makeWizardPage(QWidget *body, const QString &title, const QString &hint);

// The log as the viewer lists it: newest first, one "[time] action  detail"
// line each, every line ending in a line feed.
QString operationLogText(const QList<OperationLogEntry> &entries);

// The main window: a three-step wizard (locations, rules, results) with its
// sidebar, the menus, the tray icon and the scan thread. The pages of the
// scan setup, the scan run and the results join the class later.
class Kestro : public QMainWindow
{
    Q_OBJECT

public:
    Kestro();
    ~Kestro() override;

    void goToStep(int index);

    // The log viewer, filled and not yet shown; onViewLogs runs it modally.
    QDialog *createLogViewer();

    // The restart question, replaceable so tests can answer it; true only
    // for Yes. The default is a modal box over the window.
    std::function<bool(const QString &title, const QString &text)> askYesNo;

    // Location page seams for tests: the folder picker (empty when
    // cancelled), the drive picker's run (true when accepted), an
    // information box, and a Yes/No question whose default is No.
    std::function<QString(const QString &title)> pickFolder;
    std::function<bool(QDialog *dialog)> runDialog;
    std::function<void(const QString &title, const QString &text)> showInformation;
    std::function<bool(const QString &title, const QString &text)> confirmDefaultNo;

    void addScanLocation(const QString &path);
    void addExcludeDir(const QString &path);
    LocationRow readLocationRow(int row) const;
    // The enabled, unprotected rows with a path, in table order.
    QList<KestroCore::ScanRoot> scanRootsFromLocations() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onAddFolder();
    void onAddDrives();
    void onRemoveFolder();
    void onAddExclude();
    void onRemoveExclude();
    void onBrowseBackupRoot();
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
    void buildMenus();
    void setupTray();
    QWidget *buildWizardSidebar();
    QWidget *buildLocationPage();
    QTreeWidget *buildFolderTree();
    void addLocationRow(const LocationRow &row);
    void saveScanLocations();
    void setLocationIncluded(int row, bool included);
    void onLocationCellChanged(int row, int column);
    void saveExcludeDirs();
    bool handleDrop(QDropEvent *event, bool toLocations);
    void onThemeChanged();
    void showAndActivate();

    QLabel *brandBadge = nullptr;
    QStackedWidget *wizardPages = nullptr;
    QList<WizardStepRow *> stepRows;
    QTableWidget *locationTable = nullptr;
    QListWidget *excludeList = nullptr;
    QPushButton *addDrivesButton = nullptr;
    QComboBox *keepRuleCombo = nullptr;
    QCheckBox *skipHiddenCheck = nullptr;
    QCheckBox *skipSystemDirsCheck = nullptr;
    QCheckBox *autoBackupCheck = nullptr;
    QLineEdit *backupRootEdit = nullptr;
    bool updatingLocations = false;
    QPushButton *startButton = nullptr;
    QPushButton *stopButton = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    QActionGroup *languageGroup = nullptr;
    bool quitting = false;
    QThread *scanThread = nullptr;
    KestroCore::ScanWorker *scanWorker = nullptr;
    std::unique_ptr<BackupStore> backupStore;
    std::unique_ptr<OperationLog> operationLog;
};
