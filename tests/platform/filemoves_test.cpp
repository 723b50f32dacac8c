/*
 * Drives file moves and copies on real files and checks that they refuse an occupied target, keep
 * the source on failure and leave no partial result behind. A test builds its files in a fresh
 * TempTree, makes the call, then looks at the outcome through the returned bool, the error code,
 * file contents, fileIdentity and a listing of the target folder. Failures and interference in the
 * middle of a copy come from two test hooks, one called as the copy progresses and one standing in
 * for the removal of the source. Both hooks, g_onCopied and the temporary list folder outlive a
 * single call, so a test that sets them in its own process has to put them back before it ends.
 * Cases that need a second file system, a mount or root are skipped when the machine offers none.
 */
#include "platform/filemoves.h"
#include "platform/temporaries.h"
#include "tests/support/childprocess.h"
#include "tests/support/filehelpers.h"
#include "tests/support/smalltmpfs.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace KestroPlatform;

namespace {

// What the copy hook of a test does; the hook is a plain function.
std::function<void(qint64)> g_onCopied;
// A capturing lambda cannot be turned into a plain function pointer, so tests install this
// function as the hook and put their capturing code into g_onCopied.
void onCopied(qint64 copied)
{
    // The hook may be installed while g_onCopied is empty, as in the full disk case of
    // AFailedCopyLeavesTheSourceAndNoTrace. Calling an empty std::function would throw.
    if (g_onCopied)
        g_onCopied(copied);
}

// Hidden and System make dot files, FIFOs and dangling links show up too; without them a leftover
// temporary could go unseen and a check for an empty folder would pass wrongly. Sorting by name
// gives the list a fixed order to compare with.
QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}


// In seconds, while FileIdentity gives milliseconds, hence the factor 1000 in the comparisons. A
// copy that did not carry the time over would show the current time instead.
constexpr qint64 kOldMtime = 1500000000; // 2017, well apart from "now"

// A folder on another file system than the temporary folder, or empty.
QString otherDeviceFolder(const QString &near)
{
    const QString candidate = QStringLiteral("/dev/shm");
    // The second argument makes fileIdentity follow links, so the device is that of the folder
    // finally reached, even if the path is itself a link.
    const FileIdentity shm = fileIdentity(candidate, true);
    // On the same device a plain rename would do and the copying path would not be tested, so that
    // counts as having no second file system, just like a missing folder.
    if (!shm.directory || shm.device == fileIdentity(near, true).device)
        return QString();
    return candidate;
}

} // namespace

TEST(FileMoves, EntryExistsSeesDanglingLinks)
{
    TempTree tree;
    // The link's target is not created, so only the link itself is an entry in the tree.
    tree.symlink(tree.path("nowhere"), "dangling");
    EXPECT_TRUE(entryExists(tree.path("dangling")));
    EXPECT_FALSE(QFileInfo::exists(tree.path("dangling"))); // why the lstat check exists
    EXPECT_FALSE(entryExists(tree.path("nothing")));
    EXPECT_FALSE(entryExists(QString()));
}

TEST(FileMoves, MoveNeverReplacesNorWritesThroughALink)
{
    struct Case {
        const char *name;
        bool danglingLink; // else a regular file stands at the target
    };
    for (const Case c : { Case { "existing file", false }, Case { "dangling link", true } }) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        const QString source = tree.write("a/x.txt", "source");
        const QString target = tree.path("b/x.txt");
        if (c.danglingLink) {
            tree.mkdir("b");
            tree.symlink(tree.path("elsewhere/y.txt"), "b/x.txt");
            // The folder the link points into has to exist. Without it a write through the link
            // would fail anyway, and the check that y.txt is absent would prove nothing.
            tree.mkdir("elsewhere");
        } else {
            tree.write("b/x.txt", "kept");
        }
        int error = 0;
        EXPECT_FALSE(moveNoReplace(source, target, &error));
        // Both cases must give the same error: the dangling link counts as an occupied name
        // although following it leads to no file.
        EXPECT_EQ(error, EEXIST);
        EXPECT_EQ(readFile(source), "source");
        if (c.danglingLink)
            EXPECT_FALSE(entryExists(tree.path("elsewhere/y.txt")));
        else
            EXPECT_EQ(readFile(target), "kept");
    }
}

