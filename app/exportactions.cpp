/*
 * Carries out the three exports: report to clipboard, quick export and export by dialog. Each
 * takes a snapshot of the results through currentData(), stops with a notice if it holds no
 * groups, and works on that snapshot to the end. Both file exports then meet in runExport(), which
 * shows the outcome. Contact with the user, the clipboard and the clock goes through replaceable
 * function members.
 */
#include "app/exportactions.h"

#include "app/longmessagebox.h"
#include "dialogs/exportdialog.h"
#include "services/language.h"
#include "services/operationlog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// How long the clipboard note stays in the status bar.
constexpr int kStatusTimeoutMs = 5000;

} // namespace

// The default functions hold the bare window pointer. The window is also the QObject parent and
// deletes this object with itself, so the pointer lasts as long as they do.
ExportActions::ExportActions(QWidget *window, OperationLog &log, std::function<ExportData()> data)
    : QObject(window)
    , clock([] { return QDateTime::currentDateTime(); })
    , pickSaveFile([window](const QString &caption, const QString &proposedName, const QString &filter) {
        return QFileDialog::getSaveFileName(window, caption, proposedName, filter);
    })
    , pickFolder([window](const QString &title) {
        return QFileDialog::getExistingDirectory(window, title, QString(), QFileDialog::ShowDirsOnly);
    })
    , runDialog([](ExportDialog &dialog) { return dialog.exec() == QDialog::Accepted; })
    , showInformation([window](const QString &title, const QString &text) {
        showLongMessage(window, QMessageBox::Information, title, text);
    })
    , showWarning([window](const QString &title, const QString &text) {
        showLongMessage(window, QMessageBox::Warning, title, text);
    })
    , setClipboardText([](const QString &text) { QGuiApplication::clipboard()->setText(text); })
    , showStatus([window](const QString &text, int timeoutMs) {
        // A window that is no QMainWindow has no status bar to use, and the note is dropped.
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
            mainWindow->statusBar()->showMessage(text, timeoutMs);
    })
    , m_window(window)
    , m_log(log)
    , m_data(std::move(data))
{
}

ExportData ExportActions::currentData() const
{
    // Asks the supplier anew on each call, then overwrites whatever time it filled in.
    ExportData data = m_data();
    data.generatedAt = clock();
    return data;
}

bool ExportActions::canExport()
{
    // The snapshot serves this test only; a later export takes its own.
    return hasResults(currentData());
}

bool ExportActions::hasResults(const ExportData &data)
{
    if (!data.groups.isEmpty())
        return true;
    showInformation(trText("提示"), trText("没有可导出的结果。"));
    return false;
}

void ExportActions::copyResultsText()
{
    const ExportData data = currentData();
    if (!hasResults(data))
        return;
    const ClipboardReport report = clipboardReport(data);
    setClipboardText(report.text);
    showStatus(report.statusText, kStatusTimeoutMs);
}

void ExportActions::quickExport(int format)
{
    const ExportData data = currentData();
    if (!hasResults(data))
        return;
    // Copying to a folder has no single output file, so it asks for a directory; the other formats
    // get a proposed name built from the same time as the snapshot.
    const QString path = format == ExportFormat::CopyToFolder
                             ? pickFolder(trText("选择目标文件夹"))
                             : pickSaveFile(trText("导出扫描结果"), quickExportFileName(format, data.generatedAt),
                                            exportFileFilter(format));
    if (path.isEmpty())
        return;
    KestroCore::ExportOptions options;
    // One checked path is enough to limit the export to checked files; with none checked the limit
    // is off.
    options.checkedOnly = !data.checkedPaths.isEmpty();
    options.withKeyAndTime = true;
    options.redact = false;
    runExport(format, path, data, options);
}

void ExportActions::exportWithDialog()
{
    ExportData data = currentData();
    if (!hasResults(data))
        return;
    ExportDialog dialog(m_window);
    if (!runDialog(dialog))
        return;
    // Trimmed first, so a path of blanks alone counts as empty. The dialog is a local object,
    // which keeps its widgets readable after it has closed.
    const QString path = dialog.outputPathEdit->text().trimmed();
    if (path.isEmpty()) {
        showWarning(trText("提示"), trText("请指定输出路径。"));
        return;
    }
    // A relative path would land in the program's working folder, which the
    // user neither chose nor sees.
    if (QDir::isRelativePath(path)) {
        showWarning(trText("提示"), trText("输出路径必须是绝对路径。"));
        return;
    }
    KestroCore::ExportOptions options;
    options.checkedOnly = dialog.checkedOnlyCheck->isChecked();
    options.withKeyAndTime = dialog.includeKeyTimeCheck->isChecked();
    options.redact = dialog.redactPathsCheck->isChecked();
    // Stamped again because the dialog may have stood open for a while; the groups remain those
    // taken before it opened.
    data.generatedAt = clock();
    // The button ids serve as format numbers, so the two must stay in step.
    runExport(dialog.formatGroup->checkedId(), path, data, options);
}

void ExportActions::runExport(int format, const QString &path, const ExportData &data,
                              const KestroCore::ExportOptions &options)
{
    const ExportOutcome outcome = exportResults(format, path, data, options, m_log);
    if (outcome.ok)
        showInformation(trText("完成"), outcome.text);
    else
        showWarning(trText("错误"), outcome.text);
}
