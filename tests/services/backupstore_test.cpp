/*
 * Exercises BackupStore on real files: batches move into a backup folder, the index is read and
 * rewritten, and files are restored. The usual path is to write files in a TempTree, call
 * moveToBackup, read the records with readIndex, pass one to restore and compare contents,
 * messages and index. For interruptions and races, tests fork a child and kill it at a chosen
 * point, or install a testing hook that runs in the middle of a move. Such hooks take their data
 * from globals, so these must be set first, and a hook installed in the test's own process is
 * reset right after the call it was meant for. Tests that need a second file system skip, or leave
 * out that case, when there is none.
 */
#include "platform/filelock.h"
#include "platform/filemoves.h"
#include "platform/temporaries.h"
#include "tests/support/filehelpers.h"
#include "services/backupstore.h"
#include "services/failurereason.h"
#include "services/language.h"
#include "tests/support/childprocess.h"
#include "tests/support/smalltmpfs.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <unistd.h>
#include <functional>
#include <utility>
#include <vector>

using KestroPlatform::entryExists;
using KestroPlatform::fileIdentity;

namespace {

// Makes the parents too; fails the test when the file can't be written.
void makeFile(const QString &path, const QByteArray &content)
{
    // The result is not looked at: if the folder couldn't be made, the open below fails and
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed ASSERT leaves this helper only, not the calling test, which goes on with its next
    // statement. ASSERT also needs a void function, hence no return value.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The backed-up files (and strays) in the folder: everything but the index
// and the files that keep it.
QStringList backupFolderEntries(const BackupStore &store)
{
    // System is needed for FIFOs and broken links, Hidden for dot names. Without them a stray of
    // that kind would go unseen and the checks on this list would pass wrongly.
    QStringList names = QDir(store.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The prefix also covers the journals folder and the index files kept aside as corrupt. The
    // match is case-sensitive, so an index name in other letters still counts as an entry.
    names.removeIf([](const QString &name) { return name.startsWith(QLatin1String("backup_index.json")); });
    return names;
}

// The records of the index file itself, journals left aside.
int recordsInIndexFile(const BackupStore &store)
{
    // Text that is no JSON array gives an empty array and so 0. readIndex, by contrast, also
    // counts records still waiting in a journal; comparing both shows whether a journal was folded
    // in.
    return int(QJsonDocument::fromJson(readFile(store.indexPath())).array().size());
}

// The hook below receives nothing but a byte count, so what it needs lies in these two. They must
// be set before the fork, since the child works on its own copy of the memory.
KillPoint *g_killPoint = nullptr;
qint64 g_killAt = 0;
// Compares with >= because progress need not land exactly on the threshold.
void killWhenReached(qint64 copied)
{
    if (copied >= g_killAt)
        g_killPoint->reached();
}

} // namespace

TEST(BackupStore, NamesAreStampedUniqueAndLiteral)
{
    // Builds names without moving anything. Both files are called "50%1 %2.txt", so a name put
    // together with QString::arg in the wrong order would have its place markers filled in and
    // miss the pattern.
    TempTree tree;
    const BackupStore store(tree.path("backup"));
    // The root is escaped because a temporary path may hold characters that mean something in a
    // pattern. After it come the date and time, eight hex digits and the file's own name.
    const QRegularExpression form(QLatin1Char('^') + QRegularExpression::escape(store.root())
                                  + QStringLiteral("/\\d{8}_\\d{6}__[0-9a-f]{8}__50%1 %2\\.txt$"));
    const QString a = store.backupFilePath(QStringLiteral("/x/50%1 %2.txt"));
    const QString b = store.backupFilePath(QStringLiteral("/y/50%1 %2.txt"));
    EXPECT_TRUE(form.match(a).hasMatch()) << a.toStdString();
    // Section 1 between the double underscores is the hex part: "20250101_000000__deadbeef__a.txt"
    // gives "deadbeef". Two files of one name within the same second differ in nothing else, so
    // this part must tell them apart.
    EXPECT_NE(a.section(QStringLiteral("__"), 1, 1), b.section(QStringLiteral("__"), 1, 1));
    // Asking for a path must not create the file.
    EXPECT_FALSE(entryExists(a));

    // 100 three-byte characters: too long with the stamp, so the stem gives way.
    const QString longName = QString(100, QChar(0x6587)) + QStringLiteral(".jpeg");
    const QString shortened = QFileInfo(store.backupFilePath(longName)).fileName();
    // The limit counts encoded bytes, not characters. The stamp takes 27 bytes, the stem 300 and
    // ".jpeg" 5, together 332, which is over 255.
    EXPECT_LE(QFile::encodeName(shortened).size(), 255);
    EXPECT_TRUE(shortened.endsWith(QStringLiteral(".jpeg")));
    // 255 - 27 - 5 leaves 223 bytes, room for 74 whole characters of three bytes. Asking for 70
    // checks that the stem is cut no more than needed, without fixing the exact count.
    EXPECT_TRUE(shortened.contains(QString(70, QChar(0x6587))));
}

TEST(BackupStore, AnEmptyFolderMeansTheDefaultAndARelativeOneNothing)
{
    // With no folder given, the root is "Backup" below the second argument. A given absolute
    // folder is used instead and normalised, so "/b/./x/" becomes "/b/x".
    EXPECT_EQ(BackupStore(QString(), QStringLiteral("/data/Kestro")).root(), QStringLiteral("/data/Kestro/Backup"));
    EXPECT_EQ(BackupStore(QStringLiteral("/b/./x/"), QStringLiteral("/data")).root(), QStringLiteral("/b/x"));

    TempTree tree;
    const QString file = tree.write("a.txt", "a");
    // A store built with no arguments and one with a relative folder both end up with an empty
    // root, and must then refuse each file with a reason instead of moving it somewhere.
    for (BackupStore store : { BackupStore(), BackupStore(QStringLiteral("relative/backup"), tree.root()) }) {
        EXPECT_TRUE(store.root().isEmpty());
        const BackupMoveResult result = store.moveToBackup({ file }, {});
        EXPECT_EQ(result.moved, 0);
        EXPECT_EQ(result.errors, QStringList { withReason(trText("无法移动到备份目录: %1").arg(file),
                                                          trText("备份文件夹不是完整路径")) });
        EXPECT_TRUE(entryExists(file));
    }
    // A relative folder would resolve against the working directory, so nothing may have been made
    // there.
    EXPECT_FALSE(entryExists(QDir::currentPath() + QStringLiteral("/relative")));
}

TEST(BackupStore, ABatchMovesRecordsAndStopsWhenAsked)
{
    TempTree tree;
    BackupStore store(tree.path("data/Backup"));
    // Two files share the name a.txt, so their backups would collide without the unique part. The
    // empty file checks that a size of 0 is recorded like any other.
    const QStringList files = { tree.write("x/a.txt", "one"), tree.write("y/a.txt", "three"),
                                tree.write("y/b.txt", "") };
    std::vector<std::pair<int, int>> calls;
    BackupMoveResult result = store.moveToBackup(files, [&](int d, int t) {
        calls.emplace_back(d, t);
        return true;
    });
    EXPECT_EQ(result.moved, 3);
    EXPECT_TRUE(result.errors.isEmpty());
    // Three files give seven calls, more than one a file, and the last one reports the full count.
    // Code that drives a progress display must cope with the same number coming more than once.
    EXPECT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls.back(), std::make_pair(3, 3));

    const QList<BackupRecord> records = store.readIndex();
    ASSERT_EQ(records.size(), 3);
    const QList<qint64> sizes = { 3, 5, 0 };
    // Records keep the order of the batch, and the sizes are those of "one", "three" and "". One
    // time is shared by the whole batch, which lets its records be recognised as belonging
    // together.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].original, files[i]);
        EXPECT_EQ(records[i].size, sizes[i]);
        EXPECT_EQ(records[i].at, records[0].at);
        EXPECT_FALSE(entryExists(files[i]));
        EXPECT_TRUE(records[i].backup.startsWith(store.root() + QLatin1Char('/')));
    }
    EXPECT_EQ(readFile(records[1].backup), "three");
    EXPECT_NE(records[0].backup, records[1].backup);
    // The index is written as compact JSON. This works as long as no path in it holds a space, so
    // keep spaces out of the names used here.
    EXPECT_FALSE(readFile(store.indexPath()).contains(' '));
    // The folder and its index are the user's alone.
    EXPECT_EQ((QFile::permissions(store.root()) & 0x0077).toInt(), 0);
    // In Qt's permission flags 0x0070 stands for the group and 0x0007 for others. The mask picks
    // those two, and the owner's bits don't matter here.
    EXPECT_EQ((QFile::permissions(store.indexPath()) & 0x0077).toInt(), 0);

