// Scan benchmark: the exact comparison (general mode, same content) on one
// or more folders, with an empty fingerprint cache and then a warm one, with
// MD5 and with BLAKE3, next to a pipeline of standard tools on the same tree
// (find | xargs md5sum | sort | uniq), checking that both find the same sets.
// Every figure is taken with a warm page cache: the tree was just written or
// read, so the disk is out of the measurement and the engine's own cost shows.
//
//   kestro-scan-bench [options] [FOLDER...]
//     --dir DIR            a folder to scan (repeatable; bare folders too)
//     --make-tree DIR      write a deterministic tree into DIR unless it exists,
//                          then scan it; --shape standard|small|tiny|large|mixed,
//                          --seed N, --files N shape it
//     --blake3 / --md5     one algorithm only (default: both)
//     --threads N          pool cap (default: the engine's 1..8)
//     --data-dir DIR       where the fingerprint cache goes (default: a
//                          temporary folder, emptied before each cold run)
//     --runs N             warm runs and peer runs, median reported (default 3)
//     --include-hidden, --include-system   turn the two skip switches off
//     --print-groups       one scan; prints each group's paths, one per line,
//                          a blank line after each group; no table
//     --print-folders      one scan; prints each duplicate-folder group's
//                          folders the same way (with --print-groups: after
//                          the groups)
//     --similar PERCENT    the general mode's similar-content comparison at
//                          that threshold instead of the exact one; times it
//                          (median of --runs) with no cache and no peers
//     --no-peers           leave the standard-tools pipeline out
//     --no-cache           no data folder: the fingerprint cache is off, so
//                          every run is a first scan (the hashing alone)
//     --read-sizes         measure digest throughput per read chunk size
//                          over the tree's largest files (one thread)
//     --phases             with --print-groups: the time at which each phase
//                          began, to stderr
//     --stop-after MS      one scan, stopped MS milliseconds after it began;
//                          prints how long the scan took to return after it
//     --cache-crossover DIR  per-file cost, one thread, of hashing a file
//                          against reading or writing its cache entry, for
//                          a row of file sizes (files written into DIR)
//     --painter            times a 2400 x 2400 image conversion (which the
//                          toolkit splits over its global pool) idle, then
//                          over and over while a scan runs on another thread

#include "core/contenthash.h"
#include "core/duplicatescanner.h"
#include "core/enginesettings.h"
#include "core/fileenumeration.h"
#include "core/fingerprintcache.h"
#include "core/foldergroups.h"
#include "platform/filereader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <blake3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

using namespace KestroCore;

