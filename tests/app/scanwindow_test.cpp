/*
 * Drives the main window through its scan life cycle: collecting options, confirming, locking the
 * pages, running on the scan thread, and showing the result or the failure. The fixture swaps the
 * dialogs for lambdas and the scan for a function that records its options and returns a prepared
 * answer, so most tests need no files. Two tests put the real engine back and scan small temporary
 * trees. Settings and log live in an isolated data directory that the fixture resets before
 * building each window. Results come back through the event loop, so a test has to wait for idle
 * before it looks at them.
 */
#include "app/kestro.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "app/advancedoptionsbox.h"

#include "services/appsettings.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/temptree.h"
#include "tests/support/testsettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using KestroCore::ScanOptions;
using KestroCore::ScanResult;

namespace {

// Returned by reference: the tests change fields such as skipScanConfirm here and the window acts
// on them, and what the window saves is read back through the same object.
AppSettings &settings()
{
    return isolatedSettings();
}

// Opens the log anew on each call, with the path and key label taken from the settings, so entries
// the window has written since the last call are included.
QList<OperationLogEntry> logEntries()
{
    return OperationLog(QDir(settings().dataDirectory()).filePath(QStringLiteral("ops.log.enc")),
                        settings().logKeyLabel)
        .readAll();
}

// Builds a group of files of one size. One copy is kept, so the reclaimable bytes are size times
// (count - 1): three files of 100 give 200. The list must not be empty, or the sum turns negative.
KestroCore::DuplicateGroup groupOf(const QStringList &paths, qint64 size)
{
    KestroCore::DuplicateGroup group;
    for (const QString &path : paths) {
        KestroCore::FileEntry entry;
        entry.path = path;
        entry.size = size;
        group.files.append(entry);
    }
    group.reclaimableBytes = size * (paths.size() - 1);
    return group;
}

// Gives each test a fresh window, canned answers to its dialogs and a recording scan function. A
// test sets answerStart, tickDontAsk and answer before it starts a scan, and reads warnings,
// confirmations and received afterwards.
class KestroScanTest : public ::testing::Test
{
protected:
    // The order matters. Settings are reset and saved first, since they outlive a single window,
    // and the old log is removed before the window is built, because the window's app_start entry
    // has to be the first one. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override
    {
        AppSettings &s = settings();
        s.uiLanguage = QStringLiteral("zh_CN");
        s.lastRoots.clear();
        s.excludeDirs.clear();
        s.includeExts.clear();
        s.excludeExts.clear();
        s.minFileBytes = 0;
        s.maxFileBytes = 0;
        s.skipScanConfirm = false;
        s.scanDoneBeep = false;
        s.backupRoot = s.defaultBackupRoot();
        ASSERT_TRUE(s.save());
        QFile::remove(QDir(s.dataDirectory()).filePath(QStringLiteral("ops.log.enc")));
        window = std::make_unique<Kestro>();
        // Warnings are kept as "title|text" instead of opening a box, which would block the test
        // until someone closed it.
        window->showWarning = [this](const QString &title, const QString &text) {
            warnings << title + QLatin1Char('|') + text;
        };
        // The tick is handed back even when the answer is no, so a test can combine "don't ask
        // again" with a cancel.
        window->askScanConfirmation = [this](const QString &title, const QString &, bool *dontAskAgain) {
            ++confirmations;
            *dontAskAgain = tickDontAsk;
            return answerStart;
        };
        // The scan the worker runs: recorded, and answered with `answer`.
        window->worker()->setScanFunction([this](const ScanOptions &options, const KestroCore::ProgressCallback &,
                                                 const KestroCore::CancelPredicate &) {
            // This runs on the scan thread while the test thread may be in scansReceived(), so the
            // list is appended under the lock. The answer is copied under it too.
            QMutexLocker lock(&mutex);
            received.append(options);
            return answer;
        });
    }

