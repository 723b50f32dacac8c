/*
 * Builds small trees of real files, plans a batch over marked groups and checks what the guard
 * says about each planned file just before it would be acted on. A case fills the fixture with
 * groups, then alters files or rules, and the verdicts come back as short text to compare.
 * Alterations to scanned files must come after the groups are built, because the scan entries are
 * the "before" state that the guard compares with the disk. Nothing is removed by the guard
 * itself, so the tests play the part of the batch or of another program.
 */
#include "core/removalplan.h"
#include "platform/direntries.h"
#include "tests/support/filehelpers.h"
#include "tests/support/scanfixtures.h"
#include "tests/support/temptree.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

using namespace KestroCore;

namespace {

// One group per list of names; a leading '*' marks a checked file.
struct Fixture {
    TempTree tree;
    ScanResult result;
    CheckStates checks;
    PlanRules rules;

    void groups(const std::vector<QStringList> &names)
    {
        addMarkedGroups(result, checks, names, [this](const QString &name, int) {
            const QString path = tree.path(name);
            // A name listed twice, or made beforehand as a hard link, is left as it stands.
            // Writing it again could alter the times of a file that an earlier group has already
            // recorded.
            if (!KestroPlatform::entryExists(path))
                tree.write(name, "same content");
            return path;
        });
    }

    // Cuts the root and the slash after it, so the path must lie inside the tree.
    QString rel(const QString &path) const { return path.mid(tree.root().size() + 1); }

    // "name=verdict" per planned file in plan order, after "left-out:g" per
    // group left out; "refused" alone when the plan refuses.
    QStringList verdicts() const
    {
        const RemovalPlan plan = planBatch(result, checks, rules);
        if (plan.refusal != RemovalPlan::None)
            return { QStringLiteral("refused") };
        QStringList out;
        for (int g : plan.leftOutGroups)
            out << QStringLiteral("left-out:%1").arg(g);
        const RemovalGuard guard(plan, rules);
        // Indexed by the numeric value of the skip reason, so the order here has to follow that
        // enum. A new reason needs its text at the matching place.
        static const char *names[] = { "same-as-kept", "changed", "missing", "kept-gone", "no-kept-file" };
        for (const PlannedFile &file : plan.files) {
            const FileVerdict v = guard.check(file);
            QString text = v.go ? QStringLiteral("go") : QString::fromLatin1(names[v.reason]);
            // The target is shown just for files that go, as in "c1=go>k1b"; without linking the
            // text stays "go".
            if (v.go && !v.linkTarget.isEmpty())
                text += QLatin1Char('>') + rel(v.linkTarget);
            out << rel(file.entry.path) + QLatin1Char('=') + text;
        }
        return out;
    }
};

QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}

} // namespace

