/*
 * Runs the removal methods and the copy to a folder, mostly on real files in a temporary tree, and
 * compares the success count, the exact messages and what is left on disk. applyRemovalMethod is
 * the entry for deleting, moving and linking; moveToRecycleBin also accepts a trash function, so
 * batches and refusals can be tested without a real trash. ProgressLog records the progress calls
 * and can stop a run through its answer. The swap and copy hooks are global to the process, so a
 * test that sets one clears it before its checks.
 */
#include "platform/filemoves.h"
#include "tests/support/filehelpers.h"
#include "platform/links.h"
#include "platform/pathrules.h"
#include "services/failurereason.h"
#include "services/fileoperations.h"
#include "services/language.h"
#include "tests/support/smalltmpfs.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

using KestroPlatform::entryExists;
using KestroPlatform::fileIdentity;

namespace {

using Calls = std::vector<std::pair<int, int>>;

// Records every progress call; answers false from call number stopAt on.
struct ProgressLog {
    // Pairs of (done, total) in the order they arrived.
    Calls calls;
    // Counts from zero; a negative value lets the run go to its end.
    int stopAt = -1;
    FileProgressCallback callback()
    {
        // The lambda keeps a pointer to this log, so the log must outlive the callback and stay
        // where it is.
        return [this](int done, int total) {
            calls.emplace_back(done, total);
            // The current call is already recorded, so the size is its number plus one. With
            // stopAt 0 the first call sees 1 < 1 and answers false.
            return stopAt < 0 || int(calls.size()) < stopAt + 1;
        };
    }
};


// Names start at f0.txt on each call, so a second call on the same tree yields the same paths
// again.
QStringList makeFiles(TempTree &tree, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << tree.write(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
    return paths;
}

} // namespace

TEST(RecycleBin, BatchesOf400WithTheirProgressCalls)
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, 1000);
    // One count per group of 400, worked out from the position of the path: index 399 / 400 is 0,
    // index 400 / 400 is 1 and opens a new group. This shows that the paths come through complete
    // and group by group; the borders of the real batches show in the progress calls below.
    std::vector<int> handed;
    int lastBatchStart = -1;
    ProgressLog log;
    const FileActionResult result = moveToRecycleBin(paths, log.callback(), [&](const QString &path) {
        const int index = int(paths.indexOf(path));
        if (index / 400 != lastBatchStart) {
            lastBatchStart = index / 400;
            handed.push_back(0);
        }
        ++handed.back();
        return 0;
    });
    EXPECT_EQ(result.succeeded, 1000);
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(handed, (std::vector<int> { 400, 400, 200 }));
    // Each batch reports before it starts and after it ends, and one final call closes the run: 3
    // batches × 2 + 1 = 7 calls. That is why 400, 800 and 1000 appear twice.
    EXPECT_EQ(log.calls, (Calls { { 0, 1000 }, { 400, 1000 }, { 400, 1000 }, { 800, 1000 }, { 800, 1000 },
                                  { 1000, 1000 }, { 1000, 1000 } }));
}

TEST(RecycleBin, MissingPathsAndFailuresAreReportedPerFileWithTheReason)
{
    TempTree tree;
    const QStringList missing = { tree.path("gone1"), tree.path("gone2") };
    int trashCalls = 0;
    ProgressLog log;
    FileActionResult result = moveToRecycleBin(missing, log.callback(), [&](const QString &) {
        ++trashCalls;
        return 0;
    });
    // A path that does not exist is sorted out before the trash function is reached.
    EXPECT_EQ(trashCalls, 0);
    EXPECT_EQ(result.succeeded, 0);
    EXPECT_EQ(result.errors, (QStringList { trText("文件不存在: %1").arg(missing[0]),
                                            trText("文件不存在: %1").arg(missing[1]) }));
    EXPECT_EQ(log.calls, (Calls { { 0, 2 }, { 2, 2 } })); // no after-batch call

    // A mixed batch: the missing one is named, a refused one is named with
    // its reason, and the files that did reach the trash count.
    QStringList mixed = makeFiles(tree, 4);
    mixed.insert(1, tree.path("gone3"));
    // After the insertion the list is f0, gone3, f1, f2, f3, so index 3 is f2.txt. The nonzero
    // return is taken as an error number and its reason goes into the message.
    result = moveToRecycleBin(mixed, {}, [&](const QString &path) { return path == mixed[3] ? 13 : 0; });
    // Five paths, less one missing and one refused.
    EXPECT_EQ(result.succeeded, 3);
    EXPECT_EQ(result.errors, (QStringList { trText("文件不存在: %1").arg(mixed[1]),
                                            trText("无法移入回收站: %1（%2）").arg(mixed[3], trText("没有权限")) }));
}