TEST(FileMoves, MoveRenamesWithinOneFileSystem)
{
    TempTree tree;
    const QString source = tree.write("a/x.txt", "payload");
    // Taken before the move, because the inode is what tells a rename from a copy: a copy made
    // while the source still exists must have another inode number, a renamed file keeps its own.
    const FileIdentity before = fileIdentity(source);
    const QString target = tree.mkdir("b") + QStringLiteral("/x.txt");
    ASSERT_TRUE(moveNoReplace(source, target));
    EXPECT_FALSE(entryExists(source));
    EXPECT_EQ(fileIdentity(target).inode, before.inode);
}

TEST(FileMoves, MoveByCopyKeepsContentAndTime)
{
    TempTree tree;
    const QByteArray content = TempTree::bytes(3 << 20, 7); // more than one copy block
    const QString source = tree.write("x.bin", content);
    // The 250000000 nanoseconds are 250 ms, so the target must read 1500000000 * 1000 + 250 =
    // 1500000000250 ms. A copy that kept whole seconds only would end in 000 and fail.
    tree.setModified("x.bin", kOldMtime, 250000000);
    const QString target = tree.path("y.bin");
    ASSERT_TRUE(moveByCopy(source, target));
    EXPECT_FALSE(entryExists(source));
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(fileIdentity(target).modifiedMs, kOldMtime * 1000 + 250);
}

TEST(FileMoves, MoveByCopyKeepsTheSourceWhenItCannotBeRemoved)
{
    TempTree tree;
    const QString source = tree.write("x.txt", "stay");
    const QString target = tree.path("y.txt");
    // Mimics a failing unlink call: -1 as the result and the reason in errno. The lambda captures
    // nothing, so it converts to the plain function pointer the setter takes.
    setSourceUnlinkForTesting([](const char *) {
        errno = EBUSY;
        return -1;
    });
    int error = 0;
    const bool moved = moveByCopy(source, target, &error);
    // Put back before the checks, so that the removals of later tests are real again whatever the
    // checks find.
    setSourceUnlinkForTesting(nullptr);
    EXPECT_FALSE(moved);
    EXPECT_EQ(error, EBUSY);
    EXPECT_EQ(readFile(source), "stay");
    // The copy was complete when the removal failed. It has to be taken away again, or the file
    // would exist twice after a move reported as failed.
    EXPECT_FALSE(entryExists(target));
}

TEST(FileMoves, MoveAcrossFileSystemsCopiesAndRemoves)
{
    TempTree tree;
    const QString other = otherDeviceFolder(tree.root());
    if (other.isEmpty())
        GTEST_SKIP() << "no second file system at hand";
    // QTemporaryDir removes its folder when it goes out of scope, so nothing is left on the other
    // file system, even after a failed assertion.
    QTemporaryDir far(other + QStringLiteral("/kestro-test-XXXXXX"));
    ASSERT_TRUE(far.isValid());
    const QString source = tree.write("x.txt", "travels");
    tree.setModified("x.txt", kOldMtime);
    const QString target = far.path() + QStringLiteral("/x.txt");
    // A rename cannot cross devices, so the same call that renames within one file system has to
    // copy and then remove the source here.
    ASSERT_TRUE(moveNoReplace(source, target));
    EXPECT_FALSE(entryExists(source));
    EXPECT_EQ(readFile(target), "travels");
    EXPECT_EQ(fileIdentity(target).modifiedMs, kOldMtime * 1000);

    // And back onto an occupied name: refused, both stay.
    tree.write("x.txt", "new");
    // The way back crosses devices as well, so this shows that the copying path refuses an
    // occupied name too, not just the rename.
    EXPECT_FALSE(moveNoReplace(target, source));
    EXPECT_EQ(readFile(source), "new");
    EXPECT_EQ(readFile(target), "travels");
}

