#pragma once

#include "app/locationrow.h"
#include "core/scanrecords.h"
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
class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDateEdit;
class QDialog;
class QDropEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QThread;
class QTimeEdit;
class QTreeWidget;
class WizardStepRow;

// The program's icon.
QIcon makeAppIcon();

// A wizard page: title and hint above the body. Made without parent.
QWidget *makeWizardPage(QWidget *body, const QString &title, const QString &hint);

// The log as the viewer lists it: newest first, one "[time] action  detail"
// line each, every line ending in a line feed.
QString operationLogText(const QList<OperationLogEntry> &entries);

// A titled rule section: header (icon text, title, help button) over the
// body in a scroll area. Made without parent.
QFrame *makeRuleSection(const QString &title, const QString &iconText, const QString &helpText, QWidget *body);

// Appends one tag row: editable name combo, match-mode combo, remove button
// whose clicked(bool) goes to removeSlot (a SLOT() signature) of receiver.
void addTagRow(QTableWidget *table, const QStringList &choices, QObject *receiver, const char *removeSlot);

// The row whose cells hold the button, or -1.
int rowOfButton(QTableWidget *table, QObject *button);

// The rules of a tag table in row order; blank names and Ignore rows are left out.
QList<KestroCore::TagRule> tagRulesFromTable(QTableWidget *table);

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

    // Translated name of the current search mode; empty when no tab is current.
    QString currentModeName() const;

    // Copies the criteria section into criteria and the filter section into
    // filter; filter fields the section does not own keep the caller's values.
    void collectCriteriaAndFilters(KestroCore::DuplicateCriteria &criteria, KestroCore::SearchFilter &filter) const;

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
    void onSearchTabChanged();
    void onAddImageTag();
    void onRemoveImageTag();
    void onAddAudioTag();
    void onRemoveAudioTag();
    void onAddVideoTag();
    void onRemoveVideoTag();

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
    QWidget *buildSearchModePage();
    QWidget *buildGeneralModePage();
    QWidget *buildImageModePage();
    QWidget *buildAudioModePage();
    QWidget *buildVideoModePage();
    void fitModeTabHeight();
    QWidget *buildCriteriaSection();
    QWidget *buildFilterSection();
    void applyExtensionPreset(const QString &extensions, bool allTypes);

    QLabel *brandBadge = nullptr;
    QTabWidget *searchModeTabs = nullptr;
    QStackedWidget *wizardPages = nullptr;
    QList<WizardStepRow *> stepRows;
    QButtonGroup *contentMatchGroup = nullptr;
    QCheckBox *sameContentCheck = nullptr;
    QCheckBox *similarContentCheck = nullptr;
    QCheckBox *ignoreContentCheck = nullptr;
    QSpinBox *similarityPercentSpin = nullptr;
    QComboBox *imagePrecisionCombo = nullptr;
    QCheckBox *sameDimensionsCheck = nullptr;
    QSpinBox *dimensionToleranceSpin = nullptr;
    QCheckBox *sameAspectRatioCheck = nullptr;
    QCheckBox *findRotatedCheck = nullptr;
    QCheckBox *findFlippedCheck = nullptr;
    QCheckBox *matchHistogramCheck = nullptr;
    QCheckBox *groupByShotTimeCheck = nullptr;
    QSpinBox *shotTimeWindowSpin = nullptr;
    QCheckBox *groupByGpsCheck = nullptr;
    QSpinBox *gpsDistanceSpin = nullptr;
    QCheckBox *useRawEmbeddedJpegCheck = nullptr;
    QCheckBox *useFeatureCacheCheck = nullptr;
    QGroupBox *imageTagsGroup = nullptr;
    QTableWidget *imageTagTable = nullptr;
    QComboBox *audioMethodCombo = nullptr;
    QCheckBox *audioMatchDurationCheck = nullptr;
    QSpinBox *audioDurationToleranceSpin = nullptr;
    QGroupBox *audioTagsGroup = nullptr;
    QTableWidget *audioTagTable = nullptr;
    QComboBox *videoMethodCombo = nullptr;
    QCheckBox *videoMatchDurationCheck = nullptr;
    QTimeEdit *videoDurationToleranceEdit = nullptr;
    QGroupBox *videoTagsGroup = nullptr;
    QTableWidget *videoTagTable = nullptr;
    QCheckBox *sameNameCheck = nullptr;
    QCheckBox *sameExtensionCheck = nullptr;
    QCheckBox *similarNameCheck = nullptr;
    QCheckBox *ignoreCopyWordsCheck = nullptr;
    QCheckBox *sameSizeCheck = nullptr;
    QSpinBox *sizeToleranceSpin = nullptr;
    QComboBox *sizeToleranceUnitCombo = nullptr;
    QCheckBox *sameCreatedCheck = nullptr;
    QCheckBox *createdDateOnlyCheck = nullptr;
    QCheckBox *sameModifiedCheck = nullptr;
    QCheckBox *modifiedDateOnlyCheck = nullptr;
    QCheckBox *sameDriveCheck = nullptr;
    QCheckBox *sameFolderNameCheck = nullptr;
    QCheckBox *matchFullPathCheck = nullptr;
    QSpinBox *pathDepthSpin = nullptr;
    QCheckBox *matchPathUnderRootCheck = nullptr;
    QCheckBox *ignoreSameFolderGroupsCheck = nullptr;
    QCheckBox *caseSensitiveCheck = nullptr;
    QSpinBox *textToleranceSpin = nullptr;
    QCheckBox *allTypesCheck = nullptr;
    QCheckBox *includeRawCheck = nullptr;
    QCheckBox *anySizeCheck = nullptr;
    QCheckBox *skipZeroBytesCheck = nullptr;
    QCheckBox *anyDateCheck = nullptr;
    QDateEdit *createdFromEdit = nullptr;
    QDateEdit *createdToEdit = nullptr;
    QDateEdit *modifiedFromEdit = nullptr;
    QDateEdit *modifiedToEdit = nullptr;
    QCheckBox *excludeFolderNamesCheck = nullptr;
    QCheckBox *anyDimensionsCheck = nullptr;
    QSpinBox *minWidthSpin = nullptr;
    QSpinBox *minHeightSpin = nullptr;
    QSpinBox *maxWidthSpin = nullptr;
    QSpinBox *maxHeightSpin = nullptr;
    QCheckBox *countHardLinksCheck = nullptr;
    QCheckBox *excludeHardLinkedCheck = nullptr;
    QLineEdit *includedExtsEdit = nullptr;
    QLineEdit *excludedExtsEdit = nullptr;
    QSpinBox *minSizeSpin = nullptr;
    QSpinBox *maxSizeSpin = nullptr;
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
