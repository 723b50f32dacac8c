#pragma once

#include <QStyledItemDelegate>

// The group tree's cells: column 0 of a file row is only its check box, which
// changes by a left click on the box and nothing else (a click elsewhere on
// the row selects it, as the user expects from a list); a path too wide for
// its cell loses letters from its folders, so the file name stays whole;
// every cell gets grid lines.
class DuplicateFilesTreeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // Where the box of a cell is drawn and clicked.
    static QRect checkBoxRect(const QStyleOptionViewItem &option);

    // path fitted into width: whole when it fits, else "…" in the folder part
    // and the file name whole, else "…" in the middle of the whole text.
    static QString elidedPath(const QFontMetrics &metrics, const QString &path, int width);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