namespace {

struct BenchArgs {
    QStringList dirs;
    QString makeTree;
    QString shape = QStringLiteral("standard");
    quint64 seed = 1;
    int files = 0; // 0: the shape's own count
    QList<int> algorithms = {EngineSettings::Md5, EngineSettings::Blake3};
    int threads = 0;
    QString dataDir;
    int runs = 3;
    bool includeHidden = false;
    bool includeSystem = false;
    bool printGroups = false;
    bool printFolders = false;
    int similar = -1; // -1: the exact comparison
    bool peers = true;
    bool readSizes = false;
    bool noCache = false;
    bool phases = false;
    int stopAfterMs = -1;
    bool painter = false;
    QString crossover;
};

// Table-driven, so that further switches are one line each.
bool parseArgs(const QStringList &args, BenchArgs &out, QString &error)
{
    struct Option {
        const char *name;
        bool takesValue;
        std::function<bool(const QString &)> apply;
    };
    const auto toInt = [](const QString &v, int &target, int least) {
        bool ok = false;
        const int n = v.toInt(&ok);
        if (ok && n >= least)
            target = n;
        return ok && n >= least;
    };
    const QList<Option> options = {
        {"--dir", true, [&](const QString &v) { out.dirs.append(v); return true; }},
        {"--make-tree", true, [&](const QString &v) { out.makeTree = v; return true; }},
        {"--shape", true,
         [&](const QString &v) {
             out.shape = v;
             return QStringList({QStringLiteral("standard"), QStringLiteral("small"), QStringLiteral("tiny"),
                                 QStringLiteral("large"), QStringLiteral("mixed")})
                 .contains(v);
         }},
        {"--seed", true, [&](const QString &v) { bool ok; out.seed = v.toULongLong(&ok); return ok; }},
        {"--files", true, [&](const QString &v) { return toInt(v, out.files, 1); }},
        {"--blake3", false, [&](const QString &) { out.algorithms = {EngineSettings::Blake3}; return true; }},
        {"--md5", false, [&](const QString &) { out.algorithms = {EngineSettings::Md5}; return true; }},
        {"--threads", true, [&](const QString &v) { return toInt(v, out.threads, 1); }},
        {"--data-dir", true, [&](const QString &v) { out.dataDir = v; return true; }},
        {"--runs", true, [&](const QString &v) { return toInt(v, out.runs, 1); }},
        {"--include-hidden", false, [&](const QString &) { out.includeHidden = true; return true; }},
        {"--include-system", false, [&](const QString &) { out.includeSystem = true; return true; }},
        {"--print-groups", false, [&](const QString &) { out.printGroups = true; return true; }},
        {"--print-folders", false, [&](const QString &) { out.printFolders = true; return true; }},
        {"--similar", true, [&](const QString &v) { return toInt(v, out.similar, 0); }},
        {"--no-peers", false, [&](const QString &) { out.peers = false; return true; }},
        {"--read-sizes", false, [&](const QString &) { out.readSizes = true; return true; }},
        {"--no-cache", false, [&](const QString &) { out.noCache = true; return true; }},
        {"--phases", false, [&](const QString &) { out.phases = true; return true; }},
        {"--cache-crossover", true, [&](const QString &v) { out.crossover = v; return true; }},
        {"--painter", false, [&](const QString &) { out.painter = true; return true; }},
        {"--stop-after", true, [&](const QString &v) { return toInt(v, out.stopAfterMs, 0); }},
    };
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!arg.startsWith(QLatin1String("--"))) {
            out.dirs.append(arg);
            continue;
        }
        const auto it = std::find_if(options.begin(), options.end(),
                                     [&](const Option &o) { return arg == QLatin1String(o.name); });
        if (it == options.end()) {
            error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
        QString value;
        if (it->takesValue) {
            if (++i >= args.size()) {
                error = QStringLiteral("%1 needs a value").arg(arg);
                return false;
            }
            value = args.at(i);
        }
        if (!it->apply(value)) {
            error = QStringLiteral("bad value for %1: %2").arg(arg, value);
            return false;
        }
    }
    if (!out.makeTree.isEmpty())
        out.dirs.append(out.makeTree);
    if (out.dirs.isEmpty() && out.crossover.isEmpty()) {
        error = QStringLiteral("give a folder (--dir) or --make-tree DIR");
        return false;
    }
    return true;
}

// ---- Deterministic trees ----------------------------------------------------

class Rng
{
public:
    explicit Rng(quint64 seed) : m_x(seed * 0x9E3779B97F4A7C15ull + 1) {}
    quint64 next()
    {
        m_x ^= m_x << 13;
        m_x ^= m_x >> 7;
        m_x ^= m_x << 17;
        return m_x;
    }
    qint64 between(qint64 lo, qint64 hi) { return lo + qint64(next() % quint64(hi - lo + 1)); }
    bool chance(int percent) { return int(next() % 100) < percent; }

private:
    quint64 m_x;
};

void fillBytes(QByteArray &out, qint64 size, quint64 seed)
{
    out.resize(size);
    Rng rng(seed);
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
        const quint64 v = rng.next();
        memcpy(out.data() + i, &v, 8);
    }
    for (; i < size; ++i)
        out[i] = char(rng.next());
}

struct Shape {
    int files;
    // Size classes: share of files (percent) and byte range.
    struct SizeClass {
        int percent;
        qint64 lo, hi;
    };
    QList<SizeClass> classes;
    int duplicatePercent;
    int sameSizePercent; // of the rest: same size as an earlier file, other bytes
};

