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
class RulesPage;
class WizardSidebar;

// The program's icon.
QIcon makeAppIcon();

// The log as the viewer lists it: newest first, one "[time] action  detail"
// line each, every line ending in a line feed.
QString operationLogText(const QList<OperationLogEntry> &entries);

// The main window: a three-step wizard whose sidebar and pages are classes of
// their own (WizardSidebar, LocationsPage, RulesPage). The window wires them
// together and keeps the menus, the tray, the language, the scan thread and
// the window-wide state.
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
    // The restart's launch (true when the new process started), the quit
    // that follows it and the warning when it did not start; replaceable so
    // tests can take either road.
    std::function<bool(const QString &program, const QStringList &arguments)> startDetached;
    std::function<void()> quitApplication;
    std::function<void(const QString &title, const QString &text)> showWarning;

    WizardSidebar *sidebar() const { return wizardSidebar; }
    LocationsPage *locationsPage() const { return locations; }
    RulesPage *rulesPage() const { return rules; }
    QStackedWidget *pages() const { return wizardPages; }
    QPushButton *startButton() const;
    QPushButton *stopButton() const;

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
    void onThemeChanged();
    void showAndActivate();

    WizardSidebar *wizardSidebar = nullptr;
    LocationsPage *locations = nullptr;
    RulesPage *rules = nullptr;
    QStackedWidget *wizardPages = nullptr;
    QLabel *stepHintLabel = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    QActionGroup *languageGroup = nullptr;
    bool quitting = false;
    QThread *scanThread = nullptr;
    KestroCore::ScanWorker *scanWorker = nullptr;
    std::unique_ptr<BackupStore> backupStore;
    std::unique_ptr<OperationLog> operationLog;
};
