/*
 * Runs batch removals, moves, links and backups on real files in a temporary tree, then compares
 * the returned outcome, the user-visible text, the disk and the operation log. A fixture holds the
 * scan result, check states, backup store and log; its groups() must fill the first two before
 * run() hands all four to runBatch. Successive runs on one fixture share that state, so a later
 * run meets the files as the earlier one left them. Restoring is tested on the index a backup run
 * wrote, and the progress throttle is tested alone, with a hand-driven clock.
 */
#include "services/batchactions.h"

#include "core/selection.h"
#include "platform/direntries.h"
#include "platform/filemoves.h"
#include "platform/pathrules.h"
#include "platform/trash.h"
#include "services/failurereason.h"
#include "services/language.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/scanfixtures.h"
#include "tests/support/smalltmpfs.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

using namespace KestroCore;
using KestroPlatform::entryExists;
using KestroPlatform::fileIdentity;

namespace {

// Converts to std::string so that a failed comparison prints readable text and a plain UTF-8
// literal can stand on the other side.
std::string s(const QString &text)
{
    return text.toStdString();
}

// Member order matters: store and log build their paths from tree, so tree has to be declared
// before them. Destruction runs the other way round, so the tree outlives both.
struct Fixture {
    TempDataDir data; // the trash goes here
    TempTree tree;
    ScanResult result;
    CheckStates checks;
    BackupStore store { tree.path("backup") };
    OperationLog log { tree.path("ops.log.enc") };

    Fixture() { log.machineId = QByteArray("test machine"); }

    // One group per list; '*' marks a checked file. Equal content per group.
    void groups(const std::vector<QStringList> &names)
    {
        // Group numbers start at 0 in list order, so { { "k0" }, { "k1" } } writes "content of
        // group 0" and "content of group 1". Tests compare against this exact text to tell which
        // group a linked or moved file came from.
        addMarkedGroups(result, checks, names, [this](const QString &name, int group) {
            return tree.write(name, "content of group " + QByteArray::number(group));
        });
    }

    BatchOutcome run(const BatchRequest &request, const FileProgressCallback &progress = {},
                     const BatchSeams &seams = {})
    {
        return runBatch(request, result, checks, store, log, progress, seams);
    }

    QString p(const char *rel) const { return tree.path(QString::fromUtf8(rel)); }

    // Flattens each entry to "action detail", for example "remove_batch method=1 count=2", so one
    // comparison checks the number, order and wording of the entries.
    QStringList logLines() const
    {
        QStringList lines;
        for (const OperationLogEntry &e : log.readAll())
            lines << e.action + QLatin1Char(' ') + e.detail;
        return lines;
    }
};

// Leaves everything but the method at its default. The removal tests rely on the default kind
// being a removal and on includeFullyChecked starting out false.
BatchRequest removal(int method)
{
    BatchRequest r;
    r.method = method;
    return r;
}

// Keeps the order of outcome.files, so comparing the vectors checks which file got which status as
// well as how many there are.
std::vector<FileOutcome::Status> statuses(const BatchOutcome &outcome)
{
    std::vector<FileOutcome::Status> out;
    for (const FileOutcome &f : outcome.files)
        out.push_back(f.status);
    return out;
}

} // namespace

// One missing file must not stop the batch: of three checked files, a and b are deleted and c is
// reported. The log's count=2 is the number done, not the number checked.
TEST(BatchActions, AFileGoneBeforeTheActionFailsAloneAndASecondRunTouchesNothing)
{
    Fixture f;
    f.groups({ { "keep", "*a", "*b", "*c" } });
    // Removed only after groups() has listed it, so the scan result still holds a row for c.
    QFile::remove(f.p("c"));
    const BatchRequest request = removal(RemovalMethod::DeletePermanently);

    const BatchOutcome first = f.run(request);
    EXPECT_EQ(first.done, 2);
    EXPECT_EQ(first.failures, QStringList { QStringLiteral("文件不存在: ") + f.p("c") });
    EXPECT_EQ(s(completionText(request, first)),
              s(QStringLiteral("已处理 2 个文件。\n部分失败：\n文件不存在: %1\n请重新扫描以刷新结果。").arg(f.p("c"))));
    EXPECT_FALSE(entryExists(f.p("a")));
    EXPECT_TRUE(entryExists(f.p("keep")));
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("remove_batch method=1 count=2") });

    // The views still list the removed rows; acting again fails on each, and logs nothing.
    const BatchOutcome second = f.run(request);
    EXPECT_EQ(second.done, 0);
    EXPECT_EQ(second.failures.size(), 3);
    // rfind with position 0 can match only at the start, so this is a prefix test. Equal to 0
    // means the text opens with the zero count, whatever failure lines follow.
    EXPECT_EQ(s(completionText(request, second)).rfind("已处理 0 个文件。\n部分失败：\n", 0), 0u);
    EXPECT_TRUE(entryExists(f.p("keep")));
    EXPECT_EQ(f.logLines().size(), 1);
}

