#pragma once

#include "services/resultexport.h"

#include <QDialog>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

// Asks for the format, the output path and the options of an export. Modal,
// built for one export and read directly after exec(); it writes nothing and
// checks nothing (the caller refuses an empty path).
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExportDialog(QWidget *parent = nullptr);
    ~ExportDialog() override;

    // The browse button: a folder picker for the copy format, else a save
    // picker with the format's filter. A cancelled picker keeps the path.
    void browseOutput();

    // The native pickers; tests answer them. Each returns an empty text when
    // cancelled.
    std::function<QString(QWidget *parent, const QString &title)> pickFolder;
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)> pickSaveFile;

    QButtonGroup *formatGroup = nullptr;
    QLineEdit *outputPathEdit = nullptr;
    QCheckBox *checkedOnlyCheck = nullptr;
    QCheckBox *includeKeyTimeCheck = nullptr;
    QCheckBox *redactPathsCheck = nullptr;
};