Shape shapeNamed(const QString &name)
{
    constexpr qint64 KiB = 1024, MiB = 1024 * 1024;
    if (name == QLatin1String("small"))
        return {200000, {{100, 1 * KiB, 64 * KiB}}, 20, 40};
    // Most files are candidates: 7 KiB of sizes are shared long before 200k files.
    if (name == QLatin1String("tiny"))
        return {200000, {{100, 1 * KiB, 8 * KiB}}, 5, 0};
    if (name == QLatin1String("large"))
        return {40, {{100, 50 * MiB, 500 * MiB}}, 15, 40};
    if (name == QLatin1String("mixed"))
        return {50000, {{90, 1 * KiB, 256 * KiB}, {8, 256 * KiB, 8 * MiB}, {2, 8 * MiB, 160 * MiB}}, 20, 30};
    // standard: 20,000 files, a few GB.
    return {20000, {{85, 1 * KiB, 64 * KiB}, {13, 64 * KiB, 1 * MiB}, {2, 1 * MiB, 8 * MiB}}, 20, 30};
}

// Writes the tree: every duplicate copies an earlier file; a same-size file
// takes an earlier size with bytes of its own, and a third of those differ
// from their model only in the middle or in the last byte, so that they pass
// the quick digest and need the full one.
bool makeTree(const QString &root, const Shape &shape, quint64 seed, qint64 &bytesOut)
{
    Rng rng(seed);
    struct Made {
        qint64 size;
        quint64 seed;
    };
    QList<Made> made;
    made.reserve(shape.files);
    QByteArray buffer;
    bytesOut = 0;
    for (int i = 0; i < shape.files; ++i) {
        Made m;
        int variant = 0; // 0 new bytes, 1 middle changed, 2 last byte changed
        if (!made.isEmpty() && rng.chance(shape.duplicatePercent)) {
            m = made.at(int(rng.next() % quint64(made.size())));
        } else if (!made.isEmpty() && rng.chance(shape.sameSizePercent)) {
            const Made &model = made.at(int(rng.next() % quint64(made.size())));
            m = {model.size, rng.next()};
            const int pick = int(rng.next() % 3);
            if (pick != 0) {
                m.seed = model.seed;
                variant = pick;
            }
        } else {
            int roll = int(rng.next() % 100);
            Shape::SizeClass c = shape.classes.constLast();
            for (const Shape::SizeClass &k : shape.classes) {
                if (roll < k.percent) {
                    c = k;
                    break;
                }
                roll -= k.percent;
            }
            m = {rng.between(c.lo, c.hi), rng.next()};
        }
        fillBytes(buffer, m.size, m.seed);
        if (variant == 1)
            buffer[m.size / 2] = char(buffer[m.size / 2] ^ 0x40);
        else if (variant == 2)
            buffer[m.size - 1] = char(buffer[m.size - 1] ^ 0x40);
        if (variant == 0)
            made.append(m);
        const QString dir = QStringLiteral("%1/d%2/e%3").arg(root).arg(i / 2000).arg((i / 100) % 20);
        if (i % 100 == 0 && !QDir().mkpath(dir))
            return false;
        QFile f(QStringLiteral("%1/f%2.bin").arg(dir).arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(buffer) != buffer.size())
            return false;
        bytesOut += m.size;
        if (i % 1000 == 999)
            std::fprintf(stderr, "\rwriting %d/%d files", i + 1, shape.files);
    }
    std::fprintf(stderr, "\n");
    return true;
}

// ---- Measurements -------------------------------------------------------------

std::atomic<qint64> g_opens {0};

void countOpen(const QByteArray &)
{
    g_opens.fetch_add(1, std::memory_order_relaxed);
}

using GroupSets = QSet<QStringList>;

GroupSets setsOf(const ScanResult &r)
{
    GroupSets out;
    for (const DuplicateGroup &g : r.groups) {
        QStringList paths;
        for (const FileEntry &f : g.files)
            paths.append(f.path);
        paths.sort();
        out.insert(paths);
    }
    return out;
}

