/*
 * Pulls the shot time, the GPS position and the header pixel size out of images through Exiv2,
 * which is muted and given a mutex once, before any image is opened. The path reader hands the
 * file's EXIF block to a date and a coordinate helper, which write their outputs only on success,
 * so an image can yield one without the other. Both entry points turn an exception into an
 * ordinary failure: false with cleared fields, or an invalid size.
 */
#include "core/exifreader.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <mutex>

// Exiv2 0.27 still hands its objects out in std::auto_ptr.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace KestroCore {
namespace {

std::mutex &xmpToolkitMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Taking and releasing the lock arrive as two separate calls, so the mutex has to stay held after
// this returns; a scoped guard would drop it too early.
void lockXmpToolkit(void *, bool lock)
{
    if (lock)
        xmpToolkitMutex().lock();
    else
        xmpToolkitMutex().unlock();
}

// Exiv2 writes warnings to stderr unless muted, and its XMP toolkit is only
// safe on many threads with a lock given before its first use.
void initialiseExiv2()
{
    static std::once_flag flag;
    // A thread arriving while another runs the setup waits here, so none goes on before the lock
    // is installed.
    std::call_once(flag, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(lockXmpToolkit, nullptr);
    });
}

bool exifDate(const Exiv2::ExifData &exif, QString &text, qint64 &ms)
{
    static const char *const keys[] = {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized",
                                       "Exif.Image.DateTime"};
    for (const char *key : keys) {
        const auto it = exif.findKey(Exiv2::ExifKey(key));
        if (it == exif.end())
            continue;
        const QString raw = QString::fromStdString(it->toString()).trimmed();
        // EXIF writes "yyyy:MM:dd HH:mm:ss", in the camera's local time.
        const QDateTime dt = QDateTime::fromString(raw.left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        // A blank or malformed date doesn't end the search; the next key still gets its turn.
        if (!dt.isValid())
            continue;
        text = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ms = dt.toMSecsSinceEpoch();
        return true;
    }
    return false;
}

bool exifCoordinate(const Exiv2::ExifData &exif, const char *valueKey, const char *refKey, char negativeRef,
                    double &out)
{
    const auto value = exif.findKey(Exiv2::ExifKey(valueKey));
    const auto ref = exif.findKey(Exiv2::ExifKey(refKey));
    if (value == exif.end() || ref == exif.end() || value->count() < 3)
        return false;
    double degrees = 0;
    double unit = 1;
    // Degrees, minutes and seconds are divided by 1, 60 and 3600: 48/1, 30/1, 36/1 gives 48 + 0.5
    // + 0.01 = 48.51, or -48.51 when the reference letter is negativeRef.
    for (long i = 0; i < 3; ++i, unit *= 60) {
        const Exiv2::Rational r = value->toRational(i);
        if (r.second == 0)
            return false;
        degrees += double(r.first) / double(r.second) / unit;
    }
    const std::string hemisphere = ref->toString();
    if (hemisphere.empty())
        return false;
    out = (std::toupper(static_cast<unsigned char>(hemisphere[0])) == negativeRef) ? -degrees : degrees;
    return true;
}

} // namespace

bool readExifFields(const QString &path, ExifFields &out)
{
    out = ExifFields();
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    initialiseExiv2();
    try {
        // A FileIo of the absolute path: the factory's own path parsing would
        // read "-" as standard input and fetch URLs.
        Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(QFile::encodeName(info.absoluteFilePath()).toStdString()));
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
        if (!image.get())
            return false;
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        if (exif.empty())
            return false;
        exifDate(exif, out.dateText, out.dateMs);
        // Held in locals until both axes are read, so a latitude without a usable longitude leaves
        // the fields at 0 and hasGps false.
        double lat = 0;
        double lon = 0;
        if (exifCoordinate(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'S', lat)
            && exifCoordinate(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'W', lon)) {
            out.latitude = lat;
            out.longitude = lon;
            out.hasGps = true;
        }
        // True means a non-empty EXIF block, even if it gave neither date nor position.
        return true;
    } catch (...) {
        // The date may already be filled in when a later read throws; a false result must not
        // carry it.
        out = ExifFields();
        return false;
    }
}

QSize headerPixelSize(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    initialiseExiv2();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
        if (!image.get())
            return {};
        image->readMetadata();
        const int w = image->pixelWidth();
        const int h = image->pixelHeight();
        return (w > 0 && h > 0) ? QSize(w, h) : QSize();
    } catch (...) {
        return {};
    }
}

} // namespace KestroCore
