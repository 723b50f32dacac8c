#include "core/imagedecode.h"

#include "core/exifreader.h"
#include "core/imagecodec/imagecodec.h"
#include "core/imagehash.h"
#include "platform/programmodule.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <opencv2/imgcodecs.hpp> // the flags only: the codecs are in the module
#include <opencv2/imgproc.hpp>

#include <QtGlobal>

#include <algorithm>

namespace KestroCore {
namespace {

// A reduced decode keeps at least this many pixels on the short side: the
// 128x128 thumbnail and the 32x32 hash are then made by area averaging from
// a picture several times larger, as from the full one.
constexpr int kMinReducedSide = 256;
// Enough of a file for the header parsers that need bytes rather than a
// device.
constexpr qint64 kHeaderProbeBytes = 256 * 1024;

class DecodeBudget
{
public:
    // Waits until bytes fit beside what others hold; a request larger than
    // the whole budget waits until it can run alone. Returns what was taken.
    qint64 acquire(qint64 bytes)
    {
        QMutexLocker lock(&m_mutex);
        const qint64 take = std::clamp<qint64>(bytes, 0, m_capacity);
        while (m_inUse > 0 && m_inUse + take > m_capacity)
            m_freed.wait(&m_mutex);
        m_inUse += take;
        m_peak = std::max(m_peak, m_inUse);
        return take;
    }

    void release(qint64 taken)
    {
        QMutexLocker lock(&m_mutex);
        m_inUse -= taken;
        m_freed.wakeAll();
    }

    void noteOverrun()
    {
        QMutexLocker lock(&m_mutex);
        ++m_overruns;
    }

    qint64 capacity()
    {
        QMutexLocker lock(&m_mutex);
        return m_capacity;
    }

    void setCapacity(qint64 bytes)
    {
        QMutexLocker lock(&m_mutex);
        m_capacity = std::max<qint64>(1, bytes);
        m_freed.wakeAll();
    }

    DecodeBudgetStats stats()
    {
        QMutexLocker lock(&m_mutex);
        return {m_peak, m_overruns};
    }

    void resetStats()
    {
        QMutexLocker lock(&m_mutex);
        m_peak = m_inUse;
        m_overruns = 0;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_freed;
    qint64 m_capacity = kDefaultDecodeBudgetBytes;
    qint64 m_inUse = 0;
    qint64 m_peak = 0;
    qint64 m_overruns = 0;
};

DecodeBudget &budget()
{
    static DecodeBudget b;
    return b;
}

// A share of the budget, given back when it goes out of scope.
class BudgetShare
{
public:
    BudgetShare() = default;
    ~BudgetShare() { reset(); }
    BudgetShare(const BudgetShare &) = delete;
    BudgetShare &operator=(const BudgetShare &) = delete;

    void take(qint64 bytes)
    {
        reset();
        m_wanted = bytes;
        m_taken = budget().acquire(bytes);
    }
    void reset()
    {
        if (m_taken > 0)
            budget().release(m_taken);
        m_taken = 0;
        m_wanted = 0;
    }
    qint64 wanted() const { return m_wanted; }

private:
    qint64 m_taken = 0;
    qint64 m_wanted = 0;
};

enum class Codec { Jpeg, Png, QtOnly, Other };

// What the decode will hold: the file, and per pixel the colour picture
// and its grey copy: three bytes and one where OpenCV decodes (JPEG, PNG),
// else Qt's 32-bit picture, its 24-bit form and the grey.
struct DecodePlan {
    Codec codec = Codec::Other;
    QSize stored;
    int reduction = 1; // 1, 2, 4 or 8
    qint64 fileBytes = 0;

