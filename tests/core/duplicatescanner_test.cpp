/*
 * Exercises the duplicate scan end to end over small temporary trees and checks the groups,
 * reclaimable bytes, counts and progress rows it returns. Several tests scan one tree twice with a
 * single option changed in between, so the difference between the two results shows what that
 * option does. Location attribution is checked on a collected file list, while the date filter and
 * the hard link collapse run directly on hand-made entries, where dates and file ids can be chosen
 * freely. The listing hook stays installed until it is cleared, so the test that sets it also
 * resets it.
 */
#include "core/duplicatescanner.h"

#include "platform/direntries.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <cerrno>

#include <gtest/gtest.h>

using namespace KestroCore;

namespace {

// Sets the path and find mode and leaves the other fields at their defaults; a test that needs
// more, such as showOtherFiles, changes the root after adding it.
ScanRoot root(const QString &path, int findMode = FindMode::Duplicates)
{
    ScanRoot r;
    r.path = path;
    r.findMode = findMode;
    return r;
}

// Keeps rootPaths and roots parallel by appending to both. The second location added is therefore
// roots[1], which lets a test alter it afterwards.
void addRoot(ScanOptions &o, const QString &path, int findMode = FindMode::Duplicates)
{
    o.rootPaths.append(path);
    o.roots.append(root(path, findMode));
}

// Index 0 means the file id was not read. The volume serial is fixed at 1, so two entries with the
// same nonzero index stand for two names of one file.
FileEntry entry(const QString &path, qint64 size, quint64 index = 0)
{
    FileEntry e;
    e.path = path;
    e.size = size;
    e.fileIndex = index;
    e.volumeSerial = 1;
    e.hasFileId = index != 0;
    return e;
}

} // namespace

TEST(ScanPipeline, EmptyFilesLocation)
{
    TempTree tree;
    tree.write(QStringLiteral("empty.txt"));
    for (int i = 0; i < 10; ++i)
        tree.write(QStringLiteral("f%1.txt").arg(i), "data");

    ScanOptions o;
    addRoot(o, tree.root(), FindMode::EmptyFiles);
    ScanResult r = DuplicateScanner::scan(o, {}, {});
    // A single file is enough for a group here, because an empty file is reported for itself and
    // needs no partner.
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_EQ(r.groups[0].key, QStringLiteral("empty"));
    EXPECT_EQ(r.groups[0].files.size(), 1);
    EXPECT_EQ(r.groups[0].reclaimableBytes, 0);
    // One empty file plus ten files of four bytes.
    EXPECT_EQ(r.filesScanned, 11);

    // The filter acts before the files are counted, so the empty file leaves the count as well as
    // the groups: 11 becomes 10.
    o.filter.skipZeroBytes = true;
    r = DuplicateScanner::scan(o, {}, {});
    EXPECT_TRUE(r.groups.isEmpty());
    EXPECT_EQ(r.filesScanned, 10);
}

// A general scan holds one entry per file of the tree; none of them may carry
// a media block, which would cost more than the rest of the entry.
TEST(ScanPipeline, AGeneralScanLeavesEveryEntryWithoutMediaFields)
{
    TempTree tree;
    // f0 and f1 hold "same", f2 and f3 hold "other", which gives the two groups expected below.
    for (int i = 0; i < 4; ++i)
        tree.write(QStringLiteral("f%1.txt").arg(i), i < 2 ? "same" : "other");
    // Five bytes, as long as "other", so size alone cannot separate this file from f2 and f3; its
    // content has to.
    tree.write(QStringLiteral("alone.txt"), "alone");

    ScanOptions o;
    addRoot(o, tree.root());
    // Puts the file without a partner into remainingFiles. Without it the check below would cover
    // grouped files and miss alone.txt.
    o.roots[0].showOtherFiles = true;
    const ScanResult r = DuplicateScanner::scan(o, {}, {});
    ASSERT_EQ(r.groups.size(), 2);
    ASSERT_EQ(r.remainingFiles.size(), 1);
    QList<FileEntry> all = r.remainingFiles;
    for (const DuplicateGroup &g : r.groups)
        all += g.files;
    for (const FileEntry &e : all)
        EXPECT_FALSE(e.hasMedia()) << qPrintable(e.path);
}

