/*
 * Runs batch delete, back up and restore against files in a temporary tree, with the message
 * boxes, questions and the removal dialog replaced by callbacks. Each callback adds its text to
 * one list, and most tests compare that whole list, so an extra, missing or reordered box fails
 * them. A test first creates the files and their check marks, then queues its answers, then calls
 * the runner, and last looks at the boxes, the disk and the log. The closing test needs none of
 * this: it checks only how a long text is shortened.
 */
#include "app/batchactionrunner.h"
#include "app/longmessagebox.h"

#include "dialogs/fileremovaldialog.h"
#include "platform/direntries.h"
#include "platform/filemoves.h"
#include "services/backupstore.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/scanfixtures.h"
#include "tests/support/testsettings.h"
#include "tests/support/temptree.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace KestroCore;
using KestroPlatform::entryExists;

namespace {

std::string s(const QString &text)
{
    return text.toStdString();
}

// A window with a backup store and a log over a small tree; every box is
// recorded as "title: text" and questions get the answers queued in yes.
struct Fixture {
    // The order of these members matters: the store and the log take paths from the tree, and the
    // runner takes the window, the store and the log. Destruction runs the other way round, so the
    // tree goes last of them.
    TempTree tree;
    QWidget window;
    BackupStore store { tree.path("backup") };
    OperationLog log { tree.path("ops.log.enc") };
    BatchActionRunner runner { &window, store, log };
    ScanResult result;
    CheckStates checks;
    QStringList boxes;
    // Works as a queue: the front answer is used first and then dropped.
    std::vector<bool> yes;
    std::function<bool(FileRemovalDialog &)> dialog;
    int dialogsShown = 0;

    // The callbacks capture this, so a Fixture must stay where it was built; a copy or a move
    // would leave them pointing at the old object.
    Fixture()
    {
        isolatedSettings();
        log.machineId = QByteArray("test machine");
        const auto record = [this](const QString &title, const QString &text) { boxes << title + ": " + text; };
        runner.showInformation = record;
        runner.showWarning = record;
        runner.confirmDefaultNo = [this](const QString &title, const QString &text) {
            boxes << title + "? " + text;
            // A question nobody queued an answer for counts as No, but its text is still recorded
            // and so shows up in the comparison.
            if (yes.empty())
                return false;
            const bool answer = yes.front();
            yes.erase(yes.begin());
            return answer;
        };
        runner.runRemovalDialog = [this](FileRemovalDialog &d) {
            ++dialogsShown;
            // Calling an empty std::function would throw; with no answer set, the dialog counts as
            // shown and rejected.
            return dialog && dialog(d);
        };
    }

    // A leading "*" marks the file as checked and is not part of its name: "*a" creates the file
    // a. Every file gets the same content, as real duplicates would.
    void groups(const std::vector<QStringList> &names)
    {
        addMarkedGroups(result, checks, names, [this](const QString &name, int) { return tree.write(name, "same"); });
    }

    // Answers the removal dialog with a method, a folder and the back-up box.
    void choose(int method, const QString &folder = QString(), bool backupFirst = false)
    {
        // Captures by value, because the lambda runs later, inside deleteSelected, when the
        // arguments of choose are gone.
        dialog = [=](FileRemovalDialog &d) {
            d.methodGroup->button(method)->setChecked(true);
            d.targetFolderEdit->setText(folder);
            d.backupCheck->setChecked(backupFirst);
            return true;
        };
    }

    QString p(const char *rel) const { return tree.path(QString::fromUtf8(rel)); }

    QStringList logLines() const
    {
        QStringList lines;
        for (const OperationLogEntry &e : log.readAll())
            lines << e.action + QLatin1Char(' ') + e.detail;
        return lines;
    }
};

} // namespace

TEST(BatchActionRunner, NothingCheckedAsksNothingAndLogsNothing)
{
    Fixture f;
    f.groups({ { "a", "b" } });
    f.runner.deleteSelected(f.result, f.checks);
    f.runner.backupSelected(f.result, f.checks);
    EXPECT_EQ(f.dialogsShown, 0);
    EXPECT_EQ(f.boxes, (QStringList { QStringLiteral("提示: 请先勾选要删除的文件。"),
                                      QStringLiteral("提示: 请先勾选要处理的文件。") }));
    EXPECT_TRUE(f.logLines().isEmpty());
}

