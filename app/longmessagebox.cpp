/*
 * Shortens a message to a line limit and shows it in a modal box, putting the full text in the
 * details when lines were dropped.
 */
#include "app/longmessagebox.h"

#include <QStringList>

namespace {

// Lines a box shows before the rest goes to its details.
constexpr int kMaxBoxLines = 20;

} // namespace

QString boxSummaryText(const QString &text, int maxLines, bool *cut)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Below 3 there is no room for a first line, the mark and the last line, so the text stays
    // whole.
    const bool tooLong = lines.size() > maxLines && maxLines >= 3;
    if (cut)
        *cut = tooLong;
    if (!tooLong)
        return text;
    QStringList shown = lines.mid(0, maxLines - 2);
    shown << QStringLiteral("…") << lines.last();
    return shown.join(QLatin1Char('\n'));
}

void showLongMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    bool cut = false;
    QMessageBox box(icon, title, boxSummaryText(text, kMaxBoxLines, &cut), QMessageBox::Ok, parent);
    if (cut)
        box.setDetailedText(text);
    box.exec();
}