TEST(ScanPipeline, NoLocations)
{
    QList<ScanProgress> progress;
    const ScanResult r = DuplicateScanner::scan(ScanOptions(), [&](const ScanProgress &p) { progress.append(p); }, {});
    EXPECT_TRUE(r.groups.isEmpty());
    EXPECT_EQ(r.filesScanned, 0);
    // One enumeration row; the second one is only sent once a file was found.
    // The comparison pass still announces its stages, over nothing.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress[0].phase, QStringLiteral("enumerating"));
    EXPECT_EQ(progress[0].enumerated, 0);
    // Row 0 is the enumeration row checked above, so the loop starts after it.
    for (int i = 1; i < progress.size(); ++i) {
        EXPECT_NE(progress[i].phase, QStringLiteral("enumerating"));
        EXPECT_EQ(progress[i].total, 0);
    }
}

TEST(ScanPipeline, LocationKindsAndAttribution)
{
    TempTree tree;
    // Photos: Duplicates by name (content ignored); Photos2: same file name.
    tree.write(QStringLiteral("Photos/x/a.jpg"), "1");
    tree.write(QStringLiteral("Photos/y/a.jpg"), "22");
    tree.write(QStringLiteral("Photos2/x/b.jpg"), "1");
    tree.write(QStringLiteral("Photos2/y/b.jpg"), "5");
    // Shares its name with the two files in Photos but lies in the other location. It must join
    // neither their group nor the b.jpg group.
    tree.write(QStringLiteral("Photos2/z/a.jpg"), "4444");

    ScanOptions o;
    o.contentMatch = ContentMatch::IgnoreContent;
    // Name and size must both agree in the Duplicates location. The two a.jpg files under Photos
    // are 1 and 2 bytes long, so they stay apart until sameSize is turned off.
    o.criteria.sameName = true;
    o.criteria.sameSize = true;
    addRoot(o, tree.path(QStringLiteral("Photos")));
    addRoot(o, tree.path(QStringLiteral("Photos2")), FindMode::SameFileName);
    ScanResult r = DuplicateScanner::scan(o, {}, {});
    // Photos: a.jpg twice but sizes differ -> no group. Photos2: b.jpg by name.
    ASSERT_EQ(r.groups.size(), 1);
    EXPECT_TRUE(r.groups[0].key.startsWith(QStringLiteral("FN:b.jpg")));

    // With the name alone deciding, the 1-byte and 2-byte a.jpg now match, which adds a second
    // group ahead of the b.jpg one.
    o.criteria.sameSize = false;
    r = DuplicateScanner::scan(o, {}, {});
    ASSERT_EQ(r.groups.size(), 2);
    for (const FileEntry &f : r.groups[0].files)
        EXPECT_TRUE(f.path.contains(QStringLiteral("/Photos/"))) << "duplicate groups come first";
    for (const FileEntry &f : r.groups[1].files)
        EXPECT_TRUE(f.path.contains(QStringLiteral("/Photos2/")));
}

// The path of A/BC starts with the characters of A/B without lying inside that folder. A plain
// prefix test would hand A/BC/empty.txt to the wrong location.
TEST(ScanPipeline, AttributionNeedsAFolderBoundary)
{
    TempTree tree;
    tree.write(QStringLiteral("A/BC/empty.txt"));
    tree.write(QStringLiteral("A/B/empty.txt"));

    ScanOptions o;
    addRoot(o, tree.path(QStringLiteral("A")));
    addRoot(o, tree.path(QStringLiteral("A/B")), FindMode::EmptyFiles);
    const QList<FileEntry> all = collectFiles(o, {}, {});
    // A/B/empty.txt can be reached through both locations, yet it is listed once.
    ASSERT_EQ(all.size(), 2);
    // Where locations nest, the deeper one decides: A/B/empty.txt takes EmptyFiles from A/B, and
    // A/BC/empty.txt keeps Duplicates from A.
    const QList<FileEntry> empties = DuplicateScanner::filesWithFindMode(all, o, FindMode::EmptyFiles);
    ASSERT_EQ(empties.size(), 1);
    EXPECT_TRUE(empties[0].path.endsWith(QStringLiteral("/A/B/empty.txt")));
    EXPECT_EQ(DuplicateScanner::filesWithFindMode(all, o, FindMode::Duplicates).size(), 1);

    // A damaged find mode counts as Duplicates here as in the kind list.
    o.roots[1].findMode = 5;
    EXPECT_EQ(DuplicateScanner::filesWithFindMode(all, o, FindMode::Duplicates).size(), 2);
}