TEST(RecycleBin, AStopStillGetsTheFinalCall)
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, 3);
    ProgressLog log;
    log.stopAt = 0;
    int trashCalls = 0;
    const FileActionResult result = moveToRecycleBin(paths, log.callback(), [&](const QString &) {
        ++trashCalls;
        return 0;
    });
    EXPECT_EQ(trashCalls, 0);
    EXPECT_EQ(result.succeeded, 0);
    EXPECT_TRUE(result.errors.isEmpty());
    // The final call says 3 of 3 although nothing was moved. It tells the receiver that the run is
    // over, not how much was done.
    EXPECT_EQ(log.calls, (Calls { { 0, 3 }, { 3, 3 } }));

    ProgressLog none;
    EXPECT_EQ(moveToRecycleBin({}, none.callback()).succeeded, 0);
    // An empty list makes no progress call at all, not even the final one.
    EXPECT_TRUE(none.calls.empty());
}

TEST(RecycleBin, RealFilesReachTheIsolatedTrash)
{
    TempDataDir data;
    TempTree tree;
    const QStringList paths = makeFiles(tree, 2);
    const FileActionResult result = applyRemovalMethod(RemovalMethod::RecycleBin, paths, {}, {}, {});
    EXPECT_EQ(result.succeeded, 2);
    EXPECT_TRUE(result.errors.isEmpty());
    for (const QString &p : paths) {
        EXPECT_FALSE(entryExists(p));
        // The freedesktop.org trash layout keeps the trashed items under files/. Looking them up
        // by their old names works only while f0.txt and f1.txt are not taken there already.
        EXPECT_TRUE(QFileInfo::exists(KestroPlatform::userTrashFolder() + QStringLiteral("/files/")
                                      + QFileInfo(p).fileName()));
    }
}

TEST(RemovalMethods, DeleteGoesOnPastAFailureAndStopsWhenAsked)
{
    TempTree tree;
    QStringList paths = makeFiles(tree, 3);
    paths.insert(1, tree.mkdir("a folder")); // a folder is never removed by this method
    ProgressLog log;
    FileActionResult result = applyRemovalMethod(RemovalMethod::DeletePermanently, paths, {}, {}, log.callback());
    EXPECT_EQ(result.succeeded, 3);
    // The folder fails with EISDIR, and the two files after it are still deleted.
    EXPECT_EQ(result.errors, QStringList { withReason(trText("无法删除: %1").arg(paths[1]), EISDIR) });
    EXPECT_TRUE(QFileInfo(paths[1]).isDir());
    EXPECT_FALSE(entryExists(paths[0]));
    // Two calls for each of the four paths, the refused folder included: 4 × 2 = 8.
    EXPECT_EQ(log.calls.size(), 8u);
    EXPECT_EQ(log.calls.back(), std::make_pair(4, 4)); // no final call beyond the last (i + 1, n)

    const QStringList more = makeFiles(tree, 2);
    ProgressLog stop;
    stop.stopAt = 0;
    result = applyRemovalMethod(RemovalMethod::DeletePermanently, more, {}, {}, stop.callback());
    EXPECT_EQ(result.succeeded, 0);
    EXPECT_TRUE(result.errors.isEmpty());
    // A stopped delete ends without a final call, unlike a stopped move to the recycle bin.
    EXPECT_EQ(stop.calls, (Calls { { 0, 2 } }));
    EXPECT_TRUE(entryExists(more[0]));
}

