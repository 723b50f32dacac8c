#pragma once

// Finds every indexed 64-bit hash within a Hamming distance of a query,
// without comparing the query with all of them (multi-index hashing). The
// 64 bits are cut into m bands; two hashes within distance t differ in at
// least one band by at most t / m bits (pigeonhole), so only entries that
// come that close in some band are looked at, and each of those is checked
// on all 64 bits. m is chosen from t and the number of entries so that the
// probes per band and the entries they find stay few; with m >= 3 no band
// is wider than 22 bits, so each is a plain table indexed by its key.

#include <QtGlobal>

#include <cstdint>
#include <utility>
#include <vector>

namespace KestroCore {

inline int hammingDistance(quint64 a, quint64 b)
{
    // Bit count without the popcnt instruction, which the baseline x86-64
    // target lacks: the library call the builtin falls back to is several
    // times slower.
    quint64 x = a ^ b;
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((x * 0x0101010101010101ull) >> 56);
}

class HammingIndex
{
public:
    // threshold: the largest distance any query asks for (0..64).
    HammingIndex(std::vector<quint64> hashes, int threshold);

    // Appends to out the position in the constructor's list of every hash
    // within threshold of query, each once, in no particular order. Not
    // thread-safe: it keeps scratch state between calls (see Scratch).
    void query(quint64 query, std::vector<int> &out) const;
    // The same for several queries at once: every hash within threshold of
    // any of them, each once. Faster than one query after another.
    void queryAny(const quint64 *queries, int count, std::vector<int> &out) const;

    struct Probe {
        quint32 key;
        quint8 band;
        int query;
        quint32 begin;
        quint32 end;
    };
    // What one caller of the thread-safe query works in; one per thread.
    struct Scratch {
        std::vector<quint32> keys;
        std::vector<Probe> probes;
    };
    // queryAny for any number of threads at once, each with its own
    // scratch. A hash found through more than one band or query may be
    // listed more than once.
    void queryAny(const quint64 *queries, int count, std::vector<int> &out, Scratch &scratch) const;

private:
    // Keys are at most 22 bits wide (m >= 3), so every band is addressed
    // directly: the entries with key k are [starts[k] .. starts[k + 1]) of
    // hashes (what a probe reads) and positions (read only on a match).
    struct Band {
        int shift = 0;
        int width = 0;
        quint32 mask = 0;
        std::vector<quint32> starts;
        std::vector<quint64> hashes;
        std::vector<int> positions;
    };

    void build(Band &band) const;
    void collectKeys(quint32 key, int width, int from, int left, std::vector<quint32> &keys) const;
    void collectProbes(const quint64 *queries, int count, Scratch &scratch) const;

    std::vector<quint64> m_hashes;
    int m_threshold = 0;
    int m_radius = 0;
    std::vector<Band> m_bands;
    mutable std::vector<quint32> m_seenStamp;
    mutable quint32 m_stamp = 0;
    mutable Scratch m_scratch;
};

} // namespace KestroCore