    // Finds a widget by object name and type. It uses EXPECT because ASSERT can't be used in a
    // function that returns a value; a wrong name is reported and null is returned.
    template <typename T> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Keeps the event loop turning for up to 20 seconds, which lets the queued signals of the scan
    // thread reach the window. A plain sleep would never see the running state end.
    void waitForIdle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!window->isScanRunning(), 20000);
    }
    int scansReceived()
    {
        QMutexLocker lock(&mutex);
        return received.size();
    }
    // The raw text of the settings file, so comparing it before and after an action shows a change
    // to any stored field.
    QString storedSettings() const { return QString::fromUtf8(readFile(settings().settingsFilePath())); }

    // Members are destroyed in reverse order, so the mutex and the lists below go before the
    // window. A scan must therefore have ended before the test does, as its function still uses
    // them.
    std::unique_ptr<Kestro> window;
    QStringList warnings;
    int confirmations = 0;
    bool tickDontAsk = false;
    bool answerStart = true;
    QMutex mutex;
    QList<ScanOptions> received;
    ScanResult answer;
};

} // namespace

TEST_F(KestroScanTest, OptionsFollowTheTabAndTheFilterSection)
{
    window->findChild<LocationsPage *>()->addScanLocation(QStringLiteral("/data/a"));
    window->findChild<LocationsPage *>()->addScanLocation(QStringLiteral("/data/b"));
    auto *tabs = child<QTabWidget>("SearchModeTabs");
    auto *allTypes = child<QCheckBox>("allTypesCheck");
    auto *raw = child<QCheckBox>("includeRawCheck");
    auto *included = child<QLineEdit>("includedExtsEdit");
    // Typed in mixed forms on purpose: the options must carry the normalised "tmp" and "bak".
    child<QLineEdit>("excludedExtsEdit")->setText(QStringLiteral("*.tmp; .BAK"));

    tabs->setCurrentIndex(1);
    allTypes->setChecked(true);
    raw->setChecked(true);
    ScanOptions options = window->collectScanOptions();
    EXPECT_EQ(options.rootPaths, (QStringList{"/data/a", "/data/b"}));
    ASSERT_EQ(options.roots.size(), 2);
    EXPECT_EQ(options.roots.at(1).path, QStringLiteral("/data/b"));
    EXPECT_EQ(options.searchMode, 1);
    QStringList images = KestroCore::defaultImageExtensions();
    // With the image tab, "all types" and the raw box, these three formats follow the default
    // image list. The comparison covers their order as well.
    images << QStringLiteral("rw2") << QStringLiteral("orf") << QStringLiteral("srw");
    EXPECT_EQ(options.includeExts, images);
    EXPECT_EQ(options.excludeExts, (QStringList{"tmp", "bak"}));
    EXPECT_EQ(options.largeFileMinBytes, 104857600);

    auto *precision = child<QComboBox>("imagePrecisionCombo");
    // Indexed by the item data of the combo box, not by row; findData() below looks up the row, so
    // the items may be shown in another order.
    const int thresholds[] = {0, 5, 10, 15, 22};
    for (int i = 0; i < 5; ++i) {
        precision->setCurrentIndex(precision->findData(i));
        EXPECT_EQ(window->collectScanOptions().similarThreshold, thresholds[i]) << i;
    }

    // The raw box is still ticked from the image tab, yet it adds nothing here: with "all types"
    // off, the typed list is taken alone.
    tabs->setCurrentIndex(2);
    allTypes->setChecked(false);
    included->setText(QStringLiteral("pdf"));
    options = window->collectScanOptions();
    EXPECT_EQ(options.searchMode, 2);
    EXPECT_EQ(options.includeExts, QStringList{QStringLiteral("pdf")}) << "no audio defaults";

    // "pdf" is still in the edit, but "all types" on this tab ignores it and gives an empty
    // include list, so no extension is demanded.
    tabs->setCurrentIndex(0);
    allTypes->setChecked(true);
    options = window->collectScanOptions();
    EXPECT_EQ(options.searchMode, 0);
    EXPECT_TRUE(options.includeExts.isEmpty());

    child<QCheckBox>("anySizeCheck")->setChecked(true);
    options = window->collectScanOptions();
    EXPECT_EQ(options.minFileBytes, 0);
    EXPECT_EQ(options.maxFileBytes, 0);
    child<QCheckBox>("anySizeCheck")->setChecked(false);
    child<QSpinBox>("minSizeSpin")->setValue(1);
    // The spin boxes count in megabytes: 1048576 of them are 2^40 bytes, far beyond an int, so the
    // multiplication has to be done in 64 bits.
    child<QSpinBox>("maxSizeSpin")->setValue(1048576);
    options = window->collectScanOptions();
    EXPECT_EQ(options.minFileBytes, 1048576);
    EXPECT_EQ(options.maxFileBytes, 1099511627776LL) << "no 32-bit overflow";
}