// Every guard the batch actions rely on, one case each.
TEST(RemovalGuard, Table)
{
    struct Case {
        const char *what;
        std::function<void(Fixture &)> setUp;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        { "a plain copy goes",
          [](Fixture &f) { f.groups({ { "keep", "*copy" } }); },
          list({ "copy=go" }) },
        { "a fully checked group is left out",
          [](Fixture &f) { f.groups({ { "*a", "*b" }, { "c", "*d" } }); },
          list({ "left-out:0", "d=go" }) },
        { "a fully checked group goes once agreed to",
          [](Fixture &f) {
              f.groups({ { "*a", "*b" } });
              f.rules.includeFullyChecked = true;
          },
          list({ "a=go", "b=go" }) },
        { "backing up needs no kept file",
          [](Fixture &f) {
              f.groups({ { "*a", "*b" } });
              // These values are filled by position. The first two are both plain booleans, so
              // swapping them would still compile and quietly change what the case tests.
              f.rules = { false, true, LinkKind::None, true, f.tree.path("backup"), {} };
          },
          list({ "a=go", "b=go" }) },
        { "the same inode checked and kept",
          [](Fixture &f) {
              // The link has to exist before the groups are built. "keep" and "link" are then two
              // names for one inode, while "copy" is written as a file of its own and may go.
              f.tree.write("keep", "same content");
              f.tree.hardLink("keep", "link");
              f.groups({ { "keep", "*link", "*copy" } });
          },
          list({ "link=same-as-kept", "copy=go" }) },
        { "the same path listed twice, and a file kept in another group",
          [](Fixture &f) { f.groups({ { "a", "*a", "*x" }, { "x", "*y" } }); },
          list({ "a=same-as-kept", "x=same-as-kept", "y=go" }) },
        { "a file changed after the scan",
          [](Fixture &f) {
              // "longer" gets a new size, while "touched" keeps its size and content and differs
              // by its modified time alone. Either difference is enough for "changed".
              f.groups({ { "keep", "*longer", "*touched" } });
              f.tree.write("longer", "same content, and more");
              f.tree.setModified("touched", 1000000000);
          },
          list({ "longer=changed", "touched=changed" }) },
        { "a file replaced by a link or by another file",
          [](Fixture &f) {
              // Both paths still lead to the scanned content: "was-file" through a link to the
              // kept file, "moved-over" through another file of equal bytes. The guard must notice
              // that the entry itself is a different one.
              f.groups({ { "keep", "*was-file", "*moved-over" } });
              QFile::remove(f.tree.path("was-file"));
              f.tree.symlink(f.tree.path("keep"), "was-file");
              const FileEntry before = scannedFile(f.tree.path("moved-over"));
              f.tree.write("other", "same content");
              // An assertion that fails in here leaves just this lambda; the case loop still goes
              // on to compare the verdicts.
              ASSERT_EQ(std::rename(QFile::encodeName(f.tree.path("other")).constData(),
                                    QFile::encodeName(f.tree.path("moved-over")).constData()),
                        0);
              // Splits milliseconds into seconds and nanoseconds: 1234567 ms becomes 1234 s and
              // 567000000 ns. With size and time equal again, the file's identity is what gives
              // the swap away.
              f.tree.setModified("moved-over", before.modifiedMs / 1000, (before.modifiedMs % 1000) * 1000000);
          },
          list({ "was-file=changed", "moved-over=changed" }) },
        { "a same-size edit with the time put back, to a copy and to a kept file",
          [](Fixture &f) {
              // Both texts are 12 bytes long and the modified time is restored, so size and time
              // can't show the edit. An edited copy is "changed"; an edited kept file counts as
              // gone for the copies that depend on it.
              f.groups({ { "keep", "*edited" }, { "keep2", "*c" } });
              for (const char *name : { "edited", "keep2" }) {
                  const FileEntry before = scannedFile(f.tree.path(QString::fromLatin1(name)));
                  f.tree.write(QString::fromLatin1(name), "SAME content");
                  f.tree.setModified(QString::fromLatin1(name), before.modifiedMs / 1000,
                                     (before.modifiedMs % 1000) * 1000000);
              }
          },
          list({ "edited=changed", "c=kept-gone" }) },
        { "a checked file gone before the action",
          [](Fixture &f) {
              f.groups({ { "keep", "*gone" } });
              QFile::remove(f.tree.path("gone"));
          },
          list({ "gone=missing" }) },
        { "a kept file deleted or changed after the scan",
          [](Fixture &f) {
              // One intact kept file is enough: "c" may go because "still" remains, though
              // "deleted2" is gone. "a" and "b" have no other kept file to fall back on.
              f.groups({ { "deleted", "*a" }, { "changed", "*b" }, { "deleted2", "still", "*c" } });
              QFile::remove(f.tree.path("deleted"));
              QFile::remove(f.tree.path("deleted2"));
              f.tree.write("changed", "other content");
          },
          list({ "a=kept-gone", "b=kept-gone", "c=go" }) },
        { "links go to a kept file of the file's own group",
          [](Fixture &f) {
              // The preferred target serves "c1", whose group holds "k1b", in place of the first
              // kept file "k1a". "c0" falls back to "k0" in its own group.
              f.groups({ { "k0", "*c0" }, { "k1a", "k1b", "*c1" } });
              f.rules.link = LinkKind::Symbolic;
              f.rules.preferredLinkTarget = f.tree.path("k1b");
          },
          list({ "c0=go>k0", "c1=go>k1b" }) },
        { "a link target from another group is not used",
          [](Fixture &f) {
              f.groups({ { "k0", "*c0" }, { "k1", "*c1" } });
              f.rules.link = LinkKind::Hard;
              f.rules.preferredLinkTarget = f.tree.path("k1");
          },
          list({ "c0=go>k0", "c1=go>k1" }) },
        { "a group with no kept file can't be linked",
          [](Fixture &f) {
              // Agreeing to fully checked groups brings both files into the plan, but a link still
              // needs a kept file to point at, so each is skipped.
              f.groups({ { "*a", "*b" } });
              f.rules.link = LinkKind::Symbolic;
              f.rules.includeFullyChecked = true;
          },
          list({ "a=no-kept-file", "b=no-kept-file" }) },
        { "an empty target folder",
          [](Fixture &f) {
              f.groups({ { "keep", "*copy" } });
              f.rules.needsFolder = true;
          },
          list({ "refused" }) },
        { "a relative target folder",
          [](Fixture &f) {
              f.groups({ { "keep", "*copy" } });
              f.rules.needsFolder = true;
              f.rules.folder = QStringLiteral("moved/here");
          },
          list({ "refused" }) },
    };
    // A new fixture, and so a new tree, for each case lets the names be reused without one case's
    // files reaching the next.
    for (const Case &c : cases) {
        Fixture f;
        c.setUp(f);
        EXPECT_EQ(f.verdicts().join(QStringLiteral(", ")).toStdString(),
                  c.expected.join(QStringLiteral(", ")).toStdString())
                << c.what;
    }
}

