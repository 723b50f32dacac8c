/*
 * Checks the dialog that asks how files are to be removed: what it starts from, what it hands back
 * on OK, and how Cancel, Browse and the backup box behave. Each test builds it from a file count
 * and the fixture's settings object, so a test that needs other defaults changes the settings
 * before the constructor runs. Widgets are reached partly by object name and partly through public
 * members, so renaming either breaks the tests. Only the choice is examined; no test here carries
 * out a removal.
 */
#include "dialogs/fileremovaldialog.h"

#include "services/appsettings.h"
#include "services/fileoperations.h"
#include "tests/support/tempdatadir.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RemovalDialogTest : public ::testing::Test
{
protected:
    // Runs before each test, so a setting changed in one test does not reach the next.
    void SetUp() override { settings = std::make_unique<AppSettings>(home.root() + QStringLiteral("/data")); }

    static QPushButton *standardButton(const FileRemovalDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        return box ? box->button(which) : nullptr;
    }

    // Declared before settings and therefore destroyed after it, so the directory object outlives
    // the settings that point below it.
    TempDataDir home;
    std::unique_ptr<AppSettings> settings;
};

TEST_F(RemovalDialogTest, StartsWithRecycleBinCountAndSettings)
{
    settings->backupRoot = QStringLiteral("/backups/here");
    // Both values are tried, as a box with a fixed start state would pass one of the rounds.
    for (const bool backup : {false, true}) {
        settings->autoBackupBeforeDelete = backup;
        FileRemovalDialog dialog(12, *settings);
        EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("fileCountLabel"))->text().contains(QStringLiteral("12")));
        EXPECT_EQ(dialog.method(), int(RemovalMethod::RecycleBin));
        EXPECT_EQ(dialog.backupCheck->isChecked(), backup);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("targetFolderEdit"))->text(), settings->backupRoot);
        EXPECT_TRUE(dialog.linkTargetEdit->text().isEmpty());

        const QList<QAbstractButton *> buttons = dialog.methodGroup->buttons();
        ASSERT_EQ(buttons.size(), 5);
        // The property and the group id must name the same method, so code may identify a button
        // by either one.
        for (QAbstractButton *button : buttons)
            EXPECT_EQ(button->property("removeMethod").toInt(), dialog.methodGroup->id(button));
    }
}

TEST_F(RemovalDialogTest, OkHandsBackTheChoiceTrimmed)
{
    FileRemovalDialog dialog(3, *settings);
    dialog.show();
    dialog.methodGroup->button(RemovalMethod::SymbolicLink)->click();
    // Only the outer whitespace may go: two leading blanks and the trailing blank and tab are
    // dropped, while the blank inside "/target dir" stays.
    dialog.findChild<QLineEdit *>(QStringLiteral("targetFolderEdit"))->setText(QStringLiteral("  /target dir \t"));
    dialog.findChild<QLineEdit *>(QStringLiteral("linkTargetEdit"))->setText(QStringLiteral(" /keep/a b.txt "));
    // Set against the stored setting, which is true, so the last check can tell the dialog's
    // choice from the setting.
    dialog.findChild<QCheckBox *>(QStringLiteral("backupCheck"))->setChecked(false);
    standardButton(dialog, QDialogButtonBox::Ok)->click();

    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.method(), int(RemovalMethod::SymbolicLink));
    EXPECT_EQ(dialog.targetFolder(), QStringLiteral("/target dir"));
    EXPECT_EQ(dialog.linkTarget(), QStringLiteral("/keep/a b.txt"));
    EXPECT_FALSE(dialog.backupFirst());
    // The dialog writes no setting.
    EXPECT_TRUE(settings->autoBackupBeforeDelete);
}

TEST_F(RemovalDialogTest, CancelRejects)
{
    FileRemovalDialog dialog(1, *settings);
    dialog.show();
    standardButton(dialog, QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
}

TEST_F(RemovalDialogTest, BrowseReplacesTheTargetUnlessCancelled)
{
    FileRemovalDialog dialog(1, *settings);
    auto *browse = dialog.findChild<QPushButton *>(QStringLiteral("browseButton"));
    ASSERT_NE(browse, nullptr);
    QString answer;
    // The lambda holds a reference, so assigning to answer changes what the next click gets. It
    // starts empty, which stands for a cancelled picker.
    dialog.pickFolder = [&answer] { return answer; };

    // A path is put in first, since an empty answer written over an empty field would go
    // unnoticed.
    dialog.targetFolderEdit->setText(QStringLiteral("/before"));
    browse->click();
    EXPECT_EQ(dialog.targetFolderEdit->text(), QStringLiteral("/before"));

    answer = QStringLiteral("/picked");
    browse->click();
    EXPECT_EQ(dialog.targetFolderEdit->text(), QStringLiteral("/picked"));
}

} // namespace

// A user who picked the hard-link method with the backup box ticked got no
// links: the dialog now says, right under the box, what the box does. It
// stays there whatever is ticked, as no control greys out another.
TEST_F(RemovalDialogTest, TheBackupBoxSaysTheMethodIsThenNotUsed)
{
    FileRemovalDialog dialog(18, *settings);
    // isVisible() on a child is true only while its window is shown, so the checks in the loop
    // need this.
    dialog.show();
    auto *note = dialog.findChild<QLabel *>(QStringLiteral("backupNote"));
    ASSERT_NE(note, nullptr);
    // The text says that, with the box ticked, the files move to the backup folder, can be
    // restored from there, and the removal method chosen above is not used.
    EXPECT_EQ(note->text(),
              QStringLiteral("勾选时，勾选的文件会移入备份文件夹，可从那里恢复；上面选择的移除方式不会使用。"));
    EXPECT_TRUE(note->wordWrap());
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    ASSERT_NE(layout, nullptr);
    // indexOf() gives -1 for a widget outside the layout; if both were missing, the comparison
    // would be -1 against 0 and still fail.
    EXPECT_EQ(layout->indexOf(note), layout->indexOf(dialog.backupCheck) + 1);
    // The method button is clicked after the box is set, so a handler on either control has had
    // its chance to hide the note or disable a field.
    for (const bool ticked : { true, false }) {
        dialog.backupCheck->setChecked(ticked);
        dialog.methodGroup->button(RemovalMethod::HardLink)->click();
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(dialog.linkTargetEdit->isEnabled());
        EXPECT_TRUE(dialog.targetFolderEdit->isEnabled());
    }
}