TEST(RemovalMethods, AnUnknownMethodTouchesNothing)
{
    TempTree tree;
    const QStringList paths = makeFiles(tree, 3);
    ProgressLog log;
    // A method number that matches nothing is not reported as an error. The run still walks the
    // three paths with 3 × 2 = 6 progress calls, so only the success count of 0 shows that nothing
    // was done.
    const FileActionResult result = applyRemovalMethod(5, paths, tree.path("t"), paths[0], log.callback());
    EXPECT_EQ(result.succeeded, 0);
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(log.calls.size(), 6u);
    for (const QString &p : paths)
        EXPECT_TRUE(entryExists(p));
}

TEST(RemovalMethods, MoveToFolderNeverReplaces)
{
    TempTree tree;
    const QString a = tree.write("src/a.txt", "a");
    const QString b = tree.write("src/b.txt", "b");
    const QString c = tree.write("src/c.txt", "c");
    const QString target = tree.path("deep/new/target");
    QDir().mkpath(target);
    tree.write("deep/new/target/b.txt", "older b");
    // The link dangles, since victim.txt does not exist. A check that follows links would take the
    // name c.txt for free; the link itself has to count as taken, and nothing may be written
    // through it to victim.txt.
    tree.symlink(tree.path("victim.txt"), "deep/new/target/c.txt");
    const FileActionResult result = applyRemovalMethod(RemovalMethod::MoveToFolder, { a, b, c }, target, {}, {});
    EXPECT_EQ(result.succeeded, 1);
    EXPECT_EQ(result.errors, (QStringList { trText("目标已存在: %1").arg(target + QStringLiteral("/b.txt")),
                                            trText("目标已存在: %1").arg(target + QStringLiteral("/c.txt")) }));
    EXPECT_EQ(readFile(target + QStringLiteral("/a.txt")), "a");
    EXPECT_EQ(readFile(b), "b");
    EXPECT_EQ(readFile(target + QStringLiteral("/b.txt")), "older b");
    EXPECT_EQ(readFile(c), "c");
    EXPECT_FALSE(entryExists(tree.path("victim.txt")));
}

// An empty or relative folder would mean the working folder.
TEST(RemovalMethods, MoveToFolderRefusesFoldersItCannotUse)
{
    TempTree tree;
    const QString a = tree.write("a.txt", "a");
    const QString fileInTheWay = tree.write("plain.txt", "x");
    // The first two folders are refused for not being absolute. In the last two a plain file
    // stands where a folder is needed, once as the folder itself and once as its parent, and both
    // give ENOTDIR.
    const struct {
        QString folder;
        QString reason;
    } refused[] = {
        { QString(), trText("不是完整路径") },
        { QStringLiteral("relative/folder"), trText("不是完整路径") },
        { fileInTheWay, failureReason(ENOTDIR) },
        { fileInTheWay + QStringLiteral("/below"), failureReason(ENOTDIR) },
    };
    for (const auto &[folder, reason] : refused) {
        SCOPED_TRACE(folder.toStdString());
        QString message;
        EXPECT_FALSE(moveFileToFolder(a, folder, &message));
        EXPECT_EQ(message, withReason(trText("无法创建目标目录: %1").arg(folder), reason));
        EXPECT_TRUE(entryExists(a));
    }
    // The refusal comes before any folder is made, so nothing may appear under the working folder.
    EXPECT_FALSE(entryExists(QDir::currentPath() + QStringLiteral("/relative")));

    // The message is written only on failure, so a caller must not read it as a result after
    // success. The folder "into" is not made beforehand; the move creates it.
    QString untouched = QStringLiteral("unchanged");
    EXPECT_TRUE(moveFileToFolder(a, tree.path("into"), &untouched));
    EXPECT_EQ(untouched, QStringLiteral("unchanged"));
    QString message;
    EXPECT_FALSE(moveFileToFolder(tree.path("gone.txt"), tree.path("into"), &message));
    EXPECT_EQ(message, trText("无法移动: %1（%2）").arg(tree.path("gone.txt"), trText("文件或文件夹不存在")));
}