qint64 redundantOf(const GroupSets &sets)
{
    qint64 n = 0;
    for (const QStringList &s : sets)
        n += s.size() - 1;
    return n;
}

struct Run {
    double seconds = 0;
    qint64 opens = 0;
    ScanResult result;
};

Run runScan(const ScanOptions &options)
{
    Run run;
    g_opens = 0;
    QElapsedTimer t;
    t.start();
    run.result = DuplicateScanner::scan(options, {}, {});
    run.seconds = double(t.nsecsElapsed()) / 1e9;
    run.opens = g_opens.load();
    return run;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

long rssKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

long peakRssKiB()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

struct TreeStats {
    qint64 files = 0;
    qint64 bytes = 0;
};

TreeStats statsOf(const QList<FileEntry> &files)
{
    TreeStats s;
    s.files = files.size();
    for (const FileEntry &f : files)
        s.bytes += f.size;
    return s;
}

void printRow(const char *label, double seconds, const TreeStats &tree, qint64 groups, qint64 redundant,
              const QString &note)
{
    std::printf("%-28s %9.3f s %10.0f files/s %9.1f MB/s %8lld groups %8lld redundant  %s\n", label, seconds,
                double(tree.files) / seconds, double(tree.bytes) / 1e6 / seconds, static_cast<long long>(groups),
                static_cast<long long>(redundant), qPrintable(note));
}

// The standard-tools pipeline: every non-empty file through md5sum on as
// many processes as the engine has threads, then sorted, and the lines of
// repeated digests kept. The folders are handed to the shell as positional
// parameters, never spliced into the command.
bool runPeer(const QStringList &dirs, int threads, qint64 files, double &seconds, GroupSets &sets)
{
    // Enough files per md5sum to spare process starts, few enough that every
    // process gets some when the tree holds only a few large files.
    const qint64 perProcess = std::clamp<qint64>(files / (4 * threads), 1, 256);
    const QString script = QStringLiteral(
        "find \"$@\" -type f -size +0c -print0 | xargs -0 -r -P %1 -n %2 md5sum | sort | uniq -w32 -D")
                               .arg(threads)
                               .arg(perProcess);
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("bash"), QStringList({QStringLiteral("-c"), script, QStringLiteral("peer")}) + dirs);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return false;
    seconds = double(t.nsecsElapsed()) / 1e9;
    QHash<QByteArray, QStringList> byDigest;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.size() < 35)
            continue;
        byDigest[line.left(32)].append(QFile::decodeName(line.mid(34)));
    }
    sets.clear();
    for (QStringList &paths : byDigest) {
        for (QString &path : paths)
            path = QDir::cleanPath(path);
        paths.sort();
        sets.insert(paths);
    }
    return true;
}

