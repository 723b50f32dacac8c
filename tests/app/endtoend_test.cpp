// The real window on a real X server: scan a small tree, mark by the newest
// rule, send the marked copies to the trash, back up another group and
// restore it; link a group's copies to its kept file and export a removal
// script; all through the window's own buttons and menu with the boxes
// answered through its prompt seams.

#include "app/advancedoptionsbox.h"
#include "app/batchactionrunner.h"
#include "app/exportactions.h"
#include "app/kestro.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "dialogs/fileremovaldialog.h"
#include "platform/filemoves.h"
#include "platform/pathrules.h"
#include "services/appsettings.h"
#include "services/backupstore.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/temptree.h"
#include "tests/support/testsettings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

using namespace KestroCore;
using KestroPlatform::entryExists;

namespace {

enum Button { AutoSelect, SelectAll, Invert, Clear, Backup, Delete, CopyList, Export, Restore };

int groupEndingIn(const ScanResult &result, const QString &name)
{
    for (int g = 0; g < result.groups.size(); ++g) {
        if (result.groups[g].files.value(0).path.endsWith(name))
            return g;
    }
    return -1;
}

// Every message box of the batch actions lands in boxes ("title: text", a
// question "title?"); every question is answered Yes.
void answerBoxesInto(BatchActionRunner &actions, QStringList &boxes)
{
    actions.showInformation = [&boxes](const QString &title, const QString &text) { boxes << title + ": " + text; };
    actions.showWarning = actions.showInformation;
    actions.confirmDefaultNo = [&boxes](const QString &title, const QString &) {
        boxes << title + "?";
        return true;
    };
}

} // namespace