// The kept file itself, or a link that leads to the copy, is not a
// replacement: it counts as nothing done, with a message.
TEST(RemovalMethods, LinkMethodsReplaceEachCopyByALinkToTheKeptFile)
{
    for (const int method : { int(RemovalMethod::SymbolicLink), int(RemovalMethod::HardLink) }) {
        SCOPED_TRACE(method);
        TempTree tree;
        const QString kept = tree.write("keep/a.txt", "content");
        const QString c1 = tree.write("one/a.txt", "content");
        // A folder at the path of a copy can't be replaced by a link and has to be left in place.
        const QString inTheWay = tree.mkdir("two/a.txt");
        const QString c3 = tree.write("three/a.txt", "content");
        const FileActionResult result = applyRemovalMethod(method, { c1, inTheWay, c3, kept }, {}, kept, {});
        // Four paths go in: c1 and c3 are replaced, while the folder and the kept file each
        // produce a message instead.
        EXPECT_EQ(result.succeeded, 2);
        EXPECT_EQ(result.errors, (QStringList { trText("链接路径已存在: %1").arg(inTheWay),
                                                trText("链接目标就是此文件本身，未做任何更改: %1").arg(kept) }));
        for (const QString &copy : { c1, c3 }) {
            EXPECT_EQ(readFile(copy), "content");
            // The content is the same before and after, so it can't prove that a link was made. A
            // symbolic link is told by its target, a hard link by sharing the identity of the kept
            // file.
            if (method == RemovalMethod::SymbolicLink)
                EXPECT_EQ(QFileInfo(copy).symLinkTarget(), kept);
            else
                EXPECT_TRUE(fileIdentity(copy).sameFileAs(fileIdentity(kept)));
        }
        EXPECT_EQ(readFile(kept), "content");
        EXPECT_FALSE(QFileInfo(kept).isSymLink());

        // The kept file named through a link to the copy.
        const QString copy = tree.write("four/a.txt", "content");
        tree.symlink(copy, "link-to-copy");
        QString message;
        // link-to-copy leads back to the copy. Replacing the copy by a symbolic link to it would
        // close a loop and lose the content, so the kept path has to be recognised as the same
        // file even under another name.
        const FileActionResult viaLink = applyRemovalMethod(method, { copy }, {}, tree.path("link-to-copy"), {});
        EXPECT_EQ(viaLink.succeeded, 0);
        EXPECT_EQ(viaLink.errors, QStringList { trText("链接目标就是此文件本身，未做任何更改: %1").arg(copy) });
        EXPECT_EQ(readFile(copy), "content");
        EXPECT_FALSE(QFileInfo(copy).isSymLink());
    }
}

// A copy another program saved while it was being replaced is kept.
TEST(RemovalMethods, ACopyChangedDuringTheSwapIsKeptAndNamed)
{
    TempTree tree;
    const QString kept = tree.write("keep/a.txt", "content");
    const QString copy = tree.write("one/a.txt", "content");
    // The hook is handed a path in the middle of the swap and writes to it, which plays the part
    // of the other program. It stays set for the whole process until it is cleared with nullptr.
    KestroPlatform::setLinkSwapHookForTesting([](const QString &path) { writeFile(path, "edited"); });
    const FileActionResult result = applyRemovalMethod(RemovalMethod::HardLink, { copy }, {}, kept, {});
    KestroPlatform::setLinkSwapHookForTesting(nullptr);
    EXPECT_EQ(result.succeeded, 0);
    EXPECT_EQ(result.errors, QStringList { trText("文件在检查后已被改动，未替换: %1").arg(copy) });
    // The edited content must survive; putting the link in place anyway would lose it.
    EXPECT_EQ(readFile(copy), "edited");
}