TEST_F(KestroScanTest, StartWithoutALocationWarnsAndChangesNothing)
{
    const QString before = storedSettings();
    // Starts from the second page, so the index 0 expected below proves that the window went back
    // to the locations.
    window->goToStep(1);
    window->startButton()->click();
    EXPECT_EQ(warnings, QStringList{QStringLiteral("提示|请先勾选启用至少一个扫描位置。")});
    EXPECT_EQ(window->pages()->currentIndex(), 0);
    EXPECT_EQ(confirmations, 0);
    EXPECT_EQ(storedSettings(), before);
    EXPECT_FALSE(window->isScanRunning());
    // A start would reach the scan thread through a queue, so a little time is given for a wrong
    // one to arrive before counting.
    QTest::qWait(50);
    EXPECT_EQ(scansReceived(), 0);
}

TEST_F(KestroScanTest, ADeclinedConfirmationChangesNothing)
{
    window->findChild<LocationsPage *>()->addScanLocation(QStringLiteral("/data/a"));
    const QString before = storedSettings();
    answerStart = false;
    tickDontAsk = true;
    // The question comes before anything is stored, so a refusal leaves the settings file, the log
    // and the buttons as they were, and the tick is dropped with it.
    window->onStartScan();
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(storedSettings(), before);
    EXPECT_FALSE(settings().skipScanConfirm) << "ticked, then cancelled";
    EXPECT_FALSE(window->isScanRunning());
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_TRUE(logEntries().size() == 1) << "app_start only";
}