TEST(BatchActions, CancelAfterTheFirstFileStopsThereAndLogsWhatWasDone)
{
    Fixture f;
    f.groups({ { "keep", "*a", "*b", "*c" } });
    int calls = 0;
    const BatchRequest request = removal(RemovalMethod::DeletePermanently);
    // The callback is asked with done = 0, where 0 < 1 lets the batch go on, and again with done =
    // 1, where it returns false and the batch stops before b.
    const BatchOutcome outcome = f.run(request, [&](int done, int) {
        ++calls;
        return done < 1;
    });
    EXPECT_EQ(outcome.done, 1);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(calls, 2); // before and after the first file
    EXPECT_EQ(statuses(outcome),
              (std::vector<FileOutcome::Status> { FileOutcome::Done, FileOutcome::NotReached, FileOutcome::NotReached }));
    EXPECT_TRUE(entryExists(f.p("b")));
    EXPECT_EQ(s(completionText(request, outcome)), "已处理 1 个文件。请重新扫描以刷新结果。\n已取消：2 个文件未处理。");
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("remove_batch method=1 count=1") });
}

// Deleting every copy in a group needs explicit consent. Without it the whole group is left alone
// while other groups are still processed.
TEST(BatchActions, AGroupLeftWithoutACopyIsOnlyEmptiedWhenAgreed)
{
    Fixture f;
    f.groups({ { "a1", "a2" }, { "b1", "*b2" } });
    // Inverting turns { a1, a2 } into two checked files and { b1, *b2 } into { *b1, b2 }. Group 0
    // then has no kept file, and group 1 keeps b2.
    ASSERT_TRUE(invertSelection(f.result, f.checks)); // group 0 becomes all checked
    BatchRequest request = removal(RemovalMethod::DeletePermanently);
    EXPECT_TRUE(asksAboutFullyCheckedGroups(request));

    const BatchOutcome declined = f.run(request);
    // Only b1 counts, since group 0 is passed over.
    EXPECT_EQ(declined.done, 1);
    EXPECT_TRUE(entryExists(f.p("a1")));
    EXPECT_TRUE(entryExists(f.p("a2")));
    EXPECT_FALSE(entryExists(f.p("b1")));

    request.includeFullyChecked = true;
    // b1 is still checked but already gone, so the two files done here are a1 and a2.
    EXPECT_EQ(f.run(request).done, 2);
    EXPECT_FALSE(entryExists(f.p("a1")));
    EXPECT_FALSE(entryExists(f.p("a2")));
    EXPECT_TRUE(entryExists(f.p("b2")));
}

TEST(BatchActions, TheTrashCountsEachFileAndNamesEachFailure)
{
    Fixture f;
    f.groups({ { "keep", "*a", "*stuck", "*b" } });
    BatchSeams seams;
    // Fails one chosen path with EXDEV and sends the others to the real trash. This gives a
    // cross-device failure without needing a second device, and the error number decides the
    // reason shown in the failure text.
    seams.trash = [&](const QString &path) {
        return path == f.p("stuck") ? EXDEV : KestroPlatform::moveToTrash(path);
    };
    const BatchRequest request = removal(RemovalMethod::RecycleBin);
    const BatchOutcome outcome = f.run(request, {}, seams);
    EXPECT_EQ(outcome.done, 2);
    EXPECT_EQ(outcome.failures, QStringList { QStringLiteral("无法移入回收站: %1（位于另一个设备上）").arg(f.p("stuck")) });
    EXPECT_TRUE(entryExists(f.p("stuck"))); // never deleted instead
    EXPECT_TRUE(entryExists(KestroPlatform::userTrashFolder() + QStringLiteral("/files/a")));
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("remove_batch method=0 count=2") });
}

