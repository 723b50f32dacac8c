/*
 * Builds lists of made-up paths and sizes, passes them with the scan locations to
 * findDuplicateFolders, and checks which folders are grouped, in what order, and with what
 * signature and totals. A second function, collectRemainingFiles, gets hand-made duplicate groups
 * and must return the files that no real group covers. The last test writes a small tree to disk
 * and runs a whole scan, so both results are checked together through DuplicateScanner. The direct
 * folder tests share one thread pool.
 */
#include "core/foldergroups.h"

#include "core/duplicatescanner.h"
#include "tests/support/temptree.h"

#include <QThreadPool>

#include <gtest/gtest.h>

using namespace KestroCore;

namespace {

FileEntry entry(const QString &path, qint64 size)
{
    // Only the path and size are set, which is all the signatures show of a file.
    FileEntry e;
    e.path = path;
    e.size = size;
    return e;
}

// Keeps the order of the pairs, since some tests list the same files in different orders on
// purpose.
QList<FileEntry> tree(const QList<QPair<QString, qint64>> &files)
{
    QList<FileEntry> out;
    for (const auto &f : files)
        out.append(entry(f.first, f.second));
    return out;
}

// Gives one string per group with its folders joined by commas, so a single comparison checks the
// order of the groups and of the folders inside them.
QStringList foldersOf(const QList<FolderGroup> &groups)
{
    QStringList out;
    for (const FolderGroup &g : groups)
        out.append(g.folders.join(QLatin1Char(',')));
    return out;
}

// A pool of its own, as a scan has.
QThreadPool g_pool;

} // namespace

TEST(DuplicateFolders, TwoFoldersWithEqualListings)
{
    const QStringList roots = {QStringLiteral("/s")};
    // B lists its files in the opposite order to A, so a match proves that input order doesn't
    // count.
    const QList<FolderGroup> groups = findDuplicateFolders(
        tree({{"/s/A/x.jpg", 10}, {"/s/A/y.jpg", 20}, {"/s/B/y.jpg", 20}, {"/s/B/x.jpg", 10}}), roots, &g_pool);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].signature, QStringLiteral("x.jpg|10\ny.jpg|20"));
    EXPECT_EQ(groups[0].folders, QStringList({QStringLiteral("/s/A"), QStringLiteral("/s/B")}));
    // Count and bytes describe one copy, not the group: 2 files and 10 + 20 = 30 bytes, not 4
    // files and 60.
    EXPECT_EQ(groups[0].fileCount, 2);
    EXPECT_EQ(groups[0].totalBytes, 30);
}

TEST(DuplicateFolders, NoGroupWhenListingsDifferOrAreTooSmall)
{
    struct Case {
        const char *what;
        QList<QPair<QString, qint64>> files;
    };
    // Each case breaks the match in one way. "single equal files" has matching listings, but a
    // folder with one file is too small to report.
    const QList<Case> cases = {
        {"nothing", {}},
        {"one file", {{"/s/A/x", 1}}},
        {"one size differs", {{"/s/A/x", 10}, {"/s/A/y", 20}, {"/s/B/x", 10}, {"/s/B/y", 21}}},
        {"one name differs", {{"/s/A/x", 10}, {"/s/A/y", 20}, {"/s/B/x", 10}, {"/s/B/z", 20}}},
        {"single equal files", {{"/s/A/x", 10}, {"/s/B/x", 10}}},
        {"names differ in case only", {{"/s/A/x", 1}, {"/s/A/y", 2}, {"/s/B/X", 1}, {"/s/B/y", 2}}},
        // As text both read "p|5\nq|7\nr|1"; a name may hold '|' and a line feed.
        {"a name that spells two lines",
         {{"/s/A/p|5\nq", 7}, {"/s/A/r", 1}, {"/s/B/p", 5}, {"/s/B/q", 7}, {"/s/B/r", 1}}},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(findDuplicateFolders(tree(c.files), {QStringLiteral("/s")}, &g_pool).isEmpty()) << c.what;
}

TEST(DuplicateFolders, GroupsOfThreeAndOrderByTotalBytes)
{
    QList<FileEntry> files;
    // The sets come in neither rising nor falling order, so the result must have been sorted. Each
    // folder holds two files of the given size: 2 * 3500 = 7000, 2 * 250 = 500, 2 * 15 = 30. The
    // parents /s/small, /s/big and /s/mid don't match each other because their file sizes differ.
    const QList<QPair<QString, qint64>> sets = {{"small", 15}, {"big", 3500}, {"mid", 250}};
    for (const auto &set : sets) {
        for (const QString &copy : {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")}) {
            const QString folder = QStringLiteral("/s/%1/%2").arg(set.first, copy);
            files.append(entry(folder + QStringLiteral("/a"), set.second));
            files.append(entry(folder + QStringLiteral("/b"), set.second));
        }
    }
    const QList<FolderGroup> groups = findDuplicateFolders(files, {QStringLiteral("/s")}, &g_pool);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].totalBytes, 7000);
    EXPECT_EQ(groups[1].totalBytes, 500);
    EXPECT_EQ(groups[2].totalBytes, 30);
    EXPECT_EQ(groups[0].folders, QStringList({QStringLiteral("/s/big/c1"), QStringLiteral("/s/big/c2"),
                                              QStringLiteral("/s/big/c3")}));
}

