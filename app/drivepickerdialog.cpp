/*
 * Builds a modal check list from the drives it is given and afterwards tells which rows are
 * ticked. Each row stores its drive's root and system drive flag as item data when it is made, so
 * both queries walk the list alone and never parse the displayed text.
 */
#include "app/drivepickerdialog.h"

#include "services/language.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Second data slot of a row beside Qt::UserRole, which holds the root; with equal numbers one
// value would overwrite the other.
constexpr int kDriveSystemRole = Qt::UserRole + 1;

} // namespace

QString driveTypeName(const DriveInfo &drive)
{
    // The type text itself is the translation key; an empty one skips the lookup.
    return drive.typeText.isEmpty() ? QString() : trText(drive.typeText.toUtf8().constData());
}

DrivePickerDialog::DrivePickerDialog(const QList<DriveInfo> &drives, QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(trText("选择要扫描的磁盘 / 分区"));
    resize(560, 420);
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(trText("勾选分区后加入扫描列表（不会立即开始扫描）。\n系统目录仍会默认排除。建议慎选系统盘整盘扫描。"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    list = new QListWidget;
    // Ticks are the only choice here; a highlighted row could be mistaken for one.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(list, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(trText("加入扫描列表"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    for (const DriveInfo &drive : drives) {
        // A total of zero or less counts as unknown, and the free space is then left out too.
        const QString capacity = drive.totalBytes < 1
            ? trText("容量未知")
            : trText("%1 / 可用 %2").arg(formatDriveSize(drive.totalBytes), formatDriveSize(drive.freeBytes));
        // All six strings go into one arg() call, so a volume label that contains "%1" is not
        // taken for a place marker, as it would be in chained calls.
        const QString text = QStringLiteral("%1  %2  [%3]  %4  %5%6")
                                 .arg(drive.root, drive.volumeLabel.isEmpty() ? trText("无卷标") : drive.volumeLabel,
                                      driveTypeName(drive),
                                      drive.fileSystem.isEmpty() ? QStringLiteral("-") : drive.fileSystem, capacity,
                                      drive.systemDrive ? trText("  ·系统盘") : QString());
        // The list as parent appends the row and owns it, so rows keep the order of drives.
        auto *item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The box appears only once a check state is set; the flag alone shows none.
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, drive.root);
        item->setData(kDriveSystemRole, drive.systemDrive);
    }
}

DrivePickerDialog::~DrivePickerDialog() = default;

QStringList DrivePickerDialog::checkedRoots() const
{
    QStringList roots;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (item->checkState() == Qt::Checked)
            roots.append(item->data(Qt::UserRole).toString());
    }
    return roots;
}

bool DrivePickerDialog::systemDriveChecked() const
{
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (item->checkState() == Qt::Checked && item->data(kDriveSystemRole).toBool())
            return true;
    }
    return false;
}