TEST(EndToEnd, ScanMarkTrashBackUpAndRestoreInTheRealWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    AppSettings &settings = isolatedSettings();
    settings.uiLanguage = QStringLiteral("zh_CN");
    settings.skipScanConfirm = true;
    settings.autoBackupBeforeDelete = false;
    settings.backupRoot.clear(); // the data folder's "Backup"
    ASSERT_TRUE(settings.save());
    const QString trash = KestroPlatform::userTrashFolder();
    // The trash of the test's own temporary home, never the user's.
    ASSERT_TRUE(trash.startsWith(QDir::tempPath() + QLatin1Char('/'))) << trash.toStdString();
    ASSERT_TRUE(trash.startsWith(QDir::homePath() + QLatin1Char('/'))) << trash.toStdString();

    // Three groups whose copies differ in age, and one file of its own.
    TempTree tree;
    const QByteArray alpha = TempTree::bytes(6000, 1), beta = TempTree::bytes(7000, 2), gamma = TempTree::bytes(8000, 3);
    const struct {
        const char *rel;
        QByteArray content;
        qint64 seconds;
    } files[] = {
        { "a/1.txt", alpha, 1000000 }, { "b/1.txt", alpha, 3000000 }, { "c/1.txt", alpha, 2000000 },
        { "a/2.bin", beta, 5000000 },  { "b/2.bin", beta, 4000000 },  { "a/3.dat", gamma, 1000000 },
        { "b/3.dat", gamma, 1000500 }, { "a/alone.txt", TempTree::bytes(5000, 4), 1000000 },
    };
    for (const auto &f : files) {
        tree.write(QString::fromLatin1(f.rel), f.content);
        ASSERT_TRUE(tree.setModified(QString::fromLatin1(f.rel), f.seconds));
    }

    Kestro window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The screen (1280 x 1024) has the room: the window keeps its full size.
    EXPECT_EQ(window.minimumSize(), QSize(1280, 800));
    ResultsPage *page = window.findChild<ResultsPage *>();
    BatchActionRunner *actions = window.findChild<BatchActionRunner *>();
    QStringList boxes;
    answerBoxesInto(*actions, boxes);
    const auto click = [&](Button which) {
        QAbstractButton *button = page->batchButtons().at(which);
        ASSERT_TRUE(button->isEnabled()) << int(which);
        QTest::mouseClick(button, Qt::LeftButton);
    };

    // Scan.
    window.findChild<LocationsPage *>()->addScanLocation(tree.root());
    QTest::mouseClick(window.startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isScanRunning() && !window.scanResult().groups.isEmpty(), 60000);
    const ScanResult scanned = window.scanResult();
    ASSERT_EQ(scanned.groups.size(), 3);
    const int backupGroup = groupEndingIn(scanned, QStringLiteral("3.dat"));
    ASSERT_GE(backupGroup, 0);

    // Mark by the newest rule, and leave the third group for the backup.
    QComboBox *rule = window.findChild<LocationsPage *>()->advancedOptions()->keepRuleCombo();
    rule->setCurrentIndex(rule->findData(int(KeepRule::Newest)));
    click(AutoSelect);
    for (int j = 0; j < scanned.groups[backupGroup].files.size(); ++j)
        page->setChecked({ backupGroup, j }, false);

    // Send the marked copies to the trash.
    actions->runRemovalDialog = [](FileRemovalDialog &dialog) {
        dialog.methodGroup->button(RemovalMethod::RecycleBin)->setChecked(true);
        dialog.backupCheck->setChecked(false);
        return true;
    };
    click(Delete);
    EXPECT_EQ(boxes, QStringList { QStringLiteral("完成: 已处理 3 个文件。请重新扫描以刷新结果。") });

    // Every group kept exactly one file, the newest one.
    for (int g = 0; g < scanned.groups.size(); ++g) {
        if (g == backupGroup)
            continue;
        const QList<FileEntry> &group = scanned.groups[g].files;
        const int keeper = pickKeeperIndex(group, KeepRule::Newest);
        for (int j = 0; j < group.size(); ++j)
            EXPECT_EQ(entryExists(group[j].path), j == keeper) << group[j].path.toStdString();
    }
    EXPECT_EQ(QDir(trash + QStringLiteral("/files")).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // Back up one file of the third group, then restore it.
    QList<QByteArray> marks;
    for (const DuplicateGroup &g : scanned.groups)
        marks.append(QByteArray(g.files.size(), '\0'));
    marks[backupGroup][1] = 1;
    page->setCheckStates(marks);
    const QString backedUp = scanned.groups[backupGroup].files[1].path;
    const QByteArray before = readFile(backedUp);
    boxes.clear();
    click(Backup);
    ASSERT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes[1], QStringLiteral("完成: 已备份移动 1 个文件。\n请重新扫描以刷新结果。"));
    EXPECT_FALSE(entryExists(backedUp));
    const BackupStore store(settings.backupRoot, settings.dataDirectory());
    ASSERT_EQ(store.readIndex().size(), 1);

    QStringList offered;
    actions->chooseItem = [&](const QString &, const QString &, const QStringList &items) {
        offered = items;
        return items.value(0);
    };
    boxes.clear();
    click(Restore);
    EXPECT_EQ(offered.size(), 1);
    EXPECT_EQ(boxes.value(1), QStringLiteral("完成: 文件已恢复。"));
    EXPECT_EQ(readFile(backedUp), before);
    EXPECT_EQ(before, gamma);
    EXPECT_TRUE(store.readIndex().isEmpty());

    // The log: the scan's end and the three actions, in order.
    const QList<OperationLogEntry> entries =
            OperationLog(QDir(settings.dataDirectory()).filePath(QStringLiteral("ops.log.enc")), settings.logKeyLabel)
                    .readAll();
    ASSERT_GE(entries.size(), 4);
    QStringList last;
    for (qsizetype i = entries.size() - 4; i < entries.size(); ++i)
        last << entries[i].action + QLatin1Char(' ')
                        + (entries[i].action == QLatin1String("scan_done") ? QString() : entries[i].detail);
    EXPECT_EQ(last.join(QLatin1Char('\n')).toStdString(),
              (QStringList { QStringLiteral("scan_done "), QStringLiteral("remove_batch method=0 count=3"),
                             QStringLiteral("backup_batch count=1"), QStringLiteral("restore ") + backedUp })
                      .join(QLatin1Char('\n'))
                      .toStdString());
}

