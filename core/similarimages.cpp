// The similar-image pass. Every file gets a perceptual feature (from the
// image feature cache when its size and time still match, else decoded once
// at reduced size) in a parallel map. Then every variant hash of every image
// goes into a Hamming index, and greedy star groups are built around seeds
// taken in a fixed order: the picture with the most matches first, then the
// one nearer to its matches, most pixels, the largest file, the path. An
// image asks the index for every image with a variant within the threshold
// of one of its own, so no pair within the threshold is missed; a member
// within reach of two seeds joins the nearer.

#include "core/similarimages.h"

#include "core/duplicatescanner.h"
#include "core/hammingindex.h"
#include "core/imagedecode.h"
#include "core/imagefeaturecache.h"
#include "core/imagehash.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QtEndian>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace KestroCore {
namespace {

constexpr qint64 kProgressInterval = 32;
constexpr double kHistogramThreshold = 0.9;
// A picture whose 32x32 grey reduction has a smaller standard deviation (in
// grey levels) is flat: the reduction holds one or two values, and its hash
// bits are rounding noise. On the quality set (bench/make-image-set.sh) all
// different originals below 0.05 hashed alike (to 0); between 0.05 and 1.5
// (fine paper textures, drawn patterns finer than the reduction) the copies
// of one picture hashed up to 21 bits apart, and one pair of originals in
// ten within 5 of each other; above it copies hash as near as for any
// picture, and 1.5 kept the most copies of 0.5, 1, 1.5 and 2.
constexpr float kFlatSpread = 1.5f;
// Two flat pictures are alike when their grey distributions lie within this
// many grey levels of each other: a JPEG copy of a flat colour moves by less
// than one; black and white are 255 apart, red and green 74, navy and black 15.
constexpr double kFlatTolerance = 4.0;
// A flat picture whose histogram is narrower than this (grey levels) is of
// one colour.
constexpr double kOneColourDeviation = 2.0;
// Every other pair the hash accepts must have grey distributions of one
// shape (histogramShapeDistance, in standard deviations) lying near each
// other (histogramDistance, in grey levels). That alone lets textures pass
// for each other, so unless the hashes are within kNearHashBits or a
// histogram is too narrow for its shape to show (a deviation under
// kNarrowDeviation grey levels spans a handful of bins), the distributions
// must also be one and the same (within kSameGreyTolerance levels, or
// kSameShapeTolerance in shape), or one a brightness and contrast change of
// the other (histogramLinearity within kLinearityTolerance).
// On the quality set (bench/make-image-set.sh), among the copies the hash
// finds at distance 10: a copy that keeps its greys lies within 3.6 levels
// of its original; one made 10 % brighter or turned grey up to 18.8 levels
// away at a linearity of at most 0.100 (a green picture made brighter, whose
// greys do not all move alike); two copies that each changed (brighter and
// watermarked) within 0.03 in shape or within 2 bits. The wood slats and the
// maze pattern that the hash puts 3 or 4 bits apart are 5.5 levels apart,
// 0.095 in shape and 0.112 in linearity at the least, over all their copies:
// the maze's greys gather on a peak where the wood's spread evenly.
constexpr double kShapeTolerance = 0.4;
constexpr double kGreyTolerance = 22.0;
constexpr int kNearHashBits = 2;
constexpr double kNarrowDeviation = 5.0;
constexpr double kSameGreyTolerance = 4.0;
constexpr double kSameShapeTolerance = 0.05;
constexpr double kLinearityTolerance = 0.105;
constexpr double kAspectTolerance = 0.02;
constexpr double kMetresPerDegree = 111000.0;

struct ImageSlot {
    ImageFeature feature;
    QByteArray histogram;
    bool histogramValid = false;
    GreyProfile grey; // of histogram
    QSize stored; // the picture as stored
    qint64 pixels = 0;
};

int variantFlags(const ScanOptions &o)
{
    return (o.findRotated ? kVariantRotations : 0) | (o.findFlipped ? kVariantFlips : 0);
}

// transposed: b is compared as turned by a quarter, its width against a's
// height.
bool dimensionsPass(const FileEntry &a, const FileEntry &b, const ScanOptions &o, bool transposed)
{
    if (!o.sameDimensions && !o.sameAspectRatio)
        return true;
    if (a.width() <= 0 || a.height() <= 0 || b.width() <= 0 || b.height() <= 0)
        return true;
    const int bw = transposed ? b.height() : b.width();
    const int bh = transposed ? b.width() : b.height();
    if (o.sameDimensions) {
        const int tol = std::max(0, o.dimensionTolerancePx);
        if (std::abs(a.width() - bw) > tol || std::abs(a.height() - bh) > tol)
            return false;
    }
    if (o.sameAspectRatio
        && std::fabs(double(a.width()) / double(a.height()) - double(bw) / double(bh)) > kAspectTolerance)
        return false;
    return true;
}

bool shotTimePass(const FileEntry &a, const FileEntry &b, const ScanOptions &o)
{
    if (!o.groupByShotTime || a.mediaDateMs() <= 0 || b.mediaDateMs() <= 0)
        return true;
    const qint64 window = qint64(std::max(1, o.shotTimeWindowSec)) * 1000;
    return std::llabs(a.mediaDateMs() - b.mediaDateMs()) <= window;
}

bool gpsPass(const FileEntry &a, const FileEntry &b, const ScanOptions &o)
{
    if (!o.groupByGps || !a.hasGps() || !b.hasGps())
        return true;
    const double dy = (a.latitude() - b.latitude()) * kMetresPerDegree;
    const double dx = (a.longitude() - b.longitude()) * kMetresPerDegree
        * std::cos((a.latitude() + b.latitude()) * 0.5 * M_PI / 180.0);
    return std::sqrt(dx * dx + dy * dy) <= double(std::max(1, o.gpsDistanceMeters));
}

bool isFlat(const ImageSlot &s)
{
    return s.feature.spread < kFlatSpread;
}

// Two different pictures whose low frequencies happen to agree (textures,
// patterns) rarely share their grey distribution; a copy does, or has it
// moved by a change of brightness and contrast. hashBits: how far apart the
// pair's hashes are, negative when they say nothing (flat pictures).
bool confirmedByHistogram(const ImageSlot &a, const ImageSlot &b, int hashBits)
{
    if (!a.histogramValid || !b.histogramValid)
        return false;
    const double shape = greyShapeDistance(a.grey, b.grey);
    const double apart = greyDistance(a.grey, b.grey);
    if (shape < 0 || shape > kShapeTolerance || apart < 0 || apart > kGreyTolerance)
        return false;
    if ((hashBits >= 0 && hashBits <= kNearHashBits) || a.grey.deviation < kNarrowDeviation
        || b.grey.deviation < kNarrowDeviation)
        return true;
    if (apart <= kSameGreyTolerance || shape <= kSameShapeTolerance)
        return true;
    const double linearity = greyLinearity(a.grey, b.grey);
    return linearity >= 0 && linearity <= kLinearityTolerance;
}

// The mean grey of a histogram's picture, for finding flat pictures that
// may be alike without comparing every pair.
double meanGrey(const QByteArray &histogram)
{
    double sum = 0;
    for (int i = 0; i < 64 && (i + 1) * 4 <= histogram.size(); ++i)
        sum += qFromLittleEndian<float>(histogram.constData() + i * 4) * (i * 4 + 1.5);
    return sum;
}

bool isQuarterTurn(const ImageFeature &f, int k)
{
    return k < 8 && (f.quarterTurns >> k) & 1;
}

// The pair test of seed i and candidate j; the first failing rule rejects
// (-1). Otherwise the smallest distance of a variant pair that passes.
int pairDistance(const FileEntry &a, const ImageSlot &sa, const FileEntry &b, const ImageSlot &sb,
                 const ScanOptions &o)
{
    const bool straightOk = dimensionsPass(a, b, o, false);
    const bool turnsInPlay = sa.feature.quarterTurns != 0 || sb.feature.quarterTurns != 0;
    const bool transposedOk = turnsInPlay && dimensionsPass(a, b, o, true);
    if (!straightOk && !transposedOk)
        return -1;
    if (!shotTimePass(a, b, o) || !gpsPass(a, b, o))
        return -1;
    if (o.matchHistogram
        && (!sa.histogramValid || !sb.histogramValid
            || !histogramsSimilar(sa.histogram, sb.histogram, kHistogramThreshold)))
        return -1;
    if (!sa.feature.valid || !sb.feature.valid || sa.feature.variantHashes.isEmpty())
        return -1;
    // The hash says nothing about a flat picture: two flat ones are alike
    // when their greys are, and a flat one is like no structured one.
    const bool flatA = isFlat(sa);
    if (flatA != isFlat(sb))
        return -1;
    if (flatA) {
        // One colour each: their greys must agree. A fine texture that the
        // reduction evens out keeps its spread in the histogram, and is
        // confirmed as any other picture.
        if (sa.grey.deviation < kOneColourDeviation || sb.grey.deviation < kOneColourDeviation) {
            const double apart = greyDistance(sa.grey, sb.grey);
            return apart >= 0 && apart <= kFlatTolerance ? 0 : -1;
        }
        return confirmedByHistogram(sa, sb, -1) ? 0 : -1;
    }
    const QList<quint64> &va = sa.feature.variantHashes;
    const QList<quint64> &vb = sb.feature.variantHashes;
    int best = -1;
    for (int x = 0; x < va.size(); ++x) {
        for (int y = 0; y < vb.size(); ++y) {
            const int d = hammingDistance(va[x], vb[y]);
            if (d > o.similarThreshold || (best >= 0 && d >= best))
                continue;
            // Turned against each other by a quarter when exactly one of the
            // two forms is a quarter turn of its file.
            const bool transposed = isQuarterTurn(sa.feature, x) != isQuarterTurn(sb.feature, y);
            if (transposed ? transposedOk : straightOk) {
                best = d;
                if (best == 0)
                    break;
            }
        }
        if (best == 0)
            break;
    }
    return best >= 0 && confirmedByHistogram(sa, sb, best) ? best : -1;
}

// The features of one file: from the cache when its entry still holds,
// else decoded (and stored when the cache is used).
void featureOf(FileEntry &e, ImageSlot &slot, const ScanOptions &options, const ScanContext &context)
{
    const bool wantVariants = options.findRotated || options.findFlipped;
    const int flags = variantFlags(options);
    // The cache key's time; one stat, and only when the cache is used.
    qint64 mtime = 0;
    if (options.useFeatureCache)
        mtime = imageFeatureCacheTime(e.path);

    bool hit = false;
    // What the metadata stage's probe gave, kept with the feature so
    // that a rescan need not probe again.
    const ProbedImageMetadata::Record handed = options.useFeatureCache
        ? context.probedImageMetadata().take(e.path, e.size, mtime)
        : ProbedImageMetadata::Record();
    const ImageMetadataFields &probed = handed.fields;
    if (options.useFeatureCache) {
        ImageFeatureCacheEntry cached = handed.entry;
        const bool found = handed.entryLooked
            ? handed.entryFound
            : loadImageFeature(context.dataDirectory(), e.path, e.size, mtime, cached);
        // Variants made under other rotation or mirror settings would
        // find too much or too little; the primary hash is the same.
        if (found && (!wantVariants || cached.variantFlags == flags)) {
            slot.feature.primaryHash = cached.primaryHash;
            slot.feature.variantHashes = cached.variantHashes;
            slot.feature.valid = cached.valid;
            slot.feature.quarterTurns = cached.quarterTurns;
            slot.feature.spread = cached.spread;
            slot.pixels = cached.pixels;
            if (!wantVariants) {
                slot.feature.variantHashes = {cached.primaryHash};
                slot.feature.quarterTurns &= 1;
            }
            if (cached.histogramValid) {
                slot.histogram = cached.histogram;
                slot.histogramValid = true;
            }
            hit = true;
            if (probed.read && (!cached.metadata.read || (probed.sizeRead && !cached.metadata.sizeRead))) {
                cached.metadata = probed;
                storeImageFeature(context.dataDirectory(), e.path, e.size, mtime, cached);
            }
        }
    }
    if (!hit) {
        DecodedImage decoded;
        if (decodeForHashing(e.path, decoded)) {
            slot.feature = featureFromDecoded(decoded, options.findRotated, options.findFlipped, wantVariants);
            slot.stored = decoded.storedSize;
            slot.pixels = qint64(decoded.storedSize.width()) * qint64(decoded.storedSize.height());
            // Always: every pair the hash accepts is confirmed by it.
            slot.histogramValid = histogramFromDecoded(decoded, slot.histogram);
        }
        if (options.useFeatureCache && slot.feature.valid) {
            ImageFeatureCacheEntry store;
            store.primaryHash = slot.feature.primaryHash;
            store.variantHashes = slot.feature.variantHashes;
            store.valid = true;
            store.histogram = slot.histogram;
            store.histogramValid = slot.histogramValid;
            store.variantFlags = wantVariants ? flags : 0;
            store.quarterTurns = slot.feature.quarterTurns;
            store.pixels = slot.pixels;
            store.spread = slot.feature.spread;
            store.width = slot.stored.width();
            store.height = slot.stored.height();
            store.metadata = probed;
            storeImageFeature(context.dataDirectory(), e.path, e.size, mtime, store);
        }
    }
    if (slot.feature.valid && !slot.histogramValid)
        slot.histogramValid = computeImageHistogram(e.path, slot.histogram);
    if (slot.histogramValid)
        slot.grey = greyProfileOf(slot.histogram);
    if (slot.feature.valid) {
        e.setImageHash(slot.feature.primaryHash);
        e.setImageHashValid(true);
    } else {
        slot.feature = ImageFeature();
    }
}

// Every file's features, in a parallel map; each item writes only its own
// entry and slot, and nothing is reallocated meanwhile.
void computeFeatures(FileEntry *entries, std::vector<ImageSlot> &images, const ScanOptions &options,
                     const ScanContext &context)
{
    const CancelPredicate &isCancelled = context.isCancelled();
    const qint64 n = qint64(images.size());
    std::vector<qint64> indices(static_cast<size_t>(n));
    for (qint64 i = 0; i < n; ++i)
        indices[size_t(i)] = i;
    std::atomic<qint64> done {0};
    QMutex progressMutex;
    QtConcurrent::blockingMap(context.pool(), indices, [&](qint64 i) {
        if (isCancelledNow(isCancelled))
            return;
        FileEntry &e = entries[i];
        featureOf(e, images[size_t(i)], options, context);
        const qint64 d = done.fetch_add(1) + 1;
        if (d % kProgressInterval == 0 || d == n) {
            QMutexLocker lock(&progressMutex);
            context.report(n, d, n, e.path, Phase::ImageHash);
        }
    });
}

// Pictures by size, which puts originals before their copies (a copy is
// rarely larger than what it was made from).
std::vector<int> seedOrder(const FileEntry *entries, const std::vector<ImageSlot> &images)
{
    std::vector<int> order;
    order.reserve(images.size());
    for (int i = 0; i < int(images.size()); ++i) {
        if (entries[i].imageHashValid())
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const qint64 pa = images[size_t(a)].pixels;
        const qint64 pb = images[size_t(b)].pixels;
        if (pa != pb)
            return pa > pb;
        if (entries[a].size != entries[b].size)
            return entries[a].size > entries[b].size;
        const int byPath = entries[a].path.compare(entries[b].path);
        return byPath != 0 ? byPath < 0 : a < b;
    });
    return order;
}

