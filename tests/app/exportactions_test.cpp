/*
 * Exercises the three ways out of a result list: text to the clipboard, a quick export in a given
 * format, and an export set up in a dialog. Pickers, boxes, clipboard, status text and clock are
 * callbacks that record what they receive and return prepared answers, while the exported files
 * are really written to a temporary tree and read back. The results are handed over through a
 * callback at the time of each call, so a test can change them between two exports.
 */
#include "app/exportactions.h"
#include "services/failurereason.h"

#include "dialogs/exportdialog.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/temptree.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <cerrno>

#include <vector>

using KestroCore::DuplicateGroup;
using KestroCore::FileEntry;

namespace {

// The kind tells which callback was used, information or warning, since title and text alone would
// not show it.
struct Box {
    QString kind;
    QString title;
    QString text;
};

// The window side of the exports, with every dialog and box answered here.
struct Harness {
    TempTree tree;
    QMainWindow window;
    // Needs the tree above it for its path, and is itself needed by the actions below; keep this
    // order.
    OperationLog log {tree.path(QStringLiteral("ops.log.enc"))};
    ExportData data;
    ExportActions actions {&window, log, [this] { return data; }};
    std::vector<Box> boxes;
    // Each row holds caption, proposed name and filter, so index 1 is the name and index 2 the
    // filter.
    std::vector<QStringList> saveCalls;
    QStringList folderCalls;
    // Returned by both the file and the folder picker. Left empty, it means the user cancelled.
    QString answer;
    QString clipboard;
    QString status;
    std::function<void(ExportDialog &)> fillDialog;

    Harness()
    {
        log.machineId = QByteArray("test-machine");
        // A fixed time makes names and reports predictable: 08:05:42 becomes 0805 in a file name,
        // without the seconds, but is written in full in the report.
        actions.clock = [] { return QDateTime(QDate(2026, 12, 19), QTime(8, 5, 42)); };
        actions.pickSaveFile = [this](const QString &caption, const QString &name, const QString &filter) {
            saveCalls.push_back({caption, name, filter});
            return answer;
        };
        actions.pickFolder = [this](const QString &title) {
            folderCalls << title;
            return answer;
        };
        actions.runDialog = [this](ExportDialog &dialog) {
            // Without a filler the dialog is rejected, as if the user had closed it.
            if (!fillDialog)
                return false;
            fillDialog(dialog);
            return true;
        };
        actions.showInformation = [this](const QString &title, const QString &text) {
            boxes.push_back({QStringLiteral("information"), title, text});
        };
        actions.showWarning = [this](const QString &title, const QString &text) {
            boxes.push_back({QStringLiteral("warning"), title, text});
        };
        actions.setClipboardText = [this](const QString &text) { clipboard = text; };
        actions.showStatus = [this](const QString &text, int) { status = text; };
    }

    void fillResults()
    {
        DuplicateGroup group;
        // The key contains a home folder so that redaction has a user name to hide. The
        // modification time is left unset and appears as 0 in the CSV.
        group.key = QStringLiteral("FP:home/alice|SZ:3");
        for (const char *name : {"a.txt", "b.txt"}) {
            FileEntry entry;
            entry.path = tree.write(QString::fromLatin1(name), "abc");
            entry.size = 3;
            group.files.append(entry);
        }
        data.groups = {group};
    }
};

} // namespace

TEST(ExportActions, NothingToExportStopsEveryEntryBeforeAnyDialog)
{
    Harness h;
    h.fillDialog = [](ExportDialog &) { ADD_FAILURE() << "the dialog must not open"; };
    h.actions.copyResultsText();
    h.actions.quickExport(ExportFormat::CsvList);
    h.actions.exportWithDialog();
    // One box for each of the three calls; the size is asserted first because the loop would pass
    // on an empty list.
    ASSERT_EQ(h.boxes.size(), 3u);
    for (const Box &box : h.boxes) {
        EXPECT_EQ(box.title, QStringLiteral("提示"));
        EXPECT_EQ(box.text, QStringLiteral("没有可导出的结果。"));
    }
    EXPECT_TRUE(h.saveCalls.empty());
    EXPECT_TRUE(h.clipboard.isEmpty());
    // Not even an empty log file may appear when there was nothing to export.
    EXPECT_FALSE(QFileInfo::exists(h.log.path));
}

TEST(ExportActions, ClipboardGetsTheRedactedReport)
{
    Harness h;
    h.fillResults();
    h.actions.copyResultsText();
    EXPECT_TRUE(h.clipboard.startsWith(QStringLiteral("Kestro 重复文件扫描报告\n生成时间: 2026-12-19 08:05:42\n")));
    // Redaction reaches into the group key too: the folder name after home/ is replaced, while the
    // size part stays.
    EXPECT_TRUE(h.clipboard.contains(QStringLiteral("键: FP:home/***|SZ:3")));
    EXPECT_EQ(h.status, QStringLiteral("已复制清单到剪贴板（全部重复文件，路径已脱敏）"));
    EXPECT_TRUE(h.boxes.empty());
}

