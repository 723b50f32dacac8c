/*
 * Turns decoded pictures into 64-bit perceptual hashes and packed grey histograms, and measures
 * how far two histograms lie apart. The functions that take a path decode the file once and hand
 * the result to the FromDecoded functions. OpenCV pictures are reduced to a 32x32 float base for
 * the DCT hash, and their variants are turned from that base; a picture with a fallback grey image
 * takes the Qt route instead. The histogram measures first read a GreyProfile of quantiles and
 * then compare profiles. The hash form is one process-wide setting that affects the DCT hashes
 * made after it changes.
 */
#include "core/imagehash.h"

#include "core/imagedecode.h"
#include "core/scanrecords.h"

#include <QImage>
#include <QTransform>
#include <QVarLengthArray>
#include <QtEndian>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>

namespace KestroCore {
namespace {

constexpr int kHashBlock = 8;      // of the DCT, the 8x8 low frequencies count
constexpr int kHistogramBins = 64; // grey >> 2
constexpr int kHistogramBytes = kHistogramBins * int(sizeof(float));

// The aspect ratio is ignored so that the result has exactly w by h pixels, which the fixed loops
// of the callers count on.
QImage scaledGray(const QImage &image, int w, int h)
{
    const QImage s = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (s.isNull())
        return {};
    // Smooth scaling may hand back another pixel format, while the callers read one byte per
    // pixel, so the grey conversion comes after it.
    return greyImageOf(s);
}

// The fixed byte order lets stored histograms be read on a host of either endianness.
QByteArray packHistogram(const float (&bins)[kHistogramBins])
{
    QByteArray out(kHistogramBytes, Qt::Uninitialized);
    qToLittleEndian<float>(bins, kHistogramBins, out.data());
    return out;
}

// Counts the grey pixels of a thumbnail, row by row, into the 64 bins.
template<typename RowFn>
bool histogramFromRows(int rows, int cols, RowFn row, QByteArray &out)
{
    float bins[kHistogramBins] = {};
    for (int r = 0; r < rows; ++r) {
        const uchar *line = row(r);
        // A byte shifted right by two lies in 0..63, so the index stays inside bins; grey 200
        // counts in bin 50.
        for (int c = 0; c < cols; ++c)
            bins[line[c] >> 2] += 1.0f;
    }
    const float total = float(rows * cols);
    // Without pixels there is nothing to divide by; out is left as it was.
    if (total < 1.0f)
        return false;
    for (float &b : bins)
        b /= total;
    out = packHistogram(bins);
    return true;
}

// Keeps the list free of zeros and repeats. A turned form whose hash was already found unturned
// adds neither a hash nor a quarter-turn bit.
void appendVariant(quint64 hash, bool quarterTurn, QSet<quint64> &seen, QList<quint64> &out, quint8 *quarterTurns)
{
    if (hash == 0 || seen.contains(hash))
        return;
    seen.insert(hash);
    // The bit is the index the hash is about to get, so it must be set before the append: with two
    // hashes in out, a quarter turn sets bit 2, value 4. The mask has eight bits, enough for two
    // mirror forms in four orientations each.
    if (quarterTurn && quarterTurns && out.size() < 8)
        *quarterTurns = quint8(*quarterTurns | (1u << out.size()));
    out.append(hash);
}

// Relaxed order is enough because the value guards no other data. A hash reads it once, so a
// switch cannot mix two forms within one hash.
std::atomic<int> g_hashForm {int(PerceptualHashForm::Mean)};

// The DCT hash of a 32x32 float reduction: bit i is set when low-frequency
// coefficient i lies above the middle of the 63 (their mean or median).
bool hashFromBase(const cv::Mat &base, quint64 &hash)
{
    // The 32x32 single-channel float form is a precondition of everything below; hash is written
    // only on success.
    if (base.empty() || base.rows != kHashSide || base.cols != kHashSide || base.type() != CV_32F)
        return false;
    try {
        cv::Mat freq;
        cv::dct(base, freq, 0);
        double values[kHashBlock * kHashBlock - 1];
        int k = 0;
        for (int r = 0; r < kHashBlock; ++r) {
            for (int c = 0; c < kHashBlock; ++c) {
                if (r == 0 && c == 0)
                    continue; // the mean brightness says nothing about the picture
                // Row by row with the first coefficient left out, (r, c) lands at index r * 8 + c
                // - 1: (0, 1) becomes bit 0 and (7, 7) becomes bit 62.
                values[k++] = double(freq.at<float>(r, c));
            }
        }
        double middle = 0;
        if (g_hashForm.load(std::memory_order_relaxed) == int(PerceptualHashForm::Median)) {
            double sorted[kHashBlock * kHashBlock - 1];
            std::copy(values, values + k, sorted);
            // nth_element reorders its input, hence the copy: values must keep its order, since
            // the index is the bit number. Index 31 of 63 leaves 31 values on either side.
            std::nth_element(sorted, sorted + k / 2, sorted + k);
            middle = sorted[k / 2];
        } else {
            double sum = 0;
            for (int i = 0; i < k; ++i)
                sum += values[i];
            middle = sum / 63.0;
        }
        quint64 h = 0;
        for (int i = 0; i < k; ++i) {
            // Strictly above, so coefficients that are all zero set no bit and the hash is 0.
            if (values[i] > middle)
                h |= quint64(1) << i;
        }
        hash = h;
        return true;
    } catch (...) {
        return false;
    }
}

// The variants of a picture from its 32x32 reduction: a quarter turn or a
// mirror commutes with the area reduction, so turning the reduction is
// turning the picture, at a thousandth of the cost.
void collectBaseVariants(const cv::Mat &base, bool rotations, bool flips, QSet<quint64> &seen,
                         QList<quint64> &out, quint8 *quarterTurns)
{
    // A form that cannot be hashed is left out; the others are still tried.
    const auto add = [&](const cv::Mat &form, bool quarterTurn) {
        quint64 h = 0;
        if (hashFromBase(form, h))
            appendVariant(h, quarterTurn, seen, out, quarterTurns);
    };
    QVarLengthArray<cv::Mat, 2> bases;
    // The unturned picture goes first, so its hash, when non-zero and new, comes before those of
    // its variants.
    bases.append(base);
    if (flips) {
        cv::Mat mirror;
        // Flip code 1 mirrors left to right. A top-bottom mirror needs no base of its own: it is
        // this one turned by 180 degrees.
        cv::flip(base, mirror, 1);
        bases.append(mirror);
    }
    static const int turns[] = {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_COUNTERCLOCKWISE};
    for (const cv::Mat &b : bases) {
        add(b, false);
        if (!rotations)
            continue;
        for (const int turn : turns) {
            cv::Mat turned;
            cv::rotate(b, turned, turn);
            // A half turn keeps width and height in place, so it is not marked as a quarter turn.
            add(turned, turn != cv::ROTATE_180);
        }
    }
}

float spreadOf(const cv::Mat &base)
{
    if (base.empty())
        return 0;
    try {
        cv::Scalar mean;
        cv::Scalar deviation;
        cv::meanStdDev(base, mean, deviation);
        return float(deviation[0]);
    } catch (...) {
        return 0;
    }
}

// The quantile function of a histogram at the middle of kQuantiles equal
// slices of probability: grey values, linear within each bin of four.
constexpr int kQuantiles = 64;
// The header spells the array length out as a number; this stops the build if the two lengths
// part.
static_assert(kQuantiles == std::tuple_size<decltype(GreyProfile::quantiles)>::value);

// Sums the bins up and walks the sums once to find the grey value at each probability. With all
// pixels in bin 50, the walk stops there for every k: the first quantile is (50 + 0.5 / 64) * 4,
// about 200.03, and the last about 203.97.
bool quantilesOf(const QByteArray &histogram, std::array<float, kQuantiles> &out)
{
    if (histogram.size() < kHistogramBytes)
        return false;
    double cumulative[kHistogramBins + 1] = {0};
    for (int i = 0; i < kHistogramBins; ++i) {
        const float share = qFromLittleEndian<float>(histogram.constData() + i * int(sizeof(float)));
        // Negative shares count as 0, which keeps the sums from falling. The argument order
        // matters: with 0.0 first, a NaN share gives 0 as well.
        cumulative[i + 1] = cumulative[i] + std::max(0.0, double(share));
    }
    const double total = cumulative[kHistogramBins];
    if (!(total > 1e-9))
        return false;
    int bin = 0;
    for (int k = 0; k < kQuantiles; ++k) {
        // Scaled by the total, so the shares need not add up to exactly 1.
        const double p = (k + 0.5) / kQuantiles * total;
        // p grows with k, so bin only moves forward and is not reset between quantiles.
        while (bin < kHistogramBins - 1 && cumulative[bin + 1] < p)
            ++bin;
        const double inBin = cumulative[bin + 1] - cumulative[bin];
        const double t = inBin > 0 ? (p - cumulative[bin]) / inBin : 0.5;
        out[size_t(k)] = float((bin + std::clamp(t, 0.0, 1.0)) * 4.0);
    }
    return true;
}

} // namespace

// When the histogram cannot be read, the deviation keeps its initial -1 and valid() is false. All
// pixels in bin 50 give mean 202 and deviation about 1.15, the spread of one bin's width.
GreyProfile greyProfileOf(const QByteArray &histogram)
{
    GreyProfile p;
    if (!quantilesOf(histogram, p.quantiles))
        return p;
    double mean = 0;
    for (const float v : p.quantiles)
        mean += v;
    mean /= kQuantiles;
    double variance = 0;
    for (const float v : p.quantiles)
        variance += (v - mean) * (v - mean);
    p.mean = mean;
    p.deviation = std::sqrt(variance / kQuantiles);
    return p;
}

// The mean absolute gap between matching quantiles: all pixels in bin 50 against all in bin 25
// gives 100. Callers must test for a negative result before comparing with an upper limit, which
// -1 would pass.
double greyDistance(const GreyProfile &a, const GreyProfile &b)
{
    if (!a.valid() || !b.valid())
        return -1;
    double sum = 0;
    for (int k = 0; k < kQuantiles; ++k)
        sum += std::fabs(double(a.quantiles[size_t(k)]) - double(b.quantiles[size_t(k)]));
    return sum / kQuantiles;
}

// If b is a moved up by five bins without clipping, the means differ by 20 and the deviations
// agree, so each term cancels and the distance is 0.
double greyShapeDistance(const GreyProfile &a, const GreyProfile &b)
{
    if (!a.valid() || !b.valid())
        return -1;
    // A flat picture has no spread to divide by; one grey level stands in.
    const double ia = 1.0 / std::max(1.0, a.deviation);
    const double ib = 1.0 / std::max(1.0, b.deviation);
    double sum = 0;
    for (int k = 0; k < kQuantiles; ++k)
        sum += std::fabs((a.quantiles[size_t(k)] - a.mean) * ia - (b.quantiles[size_t(k)] - b.mean) * ib);
    return sum / kQuantiles;
}

double greyLinearity(const GreyProfile &a, const GreyProfile &b)
{
    if (!a.valid() || !b.valid())
        return -1;
    // The first and the last bin hold what a brightened or darkened copy
    // clipped; its quantiles there say nothing about the map.
    constexpr double kLow = 4.0;
    constexpr double kHigh = 4.0 * (kHistogramBins - 1);
    double x[kQuantiles];
    double y[kQuantiles];
    int n = 0;
    for (int k = 0; k < kQuantiles; ++k) {
        const double u = a.quantiles[size_t(k)];
        const double v = b.quantiles[size_t(k)];
        // A quantile is dropped from both sides when either value is outside, so x[n] and y[n]
        // stay a pair of the same probability.
        if (u >= kLow && u < kHigh && v >= kLow && v < kHigh) {
            x[n] = u;
            y[n] = v;
            ++n;
        }
    }
    // At least 8 of the 64 pairs must remain.
    if (n < kQuantiles / 8)
        return -1;
    double mx = 0;
    double my = 0;
    for (int k = 0; k < n; ++k) {
        mx += x[k];
        my += y[k];
    }
    mx /= n;
    my /= n;
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    for (int k = 0; k < n; ++k) {
        sxx += (x[k] - mx) * (x[k] - mx);
        syy += (y[k] - my) * (y[k] - my);
        sxy += (x[k] - mx) * (y[k] - my);
    }
    // Without variation on one side the correlation is undefined; one that does not rise is no
    // brightness or contrast change either.
    if (sxx <= 1e-9 || syy <= 1e-9 || sxy <= 0)
        return -1;
    const double r = sxy / std::sqrt(sxx * syy);
    // Rounding can push r just past 1, and the max keeps the root from becoming NaN. For r = 0.99
    // the result is about 0.14.
    return std::sqrt(std::max(0.0, 1.0 - r * r));
}

double histogramDistance(const QByteArray &a, const QByteArray &b)
{
    return greyDistance(greyProfileOf(a), greyProfileOf(b));
}

double histogramDeviation(const QByteArray &histogram)
{
    return greyProfileOf(histogram).deviation;
}

double histogramLinearity(const QByteArray &a, const QByteArray &b)
{
    return greyLinearity(greyProfileOf(a), greyProfileOf(b));
}

double histogramShapeDistance(const QByteArray &a, const QByteArray &b)
{
    return greyShapeDistance(greyProfileOf(a), greyProfileOf(b));
}

PerceptualHashForm perceptualHashForm()
{
    return PerceptualHashForm(g_hashForm.load(std::memory_order_relaxed));
}

void setPerceptualHashForm(PerceptualHashForm form)
{
    g_hashForm.store(int(form), std::memory_order_relaxed);
}

QString imageHashBackendName()
{
    return QStringLiteral("OpenCV-pHash");
}

const QSet<QString> &imageSuffixSet()
{
    // A function-local static is initialised once even when several threads arrive together, so
    // the returned reference can be shared.
    static const QSet<QString> set = [] {
        const QStringList list = defaultImageExtensions();
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return set;
}

bool isImageFile(const QString &path)
{
    // The last dot must come after the last slash: "/a.b/c" has no suffix, while a file named just
    // ".png" counts as having suffix png.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return false;
    return imageSuffixSet().contains(path.mid(dot + 1).toLower());
}

// Area reduction averages the source pixels under each target pixel. A Mat of several channels
// keeps them through convertTo and is then refused by the type check of hashFromBase.
bool pHashFromMat(const cv::Mat &gray, quint64 &hash)
{
    if (gray.empty())
        return false;
    try {
        cv::Mat small;
        cv::resize(gray, small, cv::Size(kHashSide, kHashSide), 0, 0, cv::INTER_AREA);
        cv::Mat base;
        small.convertTo(base, CV_32F, 1.0, 0.0);
        return hashFromBase(base, hash);
    } catch (...) {
        return false;
    }
}

// Puts the difference bits in the low half and the mean bits in the high half. Cell x = 3, y = 2
// is bit 19 of its grid, so its mean bit ends up as bit 51; rows from 4 on start at bit 32 and
// drop out.
bool fallbackHashFromImage(const QImage &gray8, quint64 &hash)
{
    if (gray8.isNull())
        return false;
    const QImage mean8 = scaledGray(gray8, 8, 8);
    if (mean8.isNull())
        return false;
    int sum = 0;
    for (int y = 0; y < 8; ++y) {
        const uchar *line = mean8.constScanLine(y);
        for (int x = 0; x < 8; ++x)
            sum += line[x];
    }
    const int mean = sum / 64;
    quint64 aHash = 0;
    for (int y = 0; y < 8; ++y) {
        const uchar *line = mean8.constScanLine(y);
        for (int x = 0; x < 8; ++x) {
            if (line[x] >= mean)
                aHash |= quint64(1) << (y * 8 + x);
        }
    }

    // Nine columns give eight neighbour pairs in a row; the last comparison reads line[8].
    const QImage diff9 = scaledGray(gray8, 9, 8);
    if (diff9.isNull())
        return false;
    quint64 dHash = 0;
    for (int y = 0; y < 8; ++y) {
        const uchar *line = diff9.constScanLine(y);
        for (int x = 0; x < 8; ++x) {
            if (line[x] < line[x + 1])
                dHash |= quint64(1) << (y * 8 + x);
        }
    }
    // Only rows 0..3 of each grid make bits of the result.
    hash = (dHash & 0xFFFFFFFFull) | (aHash << 32);
    return true;
}

// Reduces the picture once and derives all forms from that base. If the reduction fails, out and
// seen stay as they were.
void collectMatVariants(const cv::Mat &gray, bool rotations, bool flips, QSet<quint64> &seen,
                        QList<quint64> &out, quint8 *quarterTurns)
{
    if (gray.empty())
        return;
    cv::Mat small;
    cv::Mat base;
    try {
        cv::resize(gray, small, cv::Size(kHashSide, kHashSide), 0, 0, cv::INTER_AREA);
        small.convertTo(base, CV_32F, 1.0, 0.0);
    } catch (...) {
        return;
    }
    collectBaseVariants(base, rotations, flips, seen, out, quarterTurns);
}

void collectImageVariants(const QImage &gray8, bool rotations, bool flips, QSet<quint64> &seen,
                          QList<quint64> &out, quint8 *quarterTurns)
{
    if (gray8.isNull())
        return;
    const auto add = [&](const QImage &form, bool quarterTurn) {
        quint64 h = 0;
        if (fallbackHashFromImage(form, h))
            appendVariant(h, quarterTurn, seen, out, quarterTurns);
    };
    QList<QImage> bases {gray8};
    if (flips)
        bases.append(gray8.mirrored(true, false)); // left-right; the default would flip top-bottom
    for (const QImage &base : std::as_const(bases)) {
        add(base, false);
        if (!rotations)
            continue;
        // Quarter turns only move pixels, so the fast transformation needs no smoothing. Here the
        // whole picture is turned and each form is reduced anew.
        for (const int degrees : {90, 180, 270})
            add(base.transformed(QTransform().rotate(degrees), Qt::FastTransformation), degrees != 180);
    }
}

bool computePrimaryImageHash(const QString &path, quint64 &hash)
{
    DecodedImage decoded;
    return decodeForHashing(path, decoded) && primaryHashFromDecoded(decoded, hash);
}

ImageFeature computeImageFeature(const QString &path, bool rotations, bool flips)
{
    DecodedImage decoded;
    if (!decodeForHashing(path, decoded))
        return {};
    return featureFromDecoded(decoded, rotations, flips, true);
}

// The fallback image takes precedence when present, the same choice featureFromDecoded makes; both
// must agree, or primary and variant hashes would be of different kinds.
bool primaryHashFromDecoded(const DecodedImage &decoded, quint64 &hash)
{
    if (!decoded.valid)
        return false;
    if (!decoded.fallbackGray.isNull())
        return fallbackHashFromImage(decoded.fallbackGray, hash);
    return hashFromBase(decoded.hashBase, hash);
}

ImageFeature featureFromDecoded(const DecodedImage &decoded, bool rotations, bool flips, bool wantVariants)
{
    ImageFeature feature;
    if (!decoded.valid)
        return feature;
    if (wantVariants) {
        // Starts empty for each picture, so repeats are dropped within one picture and not across
        // pictures.
        QSet<quint64> seen;
        if (!decoded.fallbackGray.isNull())
            collectImageVariants(decoded.fallbackGray, rotations, flips, seen, feature.variantHashes,
                                 &feature.quarterTurns);
        else
            collectBaseVariants(decoded.hashBase, rotations, flips, seen, feature.variantHashes,
                                &feature.quarterTurns);
    }
    // A uniform picture hashes to 0 in every form; it still gets its one hash.
    if (feature.variantHashes.isEmpty()) {
        quint64 h = 0;
        // Success with h = 0 still appends, unlike appendVariant; only a failed hash leaves the
        // list empty and the feature invalid.
        if (primaryHashFromDecoded(decoded, h))
            feature.variantHashes.append(h);
        feature.quarterTurns = 0;
    }
    if (!feature.variantHashes.isEmpty()) {
        // The first hash kept, which is the unturned picture's unless that one was 0 or could not
        // be made.
        feature.primaryHash = feature.variantHashes.constFirst();
        feature.valid = true;
        feature.spread = spreadOf(decoded.hashBase);
    }
    return feature;
}

bool histogramFromDecoded(const DecodedImage &decoded, QByteArray &out)
{
    // Cleared here because histogramFromMat leaves out untouched on failure; a caller then sees an
    // empty histogram, not an old one.
    out.clear();
    if (!decoded.valid || decoded.thumbnail.empty() || decoded.thumbnail.type() != CV_8UC1)
        return false;
    return histogramFromMat(decoded.thumbnail, out);
}

bool histogramFromMat(const cv::Mat &gray, QByteArray &out)
{
    if (gray.empty())
        return false;
    cv::Mat small;
    try {
        cv::resize(gray, small, cv::Size(kHistogramSide, kHistogramSide), 0, 0, cv::INTER_AREA);
    } catch (...) {
        return false;
    }
    // The row reader takes one byte per pixel, so other depths or several channels would be
    // misread.
    if (small.type() != CV_8UC1)
        return false;
    return histogramFromRows(small.rows, small.cols, [&](int r) { return small.ptr<uchar>(r); }, out);
}

bool histogramFromImage(const QImage &gray8, QByteArray &out)
{
    if (gray8.isNull())
        return false;
    // Made grey before scaling, so that the reduction averages grey values instead of colours.
    const QImage small = scaledGray(greyImageOf(gray8), kHistogramSide, kHistogramSide);
    if (small.isNull())
        return false;
    return histogramFromRows(small.height(), small.width(), [&](int y) { return small.constScanLine(y); }, out);
}

bool computeImageHistogram(const QString &path, QByteArray &out)
{
    out.clear();
    DecodedImage decoded;
    return decodeForHashing(path, decoded) && histogramFromDecoded(decoded, out);
}

// Compares bin by bin, without regard to how near two bins are: all pixels in bin 50 against all
// in bin 51 gives similarity 0, though greyDistance gives only 4. Half in bin 10 and half in bin
// 11 against all in bin 10 gives 0.5 / sqrt(0.5), about 0.71.
bool histogramsSimilar(const QByteArray &a, const QByteArray &b, double threshold)
{
    if (a.size() < kHistogramBytes || b.size() < kHistogramBytes)
        return false;
    double dot = 0;
    double na = 0;
    double nb = 0;
    for (int i = 0; i < kHistogramBins; ++i) {
        const float x = qFromLittleEndian<float>(a.constData() + i * int(sizeof(float)));
        const float y = qFromLittleEndian<float>(b.constData() + i * int(sizeof(float)));
        dot += double(x * y);
        na += double(x * x);
        nb += double(y * y);
    }
    const double d = std::sqrt(na * nb);
    // An all-zero histogram has no direction to compare, and dividing by its length would give
    // NaN.
    if (d <= 1e-12)
        return false;
    return dot / d >= threshold;
}

} // namespace KestroCore
