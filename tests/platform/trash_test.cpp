/*
 * Moves real files to the trash and then looks at three places: the source, the trash's files/
 * folder and its info/ folder. Most situations are rows of one table, where a prepare step builds
 * the surroundings and a shared loop makes the move and checks either the errno code or the
 * landing. Cases that need their own volume or a read-only mount run only where those can be set
 * up. The last test uses a hook inside moveToTrash to swap the trash folder in the middle of a
 * move, so the hook has to be cleared again afterwards.
 */
#include "platform/filemoves.h"
#include "platform/pathrules.h"
#include "platform/trash.h"
#include "tests/support/filehelpers.h"
#include "tests/support/smalltmpfs.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Makes sure the trash in use lies under the temporary data folder and not in the real home of
    // whoever runs the test.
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
    // Not even the parent of the trash is there yet, so moveToTrash has to make the whole chain of
    // folders itself.
    ASSERT_FALSE(entryExists(QFileInfo(trash).absolutePath()));
    const QString oldCwd = QDir::currentPath();
    // The working folder becomes an empty tree, so that a files or info folder made by a relative
    // path would show up there. It is put back before the checks, so later tests don't run from a
    // folder that is about to be deleted.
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
    // The result is a positive errno value, with 0 for success.
    EXPECT_EQ(moveToTrash(tree.path("never.txt")), ENOENT);
}

namespace {

// Hidden and System are needed to see dot files, dangling links and special files too. A folder
// that doesn't exist gives an empty list, so a before-and-after comparison also works where info/
// was never made.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What one case sets up: the entry to trash, the trash it belongs in and
// the path its info file must name.
struct TrashCase {
    // Members are destroyed in reverse order: the read-only bind goes first, then the volumes, and
    // the tree last.
    TempTree tree;
    QString source;
    // Preset to the home trash by the loop; a case on another volume overwrites it.
    QString trash;
    // Left empty, it stands for the full path of the source. Only the cases on a volume of their
    // own set it, to a path relative to that volume's top.
    QString storedPath;
    std::unique_ptr<SmallTmpfs> volume, volume2;
    std::unique_ptr<ReadOnlyBind> readOnly;
    QStringList absent;  // what must not be there afterwards
    QStringList present; // what must still be there afterwards
};

// Sets both the access and the modification time to the given number of seconds before now. A link
// gets the new times itself, not the file it points at.
void setAge(const QString &path, qint64 secondsAgo)
{
    const timespec t { time_t(QDateTime::currentSecsSinceEpoch() - secondsAgo), 0 };
    const timespec times[2] = { t, t };
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW);
}

} // namespace