    // A stop at the first call: nothing moves, the index stays as it was.
    const QByteArray indexBefore = readFile(store.indexPath());
    const QStringList more = { tree.write("z/1", "1"), tree.write("z/2", "2"), tree.write("z/3", "3") };
    calls.clear();
    result = store.moveToBackup(more, [&](int d, int t) {
        calls.emplace_back(d, t);
        return false;
    });
    EXPECT_EQ(result.moved, 0);
    // The first call comes before any move, so returning false there stops everything. The closing
    // call still arrives with 3 of 3, so a progress display ends full even after a stop.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>> { { 0, 3 }, { 3, 3 } }));
    EXPECT_EQ(readFile(store.indexPath()), indexBefore);
    EXPECT_TRUE(entryExists(more[0]));

    // An empty batch does nothing at all.
    BackupStore fresh(tree.path("never"));
    // The callback fails the test if it is called at all: an empty batch reports no progress, and
    // the folder isn't created either.
    EXPECT_EQ(fresh.moveToBackup({}, [](int, int) { ADD_FAILURE(); return true; }).moved, 0);
    EXPECT_FALSE(entryExists(tree.path("never")));
}

TEST(BackupStore, AFailedFileIsNamedAndTheBatchGoesOn)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    const QString good = tree.write("good.txt", "g");
    const QString gone = tree.path("gone.txt");
    // The missing file comes first on purpose: the good one behind it is moved only if the batch
    // goes on after a failure.
    const BackupMoveResult result = store.moveToBackup({ gone, good }, {});
    EXPECT_EQ(result.moved, 1);
    EXPECT_EQ(result.errors, QStringList { withReason(trText("无法移动到备份目录: %1").arg(gone), ENOENT) });
    // Only the moved file has a record; a failed one must leave none, or a restore would be
    // offered for a copy that doesn't exist.
    EXPECT_EQ(store.readIndex().size(), 1);
}

TEST(BackupStore, AcrossFileSystemsTheCopyIsRecordedOrUndone)
{
    TempTree tree;
    const KestroPlatform::FileIdentity shm = fileIdentity(QStringLiteral("/dev/shm"), true);
    // On one device the move could be a plain rename, and the copy and its undoing would go
    // untested.
    if (!shm.directory || shm.device == fileIdentity(tree.root(), true).device)
        GTEST_SKIP() << "no second file system at hand";
    QTemporaryDir far(QStringLiteral("/dev/shm/kestro-test-XXXXXX"));
    ASSERT_TRUE(far.isValid());
    BackupStore store(far.path() + QStringLiteral("/Backup"));
    const QString source = tree.write("photo.jpg", TempTree::bytes(5000, 3));
    tree.setModified("photo.jpg", 1500000000);

    // The source can't be removed: it stays, and no copy stays behind.
    KestroPlatform::setSourceUnlinkForTesting([](const char *) {
        errno = EBUSY;
        return -1;
    });
    BackupMoveResult result = store.moveToBackup({ source }, {});
    KestroPlatform::setSourceUnlinkForTesting(nullptr);
    EXPECT_EQ(result.moved, 0);
    EXPECT_EQ(result.errors, QStringList { withReason(trText("无法移动到备份目录: %1").arg(source), EBUSY) });
    EXPECT_TRUE(entryExists(source));
    // The finished copy has to be removed again; otherwise the file would exist twice, once
    // without a record.
    EXPECT_TRUE(backupFolderEntries(store).isEmpty());

    // The same file goes through once the hook is gone, which shows that the failed attempt left
    // the source usable.
    result = store.moveToBackup({ source }, {});
    ASSERT_EQ(result.moved, 1);
    const BackupRecord record = store.readIndex().value(0);
    EXPECT_EQ(record.size, 5000);
    // The time was set in seconds and is compared in milliseconds, hence the factor 1000. A copy
    // gets a new time by itself, so the move has to carry the old one over.
    EXPECT_EQ(fileIdentity(record.backup).modifiedMs, 1500000000LL * 1000);
    EXPECT_FALSE(entryExists(source));
}

