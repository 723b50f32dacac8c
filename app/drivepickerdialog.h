#pragma once

#include "services/drivelist.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;

// A drive's kind in the interface language; empty when it is not known.
QString driveTypeName(const DriveInfo &drive);

// Lists the scannable drives with a check box each.
class DrivePickerDialog : public QDialog
{
    Q_OBJECT

public:
    DrivePickerDialog(const QList<DriveInfo> &drives, QWidget *parent = nullptr);
    ~DrivePickerDialog() override;

    // The roots of the checked rows, in list order.
    QStringList checkedRoots() const;
    bool systemDriveChecked() const;

private:
    QListWidget *list = nullptr;
};