TEST_F(KestroScanTest, AConfirmedStartSavesLocksLogsAndHandsTheOptionsOver)
{
    window->findChild<LocationsPage *>()->addScanLocation(QStringLiteral("/data/a"));
    window->findChild<LocationsPage *>()->addScanLocation(QStringLiteral("/data/b"));
    child<QTabWidget>("SearchModeTabs")->setCurrentIndex(2);
    child<QCheckBox>("allTypesCheck")->setChecked(true);
    // Typed while "all types" is on, so two lists are in play: the scan gets the audio defaults,
    // and the settings file keeps "mp3" and "ogg".
    child<QLineEdit>("includedExtsEdit")->setText(QStringLiteral("*.mp3;*.ogg"));
    tickDontAsk = true;
    answer.groups = {groupOf({"/data/a/x.mp3", "/data/b/x.mp3", "/data/b/y.mp3"}, 100),
                     groupOf({"/data/a/z.mp3", "/data/b/z.mp3"}, 50)};
    answer.filesScanned = 10;
    // Differs from the 200 + 50 = 250 bytes of the groups on purpose: the "1.0 KB" and
    // "wasted=1024" below can only come from the result's own total.
    answer.reclaimableBytes = 1024;
    answer.elapsedMs = 1234;
    answer.candidateFiles = 6;

    window->onStartScan();
    ASSERT_EQ(confirmations, 1);
    EXPECT_TRUE(settings().skipScanConfirm) << "ticked and started";
    // Locked while it runs (the queued start can't have been answered yet).
    EXPECT_TRUE(window->isScanRunning());
    EXPECT_EQ(window->pages()->currentIndex(), 2);
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_TRUE(window->stopButton()->isEnabled());
    // The pages with the choices are locked during the scan, while the results page stays usable
    // to show progress.
    EXPECT_FALSE(window->pages()->widget(0)->isEnabled());
    EXPECT_FALSE(window->pages()->widget(1)->isEnabled());
    EXPECT_TRUE(window->pages()->widget(2)->isEnabled());
    const QList<QFrame *> steps = window->findChildren<QFrame *>(QStringLiteral("WizardStepRow"));
    ASSERT_EQ(steps.size(), 3);
    EXPECT_FALSE(steps.at(0)->isEnabled());
    EXPECT_FALSE(steps.at(1)->isEnabled());
    EXPECT_TRUE(steps.at(2)->isEnabled());

    // Saved: the choices of the start. The lists are the typed ones, not
    // the audio defaults.
    AppSettings stored(settings().dataDirectory());
    EXPECT_EQ(stored.includeExts, (QStringList{"mp3", "ogg"}));
    EXPECT_EQ(stored.backupRoot, settings().defaultBackupRoot());
    EXPECT_EQ(stored.keepRule, window->findChild<LocationsPage *>()->keepRule());
    EXPECT_EQ(stored.skipHidden, window->findChild<LocationsPage *>()->skipHidden());
    EXPECT_EQ(stored.skipSystemDirs, window->findChild<LocationsPage *>()->skipSystemDirs());
    EXPECT_EQ(stored.autoBackupBeforeDelete, window->findChild<LocationsPage *>()->autoBackupBeforeDelete());
    EXPECT_EQ(stored.largeFileMinBytes, 104857600);

    // Once idle, the scan function has returned, so received can be read below without the lock.
    waitForIdle();
    ASSERT_EQ(scansReceived(), 1);
    EXPECT_EQ(received.at(0).rootPaths, (QStringList{"/data/a", "/data/b"}));
    EXPECT_EQ(received.at(0).includeExts, KestroCore::defaultAudioExtensions());

    // Finished: the views, the marks, the summary, the log.
    ResultsPage *page = window->findChild<ResultsPage *>();
    EXPECT_EQ(page->groupTree()->model()->rowCount(), 2);
    ASSERT_EQ(window->checkStates().size(), 2);
    // One byte per file and one array per group, 3 and 2 long here. Zero means unmarked, so a
    // finished scan selects nothing for removal by itself.
    EXPECT_EQ(window->checkStates().at(0), QByteArray(3, '\0'));
    EXPECT_EQ(window->checkStates().at(1), QByteArray(2, '\0'));
    EXPECT_EQ(page->summaryLabel()->text(),
              QStringLiteral("文件 10 · 重复组 2 · 文件夹组 0 · 其余 0 · 可回收约 1.0 KB · 耗时 1.2 秒"));
    EXPECT_EQ(page->scanProgressBar()->value(), 100);
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    EXPECT_TRUE(window->pages()->widget(0)->isEnabled());
    EXPECT_TRUE(page->batchButtons().at(0)->isEnabled());
    const QList<OperationLogEntry> entries = logEntries();
    // The first entry is the app_start of the window, so the scan's own entries begin at index 1.
    // The roots are joined with "|".
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(1).action, QStringLiteral("scan_start"));
    EXPECT_EQ(entries.at(1).detail, QStringLiteral("/data/a|/data/b"));
    EXPECT_EQ(entries.at(2).action, QStringLiteral("scan_done"));
    EXPECT_EQ(entries.at(2).detail, QStringLiteral("groups=2 wasted=1024 candidates=6"));

    // With the confirmation switched off, the next start asks nothing.
    window->onStartScan();
    EXPECT_EQ(confirmations, 1);
    waitForIdle();
    EXPECT_EQ(scansReceived(), 2);
}

TEST_F(KestroScanTest, ABlankBackupFolderMeansTheDefaultAndARelativeOneIsRefused)
{
    window->findChild<LocationsPage *>()->addScanLocation(QStringLiteral("/data/a"));
    settings().skipScanConfirm = true;
    QLineEdit *edit = window->findChild<LocationsPage *>()->advancedOptions()->backupRootEdit();

    // A relative path is refused before the scan starts, and the stored folder keeps its old
    // value. The warning has to name the text that was typed.
    edit->setText(QStringLiteral("backups"));
    window->onStartScan();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("backups")));
    EXPECT_FALSE(window->isScanRunning());
    EXPECT_EQ(settings().backupRoot, settings().defaultBackupRoot());

    // Blanks count as empty: the default folder is written back into the edit as well as into the
    // settings, and this time the scan does start, hence the wait at the end.
    edit->setText(QStringLiteral("   "));
    window->onStartScan();
    EXPECT_EQ(edit->text(), settings().defaultBackupRoot());
    EXPECT_EQ(settings().backupRoot, settings().defaultBackupRoot());
    EXPECT_FALSE(QDir(QStringLiteral(" ")).exists());
    waitForIdle();
}

