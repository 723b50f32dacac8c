/*
 * Deletes small trees that contain symbolic links and checks that removal stops at the link: the
 * link goes, what it points at stays. The first test covers links inside a folder, the second a
 * path that is itself a link, a missing path or a plain file. In each case removeTreeNoFollow has
 * to report success.
 */
#include "platform/treeremoval.h"

#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(TreeRemoval, RemovesAFolderButNothingBehindItsLinks)
{
    TempTree tree;
    tree.write(QStringLiteral("outside/file.txt"), QByteArray("keep"));
    tree.write(QStringLiteral("outside/sub/file.txt"), QByteArray("keep"));
    tree.write(QStringLiteral("doomed/a.txt"), QByteArray("x"));
    tree.write(QStringLiteral("doomed/deep/er/b.txt"), QByteArray("x"));
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("outside")), tree.path(QStringLiteral("doomed/deep/folderLink"))));
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("outside/file.txt")), tree.path(QStringLiteral("doomed/fileLink"))));
    // A link to nothing counts as missing to a check that follows links. Skipped for that reason,
    // it would keep its folder from becoming empty.
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("nowhere")), tree.path(QStringLiteral("doomed/dangling"))));

    EXPECT_TRUE(KestroPlatform::removeTreeNoFollow(tree.path(QStringLiteral("doomed"))));
    EXPECT_FALSE(QFileInfo::exists(tree.path(QStringLiteral("doomed"))));
    EXPECT_TRUE(QFileInfo::exists(tree.path(QStringLiteral("outside/file.txt"))));
    EXPECT_TRUE(QFileInfo::exists(tree.path(QStringLiteral("outside/sub/file.txt"))));
}

TEST(TreeRemoval, ALinkItselfIsRemovedAndAMissingPathIsNoFailure)
{
    TempTree tree;
    tree.write(QStringLiteral("target/file.txt"), QByteArray("keep"));
    const QString link = tree.path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("target")), link));
    EXPECT_TRUE(KestroPlatform::removeTreeNoFollow(link));
    // Asks about the link itself; exists() follows links and would answer for the target.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(tree.path(QStringLiteral("target/file.txt"))));

    EXPECT_TRUE(KestroPlatform::removeTreeNoFollow(tree.path(QStringLiteral("never/there"))));
    tree.write(QStringLiteral("plain.txt"), QByteArray("x"));
    EXPECT_TRUE(KestroPlatform::removeTreeNoFollow(tree.path(QStringLiteral("plain.txt"))));
    EXPECT_FALSE(QFileInfo::exists(tree.path(QStringLiteral("plain.txt"))));
}

} // namespace
