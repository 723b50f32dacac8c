/*
 * Replaces duplicate files by symbolic or hard links to a kept file and checks that content which
 * exists nowhere else is not lost on the way. A test creates a kept file and a copy, calls
 * replaceWithSymlink or replaceWithHardLink, and compares the LinkOutcome, what the copy's path
 * then holds and the number of entries in its folder. The last test steps in between the check and
 * the swap through a hook, which calls the std::function in g_onSwap. That state is global, so it
 * is set before a call and cleared right after it.
 */
#include "platform/filemoves.h"
#include "tests/support/filehelpers.h"
#include "platform/links.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace KestroPlatform;

namespace {


// No temporary link may stay behind in the copy's folder.
int entriesIn(const QString &folder)
{
    // Counts hidden names, dangling links and special files too, since a leftover temporary may be
    // any of them. A plain listing would miss it.
    return int(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size());
}

// What the swap hook of a test does; the hook is a plain function.
std::function<void(const QString &)> g_onSwap;
void onSwap(const QString &path)
{
    // An empty std::function throws when called, so the hook does nothing while no test has filled
    // it.
    if (g_onSwap)
        g_onSwap(path);
}

} // namespace

TEST(Links, SymlinkReplacesTheCopyWithAnAbsoluteLink)
{
    TempTree tree;
    const QString kept = tree.write("keep/a.txt", "same");
    const QString copy = tree.write("copies/a.txt", "same");
    // The target is given with a detour through "..", and the link must still read as the plain
    // path of the kept file.
    ASSERT_EQ(replaceWithSymlink(copy, tree.root() + QStringLiteral("/keep/../keep/a.txt")), LinkOutcome::Done);
    EXPECT_EQ(QFileInfo(copy).symLinkTarget(), kept);
    EXPECT_EQ(QFile::symLinkTarget(copy), kept);
    EXPECT_EQ(QFileInfo(copy).isSymLink(), true);
    EXPECT_EQ(readFile(copy), "same");
    EXPECT_EQ(entriesIn(tree.path("copies")), 1);
}

TEST(Links, HardLinkReplacesTheCopyAndAnExistingOneCountsAsDone)
{
    TempTree tree;
    const QString kept = tree.write("keep/a.txt", "same");
    const QString copy = tree.write("copies/a.txt", "same");
    ASSERT_EQ(replaceWithHardLink(copy, kept), LinkOutcome::Done);
    // Equal content would not tell a hard link from an untouched copy, as both files read "same"
    // from the start. Only the identity of the file shows it.
    EXPECT_TRUE(fileIdentity(copy).sameFileAs(fileIdentity(kept)));
    EXPECT_EQ(QFileInfo(kept).isSymLink(), false);
    EXPECT_EQ(entriesIn(tree.path("copies")), 1);
    // The second call finds both names on one file already and reports that apart from Done, so a
    // caller can tell that nothing was changed.
    EXPECT_EQ(replaceWithHardLink(copy, kept), LinkOutcome::AlreadyLinked);
}

TEST(Links, AMissingCopyGetsItsLink)
{
    TempTree tree;
    const QString kept = tree.write("a.txt", "k");
    // There is no file to replace at either path. The missing copy is not an error; the link is
    // simply created.
    EXPECT_EQ(replaceWithHardLink(tree.path("b.txt"), kept), LinkOutcome::Done);
    EXPECT_EQ(replaceWithSymlink(tree.path("c.txt"), kept), LinkOutcome::Done);
    EXPECT_EQ(readFile(tree.path("c.txt")), "k");
}

