#include "core/imagehash.h"

#include "core/exifreader.h"
#include "core/scanrecords.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace KestroCore {
namespace {

constexpr int kHashSide = 32;      // the DCT works on a 32x32 reduction
constexpr int kHashBlock = 8;      // of which the 8x8 low frequencies count
constexpr int kHistogramSide = 128;
constexpr int kHistogramBins = 64; // grey >> 2
constexpr int kHistogramBytes = kHistogramBins * int(sizeof(float));

bool pixelCountAllowed(const QSize &size)
{
    return qint64(size.width()) * qint64(size.height()) <= kMaxImagePixels;
}

// The whole file, or false when it is no regular file, is empty, too large,
// or announces more pixels than we decode.
bool readImageBytes(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    const QFileInfo info(path);
    // A FIFO named like an image would block the reading thread forever.
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxImageFileBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    if (bytes.isEmpty())
        return false;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    if (!size.isValid())
        size = headerPixelSize(bytes);
    if (size.isValid() && !pixelCountAllowed(size)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool decodeMatFromBytes(const QByteArray &bytes, cv::Mat &out)
{
    out.release();
    try {
        const cv::Mat raw(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData()));
        out = cv::imdecode(raw, cv::IMREAD_GRAYSCALE);
    } catch (...) {
        out.release();
    }
    return !out.empty();
}

// The Qt decode: the format the suffix names, else whatever the content is.
QImage decodeImageFromBytes(const QString &path, const QByteArray &bytes)
{
    QImage image;
    {
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
        const QSize size = reader.size();
        if (!size.isValid() || pixelCountAllowed(size))
            image = reader.read();
    }
    if (image.isNull())
        image.loadFromData(bytes);
    if (image.isNull() || !pixelCountAllowed(image.size()))
        return {};
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QImage scaledGray(const QImage &image, int w, int h)
{
    const QImage s = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (s.isNull())
        return {};
    return s.format() == QImage::Format_Grayscale8 ? s : s.convertToFormat(QImage::Format_Grayscale8);
}

QImage asGray8(const QImage &image)
{
    return image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
}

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
        for (int c = 0; c < cols; ++c)
            bins[line[c] >> 2] += 1.0f;
    }
    const float total = float(rows * cols);
    if (total < 1.0f)
        return false;
    for (float &b : bins)
        b /= total;
    out = packHistogram(bins);
    return true;
}

void appendVariant(quint64 hash, bool quarterTurn, QSet<quint64> &seen, QList<quint64> &out, quint8 *quarterTurns)
{
    if (hash == 0 || seen.contains(hash))
        return;
    seen.insert(hash);
    if (quarterTurn && quarterTurns && out.size() < 8)
        *quarterTurns = quint8(*quarterTurns | (1u << out.size()));
    out.append(hash);
}

// One decode of a file: the OpenCV grey Mat, and the Qt image only when the
// Mat could not be made.
class DecodedImage
{
public:
    DecodedImage(const QString &path)
        : m_path(path)
    {
        m_readable = readImageBytes(path, m_bytes);
        m_haveMat = m_readable && decodeMatFromBytes(m_bytes, m_mat);
    }

    bool haveMat() const { return m_haveMat; }
    const cv::Mat &mat() const { return m_mat; }

    const QImage &image()
    {
        if (!m_triedImage) {
            m_triedImage = true;
            if (m_readable)
                m_image = decodeImageFromBytes(m_path, m_bytes);
        }
        return m_image;
    }

    // computePrimaryImageHash on this decode.
    bool primaryHash(quint64 &hash)
    {
        if (m_haveMat && pHashFromMat(m_mat, hash))
            return true;
        return !image().isNull() && fallbackHashFromImage(image(), hash);
    }

    // computeImageHistogram on this decode.
    bool histogram(QByteArray &out)
    {
        out.clear();
        bool ok = false;
        if (m_haveMat)
            ok = histogramFromMat(m_mat, out);
        else if (!image().isNull())
            ok = histogramFromImage(image(), out);
        if (!ok)
            out.clear();
        return ok;
    }

private:
    QString m_path;
    QByteArray m_bytes;
    cv::Mat m_mat;
    QImage m_image;
    bool m_readable = false;
    bool m_haveMat = false;
    bool m_triedImage = false;
};

} // namespace

QString imageHashBackendName()
{
    return QStringLiteral("OpenCV-pHash");
}

