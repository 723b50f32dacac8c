// The content passes that read samples, not whole files.
//
//   scanSampledContent  equal size and an equal prefix digest (audio and video
//                       openings) or an equal sampled digest (five blocks)
//   scanSimilarContent  equal size and a sampled byte similarity of at least
//                       the threshold, joined transitively within one size
//
// Both drop files of size 0 and of a size no other file has before opening
// anything, and both run on the global pool under the scan's thread cap.

#include "core/sampledpasses.h"

#include "core/contenthash.h"
#include "core/duplicatescanner.h"

#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtEndian>

#include <array>
#include <atomic>
#include <numeric>
#include <vector>

namespace KestroCore {

namespace {

// Progress is reported once per this many files (sampled) or pairs (similar).
constexpr qint64 kProgressInterval = 32;
// Files of one size the similar pass compares pairwise: 7 140 pairs at most.
// The rest of a larger size bucket joins no group of this pass.
constexpr int kSimilarBucketLimit = 120;
constexpr int kMinSimilarityPercent = 50;
constexpr int kMaxSimilarityPercent = 100;

qint64 totalReclaimable(const QList<DuplicateGroup> &groups)
{
    qint64 total = 0;
    for (const DuplicateGroup &g : groups)
        total += g.reclaimableBytes;
    return total;
}

} // namespace

ScanResult scanSampledContent(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context,
                              qint64 prefixLength)
{
    Q_UNUSED(options);
    const CancelPredicate &isCancelled = context.isCancelled();
    ScanResult result;
    result.filesScanned = files.size();
    const QList<FileEntry> candidates = filesOfSharedSize(std::move(files));
    const qint64 n = candidates.size();
    result.candidateFiles = n;

    QThreadPool *pool = context.pool();
    const bool sampled = prefixLength < 1;
    const QString &phase = sampled ? Phase::SampleHash : Phase::PrefixHash;
    const int algorithm = context.algorithm();

    // Item i writes only digests[i]; an empty digest (unreadable, or changed
    // since it was listed) keeps the file out of every group.
    QList<QByteArray> digests(n);
    QByteArray *const digestOut = digests.data();
    std::atomic<qint64> done{0};
    QMutex progressMutex;
    context.report(result.filesScanned, 0, n, QString(), phase);
    QList<int> indices(n);
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(pool, indices, [&](int i) {
        if (isCancelledNow(isCancelled))
            return;
        const FileEntry &f = candidates.at(i);
        digestOut[i] = sampled ? sampledContentHash(f.path, fileCheckOf(f))
                               : prefixContentHash(f.path, prefixLength, algorithm, fileCheckOf(f), isCancelled);
        const qint64 d = ++done;
        if (d % kProgressInterval == 0 || d == n) {
            QMutexLocker lock(&progressMutex);
            context.report(result.filesScanned, d, n, f.path, phase);
        }
    });
    if (isCancelledNow(isCancelled))
        return result;

    // Key bytes: the size as 8 little-endian bytes, then the digest, so that
    // keys read the same on every host.
    QHash<QByteArray, int> groupOf;
    QList<QByteArray> keys;
    QList<QList<int>> members;
    for (int i = 0; i < n; ++i) {
        if (digests.at(i).isEmpty())
            continue;
        QByteArray key(sizeof(qint64), Qt::Uninitialized);
        qToLittleEndian<qint64>(candidates.at(i).size, key.data());
        key += digests.at(i);
        const auto it = groupOf.constFind(key);
        if (it != groupOf.cend()) {
            members[it.value()].append(i);
            continue;
        }
        groupOf.insert(key, int(keys.size()));
        keys.append(key);
        members.append(QList<int>{i});
    }
    for (int g = 0; g < keys.size(); ++g) {
        if (members.at(g).size() < 2)
            continue;
        QList<FileEntry> groupFiles;
        for (int i : members.at(g))
            groupFiles.append(candidates.at(i));
        result.groups.append(context.makeGroup(QString::fromLatin1(keys.at(g).toHex()), std::move(groupFiles)));
    }
    result.reclaimableBytes = totalReclaimable(result.groups);
    sortGroupsByReclaimable(result.groups);
    return result;
}

ScanResult scanSimilarContent(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context)
{
    const CancelPredicate &isCancelled = context.isCancelled();
    const int threshold = std::clamp(options.similarityPercent, kMinSimilarityPercent, kMaxSimilarityPercent);
    if (threshold == kMaxSimilarityPercent) {
        // Only identical samples reach 100: the sampled digest decides it
        // with one read per file instead of one per pair.
        ScanResult result = scanSampledContent(std::move(files), options, context, 0);
        if (isCancelledNow(isCancelled))
            return result;
        result.groups = refineGroupsByKeys(std::move(result.groups), options, isCancelled);
        result.reclaimableBytes = totalReclaimable(result.groups);
        return result;
    }

    ScanResult result;
    result.filesScanned = files.size();
    const QList<FileEntry> candidates = filesOfSharedSize(std::move(files));
    result.candidateFiles = candidates.size();

    // Size buckets in order of their first file, each holding at most the
    // limit, in file order.
    QHash<qint64, int> bucketOf;
    QList<QList<int>> buckets;
    for (int i = 0; i < candidates.size(); ++i) {
        const qint64 size = candidates.at(i).size;
        auto it = bucketOf.find(size);
        if (it == bucketOf.end()) {
            it = bucketOf.insert(size, int(buckets.size()));
            buckets.append(QList<int>());
        }
        if (buckets.at(it.value()).size() < kSimilarBucketLimit)
            buckets[it.value()].append(i);
    }

    // One work item per bucket: its files' sample blocks are read once, then
    // every pair is compared in memory (a bucket of 120 holds 2.4 MiB), not
    // each file read again for each of its pairs.
    qint64 totalPairs = 0;
    std::vector<QList<int>> parents(std::size_t(buckets.size()));
    QList<int> bucketIndices(buckets.size());
    for (int b = 0; b < buckets.size(); ++b) {
        const qint64 m = buckets.at(b).size();
        parents[std::size_t(b)].resize(m);
        std::iota(parents[std::size_t(b)].begin(), parents[std::size_t(b)].end(), 0);
        totalPairs += m * (m - 1) / 2;
        bucketIndices[b] = b;
    }
    // Largest buckets first, so that the longest items don't start last.
    std::stable_sort(bucketIndices.begin(), bucketIndices.end(),
                     [&](int a, int b) { return buckets.at(a).size() > buckets.at(b).size(); });

    QThreadPool *pool = context.pool();
    std::atomic<qint64> pairsDone{0};
    QMutex progressMutex;
    // The total counts pairs, like the processed count, so that the bar can
    // never run past its end.
    context.report(result.filesScanned, 0, totalPairs, QString(), Phase::SimilarContent);
    QtConcurrent::blockingMap(pool, bucketIndices, [&](int b) {
        const QList<int> &bucket = buckets.at(b);
        QList<int> &parent = parents[std::size_t(b)];
        const int m = int(bucket.size());
        std::vector<QByteArray> samples(static_cast<std::size_t>(m));
        for (int x = 0; x < m; ++x) {
            if (isCancelledNow(isCancelled))
                return;
            const FileEntry &f = candidates.at(bucket.at(x));
            readSampleBlocks(f.path, fileCheckOf(f), samples[std::size_t(x)]);
        }
        for (int x = 0; x + 1 < m; ++x) {
            const QString &pathX = candidates.at(bucket.at(x)).path;
            for (int y = x + 1; y < m; ++y) {
                if (isCancelledNow(isCancelled))
                    return;
                // Pairs already joined through a chain need no comparison:
                // the groups are the connected sets, whatever the order of
                // the joins.
                const int rx = findRoot(parent, x);
                const int ry = findRoot(parent, y);
                if (rx != ry && samplesReach(samples[std::size_t(x)], samples[std::size_t(y)], threshold))
                    parent[ry] = rx;
                const qint64 d = ++pairsDone;
                if (d % kProgressInterval == 0 || d == totalPairs) {
                    QMutexLocker locker(&progressMutex);
                    context.report(result.filesScanned, d, totalPairs, pathX, Phase::SimilarContent);
                }
            }
        }
    });
    if (isCancelledNow(isCancelled))
        return result;

    const QString key = QStringLiteral("SIM:%1%").arg(threshold);
    for (int b = 0; b < buckets.size(); ++b) {
        const QList<int> &bucket = buckets.at(b);
        QList<int> &parent = parents[std::size_t(b)];
        QHash<int, int> clusterOf;
        QList<QList<FileEntry>> clusters;
        for (int x = 0; x < bucket.size(); ++x) {
            const int r = findRoot(parent, x);
            auto it = clusterOf.find(r);
            if (it == clusterOf.end()) {
                it = clusterOf.insert(r, int(clusters.size()));
                clusters.append(QList<FileEntry>());
            }
            clusters[it.value()].append(candidates.at(bucket.at(x)));
        }
        for (QList<FileEntry> &c : clusters) {
            if (c.size() >= 2)
                result.groups.append(context.makeGroup(key, std::move(c)));
        }
    }
    result.groups = refineGroupsByKeys(std::move(result.groups), options, isCancelled);
    result.reclaimableBytes = totalReclaimable(result.groups);
    sortGroupsByReclaimable(result.groups);
    return result;
}

} // namespace KestroCore