    qint64 pixelsDecoded() const
    {
        const qint64 w = (stored.width() + reduction - 1) / reduction;
        const qint64 h = (stored.height() + reduction - 1) / reduction;
        return w * h;
    }
    qint64 decodedBytes(bool viaQt) const
    {
        if (!stored.isValid())
            return -1;
        const bool byOpenCv = !viaQt && (codec == Codec::Jpeg || codec == Codec::Png);
        return pixelsDecoded() * (byOpenCv ? 4 : 8);
    }
    // Unknown sizes reserve the whole budget.
    qint64 reservation(bool viaQt) const
    {
        const qint64 pixels = decodedBytes(viaQt);
        return pixels < 0 ? std::numeric_limits<qint64>::max() : fileBytes + pixels;
    }
};

int reductionFor(const QSize &size)
{
    if (!size.isValid())
        return 1;
    const int shortSide = std::min(size.width(), size.height());
    int r = 1;
    while (r < 8 && shortSide / (r * 2) >= kMinReducedSide)
        r *= 2;
    return r;
}

Codec codecOf(const QByteArray &format)
{
    if (format == "jpeg" || format == "jpg")
        return Codec::Jpeg;
    if (format == "png")
        return Codec::Png;
    // OpenCV 4.6 has no GIF decoder.
    if (format == "gif")
        return Codec::QtOnly;
    return Codec::Other;
}

// The header's size, and the codec the content shows. The one reading of a
// picture's size, so that the size a scan learns without decoding is the
// one a decode records.
QSize storedSizeOf(QFile &file, Codec *codec)
{
    QImageReader reader(&file);
    QSize size = reader.size();
    if (codec)
        *codec = codecOf(reader.format());
    if (!size.isValid()) {
        file.seek(0);
        size = headerPixelSize(file.read(kHeaderProbeBytes));
    }
    return size;
}

bool planDecode(const QString &path, DecodePlan &plan)
{
    const QFileInfo info(path);
    // A FIFO named like an image would block the reading thread forever.
    if (!info.isFile() || info.size() <= 0 || info.size() > kMaxImageFileBytes)
        return false;
    plan.fileBytes = info.size();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    plan.stored = storedSizeOf(file, &plan.codec);
    if (plan.stored.isValid()
        && qint64(plan.stored.width()) * qint64(plan.stored.height()) > kMaxImagePixels)
        return false;
    // Only JPEG decodes smaller in OpenCV; elsewhere its reduced flags
    // decode whole and then shrink.
    if (plan.codec == Codec::Jpeg)
        plan.reduction = reductionFor(plan.stored);
    return true;
}

bool readWhole(const QString &path, qint64 expected, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.read(expected);
    return !bytes.isEmpty();
}

bool decodeWithOpenCv(const QByteArray &bytes, int reduction, cv::Mat &out)
{
    // In colour: OpenCV's grey road for PNG lets libpng apply a gAMA chunk
    // while it turns the picture grey, so a PNG and its JPEG twin would
    // differ in brightness. Every format goes through greyOf instead.
    int flags = cv::IMREAD_COLOR;
    if (reduction == 2)
        flags = cv::IMREAD_REDUCED_COLOR_2;
    else if (reduction == 4)
        flags = cv::IMREAD_REDUCED_COLOR_4;
    else if (reduction == 8)
        flags = cv::IMREAD_REDUCED_COLOR_8;
    cv::Mat colour;
    decodeImageBytes(bytes, flags, colour);
    out = greyOf(colour);
    return !out.empty();
}

// The Qt decode: the format the content shows, else whatever loadFromData
// makes of it; the first frame of an animation.
QImage decodeWithQt(const QByteArray &bytes, const DecodePlan &plan, qint64 &colourBytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const int r = reductionFor(plan.stored);
    if (r > 1 && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(QSize(plan.stored.width() / r, plan.stored.height() / r));
    QImage image = reader.read();
    if (image.isNull() && !plan.stored.isValid())
        image.loadFromData(bytes);
    colourBytes = image.sizeInBytes();
    if (image.isNull() || qint64(image.width()) * qint64(image.height()) > kMaxImagePixels)
        return {};
    return greyImageOf(image);
}

} // namespace

cv::Mat greyOf(const cv::Mat &colour)
{
    cv::Mat grey;
    try {
        if (colour.empty())
            return grey;
        if (colour.channels() == 1)
            return colour;
        cv::cvtColor(colour, grey, colour.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    } catch (...) {
        grey.release();
    }
    return grey;
}

QImage greyImageOf(const QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_Grayscale8)
        return image;
    // Not Qt's own grey conversion: it weighs the colours otherwise.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    const cv::Mat colour(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                         size_t(rgb.bytesPerLine()));
    QImage grey(rgb.width(), rgb.height(), QImage::Format_Grayscale8);
    if (grey.isNull())
        return {};
    cv::Mat out(grey.height(), grey.width(), CV_8UC1, grey.bits(), size_t(grey.bytesPerLine()));
    try {
        cv::cvtColor(colour, out, cv::COLOR_RGB2GRAY);
    } catch (...) {
        return {};
    }
    return grey;
}

void reduceGray(const cv::Mat &gray, DecodedImage &out)
{
    cv::Mat small;
    cv::resize(gray, small, cv::Size(kHashSide, kHashSide), 0, 0, cv::INTER_AREA);
    small.convertTo(out.hashBase, CV_32F, 1.0, 0.0);
    cv::resize(gray, out.thumbnail, cv::Size(kHistogramSide, kHistogramSide), 0, 0, cv::INTER_AREA);
}

bool openCvCanDecode()
{
    static const bool can = [] {
        // A 1x1 BMP, which every build with decoders reads.
        static const unsigned char bmp[58] = {
            'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header: size, pixel offset
            40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,             // info header: 1 x 1
            1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,             // one plane, 24 bits, no compression
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // resolution, palette
            0x80, 0x80, 0x80, 0};                            // the pixel, padded to 4
        cv::Mat pixel;
        return decodeImageBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(bmp), sizeof bmp),
                                cv::IMREAD_COLOR, pixel);
    }();
    return can;
}

bool decodeImageBytes(const QByteArray &bytes, int flags, cv::Mat &out)
{
    static const ImageCodecDecodeFn decode = [] {
        QString error;
        const auto version = reinterpret_cast<ImageCodecVersionFn>(
            KestroPlatform::programModuleSymbol(QLatin1String(kImageCodecModule), "kestro_imagecodec_version", &error));
        const auto fn = reinterpret_cast<ImageCodecDecodeFn>(
            KestroPlatform::programModuleSymbol(QLatin1String(kImageCodecModule), "kestro_imagecodec_decode", &error));
        if (!version || !fn) {
            qWarning("image decoding falls back to Qt: %s", qPrintable(error));
            return ImageCodecDecodeFn(nullptr);
        }
        if (version() != kImageCodecVersion) {
            qWarning("image decoding falls back to Qt: %s is of version %d, not %d", kImageCodecModule, version(),
                     kImageCodecVersion);
            return ImageCodecDecodeFn(nullptr);
        }
        return fn;
    }();
    out.release();
    if (!decode || bytes.isEmpty())
        return false;
    return decode(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()), flags, &out);
}

