// Image benchmark: the similar-image pass on a generated picture set, cold
// and again with the feature cache warm; the grouping alone on many seeded
// hashes; or one mode's scan of a folder with its groups printed (what
// bench/score-image-groups.py reads).
//
//   kestro-image-bench [--images N] [--size WxH]     cold vs cached pass
//   kestro-image-bench --grouping N                  grouping of N hashes
//   kestro-image-bench --scan DIR [--mode image|audio|video]
//
// Options of --scan and --grouping:
//   --threshold T       largest Hamming distance (default: from the precision)
//   --precision P       0..4, as the window maps it (default 1, distance 5)
//   --data-dir DIR      data folder that keeps the feature cache between runs
//                       (default: a fresh temporary one, so the scan is cold)
//   --no-variants       rotation and mirror search off
//   --hash-form F       mean or median (for measuring; default the pass's)
//   --pass-only         the similar-image pass alone on DIR's files, without
//                       the scan's enumeration and metadata stages
//   --window-tags       the image tag rules of a new window (five rows that
//                       must match), which make the scan read metadata
//   --threads N         threads of the scan's pool (default: the scan's)
//
//   kestro-image-bench --check-dimensions DIR
//       per image of DIR: the width and height MediaInfoLib reports against
//       the header's and the decode's, which the image mode uses; prints
//       every file where they differ
//
//   kestro-image-bench --dump-features DIR
//       per image of DIR, one tab-separated line: the path, the spread of
//       its 32x32 grey reduction, its variant hashes (rotations and mirror
//       on) and its 64 histogram bins, for tuning the pair tests offline
//
//   kestro-image-bench --check-variants DIR
//       per file of DIR: the variants as the pass makes them (reduced decode,
//       turns of the 32x32 reduction) against turning the full-size decode,
//       as a histogram of the bits they differ by

#include "core/duplicatescanner.h"
#include "core/enginesettings.h"
#include "core/imagedecode.h"
#include "core/imagefeaturecache.h"
#include "core/hammingindex.h"
#include "core/imagehash.h"
#include "core/mediametadata.h"
#include "core/similarimages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <sys/resource.h>

using namespace KestroCore;

namespace {

struct BenchOptions {
    int threshold = -1;
    int precision = 1;
    QString dataDir;
    bool variants = true;
    bool passOnly = false;
    bool windowTags = false;
    int threads = 0;
};

// The image tag rules a new window starts with: its first five rows, each
// "must match".
QList<TagRule> windowImageTags()
{
    QList<TagRule> rules;
    for (const char *name : {"Date/Time taken", "Make", "Model", "Description", "UserComment"})
        rules.append({QString::fromLatin1(name), TagRuleMode::MustMatch});
    return rules;
}

int thresholdOf(const BenchOptions &b)
{
    if (b.threshold >= 0)
        return b.threshold;
    static const int byPrecision[] = {0, 5, 10, 15, 22};
    return (b.precision >= 0 && b.precision <= 4) ? byPrecision[b.precision] : 10;
}

long peakRssMb()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The pass alone, on a context like the scan's.
ScanResult scanImages(const QList<FileEntry> &files, const ScanOptions &o, ProgressCallback onProgress = {})
{
    const ScanContext context(o.threadCount, EngineSettings::contentHashAlgorithm(), EngineSettings::dataDirectory(),
                              std::move(onProgress));
    return scanSimilarImages(files, o, context);
}

// A photo-like picture: a gradient with a few shapes placed by the seed.
QImage picture(int w, int h, quint32 seed)
{
    QRandomGenerator rng(seed);
    QImage img(w, h, QImage::Format_RGB32);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv(int(rng.bounded(360)), 120, 230));
    g.setColorAt(1, QColor::fromHsv(int(rng.bounded(360)), 200, 60));
    QPainter p(&img);
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 6; ++k) {
        p.setBrush(QColor::fromRgb(rng.generate() | 0xFF000000u));
        const QRect r(int(rng.bounded(w)), int(rng.bounded(h)), w / 6 + int(rng.bounded(w / 3)),
                      h / 6 + int(rng.bounded(h / 3)));
        (k % 2) ? p.drawEllipse(r) : p.drawRect(r);
    }
    return img;
}

