#include "platform/filemoves.h"
#include "platform/temporaries.h"
#include "tests/support/filehelpers.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <functional>
#include <unistd.h>

using namespace KestroPlatform;

// Only the program's own temporaries of runs that ended go, and only in the
// folder asked about: a user's file of the same form, one still being
// written, one of another folder, and a listed name that now holds a link
// all stay.
TEST(Temporaries, OnlyListedLeftoversOfTheFolderGo)
{
    struct Case {
        const char *name;
        // Sets up one entry in folder "f" (or elsewhere); returns its path.
        std::function<QString(TempTree &, QList<int> &held)> make;
        bool removed;
    };
    const QList<Case> cases = {
        { "a user's file named like ours",
          [](TempTree &t, QList<int> &) {
              const QString p = temporaryNameIn(t.path("f"), QStringLiteral("mine.txt"));
              writeFile(p, "the user's");
              return p;
          },
          false },
        { "ours, left by a killed run",
          [](TempTree &t, QList<int> &) {
              QString p;
              ::close(createTemporary(t.path("f"), QStringLiteral("a.txt"), 0600, p));
              return p;
          },
          true },
        { "ours, still being written",
          [](TempTree &t, QList<int> &held) {
              QString p;
              held.append(createTemporary(t.path("f"), QStringLiteral("b.txt"), 0600, p));
              return p;
          },
          false },
        { "ours, in another folder",
          [](TempTree &t, QList<int> &) {
              QString p;
              ::close(createTemporary(t.mkdir("g"), QStringLiteral("c.txt"), 0600, p));
              return p;
          },
          false },
        { "ours, replaced by a link since",
          [](TempTree &t, QList<int> &) {
              QString p;
              ::close(createTemporary(t.path("f"), QStringLiteral("d.txt"), 0600, p));
              QFile::remove(p);
              t.write("elsewhere", "e");
              QFile::link(t.path("elsewhere"), p);
              return p;
          },
          false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        tree.mkdir("f");
        setTemporaryListFolder(tree.mkdir("data"));
        QList<int> held;
        const QString path = c.make(tree, held);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(removeStaleTemporaries(tree.path("f")), c.removed ? 1 : 0);
        EXPECT_EQ(entryExists(path), !c.removed);
        for (const int fd : held)
            ::close(fd);
        EXPECT_EQ(readFile(tree.path("elsewhere")), entryExists(tree.path("elsewhere")) ? "e" : QByteArray());
        setTemporaryListFolder(QString());
    }
}

// A temporary is struck once it is done with: a finished write leaves the
// list empty, and nothing is listed while no folder is set.
TEST(Temporaries, AFinishedWriteLeavesNothingListed)
{
    TempTree tree;
    setTemporaryListFolder(tree.mkdir("data"));
    ASSERT_TRUE(writeFileReplacing(tree.path("f.json"), "{}"));
    EXPECT_EQ(readFile(temporaryListPath()), QByteArray());
    QString p;
    const int fd = createTemporary(tree.root(), QStringLiteral("x"), 0600, p);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(readFile(temporaryListPath()).contains(QFileInfo(p).fileName().toUtf8()));
    ::close(fd);
    strikeTemporary(p);
    EXPECT_EQ(readFile(temporaryListPath()), QByteArray());
    setTemporaryListFolder(QString());
    EXPECT_EQ(removeStaleTemporaries(tree.root()), 0);
}

// The list is the program's own file: whatever stands there, or when it
// can't be written at all, a move and a write still go through.
TEST(Temporaries, AnUnusableListStopsNoMove)
{
    struct Case {
        const char *name;
        std::function<void(TempTree &)> spoil;
    };
    const QList<Case> cases = {
        { "the data folder is missing", [](TempTree &t) { setTemporaryListFolder(t.path("missing")); } },
        { "a FIFO at the list",
          [](TempTree &t) {
              setTemporaryListFolder(t.mkdir("data"));
              ::mkfifo(QFile::encodeName(temporaryListPath()).constData(), 0600);
          } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        c.spoil(tree);
        const QString source = tree.write("a/x.txt", "moves");
        tree.mkdir("b");
        EXPECT_TRUE(moveByCopy(source, tree.path("b/x.txt")));
        EXPECT_TRUE(moveNoReplace(tree.path("b/x.txt"), tree.path("a/x.txt")));
        EXPECT_TRUE(writeFileReplacing(tree.path("b/state.json"), "{}"));
        EXPECT_EQ(readFile(tree.path("a/x.txt")), "moves");
        setTemporaryListFolder(QString());
    }
}