TEST(BackupStore, IndexReadingRules)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    // An index that doesn't exist reads as empty and is no error.
    EXPECT_TRUE(store.readIndex().isEmpty());
    // Entries of the wrong kind keep their place, so three entries give three records. The 5
    // becomes a blank record, the text "12" counts as size 0, and a missing or mistyped path is
    // empty. Numbers are cut towards zero: 1.9 gives 1 and -2.7 gives -2. 1e300 doesn't fit 64
    // bits and gives 0.
    makeFile(store.indexPath(),
              R"([5,{"original":"/a","backup":"/b","size":"12","at":1.9},{"original":7,"size":-2.7,"at":1e300}])");
    const QList<BackupRecord> records = store.readIndex();
    ASSERT_EQ(records.size(), 3);
    EXPECT_TRUE(records[0].original.isEmpty());
    EXPECT_EQ(records[0].size, 0);
    EXPECT_EQ(records[1].original, QStringLiteral("/a"));
    EXPECT_EQ(records[1].size, 0);
    EXPECT_EQ(records[1].at, 1);
    EXPECT_TRUE(records[2].original.isEmpty());
    EXPECT_EQ(records[2].size, -2);
    EXPECT_EQ(records[2].at, 0);
}

// A damaged index reads as empty, but the next batch must not wipe the
// records it held: the file is kept aside.
TEST(BackupStore, ADamagedIndexIsKeptAside)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    const QByteArray damaged = R"([{"original":"/old","backup":"/x/old"}, trunc)";
    makeFile(store.indexPath(), damaged);
    EXPECT_TRUE(store.readIndex().isEmpty());
    // The batch has to write an index and finds one it can't parse. It moves that one aside and
    // starts a new one, so the count below is 1 and the damaged bytes are found unchanged under
    // the corrupt name.
    ASSERT_EQ(store.moveToBackup({ tree.write("n.txt", "n") }, {}).moved, 1);
    EXPECT_EQ(store.readIndex().size(), 1);
    const QStringList aside = QDir(store.root()).entryList({ QStringLiteral("backup_index.json.corrupt-*") });
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readFile(store.root() + QLatin1Char('/') + aside[0]), damaged);

    // A restore with a damaged index moves the file but leaves the index be.
    const BackupRecord record = store.readIndex()[0];
    // Unlike a batch, a restore has nothing to add to the index. It can't find its record in
    // damaged text either, so it leaves the file in place.
    makeFile(store.indexPath(), "not json");
    EXPECT_TRUE(store.restore(record));
    EXPECT_EQ(readFile(store.indexPath()), "not json");
}

// An index made a link to another file: that file is never read as the
// index nor replaced by it; the link is kept aside like any damage.
TEST(BackupStore, AnIndexThatIsALinkIsNeitherFollowedNorWrittenThrough)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    ASSERT_EQ(store.moveToBackup({ tree.write("a.txt", "a") }, {}).moved, 1);
    // The target is a valid index with one record. If the link were followed, readIndex would
    // return "/planted", so an empty result proves that it wasn't read.
    const QString victim = tree.write("victim.json", R"([{"original":"/planted","backup":"/x"}])");
    const QByteArray victimBefore = readFile(victim);
    QFile::remove(store.indexPath());
    ASSERT_TRUE(QFile::link(victim, store.indexPath()));

    EXPECT_TRUE(store.readIndex().isEmpty());
    ASSERT_EQ(store.moveToBackup({ tree.write("b.txt", "b") }, {}).moved, 1);
    EXPECT_EQ(readFile(victim), victimBefore);
    // The name must now be a regular file of its own, holding the record of b.txt alone; the
    // planted record must not have been folded in.
    EXPECT_TRUE(fileIdentity(store.indexPath()).regular);
    EXPECT_EQ(store.readIndex().size(), 1);
    const QStringList aside = QDir(store.root()).entryList({ QStringLiteral("backup_index.json.corrupt-*") },
                                                           QDir::AllEntries | QDir::System);
    ASSERT_EQ(aside.size(), 1);
    // What was set aside is the link itself, still pointing at the same target, and not a copy of
    // the target's content.
    EXPECT_EQ(QFile::symLinkTarget(store.root() + QLatin1Char('/') + aside[0]), victim);

    // writeIndex on its own as well.
    QFile::remove(store.indexPath());
    ASSERT_TRUE(QFile::link(victim, store.indexPath()));
    // Here no batch has moved the link away first, so writeIndex itself must replace the name
    // instead of opening it, which would empty the target.
    ASSERT_TRUE(store.writeIndex({}));
    EXPECT_EQ(readFile(victim), victimBefore);
    EXPECT_TRUE(fileIdentity(store.indexPath()).regular);
}