QString hex16(quint64 v)
{
    return QStringLiteral("%1").arg(v, 16, 16, QLatin1Char('0'));
}

QList<FileEntry> entriesOf(const QStringList &paths)
{
    QList<FileEntry> files;
    for (const QString &path : paths) {
        FileEntry e;
        e.path = path;
        e.size = QFileInfo(path).size();
        files.append(e);
    }
    return files;
}

int cacheBench(int images, QSize size)
{
    QTemporaryDir dir;
    EngineSettings::setDataDirectory(dir.filePath(QStringLiteral("data")));
    QElapsedTimer t;
    t.start();
    QStringList paths;
    for (int i = 0; i < images; ++i) {
        // Every tenth picture is a smaller copy of the one before it.
        const quint32 seed = quint32(i % 10 == 9 ? i - 1 : i);
        const QImage img = picture(size.width(), size.height(), seed);
        const QString path = dir.filePath(QStringLiteral("img%1.jpg").arg(i));
        (i % 10 == 9 ? img.scaled(size / 2) : img).save(path, nullptr, 85);
        paths.append(path);
    }
    std::printf("generated %d images of %dx%d in %lld ms\n", images, size.width(), size.height(),
                qlonglong(t.elapsed()));

    ScanOptions o;
    o.searchMode = SearchMode::Image;
    const QList<FileEntry> files = entriesOf(paths);
    clearImageFeatureCache(EngineSettings::dataDirectory());
    t.restart();
    const ScanResult cold = scanImages(files, o);
    const qint64 coldMs = t.elapsed();
    t.restart();
    const ScanResult warm = scanImages(files, o);
    const qint64 warmMs = t.elapsed();
    o.useFeatureCache = false;
    t.restart();
    scanImages(files, o);
    const qint64 uncachedMs = t.elapsed();
    std::printf("threads %d\n", ScanContext::resolvedThreadCount(o.threadCount));
    std::printf("cache off:   %lld ms\n", qlonglong(uncachedMs));
    std::printf("cold pass:   %lld ms, %lld groups\n", qlonglong(coldMs), qlonglong(cold.groups.size()));
    std::printf("cached pass: %lld ms, %lld groups\n", qlonglong(warmMs), qlonglong(warm.groups.size()));
    std::printf("speed-up:    %.1fx\n", warmMs > 0 ? double(coldMs) / double(warmMs) : 0.0);
    return 0;
}