TEST(FileMoves, CopyRefusesAnOccupiedTargetAndNonFiles)
{
    TempTree tree;
    const QString source = tree.write("x.txt", "copy me");
    tree.write("taken.txt", "mine");
    // Points at a name that does not exist. A copy that opened its target through the link would
    // create through.txt, which is checked below.
    tree.symlink(tree.path("through.txt"), "link.txt");
    tree.mkdir("folder");
    EXPECT_FALSE(copyFileNoReplace(source, tree.path("taken.txt")));
    EXPECT_EQ(readFile(tree.path("taken.txt")), "mine");
    EXPECT_FALSE(copyFileNoReplace(source, tree.path("link.txt")));
    EXPECT_FALSE(entryExists(tree.path("through.txt")));
    EXPECT_FALSE(copyFileNoReplace(tree.path("folder"), tree.path("folder-copy")));
    EXPECT_FALSE(entryExists(tree.path("folder-copy")));
    // A FIFO put where a file was is refused, not waited on for a writer.
    ASSERT_TRUE(tree.fifo(QStringLiteral("fifo")));
    int error = 0;
    EXPECT_FALSE(copyFileNoReplace(tree.path("fifo"), tree.path("fifo-copy"), &error));
    EXPECT_EQ(error, EINVAL);
    EXPECT_FALSE(moveByCopy(tree.path("fifo"), tree.path("fifo-moved"), &error));
    EXPECT_EQ(error, EINVAL);
    EXPECT_TRUE(entryExists(tree.path("fifo")));
    EXPECT_FALSE(entryExists(tree.path("fifo-copy")));
    EXPECT_FALSE(entryExists(tree.path("fifo-moved")));

    // The successful copy comes last and shows that the refusals above were due to the target or
    // the kind of source. Unlike a move it leaves the source in place, but it carries the
    // modification time over just the same.
    tree.setModified("x.txt", kOldMtime);
    ASSERT_TRUE(copyFileNoReplace(source, tree.path("copy.txt")));
    EXPECT_EQ(readFile(tree.path("copy.txt")), "copy me");
    EXPECT_EQ(fileIdentity(tree.path("copy.txt")).modifiedMs, kOldMtime * 1000);
    EXPECT_TRUE(entryExists(source));
}

TEST(FileMoves, TemporaryNamesStayInTheirFolderAndAreFree)
{
    TempTree tree;
    const QString a = temporaryNameIn(tree.root(), QStringLiteral("x.txt"));
    // No file is created under the first name, yet the second must differ. Two operations on the
    // same file name can then both pick a name before either has created its temporary.
    const QString b = temporaryNameIn(tree.root(), QStringLiteral("x.txt"));
    EXPECT_NE(a, b);
    EXPECT_EQ(QFileInfo(a).absolutePath(), tree.root());
    EXPECT_FALSE(entryExists(a));
}

// An export reads through a link; a move by copy would turn the link into a
// file, so it refuses.
TEST(FileMoves, CopyReadsThroughALinkAndAMoveByCopyDoesNot)
{
    TempTree tree;
    tree.write("real.txt", "real");
    tree.symlink(tree.path("real.txt"), "link.txt");
    ASSERT_TRUE(copyFileNoReplace(tree.path("link.txt"), tree.path("copy.txt")));
    EXPECT_EQ(readFile(tree.path("copy.txt")), "real");
    // Called without the second argument, fileIdentity describes the entry itself, so a copied
    // link would be seen here even though its content reads the same.
    EXPECT_FALSE(fileIdentity(tree.path("copy.txt")).symlink);
    EXPECT_FALSE(moveByCopy(tree.path("link.txt"), tree.path("moved.txt")));
    EXPECT_TRUE(fileIdentity(tree.path("link.txt")).symlink);
    EXPECT_FALSE(entryExists(tree.path("moved.txt")));
}

