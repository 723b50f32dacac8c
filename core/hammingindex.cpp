#include "core/hammingindex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KestroCore {
namespace {

// At least three bands, so that a band's table has at most 2^22 slots.
constexpr int kMinBands = 3;
// What clearing and summing one table slot costs next to one probe.
constexpr double kSlotCost = 0.05;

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

} // namespace

HammingIndex::HammingIndex(std::vector<quint64> hashes, int threshold)
    : m_hashes(std::move(hashes))
    , m_threshold(std::clamp(threshold, 0, 64))
{
    // Expected cost with m bands, taking one query per entry: its probes and
    // the entries they hit that turn out farther than the threshold (a
    // random entry matches a probed w-bit key with chance 2^-w), and
    // setting up the tables.
    const double n = double(m_hashes.size());
    int best = kMinBands;
    double bestCost = std::numeric_limits<double>::max();
    for (int m = kMinBands; m <= std::max(kMinBands, std::min(64, m_threshold + 1)); ++m) {
        const int narrow = 64 / m;
        const int wide = narrow + (64 % m ? 1 : 0);
        const int r = m_threshold / m;
        const double perQuery = m * probesPerBand(wide, r) * (1.0 + n / std::pow(2.0, narrow));
        const double cost = n * perQuery + kSlotCost * m * std::pow(2.0, wide);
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
        band.mask = (1u << band.width) - 1u;
        shift += band.width;
        build(band);
    }
    m_seenStamp.assign(m_hashes.size(), 0);
}

void HammingIndex::build(Band &band) const
{
    // A counting sort by key.
    band.starts.assign(size_t(band.mask) + 2, 0);
    for (const quint64 h : m_hashes)
        ++band.starts[(quint32(h >> band.shift) & band.mask) + 1];
    for (size_t k = 1; k < band.starts.size(); ++k)
        band.starts[k] += band.starts[k - 1];
    band.hashes.resize(m_hashes.size());
    band.positions.resize(m_hashes.size());
    std::vector<quint32> fill(band.starts.begin(), band.starts.end() - 1);
    for (size_t i = 0; i < m_hashes.size(); ++i) {
        const quint32 key = quint32(m_hashes[i] >> band.shift) & band.mask;
        const quint32 at = fill[key]++;
        band.hashes[at] = m_hashes[i];
        band.positions[at] = int(i);
    }
}

void HammingIndex::collectKeys(quint32 key, int width, int from, int left, std::vector<quint32> &keys) const
{
    keys.push_back(key);
    if (left == 0)
        return;
    for (int bit = from; bit < width; ++bit)
        collectKeys(key ^ (1u << bit), width, bit + 1, left - 1, keys);
}

void HammingIndex::query(quint64 query, std::vector<int> &out) const
{
    queryAny(&query, 1, out);
}

void HammingIndex::collectProbes(const quint64 *queries, int count, Scratch &scratch) const
{
    // The probes are independent: the table lines of all queries and bands,
    // then the entries they point at, are asked for before any is used, so
    // that the cache misses overlap instead of following each other.
    scratch.probes.clear();
    for (int q = 0; q < count; ++q) {
        for (size_t b = 0; b < m_bands.size(); ++b) {
            const Band &band = m_bands[b];
            scratch.keys.clear();
            collectKeys(quint32(queries[q] >> band.shift) & band.mask, band.width, 0, m_radius, scratch.keys);
            for (const quint32 k : scratch.keys) {
                __builtin_prefetch(&band.starts[k]);
                scratch.probes.push_back({k, quint8(b), q, 0, 0});
            }
        }
    }
    for (Probe &p : scratch.probes) {
        const Band &band = m_bands[p.band];
        p.begin = band.starts[p.key];
        p.end = band.starts[p.key + 1];
        if (p.begin < p.end)
            __builtin_prefetch(&band.hashes[p.begin]);
    }
}

void HammingIndex::queryAny(const quint64 *queries, int count, std::vector<int> &out) const
{
    if (m_hashes.empty() || count <= 0)
        return;
    if (++m_stamp == 0) {
        // The stamp wrapped: old marks could pass for this query's.
        std::fill(m_seenStamp.begin(), m_seenStamp.end(), 0);
        m_stamp = 1;
    }
    collectProbes(queries, count, m_scratch);
    for (const Probe &p : m_scratch.probes) {
        const Band &band = m_bands[p.band];
        const quint64 query = queries[p.query];
        for (quint32 e = p.begin; e < p.end; ++e) {
            if (hammingDistance(band.hashes[e], query) > m_threshold)
                continue;
            const int position = band.positions[e];
            if (m_seenStamp[size_t(position)] == m_stamp)
                continue;
            m_seenStamp[size_t(position)] = m_stamp;
            out.push_back(position);
        }
    }
}

void HammingIndex::queryAny(const quint64 *queries, int count, std::vector<int> &out, Scratch &scratch) const
{
    if (m_hashes.empty() || count <= 0)
        return;
    collectProbes(queries, count, scratch);
    for (const Probe &p : scratch.probes) {
        const Band &band = m_bands[p.band];
        const quint64 query = queries[p.query];
        for (quint32 e = p.begin; e < p.end; ++e) {
            if (hammingDistance(band.hashes[e], query) <= m_threshold)
                out.push_back(band.positions[e]);
        }
    }
}

} // namespace KestroCore