TEST(BackupStore, RestoreBringsTheFileBackAndDropsItsRecords)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    const QString original = tree.write("deep/folder/a.txt", "back again");
    tree.setModified("deep/folder/a.txt", 1500000000);
    ASSERT_EQ(store.moveToBackup({ original, tree.write("other.txt", "o") }, {}).moved, 2);
    QList<BackupRecord> records = store.readIndex();
    records.insert(1, records[0]); // the same backup listed twice
    ASSERT_TRUE(store.writeIndex(records));
    // The folders of the original are gone too, so the restore has to make them again.
    QDir(tree.path("deep")).removeRecursively();

    // A preset text shows that restore leaves the message alone on success; a caller must go by
    // the return value.
    QString message = QStringLiteral("untouched");
    ASSERT_TRUE(store.restore(records[0], &message));
    EXPECT_EQ(message, QStringLiteral("untouched"));
    EXPECT_EQ(readFile(original), "back again");
    EXPECT_EQ(fileIdentity(original).modifiedMs, 1500000000LL * 1000);
    // Both entries for the same backup must go. If one stayed, it would point at a copy that is no
    // longer there.
    const QList<BackupRecord> left = store.readIndex();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].original, tree.path("other.txt"));
}

// Many records at once: each one restored or named, the index rewritten
// once for the lot, and a stop keeps the rest in the backup.
TEST(BackupStore, RestoreAllRestoresEachOrNamesIt)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    const QStringList files = { tree.write("a.txt", "a"), tree.write("b.txt", "b"), tree.write("c.txt", "c"),
                                tree.write("d.txt", "d") };
    ASSERT_EQ(store.moveToBackup(files, {}).moved, 4);
    const QList<BackupRecord> records = store.readIndex();
    // Puts a new file at the old path of b.txt, so the second of the three restores must be
    // refused while the third still runs.
    tree.write("b.txt", "new b");

    std::vector<std::pair<int, int>> calls;
    // Passes three of the four records, so that the index rewrite has one to keep that nobody
    // asked for.
    BackupRestoreResult result = store.restoreAll(records.mid(0, 3), [&](int d, int t) {
        calls.emplace_back(d, t);
        return true;
    });
    EXPECT_EQ(result.restored, 2);
    EXPECT_EQ(result.errors, QStringList { trText("原路径已存在文件，已取消恢复: %1").arg(files[1]) });
    EXPECT_EQ(calls.size(), 7u);
    EXPECT_EQ(readFile(files[0]), "a");
    EXPECT_EQ(readFile(files[1]), "new b");
    EXPECT_EQ(readFile(files[2]), "c");
    // Left are b.txt, which was refused, and d.txt, which wasn't asked for, in their old order.
    QList<BackupRecord> left = store.readIndex();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].original, files[1]);
    EXPECT_EQ(left[1].original, files[3]);

    calls.clear();
    result = store.restoreAll({ left[1] }, [&](int d, int t) {
        calls.emplace_back(d, t);
        return false;
    });
    EXPECT_EQ(result.restored, 0);
    // A stop is no failure: the record not restored isn't named as an error and stays in the index
    // for another try.
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>> { { 0, 1 }, { 1, 1 } }));
    EXPECT_FALSE(entryExists(files[3]));
    EXPECT_EQ(store.readIndex().size(), 2);
}