TEST_F(KestroScanTest, FailuresShowTheirMessageExceptACancel)
{
    ResultsPage *page = window->findChild<ResultsPage *>();
    // Set to a value other than 0 so that the reset on failure can be seen.
    page->setProgressValue(60);
    // A cancel arrives by the same route as an error and differs in its message. It is shown in
    // the status label but opens no box.
    window->onScanFailed(QStringLiteral("扫描已取消"));
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(page->statusLabel()->toolTip(), QStringLiteral("扫描已取消"));
    EXPECT_EQ(page->scanProgressBar()->value(), 0);

    window->onScanFailed(QStringLiteral("boom"));
    EXPECT_EQ(warnings, QStringList{QStringLiteral("扫描失败|boom")});
    EXPECT_EQ(page->statusLabel()->toolTip(), QStringLiteral("boom"));

    // The worker's signal reaches the window once: one box, not two.
    emit window->worker()->failed(QStringLiteral("again"));
    // "boom" and "again" make two; a second connection of the signal would make three. The count
    // is right straight after the emit, without running the event loop.
    EXPECT_EQ(warnings.size(), 2);
}

TEST_F(KestroScanTest, StopCancelsTheRunningScan)
{
    TempTree tree;
    tree.write(QStringLiteral("a.bin"), "same");
    tree.write(QStringLiteral("b.bin"), "same");
    window->findChild<LocationsPage *>()->addScanLocation(tree.root());
    settings().skipScanConfirm = true;
    // The scan waits for the stop and then reports as the engine would.
    window->worker()->setScanFunction([](const ScanOptions &, const KestroCore::ProgressCallback &,
                                         const KestroCore::CancelPredicate &isCancelled) {
        // Ends only when the stop reaches the predicate. The click may come before the scan thread
        // gets here, so the request must last until the scan begins; if it were lost, this loop
        // would go on and waitForIdle() would time out.
        while (!isCancelled())
            QThread::msleep(5);
        return ScanResult();
    });
    window->onStartScan();
    window->stopButton()->click();
    // Checked before the event loop runs again, so the end of the scan can't have replaced this
    // text yet.
    EXPECT_EQ(window->findChild<ResultsPage *>()->statusLabel()->toolTip(), QStringLiteral("正在取消..."));
    waitForIdle();
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(window->findChild<ResultsPage *>()->statusLabel()->toolTip(), QStringLiteral("扫描已取消"));
    EXPECT_EQ(window->findChild<ResultsPage *>()->groupTree()->model()->rowCount(), 0);
}

// A protected row inside a scanned location keeps its files out of the scan,
// so nothing in it can be marked and removed; a protected row that holds a
// scanned location does not cut that location short.
TEST_F(KestroScanTest, AProtectedFolderInsideAScannedOneIsNotScanned)
{
    TempTree tree;
    // Three equal files, two of them under "keep". With that folder left out, a.bin has no partner
    // and forms no group, so a second group in the result would mean the protection had failed.
    tree.write(QStringLiteral("a.bin"), TempTree::bytes(4000, 1));
    tree.write(QStringLiteral("keep/a.bin"), TempTree::bytes(4000, 1));
    tree.write(QStringLiteral("keep/deep/a.bin"), TempTree::bytes(4000, 1));
    tree.write(QStringLiteral("other/b.bin"), TempTree::bytes(5000, 2));
    tree.write(QStringLiteral("other/sub/b.bin"), TempTree::bytes(5000, 2));
    LocationsPage *locations = window->findChild<LocationsPage *>();
    locations->addScanLocation(tree.root());
    locations->addScanLocation(tree.path(QStringLiteral("keep")));
    locations->addScanLocation(tree.path(QStringLiteral("other/sub")));
    // The parent of the scanned root. If it were passed on as an excluded folder, it would cover
    // the whole tree.
    locations->addScanLocation(tree.root() + QStringLiteral("/.."));
    ASSERT_EQ(locations->locationCount(), 4);
    // The protect box sits inside the cell widget of column 2, so it is looked up there. Rows
    // follow the order of adding: 1 is "keep" and 3 is the parent.
    const auto protect = [&](int row) {
        locations->locationTable()->cellWidget(row, 2)->findChild<QCheckBox *>()->setChecked(true);
    };
    protect(1);
    protect(3);
    const ScanOptions options = window->collectScanOptions();
    EXPECT_EQ(options.excludeDirs, QStringList{tree.path(QStringLiteral("keep"))});

    settings().skipScanConfirm = true;
    // An empty function replaces the recording one, which makes the worker run the real engine.
    window->worker()->setScanFunction({});
    window->startButton()->click();
    waitForIdle();
    const ScanResult &result = window->scanResult();
    ASSERT_EQ(result.groups.size(), 1);
    QStringList paths;
    for (const KestroCore::FileEntry &file : result.groups[0].files)
        paths << file.path;
    paths.sort();
    // "other/sub" is scanned on its own and again as part of the root, yet its file must appear
    // once and not as a duplicate of itself.
    EXPECT_EQ(paths, (QStringList{tree.path(QStringLiteral("other/b.bin")), tree.path(QStringLiteral("other/sub/b.bin"))}));
}

