/*
 * Checks that replacing a cache file either swaps in the whole new content or returns false and
 * leaves what was there intact. Each test prepares a small tree, calls the function once or more,
 * and inspects both the result and the folder around it.
 */
#include "platform/cachefile.h"
#include "tests/support/filehelpers.h"

#include "tests/support/temptree.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(CacheFile, ReplacesTheEntryAndLeavesNothingElse)
{
    TempTree tree;
    // Longer than the replacement, so a write without truncation would leave a visible tail.
    const QString entry = tree.write(QStringLiteral("ab/entry.json"), "old content that is longer");
    ASSERT_TRUE(KestroPlatform::replaceCacheFile(entry, "new"));
    EXPECT_EQ(readFile(entry), QByteArray("new"));
    // Hidden files are listed too, so a leftover temporary would show up.
    EXPECT_EQ(QDir(tree.path(QStringLiteral("ab"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("entry.json")});
}

TEST(CacheFile, FailsWithoutItsFolderOrOverAFolder)
{
    TempTree tree;
    EXPECT_FALSE(KestroPlatform::replaceCacheFile(tree.path(QStringLiteral("missing/entry.json")), "x"));
    const QString folder = tree.mkdir(QStringLiteral("taken/entry.json"));
    EXPECT_FALSE(KestroPlatform::replaceCacheFile(folder, "x"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Files only: the folder occupying the name is not counted.
    EXPECT_EQ(QDir(tree.path(QStringLiteral("taken"))).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

// The road the image cache writes by path: an entry that shares its file
// with another name is left whole.
TEST(CacheFile, RefusesAnEntryWithMoreThanOneLink)
{
    TempTree tree;
    const QString outside = tree.write(QStringLiteral("outside"), "precious");
    const QString entry = tree.path(QStringLiteral("entry.json"));
    ASSERT_TRUE(QFile::link(outside, tree.path(QStringLiteral("unused")))); // a symlink is refused by O_NOFOLLOW
    // A hard link needs the system call, since QFile::link() makes symbolic links on Unix.
    ASSERT_EQ(::link(QFile::encodeName(outside).constData(), QFile::encodeName(entry).constData()), 0);
    EXPECT_FALSE(KestroPlatform::replaceCacheFile(entry, "new"));
    EXPECT_EQ(readFile(outside), QByteArray("precious"));
    EXPECT_FALSE(KestroPlatform::replaceCacheFile(tree.path(QStringLiteral("unused")), "new"));
    EXPECT_EQ(readFile(outside), QByteArray("precious"));
}
