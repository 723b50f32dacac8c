/*
 * Checks which file of a duplicate group is kept and how the selection commands mark the others.
 * Groups are built in memory from paths and times, so no file is touched. Marks are kept apart
 * from the result, as one byte array per group with one byte per file, matched by index. The
 * commands rewrite those arrays in place, and the query functions then read them against the same
 * result.
 */
#include "core/selection.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KestroCore;

namespace {

FileEntry file(const QString &path, qint64 modifiedMs = 0)
{
    FileEntry e;
    e.path = path;
    e.modifiedMs = modifiedMs;
    return e;
}

// The file at index i gets times[i] and the path /d/f<i>, so an expected keeper index points
// straight into the list of times.
QList<FileEntry> byTimes(const std::vector<qint64> &times)
{
    QList<FileEntry> files;
    for (size_t i = 0; i < times.size(); ++i)
        files.append(file(QStringLiteral("/d/f%1").arg(i), times[i]));
    return files;
}

DuplicateGroup group(const QList<FileEntry> &files)
{
    DuplicateGroup g;
    g.files = files;
    return g;
}

// Builds the marks of one group: 1 is checked, 0 is not.
QByteArray marks(std::initializer_list<int> bytes)
{
    QByteArray a;
    for (int b : bytes)
        a.append(char(b));
    return a;
}

} // namespace

