// The program's own files: read only as regular files, written by replacing
// the name, and journals locked before another process can see them.

#include "platform/filelock.h"
#include "platform/filemoves.h"
#include "platform/temporaries.h"
#include "tests/support/filehelpers.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

using namespace KestroPlatform;

namespace {

QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// A FIFO must neither block the read (nothing ever writes to it) nor a link
// to a device feed it without end.
TEST(DataFiles, OnlyARegularFileIsReadAndNoMoreThanItsSize)
{
    TempTree tree;
    tree.write("plain", "content");
    tree.write("large", QByteArray(1000, 'x'));
    tree.write("empty");
    ASSERT_TRUE(tree.fifo("fifo"));
    ASSERT_TRUE(tree.symlink(QStringLiteral("/dev/zero"), "zero"));
    ASSERT_TRUE(tree.symlink(tree.path("plain"), "link"));
    tree.mkdir("folder");
    const struct {
        const char *name;
        qint64 maxBytes;
        RegularFileRead outcome;
        QByteArray content;
    } cases[] = {
        { "plain", -1, RegularFileRead::Read, "content" },
        { "empty", -1, RegularFileRead::Read, "" },
        { "large", 1000, RegularFileRead::Read, QByteArray(1000, 'x') },
        { "large", 999, RegularFileRead::TooLarge, "" },
        { "missing", -1, RegularFileRead::Missing, "" },
        { "fifo", -1, RegularFileRead::NotRegular, "" },
        { "zero", -1, RegularFileRead::NotRegular, "" },
        { "link", -1, RegularFileRead::NotRegular, "" },
        { "folder", -1, RegularFileRead::NotRegular, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = "stale";
        EXPECT_EQ(readRegularFile(tree.path(QString::fromLatin1(c.name)), content, c.maxBytes), c.outcome);
        EXPECT_EQ(content, c.content);
    }
    // A device itself (not a link to it) is refused just the same.
    QByteArray content;
    EXPECT_EQ(readRegularFile(QStringLiteral("/dev/zero"), content), RegularFileRead::NotRegular);
}

TEST(DataFiles, TheWriterReplacesALinkAndNeverWritesThroughIt)
{
    TempTree tree;
    const QString victim = tree.write("elsewhere/victim", "keep me");
    ASSERT_TRUE(tree.symlink(victim, "data/settings.json"));
    const QString path = tree.path("data/settings.json");
    int error = 0;
    ASSERT_TRUE(writeFileReplacing(path, "{}", &error)) << error;
    EXPECT_EQ(readFile(victim), "keep me");
    const FileIdentity written = fileIdentity(path);
    EXPECT_TRUE(written.regular);
    EXPECT_EQ(readFile(path), "{}");
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(allEntries(tree.path("data")), QStringList { QStringLiteral("settings.json") });

    // A folder in the way stays, and so does nothing of ours.
    tree.mkdir("data/folder");
    EXPECT_FALSE(writeFileReplacing(tree.path("data/folder"), "x", &error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_TRUE(QFileInfo(tree.path("data/folder")).isDir());
    EXPECT_EQ(allEntries(tree.path("data")), (QStringList { QStringLiteral("folder"), QStringLiteral("settings.json") }));
}

namespace {

// What another process scanning for left files would find at the moment the
// new file's name appears.
bool g_takenWhenSeen = false;
void tryToTake(const QString &path)
{
    FileLock other;
    g_takenWhenSeen = other.tryLockExisting(path);
}

} // namespace

// Once a journal was created and locked in two steps, and a process that
// looked in between took it as left over.
TEST(DataFiles, ANewJournalIsLockedBeforeItsNameAppears)
{
    for (const bool unnamed : { true, false }) {
        SCOPED_TRACE(unnamed ? "unnamed file" : "through the pending folder");
        TempTree tree;
        const QString journals = tree.mkdir("journals");
        setUnnamedFilesDisabledForTesting(!unnamed);
        setCreatedFileHookForTesting(tryToTake);
        g_takenWhenSeen = true;
        FileLock journal;
        const bool created = journal.createLocked(journals + QStringLiteral("/one"));
        setCreatedFileHookForTesting(nullptr);
        ASSERT_TRUE(created);
        EXPECT_FALSE(g_takenWhenSeen);
        EXPECT_TRUE(journal.append("line\n"));
        EXPECT_EQ(journal.readAll(), "line\n");
        FileLock other;
        EXPECT_FALSE(other.tryLockExisting(journal.path()));
        // Never over an existing name.
        int error = 0;
        FileLock second;
        EXPECT_FALSE(second.createLocked(journal.path(), &error));
        EXPECT_EQ(error, EEXIST);
        EXPECT_EQ(readFile(journal.path()), "line\n");

        // The fallback's folder holds what a killed run left there, and
        // loses it once its lock is free; a file still being made stays.
        if (!unnamed) {
            const QString pending = journals + QLatin1Char('/') + QLatin1String(kPendingFolderName);
            FileLock fourth;
            ASSERT_TRUE(fourth.createLocked(journals + QStringLiteral("/four")));
            EXPECT_FALSE(entryExists(pending)); // emptied, it goes
            ASSERT_TRUE(QDir().mkdir(pending));
            writeFile(pending + QStringLiteral("/left"), "killed");
            FileLock making;
            ASSERT_TRUE(making.lock(pending + QStringLiteral("/making")));
            FileLock third;
            ASSERT_TRUE(third.createLocked(journals + QStringLiteral("/three")));
            EXPECT_EQ(allEntries(pending), QStringList { QStringLiteral("making") });
        }
        setUnnamedFilesDisabledForTesting(false);
    }
}

// A FIFO where a journal or a lock file should be must not hang the open.
TEST(DataFiles, AFifoInPlaceOfALockedFileDoesNotBlock)
{
    TempTree tree;
    ASSERT_TRUE(tree.fifo("journal"));
    FileLock lock;
    EXPECT_FALSE(lock.tryLockExisting(tree.path("journal")));
    int error = 0;
    EXPECT_FALSE(lock.lock(tree.path("journal"), &error));
    EXPECT_EQ(error, EINVAL);
}

namespace {

int g_removedWhenSeen = -1;
void cleanUpLikeAnotherRun(const QString &path)
{
    g_removedWhenSeen = removeStaleTemporaries(QFileInfo(path).absolutePath());
}

} // namespace

// Another run cleaning its leftovers took a temporary made a moment before
// it was locked, and the copy or the write lost its file.
TEST(DataFiles, ATemporaryIsNeverTakenForALeftOneWhileItIsMade)
{
    TempTree tree;
    const QString source = tree.write("a/photo.jpg", "photo");
    const struct {
        const char *name;
        std::function<bool()> run;
    } roads[] = {
        { "move by copy", [&] { return moveByCopy(source, tree.path("b/photo.jpg")); } },
        { "copy to a temporary", [&] { return copyFileNoReplace(tree.path("b/photo.jpg"), temporaryNameIn(tree.path("c"), "x")); } },
        { "whole-file write", [&] { return writeFileReplacing(tree.path("d/settings.json"), "{}"); } },
    };
    tree.mkdir("b");
    tree.mkdir("c");
    tree.mkdir("d");
    for (const auto &road : roads) {
        SCOPED_TRACE(road.name);
        g_removedWhenSeen = -1;
        setCreatedFileHookForTesting(cleanUpLikeAnotherRun);
        const bool ok = road.run();
        setCreatedFileHookForTesting(nullptr);
        EXPECT_TRUE(ok);
        EXPECT_EQ(g_removedWhenSeen, 0);
    }
    EXPECT_EQ(readFile(tree.path("b/photo.jpg")), "photo");
    EXPECT_EQ(readFile(tree.path("d/settings.json")), "{}");
}