int groupingBench(int n, const BenchOptions &b)
{
    QTemporaryDir dir;
    EngineSettings::setDataDirectory(dir.filePath(QStringLiteral("data")));
    QRandomGenerator rng(7);
    // One even histogram for all: every pair the hashes accept is confirmed
    // by the histogram, as a copy's is, and nothing is decoded.
    QByteArray even;
    for (int bin = 0; bin < 64; ++bin) {
        const float share = 1.0f / 64;
        even.append(reinterpret_cast<const char *>(&share), sizeof share);
    }
    const QString evenHistogram = QString::fromLatin1(even.toBase64());
    QList<FileEntry> files;
    files.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
        f.close();
        // A fifth of the hashes are near copies of the one before.
        const quint64 h = (i % 5 == 4) ? files.last().imageHash() ^ (quint64(1) << rng.bounded(48))
                                       : rng.generate64() & ~(quint64(1) << 63);
        QJsonArray variants {hex16(h)};
        for (int v = 0; v < 7; ++v)
            variants.append(hex16(rng.generate64() & ~(quint64(1) << 63)));
        // Written plainly: a synced store per entry would make the set up
        // take minutes.
        const QJsonObject entry {{QStringLiteral("size"), 1.0},
                                 {QStringLiteral("mtimeMs"), double(QFileInfo(path).lastModified().toMSecsSinceEpoch())},
                                 {QStringLiteral("primary"), hex16(h)},
                                 {QStringLiteral("variants"), variants},
                                 {QStringLiteral("variantFlags"), kVariantRotations | kVariantFlips},
                                 {QStringLiteral("hashForm"), int(perceptualHashForm())},
                                 {QStringLiteral("pixels"), 1000.0},
                                 {QStringLiteral("width"), 40},
                                 {QStringLiteral("height"), 25},
                                 {QStringLiteral("spread"), 40.0},
                                 {QStringLiteral("histogramValid"), true},
                                 {QStringLiteral("histogram"), evenHistogram}};
        const QString entryPath = imageFeatureCachePath(EngineSettings::dataDirectory(), path);
        QDir().mkpath(QFileInfo(entryPath).absolutePath());
        QFile out(entryPath);
        if (out.open(QIODevice::WriteOnly))
            out.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
        FileEntry e;
        e.path = path;
        e.size = 1;
        e.setImageHash(h);
        files.append(e);
    }
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    o.similarThreshold = thresholdOf(b);
    QElapsedTimer t;
    qint64 hashedMs = 0;
    t.start();
    // The machine is shared: the least of five runs (the cache warm after
    // the first) is the figure least disturbed by other work.
    qint64 best = -1;
    qint64 bestTotal = 0;
    qsizetype groups = 0;
    for (int run = 0; run < 5; ++run) {
        t.restart();
        const ScanResult r = scanImages(files, o, [&](const ScanProgress &p) {
            if (p.processed == p.total && p.total > 0)
                hashedMs = t.elapsed();
        });
        const qint64 total = t.elapsed();
        if (best < 0 || total - hashedMs < best) {
            best = total - hashedMs;
            bestTotal = total;
        }
        groups = r.groups.size();
    }
    std::printf("%d hashes (8 variants each), threshold %d: pass %lld ms, of which grouping %lld ms (least of 5); "
                "%lld groups; peak %ld MB\n",
                n, o.similarThreshold, qlonglong(bestTotal), qlonglong(best), qlonglong(groups), peakRssMb());
    return 0;
}

int scanBench(const QString &folder, const QString &modeName, const BenchOptions &b)
{
    ScanOptions o;
    o.searchMode = modeName == QLatin1String("audio")   ? SearchMode::Audio
        : modeName == QLatin1String("video")            ? SearchMode::Video
                                                        : SearchMode::Image;
    o.rootPaths = {folder};
    o.roots = {ScanRoot {folder}};
    o.similarThreshold = thresholdOf(b);
    o.findRotated = b.variants;
    o.findFlipped = b.variants;
    if (b.windowTags)
        o.imageTags = windowImageTags();
    if (b.threads > 0)
        o.threadCount = b.threads;
    QTemporaryDir dir;
    EngineSettings::setDataDirectory(b.dataDir.isEmpty() ? dir.path() : b.dataDir);
    QElapsedTimer t;
    t.start();
    ScanResult r;
    if (b.passOnly) {
        QStringList paths;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        paths.sort();
        t.restart();
        r = scanImages(entriesOf(paths), o);
    } else {
        r = DuplicateScanner::scan(o, {}, {});
    }
    std::printf("%s%s scan of %s: %lld files, %lld groups, %lld ms, threshold %d, variants %s, threads %d, "
                "window tags %s, peak %ld MB, decode budget peak %lld MB\n",
                b.passOnly ? "pass-only " : "", qPrintable(modeName), qPrintable(folder), qlonglong(r.filesScanned), qlonglong(r.groups.size()),
                qlonglong(t.elapsed()), o.similarThreshold, b.variants ? "on" : "off",
                ScanContext::resolvedThreadCount(o.threadCount), b.windowTags ? "on" : "off", peakRssMb(),
                qlonglong(imageDecodeBudgetStats().peakBytes / (1024 * 1024)));
    for (const DuplicateGroup &g : r.groups) {
        std::printf("%s (%lld bytes reclaimable)\n", qPrintable(g.key), qlonglong(g.reclaimableBytes));
        for (const FileEntry &f : g.files)
            std::printf("    %s\n", qPrintable(f.path));
    }
    return 0;
}