TEST(BackupStore, RestoreRefusals)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    const QString original = tree.write("a.txt", "a");
    ASSERT_EQ(store.moveToBackup({ original, tree.write("b.txt", "b") }, {}).moved, 2);
    const BackupRecord record = store.readIndex()[0];
    const QString outside = tree.write("outside/secret.txt", "s");
    const QString linkInRoot = store.root() + QStringLiteral("/20250101_000000__00000000__link");
    ASSERT_TRUE(QFile::link(outside, linkInRoot));

    // One refusal: the record handed to restore, the exact message expected, and a step that
    // prepares the tree just before the call.
    struct Case {
        const char *name;
        BackupRecord record;
        QString message;
        std::function<void()> prepare;
    };
    const QString occupied = trText("原路径已存在文件，已取消恢复: %1").arg(original);
    // The message for a record that is itself unacceptable, whatever the disk looks like. Refusals
    // that depend on the state of the disk have texts of their own.
    const auto refused = [](const QString &path) {
        return withReason(trText("恢复失败: %1").arg(path), trText("备份索引中的记录无效"));
    };
    const QString failed = refused(original);
    // An inode and a time of 0 mean that the copy's identity was not recorded.
    BackupRecord oldRecord = record; // as versions before the copy's identity was kept wrote it
    oldRecord.inode = 0;
    oldRecord.modifiedNs = 0;
    // The name has the right form and lies in the folder, so the record passes as valid and only
    // the missing file can be the reason.
    const BackupRecord goneRecord { original, store.root() + QStringLiteral("/20250101_000000__deadbeef__a.txt"), 1, 1 };
    const QString caseFolded = store.root() + QStringLiteral("/Backup_Index.JSON");
    makeFile(caseFolded, "a"); // a plain file, as a FAT drive would show the index
    // Cut at the NUL, the path would name a free file beside the original.
    const QString withNul = tree.path("cut.txt") + QChar(0) + QStringLiteral("-rest");
    // The order matters, since the cases share one tree. The first puts a file at the original
    // path, the second swaps it for a dangling link, and the third removes it. From then on the
    // path is free, so a later case can't be refused merely because it is occupied.
    const QList<Case> cases = {
        { "original occupied", record, occupied, [&] { makeFile(original, "new"); } },
        { "dangling link at original", record, occupied,
          [&] { QFile::remove(original); QFile::link(tree.path("victim.txt"), original); } },
        { "backup gone", goneRecord, trText("备份副本已不在备份文件夹中，无法恢复: %1").arg(original), [&] { QFile::remove(original); } },
        { "backup outside the folder", { original, outside, 1, 1 }, failed, [] {} },
        { "backup through ..", { original, store.root() + QStringLiteral("/../outside/secret.txt"), 1, 1 }, failed, [] {} },
        { "backup a link", { original, linkInRoot, 1, 1 }, failed, [] {} },
        { "the index itself", { original, store.indexPath(), 1, 1 }, failed, [] {} },
        { "relative original", { QStringLiteral("a.txt"), record.backup, 1, 1 }, refused(QStringLiteral("a.txt")), [] {} },
        { "an index name in other letters", { original, caseFolded, 1, 1 }, failed, [] {} },
        { "original holding a NUL", { withNul, record.backup, 1, 1 }, refused(withNul), [] {} },
        { "original's folder is a file", { tree.path("plain/a.txt"), record.backup, record.size, record.at,
                                             record.inode, record.modifiedNs },
          withReason(trText("恢复失败: %1").arg(tree.path("plain/a.txt")), ENOTDIR),
          [&] { makeFile(tree.path("plain"), "x"); } },
        { "old record, backup with a second hard link", oldRecord,
          withReason(trText("恢复失败: %1").arg(original), trText("备份副本另有硬链接，且不是备份时记录的文件")),
          [&] { ASSERT_TRUE(tree.hardLink(QDir(tree.root()).relativeFilePath(record.backup), "outside/second")); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Taken after the preparation, so that the comparison covers the restore alone.
        const QByteArray indexBefore = readFile(store.indexPath());
        QString message;
        EXPECT_FALSE(store.restore(c.record, &message));
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(readFile(store.indexPath()), indexBefore);
        // A single restore that got through would use up this backup, so its content is checked
        // after each refusal.
        EXPECT_EQ(readFile(record.backup), "a");
        EXPECT_EQ(readFile(outside), "s");
        // This file would appear if a restore wrote through the dangling link, and cut.txt if a
        // path were cut at the NUL.
        EXPECT_FALSE(entryExists(tree.path("victim.txt")));
        EXPECT_FALSE(entryExists(tree.path("cut.txt")));
    }
}

// kill -9 halfway through a restore from another file system: the user's
// path stays free, the backup and its record stay, and a retry works.
TEST(BackupStore, ARestoreKilledMidCopyLeavesTheOriginalPathFree)
{
    TempTree tree;
    // 80 MiB leave ample room for the backup of 32 MiB, which has to be copied in full before the
    // restore begins.
    OtherFileSystem far(tree.root(), 80 << 20);
    if (!far.isValid())
        GTEST_SKIP() << qPrintable(far.whyNot());
    BackupStore store(far.path("Backup"));
    // Where the program lists its temporaries, so that the retry may remove
    // the one the killed restore left.
    KestroPlatform::setTemporaryListFolder(tree.mkdir("data"));
    const QByteArray content = TempTree::bytes(32 << 20, 4);
    const QString original = tree.write("user/huge.bin", content);
    ASSERT_EQ(store.moveToBackup({ original }, {}).moved, 1);
    const BackupRecord record = store.readIndex().value(0);

    KillPoint point;
    ASSERT_TRUE(point.isValid());
    g_killPoint = &point;
    // 4 MiB of 32: far enough in for a temporary to exist, and far from the end.
    g_killAt = 4 << 20;
    const pid_t child = forkChild([&] {
        // Installed in the child alone. The parent's memory keeps no hook, so the retry further
        // down runs through.
        KestroPlatform::setCopyProgressHookForTesting(killWhenReached);
        return store.restore(record) ? 0 : 1;
    });
    ASSERT_GT(child, 0);
    const bool reached = point.waitForChild();
    ::kill(child, SIGKILL);
    // A child ended by a signal is reported as 128 plus its number, here 137. The child is killed
    // and collected before the assertion on the next line can leave the test, so none stays
    // behind.
    EXPECT_EQ(waitChild(child), 128 + SIGKILL);
    ASSERT_TRUE(reached);

    EXPECT_FALSE(entryExists(original));
    EXPECT_EQ(QDir(tree.path("user")).entryList(QDir::Files | QDir::Hidden).size(), 1); // the temporary
    // The backup is complete because a move across file systems may remove its source only when
    // the copy is finished and in place.
    EXPECT_EQ(readFile(record.backup), content);
    EXPECT_EQ(store.readIndex().size(), 1);

    QString message;
    ASSERT_TRUE(store.restore(record, &message)) << qPrintable(message);
    EXPECT_EQ(readFile(original), content);
    // Just the restored file is left: the retry also removed the temporary of the killed attempt.
    EXPECT_EQ(QDir(tree.path("user")).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("huge.bin") });
    EXPECT_TRUE(store.readIndex().isEmpty());
    // The setting holds for the whole process while the folder belongs to this tree, so it is
    // reset for the tests that follow.
    KestroPlatform::setTemporaryListFolder(QString());
}

// A FIFO at the index or among the journals once blocked every batch and
// restore for ever; a FIFO is damage, kept aside, and never waited on.
TEST(BackupStore, AFifoAtTheIndexOrAmongTheJournalsBlocksNothing)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    // Makes the journals folder and, on the way, the backup folder, in which the FIFO at the index
    // path needs a place.
    QDir().mkpath(store.indexPath() + QStringLiteral(".journals"));
    ASSERT_TRUE(tree.fifo(QDir(tree.root()).relativeFilePath(store.indexPath())));
    ASSERT_TRUE(tree.fifo(QDir(tree.root()).relativeFilePath(store.indexPath() + QStringLiteral(".journals/x"))));
    // Opening a FIFO for reading in the ordinary way waits for a writer, and there is none here. A
    // mistake would therefore show as a test that hangs, not as a failed check.
    EXPECT_TRUE(store.readIndex().isEmpty());
    ASSERT_EQ(store.moveToBackup({ tree.write("a.txt", "a") }, {}).moved, 1);
    EXPECT_TRUE(fileIdentity(store.indexPath()).regular);
    const QList<BackupRecord> records = store.readIndex();
    ASSERT_EQ(records.size(), 1);
    // A FIFO is listed only with the System filter.
    EXPECT_EQ(QDir(store.root()).entryList({ QStringLiteral("backup_index.json.corrupt-*") }, QDir::System).size(), 1);
    EXPECT_TRUE(store.restore(records[0]));
    EXPECT_EQ(readFile(tree.path("a.txt")), "a");
}