// The kind outranks the method: although the request asks for a move to a target folder, the files
// go to the backup store and the target folder is not even created.
TEST(BatchActions, BackUpFirstMovesIntoTheBackupFolderWhateverTheMethod)
{
    Fixture f;
    f.groups({ { "keep", "*a", "*b" } });
    BatchRequest request = removal(RemovalMethod::MoveToFolder);
    request.kind = BatchKind::BackupFirst;
    request.targetFolder = f.p("target");
    const BatchOutcome outcome = f.run(request);
    EXPECT_EQ(outcome.done, 2);
    EXPECT_TRUE(backupWarningText(outcome).isEmpty());
    EXPECT_EQ(s(completionText(request, outcome)), "已备份并移除 2 个文件。请重新扫描以刷新结果。");
    EXPECT_FALSE(entryExists(f.p("target")));
    const QList<BackupRecord> records = f.store.readIndex();
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run if
    // it is shorter.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].original, f.p("a"));
    EXPECT_EQ(readFile(records[1].backup), QByteArray("content of group 0"));
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("auto_backup_delete_batch count=2") });
}

TEST(BatchActions, BackingUpTakesWholeGroupsAndSkipsChangedFiles)
{
    Fixture f;
    f.groups({ { "*a", "*b" }, { "keep", "*changed" } });
    // Rewritten after groups() recorded the file, so what is on disk no longer matches the scan.
    f.tree.write("changed", "edited after the scan");
    BatchRequest request;
    request.kind = BatchKind::Backup;
    // A backup moves files rather than destroying them, so a fully checked group raises no
    // question and both a and b are taken.
    EXPECT_FALSE(asksAboutFullyCheckedGroups(request));
    const BatchOutcome outcome = f.run(request);
    EXPECT_EQ(outcome.done, 2);
    // The changed file has its own status, Skipped, yet it still appears among the failures in the
    // completion text.
    EXPECT_EQ(statuses(outcome),
              (std::vector<FileOutcome::Status> { FileOutcome::Done, FileOutcome::Done, FileOutcome::Skipped }));
    EXPECT_EQ(s(completionText(request, outcome)),
              s(QStringLiteral("已备份移动 2 个文件。\n部分失败：\n自扫描后已更改，已跳过: %1\n请重新扫描以刷新结果。")
                        .arg(f.p("changed"))));
    EXPECT_EQ(readFile(f.p("changed")), QByteArray("edited after the scan"));
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("backup_batch count=2") });
}

// A backup across file systems that finds the file written to keeps it;
// the batch names it once, with the text that says so.
TEST(BatchActions, ABackupOfAFileChangedWhileCopiedNamesItOnce)
{
    Fixture f;
    // Declared after the fixture because it is set up under the tree's root, and so it is torn
    // down before the tree is.
    OtherFileSystem far(f.tree.root(), 4 << 20);
    if (!far.isValid())
        GTEST_SKIP() << qPrintable(far.whyNot());
    // Puts the store on the other file system, so backing up has to copy the bytes instead of
    // renaming. Only a copy gives the hook a moment at which to edit the source.
    f.store.setRoot(far.path("backup"));
    f.groups({ { "keep", "*a" } });
    g_editedWhileCopied = f.p("a");
    KestroPlatform::setCopyProgressHookForTesting(editWhileCopied);
    BatchRequest request;
    request.kind = BatchKind::Backup;
    const BatchOutcome outcome = f.run(request);
    // The hook is global, so it is cleared straight after the run. The ASSERT below can leave the
    // test early, and a hook still set would then reach into later tests.
    KestroPlatform::setCopyProgressHookForTesting(nullptr);
    const QString changed = trText("文件在移动期间被改动，原文件已保留: %1").arg(f.p("a"));
    EXPECT_EQ(outcome.done, 0);
    ASSERT_EQ(outcome.files.size(), 1);
    EXPECT_EQ(outcome.files[0].status, FileOutcome::Failed);
    EXPECT_EQ(s(outcome.files[0].message), s(changed));
    EXPECT_EQ(outcome.failures, QStringList { changed });
    // The trailing "+" is the edit made during the copy. Finding it here shows that the original
    // was kept with its new content.
    EXPECT_EQ(readFile(f.p("a")), QByteArray("content of group 0+"));
}

