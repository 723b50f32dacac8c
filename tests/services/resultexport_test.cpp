/*
 * Checks what the exporter produces: the text report, the clipboard copy, CSV and script files,
 * and copies into a folder. Most tests build an ExportData by hand, pass it with options to an
 * export call, and compare the returned text, the files on disk and the operation log. Exact
 * Chinese messages are part of what is compared, so a change of wording breaks tests here. An
 * export that succeeds adds one log entry with its target, while a failed one adds none and leaves
 * earlier files alone. The log goes into a temporary tree and gets its machine id first.
 */
#include "services/failurereason.h"
#include "services/resultexport.h"

#include "services/language.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/scanfixtures.h"
#include "tests/support/smalltmpfs.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

using KestroCore::DuplicateGroup;
using KestroCore::ExportOptions;
using KestroCore::FileEntry;

namespace {

// Formats in local time, as the report does, so the expected text holds in whatever time zone the
// tests run.
QString minute(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

const qint64 kTime = 1700000000000LL;

// The three groups carry the special cases: a file with time 0, a user name inside both key and
// paths, and an empty key together with a path containing "%1". Nothing is checked at first; tests
// add the checked paths they need.
ExportData fixture()
{
    ExportData data;
    data.groups = {
        makeGroup(QStringLiteral("ab01"), {makeFile(QStringLiteral("/data/a1"), 10, kTime), makeFile(QStringLiteral("/data/a2"), 10, 0)}),
        makeGroup(QStringLiteral("FP:home/alice|SZ:4"), {makeFile(QStringLiteral("/home/alice/b1"), 4, kTime),
                                                     makeFile(QStringLiteral("/home/alice/b2"), 4, kTime)}),
        makeGroup(QString(), {makeFile(QStringLiteral("/data/%1 c1"), 7, kTime), makeFile(QStringLiteral("/data/c2"), 7, kTime)}),
    };
    data.scanModeName = QStringLiteral("图片");
    // A fixed time with one-digit hour, minute and second, so the zero padding in the report's
    // header is tested too.
    data.generatedAt = QDateTime(QDate(2026, 12, 19), QTime(8, 5, 9));
    // The size text comes from the caller, so the reports can be compared without depending on how
    // the program words sizes.
    data.formatSize = [](qint64 bytes) { return QStringLiteral("%1 B").arg(bytes); };
    return data;
}

// A fixed id gives the log the same key on any host, so entries written by an export can be read
// back by the test.
OperationLog testLog(const QString &path)
{
    OperationLog log(path);
    log.machineId = QByteArray("test-machine");
    return log;
}

// Hidden entries are included so that a temporary file left by an export is noticed, and the
// sorting by name allows comparison with a fixed list.
QStringList entryNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(TextReport, EveryFileWithKeysAndTimes)
{
    // The time 0 of a2 prints no time, and the empty key of group 3 leaves out the key label. The
    // "%1" in the c1 path must come through as it is, which fails if the report is built by
    // filling in a path and then calling arg() on the result. The minute is put in with replace()
    // for the same reason.
    const QString expected = QStringLiteral("Kestro 重复文件扫描报告\n"
                                            "生成时间: 2026-12-19 08:05:09\n"
                                            "扫描模式: 图片\n"
                                            "\n"
                                            "[组 1] 键: ab01  (2 个文件)\n"
                                            "  • /data/a1 (10 B)  @T\n"
                                            "  • /data/a2 (10 B)\n"
                                            "\n"
                                            "[组 2] 键: FP:home/alice|SZ:4  (2 个文件)\n"
                                            "  • /home/alice/b1 (4 B)  @T\n"
                                            "  • /home/alice/b2 (4 B)  @T\n"
                                            "\n"
                                            "[组 3]  (2 个文件)\n"
                                            "  • /data/%1 c1 (7 B)  @T\n"
                                            "  • /data/c2 (7 B)  @T\n"
                                            "\n"
                                            "共 3 组重复、6 个文件")
                                 .replace(QLatin1String("@T"), minute(kTime));
    EXPECT_EQ(buildTextReport(fixture(), ExportOptions()), expected);
}

TEST(TextReport, CheckedOnlyRedactedAndWithoutKeyAndTime)
{
    ExportData data = fixture();
    data.checkedPaths = {QStringLiteral("/home/alice/b2"), QStringLiteral("/data/c2")};
    ExportOptions options;
    options.checkedOnly = true;
    options.redact = true;
    options.withKeyAndTime = false;
    // Groups are numbered after filtering: ab01 has no checked file and drops out, so the second
    // group becomes 1 and the third becomes 2. A group is listed even when just one of its files
    // is checked.
    EXPECT_EQ(buildTextReport(data, options), QStringLiteral("Kestro 重复文件扫描报告\n"
                                                             "生成时间: 2026-12-19 08:05:09\n"
                                                             "扫描模式: 图片\n"
                                                             "范围: 仅已勾选文件\n"
                                                             "说明: 路径已脱敏（用户名已隐藏）\n"
                                                             "\n"
                                                             "[组 1]  (1 个文件)\n"
                                                             "  • /home/***/b2 (4 B)\n"
                                                             "\n"
                                                             "[组 2]  (1 个文件)\n"
                                                             "  • /data/c2 (7 B)\n"
                                                             "\n"
                                                             "共 2 组重复、2 个文件"));

    // With checkedOnly set, an empty selection means no files, not all of them. The clipboard
    // report treats the same state the other way.
    data.checkedPaths.clear();
    EXPECT_TRUE(buildTextReport(data, options).endsWith(QStringLiteral("共 0 组重复、0 个文件")));
}

TEST(ClipboardReport, AlwaysRedactedKeysIncluded)
{
    ExportData data = fixture();
    ClipboardReport report = clipboardReport(data);
    EXPECT_FALSE(report.text.contains(QStringLiteral("alice")));
    EXPECT_TRUE(report.text.contains(QStringLiteral("[组 2] 键: FP:home/***|SZ:4  (2 个文件)")));
    EXPECT_TRUE(report.text.contains(QStringLiteral("\n说明: 路径已脱敏（用户名已隐藏）\n")));
    EXPECT_FALSE(report.text.contains(QStringLiteral("范围: 仅已勾选文件")));
    EXPECT_EQ(report.statusText, QStringLiteral("已复制清单到剪贴板（全部重复文件，路径已脱敏）"));

    data.checkedPaths = {QStringLiteral("/data/a1")};
    report = clipboardReport(data);
    EXPECT_TRUE(report.text.contains(QStringLiteral("\n范围: 仅已勾选文件\n")));
    EXPECT_TRUE(report.text.endsWith(QStringLiteral("共 1 组重复、1 个文件")));
    EXPECT_EQ(report.statusText, QStringLiteral("已复制清单到剪贴板（仅勾选文件，路径已脱敏）"));
}

TEST(WriteExport, FilesAndTheirLogEntries)
{
    TempTree tree;
    OperationLog log = testLog(tree.path(QStringLiteral("ops.log.enc")));
    ExportData data = fixture();
    data.checkedPaths = {QStringLiteral("/home/alice/b1"), QStringLiteral("/data/a2")};
    ExportOptions options;
    options.redact = true;
    options.checkedOnly = false;

    const QString csv = tree.path(QStringLiteral("out/list.csv"));
    // File exports do not create the target's folder; a missing one is an error, as the failure
    // test shows with "missing/x.csv".
    QDir().mkpath(tree.path(QStringLiteral("out")));
    ExportOutcome outcome = exportResults(ExportFormat::CsvList, csv, data, options, log);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.text, QStringLiteral("已导出：%1").arg(csv));
    // Built with the same groups, selection and options, so this checks that the bytes reach the
    // disk unchanged, not the CSV format itself.
    EXPECT_EQ(readFile(csv), KestroCore::csvExport(data.groups, data.checkedPaths, options));

    const QString text = tree.path(QStringLiteral("out/report.txt"));
    EXPECT_TRUE(exportResults(ExportFormat::TextList, text, data, options, log).ok);
    const QByteArray report = readFile(text);
    // The file has CRLF line ends, while the report in memory uses a bare line feed. The
    // conversion adds nothing after the last line.
    EXPECT_EQ(report, buildTextReport(data, options).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8());
    EXPECT_FALSE(report.endsWith('\n'));
    EXPECT_FALSE(report.contains("alice"));

    // The script names the real checked files, whatever the options say.
    const QString script = tree.path(QStringLiteral("out/remove.sh"));
    // A redacted path would name a file that doesn't exist, and checkedOnly = false must not widen
    // the deletion to unchecked files. The commands follow the order of the selection: b1 from
    // group 2 comes before a2 from group 1.
    EXPECT_TRUE(exportResults(ExportFormat::BatchScript, script, data, options, log).ok);
    EXPECT_EQ(readFile(script), QByteArray("#!/bin/sh\nrm -f -- '/home/alice/b1'\nrm -f -- '/data/a2'\n"));

    const QList<OperationLogEntry> entries = log.readAll();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].action, QStringLiteral("export"));
    EXPECT_EQ(entries[0].detail, csv);
    EXPECT_EQ(entries[1].detail, text);
    EXPECT_EQ(entries[2].detail, script);
}