TEST(BatchActionRunner, PermanentDeleteAsksFirstAndTheTrashDoesNot)
{
    Fixture f;
    f.groups({ { "keep", "*a" } });
    f.choose(RemovalMethod::DeletePermanently);
    f.runner.deleteSelected(f.result, f.checks);
    // No answer is queued, so the question gets No. The run then ends without a closing box, and
    // the file is still there for the second half.
    EXPECT_EQ(f.boxes, QStringList { QStringLiteral("永久删除确认? 即将永久删除 1 个文件，此操作不可撤销。是否继续？") });
    EXPECT_TRUE(entryExists(f.p("a")));

    f.boxes.clear();
    f.choose(RemovalMethod::RecycleBin);
    // Stands in for the real trash: it deletes the file and returns 0 for success or an errno
    // value for failure.
    f.runner.seams.trash = [](const QString &path) { return QFile::remove(path) ? 0 : EIO; };
    f.runner.deleteSelected(f.result, f.checks);
    EXPECT_EQ(f.boxes, QStringList { QStringLiteral("完成: 已处理 1 个文件。请重新扫描以刷新结果。") });
    EXPECT_FALSE(entryExists(f.p("a")));
    // One entry for two calls: the declined permanent delete wrote nothing.
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("remove_batch method=0 count=1") });
}

TEST(BatchActionRunner, BackUpFirstIgnoresTheMoveFolder)
{
    Fixture f;
    f.groups({ { "keep", "*a", "*b" } });
    // A move folder and the back-up box are both given; the box wins, so the files go to the store
    // and the folder is not even created.
    f.choose(RemovalMethod::MoveToFolder, f.p("target"), true);
    f.runner.deleteSelected(f.result, f.checks);
    EXPECT_EQ(f.boxes, QStringList { QStringLiteral("完成: 已备份并移除 2 个文件。请重新扫描以刷新结果。") });
    EXPECT_FALSE(entryExists(f.p("target")));
    EXPECT_EQ(f.store.readIndex().size(), 2);
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("auto_backup_delete_batch count=2") });
}

// Groups a and b are fully checked, c is not. One question covers both (its count is 2), the empty
// queue answers No, and of the five checked files only c2 is moved.
TEST(BatchActionRunner, AWholeGroupIsAskedAboutOnceAndLeftOutOnNo)
{
    Fixture f;
    f.groups({ { "*a1", "*a2" }, { "*b1", "*b2" }, { "c1", "*c2" } });
    f.choose(RemovalMethod::MoveToFolder, f.p("moved"));
    f.runner.deleteSelected(f.result, f.checks);
    ASSERT_EQ(f.boxes.size(), 2);
    // rfind with position 0 matches only at the start, so this pins the opening of the question
    // and leaves the rest of its text free.
    EXPECT_EQ(s(f.boxes[0]).rfind("确认整组处理? 有 2 个组的文件全部被勾选", 0), 0u);
    EXPECT_EQ(s(f.boxes[1]), "完成: 已处理 1 个文件。请重新扫描以刷新结果。");
    EXPECT_TRUE(entryExists(f.p("a1")));
    EXPECT_TRUE(entryExists(f.p("b2")));
    EXPECT_TRUE(entryExists(f.p("moved/c2")));
}

TEST(BatchActionRunner, AnEmptyMoveFolderIsRefusedBeforeAnyQuestion)
{
    Fixture f;
    // The group is fully checked on purpose: it would raise the whole-group question, so a list
    // holding only the folder notice proves that the folder is tested first.
    f.groups({ { "*a1", "*a2" } });
    f.choose(RemovalMethod::MoveToFolder, QString());
    f.runner.deleteSelected(f.result, f.checks);
    EXPECT_EQ(f.boxes, QStringList { QStringLiteral("提示: 目标文件夹必须是绝对路径，未移动任何文件。") });
    EXPECT_TRUE(entryExists(f.p("a1")));
}