TEST(BatchActions, ABackupCancelledAfterTheFirstFileMovesOneFile)
{
    Fixture f;
    f.groups({ { "keep", "*a", "*b", "*c" } });
    BatchRequest request;
    request.kind = BatchKind::Backup;
    const BatchOutcome outcome = f.run(request, [](int done, int) { return done < 1; });
    EXPECT_EQ(outcome.done, 1);
    EXPECT_EQ(statuses(outcome),
              (std::vector<FileOutcome::Status> { FileOutcome::Done, FileOutcome::NotReached, FileOutcome::NotReached }));
    // Files not reached because of a cancel are reported through their status alone, not as
    // failures.
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(f.store.readIndex().size(), 1);
    EXPECT_EQ(f.logLines(), QStringList { QStringLiteral("backup_batch count=1") });
}

// A typed link target counts only for the group it belongs to. With k1 typed, c0 still links to
// k0, because linking it to k1 would replace its content with that of group 1.
TEST(BatchActions, EachCopyIsLinkedToAKeptFileOfItsOwnGroup)
{
    for (const int method : { int(RemovalMethod::SymbolicLink), int(RemovalMethod::HardLink) }) {
        Fixture f;
        f.groups({ { "k0", "*c0" }, { "k1", "*c1" }, { "*n1", "*n2" } });
        BatchRequest request = removal(method);
        request.linkTarget = f.p("k1"); // typed, but a file of group 1 only
        EXPECT_FALSE(asksAboutFullyCheckedGroups(request));
        const BatchOutcome outcome = f.run(request);
        EXPECT_EQ(outcome.done, 2) << method;
        // A group with no kept file is named, not linked anywhere.
        EXPECT_EQ(outcome.failures, (QStringList { QStringLiteral("本组没有保留的文件可供链接，已跳过: ") + f.p("n1"),
                                                   QStringLiteral("本组没有保留的文件可供链接，已跳过: ") + f.p("n2") }));
        EXPECT_EQ(readFile(f.p("n1")), QByteArray("content of group 2"));
        EXPECT_EQ(readFile(f.p("c0")), QByteArray("content of group 0"));
        EXPECT_EQ(readFile(f.p("c1")), QByteArray("content of group 1"));
        if (method == RemovalMethod::SymbolicLink) {
            EXPECT_EQ(QFileInfo(f.p("c0")).symLinkTarget(), f.p("k0"));
            EXPECT_EQ(QFileInfo(f.p("c1")).symLinkTarget(), f.p("k1"));
        } else {
            // A hard link has no target path to read, so the two names are compared by file
            // identity instead.
            EXPECT_TRUE(fileIdentity(f.p("c0")).sameFileAs(fileIdentity(f.p("k0"))));
            EXPECT_TRUE(fileIdentity(f.p("c1")).sameFileAs(fileIdentity(f.p("k1"))));
        }
    }
}

// Each link changes the kept file's status-change time; the next copy of
// the group is linked all the same.
TEST(BatchActions, EveryLinkMethodLinksEveryCopyOfAGroup)
{
    for (const int method : { int(RemovalMethod::SymbolicLink), int(RemovalMethod::HardLink) }) {
        SCOPED_TRACE(method);
        Fixture f;
        f.groups({ { "k", "*c1", "*c2", "*c3" } });
        const BatchOutcome outcome = f.run(removal(method));
        EXPECT_EQ(outcome.done, 3);
        EXPECT_TRUE(outcome.failures.isEmpty()) << qPrintable(outcome.failures.join(QLatin1Char('\n')));
        for (const char *copy : { "c1", "c2", "c3" }) {
            // Reading follows a symbolic link, so this holds for both methods. It would also hold
            // for an untouched copy, which is why the link itself is checked next.
            EXPECT_EQ(readFile(f.p(copy)), QByteArray("content of group 0"));
            if (method == RemovalMethod::SymbolicLink)
                EXPECT_EQ(QFileInfo(f.p(copy)).symLinkTarget(), f.p("k"));
            else
                EXPECT_TRUE(fileIdentity(f.p(copy)).sameFileAs(fileIdentity(f.p("k"))));
        }
    }
}

