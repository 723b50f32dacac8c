/*
 * Drives the export dialog through its own widgets: a test clicks a format button, Browse or a
 * dialog button, then reads the path field, the check boxes and the dialog's result. The dialog's
 * two picker callbacks are replaced by lambdas that log the call and return a prepared answer, so
 * no native window opens and the log shows which picker a format leads to. The answer has to be
 * set before Browse is clicked, because the lambda returns whatever it holds at that moment.
 */
#include "dialogs/exportdialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for the native pickers: records each call and answers with the
// next prepared text (empty: the user cancelled).
struct PickerScript {
    struct Call {
        QString kind;
        QString title;
        QString filter;
    };
    std::vector<Call> calls;
    QString answer;

    // Both lambdas capture this script by pointer, so it must stay alive and in place for as long
    // as Browse may be clicked.
    void attach(ExportDialog &dialog)
    {
        dialog.pickFolder = [this](QWidget *, const QString &title) {
            calls.push_back({QStringLiteral("folder"), title, QString()});
            return answer;
        };
        dialog.pickSaveFile = [this](QWidget *, const QString &caption, const QString &filter) {
            calls.push_back({QStringLiteral("save"), caption, filter});
            return answer;
        };
    }
};

// Searches by the visible label, so a change of that text makes this return null.
QPushButton *browseButton(const ExportDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("浏览..."))
            return button;
    return nullptr;
}

// Null means either that the dialog has no button box or that the box lacks this standard button.
QAbstractButton *dialogButton(const ExportDialog &dialog, QDialogButtonBox::StandardButton which)
{
    const auto *box = dialog.findChild<QDialogButtonBox *>();
    return box ? box->button(which) : nullptr;
}

} // namespace

TEST(ExportDialog, StartsFromTheDefaults)
{
    const ExportDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("导出扫描结果"));
    EXPECT_EQ(dialog.minimumWidth(), 480);

    // The enumerators double as button ids in formatGroup, which is why checkedId() can be
    // compared with one of them below.
    const std::vector<std::pair<int, QString>> formats = {
        {ExportFormat::CsvList, QStringLiteral("CSV 清单 (.csv)")},
        {ExportFormat::TextList, QStringLiteral("文本清单 (.txt)")},
        {ExportFormat::CopyToFolder, QStringLiteral("复制文件到文件夹")},
        {ExportFormat::BatchScript, QStringLiteral("生成删除脚本 (.sh)")},
    };
    // Comparing the counts makes a format without a row in this table fail too; the loop alone
    // would pass over it.
    ASSERT_EQ(dialog.formatGroup->buttons().size(), int(formats.size()));
    for (const auto &[id, text] : formats) {
        ASSERT_NE(dialog.formatGroup->button(id), nullptr);
        EXPECT_EQ(dialog.formatGroup->button(id)->text(), text);
    }
    EXPECT_EQ(dialog.formatGroup->checkedId(), int(ExportFormat::CsvList));

    EXPECT_TRUE(dialog.outputPathEdit->text().isEmpty());
    EXPECT_EQ(dialog.checkedOnlyCheck->text(), QStringLiteral("仅导出已勾选的文件"));
    EXPECT_EQ(dialog.includeKeyTimeCheck->text(), QStringLiteral("包含分组键与修改时间"));
    EXPECT_EQ(dialog.redactPathsCheck->text(), QStringLiteral("路径脱敏（隐藏用户名，便于分享）"));
    EXPECT_FALSE(dialog.checkedOnlyCheck->isChecked());
    EXPECT_TRUE(dialog.includeKeyTimeCheck->isChecked());
    EXPECT_FALSE(dialog.redactPathsCheck->isChecked());
    EXPECT_NE(browseButton(dialog), nullptr);
}

TEST(ExportDialog, BrowseOpensThePickerOfTheCheckedFormat)
{
    const struct {
        int format;
        QString kind;
        QString title;
        QString filter;
    } cases[] = {
        {ExportFormat::CsvList, QStringLiteral("save"), QStringLiteral("保存"), QStringLiteral("CSV (*.csv)")},
        {ExportFormat::TextList, QStringLiteral("save"), QStringLiteral("保存"), QStringLiteral("文本 (*.txt)")},
        {ExportFormat::CopyToFolder, QStringLiteral("folder"), QStringLiteral("选择目标文件夹"), QString()},
        {ExportFormat::BatchScript, QStringLiteral("save"), QStringLiteral("保存"), QStringLiteral("Shell 脚本 (*.sh)")},
    };
    // Each case gets a new dialog and script, so the call log starts empty and the path can only
    // come from this case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        ExportDialog dialog;
        PickerScript picker;
        picker.attach(dialog);
        dialog.formatGroup->button(c.format)->click();
        picker.answer = QStringLiteral("/data/out/picked");
        browseButton(dialog)->click();
        // Exactly one call also shows that the other picker stayed closed, and the ASSERT keeps
        // calls[0] from being read in an empty log.
        ASSERT_EQ(picker.calls.size(), 1u);
        EXPECT_EQ(picker.calls[0].kind, c.kind);
        EXPECT_EQ(picker.calls[0].title, c.title);
        EXPECT_EQ(picker.calls[0].filter, c.filter);
        EXPECT_EQ(dialog.outputPathEdit->text(), QStringLiteral("/data/out/picked"));

        // Cancelling keeps the path picked before.
        picker.answer.clear();
        browseButton(dialog)->click();
        EXPECT_EQ(dialog.outputPathEdit->text(), QStringLiteral("/data/out/picked"));
    }
}

TEST(ExportDialog, PathPickedForOneFormatSurvivesAChangeOfFormat)
{
    ExportDialog dialog;
    PickerScript picker;
    picker.attach(dialog);
    dialog.formatGroup->button(ExportFormat::TextList)->click();
    picker.answer = QStringLiteral("/data/report"); // no suffix is added
    browseButton(dialog)->click();
    // The path was picked under the text format; switching to CSV must neither clear it nor give
    // it a suffix.
    dialog.formatGroup->button(ExportFormat::CsvList)->click();
    dialog.redactPathsCheck->click();

    // Shown first, so that being invisible after OK is an effect of the click.
    dialog.show();
    dialogButton(dialog, QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.outputPathEdit->text(), QStringLiteral("/data/report"));
    EXPECT_EQ(dialog.formatGroup->checkedId(), int(ExportFormat::CsvList));
    EXPECT_TRUE(dialog.redactPathsCheck->isChecked());
}

TEST(ExportDialog, CancelAndCloseReject)
{
    for (const bool viaClose : {false, true}) {
        SCOPED_TRACE(viaClose);
        ExportDialog dialog;
        // QDialog turns the closing of a visible window into a reject, so the dialog has to be on
        // screen before close() is called.
        dialog.show();
        if (viaClose)
            dialog.close();
        else
            dialogButton(dialog, QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}
