// The similar-image pass. Every file gets a perceptual feature (from the
// image feature cache when its size and time still match, else decoded) in
// a parallel map; then images are bucketed by the top 16 bits of their
// primary hash and greedy star groups are built around ascending seeds. A
// seed looks into the buckets of each of its variants and their neighbours,
// so a turned or mirrored copy, whose primary hash is one of the seed's
// variants, is compared too. Buckets and seeds are visited in ascending
// order, so the same input always gives the same groups.

#include "core/similarimages.h"

#include "core/imagefeaturecache.h"
#include "core/imagehash.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QVarLengthArray>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace KestroCore {
namespace {

constexpr qint64 kProgressInterval = 32;
constexpr double kHistogramThreshold = 0.9;
constexpr double kAspectTolerance = 0.02;
constexpr double kMetresPerDegree = 111000.0;

struct ImageSlot {
    ImageFeature feature;
    QByteArray histogram;
    bool histogramValid = false;
};

int variantFlags(const ScanOptions &o)
{
    return (o.findRotated ? kVariantRotations : 0) | (o.findFlipped ? kVariantFlips : 0);
}

// Bit count without the popcnt instruction, which the baseline x86-64
// target lacks: the library call the builtin falls back to is several times
// slower, and the grouping does little else.
inline int hammingDistance(quint64 a, quint64 b)
{
    quint64 x = a ^ b;
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((x * 0x0101010101010101ull) >> 56);
}

quint16 bucketKey(quint64 hash)
{
    return quint16(hash >> 48);
}

// transposed: b is compared as turned by a quarter, its width against a's
// height.
bool dimensionsPass(const FileEntry &a, const FileEntry &b, const ScanOptions &o, bool transposed)
{
    if (!o.sameDimensions && !o.sameAspectRatio)
        return true;
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0)
        return true;
    const int bw = transposed ? b.height : b.width;
    const int bh = transposed ? b.width : b.height;
    if (o.sameDimensions) {
        const int tol = std::max(0, o.dimensionTolerancePx);
        if (std::abs(a.width - bw) > tol || std::abs(a.height - bh) > tol)
            return false;
    }
    if (o.sameAspectRatio
        && std::fabs(double(a.width) / double(a.height) - double(bw) / double(bh)) > kAspectTolerance)
        return false;
    return true;
}

bool shotTimePass(const FileEntry &a, const FileEntry &b, const ScanOptions &o)
{
    if (!o.groupByShotTime || a.mediaDateMs <= 0 || b.mediaDateMs <= 0)
        return true;
    const qint64 window = qint64(std::max(1, o.shotTimeWindowSec)) * 1000;
    return std::llabs(a.mediaDateMs - b.mediaDateMs) <= window;
}

bool gpsPass(const FileEntry &a, const FileEntry &b, const ScanOptions &o)
{
    if (!o.groupByGps || !a.hasGps || !b.hasGps)
        return true;
    const double dy = (a.latitude - b.latitude) * kMetresPerDegree;
    const double dx = (a.longitude - b.longitude) * kMetresPerDegree
        * std::cos((a.latitude + b.latitude) * 0.5 * M_PI / 180.0);
    return std::sqrt(dx * dx + dy * dy) <= double(std::max(1, o.gpsDistanceMeters));
}

bool isQuarterTurn(const ImageFeature &f, int k)
{
    return k < 8 && (f.quarterTurns >> k) & 1;
}

