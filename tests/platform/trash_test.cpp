#include "platform/filemoves.h"
#include "platform/pathrules.h"
#include "platform/trash.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

using namespace KestroPlatform;

TEST(Trash, AFileLandsInTheHomeTrashWithItsInfo)
{
    TempDataDir data;
    TempTree tree;
    const QString file = tree.write("a b.txt", "bye");
    QString inTrash;
    ASSERT_EQ(moveToTrash(file, &inTrash), 0);
    EXPECT_FALSE(entryExists(file));
    const QString trash = userTrashFolder();
    EXPECT_TRUE(trash.startsWith(data.root()));
    EXPECT_EQ(inTrash.toStdString(), (trash + QStringLiteral("/files/a b.txt")).toStdString());
    EXPECT_TRUE(QFileInfo::exists(inTrash));
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/info/a b.txt.trashinfo")));
}

// A fresh home without its data folder: the trash is made there, and
// nothing lands in the working folder (what Qt does on its own).
TEST(Trash, AMissingDataHomeIsMadeFirst)
{
    TempDataDir data;
    TempTree work;
    qputenv("HOME", QFile::encodeName(data.root() + QStringLiteral("/fresh")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.root() + QStringLiteral("/fresh/.local/share")));
    const QString trash = userTrashFolder();
    ASSERT_TRUE(trash.startsWith(data.root() + QStringLiteral("/fresh/")));
    ASSERT_FALSE(entryExists(QFileInfo(trash).absolutePath()));
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.root()));
    const QString file = work.write("doomed.txt", "x");
    const int code = moveToTrash(file);
    QDir::setCurrent(oldCwd);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/files/doomed.txt")));
    EXPECT_FALSE(entryExists(work.path("files")));
    EXPECT_FALSE(entryExists(work.path("info")));
}

TEST(Trash, AMissingFileIsNotFound)
{
    TempDataDir data;
    TempTree tree;
    EXPECT_EQ(moveToTrash(tree.path("never.txt")), ENOENT);
}
