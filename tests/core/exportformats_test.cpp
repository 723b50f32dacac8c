/*
 * Checks the export code by comparing whole outputs: a CSV of duplicate groups, the masking of
 * user names in paths and group keys, a shell script that removes files, and numbered copy names.
 * The CSV tests feed in-memory groups and compare bytes, so quoting, line ends and group numbers
 * are all part of the contract. The removal script is also run by a real sh on files in a
 * temporary tree, and what is left in the folder shows whether the quoting held. Each test builds
 * its own input, so their order is free.
 */
#include "core/exportformats.h"

#include "tests/support/filehelpers.h"
#include "tests/support/scanfixtures.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace KestroCore;

namespace {

// Five groups; the odd names and keys are the ones a CSV must survive.
QList<DuplicateGroup> fixtureGroups()
{
    // The position in this list is the group number in the CSV, counted from 1, and the expected
    // rows below hard-code it. Moving or adding a group means changing those rows too.
    return {
        makeGroup(QStringLiteral("ab01"), {makeFile(QStringLiteral("/data/a.txt"), 10, 1000),
                                       makeFile(QStringLiteral("/data/say \"hi\".txt"), 10, 2000)}),
        makeGroup(QStringLiteral("FN:x,y.txt|SZ:4"), {makeFile(QStringLiteral("/data/x,y.txt"), 4, 3000),
                                                  makeFile(QStringLiteral("/data/b/x,y.txt"), 4, 0)}),
        makeGroup(QStringLiteral("SIM:95%"), {makeFile(QStringLiteral("/data/c1"), 7, 5), makeFile(QStringLiteral("/data/c2"), 7, 6)}),
        makeGroup(QStringLiteral("img-00ff"), {makeFile(QStringLiteral("/data/i1.jpg"), 8, 7), makeFile(QStringLiteral("/data/i2.jpg"), 8, 8)}),
        makeGroup(QStringLiteral("FN:q\"\n.txt"), {makeFile(QStringLiteral("/data/e1"), 0, 9), makeFile(QStringLiteral("/data/e2"), 0, 9)}),
    };
}

} // namespace

// The list of checked paths is empty, yet every file comes out: with default options the export
// ignores the checks and writes keys and times.
TEST(CsvExport, BytesOfEveryFileWithKeysAndTimes)
{
    ExportOptions options;
    // Paths are quoted even when plain, with an inner quote doubled. A key is quoted only when it
    // holds a comma, a quote or a line feed: SIM:95% stays bare, FN:x,y.txt|SZ:4 does not. Rows
    // end in CR LF, but the line feed inside the last key stays a single LF.
    const QByteArray expected = QByteArray("group,path,size,modified,key\r\n"
                                           "1,\"/data/a.txt\",10,1000,ab01\r\n"
                                           "1,\"/data/say \"\"hi\"\".txt\",10,2000,ab01\r\n"
                                           "2,\"/data/x,y.txt\",4,3000,\"FN:x,y.txt|SZ:4\"\r\n"
                                           "2,\"/data/b/x,y.txt\",4,0,\"FN:x,y.txt|SZ:4\"\r\n"
                                           "3,\"/data/c1\",7,5,SIM:95%\r\n"
                                           "3,\"/data/c2\",7,6,SIM:95%\r\n"
                                           "4,\"/data/i1.jpg\",8,7,img-00ff\r\n"
                                           "4,\"/data/i2.jpg\",8,8,img-00ff\r\n"
                                           "5,\"/data/e1\",0,9,\"FN:q\"\"\n.txt\"\r\n"
                                           "5,\"/data/e2\",0,9,\"FN:q\"\"\n.txt\"\r\n");
    EXPECT_EQ(csvExport(fixtureGroups(), {}, options), expected);
}

TEST(CsvExport, WithoutKeyAndTimeAndCheckedOnly)
{
    ExportOptions options;
    options.withKeyAndTime = false;
    options.checkedOnly = true;
    // Checks in groups 2 and 5 only: the rows keep the groups' own numbers.
    const QStringList checked = {QStringLiteral("/data/b/x,y.txt"), QStringLiteral("/data/e1")};
    // Switching keys and times off keeps all five columns: the time becomes 0 and the key is
    // empty. The row of /data/e1 shows it, as its time in the fixture is 9.
    EXPECT_EQ(csvExport(fixtureGroups(), checked, options),
              QByteArray("group,path,size,modified,key\r\n"
                         "2,\"/data/b/x,y.txt\",4,0,\r\n"
                         "5,\"/data/e1\",0,0,\r\n"));

    options.checkedOnly = false;
    const QByteArray all = csvExport(fixtureGroups(), checked, options);
    EXPECT_FALSE(all.startsWith("\xEF\xBB\xBF"));
    // One header and ten files make 11 line ends. The equal count of bare line feeds shows that
    // none stands alone; with keys on, the two rows of group 5 would add one each.
    EXPECT_EQ(all.count("\r\n"), 11);
    EXPECT_EQ(all.count('\n'), 11);
    EXPECT_FALSE(all.contains("\r\r"));

    options.checkedOnly = true;
    // Nothing checked with checkedOnly on means no rows, not all rows.
    EXPECT_EQ(csvExport(fixtureGroups(), {}, options), QByteArray("group,path,size,modified,key\r\n"));
}

