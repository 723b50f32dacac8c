/*
 * Asks how a given number of files should be removed and gives the answer through four getters; it
 * removes nothing itself. The constructor fills the widgets with starting values from the
 * settings, and the getters read the widgets live, so they return the user's last input. The radio
 * ids are the RemovalMethod values, which lets method() return the checked id directly. No input
 * is disabled or checked against another, so a caller has to decide which answers matter for the
 * chosen method.
 */
#include "dialogs/fileremovaldialog.h"

#include "services/appsettings.h"
#include "services/fileoperations.h"
#include "services/language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Passes the shared settings to the other constructor, which also accepts a separate settings
// object.
FileRemovalDialog::FileRemovalDialog(int fileCount, QWidget *parent)
    : FileRemovalDialog(fileCount, AppSettings::instance(), parent)
{
}

// The settings are read only while the widgets are built, so later changes to them do not reach an
// open dialog.
FileRemovalDialog::FileRemovalDialog(int fileCount, const AppSettings &settings, QWidget *parent)
    : QDialog(parent)
{
    // Set as a replaceable member; the browse handler looks it up at each click, not when it is
    // connected.
    pickFolder = [this] {
        return QFileDialog::getExistingDirectory(this, trText("选择目标文件夹"), QString(),
                                                 QFileDialog::ShowDirsOnly);
    };

    setWindowTitle(trText("文件移除"));
    setMinimumWidth(480);
    auto *layout = new QVBoxLayout(this);

    auto *countLabel = new QLabel(trText("即将处理 %1 个文件。请选择移除方式：").arg(fileCount), this);
    countLabel->setWordWrap(true);
    countLabel->setObjectName(QStringLiteral("fileCountLabel"));
    layout->addWidget(countLabel);

    auto *methodBox = new QGroupBox(trText("移除方式"), this);
    auto *methodLayout = new QVBoxLayout(methodBox);
    methodGroup = new QButtonGroup(methodBox);
    const struct {
        int id;
        const char *text;
    } methods[] = {
        {RemovalMethod::RecycleBin, QT_TRANSLATE_NOOP("Kestro", "移入回收站（可恢复）")},
        {RemovalMethod::DeletePermanently, QT_TRANSLATE_NOOP("Kestro", "永久删除")},
        {RemovalMethod::MoveToFolder, QT_TRANSLATE_NOOP("Kestro", "移动到指定文件夹")},
        {RemovalMethod::SymbolicLink, QT_TRANSLATE_NOOP("Kestro", "删除后创建符号链接")},
        {RemovalMethod::HardLink, QT_TRANSLATE_NOOP("Kestro", "删除后创建硬链接")},
    };
    for (const auto &m : methods) {
        auto *radio = new QRadioButton(trText(m.text), methodBox);
        // Stores the id on the radio as well, so it can be read from the button without going
        // through the group.
        radio->setProperty("removeMethod", m.id);
        methodGroup->addButton(radio, m.id);
        methodLayout->addWidget(radio);
    }
    // Starts on the recoverable method. This has to come after the loop, as button() finds only
    // ids already added.
    methodGroup->button(RemovalMethod::RecycleBin)->setChecked(true);
    layout->addWidget(methodBox);

    auto *form = new QFormLayout;
    auto *folderRow = new QHBoxLayout;
    // The backup root serves as the initial target folder, and the user can overwrite it for this
    // dialog alone.
    targetFolderEdit = new QLineEdit(settings.backupRoot, this);
    targetFolderEdit->setObjectName(QStringLiteral("targetFolderEdit"));
    auto *browseButton = new QPushButton(trText("浏览..."), this);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    folderRow->addWidget(targetFolderEdit, 1);
    folderRow->addWidget(browseButton);
    form->addRow(trText("目标文件夹："), folderRow);
    linkTargetEdit = new QLineEdit(this);
    linkTargetEdit->setObjectName(QStringLiteral("linkTargetEdit"));
    // Placeholder text is not content: linkTarget() stays empty until something is typed.
    linkTargetEdit->setPlaceholderText(trText("保留的文件路径（用于创建链接）"));
    form->addRow(trText("链接目标："), linkTargetEdit);
    layout->addLayout(form);

    backupCheck = new QCheckBox(trText("移除前先备份"), this);
    backupCheck->setObjectName(QStringLiteral("backupCheck"));
    backupCheck->setChecked(settings.autoBackupBeforeDelete);
    layout->addWidget(backupCheck);
    // The move into the backup folder is then the removal itself; said here,
    // as nothing is greyed out.
    auto *backupNote = new QLabel(
        trText("勾选时，勾选的文件会移入备份文件夹，可从那里恢复；上面选择的移除方式不会使用。"),
        this);
    // Ticking the box leaves the radios alone, so method() still returns the selected one. Callers
    // need to consult backupFirst() before acting on method().
    backupNote->setObjectName(QStringLiteral("backupNote"));
    backupNote->setWordWrap(true);
    layout->addWidget(backupNote);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(browseButton, &QPushButton::clicked, this, [this] {
        const QString folder = pickFolder();
        // A cancelled picker returns an empty string, which must not erase the folder already
        // entered.
        if (!folder.isEmpty())
            targetFolderEdit->setText(folder);
    });
}

FileRemovalDialog::~FileRemovalDialog() = default;

int FileRemovalDialog::method() const
{
    // One radio is checked during construction and the group is exclusive, so the -1 that
    // checkedId() gives for no selection does not arise from clicking.
    return methodGroup->checkedId();
}

QString FileRemovalDialog::targetFolder() const
{
    // Outer whitespace is dropped: " /data/old " becomes "/data/old", and a field of blanks comes
    // back empty. The text is returned whichever method is selected.
    return targetFolderEdit->text().trimmed();
}

QString FileRemovalDialog::linkTarget() const
{
    return linkTargetEdit->text().trimmed();
}

bool FileRemovalDialog::backupFirst() const
{
    return backupCheck->isChecked();
}