// Digest throughput of one thread per read chunk size, over the largest files.
// Per-file cost in microseconds of the work the cache stands in for, next to
// the cache's own, for files of one size: what a rescan saves is the hashing
// minus a lookup; what a first scan adds is a store. One thread, warm page
// cache, median of three passes over the same files.
void measureCacheCrossover(const QString &dir, const QList<int> &algorithms)
{
    constexpr int kFiles = 2000;
    const QList<qint64> sizes = {1024, 4096, 8192, 16384, 32768, 65536, 131072, 262144, 524288};
    std::printf("per-file cost in microseconds (one thread, warm page cache, %d files per size, median of 3)\n",
                kFiles);
    for (const int algorithm : algorithms) {
        std::printf("%s\n%10s %10s %12s %10s %10s %10s\n", algorithm == EngineSettings::Blake3 ? "blake3" : "md5",
                    "size", "quick", "quick+full", "lookup", "miss", "store");
        for (const qint64 size : sizes) {
            const QString folder = QStringLiteral("%1/s%2").arg(dir).arg(size);
            if (!QDir(folder).exists()) {
                QDir().mkpath(folder);
                QByteArray bytes;
                for (int i = 0; i < kFiles; ++i) {
                    fillBytes(bytes, size, quint64(size) * 100000 + quint64(i));
                    QFile f(QStringLiteral("%1/f%2").arg(folder).arg(i));
                    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                        return;
                }
            }
            ScanOptions o;
            o.rootPaths = {folder};
            const QList<FileEntry> files = collectFiles(o, {}, {});
            QTemporaryDir data;
            const auto perFile = [&](const std::function<void(const FileEntry &)> &each) {
                QList<double> runs;
                for (int r = 0; r < 3; ++r) {
                    QElapsedTimer t;
                    t.start();
                    for (const FileEntry &f : files)
                        each(f);
                    runs.append(double(t.nsecsElapsed()) / 1e3 / double(files.size()));
                }
                return median(runs);
            };
            const double quick = perFile([&](const FileEntry &f) { quickContentHash(f.path, algorithm, fileCheckOf(f)); });
            const double full = perFile([&](const FileEntry &f) {
                quickContentHash(f.path, algorithm, fileCheckOf(f));
                fullContentHash(f.path, algorithm, fileCheckOf(f));
            });
            QList<QByteArray> digests;
            for (const FileEntry &f : files)
                digests.append(quickContentHash(f.path, algorithm, fileCheckOf(f)));
            // A store over an existing entry costs less than a first one; the
            // first scan writes new ones, so each pass starts from no cache.
            QList<double> storeRuns;
            for (int r = 0; r < 3; ++r) {
                QDir(data.path() + QStringLiteral("/fingerprint_cache")).removeRecursively();
                FingerprintCache cache(data.path(), algorithm);
                cache.prepare();
                QElapsedTimer t;
                t.start();
                for (int i = 0; i < files.size(); ++i)
                    cache.store(files[i].path, stampOf(files[i]), digests[i], digests[i]);
                storeRuns.append(double(t.nsecsElapsed()) / 1e3 / double(files.size()));
            }
            FingerprintCache cache(data.path(), algorithm);
            cache.prepare();
            const double lookup = perFile([&](const FileEntry &f) {
                QByteArray q, full;
                cache.loadBoth(f.path, stampOf(f), q, full);
            });
            // A path without an entry: what every file of a first scan costs.
            const double missed = perFile([&](const FileEntry &f) {
                QByteArray q, full;
                cache.loadBoth(f.path + QLatin1Char('~'), stampOf(f), q, full);
            });
            std::printf("%10lld %10.1f %12.1f %10.1f %10.1f %10.1f\n", static_cast<long long>(size), quick, full,
                        lookup, missed, median(storeRuns));
        }
    }
}