TEST(ScanPipeline, CancelDuringEnumerationGivesTheEmptyResult)
{
    TempTree tree;
    for (int i = 0; i < 300; ++i)
        tree.write(QStringLiteral("d%1/f%2.txt").arg(i % 7).arg(i), "x");
    ScanOptions o;
    o.contentMatch = ContentMatch::IgnoreContent;
    o.criteria.sameSize = true;
    addRoot(o, tree.root());
    int calls = 0;
    // Answers no to the first 100 calls and yes from the 101st on. With 300 files to list, the
    // stop falls inside the walk, and the files found so far must not show up in the result.
    const ScanResult r = DuplicateScanner::scan(o, {}, [&] { return ++calls > 100; });
    EXPECT_TRUE(r.groups.isEmpty());
    EXPECT_EQ(r.filesScanned, 0);
    EXPECT_EQ(r.elapsedMs, 0);
    EXPECT_EQ(r.reclaimableBytes, 0);
    EXPECT_EQ(r.candidateFiles, 0);
}

TEST(ScanPipeline, DateFilterTable)
{
    // A date of 0 stands for one that is absent.
    const auto dated = [](const char *name, qint64 created, qint64 modified) {
        FileEntry e;
        e.path = QString::fromLatin1(name);
        e.createdMs = created;
        e.modifiedMs = modified;
        return e;
    };
    const QList<FileEntry> files = {dated("none", 0, 0), dated("early", 100, 100), dated("mid", 200, 500),
                                    dated("late", 300, 300)};
    struct Case {
        const char *name;
        std::function<void(SearchFilter &)> set;
        QStringList kept;
    };
    const QList<Case> cases = {
        {"created range drops absent", [](SearchFilter &f) { f.createdRange = true; },
         {QStringLiteral("early"), QStringLiteral("mid"), QStringLiteral("late")}},
        {"inclusive bounds", [](SearchFilter &f) { f.createdRange = true; f.createdFromMs = 100; f.createdToMs = 200; },
         {QStringLiteral("early"), QStringLiteral("mid")}},
        {"modified alone", [](SearchFilter &f) { f.modifiedRange = true; f.modifiedFromMs = 300; },
         {QStringLiteral("mid"), QStringLiteral("late")}},
        {"both ranges", [](SearchFilter &f) {
             // The ranges combine with a logical and. Created up to 250 leaves early and mid,
             // modified from 300 leaves mid and late, so mid alone passes both. The bounds left
             // unset do not restrict.
             f.createdRange = f.modifiedRange = true;
             f.createdToMs = 250;
             f.modifiedFromMs = 300;
         }, {QStringLiteral("mid")}},
    };
    for (const Case &c : cases) {
        SearchFilter f;
        // The ranges are ignored while anyDate is on, so each case has to switch it off first.
        f.anyDate = false;
        c.set(f);
        QList<FileEntry> list = files;
        DuplicateScanner::applyDateFilter(list, f);
        QStringList kept;
        for (const FileEntry &e : list)
            kept.append(e.path);
        EXPECT_EQ(kept, c.kept) << c.name;
    }
    // Keeps the default anyDate. An active created range would have dropped "none", so four
    // remaining entries show that it was not applied.
    SearchFilter any;
    any.createdRange = true;
    QList<FileEntry> list = files;
    DuplicateScanner::applyDateFilter(list, any);
    EXPECT_EQ(list.size(), 4) << "anyDate turns the ranges off";
}