// The pair test of seed i and candidate j; the first failing rule rejects.
bool pairMatches(const FileEntry &a, const ImageSlot &sa, const FileEntry &b, const ImageSlot &sb,
                 const ScanOptions &o)
{
    const bool straightOk = dimensionsPass(a, b, o, false);
    const bool turnsInPlay = sa.feature.quarterTurns != 0 || sb.feature.quarterTurns != 0;
    const bool transposedOk = turnsInPlay && dimensionsPass(a, b, o, true);
    if (!straightOk && !transposedOk)
        return false;
    if (!shotTimePass(a, b, o) || !gpsPass(a, b, o))
        return false;
    if (o.matchHistogram
        && (!sa.histogramValid || !sb.histogramValid
            || !histogramsSimilar(sa.histogram, sb.histogram, kHistogramThreshold)))
        return false;
    if (!sa.feature.valid || !sb.feature.valid || sa.feature.variantHashes.isEmpty())
        return false;
    const QList<quint64> &va = sa.feature.variantHashes;
    const QList<quint64> &vb = sb.feature.variantHashes;
    for (int x = 0; x < va.size(); ++x) {
        for (int y = 0; y < vb.size(); ++y) {
            if (hammingDistance(va[x], vb[y]) > o.similarThreshold)
                continue;
            // Turned against each other by a quarter when exactly one of the
            // two forms is a quarter turn of its file.
            const bool transposed = isQuarterTurn(sa.feature, x) != isQuarterTurn(sb.feature, y);
            if (transposed ? transposedOk : straightOk)
                return true;
        }
    }
    return false;
}

// The buckets a seed looks into: its own and its neighbour first, then
// those of its other variants and their neighbours, ascending.
QVarLengthArray<quint16, 16> seedBucketKeys(const ImageFeature &f)
{
    QVarLengthArray<quint16, 16> keys;
    const quint16 own = bucketKey(f.primaryHash);
    keys.append(own);
    keys.append(quint16(own ^ 1));
    QVarLengthArray<quint16, 16> more;
    for (const quint64 v : f.variantHashes) {
        for (const quint16 k : {bucketKey(v), quint16(bucketKey(v) ^ 1)}) {
            if (k != own && k != quint16(own ^ 1) && !more.contains(k))
                more.append(k);
        }
    }
    std::sort(more.begin(), more.end());
    keys.append(more.constData(), more.size());
    return keys;
}

} // namespace