int checkDimensions(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    qint64 images = 0, agree = 0, differ = 0, headerOnly = 0, mediaInfoOnly = 0, neither = 0, decodeDiffers = 0;
    const auto text = [](const QSize &s) {
        return s.isValid() ? QStringLiteral("%1x%2").arg(s.width()).arg(s.height()) : QStringLiteral("none");
    };
    for (const QString &path : std::as_const(paths)) {
        if (!isImageFile(path))
            continue;
        ++images;
        FileEntry e;
        e.path = path;
        MediaMetadata::probeImage(e);
        const QSize byMediaInfo = e.width() > 0 && e.height() > 0 ? QSize(e.width(), e.height()) : QSize();
        QSize byHeader;
        readStoredImageSize(path, byHeader);
        DecodedImage decoded;
        const QSize byDecode = decodeForHashing(path, decoded) ? decoded.storedSize : QSize();
        if (byDecode.isValid() && byDecode != byHeader) {
            ++decodeDiffers;
            std::printf("decode %s, header %s: %s\n", qPrintable(text(byDecode)), qPrintable(text(byHeader)),
                        qPrintable(path));
        }
        if (byMediaInfo.isValid() && byHeader.isValid()) {
            if (byMediaInfo == byHeader) {
                ++agree;
                continue;
            }
            ++differ;
        } else if (byHeader.isValid()) {
            ++headerOnly;
        } else if (byMediaInfo.isValid()) {
            ++mediaInfoOnly;
        } else {
            ++neither;
            continue;
        }
        std::printf("mediainfo %s, header %s: %s\n", qPrintable(text(byMediaInfo)), qPrintable(text(byHeader)),
                    qPrintable(path));
    }
    std::printf("%lld images: %lld agree, %lld differ, %lld header only, %lld MediaInfo only, %lld neither; "
                "decode against header: %lld differ\n",
                qlonglong(images), qlonglong(agree), qlonglong(differ), qlonglong(headerOnly),
                qlonglong(mediaInfoOnly), qlonglong(neither), qlonglong(decodeDiffers));
    return 0;
}

int checkVariants(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    qint64 byBits[65] = {};
    qint64 files = 0;
    for (const QString &path : std::as_const(paths)) {
        cv::Mat full;
        if (!decodeGrayMat(path, full))
            continue;
        const ImageFeature fast = computeImageFeature(path, true, true);
        QList<quint64> slow;
        cv::Mat mirror;
        cv::flip(full, mirror, 1);
        for (const cv::Mat &base : {full, mirror}) {
            quint64 h = 0;
            pHashFromMat(base, h);
            slow.append(h);
            for (const int turn : {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_COUNTERCLOCKWISE}) {
                cv::Mat turned;
                cv::rotate(base, turned, turn);
                pHashFromMat(turned, h);
                slow.append(h);
            }
        }
        if (fast.variantHashes.size() != slow.size())
            continue; // a symmetric picture: fewer distinct variants
        ++files;
        for (int k = 0; k < slow.size(); ++k)
            ++byBits[hammingDistance(fast.variantHashes[k], slow[k])];
    }
    std::printf("%lld files, %lld variants: bits apart -> count\n", qlonglong(files), qlonglong(files * 8));
    for (int b = 0; b <= 64; ++b) {
        if (byBits[b] > 0)
            std::printf("  %2d: %lld\n", b, qlonglong(byBits[b]));
    }
    return 0;
}

