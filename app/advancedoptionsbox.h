#pragma once

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The folded "advanced options" block of the locations page: keep rule,
// skip switches, back-up-before-delete and the backup folder. It starts from
// the settings and writes none of them.
class AdvancedOptionsBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit AdvancedOptionsBox(QWidget *parent = nullptr);
    ~AdvancedOptionsBox() override;

    QComboBox *keepRuleCombo() const { return keepRule; }
    QCheckBox *skipHiddenCheck() const { return skipHidden; }
    QCheckBox *skipSystemDirsCheck() const { return skipSystemDirs; }
    QCheckBox *autoBackupCheck() const { return autoBackup; }
    QLineEdit *backupRootEdit() const { return backupRoot; }

signals:
    void browseBackupRootRequested();

private:
    QComboBox *keepRule = nullptr;
    QCheckBox *skipHidden = nullptr;
    QCheckBox *skipSystemDirs = nullptr;
    QCheckBox *autoBackup = nullptr;
    QLineEdit *backupRoot = nullptr;
};