bool sameFacts(const FileEntry &a, const ImageSlot &sa, const FileEntry &b, const ImageSlot &sb)
{
    return sa.feature.variantHashes == sb.feature.variantHashes && sa.feature.quarterTurns == sb.feature.quarterTurns
        && sa.feature.spread == sb.feature.spread && sa.histogramValid == sb.histogramValid
        && sa.histogram == sb.histogram && a.width() == b.width() && a.height() == b.height()
        && a.mediaDateMs() == b.mediaDateMs() && a.hasGps() == b.hasGps()
        && (!a.hasGps() || (a.latitude() == b.latitude() && a.longitude() == b.longitude()));
}

size_t factsKey(const FileEntry &e, const ImageSlot &s)
{
    return qHashMulti(0, s.feature.variantHashes, s.feature.quarterTurns, s.feature.spread, s.histogram,
                      e.width(), e.height(), e.mediaDateMs());
}

// For each picture in order, the first picture in order with the same
// features and the same facts the pair test reads (dimensions, shot time
// and place): twins, as many copies of one file are, that match alike.
std::vector<int> twinClasses(const FileEntry *entries, const std::vector<ImageSlot> &images,
                             const std::vector<int> &order)
{
    std::vector<std::pair<size_t, int>> byKey; // key, rank
    byKey.reserve(order.size());
    for (size_t r = 0; r < order.size(); ++r)
        byKey.emplace_back(factsKey(entries[order[r]], images[size_t(order[r])]), int(r));
    std::sort(byKey.begin(), byKey.end());
    std::vector<int> twinOf(images.size(), -1);
    std::vector<int> heads; // of the run of one key
    for (size_t k = 0; k < byKey.size(); ++k) {
        if (k == 0 || byKey[k].first != byKey[k - 1].first)
            heads.clear();
        const int i = order[size_t(byKey[k].second)];
        int head = i;
        for (const int h : heads) {
            if (sameFacts(entries[h], images[size_t(h)], entries[i], images[size_t(i)])) {
                head = h;
                break;
            }
        }
        if (head == i)
            heads.push_back(i);
        twinOf[size_t(i)] = head;
    }
    return twinOf;
}

