#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// What a box shows of text: all of it when it has at most maxLines lines;
// else its first maxLines - 2 lines, a line "…" and its last line, with
// *cut set.
QString boxSummaryText(const QString &text, int maxLines, bool *cut = nullptr);

// A modal box with one OK button. A batch can fail on thousands of files, and
// a box as tall as that list pushes its button off the screen: a long text is
// shown in summary, the whole of it in the box's scrollable details.
void showLongMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
