/*
 * Checks the plain functions that turn scan options, progress and results into texts, lists and
 * bar values, mostly with tables of inputs and expected outputs. No window, thread or file is
 * needed: the structures are filled by hand, and the throttle reads its time from a variable
 * instead of a clock. Expected strings are mostly compared whole, so a change of wording, spacing
 * or rounding shows up here.
 */
#include "app/scanrun.h"

#include <gtest/gtest.h>

using KestroCore::ScanOptions;
using KestroCore::ScanProgress;
using KestroCore::ScanResult;

// Semicolons, commas and blanks separate entries, "*." or one leading dot is dropped, and case is
// folded before duplicates go, so "JPG jpg" gives one entry. "*" and "*.*" give the same empty
// list as blank text. No second dot is taken off: "..jpg" becomes ".jpg".
TEST(ScanRun, ParseExtensionListTakesTheCommonForms)
{
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        {".JPG; png,.Png  *.gif", {"jpg", "png", "gif"}},
        {"*.jpg;*.png", {"jpg", "png"}},
        {"", {}},
        {"  ", {}},
        {"*", {}},
        {"*.*", {}},
        {" *.* ", {}},
        {"a,,;b", {"a", "b"}},
        {"..jpg", {".jpg"}},
        {"JPG jpg", {"jpg"}},
        {"pdf", {"pdf"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseExtensionList(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// The unit follows from the byte count before rounding: 1048575 is one byte short of a megabyte,
// so it stays in KB and rounds to "1024.0 KB". GB is the largest unit here, and a negative count
// is printed as bytes.
TEST(ScanRun, FormatSizeUsesUnitsOf1024)
{
    const struct {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.00 MB"},
        {1073741824, "1.00 GB"},
        {1099511627776LL, "1024.00 GB"},
        {-5, "-5 B"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(ScanRun, ProgressTextKeepsPercentSignsOfFileNames)
{
    ScanProgress progress;
    progress.phase = QStringLiteral("quick-hash");
    progress.currentFile = QStringLiteral("/a/b");
    progress.enumerated = 10;
    progress.processed = 3;
    progress.total = 7;
    EXPECT_EQ(scanProgressText(progress), QStringLiteral("[快速哈希] /a/b  已枚举 10  已处理 3/7"));

    // Chained QString::arg calls would replace "%3" and "%5" in the name with later values. The
    // phase "xyz" has no translation and is shown as it stands.
    progress.currentFile = QStringLiteral("/x/%3 and %5.jpg");
    progress.phase = QStringLiteral("xyz");
    EXPECT_EQ(scanProgressText(progress), QStringLiteral("[xyz] /x/%3 and %5.jpg  已枚举 10  已处理 3/7"));
}

// 3 of 7 is 42.86 percent and is cut to 42. With a total of 0 the enumerated count sets the value,
// and without that either the current 37 stays. The last row would overflow qint64 if processed
// were multiplied by 100 as an integer.
TEST(ScanRun, ProgressBarIsClampedToTheTotal)
{
    const struct {
        qint64 enumerated, processed, total;
        int current, expected;
    } cases[] = {
        {0, 3, 7, 0, 42},
        {1200, 0, 0, 0, 5},
        {0, 0, 0, 37, 37},
        {0, 9, 7, 0, 100},
        {0, -2, 7, 50, 0},
        {0, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(), 0, 100},
    };
    for (const auto &c : cases) {
        ScanProgress progress;
        progress.enumerated = c.enumerated;
        progress.processed = c.processed;
        progress.total = c.total;
        EXPECT_EQ(scanProgressBarValue(progress, c.current), c.expected) << c.processed << "/" << c.total;
    }
}

TEST(ScanRun, ThrottleShowsANewPhaseAtOnceAndTheSamePhaseEvery150Ms)
{
    qint64 now = 1000;
    // The lambda holds now by reference, so each step below moves the throttle's clock without
    // sleeping.
    ProgressThrottle throttle([&now] { return now; });
    const QString quick = QStringLiteral("quick-hash");
    EXPECT_TRUE(throttle.admit(quick));
    now += 50;
    EXPECT_FALSE(throttle.admit(quick));
    now += 50;
    EXPECT_FALSE(throttle.admit(quick));
    // At 1110 the new phase passes although only 110 ms have gone by, and the interval restarts
    // there: 1259 is 149 ms later and refused, 1260 is admitted. The refused call in between must
    // not restart it.
    now += 10;
    EXPECT_TRUE(throttle.admit(QStringLiteral("full-hash")));
    now += 149;
    EXPECT_FALSE(throttle.admit(QStringLiteral("full-hash")));
    now += 1;
    EXPECT_TRUE(throttle.admit(QStringLiteral("full-hash")));
    throttle.reset();
    EXPECT_TRUE(throttle.admit(QStringLiteral("full-hash")));
}

TEST(ScanRun, SummaryAndLogDetailOfAFinishedScan)
{
    ScanResult result;
    result.filesScanned = 10;
    result.groups.resize(2);
    result.reclaimableBytes = 1024;
    result.elapsedMs = 1234;
    result.candidateFiles = 6;
    // The unreadable, skipped and unreachable counts are still zero, so their parts are left out
    // of the summary. It rounds 1234 ms to 1.2 seconds, while the log detail keeps the raw byte
    // count.
    EXPECT_EQ(scanSummaryText(result),
              QStringLiteral("文件 10 · 重复组 2 · 文件夹组 0 · 其余 0 · 可回收约 1.0 KB · 耗时 1.2 秒"));
    EXPECT_EQ(scanDoneDetail(result), QStringLiteral("groups=2 wasted=1024 candidates=6"));

    // What the walk passed over is named with the result.
    result.unreadableFolders = {QStringLiteral("/a"), QStringLiteral("/b")};
    result.skippedNames = 3;
    result.unreachableFiles = 4;
    EXPECT_EQ(scanSummaryText(result), QStringLiteral("文件 10 · 重复组 2 · 文件夹组 0 · 其余 0 · 可回收约 1.0 KB · "
                                                      "耗时 1.2 秒 · 未能完整读取的文件夹 2 · 跳过的无效文件名 3"
                                                      " · 路径过长而无法打开的文件 4"));
}

TEST(ScanRun, ConfirmTextListsTheChoices)
{
    ScanOptions options;
    options.rootPaths = QStringList{"/r1", "/r2", "/r3", "/r4", "/r5"};
    options.minFileBytes = 0;
    options.maxFileBytes = 1048576;
    options.searchMode = KestroCore::SearchMode::Image;
    const ScanConfirmLabels labels{QStringLiteral("图片模式"), QStringLiteral("非常近似匹配"), {}, {}};
    const QStringList lines = scanConfirmText(options, labels).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.at(0), QStringLiteral("请确认以下扫描设置："));
    EXPECT_EQ(lines.at(1), QString());
    EXPECT_EQ(lines.at(2), QStringLiteral("• 模式：图片模式"));
    EXPECT_EQ(lines.at(3), QStringLiteral("• 图片相似度：非常近似匹配"));
    EXPECT_EQ(lines.at(4), QStringLiteral("• 变体：旋转、翻转"));
    EXPECT_EQ(lines.at(5), QStringLiteral("• 扫描位置：5 个"));
    EXPECT_EQ(lines.at(6), QStringLiteral("    /r1"));
    EXPECT_EQ(lines.at(8), QStringLiteral("    /r3"));
    // Three of the five folders are listed by name, so the rest line counts 5 - 3 = 2.
    EXPECT_EQ(lines.at(9), QStringLiteral("    … 另有 2 个"));
    EXPECT_TRUE(lines.contains(QStringLiteral("• 大小限制：不限 ~ 1.00 MB")));
    EXPECT_TRUE(lines.contains(QStringLiteral("• 跳过：隐藏文件、系统目录")));
    EXPECT_EQ(lines.at(lines.size() - 2), QString());
    EXPECT_EQ(lines.last(), QStringLiteral("扫描在本地执行，文件不会上传到网络。"));

    ScanOptions general;
    general.contentMatch = KestroCore::ContentMatch::SimilarContent;
    general.similarityPercent = 90;
    general.skipHidden = false;
    general.skipSystemDirs = false;
    const QString text = scanConfirmText(general, {});
    EXPECT_TRUE(text.contains(QStringLiteral("• 匹配：相似内容（≥ 90% 采样一致）")));
    EXPECT_FALSE(text.contains(QStringLiteral("• 跳过")));
    EXPECT_FALSE(text.contains(QStringLiteral("• 大小限制")));
}

TEST(ScanRun, ConfirmTextShortensALongIncludeList)
{
    const auto includeLine = [](const QString &joined) {
        ScanOptions options;
        options.includeExts = joined.split(QLatin1Char(','));
        for (const QString &line : scanConfirmText(options, {}).split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("• 格式白名单：")))
                return line.mid(QStringLiteral("• 格式白名单：").size());
        }
        return QString();
    };
    // 48 characters are shown whole; 49 as the first 45 and "...".
    const QString whole = QStringLiteral("jpg,png,gif,bmp,tif,webp,heic,raw,cr2,nef,arw,dn");
    // Guards the boundary itself: with another length the two cases below would no longer sit on
    // either side of the limit.
    ASSERT_EQ(whole.size(), 48);
    EXPECT_EQ(includeLine(whole), whole);
    const QString longer = whole + QStringLiteral("g");
    EXPECT_EQ(includeLine(longer), longer.left(45) + QStringLiteral("..."));
}
