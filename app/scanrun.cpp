/*
 * Turns scan options, progress and results into the texts and bar values shown to the user, and
 * limits how often progress is let through. The text functions keep no state and build on each
 * other: the progress line uses stageDisplayName, while the summary and the confirmation use
 * formatSize. ProgressThrottle alone remembers something between calls, namely the phase and time
 * of the last report it admitted.
 */
#include "app/scanrun.h"

#include "services/language.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

QString imageHashBackendName()
{
    return QStringLiteral("OpenCV-pHash");
}

QString formatSize(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    if (bytes >= kGiB)
        return QStringLiteral("%1 GB").arg(double(bytes) / double(kGiB), 0, 'f', 2);
    if (bytes >= kMiB)
        return QStringLiteral("%1 MB").arg(double(bytes) / double(kMiB), 0, 'f', 2);
    if (bytes < kKiB)
        return QStringLiteral("%1 B").arg(bytes);
    return QStringLiteral("%1 KB").arg(double(bytes) / double(kKiB), 0, 'f', 1);
}

// Returns lower-case suffixes without their dot, in the order typed and without duplicates:
// "*.JPG; .png,jpg" becomes jpg, png. Blank text, "*" or "*.*" as the whole input gives an empty
// list.
QStringList parseExtensionList(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("*.*") || t == QLatin1String("*"))
        return {};
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    QStringList out;
    for (const QString &part : t.split(separators, Qt::SkipEmptyParts)) {
        QString ext = part.trimmed().toLower();
        // "*.jpg" is how people write a type; a suffix never holds the star.
        if (ext.startsWith(QLatin1String("*.")))
            ext.remove(0, 2);
        else if (ext.startsWith(QLatin1Char('.')))
            ext.remove(0, 1);
        if (!ext.isEmpty() && !out.contains(ext))
            out.append(ext);
    }
    return out;
}

QString stageDisplayName(const QString &phase)
{
    using namespace KestroCore;
    // The table holds source texts only; trText runs at each call and not once when the static
    // table is built.
    static const struct {
        const QString &id;
        const char *label;
    } stages[] = {
        {Phase::Enumerating, QT_TRANSLATE_NOOP("Kestro", "枚举文件")},
        {Phase::Metadata, QT_TRANSLATE_NOOP("Kestro", "读取元数据")},
        {Phase::QuickHash, QT_TRANSLATE_NOOP("Kestro", "快速哈希")},
        {Phase::FullHash, QT_TRANSLATE_NOOP("Kestro", "完整哈希")},
        {Phase::SimilarContent, QT_TRANSLATE_NOOP("Kestro", "相似内容比对")},
        {Phase::PrefixHash, QT_TRANSLATE_NOOP("Kestro", "前缀采样哈希")},
        {Phase::SampleHash, QT_TRANSLATE_NOOP("Kestro", "采样指纹哈希")},
        {Phase::ImageHash, QT_TRANSLATE_NOOP("Kestro", "图片感知哈希")},
    };
    for (const auto &stage : stages) {
        if (stage.id == phase)
            return trText(stage.label);
    }
    // A phase without an entry is shown by its own id.
    return phase;
}

QString scanProgressText(const KestroCore::ScanProgress &progress)
{
    // All five values go into one arg call, so a file name that happens to contain "%3" is not
    // taken for a placeholder, as it would be with chained calls.
    return trText("[%1] %2  已枚举 %3  已处理 %4/%5")
        .arg(stageDisplayName(progress.phase), progress.currentFile, QString::number(progress.enumerated),
             QString::number(progress.processed), QString::number(progress.total));
}

// Gives the percentage once a total is known, a fixed 5 while files are only being enumerated, and
// otherwise leaves the bar at current. With 3 of 8 processed the result is 37, since the division
// truncates.
int scanProgressBarValue(const KestroCore::ScanProgress &progress, int current)
{
    if (progress.total >= 1) {
        // Processed counts outside the total are pulled in first, so 250 of 200 reads as 100
        // percent.
        const qint64 processed = std::clamp<qint64>(progress.processed, 0, progress.total);
        // Divide first where the product could overflow.
        const qint64 percent = processed <= std::numeric_limits<qint64>::max() / 100
                                   ? processed * 100 / progress.total
                                   : processed / (progress.total / 100);
        return int(std::clamp<qint64>(percent, 0, 100));
    }
    if (progress.enumerated >= 1)
        return 5;
    return current;
}

QString scanSummaryText(const KestroCore::ScanResult &result)
{
    QString text = trText("文件 %1 · 重复组 %2 · 文件夹组 %3 · 其余 %4 · 可回收约 %5 · 耗时 %6 秒")
                       .arg(QString::number(result.filesScanned), QString::number(result.groups.size()),
                            QString::number(result.folderGroups.size()), QString::number(result.remainingFiles.size()),
                            formatSize(result.reclaimableBytes),
                            QString::number(double(result.elapsedMs) / 1000.0, 'f', 1));
    // What the walk passed over is said, never left out in silence.
    if (!result.unreadableFolders.isEmpty())
        text += trText(" · 未能完整读取的文件夹 %1").arg(result.unreadableFolders.size());
    if (result.skippedNames > 0)
        text += trText(" · 跳过的无效文件名 %1").arg(result.skippedNames);
    if (result.unreachableFiles > 0)
        text += trText(" · 路径过长而无法打开的文件 %1").arg(result.unreachableFiles);
    return text;
}