// A link the system refused says why, for either method, and the copy
// stays as it was.
TEST(RemovalMethods, ARefusedLinkSaysWhy)
{
    TempTree tree;
    const QString kept = tree.write("keep/a.txt", "content");
    // Filled by the third case and held until the loop is over, because the folder has to stay
    // read-only for both link methods. It is declared before the cases, whose lambdas refer to it.
    std::unique_ptr<ReadOnlyBind> readOnly;
    const struct {
        const char *name;
        QString copy;
        std::function<int()> prepare; // the reason expected, 0 when the case can't be made here
    } cases[] = {
        { "the copy's folder is gone", tree.path("gone/a.txt"), [] { return ENOENT; } },
        { "the copy's folder is a file", tree.path("plain/a.txt"),
          [&] { return tree.write("plain", "x").isEmpty() ? 0 : ENOTDIR; } },
        { "the copy's folder is read-only", tree.path("ro/a.txt"),
          [&] {
              // The copy has to be written first, as the folder takes no new file once it is
              // read-only.
              tree.write("ro/a.txt", "content");
              readOnly = std::make_unique<ReadOnlyBind>(tree.path("ro"));
              if (readOnly->isReadOnly())
                  return EROFS;
              // Without root no bind mount, but a mode refuses.
              return ::geteuid() != 0 && QFile::setPermissions(tree.path("ro"), QFile::ReadOwner | QFile::ExeOwner)
                      ? EACCES
                      : 0;
          } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int reason = c.prepare();
        if (reason == 0) {
            std::printf("skipped \"%s\": needs root for a read-only bind mount\n", c.name);
            continue;
        }
        // The first two cases have no file at this path, so for them the later comparison asks
        // only that both reads agree.
        const QByteArray before = readFile(c.copy);
        FileActionResult result = applyRemovalMethod(RemovalMethod::SymbolicLink, { c.copy }, {}, kept, {});
        EXPECT_EQ(result.errors, QStringList { withReason(trText("无法创建符号链接: %1").arg(c.copy), reason) });
        result = applyRemovalMethod(RemovalMethod::HardLink, { c.copy }, {}, kept, {});
        EXPECT_EQ(result.errors, QStringList { withReason(trText("无法创建硬链接: %1").arg(c.copy), reason) });
        EXPECT_EQ(readFile(c.copy), before);
        EXPECT_FALSE(QFileInfo(c.copy).isSymLink());
    }
    // The bind goes first, since a mode can't be changed on a read-only mount. Then the owner gets
    // write permission back, without which a user other than root could not remove the file inside
    // the folder.
    readOnly.reset();
    QFile::setPermissions(tree.path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A move into a folder on another file system that finds the file written
// to during the copy keeps it and says so.
TEST(RemovalMethods, AFileChangedWhileMovedToAnotherFileSystemIsKeptAndNamed)
{
    TempTree tree;
    OtherFileSystem far(tree.root(), 4 << 20);
    // On a single file system a move can be a plain rename, with no copy during which the file
    // could change, so the case needs a second one.
    if (!far.isValid())
        GTEST_SKIP() << qPrintable(far.whyNot());
    const QString source = tree.write("a.txt", "content");
    // The path is set before the hook is installed, so that the edit finds its file when the copy
    // begins.
    g_editedWhileCopied = source;
    KestroPlatform::setCopyProgressHookForTesting(editWhileCopied);
    const FileActionResult result = applyRemovalMethod(RemovalMethod::MoveToFolder, { source }, far.path("target"), {}, {});
    KestroPlatform::setCopyProgressHookForTesting(nullptr);
    EXPECT_EQ(result.succeeded, 0);
    EXPECT_EQ(result.errors, QStringList { trText("文件在移动期间被改动，原文件已保留: %1").arg(source) });
    // The plus sign is the edit made during the copy; the source keeps it.
    EXPECT_EQ(readFile(source), "content+");
    // No partial copy may remain either. Hidden files are listed too, so a temporary one under a
    // dotted name would show.
    EXPECT_TRUE(QDir(far.path("target")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(RemovalMethods, LinkMethodsKeepEveryCopyWhenTheTargetIsUnusable)
{
    TempTree tree;
    const QString copy = tree.write("a.txt", "only copy");
    tree.symlink(tree.path("nowhere"), "dangling");
    // An empty path, a missing file and a link that leads nowhere. The copy holds the only
    // content, so replacing it by a link to any of these would lose it.
    for (const QString &target : { QString(), tree.path("missing.txt"), tree.path("dangling") }) {
        SCOPED_TRACE(target.toStdString());
        FileActionResult result = applyRemovalMethod(RemovalMethod::SymbolicLink, { copy }, {}, target, {});
        const QString reason = trText("链接目标不存在或不是普通文件");
        EXPECT_EQ(result.errors, QStringList { withReason(trText("无法创建符号链接: %1").arg(copy), reason) });
        result = applyRemovalMethod(RemovalMethod::HardLink, { copy }, {}, target, {});
        EXPECT_EQ(result.errors, QStringList { withReason(trText("无法创建硬链接: %1").arg(copy), reason) });
        EXPECT_EQ(readFile(copy), "only copy");
    }
}

TEST(CopyToFolder, ALaterFileOfTheSameNameArrivesBesideTheEarlierOne)
{
    TempTree tree;
    const QString first = tree.write("x/a.txt", "first");
    const QString second = tree.write("y/a.txt", "second");
    // An old, fixed time, so that the check below can tell a kept modification time from the time
    // of copying.
    tree.setModified("y/a.txt", 1500000000);
    const QString out = tree.path("out");
    ASSERT_TRUE(copyFileToFolder(first, out));
    ASSERT_TRUE(copyFileToFolder(second, out));
    EXPECT_EQ(readFile(out + QStringLiteral("/a.txt")), "first");
    EXPECT_EQ(readFile(out + QStringLiteral("/a (2).txt")), "second");
    // The tree takes seconds and the identity holds milliseconds. The LL suffix keeps the product,
    // 1500000000000, from overflowing a 32-bit int.
    EXPECT_EQ(fileIdentity(out + QStringLiteral("/a (2).txt")).modifiedMs, 1500000000LL * 1000);
    // Just the two copies, hidden entries counted, so no temporary file is left behind.
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
    EXPECT_EQ(readFile(first), "first");
}

// Copying into the source's own folder, or onto a link to it, once deleted
// the source before the copy failed.
TEST(CopyToFolder, TheSourceItselfIsNeverReplaced)
{
    TempTree tree;
    const QString source = tree.write("x/a.txt", "precious");
    tree.symlink(source, "y/a.txt");
    // x is the folder of the source itself; y holds a link of the same name that leads to the
    // source. Writing to either name would touch the source.
    for (const QString &folder : { tree.path("x"), tree.path("y") }) {
        QString message;
        EXPECT_FALSE(copyFileToFolder(source, folder, &message));
        EXPECT_EQ(message, trText("文件已在目标文件夹中: %1").arg(source));
        EXPECT_EQ(readFile(source), "precious");
    }
    QString message;
    EXPECT_FALSE(copyFileToFolder(tree.path("gone.txt"), tree.path("z"), &message));
    EXPECT_EQ(message, withReason(trText("无法复制: %1").arg(tree.path("gone.txt")), ENOENT));
    // entryList is also empty for a folder that does not exist, so this holds whether or not z was
    // created.
    EXPECT_EQ(QDir(tree.path("z")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
}