TEST(PickKeeper, FollowsTheRuleAndGivesTiesToTheEarliestFile)
{
    const qint64 twoTo31 = qint64(1) << 31;
    // The times are all equal here, so only depth can decide: 3, 1 and 1. The shallowest rule
    // meets a tie and takes index 1, the earlier of the two.
    const QList<FileEntry> paths = { file(QStringLiteral("/a/b/x.jpg")), file(QStringLiteral("/y.jpg")),
                                     file(QStringLiteral("/z.jpg")) };
    struct Case {
        const char *what;
        QList<FileEntry> files;
        int rule;
        int keeper;
    };
    // An unknown rule falls back to the first file, and an empty list gives -1. The cases around
    // 2^31 fail if times are cut to 32 bits: 2^31 + 1 would turn negative, so the newest of the
    // three would look like the oldest.
    const std::vector<Case> cases = {
        { "newest of 5, 9, 9", byTimes({ 5, 9, 9 }), KeepRule::Newest, 1 },
        { "oldest of 7, 3, 3", byTimes({ 7, 3, 3 }), KeepRule::Oldest, 1 },
        { "all equal, newest", byTimes({ 4, 4, 4 }), KeepRule::Newest, 0 },
        { "all equal, oldest", byTimes({ 4, 4, 4 }), KeepRule::Oldest, 0 },
        { "shallowest", paths, KeepRule::ShallowestPath, 1 },
        { "deepest", paths, KeepRule::DeepestPath, 0 },
        { "unknown rule", byTimes({ 1, 9 }), 9, 0 },
        { "negative rule", byTimes({ 1, 9 }), -1, 0 },
        { "empty", {}, KeepRule::Newest, -1 },
        { "one file", byTimes({ 3 }), KeepRule::Oldest, 0 },
        { "newest across 2^31 ms", byTimes({ twoTo31 - 1, twoTo31 + 1, twoTo31 }), KeepRule::Newest, 1 },
        { "oldest across 2^31 ms", byTimes({ twoTo31 + 1, twoTo31 - 1, 4 * twoTo31 }), KeepRule::Oldest, 1 },
        { "before 1970", byTimes({ 0, -5, 3 }), KeepRule::Oldest, 1 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(pickKeeperIndex(c.files, c.rule), c.keeper) << c.what;
}

TEST(PickKeeper, CountsOnlySlashesInTheCleanPath)
{
    // On Linux '\' is a name character: "/a/b\c.jpg" lies one folder down.
    EXPECT_EQ(pathDepth(QStringLiteral("/a/b\\c.jpg")), 2);
    // Cleaned to /a/b/c.jpg before counting, which leaves three of the five slashes.
    EXPECT_EQ(pathDepth(QStringLiteral("/a//b/./c.jpg")), 3);
    // By slashes the depths are 2 and 3. Counting backslashes too would make the first path 5 deep
    // and swap both answers.
    const QList<FileEntry> files = { file(QStringLiteral("/a/b\\c\\d\\e.jpg")), file(QStringLiteral("/a/b/c.jpg")) };
    EXPECT_EQ(pickKeeperIndex(files, KeepRule::DeepestPath), 1);
    EXPECT_EQ(pickKeeperIndex(files, KeepRule::ShallowestPath), 0);
}

TEST(Selection, AutoSelectReplacesHandMarksAndFollowsTheRuleItIsGiven)
{
    ScanResult result;
    result.groups = { group(byTimes({ 1, 3, 2 })), group(byTimes({ 8, 2 })) };
    // One group starts fully marked and the other unmarked, so leftovers of either kind would show
    // in the result.
    CheckStates checks = { marks({ 1, 1, 1 }), marks({ 0, 0 }) };

    ASSERT_TRUE(autoSelect(result, checks, KeepRule::Newest));
    EXPECT_EQ(checks, (CheckStates { marks({ 1, 0, 1 }), marks({ 0, 1 }) }));
    // Another rule, no new scan: another keeper.
    ASSERT_TRUE(autoSelect(result, checks, KeepRule::Oldest));
    EXPECT_EQ(checks, (CheckStates { marks({ 0, 1, 1 }), marks({ 1, 0 }) }));
    // autoSelect leaves its keeper unchecked, so no group is marked for complete removal.
    EXPECT_TRUE(fullyCheckedGroups(result, checks).isEmpty());
}

TEST(Selection, SelectAllKeepsTheFirstAndInvertTwiceRestores)
{
    ScanResult result;
    result.groups = { group(byTimes({ 1, 2, 3 })), group(byTimes({ 1, 2 })) };
    CheckStates checks = emptyChecks(result);
    ASSERT_TRUE(selectAllDuplicates(result, checks));
    EXPECT_EQ(checks, (CheckStates { marks({ 0, 1, 1 }), marks({ 0, 1 }) }));
    const CheckStates before = checks;
    // A plain flip of each byte, 0 1 1 to 1 0 0, so the first file loses its protection.
    ASSERT_TRUE(invertSelection(result, checks));
    EXPECT_EQ(checks, (CheckStates { marks({ 1, 0, 0 }), marks({ 1, 0 }) }));
    ASSERT_TRUE(invertSelection(result, checks));
    EXPECT_EQ(checks, before);
}

TEST(Selection, InvertOnAnUnmarkedGroupChecksItWhole)
{
    ScanResult result;
    result.groups = { group(byTimes({ 1, 2 })), group(byTimes({ 1, 2, 3 })), group(byTimes({ 5 })) };
    CheckStates checks = { marks({ 0, 1 }), marks({ 0, 0, 0 }) }; // the third array is missing
    // The missing array counts as unmarked: it is created with one byte for the single file and
    // then flipped to 1.
    ASSERT_TRUE(invertSelection(result, checks));
    EXPECT_EQ(checks, (CheckStates { marks({ 1, 0 }), marks({ 1, 1, 1 }), marks({ 1 }) }));
    // Inverting may check a whole group. This query reports such groups by index, here the second
    // and third.
    EXPECT_EQ(fullyCheckedGroups(result, checks), (QList<int> { 1, 2 }));
}

TEST(Selection, CommandsWithoutGroupsChangeNothing)
{
    const ScanResult empty;
    CheckStates checks;
    // With no groups the commands return false and add no arrays to the marks.
    EXPECT_FALSE(autoSelect(empty, checks, KeepRule::Newest));
    EXPECT_FALSE(selectAllDuplicates(empty, checks));
    EXPECT_FALSE(invertSelection(empty, checks));
    EXPECT_TRUE(checks.isEmpty());
    EXPECT_TRUE(checkedFilePaths(empty, checks).isEmpty());
}

TEST(Selection, CheckedPathsComeGroupByGroupAndIgnoreStrayBytes)
{
    ScanResult result;
    result.groups = { group({ file(QStringLiteral("/g0/a")), file(QStringLiteral("/g0/b")) }),
                      group({ file(QStringLiteral("/g1/a")), file(QStringLiteral("/g1/b")) }),
                      group({ file(QStringLiteral("/g2/a")), file(QStringLiteral("/g2/b")),
                              file(QStringLiteral("/g2/c")) }) };
    // A byte past a group's files and an array past the groups mean nothing.
    const CheckStates checks = { marks({ 0, 1, 1 }), marks({ 0, 0 }), marks({ 1, 0, 1 }), marks({ 1 }) };
    // The third byte of group 0 and the fourth array have no file behind them and add no path.
    // Group 1 has no marks and is skipped.
    EXPECT_EQ(checkedFilePaths(result, checks),
              (QStringList { QStringLiteral("/g0/b"), QStringLiteral("/g2/a"), QStringLiteral("/g2/c") }));
}
