/*
 * Presses the batch buttons of the results page in a complete main window and checks the marks,
 * texts and files that result. No scan runs: a result made by hand goes in through onScanFinished,
 * which has to come first because the buttons work on it. The marks come back from the window as
 * one byte array per group with one byte per file. Message boxes, the removal dialog and the trash
 * are replaced through the batch runner, so nothing waits for a user.
 */
#include "app/advancedoptionsbox.h"
#include "app/batchactionrunner.h"
#include "app/kestro.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "dialogs/fileremovaldialog.h"
#include "platform/filemoves.h"
#include "services/appsettings.h"
#include "tests/support/temptree.h"
#include "tests/support/testsettings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace KestroCore;

namespace {

// Size is not set here; the delete test, which works on files on disk, fills it in itself.
FileEntry entry(const QString &path, qint64 modifiedMs)
{
    FileEntry e;
    e.path = path;
    e.modifiedMs = modifiedMs;
    return e;
}

// Builds the marks of one group from the byte values 0 and 1, not from the characters '0' and '1'.
QByteArray marks(std::initializer_list<int> bytes)
{
    QByteArray a;
    for (int b : bytes)
        a.append(char(b));
    return a;
}

// The values are positions in the page's batchButtons list, so a button added or moved there has
// to be added or moved here too.
enum Button { AutoSelect, SelectAll, Invert, Clear, Backup, Delete, CopyList, Export, Restore };

class KestroActionsTest : public ::testing::Test
{
protected:
    // Settings come before the window, and the stubs before the first click, since a real message
    // box would block the test. Information and warnings share one list; a question is noted with
    // a question mark and answered with no.
    void SetUp() override
    {
        AppSettings &s = isolatedSettings();
        s.uiLanguage = QStringLiteral("zh_CN");
        s.keepRule = KeepRule::Newest;
        s.autoBackupBeforeDelete = false;
        s.backupRoot = s.defaultBackupRoot();
        ASSERT_TRUE(s.save());
        window = std::make_unique<Kestro>();
        BatchActionRunner *runner = window->findChild<BatchActionRunner *>();
        runner->showInformation = [this](const QString &title, const QString &text) { boxes << title + ": " + text; };
        runner->showWarning = runner->showInformation;
        runner->confirmDefaultNo = [this](const QString &title, const QString &) {
            boxes << title + "?";
            return false;
        };
    }

    ResultsPage *page() const { return window->findChild<ResultsPage *>(); }
    QAbstractButton *button(Button which) const { return page()->batchButtons().at(which); }
    void click(Button which) const
    {
        // A click on a disabled button does nothing, so this names the button at fault. The
        // assertion leaves just this helper, not the calling test.
        ASSERT_TRUE(button(which)->isEnabled()) << int(which);
        QTest::mouseClick(button(which), Qt::LeftButton);
    }
    void setKeepRule(int rule) const
    {
        // The rule is found by its data, so the order of the entries in the combo box doesn't
        // matter.
        QComboBox *combo = window->findChild<LocationsPage *>()->advancedOptions()->keepRuleCombo();
        combo->setCurrentIndex(combo->findData(rule));
    }
    QString status() const { return page()->statusLabel()->toolTip(); }

    std::unique_ptr<Kestro> window;
    QStringList boxes;
};

// The times decide what a rule keeps: in the first group a2 is the newest (3) and a1 the oldest
// (1), in the second b1 is the newest (8) and b2 the oldest (2).
ScanResult twoGroups(const QString &root = QStringLiteral("/r"))
{
    ScanResult result;
    DuplicateGroup a;
    a.files = { entry(root + "/a1", 1), entry(root + "/a2", 3), entry(root + "/a3", 2) };
    DuplicateGroup b;
    b.files = { entry(root + "/b1", 8), entry(root + "/b2", 2) };
    result.groups = { a, b };
    return result;
}

} // namespace

TEST_F(KestroActionsTest, AutoSelectReplacesHandMarksByTheRuleTheComboShowsNow)
{
    window->onScanFinished(twoGroups());
    page()->setChecked({ 0, 1 }, true);
    setKeepRule(KeepRule::Newest);
    click(AutoSelect);
    // Newest keeps a2 and b1, so the marks are 1 0 1 and 0 1, with nothing left of those set by
    // hand.
    EXPECT_EQ(window->checkStates(), (QList<QByteArray> { marks({ 1, 0, 1 }), marks({ 0, 1 }) }));
    EXPECT_EQ(status().toStdString(), "已按规则自动勾选待处理文件");

    setKeepRule(KeepRule::Oldest); // no scan in between
    click(AutoSelect);
    // Oldest keeps a1 and b2, which gives 0 1 1 and 1 0. The rule is taken from the combo box at
    // the click.
    EXPECT_EQ(window->checkStates(), (QList<QByteArray> { marks({ 0, 1, 1 }), marks({ 1, 0 }) }));
}