void measureReadSizes(const QList<FileEntry> &files)
{
    QList<FileEntry> largest = files;
    std::sort(largest.begin(), largest.end(), [](const FileEntry &a, const FileEntry &b) { return a.size > b.size; });
    qint64 bytes = 0;
    QList<FileEntry> picked;
    for (const FileEntry &f : std::as_const(largest)) {
        if (bytes >= (1ll << 30))
            break;
        picked.append(f);
        bytes += f.size;
    }
    std::printf("\nread chunk size, one thread, %lld files, %.0f MB (warm page cache):\n",
                static_cast<long long>(picked.size()), double(bytes) / 1e6);
    for (const qint64 chunk : {16ll << 10, 64ll << 10, 256ll << 10, 1ll << 20, 4ll << 20, 16ll << 20}) {
        double gbps[3] = {0, 0, 0};
        for (int kind = 0; kind < 3; ++kind) {
            QList<double> times;
            for (int rep = 0; rep < 3; ++rep) {
                QElapsedTimer t;
                t.start();
                for (const FileEntry &f : std::as_const(picked)) {
                    const KestroPlatform::FileReader file(f.path);
                    if (kind == 0) {
                        file.readSequential([](const char *, qint64) {}, -1, chunk);
                    } else if (kind == 1) {
                        QCryptographicHash h(QCryptographicHash::Md5);
                        file.readSequential([&](const char *d, qint64 n) { h.addData(QByteArrayView(d, n)); }, -1,
                                            chunk);
                        h.result();
                    } else {
                        blake3_hasher h;
                        blake3_hasher_init(&h);
                        file.readSequential([&](const char *d, qint64 n) { blake3_hasher_update(&h, d, size_t(n)); },
                                            -1, chunk);
                        uint8_t out[BLAKE3_OUT_LEN];
                        blake3_hasher_finalize(&h, out, BLAKE3_OUT_LEN);
                    }
                }
                times.append(double(t.nsecsElapsed()) / 1e9);
            }
            gbps[kind] = double(bytes) / 1e9 / median(times);
        }
        std::printf("  %6lld KiB: read %6.2f GB/s   MD5 %5.2f GB/s   BLAKE3 %5.2f GB/s\n",
                    static_cast<long long>(chunk >> 10), gbps[0], gbps[1], gbps[2]);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // rows show as they are measured, also into a file
    BenchArgs args;
    QString error;
    if (!parseArgs(app.arguments(), args, error)) {
        std::fprintf(stderr, "kestro-scan-bench: %s\n", qPrintable(error));
        return 2;
    }

    if (!args.makeTree.isEmpty() && !QDir(args.makeTree).exists()) {
        Shape shape = shapeNamed(args.shape);
        if (args.files > 0)
            shape.files = args.files;
        qint64 bytes = 0;
        std::fprintf(stderr, "making the %s tree (%d files, seed %llu) in %s\n", qPrintable(args.shape), shape.files,
                     static_cast<unsigned long long>(args.seed), qPrintable(args.makeTree));
        if (!makeTree(args.makeTree, shape, args.seed, bytes)) {
            std::fprintf(stderr, "kestro-scan-bench: could not write the tree\n");
            return 1;
        }
    }

    ScanOptions options;
    for (const QString &dir : std::as_const(args.dirs)) {
        const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
        options.rootPaths.append(clean);
        ScanRoot root;
        root.path = clean;
        options.roots.append(root);
    }
    options.searchMode = SearchMode::General;
    options.contentMatch = ContentMatch::SameContent;
    options.skipHidden = !args.includeHidden;
    options.skipSystemDirs = !args.includeSystem;
    options.threadCount = args.threads;
    if (args.similar >= 0) {
        options.contentMatch = ContentMatch::SimilarContent;
        options.similarityPercent = args.similar;
    }

    QTemporaryDir scratch;
    const bool ownCache = args.dataDir.isEmpty();
    const QString dataDir = ownCache ? scratch.path() : args.dataDir;
    EngineSettings::setDataDirectory(args.noCache ? QString() : dataDir);
    KestroPlatform::setOpenHookForTesting(&countOpen);

    if (!args.crossover.isEmpty()) {
        measureCacheCrossover(args.crossover, args.algorithms);
        return 0;
    }

    if (args.painter) {
        QImage image(2400, 2400, QImage::Format_RGB32);
        image.fill(0xff336699);
        // A format without a direct converter: the generic one splits the
        // rows over QThreadPool::globalInstance() and waits for them.
        const auto convertMs = [&] {
            QElapsedTimer t;
            t.start();
            const QImage converted = image.convertToFormat(QImage::Format_ARGB6666_Premultiplied);
            Q_UNUSED(converted);
            return double(t.nsecsElapsed()) / 1e6;
        };
        QList<double> idle;
        for (int i = 0; i < 9; ++i)
            idle.append(convertMs());
        std::atomic<bool> scanning {true};
        QThread *scanner = QThread::create([&] {
            DuplicateScanner::scan(options, {}, {});
            scanning = false;
        });
        scanner->start();
        QList<double> busy;
        while (scanning.load())
            busy.append(convertMs());
        scanner->wait();
        delete scanner;
        std::sort(busy.begin(), busy.end());
        std::printf("2400x2400 conversion on the calling thread: %.1f ms idle (median of 9); during the scan "
                    "median %.1f ms, slowest %.1f ms over %lld conversions\n",
                    median(idle), median(busy), busy.isEmpty() ? 0.0 : busy.constLast(),
                    static_cast<long long>(busy.size()));
        return 0;
    }

    if (args.stopAfterMs >= 0) {
        EngineSettings::setContentHashAlgorithm(args.algorithms.constFirst());
        std::atomic<bool> stop {false};
        std::atomic<qint64> stoppedAt {0};
        QElapsedTimer t;
        t.start();
        QThread *stopper = QThread::create([&] {
            QThread::msleep(ulong(args.stopAfterMs));
            stoppedAt = t.nsecsElapsed();
            stop = true;
        });
        stopper->start();
        QString lastPhase;
        DuplicateScanner::scan(
            options, [&](const ScanProgress &p) { lastPhase = p.phase; }, [&] { return stop.load(); });
        const qint64 returned = t.nsecsElapsed();
        stopper->wait();
        delete stopper;
        if (stoppedAt.load() == 0 || returned < stoppedAt.load())
            std::printf("the scan ended before the stop (%.3f s)\n", double(returned) / 1e9);
        else
            std::printf("stopped at %.3f s during %s; the scan returned %.1f ms later\n",
                        double(stoppedAt.load()) / 1e9, qPrintable(lastPhase),
                        double(returned - stoppedAt.load()) / 1e6);
        return 0;
    }

    if (args.printGroups || args.printFolders) {
        EngineSettings::setContentHashAlgorithm(args.algorithms.constFirst());
        QElapsedTimer phaseClock;
        phaseClock.start();
        QString phase;
        QMutex phaseMutex;
        const ScanResult r = DuplicateScanner::scan(
            options,
            [&](const ScanProgress &p) {
                if (!args.phases)
                    return;
                QMutexLocker lock(&phaseMutex);
                if (p.phase != phase) {
                    phase = p.phase;
                    std::fprintf(stderr, "%8.3f s  %-16s resident %6.1f MiB\n", double(phaseClock.nsecsElapsed()) / 1e9,
                                 qPrintable(phase), double(rssKiB()) / 1024.0);
                }
            },
            {});
        // The scan's own time, as the window sees it (no process start).
        std::fprintf(stderr, "scan: %.3f s\n", double(phaseClock.nsecsElapsed()) / 1e9);
        if (args.phases)
            std::fprintf(stderr, "%8.3f s  done (%lld groups), resident %.1f MiB, peak %.1f MiB\n",
                         double(phaseClock.nsecsElapsed()) / 1e9, static_cast<long long>(r.groups.size()),
                         double(rssKiB()) / 1024.0, double(peakRssKiB()) / 1024.0);
        const auto printBlock = [](const QStringList &paths) {
            for (const QString &path : paths)
                std::printf("%s\n", QFile::encodeName(path).constData());
            std::printf("\n");
        };
        if (args.printGroups) {
            for (const DuplicateGroup &g : r.groups) {
                QStringList paths;
                for (const FileEntry &f : g.files)
                    paths.append(f.path);
                printBlock(paths);
            }
        }
        if (args.printFolders) {
            for (const FolderGroup &g : r.folderGroups)
                printBlock(g.folders);
            // The folder pass alone, on the same files, to stderr so that the
            // listing stays clean.
            const QList<FileEntry> all = collectFiles(options, {}, {});
            QThreadPool pool;
            pool.setMaxThreadCount(ScanContext::resolvedThreadCount(options.threadCount));
            QElapsedTimer t;
            t.start();
            const qsizetype groups = findDuplicateFolders(all, options.rootPaths, &pool).size();
            std::fprintf(stderr, "duplicate folders: %lld groups over %lld files in %.3f s\n",
                         static_cast<long long>(groups), static_cast<long long>(all.size()),
                         double(t.nsecsElapsed()) / 1e9);
        }
        // The window keeps its result; freeing a large one here would only
        // add to the process time a peer tool is compared with.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
    }

    const TreeStats tree = statsOf(collectFiles(options, {}, {}));
    const int threads = ScanContext::resolvedThreadCount(options.threadCount);
    std::printf("tree: %lld files, %.2f GB; %d scan threads on %d logical cores\n",
                static_cast<long long>(tree.files), double(tree.bytes) / 1e9, threads, QThread::idealThreadCount());

    if (args.readSizes) {
        measureReadSizes(collectFiles(options, {}, {}));
        std::printf("\n");
    }

    // Warm the page cache, so that the first measured run pays no disk.
    {
        QProcess warm;
        warm.start(QStringLiteral("bash"), QStringList({QStringLiteral("-c"),
                                                        QStringLiteral("find \"$@\" -type f -print0 | xargs -0 -r cat > /dev/null"),
                                                        QStringLiteral("warm")}) +
                                               options.rootPaths);
        warm.waitForFinished(-1);
    }

    if (args.similar >= 0) {
        QList<double> times;
        Run last;
        for (int i = 0; i < args.runs; ++i) {
            last = runScan(options);
            times.append(last.seconds);
        }
        const GroupSets sets = setsOf(last.result);
        printRow(qPrintable(QStringLiteral("kestro similar %1%").arg(std::clamp(args.similar, 50, 100))),
                 median(times), tree, sets.size(), redundantOf(sets),
                 QStringLiteral("%1 candidates, %2 files opened per run, %3 folder groups, median of %4")
                     .arg(last.result.candidateFiles)
                     .arg(last.opens)
                     .arg(last.result.folderGroups.size())
                     .arg(args.runs));
        std::printf("peak resident memory: %.1f MiB\n", double(peakRssKiB()) / 1024.0);
        return 0;
    }

    GroupSets reference;
    bool haveReference = false;
    for (const int algorithm : std::as_const(args.algorithms)) {
        EngineSettings::setContentHashAlgorithm(algorithm);
        const char *name = algorithm == EngineSettings::Blake3 ? "BLAKE3" : "MD5";
        if (ownCache)
            QDir(dataDir + QStringLiteral("/fingerprint_cache")).removeRecursively();
        const Run cold = runScan(options);
        const GroupSets sets = setsOf(cold.result);
        QString agree;
        if (haveReference)
            agree = sets == reference ? QStringLiteral("sets equal MD5's") : QStringLiteral("SETS DIFFER from MD5's");
        reference = sets;
        haveReference = true;
        const QString coldLabel = args.noCache ? QStringLiteral("kestro %1, cache off") : QStringLiteral("kestro %1, empty cache");
        printRow(qPrintable(coldLabel.arg(QLatin1String(name))), cold.seconds, tree,
                 sets.size(), redundantOf(sets),
                 QStringLiteral("%1 files opened %2").arg(cold.opens).arg(agree));

        if (args.noCache)
            continue;
        QList<double> warmTimes;
        qint64 warmOpens = 0;
        for (int i = 0; i < args.runs; ++i) {
            const Run warm = runScan(options);
            warmTimes.append(warm.seconds);
            warmOpens += warm.opens;
            if (setsOf(warm.result) != sets)
                std::printf("  warm run %d found other sets\n", i);
        }
        const double warmSeconds = median(warmTimes);
        printRow(qPrintable(QStringLiteral("kestro %1, warm cache").arg(QLatin1String(name))), warmSeconds, tree,
                 sets.size(), redundantOf(sets),
                 QStringLiteral("%1 files opened, median of %2, %3x faster than empty")
                     .arg(warmOpens)
                     .arg(args.runs)
                     .arg(cold.seconds / warmSeconds, 0, 'f', 1));
    }

    std::printf("peak resident memory after the kestro runs: %.1f MiB\n", double(peakRssKiB()) / 1024.0);
    if (args.peers) {
        QList<double> times;
        GroupSets peerSets;
        bool ok = true;
        for (int i = 0; i < args.runs && ok; ++i) {
            double s = 0;
            ok = runPeer(options.rootPaths, threads, tree.files, s, peerSets);
            times.append(s);
        }
        if (ok) {
            printRow(qPrintable(QStringLiteral("find|xargs -P%1 md5sum|sort").arg(threads)), median(times), tree,
                     peerSets.size(), redundantOf(peerSets),
                     QStringLiteral("median of %1, %2").arg(args.runs).arg(
                         peerSets == reference ? QStringLiteral("same sets as kestro") : QStringLiteral("SETS DIFFER")));
        } else {
            std::printf("peer pipeline failed to run\n");
        }
    }
    return 0;
}