TEST(CsvExport, RedactionReachesPathsAndKeys)
{
    ExportOptions options;
    options.redact = true;
    const QList<DuplicateGroup> groups = {makeGroup(QStringLiteral("FP:home/alice|SZ:3"),
                                                {makeFile(QStringLiteral("/home/alice/a"), 3, 1),
                                                 makeFile(QStringLiteral("/home/alice/b"), 3, 2)})};
    // The call takes no user name, so alice has to be masked for its place below home. The key has
    // no leading slash and is masked all the same, while size and time stay as they are.
    EXPECT_EQ(csvExport(groups, {}, options), QByteArray("group,path,size,modified,key\r\n"
                                                         "1,\"/home/***/a\",3,1,FP:home/***|SZ:3\r\n"
                                                         "1,\"/home/***/b\",3,2,FP:home/***|SZ:3\r\n"));
}

TEST(Redaction, LinuxPathsAndKeys)
{
    const RedactionContext context {QStringLiteral("/var/lib/alice"), QStringLiteral("alice")};
    // Two rules meet in this table. The folder right after /home, /media, /run/media or /Users is
    // masked whoever it names, but only at the start of the path, so /data/home/eve stays.
    // Elsewhere a component must equal the user name exactly: /mnt/alice is masked, alice2 and
    // Alice are not.
    const struct {
        QString in;
        QString out;
    } paths[] = {
        {QStringLiteral("/home/alice/Pictures/a.jpg"), QStringLiteral("/home/***/Pictures/a.jpg")},
        {QStringLiteral("/home/bob/x"), QStringLiteral("/home/***/x")},
        {QStringLiteral("/home/bob"), QStringLiteral("/home/***")},
        {QStringLiteral("/media/alice/USB/a"), QStringLiteral("/media/***/USB/a")},
        {QStringLiteral("/run/media/carol/USB/a"), QStringLiteral("/run/media/***/USB/a")},
        {QStringLiteral("/Users/dave/x"), QStringLiteral("/Users/***/x")},
        {QStringLiteral("/var/lib/alice/docs/a"), QStringLiteral("/var/lib/***/docs/a")},
        {QStringLiteral("/mnt/alice/a"), QStringLiteral("/mnt/***/a")},
        {QStringLiteral("/mnt/alice2/a"), QStringLiteral("/mnt/alice2/a")},
        {QStringLiteral("/mnt/Alice/a"), QStringLiteral("/mnt/Alice/a")},
        {QStringLiteral("/srv/x"), QStringLiteral("/srv/x")},
        {QStringLiteral("/home"), QStringLiteral("/home")},
        {QStringLiteral("/homes/eve/x"), QStringLiteral("/homes/eve/x")},
        {QStringLiteral("/data/home/eve/x"), QStringLiteral("/data/home/eve/x")},
    };
    for (const auto &c : paths)
        EXPECT_EQ(redactUserPath(c.in, context), c.out) << qPrintable(c.in);

    // Keys are masked part by part between the bars, so SZ:4 survives beside a masked part. An RP
    // part that starts with the user's folder is replaced whole, file name included.
    // DR:/media/Alice is masked despite its capital, because there the place decides and not the
    // name.
    const struct {
        QString in;
        QString out;
    } keys[] = {
        {QStringLiteral("0123abcd"), QStringLiteral("0123abcd")},
        {QStringLiteral("SIM:90%"), QStringLiteral("SIM:90%")},
        {QStringLiteral("img-00ff"), QStringLiteral("img-00ff")},
        {QStringLiteral("empty"), QStringLiteral("empty")},
        {QStringLiteral("FP:home/alice/docs"), QStringLiteral("FP:home/***/docs")},
        {QStringLiteral("FP:/home/alice/docs"), QStringLiteral("FP:/home/***/docs")},
        {QStringLiteral("FP:mnt/alice"), QStringLiteral("FP:mnt/***")},
        {QStringLiteral("FP:var/lib/alice"), QStringLiteral("FP:var/lib/***")},
        {QStringLiteral("FN:a.jpg|DR:/media/Alice/USB"), QStringLiteral("FN:a.jpg|DR:/media/***/USB")},
        {QStringLiteral("FN:a.jpg|RP:/alice/a.jpg|SZ:4"), QStringLiteral("FN:a.jpg|RP:***|SZ:4")},
        {QStringLiteral("FD:alice|EXT:jpg"), QStringLiteral("FD:***|EXT:jpg")},
        {QStringLiteral("FP:srv/x"), QStringLiteral("FP:srv/x")},
    };
    for (const auto &c : keys)
        EXPECT_EQ(redactGroupKey(c.in, context), c.out) << qPrintable(c.in);
}