// Where the pictures that may match one are looked up: every variant of
// every structured picture in a Hamming index, so that a pair of any two
// variants within the threshold is found; flat pictures by their mean grey.
class MatchLookup
{
public:
    MatchLookup(const std::vector<ImageSlot> &images, const std::vector<int> &order, int threshold)
        : m_images(images)
        , m_index(indexedHashes(images, order, m_ownerOf, m_flatByGrey), threshold)
    {
        std::sort(m_flatByGrey.begin(), m_flatByGrey.end());
    }

    // Every picture that may match picture i by its hash (or, when flat,
    // by its mean grey), i itself among them, some more than once. Safe to
    // call from several threads, each with scratch of its own.
    void mayMatch(int i, std::vector<int> &hits, HammingIndex::Scratch &scratch) const
    {
        hits.clear();
        const ImageSlot &si = m_images[size_t(i)];
        if (isFlat(si)) {
            // Means within the tolerance: the distance between two
            // distributions is never smaller than that of their means
            // (read from bins four greys wide, hence the margin).
            const double grey = meanGrey(si.histogram);
            const double reach = kGreyTolerance + 4;
            auto it = std::lower_bound(m_flatByGrey.begin(), m_flatByGrey.end(), std::make_pair(grey - reach, -1));
            for (; it != m_flatByGrey.end() && it->first <= grey + reach; ++it)
                hits.push_back(it->second);
        } else {
            m_index.queryAny(si.feature.variantHashes.constData(), int(si.feature.variantHashes.size()), hits,
                             scratch);
            for (int &h : hits)
                h = m_ownerOf[size_t(h)];
        }
    }

private:
    static std::vector<quint64> indexedHashes(const std::vector<ImageSlot> &images, const std::vector<int> &order,
                                              std::vector<int> &ownerOf,
                                              std::vector<std::pair<double, int>> &flatByGrey)
    {
        std::vector<quint64> indexed;
        for (const int i : order) {
            if (isFlat(images[size_t(i)])) {
                flatByGrey.emplace_back(meanGrey(images[size_t(i)].histogram), i);
                continue;
            }
            for (const quint64 v : images[size_t(i)].feature.variantHashes) {
                indexed.push_back(v);
                ownerOf.push_back(i);
            }
        }
        return indexed;
    }

