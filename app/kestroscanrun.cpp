// The window's side of a scan: options from the pages, the start with its
// confirmation and saved choices, progress, and the end of the scan.

#include "app/kestro.h"

#include "app/advancedoptionsbox.h"
#include "app/filtersection.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "app/rulespage.h"
#include "app/scanrun.h"
#include "app/searchmodetabs.h"
#include "app/wizardsidebar.h"
#include "core/fileenumeration.h"
#include "services/appsettings.h"
#include "services/backupstore.h"
#include "services/language.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Index passed to goToStep() once a scan is under way; a refused start goes to step 0 instead.
constexpr int kResultsStep = 2;
// Milliseconds the mode line stays in the status bar.
constexpr int kModeLineMs = 5000;

} // namespace

// Gathers the options from the two pages. The order matters: the protected-folder loop needs the
// roots and the excluded folders, the extension list needs filter.allTypes from
// collectCriteriaAndFilters(), and the per-mode defaults need searchMode from
// collectModeOptions().
KestroCore::ScanOptions Kestro::collectScanOptions() const
{
    using namespace KestroCore;
    ScanOptions options;
    for (const ScanRoot &root : locations->scanRootsFromLocations()) {
        options.rootPaths.append(root.path);
        options.roots.append(root);
    }
    options.excludeDirs = locations->excludeDirs();
    // A protected folder inside a scanned one is not scanned either, so its
    // files are never offered for removal. One that holds a scanned location
    // stays a row of its own: excluding it would cut that location's folders.
    for (int r = 0; r < locations->locationCount(); ++r) {
        const LocationRow row = locations->readLocationRow(r);
        const QString &path = row.path;
        // The excluded list may already name this folder, and then it isn't added twice.
        if (!row.isProtected || path.isEmpty() || options.excludeDirs.contains(path))
            continue;
        bool inside = false;
        bool holds = false;
        for (const ScanRoot &root : options.roots) {
            inside = inside || isPathUnderFolder(path, root.path);
            holds = holds || isPathUnderFolder(root.path, path);
        }
        // With /data scanned and /data/private protected, /data/private is excluded. If
        // /data/private/photos is scanned as well, holds is true and the exclusion is left out.
        if (inside && !holds)
            options.excludeDirs.append(path);
    }
    options.keepRule = locations->keepRule();
    options.skipHidden = locations->skipHidden();
    options.skipSystemDirs = locations->skipSystemDirs();
    const FilterSection *filters = rules->filterSection();
    options.excludeExts = parseExtensionList(filters->excludedExtsText());
    // With "any size" chosen both limits keep the defaults of ScanOptions.
    if (!filters->anySize()) {
        // Widened before the shift: 1048576 MB is 2^40 bytes.
        options.minFileBytes = qint64(filters->minSizeMb()) << 20;
        options.maxFileBytes = qint64(filters->maxSizeMb()) << 20;
    }
    collectCriteriaAndFilters(options.criteria, options.filter);
    // The typed extensions count only when the filter is narrowed to certain types; otherwise the
    // list is still empty here and the mode may fill it below.
    if (!options.filter.allTypes)
        options.includeExts = parseExtensionList(filters->includedExtsText());
    rules->searchModeTabs()->collectModeOptions(options);
    // A typed list takes precedence over the mode's defaults. In modes other than image, audio and
    // video an empty list stays empty.
    if (options.includeExts.isEmpty()) {
        if (options.searchMode == SearchMode::Image)
            options.includeExts = defaultImageExtensions();
        else if (options.searchMode == SearchMode::Audio)
            options.includeExts = defaultAudioExtensions();
        else if (options.searchMode == SearchMode::Video)
            options.includeExts = defaultVideoExtensions();
        // RAW types extend the default image list, never a typed one, because this sits inside the
        // empty-list branch.
        if (options.searchMode == SearchMode::Image && options.filter.includeRaw) {
            for (const QString &raw : rawImageExtensions()) {
                if (!options.includeExts.contains(raw))
                    options.includeExts.append(raw);
            }
        }
    }
    return options;
}

QString Kestro::buildScanConfirmText(const KestroCore::ScanOptions &options) const
{
    const SearchModeTabs *tabs = rules->searchModeTabs();
    return scanConfirmText(options, {currentModeName(), tabs->imagePrecisionText(), tabs->audioMethodText(),
                                     tabs->videoMethodText()});
}

