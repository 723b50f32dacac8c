#include "core/imagefeaturecache.h"

#include "core/fingerprintcache.h"
#include "core/imagehash.h"
#include "platform/cachefile.h"
#include "platform/filereader.h"
#include "platform/treeremoval.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QReadWriteLock>
#include <QUuid>
#include <QtEndian>

#include <cmath>

namespace KestroCore {
namespace {

constexpr int kHistogramBytes = 256;
// An entry is well under 1 KiB; anything far larger is no entry of ours.
constexpr qint64 kMaxEntryBytes = 64 * 1024;
// One lock per first byte of the entry's name, as in the fingerprint cache:
// 256 of them leave a pool of any size rarely waiting.
constexpr int kLockCount = 256;

QByteArray pathDigest(const QString &path)
{
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
}

QMutex &lockFor(const QByteArray &digest)
{
    static QMutex locks[kLockCount];
    return locks[quint8(digest.at(0))];
}

// Loads and stores share it; a removal of the folder takes it alone, so that
// no store can create a file in a folder that is being deleted.
QReadWriteLock &folderLock()
{
    static QReadWriteLock lock;
    return lock;
}

QString entryFile(const QString &dataDirectory, const QByteArray &digest)
{
    const QString h = QString::fromLatin1(digest.toHex());
    return imageFeatureCacheDir(dataDirectory) + QLatin1Char('/') + h.left(2) + QLatin1Char('/') + h
        + QStringLiteral(".json");
}
const QString kFolderName = QStringLiteral("image_feature_cache");
// A cleared cache is moved to a name with this prefix before it is deleted.
const QString kRemovingPrefix = QStringLiteral("image_feature_cache.removing-");

QString hex16(quint64 value)
{
    return QStringLiteral("%1").arg(value, 16, 16, QLatin1Char('0'));
}

// Exactly the 16 digits hex16 writes: toULongLong would also take a sign,
// spaces, a "0x" or fewer digits, and so read damage as another hash.
bool parseHex(const QJsonValue &value, quint64 &out)
{
    if (!value.isString())
        return false;
    const QByteArray bytes = strictHexToBytes(QStringView(value.toString()), 8);
    if (bytes.isEmpty())
        return false;
    out = qFromBigEndian<quint64>(bytes.constData());
    return true;
}

// The probe's fields, all or none: a damaged part reads as never probed.
ImageMetadataFields parseMetadata(const QJsonObject &o)
{
    ImageMetadataFields m;
    if (o.value(QLatin1String("metaRead")).toBool(false) != true)
        return m;
    const QJsonValue text = o.value(QLatin1String("metaDateText"));
    const QJsonValue ms = o.value(QLatin1String("metaDateMs"));
    const QJsonValue lat = o.value(QLatin1String("metaLatitude"));
    const QJsonValue lon = o.value(QLatin1String("metaLongitude"));
    const QJsonValue gps = o.value(QLatin1String("metaGps"));
    if (!text.isString() || !ms.isDouble() || !lat.isDouble() || !lon.isDouble() || !gps.isBool())
        return m;
    const double msValue = ms.toDouble();
    if (msValue != std::floor(msValue) || std::fabs(msValue) > 9.0e15)
        return m;
    const QJsonValue w = o.value(QLatin1String("metaWidth"));
    const QJsonValue h = o.value(QLatin1String("metaHeight"));
    if (w.isUndefined() != h.isUndefined())
        return m;
    if (!w.isUndefined()) {
        if (!w.isDouble() || !h.isDouble() || w.toInt(-1) < 0 || h.toInt(-1) < 0)
            return m;
        m.sizeRead = true;
        m.width = w.toInt();
        m.height = h.toInt();
    }
    m.dateText = text.toString();
    m.dateMs = qint64(msValue);
    m.latitude = lat.toDouble();
    m.longitude = lon.toDouble();
    m.hasGps = gps.toBool();
    m.read = true;
    return m;
}

void insertMetadata(QJsonObject &o, const ImageMetadataFields &m)
{
    if (!m.read)
        return;
    o.insert(QLatin1String("metaRead"), true);
    o.insert(QLatin1String("metaDateText"), m.dateText);
    o.insert(QLatin1String("metaDateMs"), double(m.dateMs));
    o.insert(QLatin1String("metaLatitude"), m.latitude);
    o.insert(QLatin1String("metaLongitude"), m.longitude);
    o.insert(QLatin1String("metaGps"), m.hasGps);
    if (m.sizeRead) {
        o.insert(QLatin1String("metaWidth"), m.width);
        o.insert(QLatin1String("metaHeight"), m.height);
    }
}

// Reads the entry; any damaged field makes the whole entry a miss, so that a
// broken file can't put an image under a wrong hash.
bool parseEntry(const QJsonObject &o, qint64 size, qint64 mtimeMs, ImageFeatureCacheEntry &entry)
{
    if (o.value(QLatin1String("size")).toDouble(0.0) != double(size)
        || o.value(QLatin1String("mtimeMs")).toDouble(0.0) != double(mtimeMs))
        return false;
    quint64 primary = 0;
    if (!parseHex(o.value(QLatin1String("primary")), primary))
        return false;
    const QJsonArray variants = o.value(QLatin1String("variants")).toArray();
    QList<quint64> hashes;
    hashes.reserve(variants.size());
    for (const QJsonValue &v : variants) {
        quint64 h = 0;
        if (!parseHex(v, h))
            return false;
        hashes.append(h);
    }
    if (hashes.isEmpty() || hashes.constFirst() != primary)
        return false;

    const bool histogramValid = o.value(QLatin1String("histogramValid")).toBool(false);
    const auto decoded = QByteArray::fromBase64Encoding(
        o.value(QLatin1String("histogram")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || (histogramValid && decoded.decoded.size() != kHistogramBytes))
        return false;

    int flags = -1;
    const QJsonValue flagValue = o.value(QLatin1String("variantFlags"));
    if (!flagValue.isUndefined()) {
        flags = flagValue.toInt(-1);
        if (flags < 0 || flags > (kVariantRotations | kVariantFlips))
            return false;
    }
    const int turns = o.value(QLatin1String("quarterTurns")).toInt(0);
    if (turns < 0 || turns > 0xFF)
        return false;
    // Entries made under another hash form, or without the picture's size
    // (it orders the seeds and serves the dimension rules), are made anew.
    if (o.value(QLatin1String("hashForm")).toInt(0) != int(perceptualHashForm()))
        return false;
    const double pixels = o.value(QLatin1String("pixels")).toDouble(-1);
    if (!(pixels >= 0 && pixels <= double(kMaxImagePixels)))
        return false;
    // Without the spread a flat picture would pass for a structured one.
    const double spread = o.value(QLatin1String("spread")).toDouble(-1);
    if (!(spread >= 0 && spread <= 256))
        return false;
    const int width = o.value(QLatin1String("width")).toInt(0);
    const int height = o.value(QLatin1String("height")).toInt(0);
    if (width < 1 || height < 1 || double(width) * double(height) != pixels)
        return false;

    entry.primaryHash = primary;
    entry.variantHashes = hashes;
    entry.valid = true;
    entry.histogram = histogramValid ? decoded.decoded : QByteArray();
    entry.histogramValid = histogramValid;
    entry.variantFlags = flags;
    entry.quarterTurns = quint8(turns);
    entry.pixels = qint64(pixels);
    entry.spread = float(spread);
    entry.width = width;
    entry.height = height;
    entry.metadata = parseMetadata(o);
    return true;
}

} // namespace

QBasicMutex &imageFeatureCacheMutex()
{
    static QBasicMutex mutex;
    return mutex;
}

QString imageFeatureCacheDir(const QString &dataDirectory)
{
    return dataDirectory.isEmpty() ? QString() : QDir(dataDirectory).filePath(kFolderName);
}

QString imageFeatureCachePath(const QString &dataDirectory, const QString &path)
{
    if (dataDirectory.isEmpty())
        return QString();
    return entryFile(dataDirectory, pathDigest(path));
}

qint64 imageFeatureCacheTime(const QString &path)
{
    const QDateTime modified = QFileInfo(path).lastModified();
    return modified.isValid() ? modified.toMSecsSinceEpoch() : 0;
}

bool loadImageFeature(const QString &dataDirectory, const QString &path, qint64 size, qint64 mtimeMs,
                      ImageFeatureCacheEntry &entry)
{
    entry = ImageFeatureCacheEntry();
    if (dataDirectory.isEmpty())
        return false;
    const QByteArray digest = pathDigest(path);
    QByteArray content;
    {
        QReadLocker shared(&folderLock());
        QMutexLocker lock(&lockFor(digest));
        if (!KestroPlatform::readSmallFile(entryFile(dataDirectory, digest), kMaxEntryBytes, content))
            return false;
    }
    const QJsonObject o = QJsonDocument::fromJson(content).object();
    ImageFeatureCacheEntry read;
    if (!parseEntry(o, size, mtimeMs, read))
        return false;
    entry = read;
    return true;
}

void storeImageFeature(const QString &dataDirectory, const QString &path, qint64 size, qint64 mtimeMs,
                       const ImageFeatureCacheEntry &entry)
{
    if (!entry.valid || dataDirectory.isEmpty())
        return;
    QJsonArray variants;
    for (const quint64 h : entry.variantHashes)
        variants.append(hex16(h));
    QJsonObject o;
    o.insert(QLatin1String("size"), double(size));
    o.insert(QLatin1String("mtimeMs"), double(mtimeMs));
    o.insert(QLatin1String("primary"), hex16(entry.primaryHash));
    o.insert(QLatin1String("variants"), variants);
    o.insert(QLatin1String("histogramValid"), entry.histogramValid);
    o.insert(QLatin1String("histogram"), QString::fromLatin1(entry.histogram.toBase64()));
    if (entry.variantFlags >= 0)
        o.insert(QLatin1String("variantFlags"), entry.variantFlags);
    o.insert(QLatin1String("quarterTurns"), int(entry.quarterTurns));
    o.insert(QLatin1String("hashForm"), int(perceptualHashForm()));
    o.insert(QLatin1String("pixels"), double(entry.pixels));
    o.insert(QLatin1String("spread"), double(entry.spread));
    o.insert(QLatin1String("width"), entry.width);
    o.insert(QLatin1String("height"), entry.height);
    insertMetadata(o, entry.metadata);
    const QByteArray json = QJsonDocument(o).toJson(QJsonDocument::Compact);

    const QByteArray digest = pathDigest(path);
    const QString target = entryFile(dataDirectory, digest);
    QReadLocker shared(&folderLock());
    QMutexLocker lock(&lockFor(digest));
    // Folders are made only when a write finds them missing: the first
    // store into each of the 256, and the first after a clear.
    if (KestroPlatform::replaceCacheFile(target, json))
        return;
    if (QDir().mkpath(QFileInfo(target).absolutePath()))
        KestroPlatform::replaceCacheFile(target, json);
}

bool clearImageFeatureCache(const QString &dataDirectory)
{
    if (dataDirectory.isEmpty())
        return true;
    const QString folder = imageFeatureCacheDir(dataDirectory);
    const QDir parent = QFileInfo(folder).absoluteDir();
    {
        QMutexLocker lock(&imageFeatureCacheMutex());
        QWriteLocker alone(&folderLock());
        const QFileInfo info(folder);
        if (info.exists() || info.isSymLink()) {
            const QString aside =
                parent.filePath(kRemovingPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces));
            // rename moves a link itself, never its target.
            if (!QDir().rename(folder, aside) && !KestroPlatform::removeTreeNoFollow(folder))
                return false;
        }
    }
    bool ok = true;
    // Also what an earlier clear left behind when the program stopped in it.
    const QStringList leftovers = parent.entryList({kRemovingPrefix + QLatin1Char('*')},
                                                   QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : leftovers)
        ok = KestroPlatform::removeTreeNoFollow(parent.filePath(name)) && ok;
    return ok;
}

} // namespace KestroCore
