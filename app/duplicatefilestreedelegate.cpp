/*
 * Draws and handles the tree's cells: a lone check box in column 0 of rows that have a check
 * state, shortened paths in the other columns, and grid lines around both. Painting a cell passes
 * through initStyleOption(), where the path is cut to size, while key and mouse events arrive in
 * editorEvent(), which writes the new check state to the model. checkBoxRect() serves both
 * painting and clicking, so the visible box and the active area stay the same.
 */
#include "app/duplicatefilestreedelegate.h"

#include "app/resultmodels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

bool hasCheckBox(const QModelIndex &index)
{
    return index.column() == 0 && index.data(Qt::CheckStateRole).isValid();
}

} // namespace

// The folder part gets whatever the name leaves over. With 10 units per letter,
// "/photos/2020/a.jpg" needs 180; at width 120 the name takes 50, so "/photos/2020/" is elided to
// 70 and the name is appended.
QString DuplicateFilesTreeDelegate::elidedPath(const QFontMetrics &metrics, const QString &path, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // Without a slash this is -1 and name becomes the whole path; the slash < 0 test below then
    // elides it as plain text.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QString ellipsis(QChar(0x2026));
    const int nameWidth = metrics.horizontalAdvance(name);
    if (slash < 0 || nameWidth + metrics.horizontalAdvance(ellipsis) > width)
        return metrics.elidedText(path, Qt::ElideMiddle, width);
    QString folder = metrics.elidedText(path.left(slash + 1), Qt::ElideMiddle, width - nameWidth);
    if (!folder.contains(ellipsis))
        folder = ellipsis; // too narrow for even one letter beside it
    return folder + name;
}

void DuplicateFilesTreeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // Must come first: it fills in the text and font that the checks and the measuring below read.
    QStyledItemDelegate::initStyleOption(option, index);
    // Only a file row's path cell, and only where it is painted (a size hint
    // asks with an empty rectangle).
    if (index.column() == 0 || option->rect.width() <= 0)
        return;
    // Only a cell that shows exactly its PathRole string is shortened here; other texts keep the
    // style's own eliding.
    const QVariant path = index.data(PathRole);
    if (path.typeId() != QMetaType::QString || path.toString() != option->text)
        return;
    const QWidget *widget = option->widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The style draws the text inside this rectangle less a focus margin on each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // Measured against the room the text really gets. A larger width would let the style elide the
    // finished text again and cut into the file name.
    const int width = style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * margin;
    option->text = elidedPath(QFontMetrics(option->font), option->text, width);
}

// The box is square, 4 pixels from the left edge and centred in height: top 100, height 24 and
// size 16 give y = 104.
QRect DuplicateFilesTreeDelegate::checkBoxRect(const QStyleOptionViewItem &option)
{
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget);
    return QRect(option.rect.left() + 4, option.rect.top() + (option.rect.height() - size) / 2, size, size);
}

void DuplicateFilesTreeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    // This branch skips the base paint, which would also draw the item's text and its own check
    // indicator.
    if (hasCheckBox(index)) {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
        QStyleOptionButton box;
        box.palette = item.palette;
        box.direction = item.direction;
        box.rect = checkBoxRect(item);
        box.state = QStyle::State_Enabled;
        const auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        box.state |= state == Qt::Checked ? QStyle::State_On
                     : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                     : QStyle::State_Off;
        if (item.state & QStyle::State_MouseOver)
            box.state |= QStyle::State_MouseOver;
        style->drawControl(QStyle::CE_CheckBox, &box, painter, item.widget);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    // Each cell draws only its right and bottom edge; the neighbours supply the other two, so no
    // line is doubled.
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

bool DuplicateFilesTreeDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                             const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Space or Select toggles the box of the current file row, whichever of
    // its cells is current; a group row has none.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex box = index.siblingAtColumn(0);
        if ((key != Qt::Key_Space && key != Qt::Key_Select) || !hasCheckBox(box))
            return false;
        // A partly checked box counts as unchecked, so the toggle leads to Checked.
        const bool checked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(box, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    if (!hasCheckBox(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Presses and double clicks stop here instead of reaching the base class, whose own check
    // handling uses a different rectangle. One click thus toggles once, on release.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !checkBoxRect(option).contains(mouse->position().toPoint()))
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