TEST(ExportActions, QuickExportProposesAStampedNameAndLogsOnce)
{
    Harness h;
    h.fillResults();
    // Cancelled: nothing written, nothing logged.
    h.actions.quickExport(ExportFormat::CsvList);
    // The picker was asked once and returned the empty answer, so the export stops there without a
    // box.
    ASSERT_EQ(h.saveCalls.size(), 1u);
    EXPECT_EQ(h.saveCalls[0], (QStringList {QStringLiteral("导出扫描结果"), QStringLiteral("Kestro_20261219_0805.csv"),
                                            QStringLiteral("CSV (*.csv)")}));
    EXPECT_TRUE(h.boxes.empty());

    h.answer = h.tree.path(QStringLiteral("Kestro_20261219_0805.csv"));
    // One of the two files is checked, so the CSV below has one row; its group number still counts
    // from 1.
    h.data.checkedPaths = {h.data.groups[0].files[1].path};
    h.actions.quickExport(ExportFormat::CsvList);
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0].kind, QStringLiteral("information"));
    EXPECT_EQ(h.boxes[0].title, QStringLiteral("完成"));
    EXPECT_EQ(h.boxes[0].text, QStringLiteral("已导出：%1").arg(h.answer));
    // Checked files only when some are checked, keys and times, no redaction.
    EXPECT_EQ(readFile(h.answer), "group,path,size,modified,key\r\n1,\"" + h.data.groups[0].files[1].path.toUtf8()
                                      + "\",3,0,FP:home/alice|SZ:3\r\n");
    const QList<OperationLogEntry> entries = h.log.readAll();
    // Two calls but one entry, because the cancelled one is not logged.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].action, QStringLiteral("export"));
    EXPECT_EQ(entries[0].detail, h.answer);

    // Only the proposed name and the filter are of interest here; the answer is still the CSV path
    // from above.
    h.actions.quickExport(ExportFormat::BatchScript);
    EXPECT_EQ(h.saveCalls.back()[1], QStringLiteral("Kestro_20261219_0805.sh"));
    EXPECT_EQ(h.saveCalls.back()[2], QStringLiteral("Shell 脚本 (*.sh)"));

    // This format asks for a folder, not a file name, and it is logged under an action of its own.
    h.answer = h.tree.path(QStringLiteral("copies"));
    h.actions.quickExport(ExportFormat::CopyToFolder);
    EXPECT_EQ(h.folderCalls, QStringList {QStringLiteral("选择目标文件夹")});
    EXPECT_EQ(h.boxes.back().text, QStringLiteral("已复制文件到：%1\n已复制 1 个文件").arg(h.answer));
    EXPECT_EQ(h.log.readAll().back().action, QStringLiteral("export_copy"));
}

TEST(ExportActions, DialogOptionsReachTheExportAndFailuresAreNotLogged)
{
    Harness h;
    h.fillResults();
    const QString out = h.tree.path(QStringLiteral("report.txt"));
    h.fillDialog = [&](ExportDialog &dialog) {
        // click() emits the clicked signal as a user's click does, which setChecked() would not.
        dialog.formatGroup->button(ExportFormat::TextList)->click();
        // The blanks around the path must be trimmed: the box and the file read below use the bare
        // path.
        dialog.outputPathEdit->setText(QStringLiteral("  ") + out + QStringLiteral(" "));
        dialog.redactPathsCheck->setChecked(true);
        dialog.includeKeyTimeCheck->setChecked(false);
    };
    h.actions.exportWithDialog();
    ASSERT_EQ(h.boxes.size(), 1u);
    EXPECT_EQ(h.boxes[0].text, QStringLiteral("已导出：%1").arg(out));
    const QByteArray report = readFile(out);
    // The file has CRLF line ends, whereas the clipboard text uses plain LF.
    EXPECT_TRUE(report.contains("\r\n说明: 路径已脱敏（用户名已隐藏）\r\n"));
    EXPECT_FALSE(report.contains("键:"));

    // A path of blanks alone counts as no path at all.
    h.fillDialog = [](ExportDialog &dialog) { dialog.outputPathEdit->setText(QStringLiteral("   ")); };
    h.actions.exportWithDialog();
    EXPECT_EQ(h.boxes.back().kind, QStringLiteral("warning"));
    EXPECT_EQ(h.boxes.back().title, QStringLiteral("提示"));
    EXPECT_EQ(h.boxes.back().text, QStringLiteral("请指定输出路径。"));

    // Relative paths are refused, for files and for the copy's folder alike:
    // nothing is written into the working folder.
    const QString cwd = QDir::currentPath();
    // The working folder is moved into the tree so that a relative path, if it were accepted,
    // would create its folder where the check after the loop looks for it.
    ASSERT_TRUE(QDir::setCurrent(h.tree.root()));
    for (const int format : {int(ExportFormat::CsvList), int(ExportFormat::CopyToFolder)}) {
        h.fillDialog = [format](ExportDialog &dialog) {
            dialog.formatGroup->button(format)->click();
            dialog.outputPathEdit->setText(QStringLiteral("out/relative.csv"));
        };
        h.actions.exportWithDialog();
        EXPECT_EQ(h.boxes.back().kind, QStringLiteral("warning"));
        EXPECT_EQ(h.boxes.back().text, QStringLiteral("输出路径必须是绝对路径。")) << format;
    }
    EXPECT_FALSE(QFileInfo::exists(h.tree.path(QStringLiteral("out"))));
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(cwd);

    // An existing folder given as the output file cannot be opened for writing; the message must
    // carry the reason text for EISDIR.
    h.fillDialog = [&](ExportDialog &dialog) { dialog.outputPathEdit->setText(h.tree.root()); };
    h.actions.exportWithDialog();
    EXPECT_EQ(h.boxes.back().kind, QStringLiteral("warning"));
    EXPECT_EQ(h.boxes.back().title, QStringLiteral("错误"));
    EXPECT_EQ(h.boxes.back().text, QStringLiteral("无法写入文件: %1（%2）").arg(h.tree.root(), failureReason(EISDIR)));

    h.fillDialog = nullptr; // rejected
    const size_t before = h.boxes.size();
    h.actions.exportWithDialog();
    EXPECT_EQ(h.boxes.size(), before);
    // Only the first export succeeded, so the refused, failed and rejected ones added nothing to
    // the log.
    EXPECT_EQ(h.log.readAll().size(), 1);
}