// A move whose copy fails midway keeps the source and leaves nothing under
// the target's name nor any temporary.
TEST(FileMoves, AFailedCopyLeavesTheSourceAndNoTrace)
{
    struct Case {
        const char *name;
        bool fullDisk;
        bool takeTargetMidway;
        bool sourceStays;
        // The errno value moveByCopy must report; each case sets exactly one of the three flags
        // above, so the error can be traced to one cause.
        int error;
    };
    const Case cases[] = {
        { "target file system full", true, false, false, ENOSPC },
        { "target name taken during the copy", false, true, false, EEXIST },
        { "source cannot be removed", false, false, true, EBUSY },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        // Declared outside the if below, so that the mounted file system lasts until the checks at
        // the end of the round have read it.
        std::unique_ptr<SmallTmpfs> small;
        QString folder = tree.mkdir("far");
        if (c.fullDisk) {
            // 1 MiB of room for a file of 3 MiB: the copy starts normally and runs out of space
            // midway.
            small = std::make_unique<SmallTmpfs>(1 << 20);
            if (!small->isMounted()) {
                std::printf("skipped \"%s\": %s\n", c.name, qPrintable(small->whyNot()));
                // Skips this case only. GTEST_SKIP would return from the whole test and drop the
                // two cases that need no mount.
                continue;
            }
            folder = small->path();
        }
        const QByteArray content = TempTree::bytes(3 << 20, 9);
        const QString source = tree.write("src/big.bin", content);
        const QString target = folder + QStringLiteral("/big.bin");
        if (c.takeTargetMidway)
            g_onCopied = [&](qint64) {
                // The hook can run several times during one copy, so the file is written only
                // while the name is still free. That the name is free at all while data is being
                // copied follows from the copy going to a temporary name first.
                if (!entryExists(target))
                    writeFile(target, "theirs");
            };
        setCopyProgressHookForTesting(onCopied);
        if (c.sourceStays)
            setSourceUnlinkForTesting([](const char *) {
                errno = EBUSY;
                return -1;
            });
        int error = 0;
        const bool moved = moveByCopy(source, target, &error);
        setCopyProgressHookForTesting(nullptr);
        setSourceUnlinkForTesting(nullptr);
        // The lambda refers to locals of this round, such as target. It has to be gone before they
        // are destroyed, or a later copy with the hook installed would use dangling references.
        g_onCopied = nullptr;
        EXPECT_FALSE(moved);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(readFile(source), content);
        // With the name taken midway, the other program's file must be the only entry; in the
        // other cases the folder must be empty. The listing includes hidden names, so a leftover
        // temporary fails the comparison too.
        EXPECT_EQ(allEntries(folder), c.takeTargetMidway ? QStringList { QStringLiteral("big.bin") } : QStringList());
        if (c.takeTargetMidway) {
            EXPECT_EQ(readFile(target), "theirs");
        }
    }
}

