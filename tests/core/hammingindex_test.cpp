/*
 * Holds the index against a brute-force scan: seeded hash sets are searched at four thresholds,
 * and the entries the index reports must equal those found by comparing all pairs. The same index
 * then answers queries of three hashes at a time, first alone and then from four threads that each
 * bring their own scratch. A separate test covers the distance function, an empty index and the
 * largest threshold.
 */
#include "core/hammingindex.h"

#include <QRandomGenerator>

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <utility>
#include <vector>

using namespace KestroCore;

namespace {

class HammingIndexProperty : public ::testing::TestWithParam<int>
{
};

// Random hashes, and for a third of them a near copy a few bits away, so
// that every threshold has pairs to find besides the chance ones.
std::vector<quint64> hashSet(int count, quint32 seed)
{
    QRandomGenerator rng(seed);
    std::vector<quint64> hashes;
    hashes.reserve(size_t(count));
    // With a count of 3000 the last round makes a hash and its copy, 3001 in all, which the resize
    // below cuts back.
    while (int(hashes.size()) < count) {
        const quint64 h = rng.generate64();
        hashes.push_back(h);
        if (hashes.size() % 3 == 0) {
            quint64 copy = h;
            // Zero to eleven flips; a bit drawn twice flips back, so the copy lies at most 11 bits
            // away.
            for (int k = int(rng.bounded(12)); k > 0; --k)
                copy ^= quint64(1) << rng.bounded(64);
            hashes.push_back(copy);
        }
    }
    hashes.resize(size_t(count));
    hashes.push_back(hashes.front()); // an exact duplicate
    return hashes;
}

} // namespace

TEST_P(HammingIndexProperty, ReturnsExactlyTheBruteForcePairs)
{
    const int threshold = GetParam();
    const std::vector<quint64> hashes = hashSet(3000, quint32(threshold) + 11);
    const HammingIndex index(hashes, threshold);
    std::set<std::pair<int, int>> expected;
    std::set<std::pair<int, int>> found;
    std::vector<int> out;
    for (int i = 0; i < int(hashes.size()); ++i) {
        for (int j = 0; j < int(hashes.size()); ++j) {
            if (hammingDistance(hashes[size_t(i)], hashes[size_t(j)]) <= threshold)
                expected.insert({i, j});
        }
        out.clear();
        index.query(hashes[size_t(i)], out);
        std::vector<int> sorted = out;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an entry came twice";
        for (const int j : out)
            found.insert({i, j});
    }
    EXPECT_EQ(found, expected);
    // Each hash finds itself; the duplicate adds (0, 3000) and (3000, 0), so this holds even at
    // threshold 0.
    EXPECT_GT(expected.size(), hashes.size()) << "the set has no pairs to find";

    // Several queries at once: the union of their pairs, each entry once.
    for (int i = 0; i + 3 <= int(hashes.size()); i += 97) {
        std::set<int> union_;
        for (int q = i; q < i + 3; ++q) {
            for (int j = 0; j < int(hashes.size()); ++j) {
                if (hammingDistance(hashes[size_t(q)], hashes[size_t(j)]) <= threshold)
                    union_.insert(j);
            }
        }
        out.clear();
        index.queryAny(&hashes[size_t(i)], 3, out);
        EXPECT_EQ(out.size(), union_.size());
        EXPECT_EQ(std::set<int>(out.begin(), out.end()), union_);
    }

    // The query with scratch of its own, from several threads at once:
    // the same entries (some may come more than once).
    std::vector<std::set<int>> shared(hashes.size());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            HammingIndex::Scratch scratch;
            std::vector<int> mine;
            // Each i belongs to one thread, so no two threads write the same set and no lock is
            // needed. The bound keeps all three hashes inside the vector.
            for (int i = t; i + 3 <= int(hashes.size()); i += 4) {
                mine.clear();
                index.queryAny(&hashes[size_t(i)], 3, mine, scratch);
                shared[size_t(i)].insert(mine.begin(), mine.end());
            }
        });
    }
    // The sets may be read here only after every thread has ended.
    for (std::thread &t : threads)
        t.join();
    for (int i = 0; i + 3 <= int(hashes.size()); i += 97) {
        out.clear();
        index.queryAny(&hashes[size_t(i)], 3, out);
        EXPECT_EQ(shared[size_t(i)], std::set<int>(out.begin(), out.end())) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, HammingIndexProperty, ::testing::Values(0, 5, 10, 22));

TEST(HammingIndex, BitCountAndEdges)
{
    EXPECT_EQ(hammingDistance(0, ~quint64(0)), 64);
    EXPECT_EQ(hammingDistance(0x8000000000000001ull, 0), 2);
    std::vector<int> out;
    // An empty index must add nothing to the result.
    HammingIndex(std::vector<quint64> {}, 5).query(1, out);
    EXPECT_TRUE(out.empty());
    // Threshold 64 reaches everything.
    const HammingIndex all(std::vector<quint64> {0, ~quint64(0), 0x5555555555555555ull}, 64);
    all.query(0x0123456789abcdefull, out);
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<int> {0, 1, 2}));
}
