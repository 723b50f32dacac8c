#pragma once

#include <QDialog>

#include <functional>

class AppSettings;
class QButtonGroup;
class QCheckBox;
class QLineEdit;

// Asks how the marked files are to be removed: a RemovalMethod, a target
// folder (move), a kept file (links) and whether to back them up first. Run
// with exec() and read after Accepted. It validates nothing and writes no
// setting.
class FileRemovalDialog : public QDialog
{
    Q_OBJECT

public:
    // Initial values from AppSettings::instance().
    explicit FileRemovalDialog(int fileCount, QWidget *parent = nullptr);
    // Initial values from settings, read once here.
    FileRemovalDialog(int fileCount, const AppSettings &settings, QWidget *parent = nullptr);
    ~FileRemovalDialog() override;

    // What the caller reads after Accepted; the texts trimmed.
    int method() const;
    QString targetFolder() const;
    QString linkTarget() const;
    bool backupFirst() const;

    // The folder picker behind "浏览...", replaceable so tests can answer it;
    // an empty result means cancelled.
    std::function<QString()> pickFolder;

    QButtonGroup *methodGroup = nullptr; // button id = RemovalMethod
    QLineEdit *targetFolderEdit = nullptr;
    QLineEdit *linkTargetEdit = nullptr;
    QCheckBox *backupCheck = nullptr;
};