// Returns true without asking when the user has switched the question off. "Don't ask again" is
// kept only if the scan is started; ticking it and then cancelling changes nothing.
bool Kestro::confirmScanStart(const KestroCore::ScanOptions &options)
{
    AppSettings &settings = AppSettings::instance();
    if (settings.skipScanConfirm)
        return true;
    bool dontAskAgain = false;
    const bool start = askScanConfirmation(trText("确认开始扫描"), buildScanConfirmText(options), &dontAskAgain);
    // Written with the rest of the start's settings.
    if (start && dontAskAgain)
        settings.skipScanConfirm = true;
    return start;
}

// Has three outcomes: a blank edit gives the default root, an absolute path comes back cleaned
// ("/srv/a/../b" becomes "/srv/b"), and a relative path gives an empty string, which onStartScan()
// takes as a refusal.
QString Kestro::startBackupRoot() const
{
    const QString text = locations->backupRootText().trimmed();
    if (text.isEmpty())
        return AppSettings::instance().defaultBackupRoot();
    return QDir::isAbsolutePath(text) ? QDir::cleanPath(text) : QString();
}

QString Kestro::modeStatusLine() const
{
    return trText("%1 · 本地运行 · 图片哈希: %2")
        .arg(AppSettings::instance().portable ? trText("便携模式") : trText("标准模式"), imageHashBackendName());
}

// All refusals come first, so a start that is turned down or cancelled leaves the saved choices,
// the results and the running state as they were. After that the order is: save settings, reset
// the page, lock the window, queue the worker.
void Kestro::onStartScan()
{
    if (scanRunning)
        return;
    const KestroCore::ScanOptions options = collectScanOptions();
    if (options.rootPaths.isEmpty()) {
        showWarning(trText("提示"), trText("请先勾选启用至少一个扫描位置。"));
        goToStep(0);
        return;
    }
    // A blank edit would put backups in the working folder, a relative path
    // wherever the program happens to run: neither is a place for them.
    const QString backupRoot = startBackupRoot();
    if (backupRoot.isEmpty()) {
        showWarning(trText("提示"),
                    trText("备份文件夹必须是完整路径：\n%1").arg(locations->backupRootText().trimmed()));
        goToStep(0);
        return;
    }
    if (!confirmScanStart(options))
        return;

    // These assignments change the settings in memory; setBackupRoot() below writes them out, so a
    // new setting has to be assigned before that call.
    AppSettings &settings = AppSettings::instance();
    settings.skipHidden = options.skipHidden;
    settings.skipSystemDirs = options.skipSystemDirs;
    settings.keepRule = options.keepRule;
    settings.similarThreshold = options.similarThreshold;
    settings.largeFileMinBytes = options.largeFileMinBytes;
    // The list as typed, not the mode's defaults: the next start shows it again.
    settings.includeExts = parseExtensionList(rules->filterSection()->includedExtsText());
    settings.excludeExts = options.excludeExts;
    settings.minFileBytes = options.minFileBytes;
    settings.maxFileBytes = options.maxFileBytes;
    settings.autoBackupBeforeDelete = locations->autoBackupBeforeDelete();
    settings.setBackupRoot(backupRoot); // saves the file
    // Shows the path really used: the default root in place of a blank edit, or the cleaned form
    // of what was typed.
    locations->advancedOptions()->backupRootEdit()->setText(backupRoot);
    backupStore->setRoot(backupRoot);

    results->resetForScan();
    // Remembered for exportData(), so an export names the mode that was scanned even if another
    // tab is chosen afterwards.
    scanModeName = currentModeName();
    // Set before the worker is queued, so a second start request returns at the scanRunning test
    // above.
    setScanRunning(true);
    goToStep(kResultsStep);
    operationLog->append(QStringLiteral("scan_start"), options.rootPaths.join(QLatin1Char('|')));
    // Cleared here, not by the worker: a Stop pressed while this start waits
    // in the scan thread's queue still cancels it.
    scanWorker->cancelRequested.store(false);
    // Queued, so start() runs from the worker's own event loop and this call returns at once. The
    // options travel as a copy, and later edits on the pages can't reach the running scan.
    QMetaObject::invokeMethod(scanWorker, "start", Qt::QueuedConnection,
                              Q_ARG(KestroCore::ScanOptions, options));
}

