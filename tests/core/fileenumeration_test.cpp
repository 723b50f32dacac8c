/*
 * Walks real temporary folder trees with collectFiles and checks which files come back, in what
 * order and with which fields, and what the WalkReport says about folders and names that could not
 * be taken. A typical test builds a TempTree, turns its folders into ScanOptions with optionsFor,
 * walks, and compares names relative to the tree. Read errors, swapped folders and stops in
 * mid-listing are produced by hooks set in KestroPlatform, which stay set until they are reset to
 * nullptr, so each test clears its hook right after the walk. Tests that need root, a mount or a
 * separate /dev/shm skip themselves where that is not to be had.
 */
#include "core/fileenumeration.h"

#include "platform/direntries.h"
#include "tests/support/childprocess.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <vector>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace KestroCore;

namespace {

// Fills rootPaths and roots in the same order, so roots[1] is the second location and a test can
// change its flag alone. All other options keep their defaults.
ScanOptions optionsFor(const QStringList &locations, bool includeSubdirs = true)
{
    ScanOptions o;
    o.rootPaths = locations;
    for (const QString &l : locations) {
        ScanRoot r;
        r.path = l;
        r.includeSubdirs = includeSubdirs;
        o.roots.append(r);
    }
    return o;
}

// Cuts the root and the slash after it: with root /tmp/t, the path /tmp/t/a/b.txt becomes a/b.txt.
// The root must not end in a slash, or a letter would be lost. A set hides repeated paths, so
// tests about duplicates check the size of the list as well.
QSet<QString> relativeNames(const QList<FileEntry> &files, const TempTree &tree)
{
    QSet<QString> out;
    for (const FileEntry &f : files)
        out.insert(f.path.mid(tree.root().size() + 1));
    return out;
}

// Unlike relativeNames this keeps order and repeats, which the tests on duplicates and on the
// parallel walk depend on.
QStringList paths(const QList<FileEntry> &files)
{
    QStringList out;
    for (const FileEntry &f : files)
        out.append(f.path);
    return out;
}

} // namespace