// The program's own hard-link method leaves copies with several links, and
// a backup of one could never come back. The guard stays for a planted link.
TEST(BackupStore, ACopyWithOtherLinksIsRestoredWhenItIsTheRecordedOne)
{
    // Each case changes either the record or the copy on disk after the backup. With more than one
    // link on the copy, restore must find the recorded inode, size and time before it moves
    // anything.
    const struct {
        const char *name;
        std::function<void(BackupRecord &record, TempTree &tree)> change;
        bool restored;
    } cases[] = {
        { "the copy as the move left it", [](BackupRecord &, TempTree &) {}, true },
        { "a record of an older version", [](BackupRecord &r, TempTree &) { r.inode = 0; r.modifiedNs = 0; }, false },
        { "the copy replaced by a link to an outside file",
          [](BackupRecord &r, TempTree &tree) {
              // A hard link can't be made over an existing name, so the copy goes first. The name
              // then leads to another inode than the recorded one.
              QFile::remove(r.backup);
              ASSERT_TRUE(tree.hardLink("outside/secret", QDir(tree.root()).relativeFilePath(r.backup)));
          },
          false },
        { "the copy grown in place",
          [](BackupRecord &r, TempTree &) {
              // The inode stays the same and the size grows from 5 to 9 bytes, so comparing inodes
              // alone would not notice it.
              QFile f(r.backup);
              ASSERT_TRUE(f.open(QIODevice::Append));
              f.write("more");
          },
          false },
        { "the copy's time changed",
          [](BackupRecord &r, TempTree &tree) { tree.setModified(QDir(tree.root()).relativeFilePath(r.backup), 1000); },
          false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        BackupStore store(tree.path("Backup"));
        const QString original = tree.write("user/photo.jpg", "photo");
        // The second name gives the file two links before it is backed up.
        ASSERT_TRUE(tree.hardLink("user/photo.jpg", "user/second name.jpg"));
        tree.write("outside/secret", "other");
        ASSERT_TRUE(tree.hardLink("outside/secret", "outside/secret link"));
        ASSERT_EQ(store.moveToBackup({ original }, {}).moved, 1);
        BackupRecord record = store.readIndex().value(0);
        // 0 is the mark of a record without identity, so a real one must differ from it.
        EXPECT_NE(record.inode, 0u);
        // Within one file system the move is a rename: the copy in the backup folder is still the
        // same inode, and its other name still counts.
        EXPECT_EQ(fileIdentity(record.backup).linkCount, 2u);
        c.change(record, tree);
        QString message;
        EXPECT_EQ(store.restore(record, &message), c.restored) << qPrintable(message);
        if (c.restored) {
            EXPECT_EQ(readFile(original), "photo");
            // Equal content would not be enough: the restored path must be the same file as the
            // second name again, so that the hard link is kept.
            EXPECT_TRUE(fileIdentity(original).sameFileAs(fileIdentity(tree.path("user/second name.jpg"))));
        } else {
            EXPECT_EQ(message, withReason(trText("恢复失败: %1").arg(original),
                                          trText("备份副本另有硬链接，且不是备份时记录的文件")));
            EXPECT_FALSE(entryExists(original));
        }
        EXPECT_EQ(readFile(tree.path("outside/secret")), "other");
    }
}

namespace {

// What the hook below works with: the store that acts as the other process and the file it backs
// up. Both are set before the hook is installed.
BackupStore *g_otherStore = nullptr;
QString g_otherFile;
void backUpFromAnotherProcess(const QString &)
{
    // The pointer is cleared before use because the batch started here creates files too and would
    // set off the hook again. With the pointer null, those inner calls do nothing.
    BackupStore *other = std::exchange(g_otherStore, nullptr);
    if (other)
        other->moveToBackup({ g_otherFile }, {}); // folds and removes every unlocked journal
}

} // namespace

// Another process folded a journal created a moment before, while it was
// not yet locked, and removed it: the starting batch lost its record.
TEST(BackupStore, AStartingBatchKeepsItsJournalFromAnotherProcess)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    // A second object on the same folder plays the other process. It shares no object state with
    // the first, only the files on disk.
    BackupStore other(tree.path("Backup"));
    g_otherStore = &other;
    g_otherFile = tree.write("other.txt", "o");
    KestroPlatform::setCreatedFileHookForTesting(backUpFromAnotherProcess);
    const BackupMoveResult result = store.moveToBackup({ tree.write("mine.txt", "m") }, {});
    KestroPlatform::setCreatedFileHookForTesting(nullptr);
    EXPECT_EQ(result.moved, 1);
    EXPECT_TRUE(result.errors.isEmpty());
    // Both records must be there: the one written from within the hook and that of the batch it
    // interrupted.
    EXPECT_EQ(store.readIndex().size(), 2);
    EXPECT_FALSE(entryExists(g_otherFile));
}

