// Image benchmark: the similar-image pass on a generated picture set, cold
// and again with the feature cache warm; the grouping alone on many seeded
// hashes; or one mode's scan of a folder with its groups printed.
//
//   kestro-image-bench [--images N] [--size WxH]     cold vs cached pass
//   kestro-image-bench --grouping N                  grouping of N hashes
//   kestro-image-bench --scan DIR [--mode image|audio|video]

#include "core/duplicatescanner.h"
#include "core/enginesettings.h"
#include "core/imagefeaturecache.h"
#include "core/similarimages.h"

#include <QCoreApplication>
#include <QDir>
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

using namespace KestroCore;

namespace {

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

int groupingBench(int n)
{
    QTemporaryDir dir;
    EngineSettings::setDataDirectory(dir.filePath(QStringLiteral("data")));
    QRandomGenerator rng(7);
    QList<FileEntry> files;
    files.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
        f.close();
        // A fifth of the hashes are near copies of the one before.
        const quint64 h = (i % 5 == 4) ? files.last().imageHash ^ (quint64(1) << rng.bounded(48))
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
                                 {QStringLiteral("histogramValid"), false},
                                 {QStringLiteral("histogram"), QString()}};
        const QString entryPath = imageFeatureCachePath(EngineSettings::dataDirectory(), path);
        QDir().mkpath(QFileInfo(entryPath).absolutePath());
        QFile out(entryPath);
        if (out.open(QIODevice::WriteOnly))
            out.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
        FileEntry e;
        e.path = path;
        e.size = 1;
        e.imageHash = h;
        files.append(e);
    }
    ScanOptions o;
    o.searchMode = SearchMode::Image;
    QElapsedTimer t;
    qint64 hashedMs = 0;
    t.start();
    const ScanResult r = scanImages(files, o, [&](const ScanProgress &p) {
        if (p.processed == p.total && p.total > 0)
            hashedMs = t.elapsed();
    });
    const qint64 total = t.elapsed();
    std::printf("%d hashes (8 variants each): pass %lld ms, of which grouping %lld ms; %lld groups\n", n,
                qlonglong(total), qlonglong(total - hashedMs), qlonglong(r.groups.size()));
    return 0;
}

int scanBench(const QString &folder, const QString &modeName)
{
    ScanOptions o;
    o.searchMode = modeName == QLatin1String("audio")   ? SearchMode::Audio
        : modeName == QLatin1String("video")            ? SearchMode::Video
                                                        : SearchMode::Image;
    o.rootPaths = {folder};
    o.roots = {ScanRoot {folder}};
    QTemporaryDir dir;
    EngineSettings::setDataDirectory(dir.path());
    QElapsedTimer t;
    t.start();
    const ScanResult r = DuplicateScanner::scan(o, {}, {});
    std::printf("%s scan of %s: %lld files, %lld groups, %lld ms\n", qPrintable(modeName), qPrintable(folder),
                qlonglong(r.filesScanned), qlonglong(r.groups.size()), qlonglong(t.elapsed()));
    for (const DuplicateGroup &g : r.groups) {
        std::printf("%s (%lld bytes reclaimable)\n", qPrintable(g.key), qlonglong(g.reclaimableBytes));
        for (const FileEntry &f : g.files)
            std::printf("    %s\n", qPrintable(f.path));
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
    for (int i = 1; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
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
                                 "--scan DIR [--mode image|audio|video]\n");
            return 2;
        }
    }
    if (!scanDir.isEmpty())
        return scanBench(scanDir, mode);
    if (grouping > 0)
        return groupingBench(grouping);
    return cacheBench(images, size);
}