// kill -9 halfway through a cross-device move: the part copied so far lies
// under a temporary name, the real name stays free, a later run removes
// the leftover and the move can simply be done again.
TEST(FileMoves, AMoveKilledMidCopyLeavesTheRealNameFree)
{
    TempTree tree;
    OtherFileSystem far(tree.root(), 64 << 20);
    if (!far.isValid())
        GTEST_SKIP() << qPrintable(far.whyNot());
    const QByteArray content = TempTree::bytes(32 << 20, 5);
    const QString source = tree.write("huge.bin", content);
    const QString dest = far.path("dest");
    ASSERT_TRUE(QDir().mkpath(dest));
    const QString target = dest + QStringLiteral("/huge.bin");
    // 4 MiB of the 32 MiB, so the child is stopped well inside the copy, with a sizeable part
    // written and most still to come.
    constexpr qint64 kKillAt = 4 << 20;
    // Set before the fork, so the child inherits the setting and the move repeated by the parent
    // below works with the same list folder.
    setTemporaryListFolder(tree.mkdir("data"));

    // Made before the fork, since both processes use it: the child reports through it and the
    // parent waits on it.
    KillPoint point;
    ASSERT_TRUE(point.isValid());
    const pid_t child = forkChild([&] {
        g_onCopied = [&](qint64 copied) {
            // Compares with >= because progress comes in steps that need not land on exactly 4
            // MiB.
            if (copied >= kKillAt)
                point.reached();
        };
        setCopyProgressHookForTesting(onCopied);
        // Returns 0 or 1 if the move ends by itself. The parent expects neither, so a child that
        // finished before the kill is noticed.
        return moveNoReplace(source, target) ? 0 : 1;
    });
    ASSERT_GT(child, 0);
    const bool reached = point.waitForChild();
    // Listed before the kill, while the child is held in the middle of its copy, and judged only
    // after the child has been reaped.
    const QStringList during = allEntries(dest);
    ::kill(child, SIGKILL);
    // Death by signal is reported as 128 plus the signal number, here 128 + 9 = 137.
    EXPECT_EQ(waitChild(child), 128 + SIGKILL);
    // Asserted only after the kill and the wait. An assertion returns from the test, and done
    // earlier it would leave the child behind.
    ASSERT_TRUE(reached);

    ASSERT_EQ(during.size(), 1);
    EXPECT_TRUE(isTemporaryName(during[0])) << qPrintable(during[0]);
    // At least the 4 MiB reported to the hook must be in the temporary, which shows that it is the
    // interrupted copy and not an empty placeholder.
    EXPECT_GE(QFileInfo(dest + QLatin1Char('/') + during[0]).size(), kKillAt);
    EXPECT_FALSE(entryExists(target));
    EXPECT_EQ(readFile(source), content);

    // The next move into that folder removes the leftover first.
    ASSERT_TRUE(moveNoReplace(source, target));
    EXPECT_EQ(readFile(target), content);
    EXPECT_EQ(allEntries(dest), QStringList { QStringLiteral("huge.bin") });
    setTemporaryListFolder(QString());
}

TEST(FileMoves, TemporaryNamesKeepWithinTheNameLimit)
{
    TempTree tree;
    // Each of the 120 characters takes 3 bytes in UTF-8, so with the extension the name has 120 *
    // 3 + 4 = 364 bytes, though only 124 characters. A limit counted in characters would let it
    // pass and creating the file would fail.
    const QString longStem = QString(120, QChar(0x6587)) + QStringLiteral(".txt");
    const QString name = QFileInfo(temporaryNameIn(tree.root(), longStem)).fileName();
    EXPECT_LE(QFile::encodeName(name).size(), 255);
    // Shortening the name must not remove what marks it as temporary, or a leftover under it would
    // not be recognised.
    EXPECT_TRUE(isTemporaryName(name));
    EXPECT_FALSE(isTemporaryName(QStringLiteral("x.part")));
}

// As root, a copy would belong to root: the owner of a 0640 file could then
// no longer read it.
TEST(FileMoves, AMoveAcrossFileSystemsKeepsOwnerModeAndUserAttributes)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    SmallTmpfs far(4 << 20);
    if (!far.isMounted())
        GTEST_SKIP() << qPrintable(far.whyNot());
    TempTree tree;
    const QString source = tree.write("owned.txt", "theirs");
    const QByteArray src = QFile::encodeName(source);
    ASSERT_EQ(::chown(src.constData(), 1000, 1000), 0);
    // Set after the owner, because chown may clear set-id bits. The mode 02640 carries the
    // set-group-ID bit, which a copy loses easily when it restores owner and mode in the wrong
    // order.
    ASSERT_EQ(::chmod(src.constData(), 02640), 0);
    // A file system may refuse user attributes. The result is remembered, so that owner and mode
    // are still checked and only the attribute part is left out.
    const bool attributes = ::setxattr(src.constData(), "user.origin", "camera", 6, 0) == 0;
    ::setxattr(src.constData(), "trusted.kestro", "x", 1, 0); // not a user attribute: not carried

    const QString target = far.path("owned.txt");
    ASSERT_TRUE(moveNoReplace(source, target));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 1000u);
    EXPECT_EQ(st.st_gid, 1000u);
    // The mask drops the file type but keeps the set-id bits; with 0777 a lost 02000 would go
    // unnoticed.
    EXPECT_EQ(st.st_mode & 07777, 02640u);
    if (!attributes) {
        std::printf("user attributes not checked: the source file system takes none\n");
        return;
    }
    char value[16] = {};
    const ssize_t n = ::getxattr(QFile::encodeName(target).constData(), "user.origin", value, sizeof value);
    if (n < 0 && errno == ENOTSUP) {
        std::printf("user attributes not checked: the target file system takes none\n");
        return;
    }
    // After any other failure n is -1, and QByteArray then takes the length from the terminating
    // zero. The buffer starts zeroed, so the value is empty and the comparison fails as it should.
    EXPECT_EQ(QByteArray(value, int(n)), "camera");
    EXPECT_LT(::getxattr(QFile::encodeName(target).constData(), "trusted.kestro", value, sizeof value), 0);
}

