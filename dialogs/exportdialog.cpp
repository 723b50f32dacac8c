/*
 * Builds the export form in the constructor and leaves the answers in its public widgets, where
 * the caller reads them after the dialog closes. The format radios share one button group whose
 * ids are the ExportFormat values, so the checked id is the chosen format. Browsing reads that id
 * at the moment of the click and opens one of two replaceable pickers. Only a non-empty answer
 * reaches the path field, which can also be typed into directly.
 */
#include "dialogs/exportdialog.h"

#include "services/language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ExportDialog::ExportDialog(QWidget *parent)
    : QDialog(parent)
    , pickFolder([](QWidget *owner, const QString &title) {
        // The default pickers sit in members that browseOutput() calls, so one assigned after
        // construction is used from the next click on.
        return QFileDialog::getExistingDirectory(owner, title, QString(), QFileDialog::ShowDirsOnly);
    })
    , pickSaveFile([](QWidget *owner, const QString &caption, const QString &filter) {
        return QFileDialog::getSaveFileName(owner, caption, QString(), filter, nullptr, QFileDialog::Options());
    })
{
    setWindowTitle(trText("导出扫描结果"));
    setMinimumWidth(480);
    auto *layout = new QVBoxLayout(this);

    auto *formatBox = new QGroupBox(trText("导出格式"), this);
    auto *formatLayout = new QVBoxLayout(formatBox);
    formatGroup = new QButtonGroup(formatBox);
    const struct {
        int id;
        // The texts are only marked for translation here; trText() is applied to each one in the
        // loop below.
        const char *text;
    } formats[] = {
        {ExportFormat::CsvList, QT_TRANSLATE_NOOP("Kestro", "CSV 清单 (.csv)")},
        {ExportFormat::TextList, QT_TRANSLATE_NOOP("Kestro", "文本清单 (.txt)")},
        {ExportFormat::CopyToFolder, QT_TRANSLATE_NOOP("Kestro", "复制文件到文件夹")},
        {ExportFormat::BatchScript, QT_TRANSLATE_NOOP("Kestro", "生成删除脚本 (.sh)")},
    };
    for (const auto &format : formats) {
        auto *radio = new QRadioButton(trText(format.text), formatBox);
        formatGroup->addButton(radio, format.id);
        formatLayout->addWidget(radio);
    }
    // Must follow the loop, because button() returns null for an id not yet added. The group is
    // exclusive, so from here on one format stays checked.
    formatGroup->button(ExportFormat::CsvList)->setChecked(true);
    layout->addWidget(formatBox);

    auto *form = new QFormLayout;
    auto *pathRow = new QHBoxLayout;
    outputPathEdit = new QLineEdit(this);
    auto *browseButton = new QPushButton(trText("浏览..."), this);
    connect(browseButton, &QPushButton::clicked, this, &ExportDialog::browseOutput);
    pathRow->addWidget(outputPathEdit, 1);
    pathRow->addWidget(browseButton);
    // The row layout has no parent until addRow() hands it to the form.
    form->addRow(trText("输出路径："), pathRow);
    layout->addLayout(form);

    checkedOnlyCheck = new QCheckBox(trText("仅导出已勾选的文件"), this);
    includeKeyTimeCheck = new QCheckBox(trText("包含分组键与修改时间"), this);
    includeKeyTimeCheck->setChecked(true);
    redactPathsCheck = new QCheckBox(trText("路径脱敏（隐藏用户名，便于分享）"), this);
    layout->addWidget(checkedOnlyCheck);
    layout->addWidget(includeKeyTimeCheck);
    layout->addWidget(redactPathsCheck);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::browseOutput()
{
    const int format = formatGroup ? formatGroup->checkedId() : int(ExportFormat::CsvList);
    // CopyToFolder needs a directory and the other formats need a file name: with CsvList checked,
    // the save picker opens with the filter for that id.
    const QString picked = format == ExportFormat::CopyToFolder
                               ? pickFolder(this, trText("选择目标文件夹"))
                               : pickSaveFile(this, trText("保存"), exportFileFilter(format));
    if (!picked.isEmpty())
        outputPathEdit->setText(picked);
}