bool decodeForHashing(const QString &path, DecodedImage &out)
{
    out = DecodedImage();
    DecodePlan plan;
    if (!planDecode(path, plan))
        return false;
    const bool useOpenCv = openCvCanDecode() && plan.codec != Codec::QtOnly;
    BudgetShare share;
    share.take(plan.reservation(!useOpenCv));

    QByteArray bytes;
    if (!readWhole(path, plan.fileBytes, bytes))
        return false;
    cv::Mat gray;
    QImage qtGray;
    qint64 held = 0;
    if (useOpenCv && decodeWithOpenCv(bytes, plan.reduction, gray)) {
        held = qint64(gray.total() * gray.elemSize());
    } else {
        if (useOpenCv && plan.codec != Codec::Other) {
            // Planned as a straight-to-grey OpenCV decode; Qt needs more.
            share.take(plan.reservation(true));
        }
        qint64 colourBytes = 0;
        qtGray = decodeWithQt(bytes, plan, colourBytes);
        if (qtGray.isNull())
            return false;
        held = colourBytes + qtGray.sizeInBytes();
        gray = cv::Mat(qtGray.height(), qtGray.width(), CV_8UC1, const_cast<uchar *>(qtGray.constBits()),
                       size_t(qtGray.bytesPerLine()));
    }
    if (held + qint64(bytes.size()) > share.wanted())
        budget().noteOverrun();

    try {
        reduceGray(gray, out);
    } catch (...) {
        out = DecodedImage();
        return false;
    }
    out.storedSize = plan.stored.isValid() ? plan.stored : QSize(gray.cols, gray.rows);
    if (!openCvCanDecode())
        out.fallbackGray = qtGray;
    out.valid = true;
    return true;
}

// Declared with the hashes: the whole picture, through the same checks,
// budget and colour decode as decodeForHashing, only never reduced.
bool decodeGrayMat(const QString &path, cv::Mat &out)
{
    out.release();
    DecodePlan plan;
    if (!planDecode(path, plan))
        return false;
    plan.reduction = 1;
    BudgetShare share;
    share.take(plan.reservation(false));
    QByteArray bytes;
    return readWhole(path, plan.fileBytes, bytes) && decodeWithOpenCv(bytes, 1, out);
}

bool readStoredImageSize(const QString &path, QSize &out)
{
    out = QSize();
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QSize size = storedSizeOf(file, nullptr);
    if (!size.isValid() || size.isEmpty())
        return false;
    out = size;
    return true;
}

qint64 imageDecodeBudget()
{
    return budget().capacity();
}

void setImageDecodeBudget(qint64 bytes)
{
    budget().setCapacity(bytes);
}

DecodeBudgetStats imageDecodeBudgetStats()
{
    return budget().stats();
}

void resetImageDecodeBudgetStats()
{
    budget().resetStats();
}

} // namespace KestroCore