// Two roads that once lost or kept the wrong copies: a script that removed
// every file of a fully checked group, and a hard-link removal of a group
// of three that left copies unlinked.
TEST(EndToEnd, TheScriptKeepsAFullyCheckedGroupAndHardLinksJoinEveryCopy)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    AppSettings &settings = isolatedSettings();
    settings.uiLanguage = QStringLiteral("zh_CN");
    settings.skipScanConfirm = true;
    settings.autoBackupBeforeDelete = false;
    ASSERT_TRUE(settings.save());

    TempTree tree;
    const QByteArray s = TempTree::bytes(6000, 5), t = TempTree::bytes(7000, 6), h = TempTree::bytes(8000, 7);
    for (const auto &[rel, content] : { std::pair { "s/1.txt", s }, { "s/2.txt", s }, { "t/1.bin", t }, { "t/2.bin", t },
                                        { "h/1.dat", h }, { "h/2.dat", h }, { "h/3.dat", h } })
        tree.write(QString::fromLatin1(rel), content);
    TempTree out; // the script lies outside the scanned tree

    Kestro window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ResultsPage *page = window.findChild<ResultsPage *>();
    BatchActionRunner *actions = window.findChild<BatchActionRunner *>();
    QStringList boxes;
    answerBoxesInto(*actions, boxes);
    ExportActions &exports = window.exportActions();
    exports.showInformation = actions->showInformation;
    exports.showWarning = actions->showInformation;
    const QString script = out.path(QStringLiteral("remove.sh"));
    exports.pickSaveFile = [&](const QString &, const QString &, const QString &) { return script; };

    window.findChild<LocationsPage *>()->addScanLocation(tree.root());
    QTest::mouseClick(window.startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isScanRunning() && !window.scanResult().groups.isEmpty(), 60000);
    const ScanResult scanned = window.scanResult();
    ASSERT_EQ(scanned.groups.size(), 3);
    const int sGroup = groupEndingIn(scanned, QStringLiteral(".txt"));
    const int tGroup = groupEndingIn(scanned, QStringLiteral(".bin"));
    const int hGroup = groupEndingIn(scanned, QStringLiteral(".dat"));
    ASSERT_TRUE(sGroup >= 0 && tGroup >= 0 && hGroup >= 0);
    const QList<FileEntry> &hFiles = scanned.groups[hGroup].files;
    ASSERT_EQ(hFiles.size(), 3);
    const auto marks = [&](const QList<std::pair<int, int>> &checked) {
        QList<QByteArray> states;
        for (const DuplicateGroup &g : scanned.groups)
            states.append(QByteArray(g.files.size(), '\0'));
        for (const auto &[g, f] : checked)
            states[g][f] = 1;
        page->setCheckStates(states);
    };

    // Hard links: the two checked copies become links to the kept one.
    marks({ { hGroup, 1 }, { hGroup, 2 } });
    actions->runRemovalDialog = [&](FileRemovalDialog &dialog) {
        dialog.methodGroup->button(RemovalMethod::HardLink)->setChecked(true);
        dialog.linkTargetEdit->setText(hFiles[0].path);
        dialog.backupCheck->setChecked(false);
        return true;
    };
    QTest::mouseClick(page->batchButtons().at(Delete), Qt::LeftButton);
    EXPECT_EQ(boxes, (QStringList { QStringLiteral("链接替换确认?"),
                                    QStringLiteral("完成: 已处理 2 个文件。请重新扫描以刷新结果。") }))
        << qPrintable(boxes.join(QLatin1Char('\n')));
    const KestroPlatform::FileIdentity kept = KestroPlatform::fileIdentity(hFiles[0].path);
    EXPECT_EQ(kept.linkCount, 3u);
    for (const FileEntry &file : hFiles) {
        EXPECT_TRUE(KestroPlatform::fileIdentity(file.path).sameFileAs(kept)) << qPrintable(file.path);
        EXPECT_EQ(readFile(file.path), h);
    }

    // The script: the fully checked group is left out and named.
    marks({ { sGroup, 0 }, { sGroup, 1 }, { tGroup, 1 } });
    boxes.clear();
    const QList<QAction *> entries = qobject_cast<QToolButton *>(page->batchButtons().at(Export))->menu()->actions();
    ASSERT_GE(entries.size(), 3);
    ASSERT_EQ(entries.at(2)->data().toInt(), int(ExportFormat::BatchScript));
    entries.at(2)->trigger();
    const QList<FileEntry> &sFiles = scanned.groups[sGroup].files;
    EXPECT_EQ(boxes, QStringList { QStringLiteral("完成: 已导出：%1\n已跳过 1 个每个文件都已勾选的组，每组至少保留一个副本：\n"
                                                  "[组 %2] %3, %4")
                                           .arg(script)
                                           .arg(sGroup + 1)
                                           .arg(sFiles[0].path, sFiles[1].path) });
    ASSERT_EQ(std::system(QFile::encodeName(QStringLiteral("sh ") + shellQuoted(script)).constData()), 0);
    for (const FileEntry &file : sFiles)
        EXPECT_TRUE(entryExists(file.path)) << qPrintable(file.path);
    EXPECT_TRUE(entryExists(scanned.groups[tGroup].files[0].path));
    EXPECT_FALSE(entryExists(scanned.groups[tGroup].files[1].path));
}