// Unlike scanSummaryText this is not translated and gives plain bytes, as in "groups=3 wasted=1536
// candidates=40".
QString scanDoneDetail(const KestroCore::ScanResult &result)
{
    return QStringLiteral("groups=%1 wasted=%2 candidates=%3")
        .arg(QString::number(result.groups.size()), QString::number(result.reclaimableBytes),
             QString::number(result.candidateFiles));
}

QString scanConfirmText(const KestroCore::ScanOptions &options, const ScanConfirmLabels &labels)
{
    using namespace KestroCore;
    QStringList lines;
    lines << trText("请确认以下扫描设置：") << QString();
    lines << trText("• 模式：%1").arg(labels.modeName);
    // Each mode adds only its own matching lines; a mode or content match not named here adds
    // none.
    switch (options.searchMode) {
    case SearchMode::General:
        if (options.contentMatch == ContentMatch::SameContent)
            lines << trText("• 匹配：相同内容（字节级）");
        else if (options.contentMatch == ContentMatch::SimilarContent)
            lines << trText("• 匹配：相似内容（≥ %1% 采样一致）").arg(options.similarityPercent);
        else if (options.contentMatch == ContentMatch::IgnoreContent)
            lines << trText("• 匹配：忽略内容（按文件名/大小/日期等规则）");
        break;
    case SearchMode::Image: {
        lines << trText("• 图片相似度：%1").arg(labels.imagePrecision);
        QStringList variants;
        if (options.findRotated)
            variants << trText("旋转");
        if (options.findFlipped)
            variants << trText("翻转");
        if (!variants.isEmpty())
            lines << trText("• 变体：%1").arg(variants.join(trText("、")));
        break;
    }
    case SearchMode::Audio:
        lines << trText("• 音频比对：%1").arg(labels.audioMethod);
        break;
    case SearchMode::Video:
        lines << trText("• 视频比对：%1").arg(labels.videoMethod);
        break;
    default:
        break;
    }
    lines << trText("• 扫描位置：%1 个").arg(options.rootPaths.size());
    // Lists at most three roots and counts the others: five roots show three paths and then a line
    // for the remaining 2.
    for (int i = 0; i < options.rootPaths.size() && i < 3; ++i)
        lines << QStringLiteral("    %1").arg(options.rootPaths.at(i));
    if (options.rootPaths.size() > 3)
        lines << trText("    … 另有 %1 个").arg(options.rootPaths.size() - 3);
    if (!options.excludeDirs.isEmpty())
        lines << trText("• 排除目录：%1 个").arg(options.excludeDirs.size());
    // A bound below 1 means no limit. One bound is enough for the line to appear, so a minimum of
    // 1048576 with a maximum of 0 reads "1.00 MB ~ 不限".
    if (options.minFileBytes >= 1 || options.maxFileBytes >= 1) {
        const auto bound = [](qint64 bytes) { return bytes < 1 ? trText("不限") : formatSize(bytes); };
        lines << trText("• 大小限制：") + bound(options.minFileBytes) + QStringLiteral(" ~ ")
                     + bound(options.maxFileBytes);
    }
    if (!options.includeExts.isEmpty()) {
        QString joined = options.includeExts.join(QLatin1Char(','));
        // Cutting to 45 characters plus the three dots makes exactly 48, the longest list shown
        // whole.
        if (joined.size() > 48)
            joined = joined.left(45) + QStringLiteral("...");
        lines << trText("• 格式白名单：%1").arg(joined);
    }
    if (!options.excludeExts.isEmpty())
        lines << trText("• 格式黑名单：%1").arg(options.excludeExts.join(QLatin1Char(',')));
    if (options.skipHidden || options.skipSystemDirs) {
        QStringList skips;
        if (options.skipHidden)
            skips << trText("隐藏文件");
        if (options.skipSystemDirs)
            skips << trText("系统目录");
        lines << trText("• 跳过：%1").arg(skips.join(trText("、")));
    }
    lines << QString() << trText("扫描在本地执行，文件不会上传到网络。");
    return lines.join(QLatin1Char('\n'));
}

ProgressThrottle::ProgressThrottle(Clock clock)
{
    // Goes through setClock so that an empty clock gets the default timer here too.
    setClock(std::move(clock));
}

void ProgressThrottle::setClock(Clock clock)
{
    if (!clock) {
        // Shared because std::function copies its callable: each copy of the clock then reads the
        // same running timer.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock = [timer] { return timer->elapsed(); };
    }
    m_clock = std::move(clock);
}

void ProgressThrottle::reset()
{
    m_phase.clear();
    m_lastMs = 0;
    // With m_shown false the next admit passes whatever the phase or the clock says, so the zeroed
    // time is never compared.
    m_shown = false;
}

// Lets a report through when it is the first, when its phase differs from the last admitted one,
// or when kIntervalMs has passed. If the interval is 150, reports of one phase at 0, 100 and 160
// ms are admitted, refused and admitted.
bool ProgressThrottle::admit(const QString &phase)
{
    const qint64 now = m_clock();
    if (m_shown && phase == m_phase && now - m_lastMs < kIntervalMs)
        return false;
    m_shown = true;
    m_phase = phase;
    m_lastMs = now;
    return true;
}