ScanResult scanSimilarImages(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context)
{
    const CancelPredicate &isCancelled = context.isCancelled();
    ScanResult result;
    const qint64 n = files.size();
    result.filesScanned = n;
    result.candidateFiles = n;
    context.report(n, 0, n, QString(), Phase::ImageHash);

    QThreadPool *pool = context.pool();

    const bool wantVariants = options.findRotated || options.findFlipped;
    const bool wantHistogram = options.matchHistogram || options.useFeatureCache;
    const int flags = variantFlags(options);

    // Each item writes only its own slot; nothing is reallocated meanwhile.
    files.detach();
    FileEntry *entries = files.data();
    std::vector<ImageSlot> imageSlots(static_cast<size_t>(n));
    std::vector<qint64> indices(static_cast<size_t>(n));
    for (qint64 i = 0; i < n; ++i)
        indices[size_t(i)] = i;
    std::atomic<qint64> done {0};
    QMutex progressMutex;

    QtConcurrent::blockingMap(pool, indices, [&](qint64 i) {
        if (isCancelledNow(isCancelled))
            return;
        FileEntry &e = entries[i];
        ImageSlot &slot = imageSlots[size_t(i)];
        // The cache key's time; one stat, and only when the cache is used.
        qint64 mtime = 0;
        if (options.useFeatureCache) {
            const QDateTime modified = QFileInfo(e.path).lastModified();
            mtime = modified.isValid() ? modified.toMSecsSinceEpoch() : 0;
        }

        bool hit = false;
        if (options.useFeatureCache) {
            ImageFeatureCacheEntry cached;
            // Variants made under other rotation or mirror settings would
            // find too much or too little; the primary hash is the same.
            if (loadImageFeature(context.dataDirectory(), e.path, e.size, mtime, cached)
                && (!wantVariants || cached.variantFlags == flags)) {
                slot.feature.primaryHash = cached.primaryHash;
                slot.feature.variantHashes = cached.variantHashes;
                slot.feature.valid = cached.valid;
                slot.feature.quarterTurns = cached.quarterTurns;
                if (!wantVariants) {
                    slot.feature.variantHashes = {cached.primaryHash};
                    slot.feature.quarterTurns &= 1;
                }
                if (cached.histogramValid) {
                    slot.histogram = cached.histogram;
                    slot.histogramValid = true;
                }
                hit = true;
            }
        }
        if (!hit) {
            slot.feature = computeImageFeatureAndHistogram(e.path, options.findRotated, options.findFlipped,
                                                           wantVariants, wantHistogram, slot.histogram,
                                                           slot.histogramValid);
            if (options.useFeatureCache && slot.feature.valid) {
                ImageFeatureCacheEntry store;
                store.primaryHash = slot.feature.primaryHash;
                store.variantHashes = slot.feature.variantHashes;
                store.valid = true;
                store.histogram = slot.histogram;
                store.histogramValid = slot.histogramValid;
                store.variantFlags = wantVariants ? flags : 0;
                store.quarterTurns = slot.feature.quarterTurns;
                storeImageFeature(context.dataDirectory(), e.path, e.size, mtime, store);
            }
        }
        if (options.matchHistogram && !slot.histogramValid)
            slot.histogramValid = computeImageHistogram(e.path, slot.histogram);
        if (slot.feature.valid) {
            e.imageHash = slot.feature.primaryHash;
            e.imageHashValid = true;
        } else {
            slot.feature = ImageFeature();
        }

        const qint64 d = done.fetch_add(1) + 1;
        if (d % kProgressInterval == 0 || d == n) {
            QMutexLocker lock(&progressMutex);
            context.report(n, d, n, e.path, Phase::ImageHash);
        }
    });
    if (isCancelledNow(isCancelled))
        return result;

    // Buckets as one array sorted by key, indices ascending within a key:
    // bucket k is members[start[k] .. start[k + 1]).
    constexpr int kBuckets = 1 << 16;
    std::vector<int> start(kBuckets + 1, 0);
    for (int i = 0; i < int(n); ++i) {
        if (entries[i].imageHashValid)
            ++start[bucketKey(entries[i].imageHash) + 1];
    }
    for (int k = 0; k < kBuckets; ++k)
        start[k + 1] += start[k];
    std::vector<int> members(static_cast<size_t>(start[kBuckets]));
    {
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (int i = 0; i < int(n); ++i) {
            if (entries[i].imageHashValid)
                members[size_t(fill[bucketKey(entries[i].imageHash)]++)] = i;
        }
    }

    std::vector<char> grouped(static_cast<size_t>(n), 0);
    QList<DuplicateGroup> groups;
    qint64 reclaimable = 0;
    for (int key = 0; key < kBuckets; ++key) {
        for (int s = start[key]; s < start[key + 1]; ++s) {
            const int seed = members[size_t(s)];
            if (isCancelledNow(isCancelled))
                return result;
            if (grouped[size_t(seed)])
                continue;
            QList<int> group {seed};
            for (const quint16 k : seedBucketKeys(imageSlots[size_t(seed)].feature)) {
                for (int c = start[k]; c < start[k + 1]; ++c) {
                    const int j = members[size_t(c)];
                    if (j == seed || grouped[size_t(j)])
                        continue;
                    if (pairMatches(entries[seed], imageSlots[size_t(seed)], entries[j], imageSlots[size_t(j)],
                                    options))
                        group.append(j);
                }
            }
            if (group.size() < 2)
                continue; // a lone seed may still join a later seed's group
            DuplicateGroup out;
            out.key = QStringLiteral("img-%1").arg(entries[seed].imageHash, 16, 16, QLatin1Char('0'));
            for (const int m : std::as_const(group)) {
                grouped[size_t(m)] = 1;
                out.files.append(entries[m]);
            }
            out.reclaimableBytes = reclaimableBytesOf(out.files);
            reclaimable += out.reclaimableBytes;
            groups.append(std::move(out));
        }
    }
    files.clear();

    std::stable_sort(groups.begin(), groups.end(), [](const DuplicateGroup &a, const DuplicateGroup &b) {
        return a.reclaimableBytes > b.reclaimableBytes;
    });
    result.groups = std::move(groups);
    result.reclaimableBytes = reclaimable;
    return result;
}

} // namespace KestroCore