TEST_F(KestroActionsTest, SelectAllAndInvertActOnceAClick)
{
    window->onScanFinished(twoGroups());
    click(SelectAll);
    // Selecting all leaves out the first file of each group, whatever the keep rule says: Newest
    // would have spared a2 instead.
    EXPECT_EQ(window->checkStates(), (QList<QByteArray> { marks({ 0, 1, 1 }), marks({ 0, 1 }) }));
    click(Invert);
    // If one click ran the handler twice, the marks would end where they began.
    EXPECT_EQ(window->checkStates(), (QList<QByteArray> { marks({ 1, 0, 0 }), marks({ 1, 0 }) }));
    EXPECT_EQ(status().toStdString(), "已反选");
    click(Invert);
    EXPECT_EQ(window->checkStates(), (QList<QByteArray> { marks({ 0, 1, 1 }), marks({ 0, 1 }) }));

    window->onSelectGroupDupes(1);
    page()->setCheckStates({ marks({ 0, 0, 0 }), marks({ 0, 0 }) });
    // Called again after the marks were cleared, it has to mark b2 once more and leave the first
    // group alone.
    window->onSelectGroupDupes(1);
    EXPECT_EQ(window->checkStates(), (QList<QByteArray> { marks({ 0, 0, 0 }), marks({ 0, 1 }) }));
}

TEST_F(KestroActionsTest, ClearWaitsForTheScanThenLeavesOnlyRestore)
{
    window->onScanFinished(twoGroups());
    // A preview is opened first, so that the placeholder text checked below can be put down to the
    // clearing.
    page()->showPreview(QStringLiteral("/r/a1"));
    window->setScanRunning(true);
    window->onClearResults();
    EXPECT_EQ(window->scanResult().groups.size(), 2);

    window->setScanRunning(false);
    click(Clear);
    EXPECT_TRUE(window->scanResult().groups.isEmpty());
    EXPECT_TRUE(window->checkStates().isEmpty());
    EXPECT_EQ(page()->summaryLabel()->text().toStdString(), "结果已清空。切换Tab调整规则后可重新开始扫描。");
    EXPECT_EQ(status().toStdString(), "就绪");
    EXPECT_EQ(page()->previewLabel()->text().toStdString(), "选择文件以预览");
    for (QAbstractButton *b : page()->batchButtons())
        EXPECT_EQ(b->isEnabled(), b == button(Restore)) << b->text().toStdString();

    window->onAutoSelect(); // no groups: nothing happens
    EXPECT_TRUE(window->checkStates().isEmpty());
}

TEST_F(KestroActionsTest, DeleteRunsThroughTheRemovalDialogAndLeavesTheViewsAsTheyWere)
{
    TempTree tree;
    ScanResult result;
    DuplicateGroup g;
    // The first file of a group is the one that selecting all spares, so keep stays and copy gets
    // the mark.
    for (const char *name : { "keep", "copy" }) {
        const QString path = tree.write(QString::fromLatin1(name), "same");
        const KestroPlatform::FileIdentity id = KestroPlatform::fileIdentity(path);
        FileEntry e = entry(path, id.modifiedMs);
        e.size = id.size;
        g.files.append(e);
    }
    result.groups = { g };
    window->onScanFinished(result);
    click(SelectAll);
    int dialogs = 0;
    // Returning true accepts the dialog. Before that the stub checks that the recycle bin is
    // preselected and turns the backup off.
    window->findChild<BatchActionRunner *>()->runRemovalDialog = [&](FileRemovalDialog &dialog) {
        ++dialogs;
        EXPECT_EQ(dialog.methodGroup->checkedId(), int(RemovalMethod::RecycleBin));
        dialog.backupCheck->setChecked(false);
        return true;
    };
    // Deletes the file for real instead of using the desktop's trash; 0 means success, any other
    // value is an error code.
    window->findChild<BatchActionRunner *>()->seams.trash = [](const QString &path) { return QFile::remove(path) ? 0 : EIO; };
    click(Delete);
    EXPECT_EQ(dialogs, 1);
    // The closing message is the sole entry, so the runner asked no further question besides the
    // dialog.
    EXPECT_EQ(boxes, QStringList { QStringLiteral("完成: 已处理 1 个文件。请重新扫描以刷新结果。") });
    EXPECT_FALSE(KestroPlatform::entryExists(tree.path("copy")));
    EXPECT_TRUE(KestroPlatform::entryExists(tree.path("keep")));
    // Still listed and still checked, until a rescan.
    EXPECT_EQ(window->scanResult().groups.value(0).files.size(), 2);
    EXPECT_EQ(window->checkStates(), QList<QByteArray> { marks({ 0, 1 }) });
    EXPECT_TRUE(button(Delete)->isEnabled());
}