// Raises the flag and nothing more. The window stays locked until the worker reports back through
// onScanFinished() or onScanFailed().
void Kestro::onStopScan()
{
    scanWorker->cancelRequested.exchange(true);
    setStatusText(trText("正在取消..."));
}

// The one place that switches between running and idle, so the flag, the buttons, the page lock
// and the results page can't drift apart.
void Kestro::setScanRunning(bool running)
{
    scanRunning = running;
    startButton()->setEnabled(!running);
    stopButton()->setEnabled(running);
    setSetupLocked(running);
    results->setScanRunning(running);
    // The scanning message has no timeout and stays until another replaces it; the mode line goes
    // away by itself.
    if (running)
        statusBar()->showMessage(trText("扫描进行中：已锁定规则与位置页，请勿修改扫描参数。"));
    else
        statusBar()->showMessage(modeStatusLine(), kModeLineMs);
}

void Kestro::onScanProgress(KestroCore::ScanProgress progress)
{
    results->showProgress(progress);
}

void Kestro::onScanFinished(KestroCore::ScanResult result)
{
    setScanRunning(false);
    // Both texts are made before the result is moved into the page, because afterwards the local
    // object no longer holds it.
    const QString summary = scanSummaryText(result);
    const QString detail = scanDoneDetail(result);
    results->setResult(std::move(result));
    results->setProgressValue(100);
    results->setSummaryText(summary);
    setStatusText(trText("扫描完成 · 图片哈希后端: %1").arg(imageHashBackendName()));
    statusBar()->showMessage(modeStatusLine(), kModeLineMs);
    operationLog->append(QStringLiteral("scan_done"), detail);
    if (AppSettings::instance().scanDoneBeep)
        QApplication::beep();
}

// Also the end of a cancelled scan: the status line is set and the progress goes back to 0, as for
// a failure, but no warning box appears.
void Kestro::onScanFailed(QString message)
{
    setScanRunning(false);
    // The worker sends source texts; one it doesn't know stays as it is.
    const QString text = message.isEmpty() ? QString() : trText(message.toUtf8().constData());
    setStatusText(text);
    results->setProgressValue(0);
    if (message != KestroCore::scanCancelledMessage())
        showWarning(trText("扫描失败"), text);
}

void Kestro::setStatusText(const QString &text)
{
    results->setStatusText(text);
}

// Refers to the result held by the page, which changes with the next scan or clear. Code that runs
// an event loop while using it needs its own copy, as the delete and backup commands make.
const KestroCore::ScanResult &Kestro::scanResult() const
{
    return results->result();
}

const QList<QByteArray> &Kestro::checkStates() const
{
    return results->checkStates();
}

// To be called once: a second call would connect the signals again and run each command twice.
void Kestro::connectResultsPage()
{
    // Evaluated whenever the page calls it, so a preview gets the choices as they stand at that
    // moment, not those of the last scan.
    results->previewOptions = [this] { return collectScanOptions(); };
    connect(results, &ResultsPage::statusMessage, this,
            [this](const QString &text, int timeoutMs) { statusBar()->showMessage(text, timeoutMs); });
    connect(results, &ResultsPage::autoSelectRequested, this, &Kestro::onAutoSelect);
    connect(results, &ResultsPage::selectAllDupesRequested, this, &Kestro::onSelectAllDupes);
    connect(results, &ResultsPage::selectGroupDupesRequested, this, &Kestro::onSelectGroupDupes);
    connect(results, &ResultsPage::invertSelectionRequested, this, &Kestro::onInvertSelection);
    connect(results, &ResultsPage::clearResultsRequested, this, &Kestro::onClearResults);
    connect(results, &ResultsPage::backupRequested, this, &Kestro::onBackupSelected);
    connect(results, &ResultsPage::deleteRequested, this, &Kestro::onDeleteSelected);
    connect(results, &ResultsPage::copyListRequested, this, &Kestro::onCopyResultsText);
    connect(results, &ResultsPage::exportRequested, this, &Kestro::onExportResults);
    connect(results, &ResultsPage::quickExportRequested, this, &Kestro::onQuickExport);
    connect(results, &ResultsPage::restoreRequested, this, &Kestro::onRestoreBackup);
}
