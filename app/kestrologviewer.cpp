// The read-only view of the operation log.
#include "app/kestro.h"

#include "services/language.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Walks the list backwards, so its last entry is printed first. An empty list gives an empty
// string, which createLogViewer() relies on to show its placeholder line.
QString operationLogText(const QList<OperationLogEntry> &entries)
{
    QString text;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QString time =
            QDateTime::fromMSecsSinceEpoch(it->timeMs).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // One multi-argument call: a "%1" inside a detail stays as written.
        text += QStringLiteral("[%1] %2  %3\n").arg(time, it->action, it->detail);
    }
    return text;
}

// Builds the dialog without showing it; the text is a snapshot, so entries logged later don't
// appear in it.
QDialog *Kestro::createLogViewer()
{
    const QList<OperationLogEntry> entries = operationLog->readAll();
    auto *dialog = new QDialog(this);
    dialog->setWindowTitle(trText("本地操作日志"));
    dialog->resize(720, 480);
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QPlainTextEdit(dialog);
    view->setReadOnly(true);
    const QString text = operationLogText(entries);
    view->setPlainText(text.isEmpty() ? trText("暂无日志记录。") : text);
    layout->addWidget(view);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

void Kestro::onViewLogs()
{
    QDialog *dialog = createLogViewer();
    dialog->exec();
    // The dialog is a child of the window and would otherwise stay in memory until the window
    // goes, one more for each viewing.
    dialog->deleteLater();
}