TEST(DuplicateFolders, NestedEqualFoldersAreBothReported)
{
    const QList<FileEntry> files = tree({{"/r/A/X/a", 1}, {"/r/A/X/b", 2}, {"/s/B/X/a", 1}, {"/s/B/X/b", 2}});
    // Both groups total 3 bytes, so size can't order them; the outer pair is expected first.
    const QList<FolderGroup> groups = findDuplicateFolders(files, {QStringLiteral("/r"), QStringLiteral("/s")}, &g_pool);
    // /r and /s differ: their lines begin with A/ and B/.
    EXPECT_EQ(foldersOf(groups), QStringList({QStringLiteral("/r/A,/s/B"), QStringLiteral("/r/A/X,/s/B/X")}));
    ASSERT_EQ(groups.size(), 2);
    // Names are relative to the folder being compared, so files in a sub-folder keep its name as a
    // prefix.
    EXPECT_EQ(groups[0].signature, QStringLiteral("X/a|1\nX/b|2"));
}

// Above a location only its scanned part is known: /a and /b/Backup look
// equal only because nothing else of them was scanned.
TEST(DuplicateFolders, TheClimbStopsAtTheScanLocation)
{
    const QList<FileEntry> files =
        tree({{"/a/Photos/x.jpg", 10}, {"/a/Photos/y.jpg", 20}, {"/b/Backup/Photos/x.jpg", 10},
              {"/b/Backup/Photos/y.jpg", 20}});
    // The second location ends in a slash, yet must stop the climb just the same and be reported
    // without it.
    const QStringList roots = {QStringLiteral("/a/Photos"), QStringLiteral("/b/Backup/Photos/")};
    EXPECT_EQ(foldersOf(findDuplicateFolders(files, roots, &g_pool)),
              QStringList({QStringLiteral("/a/Photos,/b/Backup/Photos")}));
}

// With nested locations the outer one bounds the climb, so the outer folder
// is compared on all of its scanned content, the inner location included.
TEST(DuplicateFolders, NestedLocationsCountTheInnerOneInTheOuter)
{
    const QList<FileEntry> files =
        tree({{"/n/x", 1}, {"/n/sub/y", 2}, {"/n/sub/z", 3}, {"/m/x", 1}, {"/m/sub/y", 2}, {"/m/sub/z", 3},
              {"/o/x", 1}});
    // The inner location comes before the outer one, so the outer bound can't depend on list
    // order. If the climb stopped at /n/sub, /n would show only x|1, like /o, and would not pair
    // with /m. The outer pair leads with 6 bytes against 5.
    const QStringList roots = {QStringLiteral("/n/sub"), QStringLiteral("/n"), QStringLiteral("/m"),
                               QStringLiteral("/o")};
    const QList<FolderGroup> groups = findDuplicateFolders(files, roots, &g_pool);
    EXPECT_EQ(foldersOf(groups), QStringList({QStringLiteral("/m,/n"), QStringLiteral("/m/sub,/n/sub")}));
}

TEST(DuplicateFolders, TheFileSystemRootIsSlashAndNeverEmpty)
{
    // Cutting "/top" at its last slash leaves an empty string, but its folder is "/". Naming "/"
    // as the location and giving no location must yield the same groups.
    const QList<FileEntry> files = tree({{"/top", 5}, {"/d1/a", 1}, {"/d1/b", 2}, {"/d2/a", 1}, {"/d2/b", 2}});
    for (const QStringList &roots : {QStringList{QStringLiteral("/")}, QStringList()}) {
        const QList<FolderGroup> groups = findDuplicateFolders(files, roots, &g_pool);
        EXPECT_EQ(foldersOf(groups), QStringList({QStringLiteral("/d1,/d2")}));
    }
}

TEST(DuplicateFolders, CaseVariantNamesGiveOneSignatureInAnyInputOrder)
{
    // A and B list the case variants in opposite orders. An order that treated them as ties could
    // give two signatures; here 'A' sorts before 'a' by character code.
    const QList<FileEntry> files =
        tree({{"/s/A/a.txt", 1}, {"/s/A/A.txt", 1}, {"/s/A/b", 2}, {"/s/B/b", 2}, {"/s/B/A.txt", 1},
              {"/s/B/a.txt", 1}});
    const QList<FolderGroup> groups = findDuplicateFolders(files, {QStringLiteral("/s")}, &g_pool);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].signature, QStringLiteral("A.txt|1\na.txt|1\nb|2"));
}

