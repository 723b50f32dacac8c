/*
 * Takes changes to files on disk from the first question to the final report. Removal and backup
 * share one path: list the checked files, fill a request, refuse an unusable folder, confirm where
 * needed, then hand the request to runBatch under a progress dialog. Restoring skips the batch and
 * works on one index record. The store and the log are borrowed references used by all three
 * actions. Declining a confirmation ends the action before the batch starts, except for the
 * question about whole groups, which only narrows it.
 */
#include "app/batchactionrunner.h"

#include "app/longmessagebox.h"
#include "dialogs/fileremovaldialog.h"
#include "services/backupstore.h"
#include "services/language.h"
#include "services/operationlog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

QString progressLabel(const QString &format, int done, int total)
{
    return format.arg(QString::number(done), QString::number(total));
}

// The files a request will act on: the checked ones, less the groups it
// leaves out for having no unchecked file.
int filesToActOn(const KestroCore::ScanResult &result, int checkedFiles, const QList<int> &fullGroups,
                 bool includeFullyChecked)
{
    // With 10 files checked and full groups of 3 and 2 left out, 5 remain. The group indexes have
    // to come from this same result.
    int n = checkedFiles;
    if (!includeFullyChecked) {
        for (int g : fullGroups)
            n -= int(result.groups[g].files.size());
    }
    return n;
}

} // namespace

FileProgressCallback bindFileProgressDialog(QProgressDialog &dialog, const QString &labelFormat, int total)
{
    dialog.setWindowTitle(trText("请稍候"));
    dialog.setCancelButtonText(trText("取消"));
    dialog.setMinimumDuration(0);
    dialog.setWindowModality(Qt::WindowModal);
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty batch gets a maximum
    // of 1. The total can be 0 when all checked files lie in groups the user chose to leave out.
    dialog.setRange(0, qMax(total, 1));
    dialog.setValue(0);
    dialog.setLabelText(progressLabel(labelFormat, 0, total));
    dialog.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The callback keeps a plain pointer, so the dialog has to outlive it; the label format is
    // copied.
    QProgressDialog *target = &dialog;
    // setValue on a modal dialog runs the event loop, which is what delivers
    // a click on Cancel; it is also the costly part, hence the throttle.
    return throttledProgress(
            [target, labelFormat](int done, int total) {
                // The maximum is set before the value, and the value is held to it, so a total
                // that changes between calls, or a count that runs past it, still gives a valid
                // position.
                target->setMaximum(qMax(total, 1));
                target->setValue(qMin(done, qMax(total, 1)));
                target->setLabelText(progressLabel(labelFormat, done, total));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            },
            [target] { return target->wasCanceled(); });
}