    const std::vector<ImageSlot> &m_images;
    // Declared before the index, which is built from the lists they fill.
    std::vector<int> m_ownerOf;
    std::vector<std::pair<double, int>> m_flatByGrey;
    const HammingIndex m_index;
};

// How many pictures each one matches by the whole pair test, and how near
// (the sum over its matches of how many bits each is within the threshold);
// false when cancelled. Every pair that may match is tested, so the work is
// shared by the pool's threads. Twins (the same features and the same facts
// the pair test reads, as many copies of one file have) match alike: the
// first of them is counted for all, and tested once against each other
// class of twins.
bool countMatches(const FileEntry *entries, const std::vector<ImageSlot> &images, const std::vector<int> &order,
                  const MatchLookup &lookup, const ScanOptions &options, QThreadPool *pool,
                  const CancelPredicate &isCancelled, std::vector<int> &matches, std::vector<int> &nearness)
{
    const size_t n = images.size();
    const std::vector<int> twinOf = twinClasses(entries, images, order);
    std::vector<int> twins(n, 0);
    std::vector<int> heads;
    for (const int i : order) {
        if (++twins[size_t(twinOf[size_t(i)])] == 1)
            heads.push_back(i);
    }
    matches.assign(n, 0);
    nearness.assign(n, 0);
    const int workers = std::max(1, pool ? pool->maxThreadCount() : 1);
    std::vector<int> shares(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w)
        shares[size_t(w)] = w;
    std::atomic<bool> stopped {false};
    auto count = [&](int share) {
        // The heads are dealt out in turn, so that a cluster of many
        // pictures near one another falls to every share.
        std::vector<int> classSeen(n, -1);
        std::vector<int> found;
        HammingIndex::Scratch scratch;
        for (size_t k = size_t(share); k < heads.size(); k += size_t(workers)) {
            if ((k / size_t(workers)) % 64 == 0 && isCancelledNow(isCancelled)) {
                stopped = true;
                return;
            }
            const int i = heads[k];
            lookup.mayMatch(i, found, scratch);
            int total = 0;
            int near = 0;
            for (const int j : found) {
                const int c = twinOf[size_t(j)];
                if (classSeen[size_t(c)] == i || (c == i && twins[size_t(c)] == 1))
                    continue;
                classSeen[size_t(c)] = i;
                const int d = pairDistance(entries[i], images[size_t(i)], entries[c], images[size_t(c)], options);
                if (d < 0)
                    continue;
                const int times = c == i ? twins[size_t(c)] - 1 : twins[size_t(c)];
                total += times;
                near += times * (options.similarThreshold + 1 - d);
            }
            matches[size_t(i)] = total;
            nearness[size_t(i)] = near;
        }
    };
    if (workers > 1)
        QtConcurrent::blockingMap(pool, shares, count);
    else
        count(0);
    if (stopped)
        return false;
    for (const int i : order) {
        matches[size_t(i)] = matches[size_t(twinOf[size_t(i)])];
        nearness[size_t(i)] = nearness[size_t(twinOf[size_t(i)])];
    }
    return true;
}

