/*
 * Checks that the main window's own buttons and menu lead to the right export, once each, and that
 * the report describes the scan it came from. Each test starts with saved settings, a deleted log
 * and a new window whose pickers, boxes and clipboard are replaced by recorders. A scan is played
 * by giving the worker a function that returns a prepared result, so the real start and finish of
 * a scan still run around it. The log is then read from disk through a separate object.
 */
#include "app/exportactions.h"
#include "app/kestro.h"
#include "app/locationspage.h"
#include "app/resultspage.h"

#include "dialogs/exportdialog.h"
#include "services/appsettings.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/temptree.h"
#include "tests/support/testsettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QList<OperationLogEntry> logEntries()
{
    AppSettings &s = isolatedSettings();
    return OperationLog(QDir(s.dataDirectory()).filePath(QStringLiteral("ops.log.enc")), s.logKeyLabel).readAll();
}

class KestroExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppSettings &s = isolatedSettings();
        s.uiLanguage = QStringLiteral("zh_CN");
        s.lastRoots.clear();
        s.skipScanConfirm = true;
        s.scanDoneBeep = false;
        s.backupRoot = s.defaultBackupRoot();
        // Settings are saved and the old log removed before the window is built, so that the
        // window starts from them and no earlier entries are counted.
        ASSERT_TRUE(s.save());
        QFile::remove(QDir(s.dataDirectory()).filePath(QStringLiteral("ops.log.enc")));
        window = std::make_unique<Kestro>();
        ExportActions &exports = window->exportActions();
        exports.clock = [] { return QDateTime(QDate(2026, 12, 19), QTime(9, 1)); };
        exports.pickSaveFile = [this](const QString &, const QString &name, const QString &) {
            proposed << name;
            return tree.path(name);
        };
        // Counts the dialog and rejects it, so opening it must leave no trace elsewhere.
        exports.runDialog = [this](ExportDialog &) {
            ++dialogs;
            return false;
        };
        exports.showInformation = [this](const QString &title, const QString &text) {
            boxes << title + QLatin1Char('|') + text;
        };
        // Copies the callback just set, so both kinds of box land in the same list; set
        // showInformation first.
        exports.showWarning = exports.showInformation;
        exports.setClipboardText = [this](const QString &text) { clipboard = text; };
    }

    // A finished scan of two groups, run with the image tab current.
    void scanWithTheImageTab()
    {
        tabs()->setCurrentIndex(1);
        // The mode name is taken before the scan starts, to be compared with the report after the
        // tab has changed.
        imageModeName = window->currentModeName();
        window->findChild<LocationsPage *>()->addScanLocation(tree.root());
        KestroCore::ScanResult answer;
        KestroCore::DuplicateGroup group;
        group.key = QStringLiteral("img-00ff");
        for (const char *name : {"a.jpg", "b.jpg"}) {
            KestroCore::FileEntry entry;
            entry.path = tree.write(QString::fromLatin1(name), "jpeg");
            entry.size = 4;
            group.files.append(entry);
        }
        answer.groups = {group};
        // The lambda holds its own copy of the result, because the worker keeps the function after
        // this method has returned.
        window->worker()->setScanFunction(
            [answer](const KestroCore::ScanOptions &, const KestroCore::ProgressCallback &,
                     const KestroCore::CancelPredicate &) { return answer; });
        window->onStartScan();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isScanRunning(), 20000);
        ASSERT_EQ(window->scanResult().groups.size(), 1);
    }

    QTabWidget *tabs() const { return window->findChild<QTabWidget *>(QStringLiteral("SearchModeTabs")); }

    // Declared before the window, so the window is destroyed first, while the folder still exists.
    TempTree tree;
    std::unique_ptr<Kestro> window;
    QStringList proposed;
    QStringList boxes;
    QString clipboard;
    QString imageModeName;
    int dialogs = 0;
};

} // namespace

TEST_F(KestroExportTest, NoResultsNoExport)
{
    EXPECT_FALSE(window->canExport());
    window->onQuickExport(ExportFormat::CsvList);
    EXPECT_EQ(boxes, QStringList(2, QStringLiteral("提示|没有可导出的结果。")));
    // The check for results comes before the file picker, so no name was ever proposed.
    EXPECT_TRUE(proposed.isEmpty());
}

TEST_F(KestroExportTest, TheReportNamesTheModeTheScanRanWith)
{
    scanWithTheImageTab();
    tabs()->setCurrentIndex(0);
    // If both tabs had the same mode name, the report check below would pass whichever of them was
    // used.
    ASSERT_NE(window->currentModeName(), imageModeName);
    window->findChild<ResultsPage *>()->batchButtons().at(6)->click(); // copy list
    EXPECT_TRUE(clipboard.contains(QStringLiteral("\n扫描模式: %1\n").arg(imageModeName))) << qPrintable(clipboard);
    EXPECT_TRUE(clipboard.contains(QStringLiteral("[组 1] 键: img-00ff  (2 个文件)")));
}

TEST_F(KestroExportTest, MenuEntriesAndTheButtonFaceEachRunOnce)
{
    scanWithTheImageTab();
    const QList<QAction *> entries = qobject_cast<QToolButton *>(window->findChild<ResultsPage *>()->batchButtons().at(7))->menu()->actions();
    // Six entries, so index 5, used below for the dialog, is the last one.
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries.at(2)->text(), QStringLiteral("删除脚本 (.sh)"));

    entries.at(0)->trigger();
    EXPECT_EQ(proposed, QStringList {QStringLiteral("Kestro_20261219_0901.csv")});
    EXPECT_EQ(dialogs, 0);
    const QString csv = tree.path(QStringLiteral("Kestro_20261219_0901.csv"));
    EXPECT_EQ(boxes, QStringList {QStringLiteral("完成|已导出：%1").arg(csv)});
    EXPECT_TRUE(readFile(csv).startsWith("group,path,size,modified,key\r\n1,\""));
    QList<OperationLogEntry> entriesLogged = logEntries();
    ASSERT_FALSE(entriesLogged.isEmpty());
    EXPECT_EQ(entriesLogged.last().action, QStringLiteral("export"));
    EXPECT_EQ(entriesLogged.last().detail, csv);
    // Remembers the log's length; the two rejected dialogs below must not change it.
    const int logged = int(entriesLogged.size());

    entries.at(5)->trigger(); // the advanced entry
    EXPECT_EQ(dialogs, 1);
    // Clicking the button itself, not an entry of its menu, opens the dialog too. The count goes
    // from 1 to 2, so neither way opens it twice.
    qobject_cast<QToolButton *>(window->findChild<ResultsPage *>()->batchButtons().at(7))->click();
    EXPECT_EQ(dialogs, 2);
    // Still the single name from the CSV entry: the dialog route did not ask the save picker.
    EXPECT_EQ(proposed.size(), 1);
    EXPECT_EQ(logEntries().size(), logged) << "a rejected dialog writes nothing";
}