// Every refused case leaves the copy byte for byte as it was.
TEST(Links, RefusedTargetsLeaveTheCopyIntact)
{
    TempTree tree;
    const QString copy = tree.write("copies/a.txt", "the only copy");
    tree.mkdir("folder");
    tree.symlink(tree.path("gone.txt"), "dangling.txt");
    tree.symlink(copy, "points-at-copy.txt");
    // A second name for the copy's own inode: comparing paths would not reveal it, comparing file
    // identities does.
    tree.hardLink("copies/a.txt", "hard-of-copy.txt");
    struct Case {
        const char *name;
        QString target;
        LinkOutcome symbolic;
        LinkOutcome hard;
    };
    // The last case is the only one where the two kinds differ: a hard link to that name is
    // already in place, while a symbolic link is refused because its target is the copy itself.
    // For the copy's own path a link would replace the data by a link pointing at itself.
    const QList<Case> cases = {
        { "empty", QString(), LinkOutcome::BadTarget, LinkOutcome::BadTarget },
        { "relative", QStringLiteral("copies/a.txt"), LinkOutcome::BadTarget, LinkOutcome::BadTarget },
        { "missing", tree.path("missing.txt"), LinkOutcome::BadTarget, LinkOutcome::BadTarget },
        { "folder", tree.path("folder"), LinkOutcome::BadTarget, LinkOutcome::BadTarget },
        { "dangling link", tree.path("dangling.txt"), LinkOutcome::BadTarget, LinkOutcome::BadTarget },
        { "itself", copy, LinkOutcome::SameFile, LinkOutcome::SameFile },
        { "itself by another path", tree.path("copies/../copies/a.txt"), LinkOutcome::SameFile, LinkOutcome::SameFile },
        { "link to itself", tree.path("points-at-copy.txt"), LinkOutcome::SameFile, LinkOutcome::SameFile },
        { "hard link of itself", tree.path("hard-of-copy.txt"), LinkOutcome::SameFile, LinkOutcome::AlreadyLinked },
    };
    // All cases share one tree. That works because a refusal changes nothing, and the checks at
    // the end of each round confirm it before the next one starts.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replaceWithSymlink(copy, c.target), c.symbolic);
        EXPECT_EQ(replaceWithHardLink(copy, c.target), c.hard);
        EXPECT_FALSE(QFileInfo(copy).isSymLink());
        EXPECT_EQ(readFile(copy), "the only copy");
        EXPECT_EQ(entriesIn(tree.path("copies")), 1);
    }
}

TEST(Links, AFolderInTheWayIsNotReplaced)
{
    TempTree tree;
    const QString kept = tree.write("a.txt", "k");
    // The folder is empty and could be removed without losing a file, yet it still has to be
    // refused and left standing.
    tree.mkdir("b.txt");
    EXPECT_EQ(replaceWithSymlink(tree.path("b.txt"), kept), LinkOutcome::PathInTheWay);
    EXPECT_EQ(replaceWithHardLink(tree.path("b.txt"), kept), LinkOutcome::PathInTheWay);
    EXPECT_TRUE(QFileInfo(tree.path("b.txt")).isDir());
}

// A dangling link standing at the copy's path is replaced as an entry;
// nothing is written to where it pointed.
TEST(Links, ADanglingLinkAtThePathIsReplacedNotWrittenThrough)
{
    TempTree tree;
    const QString kept = tree.write("a.txt", "k");
    tree.symlink(tree.path("victim.txt"), "b.txt");
    ASSERT_EQ(replaceWithHardLink(tree.path("b.txt"), kept), LinkOutcome::Done);
    // Had the call followed the old link, victim.txt would now exist.
    EXPECT_FALSE(entryExists(tree.path("victim.txt")));
    EXPECT_TRUE(fileIdentity(tree.path("b.txt")).sameFileAs(fileIdentity(kept)));
}

TEST(Links, HardLinksDoNotCrossFileSystems)
{
    TempTree tree;
    const FileIdentity shm = fileIdentity(QStringLiteral("/dev/shm"), true);
    // With one device for both folders the hard link would succeed, and the refusal could not be
    // tested.
    if (!shm.directory || shm.device == fileIdentity(tree.root(), true).device)
        GTEST_SKIP() << "no second file system at hand";
    QTemporaryDir far(QStringLiteral("/dev/shm/kestro-test-XXXXXX"));
    ASSERT_TRUE(far.isValid());
    const QString kept = far.path() + QStringLiteral("/a.txt");
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("k");
    f.close();
    const QString copy = tree.write("a.txt", "k");
    // A hard link is another name for an inode and cannot leave its file system. A symbolic link
    // stores only a path, so the same pair of files works below.
    EXPECT_EQ(replaceWithHardLink(copy, kept), LinkOutcome::OtherDevice);
    EXPECT_EQ(readFile(copy), "k");
    EXPECT_EQ(replaceWithSymlink(copy, kept), LinkOutcome::Done);
}