TEST(RemovalScript, QuotesEveryPathAndSkipsLineFeeds)
{
    // Each name holds something sh could act on or trip over. Two of them would create a file
    // called pwned if their quoting failed.
    const QString names[] = {
        QStringLiteral("it's.txt"), QStringLiteral("say \"hi\".txt"), QStringLiteral("$HOME.txt"),
        QStringLiteral("`touch pwned`.txt"), QStringLiteral("-rf"), QStringLiteral("a b;c&d|e*.txt"),
        QStringLiteral("'; touch pwned; '.txt"), QStringLiteral("两个文件.txt"),
    };
    TempTree tree;
    QStringList listed;
    for (const QString &name : names)
        listed << tree.write(QStringLiteral("gone/") + name, "x");
    const QString withLineFeed = tree.write(QStringLiteral("gone/line\nfeed"), "x");
    const QString kept = tree.write(QStringLiteral("gone/kept.txt"), "x");
    // This is the part of it's.txt before its quote. If the script cut the name there, rm would
    // take this file and the listing at the end would miss it.
    tree.write(QStringLiteral("gone/it"), "x");

    const RemovalScript script = removalScript(QStringList(listed) << withLineFeed);
    EXPECT_EQ(script.skipped, QStringList {withLineFeed});
    const QList<QByteArray> lines = script.bytes.split('\n');
    ASSERT_EQ(lines.size(), int(std::size(names)) + 2); // the shebang, one per name, the empty rest
    EXPECT_EQ(lines.first(), QByteArray("#!/bin/sh"));
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_FALSE(script.bytes.contains('\r'));
    // Inside single quotes sh has no escape, so a quote in a name closes the string, adds \' and
    // opens it again: 'it'\''s.txt'. The -- ends rm's options.
    EXPECT_EQ(lines.at(1), "rm -f -- '" + QFile::encodeName(tree.path(QStringLiteral("gone/it"))) + "'\\''s.txt'");

    const QString scriptPath = tree.path(QStringLiteral("remove.sh"));
    ASSERT_TRUE(writeFile(scriptPath, script.bytes));
    QProcess check;
    // With -n the shell only parses, so a syntax error shows up before anything is deleted.
    check.start(QStringLiteral("sh"), {QStringLiteral("-n"), scriptPath});
    ASSERT_TRUE(check.waitForFinished());
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardError().constData();

    QProcess run;
    // Running inside the folder makes a stray touch leave its file where the last check looks.
    run.setWorkingDirectory(tree.path(QStringLiteral("gone")));
    run.start(QStringLiteral("sh"), {scriptPath});
    ASSERT_TRUE(run.waitForFinished());
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    for (const QString &path : listed)
        EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(path);
    // The exact list covers both sides: the unlisted files and the skipped one survive, and
    // nothing new has appeared.
    const QStringList left = QDir(tree.path(QStringLiteral("gone"))).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, (QStringList {QStringLiteral("it"), QStringLiteral("kept.txt"), QStringLiteral("line\nfeed")}));
}

TEST(RemovalScript, NothingCheckedGivesTheFirstLineAlone)
{
    EXPECT_EQ(removalScript({}).bytes, QByteArray("#!/bin/sh\n"));
}

TEST(NumberedCopyName, KeepsTheSuffixAndHiddenNames)
{
    // The number goes before the last suffix only, hence a.tar (3).gz. A leading dot starts no
    // suffix, so .profile gets its number at the end.
    EXPECT_EQ(numberedCopyName(QStringLiteral("photo.jpg"), 2), QStringLiteral("photo (2).jpg"));
    EXPECT_EQ(numberedCopyName(QStringLiteral("a.tar.gz"), 3), QStringLiteral("a.tar (3).gz"));
    EXPECT_EQ(numberedCopyName(QStringLiteral("README"), 2), QStringLiteral("README (2)"));
    EXPECT_EQ(numberedCopyName(QStringLiteral(".profile"), 2), QStringLiteral(".profile (2)"));
}