// Every call returns, whatever the trash is like: a failure is a code with
// the entry left in place and no info file behind; a success has its info
// file whole.
TEST(Trash, EveryCaseEndsWithTheEntryInTheTrashOrInPlace)
{
    struct Case {
        const char *name;
        bool needsRoot;
        std::function<bool(TrashCase &)> prepare; // false: the case can't be set up here
        int code;
        // Three meanings: a null pointer leaves the name unchecked, an empty string asks only that
        // the name still ends in ".txt", and other text is the exact name expected.
        const char *landsAs; // the name in files/, when it lands
    };
    // The name alone fits the usual limit of 255 bytes, but its info file would need 250 + 10 for
    // ".trashinfo" = 260. It therefore has to be shortened to 245 bytes or less before it can
    // land.
    const QString longName = QString(246, QLatin1Char('n')) + QStringLiteral(".txt"); // 250 bytes
    const Case cases[] = {
        { "a name of 250 bytes", false,
          [&](TrashCase &c) {
              c.source = c.tree.write(longName, "long");
              return true;
          },
          0, "" },
        { "a name already in the trash", false,
          [](TrashCase &c) {
              // The first file goes in through moveToTrash too, so its name is taken in both
              // files/ and info/. The second one then has to land as "a.2.txt".
              EXPECT_EQ(moveToTrash(c.tree.write("one/a.txt", "first")), 0);
              c.source = c.tree.write("two/a.txt", "second");
              return true;
          },
          0, "a.2.txt" },
        { "info is a file", false,
          [](TrashCase &c) {
              QDir().mkpath(c.trash + QStringLiteral("/files"));
              writeFile(c.trash + QStringLiteral("/info"), "in the way");
              c.source = c.tree.write("a.txt", "stays");
              return true;
          },
          ENOTDIR, nullptr },
        { "info folder not writable", true,
          [](TrashCase &c) {
              QDir().mkpath(c.trash + QStringLiteral("/files"));
              QDir().mkpath(c.trash + QStringLiteral("/info"));
              // Root passes over permission bits, so a folder mode without write access would stop
              // nothing here. A read-only mount stops root as well, and with EROFS.
              c.readOnly = std::make_unique<ReadOnlyBind>(c.trash + QStringLiteral("/info"));
              c.source = c.tree.write("a.txt", "stays");
              return c.readOnly->isReadOnly();
          },
          EROFS, nullptr },
        { "disk full", true,
          [](TrashCase &c) {
              c.volume = std::make_unique<SmallTmpfs>(1 << 20);
              if (!c.volume->isMounted())
                  return false;
              // HOME has to change before userTrashFolder is asked again, so that c.trash is the
              // folder moveToTrash will arrive at and not the one preset by the loop.
              qputenv("HOME", QFile::encodeName(c.volume->path("home")));
              c.trash = userTrashFolder();
              QDir().mkpath(c.trash + QStringLiteral("/files"));
              QDir().mkpath(c.trash + QStringLiteral("/info"));
              c.source = c.volume->path("a.txt");
              writeFile(c.source, "stays");
              // Filling comes last: the trash folders and the source have to be written while
              // there is still room.
              return c.volume->fill();
          },
          ENOSPC, nullptr },
        { "a file on another volume", true,
          [](TrashCase &c) {
              c.volume = std::make_unique<SmallTmpfs>(1 << 20);
              if (!c.volume->isMounted())
                  return false;
              c.source = c.volume->path("far.txt");
              writeFile(c.source, "far");
              // A file off the home volume goes to the trash at the top of its own volume, named
              // after the user's id. The case doesn't make that folder, so the move has to.
              c.trash = c.volume->path(QStringLiteral(".Trash-%1").arg(::getuid()));
              c.storedPath = QStringLiteral("far.txt"); // relative to the volume's top
              return true;
          },
          0, nullptr },
        { "two hundred of its name in the trash already", false,
          [](TrashCase &c) {
              QDir().mkpath(c.trash + QStringLiteral("/info"));
              QDir().mkpath(c.trash + QStringLiteral("/files"));
              writeFile(c.trash + QStringLiteral("/files/a.txt"), "0");
              // With a.txt this takes 200 names, up to a.200.txt. Only files/ is filled, so a name
              // has to count as taken even without an info file. The landing name is left open
              // apart from its suffix.
              for (int n = 2; n <= 200; ++n)
                  writeFile(c.trash + QStringLiteral("/files/a.%1.txt").arg(n), "n");
              c.source = c.tree.write("a.txt", "one more");
              return true;
          },
          0, "" },
        { "an info file whose file never came", false,
          [](TrashCase &c) {
              QDir().mkpath(c.trash + QStringLiteral("/files"));
              QDir().mkpath(c.trash + QStringLiteral("/info"));
              const QString old = c.trash + QStringLiteral("/info/old.txt.trashinfo");
              const QString young = c.trash + QStringLiteral("/info/young.txt.trashinfo");
              writeFile(old, "[Trash Info]\n");
              writeFile(young, "[Trash Info]\n");
              // Two hours against ten minutes: an info file without its file is swept away at the
              // first age and kept at the second. The exact limit between them is not fixed here.
              setAge(old, 2 * 3600);
              setAge(young, 600); // another program's move may still be under way
              EXPECT_TRUE(entryExists(old));
              c.absent << old;
              c.present << young;
              c.source = c.tree.write("a.txt", "new");
              return true;
          },
          0, "a.txt" },
        { "a link on one volume to a file on another", true,
          [](TrashCase &c) {
              c.volume = std::make_unique<SmallTmpfs>(1 << 20);
              c.volume2 = std::make_unique<SmallTmpfs>(1 << 20);
              if (!c.volume->isMounted() || !c.volume2->isMounted())
                  return false;
              writeFile(c.volume2->path("target.txt"), "pointed at");
              c.source = c.volume->path("link.txt");
              QFile::link(c.volume2->path("target.txt"), c.source);
              c.trash = c.volume->path(QStringLiteral(".Trash-%1").arg(::getuid()));
              c.storedPath = QStringLiteral("link.txt");
              // The link is what gets trashed, so its own volume decides on the trash. A trash
              // folder on the second volume would mean the link had been followed.
              c.absent << c.volume2->path(QStringLiteral(".Trash-%1").arg(::getuid()));
              c.present << c.volume2->path("target.txt");
              return true;
          },
          0, "link.txt" },
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Declared before c and so destroyed after it: the read-only bind of one case lies inside
        // this folder and has to be gone first.
        TempDataDir data;
        TrashCase c;
        c.trash = userTrashFolder();
        if (k.needsRoot && ::geteuid() != 0) {
            std::printf("skipped \"%s\": needs root\n", k.name);
            continue;
        }
        if (!k.prepare(c)) {
            std::printf("skipped \"%s\": could not be set up here\n", k.name);
            continue;
        }
        if (c.storedPath.isEmpty())
            c.storedPath = c.source;
        // Read before the move, because it is compared with the source after a failure and with
        // the landed file after a success.
        const QByteArray content = readFile(c.source);
        // Taken after prepare, so what the case itself put into info/ doesn't count as something
        // left behind by the move.
        const QStringList infoBefore = entriesOf(c.trash + QStringLiteral("/info"));
        QString landed;
        EXPECT_EQ(moveToTrash(c.source, &landed), k.code);
        // After a failure the source still has its content, info/ is as it was and the output path
        // is untouched. The checks below are for a landing only.
        if (k.code != 0) {
            EXPECT_EQ(readFile(c.source), content);
            EXPECT_EQ(entriesOf(c.trash + QStringLiteral("/info")), infoBefore);
            EXPECT_TRUE(landed.isEmpty());
            continue;
        }
        EXPECT_FALSE(entryExists(c.source));
        for (const QString &path : c.absent)
            EXPECT_FALSE(entryExists(path)) << qPrintable(path);
        for (const QString &path : c.present)
            EXPECT_TRUE(entryExists(path)) << qPrintable(path);
        EXPECT_EQ(QFileInfo(landed).absolutePath(), c.trash + QStringLiteral("/files"));
        if (k.landsAs && *k.landsAs) {
            EXPECT_EQ(QFileInfo(landed).fileName(), QLatin1String(k.landsAs));
        } else if (k.landsAs) {
            EXPECT_TRUE(QFileInfo(landed).fileName().endsWith(QLatin1String(".txt"))); // shortened, suffix kept
        }
        EXPECT_EQ(readFile(landed), content);
        const QString infoName = QFileInfo(landed).fileName() + QStringLiteral(".trashinfo");
        EXPECT_LE(QFile::encodeName(infoName).size(), 255);
        const QByteArray info = readFile(c.trash + QStringLiteral("/info/") + infoName);
        EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=")) << info.constData();
        EXPECT_TRUE(info.endsWith('\n'));
        // The text "[Trash Info]" with its line break is 13 bytes and "Path=" is 5, so the path
        // starts at 18. For "far.txt" the next line break is at 25, which gives a length of 25 -
        // 18 = 7.
        const QByteArray stored = info.mid(18, info.indexOf('\n', 18) - 18);
        // The path is stored percent-encoded, so it is decoded before it is compared.
        EXPECT_EQ(QUrl::fromPercentEncoding(stored), c.storedPath);
    }
}

