#include "core/hammingindex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KestroCore {
namespace {

double combinations(int n, int k)
{
    double c = 1;
    for (int i = 0; i < k; ++i)
        c = c * double(n - i) / double(i + 1);
    return c;
}

// Keys within radius r of one key of w bits.
double probesPerBand(int w, int r)
{
    double p = 0;
    for (int k = 0; k <= std::min(r, w); ++k)
        p += combinations(w, k);
    return p;
}

quint32 mix(quint32 key)
{
    key ^= key >> 16;
    key *= 0x7feb352du;
    key ^= key >> 15;
    key *= 0x846ca68bu;
    key ^= key >> 16;
    return key;
}

} // namespace

HammingIndex::HammingIndex(std::vector<quint64> hashes, int threshold)
    : m_hashes(std::move(hashes))
    , m_threshold(std::clamp(threshold, 0, 64))
{
    // Cost of one query with m bands: the probes, and the entries they hit
    // that turn out farther than the threshold (a random entry matches a
    // probed w-bit key with chance 2^-w).
    const double n = double(m_hashes.size());
    int best = 2;
    double bestCost = std::numeric_limits<double>::max();
    for (int m = 2; m <= std::max(2, std::min(64, m_threshold + 1)); ++m) {
        const int narrow = 64 / m;
        const int wide = narrow + (64 % m ? 1 : 0);
        const int r = m_threshold / m;
        const double probes = probesPerBand(wide, r);
        const double cost = m * probes * (1.0 + n / std::pow(2.0, narrow));
        if (cost < bestCost) {
            bestCost = cost;
            best = m;
        }
    }
    m_radius = m_threshold / best;
    m_bands.resize(size_t(best));
    int shift = 0;
    for (int k = 0; k < best; ++k) {
        Band &band = m_bands[size_t(k)];
        band.shift = shift;
        band.width = 64 / best + (k < 64 % best ? 1 : 0);
        band.mask = band.width >= 32 ? 0xFFFFFFFFu : ((1u << band.width) - 1u);
        shift += band.width;
        build(band);
    }
    m_seenStamp.assign(m_hashes.size(), 0);
}

void HammingIndex::build(Band &band) const
{
    const int n = int(m_hashes.size());
    std::vector<std::pair<quint32, int>> keyed(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        keyed[size_t(i)] = {quint32(m_hashes[size_t(i)] >> band.shift) & band.mask, i};
    std::sort(keyed.begin(), keyed.end());

    size_t distinct = 0;
    for (int i = 0; i < n; ++i) {
        if (i == 0 || keyed[size_t(i)].first != keyed[size_t(i - 1)].first)
            ++distinct;
    }
    size_t slots = 16;
    while (slots < distinct * 2)
        slots *= 2;
    band.slotKeys.assign(slots, 0);
    band.slotBuckets.assign(slots, -1);
    band.slotMask = quint32(slots - 1);
    band.entries.resize(size_t(n));
    band.starts.clear();
    band.starts.reserve(distinct + 1);
    for (int i = 0; i < n; ++i) {
        const quint32 key = keyed[size_t(i)].first;
        if (i == 0 || key != keyed[size_t(i - 1)].first) {
            const int bucket = int(band.starts.size());
            band.starts.push_back(i);
            quint32 slot = mix(key) & band.slotMask;
            while (band.slotBuckets[slot] >= 0)
                slot = (slot + 1) & band.slotMask;
            band.slotKeys[slot] = key;
            band.slotBuckets[slot] = bucket;
        }
        band.entries[size_t(i)] = keyed[size_t(i)].second;
    }
    band.starts.push_back(n);
}

void HammingIndex::probe(const Band &band, quint32 key, quint64 query, std::vector<int> &out) const
{
    quint32 slot = mix(key) & band.slotMask;
    while (true) {
        const int bucket = band.slotBuckets[slot];
        if (bucket < 0)
            return;
        if (band.slotKeys[slot] == key) {
            for (int e = band.starts[size_t(bucket)]; e < band.starts[size_t(bucket) + 1]; ++e) {
                const int i = band.entries[size_t(e)];
                if (m_seenStamp[size_t(i)] == m_stamp)
                    continue;
                m_seenStamp[size_t(i)] = m_stamp;
                if (hammingDistance(m_hashes[size_t(i)], query) <= m_threshold)
                    out.push_back(i);
            }
            return;
        }
        slot = (slot + 1) & band.slotMask;
    }
}

void HammingIndex::enumerate(const Band &band, quint32 key, int from, int left, quint64 query,
                             std::vector<int> &out) const
{
    probe(band, key, query, out);
    if (left == 0)
        return;
    for (int bit = from; bit < band.width; ++bit)
        enumerate(band, key ^ (1u << bit), bit + 1, left - 1, query, out);
}

void HammingIndex::query(quint64 query, std::vector<int> &out) const
{
    if (m_hashes.empty())
        return;
    if (++m_stamp == 0) {
        // The stamp wrapped: old marks could pass for this query's.
        std::fill(m_seenStamp.begin(), m_seenStamp.end(), 0);
        m_stamp = 1;
    }
    for (const Band &band : m_bands)
        enumerate(band, quint32(query >> band.shift) & band.mask, 0, m_radius, query, out);
}

} // namespace KestroCore
