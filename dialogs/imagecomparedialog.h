#pragma once

#include <QDialog>
#include <QString>

// Two image files side by side, each with a scaled preview and what the
// engine reads of it, so the user can judge two members of a similar-image
// group. Modal, built for one comparison; both files are read once, here.
class ImageCompareDialog : public QDialog
{
    Q_OBJECT

public:
    ImageCompareDialog(const QString &pathA, const QString &pathB, QWidget *parent = nullptr);
    ~ImageCompareDialog() override;

    // Path, size and modification time, then the dimension, shot-time and
    // GPS lines the image probe fills. A missing file still gets the first
    // three lines (size 0, empty time).
    static QString fileInfoText(const QString &path);

private:
    QWidget *buildPane(const QString &title, const QString &path);
};