namespace {

QString g_swapTrash; // the trash folder the hook swaps for a link
void swapTrashForLink(const QString &trash)
{
    // Swaps only the folder the running case expects; a call for another trash changes nothing.
    if (trash != g_swapTrash)
        return;
    // A rename keeps the folder itself and changes only its name. A move that holds on to the
    // folder it checked still ends up in ".checked", while one that goes by the path again ends up
    // in the decoy.
    QFile::rename(trash, trash + QStringLiteral(".checked"));
    const QString decoy = QFileInfo(trash).absolutePath() + QStringLiteral("/decoy");
    // The decoy has complete files and info folders, so a move that followed the link would
    // succeed there and be noticed, not fail for want of a folder.
    QDir().mkpath(decoy + QStringLiteral("/files"));
    QDir().mkpath(decoy + QStringLiteral("/info"));
    QFile::link(decoy, trash);
}

} // namespace

// Once the trash folder is checked, a link put in its place leads nothing
// anywhere else: the info file and the entry go into the folder checked.
TEST(Trash, ATrashSwappedForALinkAfterItsCheckIsNotFollowed)
{
    struct Case {
        const char *name;
        bool volume; // else the home trash
    };
    for (const Case k : { Case { "home trash", false }, Case { "volume trash", true } }) {
        SCOPED_TRACE(k.name);
        TempDataDir data;
        TempTree tree;
        std::unique_ptr<SmallTmpfs> volume;
        QString source = tree.write("a.txt", "mine");
        QString trash = userTrashFolder();
        if (k.volume) {
            volume = std::make_unique<SmallTmpfs>(1 << 20);
            if (!volume->isMounted()) {
                std::printf("skipped \"%s\": %s\n", k.name, qPrintable(volume->whyNot()));
                continue;
            }
            source = volume->path("a.txt");
            writeFile(source, "mine");
            trash = volume->path(QStringLiteral(".Trash-%1").arg(::getuid()));
        }
        g_swapTrash = trash;
        setTrashCheckedHookForTesting(swapTrashForLink);
        const int code = moveToTrash(source);
        // Cleared before the assertion below can leave the test, or the hook would stay set for
        // whatever runs next.
        setTrashCheckedHookForTesting(nullptr);
        ASSERT_EQ(code, 0);
        const QString decoy = QFileInfo(trash).absolutePath() + QStringLiteral("/decoy");
        EXPECT_EQ(entriesOf(decoy + QStringLiteral("/files")), QStringList());
        EXPECT_EQ(entriesOf(decoy + QStringLiteral("/info")), QStringList());
        EXPECT_EQ(readFile(trash + QStringLiteral(".checked/files/a.txt")), "mine");
        EXPECT_TRUE(entryExists(trash + QStringLiteral(".checked/info/a.txt.trashinfo")));
    }
}