// Who is a seed, and the seed of every member (-1 for the rest); false
// when cancelled.
bool assignSeeds(const FileEntry *entries, const std::vector<ImageSlot> &images, const std::vector<int> &order,
                 const ScanOptions &options, QThreadPool *pool, const CancelPredicate &isCancelled,
                 std::vector<char> &isSeed, std::vector<int> &seedOf)
{
    const size_t n = images.size();
    std::vector<int> rank(n, 0);
    for (size_t r = 0; r < order.size(); ++r)
        rank[size_t(order[r])] = int(r);
    const MatchLookup lookup(images, order, std::max(0, options.similarThreshold));

    enum Role : char { Free, Seed, Member };
    std::vector<char> role(n, Free);
    seedOf.assign(n, -1);
    std::vector<int> distanceToSeed(n, 0);
    // A negative threshold matches nothing.
    if (options.similarThreshold >= 0) {
        // The picture with the most matches seeds first: it is the one its
        // copies gather round, where the largest file may be a copy (made
        // larger, or watermarked) that reaches only a few of them and would
        // take the original away from the rest. Among as many matches the
        // nearer seeds first; then the order by size holds.
        std::vector<int> matches;
        std::vector<int> nearness;
        if (!countMatches(entries, images, order, lookup, options, pool, isCancelled, matches, nearness))
            return false;
        std::vector<int> seeds = order;
        std::stable_sort(seeds.begin(), seeds.end(), [&](int a, int b) {
            if (matches[size_t(a)] != matches[size_t(b)])
                return matches[size_t(a)] > matches[size_t(b)];
            return nearness[size_t(a)] > nearness[size_t(b)];
        });

        std::vector<int> lastSeen(n, -1);
        std::vector<int> hits;
        std::vector<int> candidates;
        HammingIndex::Scratch scratch;
        for (const int seed : seeds) {
            if (isCancelledNow(isCancelled))
                return false;
            if (role[size_t(seed)] != Free)
                continue;
            role[size_t(seed)] = Seed;
            const ImageSlot &ss = images[size_t(seed)];
            lookup.mayMatch(seed, hits, scratch);
            candidates.clear();
            for (const int j : hits) {
                if (j == seed || lastSeen[size_t(j)] == seed || role[size_t(j)] == Seed)
                    continue;
                lastSeen[size_t(j)] = seed;
                candidates.push_back(j);
            }
            std::sort(candidates.begin(), candidates.end(),
                      [&](int a, int b) { return rank[size_t(a)] < rank[size_t(b)]; });
            for (const int j : candidates) {
                const int d = pairDistance(entries[seed], ss, entries[j], images[size_t(j)], options);
                if (d < 0)
                    continue;
                // A member goes to the nearest seed that takes it; on a tie
                // it stays with the first.
                if (role[size_t(j)] == Free || d < distanceToSeed[size_t(j)]) {
                    role[size_t(j)] = Member;
                    seedOf[size_t(j)] = seed;
                    distanceToSeed[size_t(j)] = d;
                }
            }
        }
    }
    isSeed.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        isSeed[i] = role[i] == Seed;
        if (role[i] != Member)
            seedOf[i] = -1;
    }
    return true;
}