TEST(RemainingFiles, FilesOutsideGroupsComeBackWhole)
{
    FileEntry kept = entry(QStringLiteral("/M/A.MP3"), 7);
    kept.setArtist(QStringLiteral("someone"));
    kept.setDurationMs(1234);
    const QList<FileEntry> files = {entry(QStringLiteral("/m/a.mp3"), 7), kept, entry(QStringLiteral("/n/a.mp3"), 7),
                                    entry(QStringLiteral("/o/solo.mp3"), 3)};
    DuplicateGroup pair;
    // The "/n/./a.mp3" spelling must still cover /n/a.mp3 from the input list.
    pair.files = {entry(QStringLiteral("/m/a.mp3"), 7), entry(QStringLiteral("/n/./a.mp3"), 7)};
    DuplicateGroup single;
    // A group of one file has no duplicate, so its file still counts as remaining.
    single.files = {entry(QStringLiteral("/o/solo.mp3"), 3)};

    // With the last argument false the result is empty, although two files are left over.
    EXPECT_TRUE(collectRemainingFiles(files, {pair, single}, false).isEmpty());
    const QList<FileEntry> remaining = collectRemainingFiles(files, {pair, single}, true);
    ASSERT_EQ(remaining.size(), 2);
    // Paths are compared with their case: /M/A.MP3 is another file here.
    EXPECT_EQ(remaining[0].path, QStringLiteral("/M/A.MP3"));
    // Artist and duration survive because the entry from the input list is returned, not one
    // rebuilt from its path.
    EXPECT_EQ(remaining[0].artist(), QStringLiteral("someone"));
    EXPECT_EQ(remaining[0].durationMs(), 1234);
    EXPECT_EQ(remaining[1].path, QStringLiteral("/o/solo.mp3"));
}

TEST(DuplicateFolders, ScanReportsTheLocationsAndTheRemainingFiles)
{
    TempTree t;
    t.write(QStringLiteral("a/Photos/x.jpg"), TempTree::bytes(100, 1));
    t.write(QStringLiteral("a/Photos/sub/y.jpg"), TempTree::bytes(200, 2));
    t.write(QStringLiteral("b/Backup/Photos/x.jpg"), TempTree::bytes(100, 1));
    t.write(QStringLiteral("b/Backup/Photos/sub/y.jpg"), TempTree::bytes(200, 2));
    t.write(QStringLiteral("b/Backup/other.txt"), "not scanned");

    ScanOptions o;
    for (const QString &rel : {QStringLiteral("a/Photos"), QStringLiteral("b/Backup/Photos")}) {
        ScanRoot r;
        r.path = t.path(rel);
        r.showOtherFiles = true;
        o.rootPaths.append(r.path);
        o.roots.append(r);
    }
    // Content is ignored, so name and size alone decide; the second scan relies on this.
    o.contentMatch = ContentMatch::IgnoreContent;
    o.criteria.sameName = true;
    o.criteria.sameSize = true;
    // One byte against two: same name, different size.
    t.write(QStringLiteral("a/Photos/sub/lonely.txt"), "1");
    t.write(QStringLiteral("b/Backup/Photos/sub/lonely.txt"), "22");

    const ScanResult r = DuplicateScanner::scan(o, {}, {});
    EXPECT_EQ(r.groups.size(), 2);
    // The lonely files differ in size: neither sub nor Photos pair up.
    EXPECT_TRUE(r.folderGroups.isEmpty());
    QStringList remaining;
    for (const FileEntry &f : r.remainingFiles)
        remaining.append(f.path);
    // Sorted so that the check doesn't depend on the order in which the scan returns files.
    remaining.sort();
    EXPECT_EQ(remaining, QStringList({t.path(QStringLiteral("a/Photos/sub/lonely.txt")),
                                      t.path(QStringLiteral("b/Backup/Photos/sub/lonely.txt"))}));

    // Now both lonely files have one byte and pair up despite their different content. That makes
    // sub equal with 201 bytes and Photos equal with 301, so Photos comes first, with three files
    // counted through its sub-folder.
    t.write(QStringLiteral("b/Backup/Photos/sub/lonely.txt"), "3");
    const ScanResult again = DuplicateScanner::scan(o, {}, {});
    ASSERT_EQ(again.folderGroups.size(), 2);
    EXPECT_EQ(again.folderGroups[0].folders,
              QStringList({t.path(QStringLiteral("a/Photos")), t.path(QStringLiteral("b/Backup/Photos"))}));
    EXPECT_EQ(again.folderGroups[0].fileCount, 3);
    EXPECT_TRUE(again.remainingFiles.isEmpty());
}
