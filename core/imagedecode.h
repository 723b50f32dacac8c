#pragma once

// Decoding images for hashing, apart from the hashes themselves. A decode
// turns a file into the two small grey reductions that every hash and the
// histogram are made from, and drops the decoded picture before it returns.
// While it runs it holds a share of one process-wide budget of decoded
// bytes, so that the pool's threads together never hold more than that.
// Include only where OpenCV is linked.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

namespace KestroCore {

constexpr int kHashSide = 32;       // the DCT hash works on a 32x32 reduction
constexpr int kHistogramSide = 128; // the histogram on a 128x128 one

struct DecodedImage {
    cv::Mat hashBase;   // kHashSide^2, CV_32F: the grey reduction the DCT hash takes
    cv::Mat thumbnail;  // kHistogramSide^2, CV_8UC1
    QSize storedSize;   // the picture as stored, before any reduction
    // Only when OpenCV has no decoders: the Qt grey image for the fallback
    // hash, which is defined on it.
    QImage fallbackGray;
    bool valid = false;
};

// Decodes path at reduced size where the format allows (JPEG by OpenCV,
// any format whose Qt reader scales while it reads), OpenCV first and Qt
// for what OpenCV cannot read (GIF, animated WebP: the first frame). False
// for anything that is no decodable regular image within the file and pixel
// bounds of imagehash.h.
bool decodeForHashing(const QString &path, DecodedImage &out);

// The size of the picture as stored, from its header alone: the storedSize a
// decode of the file reports whenever the header gives one. False when no
// header reader knows the file.
bool readStoredImageSize(const QString &path, QSize &out);

// The one conversion of a colour picture to grey, whatever decoded it:
// cvtColor's weights (0.299, 0.587, 0.114) on the stored values, with no
// gamma applied. greyOf takes OpenCV's BGR or BGRA (a grey Mat is returned
// as it is); greyImageOf any QImage.
cv::Mat greyOf(const cv::Mat &colour);
QImage greyImageOf(const QImage &image);

// The reductions of an already decoded grey picture.
void reduceGray(const cv::Mat &gray, DecodedImage &out);

// True unless OpenCV cannot decode here (its build has no image decoders,
// or the image codec module is missing, which is said once in the log);
// only then do images take the Qt fallback hash.
bool openCvCanDecode();

// cv::imdecode of the bytes with the imread flags, through the image codec
// module, which the first call opens; false for no picture.
bool decodeImageBytes(const QByteArray &bytes, int flags, cv::Mat &out);

// Bytes of file content and decoded pixels all decodes may hold at once. A
// single image that needs more waits until it can run alone.
constexpr qint64 kDefaultDecodeBudgetBytes = qint64(256) * 1024 * 1024;
qint64 imageDecodeBudget();
void setImageDecodeBudget(qint64 bytes);

// Seams for tests and benchmarks: the most ever held at once, and how many
// decodes made larger buffers than they had reserved.
struct DecodeBudgetStats {
    qint64 peakBytes = 0;
    qint64 overruns = 0;
};
DecodeBudgetStats imageDecodeBudgetStats();
void resetImageDecodeBudgetStats();

} // namespace KestroCore