int dumpFeatures(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    for (const QString &path : std::as_const(paths)) {
        DecodedImage decoded;
        if (!decodeForHashing(path, decoded))
            continue;
        const ImageFeature feature = featureFromDecoded(decoded, true, true, true);
        QByteArray histogram;
        histogramFromDecoded(decoded, histogram);
        QStringList variants;
        for (const quint64 v : feature.variantHashes)
            variants.append(QStringLiteral("%1").arg(v, 16, 16, QLatin1Char('0')));
        QStringList bins;
        for (int b = 0; b < histogram.size() / 4; ++b) {
            float f = 0;
            std::memcpy(&f, histogram.constData() + b * 4, 4);
            bins.append(QString::number(double(f), 'g', 6));
        }
        std::printf("%s\t%.4f\t%s\t%s\n", qPrintable(path), double(feature.spread), qPrintable(variants.join(QLatin1Char(','))),
                    qPrintable(bins.join(QLatin1Char(','))));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // QPainter needs a GUI application for the generated pictures; no
    // window is shown, so no display is needed either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    int images = 2000;
    QSize size(640, 480);
    int grouping = 0;
    QString scanDir;
    QString mode = QStringLiteral("image");
    BenchOptions bench;
    QString checkDir;
    QString dimensionsDir;
    QString dumpDir;
    for (int i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == QLatin1String("--threshold") && hasValue) {
            bench.threshold = args[++i].toInt();
            continue;
        }
        if (args[i] == QLatin1String("--precision") && hasValue) {
            bench.precision = args[++i].toInt();
            continue;
        }
        if (args[i] == QLatin1String("--data-dir") && hasValue) {
            bench.dataDir = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--check-dimensions") && hasValue) {
            dimensionsDir = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--dump-features") && hasValue) {
            dumpDir = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--check-variants") && hasValue) {
            checkDir = args[++i];
            continue;
        }
        if (args[i] == QLatin1String("--pass-only")) {
            bench.passOnly = true;
            continue;
        }
        if (args[i] == QLatin1String("--window-tags")) {
            bench.windowTags = true;
            continue;
        }
        if (args[i] == QLatin1String("--threads") && hasValue) {
            bench.threads = args[++i].toInt();
            continue;
        }
        if (args[i] == QLatin1String("--no-variants")) {
            bench.variants = false;
            continue;
        }
        if (args[i] == QLatin1String("--hash-form") && hasValue) {
            setPerceptualHashForm(args[++i] == QLatin1String("median") ? PerceptualHashForm::Median
                                                                       : PerceptualHashForm::Mean);
            continue;
        }
        if (args[i] == QLatin1String("--images") && hasValue)
            images = args[++i].toInt();
        else if (args[i] == QLatin1String("--size") && hasValue) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (args[i] == QLatin1String("--grouping") && hasValue)
            grouping = args[++i].toInt();
        else if (args[i] == QLatin1String("--scan") && hasValue)
            scanDir = args[++i];
        else if (args[i] == QLatin1String("--mode") && hasValue)
            mode = args[++i];
        else {
            std::fprintf(stderr, "usage: kestro-image-bench [--images N] [--size WxH] | --grouping N | "
                                 "--scan DIR [--mode image|audio|video] | --check-variants DIR | --check-dimensions DIR |\n"
                                 "    --dump-features DIR\n"
                                 "    [--threshold T | --precision P] [--data-dir DIR] [--no-variants] "
                                 "[--hash-form mean|median] [--pass-only] [--window-tags] [--threads N]\n");
            return 2;
        }
    }
    if (!checkDir.isEmpty())
        return checkVariants(checkDir);
    if (!dumpDir.isEmpty())
        return dumpFeatures(dumpDir);
    if (!dimensionsDir.isEmpty())
        return checkDimensions(dimensionsDir);
    if (!scanDir.isEmpty())
        return scanBench(scanDir, mode, bench);
    if (grouping > 0)
        return groupingBench(grouping, bench);
    return cacheBench(images, size);
}