// A bad folder is a refusal of the whole batch, kept apart from failures of single files: no file
// gets an outcome and nothing is logged. A folder of blanks is refused with the same text that
// asks for an absolute path.
TEST(BatchActions, AnEmptyOrRelativeFolderRefusesBeforeAnythingMoves)
{
    Fixture f;
    f.groups({ { "keep", "*a" } });
    BatchRequest move = removal(RemovalMethod::MoveToFolder);
    move.targetFolder = QStringLiteral("  ");
    BatchOutcome outcome = f.run(move);
    EXPECT_EQ(s(outcome.refusal), "目标文件夹必须是绝对路径，未移动任何文件。");
    move.targetFolder = QStringLiteral("relative/folder");
    EXPECT_FALSE(f.run(move).refusal.isEmpty());

    f.store.setRoot(QStringLiteral("relative/backup"));
    BatchRequest backup;
    backup.kind = BatchKind::Backup;
    outcome = f.run(backup);
    EXPECT_EQ(s(outcome.refusal), "备份目录必须是绝对路径，未移动任何文件。");
    EXPECT_TRUE(outcome.files.isEmpty());
    EXPECT_TRUE(entryExists(f.p("a")));
    EXPECT_TRUE(f.logLines().isEmpty());
}

TEST(BatchActions, RestorePutsTheFirstOfEqualRecordsBackAndRefusesAnOccupiedOriginal)
{
    Fixture f;
    EXPECT_TRUE(restoreChoices(f.store.readIndex()).isEmpty()); // an empty index offers nothing

    f.groups({ { "keep", "*a", "*b" } });
    BatchRequest backup;
    backup.kind = BatchKind::Backup;
    ASSERT_EQ(f.run(backup).done, 2);
    QList<BackupRecord> records = f.store.readIndex();
    ASSERT_EQ(records.size(), 2);
    // The index now reads a, a, b, which gives two choices with identical text.
    records.insert(1, records[0]); // the same record twice
    ASSERT_TRUE(f.store.writeIndex(records));

    const QStringList choices = restoreChoices(records);
    EXPECT_EQ(s(choices[0]), s(f.p("a") + QStringLiteral("  <-  ") + records[0].backup));
    // Looking up the second choice yields 0, since equal texts resolve to the first match. Text
    // that was not offered yields -1.
    EXPECT_EQ(restoreChoiceIndex(choices, choices[1]), 0);
    EXPECT_EQ(restoreChoiceIndex(choices, QStringLiteral("not offered")), -1);

    QString message;
    ASSERT_TRUE(restoreBackup(f.store, f.log, records[0], &message));
    EXPECT_EQ(readFile(f.p("a")), QByteArray("content of group 0"));

    f.tree.write("b", "a new file where b was");
    // That b now comes first shows that restoring a dropped both of its equal records. value(0)
    // gives a default record on an empty list, so the ASSERT fails cleanly instead of reading out
    // of range.
    const BackupRecord other = f.store.readIndex().value(0);
    ASSERT_EQ(other.original, f.p("b"));
    EXPECT_FALSE(restoreBackup(f.store, f.log, other, &message));
    EXPECT_EQ(s(message), s(QStringLiteral("原路径已存在文件，已取消恢复: ") + f.p("b")));
    // A refused restore keeps the backup file and the file now at the original path, and adds no
    // log entry.
    EXPECT_TRUE(entryExists(other.backup));
    EXPECT_EQ(readFile(f.p("b")), QByteArray("a new file where b was"));
    EXPECT_EQ(f.logLines(),
              (QStringList { QStringLiteral("backup_batch count=2"), QStringLiteral("restore ") + f.p("a") }));
}

// Showing progress and reading the cancel flag are separate: 11 calls read the flag 11 times, but
// only five are shown.
TEST(BatchActions, ProgressIsShownThrottledWhileCancelIsReadEveryTime)
{
    qint64 now = 0;
    int cancelReads = 0;
    bool cancel = false;
    std::vector<int> shown;
    const FileProgressCallback progress = throttledProgress(
            [&](int done, int) { shown.push_back(done); },
            [&] {
                ++cancelReads;
                return cancel;
            },
            50, [&] { return now; });
    // The clock moves 20 per call against an interval of 50. Call 0 is shown at time 0, then 3 at
    // 60, 6 at 120 and 9 at 180, each being the first call at least 50 after the last one shown.
    for (int done = 0; done < 10; ++done) {
        now = done * 20;
        EXPECT_TRUE(progress(done, 10));
    }
    // Only 10 after the call shown at 180, yet this one is shown as well, and the cancel takes
    // effect on the same call.
    now = 190;
    cancel = true;
    EXPECT_FALSE(progress(10, 10));
    EXPECT_EQ(cancelReads, 11);
    EXPECT_EQ(shown, (std::vector<int> { 0, 3, 6, 9, 10 }));
}