// One group per seed that kept a member: the seed first, then its members
// in seed order.
QList<DuplicateGroup> makeGroups(const FileEntry *entries, const std::vector<int> &order,
                                 const std::vector<char> &isSeed, const std::vector<int> &seedOf,
                                 qint64 &reclaimable)
{
    std::vector<std::vector<int>> membersOf(seedOf.size());
    for (const int i : order) {
        if (seedOf[size_t(i)] >= 0)
            membersOf[size_t(seedOf[size_t(i)])].push_back(i);
    }
    QList<DuplicateGroup> groups;
    reclaimable = 0;
    for (const int seed : order) {
        const std::vector<int> &members = membersOf[size_t(seed)];
        if (!isSeed[size_t(seed)] || members.empty())
            continue; // a lone seed makes no group
        QList<FileEntry> groupFiles {entries[seed]};
        for (const int m : members)
            groupFiles.append(entries[m]);
        DuplicateGroup out = ScanContext::makeGroup(
            QStringLiteral("img-%1").arg(entries[seed].imageHash(), 16, 16, QLatin1Char('0')), std::move(groupFiles));
        reclaimable += out.reclaimableBytes;
        groups.append(std::move(out));
    }
    return groups;
}

} // namespace

ScanResult scanSimilarImages(QList<FileEntry> files, const ScanOptions &options, const ScanContext &context)
{
    ScanResult result;
    const qint64 n = files.size();
    result.filesScanned = n;
    result.candidateFiles = n;
    context.report(n, 0, n, QString(), Phase::ImageHash);

    files.detach();
    FileEntry *entries = files.data();
    std::vector<ImageSlot> images(static_cast<size_t>(n));
    computeFeatures(entries, images, options, context);
    if (isCancelledNow(context.isCancelled()))
        return result;

    const std::vector<int> order = seedOrder(entries, images);
    std::vector<char> isSeed;
    std::vector<int> seedOf;
    if (!assignSeeds(entries, images, order, options, context.pool(), context.isCancelled(), isSeed, seedOf))
        return result;

    qint64 reclaimable = 0;
    QList<DuplicateGroup> groups = makeGroups(entries, order, isSeed, seedOf, reclaimable);
    files.clear();

    sortGroupsByReclaimable(groups);
    result.groups = std::move(groups);
    result.reclaimableBytes = reclaimable;
    return result;
}

} // namespace KestroCore
