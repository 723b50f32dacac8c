#include "platform/filemoves.h"
#include "tests/support/filehelpers.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace KestroPlatform;

namespace {


constexpr qint64 kOldMtime = 1500000000; // 2017, well apart from "now"

// A folder on another file system than the temporary folder, or empty.
QString otherDeviceFolder(const QString &near)
{
    const QString candidate = QStringLiteral("/dev/shm");
    const FileIdentity shm = fileIdentity(candidate, true);
    if (!shm.directory || shm.device == fileIdentity(near, true).device)
        return QString();
    return candidate;
}

} // namespace

TEST(FileMoves, EntryExistsSeesDanglingLinks)
{
    TempTree tree;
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
            tree.mkdir("elsewhere");
        } else {
            tree.write("b/x.txt", "kept");
        }
        int error = 0;
        EXPECT_FALSE(moveNoReplace(source, target, &error));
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
    setSourceUnlinkForTesting([](const char *) {
        errno = EBUSY;
        return -1;
    });
    int error = 0;
    const bool moved = moveByCopy(source, target, &error);
    setSourceUnlinkForTesting(nullptr);
    EXPECT_FALSE(moved);
    EXPECT_EQ(error, EBUSY);
    EXPECT_EQ(readFile(source), "stay");
    EXPECT_FALSE(entryExists(target));
}

TEST(FileMoves, MoveAcrossFileSystemsCopiesAndRemoves)
{
    TempTree tree;
    const QString other = otherDeviceFolder(tree.root());
    if (other.isEmpty())
        GTEST_SKIP() << "no second file system at hand";
    QTemporaryDir far(other + QStringLiteral("/kestro-test-XXXXXX"));
    ASSERT_TRUE(far.isValid());
    const QString source = tree.write("x.txt", "travels");
    tree.setModified("x.txt", kOldMtime);
    const QString target = far.path() + QStringLiteral("/x.txt");
    ASSERT_TRUE(moveNoReplace(source, target));
    EXPECT_FALSE(entryExists(source));
    EXPECT_EQ(readFile(target), "travels");
    EXPECT_EQ(fileIdentity(target).modifiedMs, kOldMtime * 1000);

    // And back onto an occupied name: refused, both stay.
    tree.write("x.txt", "new");
    EXPECT_FALSE(moveNoReplace(target, source));
    EXPECT_EQ(readFile(source), "new");
    EXPECT_EQ(readFile(target), "travels");
}

TEST(FileMoves, CopyRefusesAnOccupiedTargetAndNonFiles)
{
    TempTree tree;
    const QString source = tree.write("x.txt", "copy me");
    tree.write("taken.txt", "mine");
    tree.symlink(tree.path("through.txt"), "link.txt");
    tree.mkdir("folder");
    EXPECT_FALSE(copyFileNoReplace(source, tree.path("taken.txt")));
    EXPECT_EQ(readFile(tree.path("taken.txt")), "mine");
    EXPECT_FALSE(copyFileNoReplace(source, tree.path("link.txt")));
    EXPECT_FALSE(entryExists(tree.path("through.txt")));
    EXPECT_FALSE(copyFileNoReplace(tree.path("folder"), tree.path("folder-copy")));
    EXPECT_FALSE(entryExists(tree.path("folder-copy")));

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
    EXPECT_FALSE(fileIdentity(tree.path("copy.txt")).symlink);
    EXPECT_FALSE(moveByCopy(tree.path("link.txt"), tree.path("moved.txt")));
    EXPECT_TRUE(fileIdentity(tree.path("link.txt")).symlink);
    EXPECT_FALSE(entryExists(tree.path("moved.txt")));
}
