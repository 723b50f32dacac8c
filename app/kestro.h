#pragma once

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
class QCloseEvent;
class QDialog;
class QLabel;
class QPushButton;
class QShowEvent;
class QStackedWidget;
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

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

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
    void buildMenus();
    void setupTray();
    QWidget *buildWizardSidebar();
    void onThemeChanged();
    void showAndActivate();

    QLabel *brandBadge = nullptr;
    QStackedWidget *wizardPages = nullptr;
    QList<WizardStepRow *> stepRows;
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