BatchActionRunner::BatchActionRunner(QWidget *window, BackupStore &store, OperationLog &log)
    : QObject(window)
    , m_window(window)
    , m_store(store)
    , m_log(log)
{
    showInformation = [this](const QString &title, const QString &text) {
        showLongMessage(m_window, QMessageBox::Information, title, text);
    };
    showWarning = [this](const QString &title, const QString &text) {
        showLongMessage(m_window, QMessageBox::Warning, title, text);
    };
    confirmDefaultNo = [this](const QString &title, const QString &text) {
        return QMessageBox::question(m_window, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
    };
    runRemovalDialog = [](FileRemovalDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    chooseItem = [this](const QString &title, const QString &label, const QStringList &items) {
        return chooseFromList(m_window, title, label, items);
    };
}

QString chooseFromList(QWidget *parent, const QString &title, const QString &label, const QStringList &items)
{
    // A list rather than a combo box: an item as long as two paths wraps
    // within the screen instead of making a window wider than it.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *caption = new QLabel(label, &dialog);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    auto *list = new QListWidget(&dialog);
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setAlternatingRowColors(true);
    for (const QString &item : items) {
        auto *row = new QListWidgetItem(item, list);
        row->setToolTip(item);
    }
    // Preselecting the first row lets OK work at once. With no items there is no current row, and
    // the check after exec turns that into an empty string.
    list->setCurrentRow(0);
    layout->addWidget(list, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);

    int widest = 0;
    for (int row = 0; row < list->count(); ++row)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    // The widest item plus 60 sets the width, between 480 and four fifths of the screen: on a
    // screen 1920 wide, an item of 900 gives 960 and one of 2000 gives 1536, where its text wraps.
    const int width = std::clamp(widest + 60, 480, room.width() * 4 / 5);
    dialog.resize(width, std::min(360, room.height() * 3 / 4));
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return QString();
    return list->currentItem()->text();
}

bool BatchActionRunner::refuseUnusableFolder(const BatchRequest &request)
{
    // An empty refusal means the folder can be used. A result of true tells the caller to stop,
    // the user having been warned already.
    const QString refusal = refusalFor(request, m_store.root());
    if (refusal.isEmpty())
        return false;
    showWarning(trText("提示"), refusal);
    return true;
}

BatchOutcome BatchActionRunner::run(const BatchRequest &request, const KestroCore::ScanResult &result,
                                    const KestroCore::CheckStates &checks, const QString &labelFormat, int total)
{
    QProgressDialog dialog(m_window);
    const FileProgressCallback drive = bindFileProgressDialog(dialog, labelFormat, total);
    // The hook runs before drive so that a Cancel pressed from it is seen in the same call. Both
    // callbacks refer to locals of this method, so they must not be kept after it returns.
    const FileProgressCallback progress = [&](int done, int all) {
        if (onProgress)
            onProgress(dialog, done, all);
        return drive(done, all);
    };
    const BatchOutcome outcome = runBatch(request, result, checks, m_store, m_log, progress, seams);
    dialog.close();
    return outcome;
}

void BatchActionRunner::deleteSelected(const KestroCore::ScanResult &result, const KestroCore::CheckStates &checks)
{
    const QStringList paths = KestroCore::checkedFilePaths(result, checks);
    if (paths.isEmpty()) {
        showInformation(trText("提示"), trText("请先勾选要删除的文件。"));
        return;
    }
    BatchRequest request;
    {
        // The block ends the removal dialog's life before the next box opens; its answers travel
        // on in the request.
        FileRemovalDialog dialog(int(paths.size()), m_window);
        if (!runRemovalDialog(dialog))
            return;
        request.kind = dialog.backupFirst() ? BatchKind::BackupFirst : BatchKind::Remove;
        request.method = dialog.method();
        request.targetFolder = dialog.targetFolder();
        request.linkTarget = dialog.linkTarget();
    }
    if (refuseUnusableFolder(request))
        return;

    // Processing a group whose files are all checked leaves no copy behind, so the user is asked
    // where the request calls for it. Answering No doesn't stop the action; it leaves those groups
    // out. When nothing is asked, the request keeps its default and the count below follows it.
    const QList<int> fullGroups = KestroCore::fullyCheckedGroups(result, checks);
    if (!fullGroups.isEmpty() && asksAboutFullyCheckedGroups(request)) {
        request.includeFullyChecked = confirmDefaultNo(
                trText("确认整组处理"),
                trText("有 %1 个组的文件全部被勾选，处理后这些组将不留任何副本。\n"
                       "是否连同这些组一起处理？选择“否”将跳过这些组，继续处理其余文件。")
                        .arg(fullGroups.size()));
    }
    const int count = filesToActOn(result, int(paths.size()), fullGroups, request.includeFullyChecked);

    // Backing up first returns from inside this block, so it never reaches the two method
    // questions below.
    if (request.kind == BatchKind::BackupFirst) {
        const BatchOutcome outcome = run(request, result, checks, trText("正在备份并移除文件… (%1/%2)"), count);
        const QString warning = backupWarningText(outcome);
        if (!warning.isEmpty())
            showWarning(trText("备份警告"), warning);
        showInformation(trText("完成"), completionText(request, outcome));
        return;
    }

    // The method is tested first, so the question appears only for permanent deletion; the next
    // test does the same for links. Any other method runs without a further question.
    if (request.method == RemovalMethod::DeletePermanently
        && !confirmDefaultNo(trText("永久删除确认"),
                             trText("即将永久删除 %1 个文件，此操作不可撤销。是否继续？").arg(count)))
        return;
    if ((request.method == RemovalMethod::SymbolicLink || request.method == RemovalMethod::HardLink)
        && !confirmDefaultNo(trText("链接替换确认"),
                             trText("即将把 %1 个文件替换为指向本组保留文件的链接，这些副本的数据将被替换。是否继续？")
                                     .arg(count)))
        return;
    const BatchOutcome outcome = run(request, result, checks, trText("正在移除文件… (%1/%2)"), count);
    showInformation(trText("完成"), completionText(request, outcome));
}

void BatchActionRunner::backupSelected(const KestroCore::ScanResult &result, const KestroCore::CheckStates &checks)
{
    const QStringList paths = KestroCore::checkedFilePaths(result, checks);
    if (paths.isEmpty()) {
        showInformation(trText("提示"), trText("请先勾选要处理的文件。"));
        return;
    }
    BatchRequest request;
    // Whole groups aren't asked about on this path, so the count is simply the number of checked
    // paths.
    request.kind = BatchKind::Backup;
    if (refuseUnusableFolder(request))
        return;
    if (!confirmDefaultNo(trText("确认备份移动"),
                          trText("将把 %1 个文件移动到备份目录：\n%2\n是否继续？")
                                  .arg(QString::number(paths.size()), m_store.root())))
        return;
    const BatchOutcome outcome =
            run(request, result, checks, trText("正在备份移动文件… (%1/%2)"), int(paths.size()));
    showInformation(trText("完成"), completionText(request, outcome));
}

void BatchActionRunner::restoreBackup()
{
    const QList<BackupRecord> records = m_store.readIndex();
    if (records.isEmpty()) {
        showInformation(trText("提示"), trText("备份索引为空。"));
        return;
    }
    const QStringList choices = restoreChoices(records);
    const QString chosen = chooseItem(trText("恢复备份"), trText("选择要恢复的文件："), choices);
    // The position in choices is used as the position in records, so the two lists have to stay in
    // the same order. Cancelling gives an empty string and thus -1.
    const int index = chosen.isEmpty() ? -1 : restoreChoiceIndex(choices, chosen);
    if (index < 0)
        return;
    const BackupRecord &record = records[index];
    if (!confirmDefaultNo(trText("确认恢复"), trText("将恢复：\n%1").arg(record.original)))
        return;
    QString error;
    // The leading :: picks the free function; inside the class the plain name would find this
    // member, which takes no arguments.
    if (::restoreBackup(m_store, m_log, record, &error))
        showInformation(trText("完成"), trText("文件已恢复。"));
    else
        showWarning(trText("失败"), error);
}