// The whole road: locations, Start, the engine on the scan thread, the views.
TEST_F(KestroScanTest, ARealScanOfASmallTreeEndsWithItsGroupsInTheViews)
{
    TempTree tree;
    const QString a = tree.write(QStringLiteral("one/photo.jpg"), TempTree::bytes(5000, 1));
    const QString b = tree.write(QStringLiteral("two/photo copy.jpg"), TempTree::bytes(5000, 1));
    const QString c = tree.write(QStringLiteral("two/notes.txt"), TempTree::bytes(300, 2));
    const QString d = tree.write(QStringLiteral("three/notes.txt"), TempTree::bytes(300, 2));
    // One byte longer than the notes and with other content, so it joins no group but still counts
    // among the 5 files of the summary.
    tree.write(QStringLiteral("three/alone.txt"), TempTree::bytes(301, 3));
    window->findChild<LocationsPage *>()->addScanLocation(tree.root());
    settings().skipScanConfirm = true;
    window->worker()->setScanFunction({});
    window->show();

    window->startButton()->click();
    waitForIdle();
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join(QLatin1Char('\n')));
    ResultsPage *page = window->findChild<ResultsPage *>();
    QAbstractItemModel *model = page->groupTree()->model();
    ASSERT_EQ(model->rowCount(), 2);
    QList<QStringList> groups;
    for (int g = 0; g < model->rowCount(); ++g) {
        QStringList paths;
        const QModelIndex group = model->index(g, 0);
        // Groups are the top rows of the model and files their children; the path is read from the
        // user role of column 1.
        for (int f = 0; f < model->rowCount(group); ++f)
            paths << model->index(f, 1, group).data(Qt::UserRole).toString();
        paths.sort();
        groups << paths;
    }
    // Paths are sorted within each group and then the groups themselves, so the order of the scan
    // doesn't matter. "three" sorts before "two", which is why d stands before c below.
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ(groups, (QList<QStringList>{QStringList{a, b}, QStringList{d, c}}));
    EXPECT_TRUE(page->summaryLabel()->text().startsWith(QStringLiteral("文件 5 · 重复组 2")))
        << qPrintable(page->summaryLabel()->text());
    EXPECT_EQ(window->pages()->currentIndex(), 2);
}

TEST_F(KestroScanTest, TheReadOnlyTabsSayWhereTheBatchActionsAre)
{
    ResultsPage *page = window->findChild<ResultsPage *>();
    // Switching the tab is enough to set the message: the folder and unique-file views can't be
    // ticked, so each one points to the duplicates tab.
    page->resultTabs()->setCurrentIndex(1);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("重复文件夹为只读视图；勾选删除请在「重复文件」Tab 操作。"));
    page->resultTabs()->setCurrentIndex(2);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("其余/唯一文件为只读视图；批量操作请在「重复文件」Tab 勾选。"));
}