namespace {

// Restores access and modification time only. The change time cannot be set by a program and moves
// on with this very call, so it still shows that the file was touched.
void putTimeBack(const QString &path, const struct stat &before)
{
    const timespec times[2] = { before.st_atim, before.st_mtim };
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

} // namespace

// What another program does to the source while it is copied: the source
// goes only when it is still what was copied; else it stays as it now is,
// and neither the copy nor its temporary is left.
TEST(FileMoves, AMoveByCopyRemovesOnlyWhatItCopied)
{
    struct Case {
        const char *name;
        std::function<void(TempTree &, const QString &)> change; // null: nobody interferes
        QByteArray sourceAfter; // empty: the source is gone, moved
    };
    const QList<Case> cases = {
        { "untouched", nullptr, QByteArray() },
        { "rewritten in place, same size, time put back",
          [](TempTree &, const QString &p) {
              // The times have to be read before the write below changes them.
              struct stat before {};
              ::lstat(QFile::encodeName(p).constData(), &before);
              QFile f(p);
              // ReadWrite does not truncate: the four bytes replace the start of "original" and
              // give "EDITinal", still 8 bytes. With the time put back, neither size nor
              // modification time reveals the edit.
              f.open(QIODevice::ReadWrite);
              f.write("EDIT");
              f.close();
              putTimeBack(p, before);
          },
          "EDITinal" },
        { "appended to", [](TempTree &, const QString &p) {
              QFile f(p);
              f.open(QIODevice::Append);
              f.write(" more");
          },
          "original more" },
        { "a new version saved at its path, same size and time",
          [](TempTree &t, const QString &p) {
              struct stat before {};
              ::lstat(QFile::encodeName(p).constData(), &before);
              // "version2" has 8 bytes like "original" and gets its times, so the file renamed
              // over the source matches in size and modification time but is another inode.
              const QString saved = t.write("a/.save", "version2");
              putTimeBack(saved, before);
              ::rename(QFile::encodeName(saved).constData(), QFile::encodeName(p).constData());
          },
          "version2" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        const QString source = tree.write("a/x.txt", "original");
        const QString folder = tree.mkdir("b");
        const QString target = folder + QStringLiteral("/x.txt");
        g_onCopied = [&](qint64) {
            if (c.change)
                c.change(tree, source);
        };
        setCopyProgressHookForTesting(onCopied);
        int error = 0;
        const bool moved = moveByCopy(source, target, &error);
        setCopyProgressHookForTesting(nullptr);
        g_onCopied = nullptr;
        // An empty sourceAfter marks the one case without interference. It shows that the refusals
        // in the other cases come from the change and not from the hook being installed.
        if (c.sourceAfter.isEmpty()) {
            EXPECT_TRUE(moved);
            EXPECT_FALSE(entryExists(source));
            EXPECT_EQ(readFile(target), "original");
            continue;
        }
        EXPECT_FALSE(moved);
        EXPECT_EQ(error, kChangedDuringMove);
        EXPECT_EQ(readFile(source), c.sourceAfter);
        // The interference happens after data was copied, so a temporary existed by then; the
        // empty listing shows that it was removed and that the target name was not used.
        EXPECT_EQ(allEntries(folder), QStringList());
    }
}

namespace {

// A POSIX access ACL as the kernel stores it: owner rw, user 1234 r,
// group r, mask r, others nothing.
QByteArray aclBytes()
{
    struct Entry {
        quint16 tag, perm;
        quint32 id;
    };
    // In the order of the comment above: 6 is read and write, 4 is read. Only the named user has
    // an id, the other entries carry 0xffffffff for none.
    const Entry entries[] = { { 0x01, 6, 0xffffffffu }, { 0x02, 4, 1234 }, { 0x04, 4, 0xffffffffu },
                              { 0x10, 4, 0xffffffffu }, { 0x20, 0, 0xffffffffu } };
    QByteArray bytes;
    const quint32 version = 2;
    // The version takes 4 bytes and each of the five entries 2 + 2 + 4, so the value has 4 + 5 * 8
    // = 44 bytes.
    bytes.append(reinterpret_cast<const char *>(&version), 4);
    for (const Entry &e : entries) {
        bytes.append(reinterpret_cast<const char *>(&e.tag), 2);
        bytes.append(reinterpret_cast<const char *>(&e.perm), 2);
        bytes.append(reinterpret_cast<const char *>(&e.id), 4);
    }
    return bytes;
}

// An attribute that is missing, unsupported or longer than 256 bytes gives an empty array, the
// same as one with an empty value. Callers therefore compare only attributes they managed to set.
QByteArray attribute(const QString &path, const char *name)
{
    char value[256];
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, int(n));
}

} // namespace

// A move by copy keeps the access list, the security label and the holes
// of the file, on the same kind of file system and onto a tmpfs.
TEST(FileMoves, AMoveByCopyKeepsAclsLabelsAndHoles)
{
    struct Case {
        const char *name;
        bool otherFileSystem;
    };
    for (const Case c : { Case { "same file system", false }, Case { "onto a tmpfs", true } }) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        std::unique_ptr<SmallTmpfs> far;
        QString folder = tree.mkdir("to");
        if (c.otherFileSystem) {
            far = std::make_unique<SmallTmpfs>(64 << 20);
            if (!far->isMounted()) {
                std::printf("skipped \"%s\": %s\n", c.name, qPrintable(far->whyNot()));
                continue;
            }
            folder = far->path();
        }
        // 32 MiB with 4 KiB of data at 1 MiB and the last byte: the rest holes.
        const QString source = tree.path("sparse.bin");
        {
            QFile f(source);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Seeking past the end and writing there leaves the skipped range unallocated, which
            // is what makes the hole.
            f.seek(1 << 20);
            f.write(TempTree::bytes(4096, 3));
            // One byte at offset 33554431 makes the file exactly 32 MiB long. The block ends here
            // so that the file is closed, and its buffer written out, before it is read back.
            f.seek((32 << 20) - 1);
            f.write("z", 1);
        }
        const QByteArray content = readFile(source);
        const QByteArray src = QFile::encodeName(source);
        const QByteArray acl = aclBytes();
        const bool aclSet = ::setxattr(src.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) == 0;
        const bool labelSet = ::setxattr(src.constData(), "security.kestro-test", "label", 5, 0) == 0;
        // Read back from the source instead of using the bytes passed in, so the target is
        // compared with what the file system really stored.
        const QByteArray aclRead = attribute(source, "system.posix_acl_access");

        const QString target = folder + QStringLiteral("/sparse.bin");
        ASSERT_TRUE(moveByCopy(source, target));
        EXPECT_EQ(readFile(target), content);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
        // st_blocks counts units of 512 bytes. Two data blocks of 4 KiB make about 16 units, a
        // file with its holes filled 65536; the limit of 1 MiB is 2048 units and leaves room for
        // file system overhead.
        EXPECT_LT(qint64(st.st_blocks) * 512, qint64(1) << 20) << "the holes were filled";
        if (aclSet)
            EXPECT_EQ(attribute(target, "system.posix_acl_access"), aclRead);
        else
            std::printf("\"%s\": ACL not checked, the file system takes none\n", c.name);
        if (labelSet)
            EXPECT_EQ(attribute(target, "security.kestro-test"), "label");
        else
            std::printf("\"%s\": security label not checked, this process may set none\n", c.name);
    }
}