TEST(ScanPipeline, CollapseHardLinksTable)
{
    ScanResult r;
    DuplicateGroup twoPathsOneFile;
    twoPathsOneFile.files = {entry(QStringLiteral("/a"), 10, 7), entry(QStringLiteral("/b"), 10, 7)};
    DuplicateGroup threeOfTwo;
    threeOfTwo.files = {entry(QStringLiteral("/c"), 10, 8), entry(QStringLiteral("/d"), 10, 8),
                        entry(QStringLiteral("/e"), 10, 9)};
    DuplicateGroup unread;
    unread.files = {entry(QStringLiteral("/f"), 10, 0), entry(QStringLiteral("/g"), 10, 0)};
    // Keeps index 7 on both entries but clears the flag. The entries must then count as separate
    // files, which shows that hasFileId decides and not the number.
    DuplicateGroup notRead = twoPathsOneFile;
    for (FileEntry &f : notRead.files)
        f.hasFileId = false;
    r.groups = {twoPathsOneFile, threeOfTwo, unread, notRead};
    // A stale total that has to be replaced by the sum over the groups that remain.
    r.reclaimableBytes = 999;

    DuplicateScanner::collapseHardLinks(r);
    // The first group shrinks to one file and is removed. The second keeps one of its two paths
    // with index 8 plus the one with index 9. The two groups without ids stay whole.
    ASSERT_EQ(r.groups.size(), 3);
    EXPECT_EQ(r.groups[0].files.size(), 2);
    EXPECT_EQ(r.groups[0].reclaimableBytes, 10);
    EXPECT_EQ(r.groups[1].files.size(), 2);
    EXPECT_EQ(r.groups[2].files.size(), 2);
    // Three groups remain with two files of 10 bytes each, and each frees one copy: 3 * 10.
    EXPECT_EQ(r.reclaimableBytes, 30);
}

TEST(ScanPipeline, HardLinkedPathsDisappearEndToEnd)
{
    TempTree tree;
    tree.write(QStringLiteral("one.txt"), "same");
    ASSERT_TRUE(tree.hardLink(QStringLiteral("one.txt"), QStringLiteral("two.txt")));
    ScanOptions o;
    o.contentMatch = ContentMatch::IgnoreContent;
    o.criteria.sameSize = true;
    addRoot(o, tree.root());
    // Without the option, two names of one file still form an ordinary group.
    EXPECT_EQ(DuplicateScanner::scan(o, {}, {}).groups.size(), 1);
    o.filter.excludeHardLinked = true;
    EXPECT_TRUE(DuplicateScanner::scan(o, {}, {}).groups.isEmpty());
}

TEST(ScanPipeline, DispatchSeenThroughPhases)
{
    TempTree tree;
    tree.write(QStringLiteral("a.mp3"), "x");
    tree.write(QStringLiteral("b.mp4"), "y");
    // Runs a scan with the given change to the options and returns the phase names it reported
    // together with its result. The phases reveal which comparison was chosen without looking into
    // the scanner.
    const auto phasesOf = [&](const std::function<void(ScanOptions &)> &set) {
        ScanOptions o;
        addRoot(o, tree.root());
        set(o);
        QSet<QString> phases;
        const ScanResult r = DuplicateScanner::scan(o, [&](const ScanProgress &p) { phases.insert(p.phase); }, {});
        return qMakePair(phases, r);
    };
    EXPECT_TRUE(phasesOf([](ScanOptions &o) { o.searchMode = SearchMode::Audio; o.audioMethod = 9; })
                    .first.contains(QStringLiteral("sample-hash")));
    EXPECT_TRUE(phasesOf([](ScanOptions &o) { o.searchMode = SearchMode::Video; o.videoMethod = 0; })
                    .first.contains(QStringLiteral("prefix-hash")));
    // A search mode with no comparison behind it still lists and counts both files, but yields no
    // groups.
    const auto unknown = phasesOf([](ScanOptions &o) { o.searchMode = 7; });
    EXPECT_TRUE(unknown.second.groups.isEmpty());
    EXPECT_EQ(unknown.second.filesScanned, 2);
}

TEST(ScanPipeline, EnumerationProgressEvery64Files)
{
    TempTree tree;
    for (int i = 0; i < 130; ++i)
        tree.write(QStringLiteral("f%1.txt").arg(i), "x");
    ScanOptions o;
    o.contentMatch = ContentMatch::IgnoreContent;
    addRoot(o, tree.root());
    QList<ScanProgress> records;
    // The comparison stages send rows through the same callback, so rows of other phases are left
    // out.
    DuplicateScanner::scan(o, [&](const ScanProgress &p) { if (p.phase == QLatin1String("enumerating")) records.append(p); }, {});
    // One opening row, one each at 64 and 128 files, and a closing row with the final 130. The
    // opening and closing rows carry no file name.
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0].enumerated, 0);
    EXPECT_EQ(records[1].enumerated, 64);
    EXPECT_EQ(records[2].enumerated, 128);
    EXPECT_EQ(records[3].enumerated, 130);
    EXPECT_TRUE(records[0].currentFile.isEmpty());
    EXPECT_FALSE(records[1].currentFile.isEmpty());
    EXPECT_TRUE(records[3].currentFile.isEmpty());
}