TEST(PathUnderFolder, BoundaryTable)
{
    struct Case {
        const char *path;
        const char *folder;
        bool under;
    };
    // A match must end at a separator, so /usrlocal is not below /usr. A folder counts as under
    // itself, and a trailing slash on the folder changes nothing. An empty folder matches no path;
    // if it did, one blank entry in a list of exclusions would shut out everything.
    const Case cases[] = {
        {"/usr/lib", "/usr", true},
        {"/usrlocal", "/usr", false},
        {"/usr", "/usr", true},
        {"/usr/lib", "/usr/", true},
        {"/anything/at/all", "/", true},
        {"/d/A/BC/x", "/d/A/B", false},
        {"/data/photos/a", "/data/Photos", false}, // case matters here
        {"/x/WindowsApps", "/x/Windows", false},
        {"/x/Windows/Fonts", "/x/Windows", true},
        {"/a/b", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPathUnderFolder(QString::fromUtf8(c.path), QString::fromUtf8(c.folder)), c.under)
            << c.path << " under " << c.folder;
}

TEST(FileEnumeration, ExtensionAndSizeFilters)
{
    TempTree tree;
    tree.write(QStringLiteral("IMG.JPG"), "1234");
    tree.write(QStringLiteral("a.tar.jpg"), "12");
    tree.write(QStringLiteral("photo"), "1");
    tree.write(QStringLiteral("a.jpg.bak"), "1");
    tree.write(QStringLiteral("X.TMP"), "1");
    tree.write(QStringLiteral("empty.txt"));

    struct Case {
        QStringList include;
        QStringList exclude;
        qint64 minBytes;
        qint64 maxBytes;
        QSet<QString> expected;
    };
    // Only the last suffix counts, and case does not: jpg takes IMG.JPG and a.tar.jpg but not
    // a.jpg.bak. A maximum of 0 means no upper limit. In the 2..4 case the two files that stay
    // have sizes 2 and 4, exactly on the bounds.
    const QList<Case> cases = {
        {{QStringLiteral("jpg")}, {}, 0, 0, {QStringLiteral("IMG.JPG"), QStringLiteral("a.tar.jpg")}},
        {{}, {QStringLiteral("TMP")}, 0, 0,
         {QStringLiteral("IMG.JPG"), QStringLiteral("a.tar.jpg"), QStringLiteral("photo"), QStringLiteral("a.jpg.bak"),
          QStringLiteral("empty.txt")}},
        {{}, {}, 1, 0,
         {QStringLiteral("IMG.JPG"), QStringLiteral("a.tar.jpg"), QStringLiteral("photo"), QStringLiteral("a.jpg.bak"),
          QStringLiteral("X.TMP")}},
        {{}, {}, 2, 4, {QStringLiteral("IMG.JPG"), QStringLiteral("a.tar.jpg")}}, // bounds are inclusive
        {{}, {}, 0, 0,
         {QStringLiteral("IMG.JPG"), QStringLiteral("a.tar.jpg"), QStringLiteral("photo"), QStringLiteral("a.jpg.bak"),
          QStringLiteral("X.TMP"), QStringLiteral("empty.txt")}},
    };
    for (const Case &c : cases) {
        // Each case starts from new options, so no filter carries over from the one before.
        ScanOptions o = optionsFor({tree.root()});
        o.includeExts = c.include;
        o.excludeExts = c.exclude;
        o.minFileBytes = c.minBytes;
        o.maxFileBytes = c.maxBytes;
        // The two empty arguments are the callback told of each file and the question whether to
        // stop; left empty, the walk reports nothing and runs to its end.
        EXPECT_EQ(relativeNames(collectFiles(o, {}, {}), tree), c.expected)
            << c.include.join(u',').toStdString() << " / " << c.minBytes << ".." << c.maxBytes;
    }
}

TEST(FileEnumeration, HiddenNamesAndFolders)
{
    TempTree tree;
    tree.write(QStringLiteral(".secret"), "x");
    tree.write(QStringLiteral(".git/config"), "x");
    tree.write(QStringLiteral("seen.txt"), "x");

    ScanOptions o = optionsFor({tree.root()});
    // The default skips hidden entries. The name config is not hidden itself; it drops out because
    // the walk does not go into .git.
    EXPECT_EQ(relativeNames(collectFiles(o, {}, {}), tree), QSet<QString>{QStringLiteral("seen.txt")});
    o.skipHidden = false;
    EXPECT_EQ(relativeNames(collectFiles(o, {}, {}), tree),
              (QSet<QString>{QStringLiteral(".secret"), QStringLiteral(".git/config"), QStringLiteral("seen.txt")}));
}

TEST(FileEnumeration, ExcludedFoldersAndLocationsBelowThem)
{
    TempTree tree;
    tree.write(QStringLiteral("Backup/top.txt"), "x");
    tree.write(QStringLiteral("Backup/Old/direct.txt"), "x");
    tree.write(QStringLiteral("Backup/Old/deeper/skipped.txt"), "x");
    tree.write(QStringLiteral("keep/a.txt"), "x");

    // A location equal to an excluded folder (given with a trailing '/') yields nothing.
    ScanOptions o = optionsFor({tree.path(QStringLiteral("Backup/"))});
    o.excludeDirs = {tree.path(QStringLiteral("Backup"))};
    EXPECT_TRUE(collectFiles(o, {}, {}).isEmpty());

    // A location below an exclusion lists only its direct files.
    o = optionsFor({tree.path(QStringLiteral("Backup/Old"))});
    o.excludeDirs = {tree.path(QStringLiteral("Backup"))};
    // Old is the location itself, so its direct file is listed although it lies below the
    // exclusion. The folder deeper is under Backup too and gets no such exception.
    EXPECT_EQ(relativeNames(collectFiles(o, {}, {}), tree), QSet<QString>{QStringLiteral("Backup/Old/direct.txt")});

    // The outer walk does not enter the excluded folder.
    o = optionsFor({tree.root()});
    o.excludeDirs = {tree.path(QStringLiteral("Backup"))};
    EXPECT_EQ(relativeNames(collectFiles(o, {}, {}), tree), QSet<QString>{QStringLiteral("keep/a.txt")});
}

TEST(FileEnumeration, SystemFolderListIsLinuxAndFresh)
{
    const QStringList list = systemExcludedFolders();
    for (const char *must : {"/proc", "/sys", "/dev", "/run", "/usr", "/etc", "/var/lib", "/lost+found"})
        EXPECT_TRUE(list.contains(QString::fromLatin1(must))) << must;
    // Only the ending is compared, and only of the last entry, so the Trash folder has to stay at
    // the end of the list.
    EXPECT_TRUE(list.last().endsWith(QStringLiteral("/Trash")));

    // With the switch on, a system folder given as the location is listed
    // without its sub-folders; /proc itself is a pseudo file system and
    // yields nothing either way.
    ScanOptions o = optionsFor({QStringLiteral("/proc")});
    // With the switch off the list of system folders plays no part, so the empty result can only
    // come from the kind of file system.
    o.skipSystemDirs = false;
    EXPECT_TRUE(collectFiles(o, {}, {}).isEmpty());
}

// /dev/shm is a tmpfs of its own below /dev: its files are user data, unlike
// the device nodes of /dev itself.
TEST(FileEnumeration, ALocationInDevShmIsListed)
{
    struct stat dev {}, shm {};
    // Equal device numbers mean that /dev/shm is just a folder of /dev, and then there is no
    // separate file system to tell apart.
    if (::stat("/dev", &dev) != 0 || ::stat("/dev/shm", &shm) != 0 || dev.st_dev == shm.st_dev)
        GTEST_SKIP() << "/dev/shm is no file system of its own here";
    QTemporaryDir dir(QStringLiteral("/dev/shm/kestro-test-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("a.bin")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("sub"))));
    QFile inner(dir.filePath(QStringLiteral("sub/b.bin")));
    ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
    inner.write("x");
    inner.close();

    ScanOptions o = optionsFor({dir.path()});
    o.skipSystemDirs = false;
    // Both a.bin and sub/b.bin count, so the walk goes into sub-folders here as well.
    EXPECT_EQ(collectFiles(o, {}, {}).size(), 2);
    // /dev itself stays out whatever the switch says.
    o = optionsFor({QStringLiteral("/dev")});
    o.skipSystemDirs = false;
    EXPECT_TRUE(collectFiles(o, {}, {}).isEmpty());
}

TEST(FileEnumeration, RecursionFlagOfNestedLocations)
{
    TempTree tree;
    tree.write(QStringLiteral("a.txt"), "x");
    tree.write(QStringLiteral("inner/b.txt"), "x");
    tree.write(QStringLiteral("inner/sub/c.txt"), "x");

    ScanOptions o = optionsFor({tree.root()}, false);
    EXPECT_EQ(relativeNames(collectFiles(o, {}, {}), tree), QSet<QString>{QStringLiteral("a.txt")});

    // The inner location keeps includeSubdirs off when the outer walk reaches it.
    o = optionsFor({tree.root(), tree.path(QStringLiteral("inner"))});
    // The flag belongs to one location. The outer one still recurses and reaches inner, but there
    // the inner location's own setting applies, so b.txt is listed and sub/c.txt is not.
    o.roots[1].includeSubdirs = false;
    const QList<FileEntry> nested = collectFiles(o, {}, {});
    EXPECT_EQ(relativeNames(nested, tree), (QSet<QString>{QStringLiteral("a.txt"), QStringLiteral("inner/b.txt")}));
    // The set above would hide b.txt being listed once by each location; the size would not.
    EXPECT_EQ(nested.size(), 2);
}

TEST(FileEnumeration, NoPathTwiceForRepeatedOrNestedLocations)
{
    TempTree tree;
    tree.write(QStringLiteral("x/1.txt"), "x");
    tree.write(QStringLiteral("x/y/2.txt"), "x");

    // The four pairs are the same folder twice, the inner one first, the outer one first, and one
    // folder spelled with and without a trailing slash. Each must give the two files once,
    // whatever the order.
    for (const QStringList &locations :
         {QStringList{tree.root(), tree.root()}, QStringList{tree.path(QStringLiteral("x/y")), tree.root()},
          QStringList{tree.root(), tree.path(QStringLiteral("x"))}, QStringList{tree.root() + QStringLiteral("/"), tree.root()}}) {
        const QStringList found = paths(collectFiles(optionsFor(locations), {}, {}));
        EXPECT_EQ(found.size(), 2) << locations.join(u' ').toStdString();
        // A count of two could also be one path twice with the other missing; this rules that out.
        EXPECT_EQ(QSet<QString>(found.cbegin(), found.cend()).size(), found.size());
    }
}

TEST(FileEnumeration, SpecialEntriesAreNeverListedOrFollowed)
{
    TempTree tree;
    tree.write(QStringLiteral("real/file.txt"), "data");
    ASSERT_TRUE(tree.symlink(tree.path(QStringLiteral("real/file.txt")), QStringLiteral("link-to-file")));
    ASSERT_TRUE(tree.symlink(tree.path(QStringLiteral("real")), QStringLiteral("link-to-folder")));
    // This link leads back to the tree's root, so a walk that followed it would go round through
    // real again and again.
    ASSERT_TRUE(tree.symlink(QStringLiteral(".."), QStringLiteral("real/loop")));
    ASSERT_TRUE(tree.symlink(QStringLiteral("/nowhere"), QStringLiteral("dangling")));
    // A pipe must not be listed: opening one for reading blocks until a writer comes, which would
    // hang whatever reads the files later.
    ASSERT_TRUE(tree.fifo(QStringLiteral("pipe")));
    ASSERT_TRUE(tree.socket(QStringLiteral("sock")));

    const QList<FileEntry> found = collectFiles(optionsFor({tree.root()}), {}, {});
    EXPECT_EQ(relativeNames(found, tree), QSet<QString>{QStringLiteral("real/file.txt")});
}

TEST(FileEnumeration, LinkedLocationIsWalkedOnceWithTheRealFolder)
{
    // A location that is a link to a folder already walked (an alias, as a
    // bind mount gives) adds no second path for the same file.
    TempTree tree;
    tree.write(QStringLiteral("real/file.txt"), "data");
    ASSERT_TRUE(tree.symlink(tree.path(QStringLiteral("real")), QStringLiteral("alias")));
    const QList<FileEntry> found =
        collectFiles(optionsFor({tree.path(QStringLiteral("real")), tree.path(QStringLiteral("alias"))}), {}, {});
    // The same folder is reached under two names. Only the number of files is checked here, not
    // which of the two paths is kept.
    EXPECT_EQ(found.size(), 1);
}

TEST(FileEnumeration, NamesAreKeptByteForByte)
{
    TempTree tree;
    const QString odd = QStringLiteral("a\\b \"quoted\" 'q'\nline.txt");
    tree.write(odd, "x");
    tree.write(QStringLiteral("a/b.txt"), "other"); // what a rewritten backslash would name
    // The bytes ff and fe never occur in valid UTF-8, so a QString can't carry this name and give
    // the same bytes back. A path built from it would name no file on disk.
    tree.writeRaw(QByteArray("bad\xff\xfename.txt"), "x");

    tree.mkdirRaw(QByteArray("dir\xff"));

    WalkReport report;
    const QList<FileEntry> found = collectFiles(optionsFor({tree.root()}), {}, {}, &report);
    const QSet<QString> names = relativeNames(found, tree);
    EXPECT_TRUE(names.contains(odd));
    EXPECT_TRUE(names.contains(QStringLiteral("a/b.txt")));
    EXPECT_EQ(found.size(), 2) << "a name that can't round-trip is skipped";
    // One for the file and one for the folder, which is empty and still counts.
    EXPECT_EQ(report.skippedNames, 2) << "and counted, a folder's name as one";
    for (const FileEntry &f : found)
        EXPECT_TRUE(QFile::exists(f.path)) << f.path.toStdString();
}

// Identity comes from the walk's own statx, whatever the filter says: the
// cache and the check before each read need it.
TEST(FileEnumeration, IdentityAlwaysAndSharedByHardLinks)
{
    TempTree tree;
    tree.write(QStringLiteral("one.txt"), "same");
    ASSERT_TRUE(tree.hardLink(QStringLiteral("one.txt"), QStringLiteral("two.txt")));
    tree.write(QStringLiteral("other.txt"), "same");

    const ScanOptions o = optionsFor({tree.root()});
    QHash<QString, FileEntry> byName;
    for (const FileEntry &f : collectFiles(o, {}, {}))
        byName.insert(f.path.section(u'/', -1), f);
    // The names key the hash, so three entries mean that each was found. Without this stop,
    // value() would return a default entry for a missing name and the checks below would compare
    // nothing.
    ASSERT_EQ(byName.size(), 3);
    const FileEntry a = byName.value(QStringLiteral("one.txt"));
    const FileEntry b = byName.value(QStringLiteral("two.txt"));
    const FileEntry c = byName.value(QStringLiteral("other.txt"));
    EXPECT_TRUE(a.hasFileId && b.hasFileId && c.hasFileId);
    EXPECT_EQ(a.volumeSerial, b.volumeSerial);
    EXPECT_EQ(a.fileIndex, b.fileIndex);
    // other.txt has the same content as the linked pair but its own inode: the identity tells
    // about the file, not about its data.
    EXPECT_NE(a.fileIndex, c.fileIndex);
    EXPECT_NE(a.changedNs, 0);
}

TEST(FileEnumeration, TimesCountsAndMissingLocations)
{
    TempTree tree;
    tree.write(QStringLiteral("a/t.txt"), "x");
    ASSERT_TRUE(tree.setModified(QStringLiteral("a/t.txt"), 1, 500000000));
    tree.write(QStringLiteral("a/old.txt"), "x");
    // The nanoseconds count forward from the second, also before 1970: -86401 s plus 0.5 s is
    // -86400.5 s, which gives -86400500 ms. In the same way 1 s plus 0.5 s gives 1500 ms for
    // t.txt.
    ASSERT_TRUE(tree.setModified(QStringLiteral("a/old.txt"), -86401, 500000000));
    tree.write(QStringLiteral("b/u.txt"), "x");
    tree.write(QStringLiteral("b/v.txt"), "x");

    QList<qint64> counts;
    // One location does not exist and one is a file that the last location holds as well. Neither
    // may disturb the rest: the result is the two files of a and the two of b.
    ScanOptions o = optionsFor({tree.path(QStringLiteral("a")), tree.path(QStringLiteral("missing")),
                                tree.path(QStringLiteral("b/u.txt")), tree.path(QStringLiteral("b"))});
    const QList<FileEntry> found = collectFiles(o, [&](const FileEntry &, qint64 n) { counts.append(n); }, {});
    // The number handed to the callback is a running total over all locations; it does not start
    // again at 1 for the next one.
    EXPECT_EQ(counts, (QList<qint64>{1, 2, 3, 4}));
    for (const FileEntry &f : found) {
        if (f.path.endsWith(QStringLiteral("/t.txt"))) {
            EXPECT_EQ(f.modifiedMs, 1500);
        }
        if (f.path.endsWith(QStringLiteral("/old.txt"))) {
            EXPECT_EQ(f.modifiedMs, -86400500) << "times before 1970 stay negative";
        }
    }
}

TEST(FileEnumeration, CancelStopsADeepWalkPromptly)
{
    TempTree tree;
    QString rel;
    for (int depth = 0; depth < 20; ++depth) {
        rel += QStringLiteral("d%1/").arg(depth);
        for (int i = 0; i < 10; ++i)
            tree.write(rel + QStringLiteral("f%1").arg(i), "x");
    }
    int calls = 0;
    // The question turns true at its 51st call and stays true. The tree holds 200 files in 20
    // nested folders, so a limit of 71 leaves some room after the stop while still showing that
    // most of the tree was never listed.
    const QList<FileEntry> found = collectFiles(optionsFor({tree.root()}), {}, [&] { return ++calls > 50; });
    EXPECT_LT(found.size(), 50 + 21);
    EXPECT_LT(found.size(), 200);
}

// A file bind-mounted over another name is one file (one inode, one link)
// reached twice; grouping the two would offer the only data for removal.
TEST(FileEnumeration, AFileReachedTwiceThroughABindMountKeepsItsFirstPath)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "bind mounts need root";
    TempTree tree;
    tree.write(QStringLiteral("src.bin"), TempTree::bytes(5000, 1));
    // A bind mount needs an existing file to cover, so the target is written first. While the
    // mount lasts, its own bytes are out of sight and both names lead to src.bin.
    tree.write(QStringLiteral("target.bin"), TempTree::bytes(5000, 2));
    const QByteArray src = QFile::encodeName(tree.path(QStringLiteral("src.bin")));
    const QByteArray target = QFile::encodeName(tree.path(QStringLiteral("target.bin")));
    // Root alone is not enough everywhere: a container may still refuse the mount.
    if (::mount(src.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "mount refused: " << errno;
    const QList<FileEntry> found = collectFiles(optionsFor({tree.root()}), {}, {});
    ::umount2(target.constData(), MNT_DETACH);
    // The mount is already gone at this point. ASSERT leaves the test at once, and a mount left
    // behind would get in the way of removing the tree.
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].path.endsWith(QStringLiteral(".bin")));
}

namespace {

// The hook is a plain function and can't capture anything, so the test passes it both paths here,
// and has to set them before the hook is installed.
QString g_swapParent;
QString g_swapTarget;

// Swaps the folder "sub" for a link to the folder outside, just before the
// walk opens it.
void swapFolderForLink(const QByteArray &parentPath, const QByteArray &name)
{
    // The parent is compared as well as the name, so a folder called sub elsewhere is left alone.
    if (name != "sub" || QFile::decodeName(parentPath) != g_swapParent)
        return;
    const QString sub = g_swapParent + QStringLiteral("/sub");
    QDir().rename(sub, sub + QStringLiteral(".moved"));
    QFile::link(g_swapTarget, sub);
}

int failListingOfBig(const QByteArray &folderPath, int entriesSoFar)
{
    // A value other than 0 is the error the listing shall report. It comes once five entries have
    // been read, so exactly five files of big are kept.
    return folderPath.endsWith("/big") && entriesSoFar == 5 ? EIO : 0;
}

} // namespace

// A folder swapped for a link between its parent's listing and its own open
// is not entered: the walk can't leave the tree, and the folder is named.
TEST(FileEnumeration, AFolderSwappedForALinkIsNeverEntered)
{
    TempTree tree;
    TempTree outside;
    tree.write(QStringLiteral("in/sub/inside.txt"), "inside");
    outside.write(QStringLiteral("secret.txt"), "outside");
    g_swapParent = tree.path(QStringLiteral("in"));
    g_swapTarget = outside.root();
    KestroPlatform::setFolderOpenHookForTesting(&swapFolderForLink);
    WalkReport report;
    const QList<FileEntry> found = collectFiles(optionsFor({tree.root()}), {}, {}, &report);
    KestroPlatform::setFolderOpenHookForTesting(nullptr);
    // Without this check the test could pass although the hook never ran and no link was ever in
    // the way.
    ASSERT_TRUE(QFileInfo(tree.path(QStringLiteral("in/sub"))).isSymLink()) << "the seam swapped the folder";
    for (const FileEntry &f : found)
        EXPECT_FALSE(f.path.endsWith(QStringLiteral("secret.txt"))) << f.path.toStdString();
    EXPECT_EQ(report.unreadableFolders, QStringList({tree.path(QStringLiteral("in/sub"))}));
}

// A read error halfway through a listing is not the end of the folder: what
// was read stays, and the folder is named as not read whole.
TEST(FileEnumeration, AListingThatFailsHalfwayNamesItsFolder)
{
    TempTree tree;
    for (int i = 0; i < 20; ++i)
        tree.write(QStringLiteral("big/f%1").arg(i), "x");
    tree.write(QStringLiteral("small/g"), "x");
    KestroPlatform::setListingHookForTesting(&failListingOfBig);
    WalkReport report;
    const QList<FileEntry> found = collectFiles(optionsFor({tree.root()}), {}, {}, &report);
    KestroPlatform::setListingHookForTesting(nullptr);
    // Five files of big read before the error, and the one in small: a failure in one folder does
    // not end the walk of its neighbours.
    EXPECT_EQ(found.size(), 5 + 1);
    EXPECT_EQ(report.unreadableFolders, QStringList({tree.path(QStringLiteral("big"))}));
    report = WalkReport();
    // The same walk without the hook gives all 20 and 1 files and an empty report, so the loss
    // above came from the injected error and left nothing behind.
    EXPECT_EQ(collectFiles(optionsFor({tree.root()}), {}, {}, &report).size(), 21);
    EXPECT_TRUE(report.unreadableFolders.isEmpty());
}

// The walk lists its folders on a pool when it has one and one after the
// other when not: the same files in the same order, and the same report.
TEST(FileEnumeration, AParallelWalkGivesTheSameListInTheSameOrder)
{
    TempTree tree;
    for (int d = 0; d < 6; ++d) {
        for (int e = 0; e < 5; ++e) {
            for (int f = 0; f < 7; ++f)
                tree.write(QStringLiteral("d%1/e%2/f%3.txt").arg(d).arg(e).arg(f), "x");
        }
        tree.write(QStringLiteral("d%1/top.txt").arg(d), "x");
    }
    tree.write(QStringLiteral("d1/.hidden/h.txt"), "x");
    tree.write(QStringLiteral("skip/s.txt"), "x");
    tree.writeRaw(QByteArray("d2/bad\xffname"), "x");
    ASSERT_TRUE(tree.symlink(tree.path(QStringLiteral("d0")), QStringLiteral("d3/link")));
    for (int i = 0; i < 20; ++i)
        tree.write(QStringLiteral("big/f%1").arg(i), "x");
    // A location inside another, walked again by itself: no path twice.
    ScanOptions o = optionsFor({tree.root(), tree.path(QStringLiteral("d4")), tree.path(QStringLiteral("missing"))});
    o.excludeDirs = {tree.path(QStringLiteral("skip"))};
    // The folder d5/alias is empty unless the test runs as root and the mount succeeds. Then it
    // shows the seven files of d0/e1 again, which must be dropped as already listed, so the
    // expected total is the same either way.
    const QByteArray alias = QFile::encodeName(tree.mkdir(QStringLiteral("d5/alias")));
    const QByteArray source = QFile::encodeName(tree.path(QStringLiteral("d0/e1")));
    const bool mounted = ::geteuid() == 0 && ::mount(source.constData(), alias.constData(), nullptr, MS_BIND, nullptr) == 0;

    // The hook stays set for both walks. It keeps no state of its own, so it may be called from
    // several pool threads at once. The folder does not change in between, so both walks lose the
    // same files of big.
    KestroPlatform::setListingHookForTesting(&failListingOfBig);
    WalkReport oneReport;
    const QList<FileEntry> one = collectFiles(o, {}, {}, &oneReport);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    WalkReport manyReport;
    // The list has no lock, so the callback must not be called from two threads at the same time,
    // even when a pool does the listing.
    QList<qint64> counts;
    const QList<FileEntry> many =
        collectFiles(o, [&](const FileEntry &, qint64 n) { counts.append(n); }, {}, &manyReport, &pool);
    KestroPlatform::setListingHookForTesting(nullptr);
    if (mounted)
        ::umount2(alias.constData(), MNT_DETACH);

    // Lists are compared here, not sets: a pool may finish its folders in any order, and the
    // result still has to come out in the order of the single walk.
    EXPECT_EQ(paths(many), paths(one));
    EXPECT_EQ(manyReport.unreadableFolders, oneReport.unreadableFolders);
    EXPECT_EQ(manyReport.skippedNames, oneReport.skippedNames);
    EXPECT_EQ(counts.size(), many.size());
    EXPECT_EQ(oneReport.skippedNames, 1);
    EXPECT_EQ(oneReport.unreadableFolders, QStringList({tree.path(QStringLiteral("big"))}));
    // Six folders d0 to d5 hold 5 * 7 files and top.txt each, which is 216, and big adds 5 before
    // its error, so 221. The hidden folder, the excluded one, the link and the undecodable name
    // add none.
    EXPECT_EQ(one.size(), 6 * (5 * 7 + 1) + 5) << "mounted alias: " << mounted;
}

namespace {

// Atomic, because with a pool the hook runs on other threads while the walk asks for the stop.
std::atomic<bool> g_stop {false};
std::atomic<int> g_entriesAfterStop {0};

int stopInsideMany(const QByteArray &folderPath, int entriesSoFar)
{
    if (folderPath.endsWith("/many")) {
        // The stop is set from inside the listing, at its hundredth entry. From then on every call
        // for this folder is counted, the one that set the stop included.
        if (entriesSoFar == 100)
            g_stop = true;
        if (g_stop)
            ++g_entriesAfterStop;
    }
    return 0;
}

} // namespace

// A stop is heard inside a long listing, and what was listed before it is
// not put in order: a walk of millions of files returns at once.
TEST(FileEnumeration, AStopEndsTheListingAndNothingListedIsPutInOrder)
{
    TempTree tree;
    for (int i = 0; i < 2000; ++i)
        tree.write(QStringLiteral("many/f%1").arg(i), "x");
    for (int i = 0; i < 50; ++i)
        tree.write(QStringLiteral("other/g%1").arg(i), "x");
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    // The same checks run without a pool and with one. The cast is needed because a braced list
    // can't find a common type for nullptr and a pointer.
    for (QThreadPool *on : {static_cast<QThreadPool *>(nullptr), &pool}) {
        // Cleared for each round, or the second walk would be stopped before it began.
        g_stop = false;
        g_entriesAfterStop = 0;
        KestroPlatform::setListingHookForTesting(&stopInsideMany);
        int filesPutInOrder = 0;
        WalkReport report;
        const QList<FileEntry> found = collectFiles(
            optionsFor({tree.root()}), [&](const FileEntry &, qint64) { ++filesPutInOrder; },
            [] { return g_stop.load(); }, &report, on);
        KestroPlatform::setListingHookForTesting(nullptr);
        EXPECT_TRUE(found.isEmpty()) << "pool: " << (on != nullptr);
        EXPECT_EQ(filesPutInOrder, 0);
        // Some 1900 of the 2000 entries are still to come when the stop is set. A listing that
        // asked only between folders would run through them all; the limit of 64 allows only short
        // gaps between two questions.
        EXPECT_LE(g_entriesAfterStop.load(), 64) << "the listing itself asks for the stop";
        // Being stopped is no read error, so the folder left half read is not named.
        EXPECT_TRUE(report.unreadableFolders.isEmpty());
    }

    // A stop while the list is being put in order ends that too.
    int calls = 0;
    // Here the callback raises the stop itself at the tenth file, when the listing is over and the
    // files are being handed out.
    bool stop = false;
    const QList<FileEntry> found =
        collectFiles(optionsFor({tree.root()}), [&](const FileEntry &, qint64 n) { calls = int(n); stop = n >= 10; },
                     [&] { return stop; });
    EXPECT_GE(calls, 10);
    // The stop need not be heard after each single file, hence the wide margin. The tree has 2050
    // files, so a walk that ignored the stop would still go over the limit.
    EXPECT_LT(calls, 10 + 1100);
}

// A folder whose listing may be read but which may not be entered (mode
// 0644 for another user) hides its files: it is named with the folders not
// read whole, never left out in silence.
TEST(FileEnumeration, AFolderThatCanBeListedButNotEnteredIsNamed)
{
    TempTree tree;
    tree.write(QStringLiteral("open/a.txt"), "x");
    tree.write(QStringLiteral("locked/b.txt"), "x");
    tree.write(QStringLiteral("locked/sub/c.txt"), "x");
    const QString locked = tree.path(QStringLiteral("locked"));
    // The walk may run as another user, who must be able to get through the root to reach locked
    // at all.
    ASSERT_EQ(::chmod(QFile::encodeName(tree.root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0644), 0);
    const ScanOptions o = optionsFor({tree.root()});
    // Returns a number instead of using EXPECT, because it may run in a child process whose failed
    // checks would not reach this one; the exit code does.
    const auto walkAndCheck = [&]() -> int {
        WalkReport report;
        const QList<FileEntry> found = collectFiles(o, {}, {}, &report);
        if (relativeNames(found, tree) != QSet<QString>{QStringLiteral("open/a.txt")})
            return 1;
        // Mode 0644 still lets the names in locked be read, so sub is known and named too, after
        // its parent. Nothing below sub can be seen.
        if (report.unreadableFolders != QStringList({locked, locked + QStringLiteral("/sub")}))
            return 2;
        return 0;
    };
    int result;
    if (::geteuid() != 0) {
        result = walkAndCheck(); // the owner lacks the search right as well
    } else {
        // Root enters every folder: walk as another user, in a child.
        constexpr uid_t kNobody = 65534;
        // The order matters: once the user id is given up, the process may no longer change its
        // groups. All of it happens in a child, so the test itself stays root. The code 99 keeps a
        // failed switch apart from the results 1 and 2.
        result = waitChild(forkChild([&] {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0
                || ::setresuid(kNobody, kNobody, kNobody) != 0)
                return 99;
            return walkAndCheck();
        }));
    }
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    // The mode of locked is already restored here. The skip leaves the test at once, and the tree
    // can only be removed when its folders can be entered.
    if (result == 99)
        GTEST_SKIP() << "could not drop to another user to lose the search right";
    EXPECT_EQ(result, 0) << "1: wrong files, 2: wrong unreadable folders";
}

// A file deeper than the system's path limit can be listed through its
// folder's descriptor but never opened by its path: it is counted, not
// offered.
TEST(FileEnumeration, AFileBeyondThePathLimitIsCountedNotListed)
{
    TempTree tree;
    tree.write(QStringLiteral("short.txt"), "x");
    const QByteArray part(200, 'd');
    // One descriptor is kept for each level, from the root down. They are the only way to the
    // deepest part, both to build it and to take it down.
    std::vector<int> fds {::open(QFile::encodeName(tree.root()).constData(), O_RDONLY | O_DIRECTORY)};
    ASSERT_GE(fds.back(), 0);
    qsizetype length = QFile::encodeName(tree.root()).size();
    // Writes by name inside an open folder, since the full path of beyond.txt would be too long
    // for a plain open.
    const auto writeFile = [](int dirFd, const char *name) {
        const int fd = ::openat(dirFd, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        const bool ok = fd >= 0 && ::write(fd, "x", 1) == 1;
        if (fd >= 0)
            ::close(fd);
        return ok;
    };
    // Makes one level below the deepest one and adds its slash and 200 bytes to length, which
    // always holds the path length of the last descriptor's folder.
    const auto descend = [&] {
        if (::mkdirat(fds.back(), part.constData(), 0755) != 0)
            return false;
        fds.push_back(::openat(fds.back(), part.constData(), O_RDONLY | O_DIRECTORY));
        length += 1 + part.size();
        return fds.back() >= 0;
    };
    // Goes down while one more level still leaves room for a slash and the 8 bytes of near.txt. If
    // it ends at length L, near.txt needs L + 9 and fits, while L + 210 is over the limit. One
    // level further beyond.txt needs L + 212 and can't fit.
    while (length + 1 + part.size() + 1 + 8 <= KestroPlatform::kMaxPathBytes)
        ASSERT_TRUE(descend());
    ASSERT_TRUE(writeFile(fds.back(), "near.txt")); // just within the limit
    ASSERT_TRUE(descend());
    ASSERT_TRUE(writeFile(fds.back(), "beyond.txt"));

    WalkReport report;
    const QList<FileEntry> found = collectFiles(optionsFor({tree.root()}), {}, {}, &report);
    QStringList names;
    for (const FileEntry &f : found)
        names.append(f.path.section(u'/', -1));
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("near.txt"), QStringLiteral("short.txt")}));
    // The file counts as unreachable, but its folder was read through its descriptor without an
    // error and so is not named as unreadable.
    EXPECT_EQ(report.unreachableFiles, 1);
    EXPECT_TRUE(report.unreadableFolders.isEmpty());

    // The removal of the tree goes by path; take the deep part down first.
    ::unlinkat(fds.back(), "beyond.txt", 0);
    ::unlinkat(fds[fds.size() - 2], "near.txt", 0);
    // From the bottom up, as a folder can be removed only when it is empty, and each through its
    // parent's descriptor, as its own path may be too long. The first descriptor is the tree's
    // root, which is only closed.
    for (size_t i = fds.size() - 1; i > 0; --i) {
        ::close(fds[i]);
        ::unlinkat(fds[i - 1], part.constData(), AT_REMOVEDIR);
    }
    ::close(fds[0]);
}