TEST(BatchActionRunner, CancelInTheProgressDialogStopsAfterTheFirstFile)
{
    Fixture f;
    f.groups({ { "keep", "*a", "*b", "*c" } });
    f.choose(RemovalMethod::MoveToFolder, f.p("moved"));
    f.runner.onProgress = [](QProgressDialog &dialog, int done, int) {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        // Cancelling once one file is done leaves 3 - 1 = 2 of the checked files, the number in
        // the closing box. The log counts only the file that was moved.
        if (done == 1)
            dialog.cancel();
    };
    f.runner.deleteSelected(f.result, f.checks);
    EXPECT_EQ(f.boxes, QStringList { QStringLiteral("完成: 已处理 1 个文件。请重新扫描以刷新结果。\n已取消：2 个文件未处理。") });
    EXPECT_TRUE(entryExists(f.p("b")));
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("remove_batch method=2 count=1") });
}

TEST(BatchActionRunner, RestoreOffersTheIndexAndReportsTheStoresReason)
{
    Fixture f;
    f.runner.restoreBackup();
    EXPECT_EQ(f.boxes, QStringList { QStringLiteral("提示: 备份索引为空。") });

    f.groups({ { "keep", "*a" } });
    f.yes = { true };
    f.runner.backupSelected(f.result, f.checks);
    // Backing up moves the original away. The restore below depends on that, since the path must
    // be free before another file can take it.
    ASSERT_FALSE(entryExists(f.p("a")));
    f.tree.write("a", "a new file in the way");

    QStringList offered;
    f.runner.chooseItem = [&](const QString &, const QString &, const QStringList &items) {
        offered = items;
        // value(0) gives an empty string for an empty list, where an index would be out of range.
        return items.value(0);
    };
    f.boxes.clear();
    f.yes = { true };
    f.runner.restoreBackup();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(s(offered[0]), s(f.p("a") + QStringLiteral("  <-  ") + f.store.readIndex().value(0).backup));
    EXPECT_EQ(f.boxes, (QStringList { QStringLiteral("确认恢复? 将恢复：\n") + f.p("a"),
                                      QStringLiteral("失败: 原路径已存在文件，已取消恢复: ") + f.p("a") }));

    // With the path free again the same entry can be restored, which shows that the refused
    // attempt left it in the index.
    QFile::remove(f.p("a"));
    f.boxes.clear();
    f.yes = { true };
    f.runner.restoreBackup();
    EXPECT_EQ(f.boxes.value(1), QStringLiteral("完成: 文件已恢复。"));
    EXPECT_EQ(readFile(f.p("a")), QByteArray("same"));
    // The refused restore has no entry of its own; only the backup and the successful restore are
    // logged.
    EXPECT_EQ(f.logLines(), (QStringList { QStringLiteral("backup_batch count=1"), QStringLiteral("restore ") + f.p("a") }));
}

// A batch that fails on many files lists them all; the box shows the head of
// the list and the closing line, and keeps the whole text for its details.
TEST(LongMessage, ALongListIsCutToItsHeadAndItsLastLine)
{
    // Two opening lines, 1000 failures and one closing line make 1003 lines. With a limit of 5,
    // the first three stay, then come the ellipsis and the last line.
    QStringList lines { QStringLiteral("已处理 0 个文件。"), QStringLiteral("部分失败：") };
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("文件不存在: /d/%1").arg(i);
    lines << QStringLiteral("请重新扫描以刷新结果。");
    const QString text = lines.join(QLatin1Char('\n'));
    bool cut = false;
    EXPECT_EQ(boxSummaryText(text, 5, &cut), QStringLiteral("已处理 0 个文件。\n部分失败：\n文件不存在: /d/0\n…\n请重新扫描以刷新结果。"));
    EXPECT_TRUE(cut);

    // Exactly five lines still fit, so the text comes back unchanged. The flag is true from the
    // call before, so this also checks that it is reset.
    const QString shortText = lines.mid(0, 5).join(QLatin1Char('\n'));
    EXPECT_EQ(boxSummaryText(shortText, 5, &cut), shortText);
    EXPECT_FALSE(cut);
    EXPECT_EQ(boxSummaryText(QString(), 5, &cut), QString());
    EXPECT_FALSE(cut);
}