TEST(ScanPipeline, DefaultExtensionsByMode)
{
    TempTree tree;
    tree.write(QStringLiteral("a.jpg"), "x");
    tree.write(QStringLiteral("b.rw2"), "x");
    tree.write(QStringLiteral("c.txt"), "x");
    ScanOptions o;
    addRoot(o, tree.root());
    o.searchMode = 7; // no comparison: only the admitted count is observed
    EXPECT_EQ(DuplicateScanner::scan(o, {}, {}).filesScanned, 3);
    // Image mode admits a.jpg by default. The raw file b.rw2 needs includeRaw, and c.txt stays out
    // either way, hence 1 and then 2.
    o.searchMode = SearchMode::Image;
    EXPECT_EQ(DuplicateScanner::scan(o, {}, {}).filesScanned, 1);
    o.filter.includeRaw = true;
    EXPECT_EQ(DuplicateScanner::scan(o, {}, {}).filesScanned, 2);
}

namespace {

// A nonzero return makes the listing of that folder fail with this errno; 0 lets it proceed.
int failListingOfBroken(const QByteArray &folderPath, int)
{
    return folderPath.endsWith("/broken") ? EIO : 0;
}

} // namespace

// What the walk passed over reaches the user with the result.
TEST(ScanPipeline, TheResultNamesUnreadFoldersAndCountsSkippedNames)
{
    TempTree tree;
    tree.write(QStringLiteral("broken/a"), "x");
    tree.write(QStringLiteral("fine/b"), "x");
    // The byte 0xff cannot occur in UTF-8, so the name is given as raw bytes rather than as a
    // QString. The escape ends before the n, which is not a hex digit.
    tree.writeRaw(QByteArray("bad\xffname"), "x");
    ScanOptions o;
    addRoot(o, tree.root());
    KestroPlatform::setListingHookForTesting(&failListingOfBroken);
    const ScanResult r = DuplicateScanner::scan(o, {}, {});
    // Cleared before the checks, so a failing expectation cannot leave the hook in place for later
    // tests.
    KestroPlatform::setListingHookForTesting(nullptr);
    EXPECT_EQ(r.unreadableFolders, QStringList({tree.path(QStringLiteral("broken"))}));
    EXPECT_EQ(r.skippedNames, 1);
    // Just fine/b: broken/a was never reached, and the badly encoded name is counted in
    // skippedNames instead.
    EXPECT_EQ(r.filesScanned, 1);
}

// Deleting a second name of a hard-linked file frees nothing, so a group's
// reclaimable bytes count each inode once.
TEST(ScanPipeline, HardLinksCountOnceInTheReclaimableBytes)
{
    TempTree tree;
    tree.write(QStringLiteral("one"), "same");
    ASSERT_TRUE(tree.hardLink(QStringLiteral("one"), QStringLiteral("two")));
    tree.write(QStringLiteral("three"), "same");
    ScanOptions o;
    addRoot(o, tree.root());
    const ScanResult r = DuplicateScanner::scan(o, {}, {});
    ASSERT_EQ(r.groups.size(), 1);
    // The hard link exclusion is off, so all three names stay in the group. They are two inodes of
    // 4 bytes, and keeping one frees 4, not 8.
    EXPECT_EQ(r.groups[0].files.size(), 3);
    EXPECT_EQ(r.groups[0].reclaimableBytes, 4);
    EXPECT_EQ(r.reclaimableBytes, 4);
}

namespace {

// Turns the folder groups into sets of paths relative to the tree root, so that neither the order
// of groups nor that of folders matters. The + 1 also removes the slash after the root.
QSet<QSet<QString>> folderSets(const ScanResult &r, const TempTree &tree)
{
    QSet<QSet<QString>> out;
    for (const FolderGroup &g : r.folderGroups) {
        QSet<QString> folders;
        for (const QString &f : g.folders)
            folders.insert(f.mid(tree.root().size() + 1));
        out.insert(folders);
    }
    return out;
}

} // namespace