const QSet<QString> &imageSuffixSet()
{
    static const QSet<QString> set = [] {
        const QStringList list = defaultImageExtensions();
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return set;
}

bool isImageFile(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        return false;
    return imageSuffixSet().contains(path.mid(dot + 1).toLower());
}

bool decodeGrayMat(const QString &path, cv::Mat &out)
{
    QByteArray bytes;
    if (!readImageBytes(path, bytes)) {
        out.release();
        return false;
    }
    return decodeMatFromBytes(bytes, out);
}

bool pHashFromMat(const cv::Mat &gray, quint64 &hash)
{
    if (gray.empty())
        return false;
    try {
        cv::Mat small;
        cv::resize(gray, small, cv::Size(kHashSide, kHashSide), 0, 0, cv::INTER_AREA);
        cv::Mat real;
        small.convertTo(real, CV_32F, 1.0, 0.0);
        cv::Mat freq;
        cv::dct(real, freq, 0);

        double values[kHashBlock * kHashBlock - 1];
        double sum = 0;
        int k = 0;
        for (int r = 0; r < kHashBlock; ++r) {
            for (int c = 0; c < kHashBlock; ++c) {
                if (r == 0 && c == 0)
                    continue; // the mean brightness says nothing about the picture
                values[k] = double(freq.at<float>(r, c));
                sum += values[k];
                ++k;
            }
        }
        const double mean = sum / 63.0;
        quint64 h = 0;
        for (int i = 0; i < k; ++i) {
            if (values[i] > mean)
                h |= quint64(1) << i;
        }
        hash = h;
        return true;
    } catch (...) {
        return false;
    }
}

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

void collectMatVariants(const cv::Mat &gray, bool rotations, bool flips, QSet<quint64> &seen,
                        QList<quint64> &out, quint8 *quarterTurns)
{
    if (gray.empty())
        return;
    const auto add = [&](const cv::Mat &form, bool quarterTurn) {
        quint64 h = 0;
        if (pHashFromMat(form, h))
            appendVariant(h, quarterTurn, seen, out, quarterTurns);
    };
    QList<cv::Mat> bases {gray};
    if (flips) {
        cv::Mat mirror;
        try {
            cv::flip(gray, mirror, 1);
        } catch (...) {
            mirror.release();
        }
        if (!mirror.empty())
            bases.append(mirror);
    }
    static const int turns[] = {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180, cv::ROTATE_90_COUNTERCLOCKWISE};
    for (const cv::Mat &base : std::as_const(bases)) {
        add(base, false);
        if (!rotations)
            continue;
        for (const int turn : turns) {
            cv::Mat turned;
            try {
                cv::rotate(base, turned, turn);
            } catch (...) {
                continue;
            }
            add(turned, turn != cv::ROTATE_180);
        }
    }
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
        for (const int degrees : {90, 180, 270})
            add(base.transformed(QTransform().rotate(degrees), Qt::FastTransformation), degrees != 180);
    }
}

bool computePrimaryImageHash(const QString &path, quint64 &hash)
{
    DecodedImage decoded(path);
    return decoded.primaryHash(hash);
}

ImageFeature computeImageFeature(const QString &path, bool rotations, bool flips)
{
    QByteArray histogram;
    bool histogramValid = false;
    return computeImageFeatureAndHistogram(path, rotations, flips, true, false, histogram, histogramValid);
}

ImageFeature computeImageFeatureAndHistogram(const QString &path, bool rotations, bool flips, bool wantVariants,
                                             bool wantHistogram, QByteArray &histogram, bool &histogramValid)
{
    DecodedImage decoded(path);
    ImageFeature feature;
    if (wantVariants) {
        QSet<quint64> seen;
        if (decoded.haveMat())
            collectMatVariants(decoded.mat(), rotations, flips, seen, feature.variantHashes, &feature.quarterTurns);
        else if (!decoded.image().isNull())
            collectImageVariants(decoded.image(), rotations, flips, seen, feature.variantHashes,
                                 &feature.quarterTurns);
    }
    // A uniform picture hashes to 0 in every form; it still gets its one hash.
    if (feature.variantHashes.isEmpty()) {
        quint64 h = 0;
        if (decoded.primaryHash(h))
            feature.variantHashes.append(h);
        feature.quarterTurns = 0;
    }
    if (!feature.variantHashes.isEmpty()) {
        feature.primaryHash = feature.variantHashes.constFirst();
        feature.valid = true;
    }
    histogramValid = false;
    if (wantHistogram)
        histogramValid = decoded.histogram(histogram);
    return feature;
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
    if (small.type() != CV_8UC1)
        return false;
    return histogramFromRows(small.rows, small.cols, [&](int r) { return small.ptr<uchar>(r); }, out);
}

bool histogramFromImage(const QImage &gray8, QByteArray &out)
{
    if (gray8.isNull())
        return false;
    const QImage small = scaledGray(asGray8(gray8), kHistogramSide, kHistogramSide);
    if (small.isNull())
        return false;
    return histogramFromRows(small.height(), small.width(), [&](int y) { return small.constScanLine(y); }, out);
}

bool computeImageHistogram(const QString &path, QByteArray &out)
{
    out.clear();
    DecodedImage decoded(path);
    return decoded.histogram(out);
}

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
    if (d <= 1e-12)
        return false;
    return dot / d >= threshold;
}

} // namespace KestroCore