// Another program saves the copy between the check and the swap: its file
// must survive, and no temporary may stay.
TEST(Links, ACopyChangedBeforeTheSwapIsKept)
{
    struct Case {
        const char *name;
        bool copyThere;
        std::function<void(TempTree &, const QString &)> change; // null: nobody interferes
        LinkOutcome outcome;
        // Empty when nothing is left at the path, as in the case where the copy is removed.
        QByteArray left; // what the path reads afterwards
        bool keptReplaced = false; // the change puts another file at the kept path
    };
    const QList<Case> cases = {
        { "untouched", true, nullptr, LinkOutcome::Done, "same" },
        { "appended to in place", true,
          [](TempTree &, const QString &p) {
              QFile f(p);
              f.open(QIODevice::Append);
              f.write(" and more");
          },
          LinkOutcome::Changed, "same and more" },
        { "rewritten in place, same size", true, [](TempTree &, const QString &p) { writeFile(p, "edit"); },
          LinkOutcome::Changed, "edit" },
        { "rewritten in place, same size, time put back", true,
          [](TempTree &t, const QString &p) {
              // "edit" is as long as "same", and the next line restores the exact time given at
              // setup, 1500000000 s and 5 ns. Size and modification time therefore match, and the
              // change has to be noticed by something else.
              writeFile(p, "edit");
              t.setModified("copies/a.txt", 1500000000, 5);
          },
          LinkOutcome::Changed, "edit" },
        { "another file put at the kept path", true,
          [](TempTree &t, const QString &) {
              // Written while the old kept file still exists, so it cannot get the same inode
              // number. Its content is the same, which leaves the identity as the only difference.
              const QString other = t.write("keep/.other", "same");
              QFile::remove(t.path("keep/a.txt"));
              QFile::rename(other, t.path("keep/a.txt"));
          },
          LinkOutcome::TargetChanged, "same", true },
        { "saved through a rename", true,
          [](TempTree &t, const QString &p) {
              // Also created before the old copy is removed, for a different inode, and again 4
              // bytes long, so the size gives nothing away.
              const QString saved = t.write("copies/.save", "sama");
              t.setModified("copies/.save", 1500000000);
              QFile::remove(p);
              QFile::rename(saved, p);
          },
          LinkOutcome::Changed, "sama" },
        { "removed", true, [](TempTree &, const QString &p) { QFile::remove(p); }, LinkOutcome::Changed, QByteArray() },
        { "made where there was none", false, [](TempTree &, const QString &p) { writeFile(p, "new one"); },
          LinkOutcome::Changed, "new one" },
    };
    for (const bool hard : { false, true }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(hard ? "hard: " : "symbolic: ") + c.name);
            TempTree tree;
            const QString kept = tree.write("keep/a.txt", "same");
            const QString copy = tree.path("copies/a.txt");
            tree.mkdir("copies");
            if (c.copyThere) {
                tree.write("copies/a.txt", "same");
                // A fixed time, so that the case which puts the time back can restore it to the
                // nanosecond.
                tree.setModified("copies/a.txt", 1500000000, 5);
            }
            g_onSwap = [&](const QString &p) {
                if (c.change)
                    c.change(tree, p);
            };
            setLinkSwapHookForTesting(onSwap);
            // Taken before the call, because the hook may put another file at the kept path and
            // the old identity could not be read afterwards.
            const FileIdentity keptChecked = fileIdentity(kept);
            const LinkOutcome outcome = hard ? replaceWithHardLink(copy, kept) : replaceWithSymlink(copy, kept);
            setLinkSwapHookForTesting(nullptr);
            // The lambda refers to the tree and the case of this round, so it must not outlive
            // them.
            g_onSwap = nullptr;
            // A symbolic link names the path, whatever file stands there.
            const LinkOutcome expected = c.keptReplaced && !hard ? LinkOutcome::Done : c.outcome;
            EXPECT_EQ(outcome, expected);
            if (c.keptReplaced) {
                // Holds for both kinds: the symbolic link leads to the new file at the kept path,
                // and the refused hard link leaves the copy as its own file. Neither may end up at
                // the file that was replaced.
                EXPECT_FALSE(fileIdentity(copy, true).sameFileAs(keptChecked));
                EXPECT_EQ(readFile(copy), c.left);
                EXPECT_EQ(entriesIn(tree.path("copies")), 1);
                continue;
            }
            EXPECT_EQ(readFile(copy), c.left);
            const bool linked = outcome == LinkOutcome::Done;
            EXPECT_EQ(QFileInfo(copy).isSymLink(), linked && !hard);
            // Follows links, so a symbolic and a hard link both lead to the kept file's identity.
            // After a refusal the path must not, even where the content happens to be equal.
            EXPECT_EQ(fileIdentity(copy, true).sameFileAs(fileIdentity(kept)), linked);
            // One entry, or none if the change removed the copy: a removed file must not come back
            // as a link, and no temporary may be counted beside it.
            EXPECT_EQ(entriesIn(tree.path("copies")), entryExists(copy) ? 1 : 0);
            EXPECT_EQ(readFile(kept), "same");
        }
    }
}
