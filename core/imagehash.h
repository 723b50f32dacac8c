#pragma once

// Perceptual hashes and grey histograms of images. Every function is
// re-entrant: each call works on its own decoded data.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <array>

class QImage;
namespace cv {
class Mat;
}

namespace KestroCore {

struct DecodedImage;

struct ImageFeature {
    quint64 primaryHash = 0; // equals variantHashes[0]
    QList<quint64> variantHashes;
    bool valid = false;
    // Bit k set: variantHashes[k] is the image turned by 90 or 270 degrees,
    // so its width and height trade places.
    quint8 quarterTurns = 0;
    // Standard deviation of the grey values of the 32x32 reduction the hash
    // is made from: how much structure the hash has to go on.
    float spread = 0;
};

// The fixed name of the hashing backend, shown as it stands.
QString imageHashBackendName();

// Larger files are never decoded (the decode budget of imagedecode.h keeps
// threads from reading several large ones at once).
constexpr qint64 kMaxImageFileBytes = qint64(512) * 1024 * 1024;
// Images announcing more pixels are refused before they are decoded.
constexpr qint64 kMaxImagePixels = qint64(1) << 28;

// The default image extensions, built once; read-only afterwards.
const QSet<QString> &imageSuffixSet();
// The lower-cased suffix of path is an image suffix.
bool isImageFile(const QString &path);

// out holds the whole file decoded in colour and turned 8-bit grey (greyOf),
// by the decode of imagedecode.cpp with its checks and budget. The pass
// itself decodes through decodeForHashing, which reads a JPEG reduced.
bool decodeGrayMat(const QString &path, cv::Mat &out);
// The DCT hash: bits 0..62 from the low frequencies, bit 63 always 0.
bool pHashFromMat(const cv::Mat &gray, quint64 &hash);
// The mean-and-difference hash (rows 0..3), used only by a build whose
// OpenCV has no image decoders.
bool fallbackHashFromImage(const QImage &gray8, quint64 &hash);

// Append the hashes of the image, its quarter turns (rotations) and its
// left-right mirror (flips) that are non-zero and not yet in seen. When
// quarterTurns is given, bit out.size() is set for each appended quarter
// turn. The Mat variants turn the 32x32 reduction, not the picture: the
// same hashes, or a bit or two apart where a coefficient sits on the mean.
void collectMatVariants(const cv::Mat &gray, bool rotations, bool flips, QSet<quint64> &seen,
                        QList<quint64> &out, quint8 *quarterTurns = nullptr);
void collectImageVariants(const QImage &gray8, bool rotations, bool flips, QSet<quint64> &seen,
                          QList<quint64> &out, quint8 *quarterTurns = nullptr);

// One hash of the file as stored: OpenCV first, else the Qt fallback.
bool computePrimaryImageHash(const QString &path, quint64 &hash);
ImageFeature computeImageFeature(const QString &path, bool rotations, bool flips);

// 64 floats (256 bytes, little-endian): the share of pixels of the 128x128
// grey thumbnail in each bin of grey >> 2.
bool histogramFromMat(const cv::Mat &gray, QByteArray &out);
bool histogramFromImage(const QImage &gray8, QByteArray &out);
bool computeImageHistogram(const QString &path, QByteArray &out);
// Cosine similarity of two histograms is at least threshold.
bool histogramsSimilar(const QByteArray &a, const QByteArray &b, double threshold);

// Measures of two histograms that a copy keeps and another picture rarely
// does, for confirming a pair the hash accepts. Both are distances in grey
// levels between the pictures' grey distributions (the area between their
// quantile functions, read from the cumulative histograms): plain, and with
// each distribution first brought to mean 0 and unit standard deviation, so
// that a brightness or contrast change of a copy costs nothing (the shape
// distance, in standard deviations). Negative when either is no histogram.
double histogramDistance(const QByteArray &a, const QByteArray &b);
double histogramShapeDistance(const QByteArray &a, const QByteArray &b);
// How far the two pictures' grey distributions are from one another under
// a change of brightness and contrast: sqrt(1 - r^2) for the correlation r
// of their quantiles, leaving out those that lie in the first or the last
// bin, where a copy made brighter or darker piles up what it clipped. 0 when
// one is the other under such a map; negative when either is no histogram,
// or fewer than an eighth of the quantiles are left to compare.
double histogramLinearity(const QByteArray &a, const QByteArray &b);
// The standard deviation of a histogram's grey distribution, in grey levels
// (read from its quantiles, as the distances are); negative for no histogram.
double histogramDeviation(const QByteArray &histogram);

// What the measures above read from one histogram, worked out once, so that
// a picture compared with many others does not work it out for every pair.
// The functions of a profile give what those of its histograms give.
struct GreyProfile {
    std::array<float, 64> quantiles {};
    double mean = 0;
    double deviation = -1; // negative: no histogram
    bool valid() const { return deviation >= 0; }
};
GreyProfile greyProfileOf(const QByteArray &histogram);
double greyDistance(const GreyProfile &a, const GreyProfile &b);
double greyShapeDistance(const GreyProfile &a, const GreyProfile &b);
double greyLinearity(const GreyProfile &a, const GreyProfile &b);

// The features of a picture decoded once (imagedecode.h): the feature (all
// variants when wantVariants, else the primary hash only) and the histogram.
// Same results as the functions above, which decode the file themselves.
bool primaryHashFromDecoded(const DecodedImage &decoded, quint64 &hash);
ImageFeature featureFromDecoded(const DecodedImage &decoded, bool rotations, bool flips, bool wantVariants);
bool histogramFromDecoded(const DecodedImage &decoded, QByteArray &out);

// Where the DCT hash puts the line between set and clear bits among its 63
// coefficients: their mean (the default), or their median, which sets about
// half the bits on any picture. On the photograph set of the image bench, at
// the default distance 5, the median lost crop and watermark copies and
// removed no false pair (there were none), so the mean stays; only at 15 did
// it remove false pairs. The feature cache records the form, so that entries made
// under another one are not used. A switch for measuring only.
// The values name the grey decode too: 1 and 2 were hashes of OpenCV's grey
// road, which applied a PNG's gamma, so cache entries made under them are
// computed again.
enum class PerceptualHashForm : int { Mean = 3, Median = 4 };
PerceptualHashForm perceptualHashForm();
void setPerceptualHashForm(PerceptualHashForm form);

} // namespace KestroCore