TEST(WriteExport, TheScriptIsNeverExecutableAndNamesWhatItSkipped)
{
    TempTree tree;
    // The mask belongs to the whole process, so it is set to a known value and restored before the
    // first assertion that could leave the test early. With 022, a new file gets 0666 less 022,
    // that is 0644.
    const mode_t oldMask = ::umask(022);
    const QString script = tree.write(QStringLiteral("remove.sh"), "old");
    ::chmod(QFile::encodeName(script).constData(), 0755);
    const QString fresh = tree.path(QStringLiteral("fresh.sh"));
    ExportData data = fixture();
    // A path with a line break is skipped, and the message shows the break as a backslash and an n
    // so that it stays on one line. The group of a1 still has a2 unchecked, so its command is
    // written.
    data.checkedPaths = {QStringLiteral("/data/a1"), QStringLiteral("/data/line\nfeed")};
    QString message;
    EXPECT_TRUE(writeExport(ExportFormat::BatchScript, script, data, ExportOptions(), &message));
    EXPECT_TRUE(writeExport(ExportFormat::BatchScript, fresh, data, ExportOptions(), &message));
    ::umask(oldMask);
    EXPECT_EQ(message, QStringLiteral("已跳过 1 个含换行符的路径：\n/data/line\\nfeed"));
    EXPECT_EQ(readFile(script), QByteArray("#!/bin/sh\nrm -f -- '/data/a1'\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(script).constData(), &st), 0);
    // The existing script had mode 0755 and must lose its execute bits when it is replaced; the
    // mask 07777 also covers the set-id and sticky bits. The new file ends up with the same mode.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);

    OperationLog log = testLog(tree.path(QStringLiteral("ops.log.enc")));
    const ExportOutcome outcome = exportResults(ExportFormat::BatchScript, fresh, data, ExportOptions(), log);
    EXPECT_EQ(outcome.text, QStringLiteral("已导出：%1\n%2").arg(fresh, message));
}

// A script runs later, elsewhere, with nobody to ask: a group whose every
// file is checked once lost all its copies to it.
TEST(WriteExport, TheScriptLeavesOutGroupsWhoseEveryFileIsChecked)
{
    TempTree tree;
    ExportData data;
    // These files really exist because the script is run later. The apostrophe in the name of c1
    // tests the quoting in the message, and the listing, of an awkward path.
    const QStringList a = {tree.write(QStringLiteral("a1"), "a"), tree.write(QStringLiteral("x/a2"), "a")};
    const QStringList b = {tree.write(QStringLiteral("b1"), "b"), tree.write(QStringLiteral("x/b2"), "b")};
    const QStringList c = {tree.write(QStringLiteral("c1 it's"), "c"), tree.write(QStringLiteral("x/c2"), "c"),
                           tree.write(QStringLiteral("y/c3"), "c")};
    const auto group = [](const QStringList &paths) {
        QList<FileEntry> files;
        for (const QString &path : paths)
            files.append(makeFile(path, 1, kTime));
        return makeGroup(QStringLiteral("k"), files);
    };
    data.groups = {group(a), group(b), group(c)};
    // Groups a and c are fully checked, while b keeps b2 unchecked. So a deletion command may be
    // written for b1 alone.
    data.checkedPaths = a + QStringList { b[0] } + c;
    const QString script = tree.path(QStringLiteral("remove.sh"));
    OperationLog log = testLog(tree.path(QStringLiteral("ops.log.enc")));
    const ExportOutcome outcome = exportResults(ExportFormat::BatchScript, script, data, ExportOptions(), log);
    ASSERT_TRUE(outcome.ok);
    // The script itself says how many groups were left out, so whoever runs it later can see that
    // too.
    EXPECT_EQ(readFile(script), QStringLiteral("#!/bin/sh\n# 2 个组的每个文件都已勾选，未写入此脚本：运行后每组至少保留一个副本。\n"
                                               "rm -f -- '%1'\n").arg(b[0]).toUtf8());
    // Skipped groups carry their number in the full list, 1 and 3, and are not renumbered. The
    // single arg() call with all the paths fills them in one pass, so no path is searched for
    // place markers.
    EXPECT_EQ(outcome.text, QStringLiteral("已导出：%1\n已跳过 2 个每个文件都已勾选的组，每组至少保留一个副本：\n"
                                           "[组 1] %2, %3\n[组 3] %4, %5, %6")
                                .arg(script, a[0], a[1], c[0], c[1], c[2]));

    // Run for real: every group keeps a copy.
    ASSERT_EQ(std::system(QFile::encodeName(QStringLiteral("sh ") + KestroCore::shellQuoted(script)).constData()), 0);
    // Six of the seven files must survive: both of a, the second of b and all three of c.
    const QStringList kept = a + QStringList { b[1] } + c;
    for (const QString &path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
    EXPECT_FALSE(QFileInfo::exists(b[0]));
}

TEST(WriteExport, FailuresWriteNothingAndLogNothing)
{
    TempTree tree;
    OperationLog log = testLog(tree.path(QStringLiteral("ops.log.enc")));
    const QString folder = tree.mkdir(QStringLiteral("a folder"));
    // The expected texts use the same trText() and withReason() as the program, so the cases check
    // which message and which errno are chosen. A script has its own message. Format 9 is not a
    // known format and must be refused before x.csv is created.
    const struct {
        int format;
        QString path;
        QString message;
    } cases[] = {
        {ExportFormat::CsvList, folder, withReason(trText("无法写入文件: %1").arg(folder), EISDIR)},
        {ExportFormat::TextList, folder, withReason(trText("无法写入文件: %1").arg(folder), EISDIR)},
        {ExportFormat::BatchScript, folder, withReason(trText("无法写入脚本: %1").arg(folder), EISDIR)},
        {ExportFormat::CsvList, tree.path(QStringLiteral("missing/x.csv")),
         withReason(trText("无法写入文件: %1").arg(tree.path(QStringLiteral("missing/x.csv"))), ENOENT)},
        {9, tree.path(QStringLiteral("x.csv")), QStringLiteral("未知导出格式。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format);
        const ExportOutcome outcome = exportResults(c.format, c.path, fixture(), ExportOptions(), log);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.text, c.message) << qPrintable(outcome.text);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(entryNames(folder), QStringList());
    EXPECT_FALSE(QFileInfo::exists(tree.path(QStringLiteral("x.csv"))));
    // Not just an empty log but no log file at all: a failed export doesn't even start one.
    EXPECT_FALSE(QFileInfo::exists(log.path));
}

// A write that runs out of room must leave the earlier export as it was.
TEST(WriteExport, AFullFileSystemKeepsTheEarlierFile)
{
    SmallTmpfs volume(1 << 20);
    // Mounting a file system may not be possible where the tests run, so the test is then skipped
    // with the reason instead of failing.
    if (!volume.isMounted())
        GTEST_SKIP() << qPrintable(volume.whyNot());
    const QString csv = volume.path(QStringLiteral("list.csv"));
    const QString script = volume.path(QStringLiteral("remove.sh"));
    // Both files have to be written before fill(), which uses up the remaining space.
    ASSERT_TRUE(writeFile(csv, "earlier"));
    ASSERT_TRUE(writeFile(script, "earlier"));
    ASSERT_TRUE(volume.fill());

    ExportData data = fixture();
    for (const DuplicateGroup &g : data.groups)
        for (const FileEntry &entry : g.files)
            data.checkedPaths.append(entry.path);
    TempTree tree;
    // The log lies outside the full volume. Otherwise an empty log could simply mean that there
    // was no room to write the entry.
    OperationLog log = testLog(tree.path(QStringLiteral("ops.log.enc")));
    const ExportOutcome csvOutcome = exportResults(ExportFormat::CsvList, csv, data, ExportOptions(), log);
    const ExportOutcome scriptOutcome = exportResults(ExportFormat::BatchScript, script, data, ExportOptions(), log);

    EXPECT_FALSE(csvOutcome.ok);
    EXPECT_EQ(csvOutcome.text, QStringLiteral("无法写入文件: %1（磁盘空间不足）").arg(csv));
    EXPECT_FALSE(scriptOutcome.ok);
    EXPECT_EQ(scriptOutcome.text, QStringLiteral("无法写入脚本: %1（磁盘空间不足）").arg(script));
    EXPECT_EQ(readFile(csv), "earlier");
    EXPECT_EQ(readFile(script), "earlier");
    // Besides the file that used up the space, just the two earlier exports remain, so a
    // half-written temporary file must have been removed.
    EXPECT_EQ(entryNames(volume.path()),
              (QStringList {QStringLiteral("filler"), QStringLiteral("list.csv"), QStringLiteral("remove.sh")}));
    EXPECT_TRUE(log.readAll().isEmpty());
}

TEST(CopyToFolder, NeverReplacesAndListsWhatFailed)
{
    TempTree tree;
    // Two sources share the name a.jpg, and b.jpg is already taken in the target, so both kinds of
    // name clash occur in one copy. The fourth source is listed in the data but was never created.
    const QString first = tree.write(QStringLiteral("x/a.jpg"), "first");
    const QString second = tree.write(QStringLiteral("y/a.jpg"), "second");
    const QString third = tree.write(QStringLiteral("x/b.jpg"), "third");
    const QString gone = tree.path(QStringLiteral("x/gone.jpg"));
    const QString out = tree.path(QStringLiteral("out"));
    tree.write(QStringLiteral("out/b.jpg"), "the user's own");

    ExportData data;
    data.groups = {makeGroup(QStringLiteral("k1"), {makeFile(first, 5, 1), makeFile(second, 6, 1)}),
                   makeGroup(QStringLiteral("k2"), {makeFile(third, 5, 1), makeFile(gone, 5, 1)})};
    OperationLog log = testLog(tree.path(QStringLiteral("ops.log.enc")));
    // One missing source does not stop the others or turn the result into a failure: three of four
    // are copied, ok is true, and the text names the fourth with its reason.
    ExportOutcome outcome = exportResults(ExportFormat::CopyToFolder, out, data, ExportOptions(), log);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.text, QStringLiteral("已复制文件到：%1\n已复制 3 个文件\n失败 1 个：\n%2")
                                .arg(out, withReason(trText("无法复制: %1").arg(gone), ENOENT)));
    EXPECT_EQ(entryNames(out), (QStringList {QStringLiteral("a (2).jpg"), QStringLiteral("a.jpg"),
                                             QStringLiteral("b (2).jpg"), QStringLiteral("b.jpg")}));
    EXPECT_EQ(readFile(out + QStringLiteral("/a.jpg")), "first");
    EXPECT_EQ(readFile(out + QStringLiteral("/a (2).jpg")), "second");
    EXPECT_EQ(readFile(out + QStringLiteral("/b.jpg")), "the user's own");
    EXPECT_EQ(readFile(out + QStringLiteral("/b (2).jpg")), "third");

    // Into a source's own folder: that file is refused and stays, the
    // other one is copied beside it.
    data.checkedPaths = {first, second};
    ExportOptions checkedOnly;
    checkedOnly.checkedOnly = true;
    const QString own = tree.path(QStringLiteral("x"));
    // The target x already holds the first source, so a copy would merely duplicate it in place.
    // The second comes from y and takes the free name "a (2).jpg".
    outcome = exportResults(ExportFormat::CopyToFolder, own, data, checkedOnly, log);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.text, QStringLiteral("已复制文件到：%1\n已复制 1 个文件\n失败 1 个：\n%2")
                                .arg(own, trText("文件已在目标文件夹中: %1").arg(first)));
    EXPECT_EQ(readFile(first), "first");
    EXPECT_EQ(readFile(tree.path(QStringLiteral("x/a (2).jpg"))), "second");

    // Nothing copied is a failure, and is not logged.
    data.checkedPaths = {first};
    outcome = exportResults(ExportFormat::CopyToFolder, own, data, checkedOnly, log);
    EXPECT_FALSE(outcome.ok);
    // With no file copied, the line naming the target folder is left out as well.
    EXPECT_EQ(outcome.text, QStringLiteral("已复制 0 个文件\n失败 1 个：\n%1")
                                .arg(trText("文件已在目标文件夹中: %1").arg(first)));
    // A relative target would depend on the current directory. It is refused before a folder is
    // made, which the check below looks for there.
    outcome = exportResults(ExportFormat::CopyToFolder, QStringLiteral("relative/out"), data, ExportOptions(), log);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative")));

    const QList<OperationLogEntry> entries = log.readAll();
    // Of the four calls, the two that copied something are logged. The entry names the target
    // folder, and its action differs from the "export" used for files.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].action, QStringLiteral("export_copy"));
    EXPECT_EQ(entries[0].detail, out);
    EXPECT_EQ(entries[1].detail, own);
}

TEST(QuickExport, NamesFromTheClockAndFilters)
{
    // The 59 seconds are cut off and not rounded up, so 05:06:59 gives 0506. Month, day, hour and
    // minute are padded to two digits.
    const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 59));
    EXPECT_EQ(quickExportFileName(ExportFormat::CsvList, at), QStringLiteral("Kestro_20260304_0506.csv"));
    EXPECT_EQ(quickExportFileName(ExportFormat::TextList, at), QStringLiteral("Kestro_20260304_0506.txt"));
    EXPECT_EQ(quickExportFileName(ExportFormat::BatchScript, at), QStringLiteral("Kestro_20260304_0506.sh"));
    EXPECT_EQ(exportFileFilter(ExportFormat::CsvList), QStringLiteral("CSV (*.csv)"));
    EXPECT_EQ(exportFileFilter(ExportFormat::TextList), QStringLiteral("文本 (*.txt)"));
    EXPECT_EQ(exportFileFilter(ExportFormat::BatchScript), QStringLiteral("Shell 脚本 (*.sh)"));
}

TEST(CopyToFolder, AFolderThatCannotBeMadeIsNamedWithTheReason)
{
    TempTree tree;
    const QString file = tree.write(QStringLiteral("x/a.jpg"), "a");
    // The parent of the target is a regular file, so creating the folder fails with ENOTDIR.
    const QString blocked = tree.write(QStringLiteral("plain"), "not a folder") + QStringLiteral("/out");
    ExportData data;
    data.groups = {makeGroup(QStringLiteral("k"), {makeFile(file, 1, 1), makeFile(file, 1, 1)})};
    OperationLog log = testLog(tree.path(QStringLiteral("ops.log.enc")));
    const ExportOutcome outcome = exportResults(ExportFormat::CopyToFolder, blocked, data, ExportOptions(), log);
    EXPECT_FALSE(outcome.ok);
    // The group has two entries but the text counts one failure: a folder that can't be created is
    // reported once, not again for each file.
    EXPECT_EQ(outcome.text, QStringLiteral("已复制 0 个文件\n失败 1 个：\n%1")
                                .arg(withReason(trText("无法创建目标目录: %1").arg(blocked), ENOTDIR)));
}