// Folders alike in names and sizes are duplicates in the same-content mode
// only when their files are alike byte for byte, at every depth; hard links
// collapsing in the groups take nothing from a folder pair.
TEST(ScanPipeline, DuplicateFoldersInTheSameContentModeAreEqualInContent)
{
    TempTree tree;
    const qint64 n = 20000; // larger than the quick digest's two blocks
    // Works on a copy. XOR with a nonzero value always changes the byte, and the length stays the
    // same.
    const auto flipped = [](QByteArray bytes, qint64 at) {
        bytes[at] = char(bytes.at(at) ^ 0x5a);
        return bytes;
    };
    const QStringList names = {QStringLiteral("x.bin"), QStringLiteral("sub/y.bin"), QStringLiteral("sub/deep/z.bin")};
    const QStringList pairs = {QStringLiteral("same"), QStringLiteral("top"), QStringLiteral("mid"),
                               QStringLiteral("deep"), QStringLiteral("all"), QStringLiteral("links")};
    for (int p = 0; p < pairs.size(); ++p) {
        for (int i = 0; i < names.size(); ++i) {
            // The size n + i differs between the three files of a folder, and the seed 10 * p + i
            // differs for each file and pair, so that no accidental matches arise across names or
            // pairs.
            const QByteArray a = TempTree::bytes(n + i, 10 * p + i);
            tree.write(pairs[p] + QStringLiteral("/A/") + names[i], a);
            QByteArray b = a;
            // One file differs per pair: x.bin at the top, y.bin one level down or z.bin two
            // levels down. The changed byte is at offset 10000, far from both ends of the file.
            if ((pairs[p] == QLatin1String("top") && i == 0) || (pairs[p] == QLatin1String("mid") && i == 1)
                || (pairs[p] == QLatin1String("deep") && i == 2))
                b = flipped(a, n / 2);
            if (pairs[p] == QLatin1String("all")) {
                for (char &c : b)
                    c = char(~c);
            }
            if (pairs[p] == QLatin1String("links")) {
                // The link needs its parent folder to exist. Dropping the last path section turns
                // links/B/sub/deep/z.bin into links/B/sub/deep.
                QDir().mkpath(tree.path(QStringLiteral("links/B/") + names[i]).section(u'/', 0, -2));
                ASSERT_TRUE(tree.hardLink(QStringLiteral("links/A/") + names[i], QStringLiteral("links/B/") + names[i]));
            } else {
                tree.write(pairs[p] + QStringLiteral("/B/") + names[i], b);
            }
        }
    }
    // Empty files on both sides must not keep same/A and same/B from matching.
    tree.write(QStringLiteral("same/A/empty.txt"));
    tree.write(QStringLiteral("same/B/empty.txt"));

    ScanOptions o;
    addRoot(o, tree.root());
    o.filter.excludeHardLinked = true;
    const auto pair = [](const char *a, const char *b) {
        return QSet<QString>{QString::fromLatin1(a), QString::fromLatin1(b)};
    };
    // A difference spoils its own folder and those above it. In top, x.bin differs, so the sub
    // folders still match; in mid, y.bin spoils sub and the top level; in deep, z.bin spoils every
    // level. No sub/deep pair is expected, even where its single file is equal.
    EXPECT_EQ(folderSets(DuplicateScanner::scan(o, {}, {}), tree),
              (QSet<QSet<QString>>{pair("same/A", "same/B"), pair("same/A/sub", "same/B/sub"),
                                   pair("links/A", "links/B"), pair("links/A/sub", "links/B/sub"),
                                   pair("top/A/sub", "top/B/sub")}));

    // With content ignored, names and sizes alone decide, as before (every
    // pair but the one with empty files is then alike).
    o.contentMatch = ContentMatch::IgnoreContent;
    o.criteria.sameName = true;
    const QSet<QSet<QString>> byNames = folderSets(DuplicateScanner::scan(o, {}, {}), tree);
    for (const char *differing : {"top", "mid", "deep", "all"}) {
        const QString a = QString::fromLatin1(differing) + QStringLiteral("/A");
        const QString b = QString::fromLatin1(differing) + QStringLiteral("/B");
        // Looks for one group holding both folders instead of an exact pair, since folders of
        // several pairs now agree in names and sizes and may share a group.
        EXPECT_TRUE(std::any_of(byNames.cbegin(), byNames.cend(),
                                [&](const QSet<QString> &g) { return g.contains(a) && g.contains(b); }))
            << differing;
    }
}