namespace {

QStringList journalsIn(const BackupStore &store)
{
    return QDir(store.indexPath() + QStringLiteral(".journals")).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// A batch that ends before its index is written (killed, or the index can't
// be written) leaves no file in the folder without its record, and the next
// batch folds those records into the index.
TEST(BackupStore, AnInterruptedBatchLeavesEveryBackupRecorded)
{
    struct Case {
        const char *name;
        bool kill; // else the file system fills up halfway
    };
    for (const Case c : { Case { "killed halfway", true }, Case { "disk full before the index write", false } }) {
        SCOPED_TRACE(c.name);
        // A full disk needs a small file system of its own; a kill does not.
        SmallTmpfs small(4 << 20);
        TempTree tree;
        // Only the full disk depends on the small file system; the killed batch runs in the
        // ordinary tree as well.
        if (!small.isMounted() && !c.kill) {
            std::printf("skipped \"%s\": %s\n", c.name, qPrintable(small.whyNot()));
            // Moves on instead of skipping, since GTEST_SKIP would mark the whole test as skipped
            // although the first case has run.
            continue;
        }
        // Puts the sources and the backup folder on the same file system, so that the moves are
        // renames and need no room for the content.
        const auto at = [&](const QString &rel) { return small.isMounted() ? small.path(rel) : tree.path(rel); };
        BackupStore store(at("Backup"));
        QStringList files;
        constexpr int kFiles = 12;
        for (int i = 0; i < kFiles; ++i) {
            files << at(QStringLiteral("src/f%1.txt").arg(i));
            QDir().mkpath(at("src"));
            writeFile(files.back(), QByteArray::number(i));
        }
        if (c.kill) {
            KillPoint point;
            ASSERT_TRUE(point.isValid());
            const pid_t child = forkChild([&] {
                // Stops at 6 of 12 files, with records written but the index not yet.
                store.moveToBackup(files, [&](int done, int) {
                    if (done == kFiles / 2)
                        point.reached();
                    return true;
                });
                return 0;
            });
            ASSERT_GT(child, 0);
            const bool reached = point.waitForChild();
            ::kill(child, SIGKILL);
            EXPECT_EQ(waitChild(child), 128 + SIGKILL);
            ASSERT_TRUE(reached);
        } else {
            // The disk fills up after two files, yet all twelve are expected to move and to be
            // listed afterwards. So keeping the remaining records must not depend on free space;
            // what fails is the index at the end.
            const BackupMoveResult result = store.moveToBackup(files, [&](int done, int) {
                if (done == 2)
                    small.fill();
                return true;
            });
            EXPECT_EQ(result.moved, kFiles);
            // The files were moved: the text says where they are, not that
            // they could not be moved.
            EXPECT_EQ(result.errors,
                      QStringList { QStringLiteral("无法写入备份索引: %1（磁盘空间不足）\n已移动的文件在备份文件夹中，可以从那里恢复。")
                                            .arg(store.indexPath()) });
            // Gives the space back, without which the next batch could not write the index either.
            QFile::remove(small.path("filler"));
        }

        // Every file is either where it was or in the folder with its record.
        const QList<BackupRecord> records = store.readIndex();
        QStringList listed;
        for (const BackupRecord &r : records) {
            listed << QFileInfo(r.backup).fileName();
            EXPECT_TRUE(files.contains(r.original));
            EXPECT_TRUE(fileIdentity(r.backup).regular);
            EXPECT_FALSE(entryExists(r.original));
            // Also a record never folded in knows its copy, so a copy with
            // other links can still come back.
            EXPECT_EQ(r.inode, fileIdentity(r.backup).inode);
        }
        // Comparing both lists works in two directions: no file in the folder without a record,
        // and no record without its file.
        QStringList inFolder = backupFolderEntries(store);
        inFolder.sort();
        listed.sort();
        EXPECT_EQ(inFolder, listed);
        int stillThere = 0;
        for (const QString &f : files)
            stillThere += entryExists(f) ? 1 : 0;
        // Nothing is lost or counted twice: files still in place and recorded ones add up to 12.
        EXPECT_EQ(stillThere + records.size(), kFiles);
        // After the kill at least the 6 files reported as done have records; a further one may
        // have been under way. With the full disk it is all 12.
        EXPECT_GE(records.size(), c.kill ? kFiles / 2 : kFiles);

        // The next batch folds them into the index file and the journal goes.
        writeFile(at("src/extra.txt"), "x");
        ASSERT_EQ(store.moveToBackup({ at("src/extra.txt") }, {}).moved, 1);
        // Counts the index file without journals, so the old records must really have been folded
        // in; the 1 is extra.txt.
        EXPECT_EQ(recordsInIndexFile(store), records.size() + 1);
        EXPECT_TRUE(journalsIn(store).isEmpty());
    }
}

// Two processes backing up into one folder at once keep every record.
TEST(BackupStore, TwoProcessesBackingUpIntoOneFolderKeepEveryRecord)
{
    TempTree tree;
    BackupStore store(tree.path("Backup"));
    // 150 files in batches of 10 give 15 batches for each process, so the two meet at the index
    // many times.
    constexpr int kEach = 150;
    constexpr int kPerBatch = 10;
    QList<pid_t> children;
    for (const char *who : { "one", "two" }) {
        QStringList files;
        for (int i = 0; i < kEach; ++i)
            files << tree.write(QStringLiteral("%1/f%2.txt").arg(QLatin1String(who)).arg(i), who);
        // The list is captured by value because it belongs to this turn of the loop. Each child
        // opens a store of its own, as a separate process would.
        children.append(forkChild([&, files] {
            BackupStore own(tree.path("Backup"));
            int moved = 0;
            for (int i = 0; i < kEach; i += kPerBatch)
                moved += own.moveToBackup(files.mid(i, kPerBatch), {}).moved;
            // The child can't report through the test framework of its parent, so its exit status
            // tells whether all its files moved.
            return moved == kEach ? 0 : 1;
        }));
        ASSERT_GT(children.back(), 0);
    }
    for (const pid_t child : children)
        EXPECT_EQ(waitChild(child), 0);

    const QList<BackupRecord> records = store.readIndex();
    EXPECT_EQ(records.size(), 2 * kEach);
    // The same count in the index file itself means that no record depends on a journal any more.
    EXPECT_EQ(recordsInIndexFile(store), 2 * kEach);
    QSet<QString> backups;
    for (const BackupRecord &r : records) {
        backups.insert(r.backup);
        EXPECT_TRUE(entryExists(r.backup));
    }
    // The set drops duplicates, so 300 entries mean that the two processes never chose the same
    // backup name.
    EXPECT_EQ(backups.size(), 2 * kEach);
    EXPECT_EQ(backupFolderEntries(store).size(), 2 * kEach);
    EXPECT_TRUE(journalsIn(store).isEmpty());
}

namespace {

// What a hostile process does with the copy's name between the restore's
// check and its move.
enum class Swap { Nothing, LinkToOutsideFile, OtherFile };
Swap g_swap = Swap::Nothing;
QString g_outsideFile; // on the backup folder's file system
QString g_copyAside;   // where it puts the checked copy
// Runs between check and move. The checked copy is renamed first, which frees the name for the
// link or the new file and keeps the copy for a later look. The outside file has to lie on the
// same file system, as a hard link can't cross to another.
void swapBackupName(const QString &backup)
{
    if (g_swap == Swap::Nothing)
        return;
    ASSERT_TRUE(QFile::rename(backup, g_copyAside));
    if (g_swap == Swap::LinkToOutsideFile)
        ASSERT_EQ(::link(QFile::encodeName(g_outsideFile).constData(), QFile::encodeName(backup).constData()), 0);
    else
        ASSERT_TRUE(writeFile(backup, "planted"));
}

} // namespace

// The name the restore checked may name another file by the time it moves:
// only the checked copy ever reaches the user's path, whether the move is a
// rename or a copy from another file system.
TEST(BackupStore, ARestoreMovesOnlyTheCopyItChecked)
{
    const struct {
        const char *name;
        bool otherFileSystem;
        Swap swap;
    } cases[] = {
        { "nothing in between", false, Swap::Nothing },
        { "a link to an outside file", false, Swap::LinkToOutsideFile },
        { "another file", false, Swap::OtherFile },
        // Last: without a second file system the test stops at the first.
        { "nothing in between, from another file system", true, Swap::Nothing },
        { "a link to an outside file, from another file system", true, Swap::LinkToOutsideFile },
        { "another file, from another file system", true, Swap::OtherFile },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        std::unique_ptr<OtherFileSystem> far;
        // The backup folder, the outside file and the place for the moved copy all go below this
        // folder; the user's path always stays in the tree.
        QString side = tree.root();
        if (c.otherFileSystem) {
            far = std::make_unique<OtherFileSystem>(tree.root(), 4 << 20);
            if (!far->isValid())
                GTEST_SKIP() << qPrintable(far->whyNot());
            side = far->path();
        }
        BackupStore store(side + QStringLiteral("/Backup"));
        const QString original = tree.write("user/photo.jpg", "photo");
        g_outsideFile = side + QStringLiteral("/outside/secret");
        makeFile(g_outsideFile, "other");
        g_copyAside = side + QStringLiteral("/aside.jpg");
        ASSERT_EQ(store.moveToBackup({ original }, {}).moved, 1);
        const BackupRecord record = store.readIndex().value(0);

        // Chosen after the backup is made and just before the restore, the one call the hook is
        // meant for.
        g_swap = c.swap;
        setRestoreCheckedHookForTesting(swapBackupName);
        QString message;
        const bool restored = store.restore(record, &message);
        setRestoreCheckedHookForTesting(nullptr);
        EXPECT_EQ(readFile(g_outsideFile), "other");
        if (c.swap == Swap::Nothing) {
            EXPECT_TRUE(restored) << qPrintable(message);
            EXPECT_EQ(readFile(original), "photo");
            // The checks below are for a swapped name; here the hook did nothing and the restore
            // must have worked.
            continue;
        }
        EXPECT_FALSE(restored);
        // The message names the path in the backup folder, since that is where the changed file
        // lies.
        EXPECT_EQ(message, trText("文件在移动期间被改动，原文件已保留: %1").arg(record.backup));
        EXPECT_FALSE(entryExists(original));
        // Not even a temporary may be left in the user's folder.
        EXPECT_EQ(QDir(tree.path("user")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList());
        // Whatever took the name stays where it is: a refused restore must neither move nor delete
        // it.
        EXPECT_EQ(readFile(record.backup), c.swap == Swap::OtherFile ? "planted" : "other");
        EXPECT_EQ(readFile(g_copyAside), "photo");
        EXPECT_EQ(store.readIndex().size(), 1);
    }
}

// A move across file systems that finds its source written to keeps the
// source and says so, in a backup batch and in a restore alike.
TEST(BackupStore, AFileChangedWhileCopiedIsKeptAndNamed)
{
    TempTree tree;
    OtherFileSystem far(tree.root(), 4 << 20);
    if (!far.isValid())
        GTEST_SKIP() << qPrintable(far.whyNot());
    BackupStore store(far.path("Backup"));
    const QString source = tree.write("user/photo.jpg", "photo");
    const QString changed = trText("文件在移动期间被改动，原文件已保留: %1");

    // The hook appends a "+" to the file named here while its content is being copied. It is first
    // the user's file and later the backup.
    g_editedWhileCopied = source;
    KestroPlatform::setCopyProgressHookForTesting(editWhileCopied);
    const BackupMoveResult moved = store.moveToBackup({ source }, {});
    KestroPlatform::setCopyProgressHookForTesting(nullptr);
    EXPECT_EQ(moved.moved, 0);
    EXPECT_EQ(moved.errors, QStringList { changed.arg(source) });
    EXPECT_EQ(readFile(source), "photo+");
    // The copy no longer matches its source, so it is removed and gets no record.
    EXPECT_TRUE(backupFolderEntries(store).isEmpty());
    EXPECT_TRUE(store.readIndex().isEmpty());

    // Without the hook the same file goes through, now with the content "photo+".
    ASSERT_EQ(store.moveToBackup({ source }, {}).moved, 1);
    const BackupRecord record = store.readIndex().value(0);
    // For the restore the source of the move is the backup copy, so that is the file to change.
    g_editedWhileCopied = record.backup;
    KestroPlatform::setCopyProgressHookForTesting(editWhileCopied);
    QString message;
    EXPECT_FALSE(store.restore(record, &message));
    KestroPlatform::setCopyProgressHookForTesting(nullptr);
    EXPECT_EQ(message, changed.arg(record.backup));
    EXPECT_FALSE(entryExists(source));
    // One "+" from each of the two interrupted moves. The edit made during the copy is kept in the
    // backup, and its record stays for another try.
    EXPECT_EQ(readFile(record.backup), "photo++");
    EXPECT_EQ(store.readIndex().size(), 1);
}