TEST(RemovalGuard, TheKeptFileIsLookedAtAgainForEveryCopy)
{
    Fixture f;
    f.groups({ { "keep", "*c1", "*c2" } });
    const RemovalPlan plan = planBatch(f.result, f.checks, f.rules);
    const RemovalGuard guard(plan, f.rules);
    ASSERT_EQ(plan.files.size(), 2);
    EXPECT_TRUE(guard.check(plan.files[0]).go);
    // Another program removes the kept file while the batch runs.
    QFile::remove(f.tree.path("keep"));
    // The first copy passed with the same guard, so an earlier good verdict on the kept file must
    // not be carried over to the next copy.
    EXPECT_EQ(guard.check(plan.files[1]).reason, SkipReason::KeptFileGone);
}

// A link to the kept file changes its status-change time: the program's own
// step, after which the time it shows is the one expected.
TEST(RemovalGuard, TheProgramsOwnLinkToAKeptFileIsNoChange)
{
    Fixture f;
    f.groups({ { "keep", "*c1", "*c2" } });
    f.rules.link = LinkKind::Hard;
    const RemovalPlan plan = planBatch(f.result, f.checks, f.rules);
    const RemovalGuard guard(plan, f.rules);
    ASSERT_EQ(plan.files.size(), 2);
    const FileVerdict first = guard.check(plan.files[0]);
    ASSERT_TRUE(first.go);
    f.tree.hardLink("keep", "elsewhere"); // as the link to c1 does
    EXPECT_EQ(guard.check(plan.files[1]).reason, SkipReason::KeptFileGone);
    // The identity has to be read after the link is made, since it is the new state that the guard
    // must accept. Until this call the second copy is refused, as the line above shows.
    guard.keptFileChangedByUs(KestroPlatform::fileIdentity(first.linkTarget));
    EXPECT_TRUE(guard.check(plan.files[1]).go);
}
