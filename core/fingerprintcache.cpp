#include "core/fingerprintcache.h"

#include "core/contenthash.h"
#include "core/enginesettings.h"
#include "platform/cachefile.h"
#include "platform/filereader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>

#include <cmath>

namespace KestroCore {
namespace {

const QString kAlgoKey = QStringLiteral("algo");
const QString kSizeKey = QStringLiteral("size");
const QString kMtimeKey = QStringLiteral("mtimeMs");
const QString kQuickKey = QStringLiteral("quick");
const QString kFullKey = QStringLiteral("full");

// One lock per first byte of the entry's hash: entries of one sub-folder
// share a lock, and 256 of them leave a pool of any size rarely waiting.
constexpr int kLockCount = 256;

// An entry is a few hundred bytes; anything far larger is no entry of ours.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

QByteArray pathDigest(const QString &path)
{
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
}

QMutex &lockFor(const QByteArray &digest)
{
    static QMutex locks[kLockCount];
    return locks[quint8(digest.at(0))];
}

// A JSON number read the way it was written (from a double), truncated;
// anything else, or a value no qint64 holds, reads as 0.
qint64 truncatedNumber(const QJsonValue &value)
{
    const double d = value.toDouble(0);
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return 0;
    return qint64(d);
}

} // namespace

QString fingerprintAlgorithmName(int algorithm)
{
    return algorithm == EngineSettings::Blake3 ? QStringLiteral("blake3") : QStringLiteral("md5");
}

QString fingerprintAlgorithmName()
{
    return fingerprintAlgorithmName(EngineSettings::contentHashAlgorithm());
}

FingerprintCache::FingerprintCache(const QString &dataDirectory, int algorithm)
    : m_algorithm(algorithm == EngineSettings::Blake3 ? int(EngineSettings::Blake3) : int(EngineSettings::Md5))
{
    // Without a data folder a relative path would put the cache in the
    // working folder; the cache is off instead.
    if (!dataDirectory.isEmpty())
        m_folder = QDir(dataDirectory).filePath(QStringLiteral("fingerprint_cache"));
}

FingerprintCache FingerprintCache::fromSettings()
{
    return FingerprintCache(EngineSettings::dataDirectory(), EngineSettings::contentHashAlgorithm());
}

void FingerprintCache::prepareFolders()
{
    if (!isEnabled())
        return;
    QDir dir;
    bool ok = dir.mkpath(m_folder);
    for (int i = 0; ok && i < kLockCount; ++i)
        ok = dir.mkpath(m_folder + QLatin1Char('/') + QString::number(i, 16).rightJustified(2, QLatin1Char('0')));
    m_foldersReady = ok;
}

QString FingerprintCache::entryFile(const QByteArray &pathDigest) const
{
    const QString h = QString::fromLatin1(pathDigest.toHex());
    return m_folder + QLatin1Char('/') + h.left(2) + QLatin1Char('/') + h + QStringLiteral(".json");
}

QString FingerprintCache::entryPath(const QString &path) const
{
    return isEnabled() ? entryFile(pathDigest(path)) : QString();
}

bool FingerprintCache::readFile(const QString &file, QJsonObject &out)
{
    QByteArray content;
    if (!KestroPlatform::readSmallFile(file, kMaxEntryBytes, content))
        return false;
    const QJsonObject entry = QJsonDocument::fromJson(content).object();
    if (entry.isEmpty())
        return false;
    out = entry;
    return true;
}

void FingerprintCache::writeFile(const QString &file, const QJsonObject &entry) const
{
    if (!m_foldersReady && !QDir().mkpath(QFileInfo(file).absolutePath()))
        return;
    KestroPlatform::replaceCacheFile(file, QJsonDocument(entry).toJson(QJsonDocument::Compact));
}

bool FingerprintCache::readEntry(const QString &path, QJsonObject &out) const
{
    return isEnabled() && readFile(entryFile(pathDigest(path)), out);
}

void FingerprintCache::writeEntry(const QString &path, const QJsonObject &entry) const
{
    if (isEnabled())
        writeFile(entryFile(pathDigest(path)), entry);
}

bool FingerprintCache::entryMatches(const QJsonObject &entry, qint64 size, qint64 mtimeMs) const
{
    if (truncatedNumber(entry.value(kSizeKey)) != size || truncatedNumber(entry.value(kMtimeKey)) != mtimeMs)
        return false;
    const QString algo = entry.value(kAlgoKey).toString();
    return algo.isEmpty() || algo == fingerprintAlgorithmName(m_algorithm);
}

bool FingerprintCache::loadValidEntry(const QString &path, qint64 size, qint64 mtimeMs, QJsonObject &entry) const
{
    if (size < 1 || !isEnabled())
        return false;
    const QByteArray digest = pathDigest(path);
    {
        QMutexLocker lock(&lockFor(digest));
        if (!readFile(entryFile(digest), entry))
            return false;
    }
    return entryMatches(entry, size, mtimeMs);
}

QByteArray FingerprintCache::digestOf(const QJsonObject &entry, const QString &key) const
{
    QByteArray out = QByteArray::fromHex(entry.value(key).toString().toLatin1());
    if (out.size() != contentHashLength(m_algorithm))
        out.clear();
    return out;
}

bool FingerprintCache::loadQuick(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out) const
{
    QJsonObject entry;
    out = loadValidEntry(path, size, mtimeMs, entry) ? digestOf(entry, kQuickKey) : QByteArray();
    return !out.isEmpty();
}

bool FingerprintCache::loadFull(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out) const
{
    QJsonObject entry;
    out = loadValidEntry(path, size, mtimeMs, entry) ? digestOf(entry, kFullKey) : QByteArray();
    return !out.isEmpty();
}

bool FingerprintCache::loadBoth(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &quick,
                                QByteArray &full) const
{
    quick.clear();
    full.clear();
    QJsonObject entry;
    if (!loadValidEntry(path, size, mtimeMs, entry))
        return false;
    quick = digestOf(entry, kQuickKey);
    full = digestOf(entry, kFullKey);
    return !quick.isEmpty() || !full.isEmpty();
}

void FingerprintCache::store(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick,
                             const QByteArray &full) const
{
    const int length = contentHashLength(m_algorithm);
    const bool withQuick = quick.size() == length;
    const bool withFull = full.size() == length;
    if (size < 1 || !isEnabled() || (!withQuick && !withFull))
        return;
    const QByteArray digest = pathDigest(path);
    const QString file = entryFile(digest);
    QMutexLocker lock(&lockFor(digest));
    QJsonObject entry;
    if (!readFile(file, entry) || !entryMatches(entry, size, mtimeMs))
        entry = QJsonObject();
    entry.insert(kAlgoKey, fingerprintAlgorithmName(m_algorithm));
    entry.insert(kSizeKey, double(size));
    entry.insert(kMtimeKey, double(mtimeMs));
    if (withQuick)
        entry.insert(kQuickKey, QString::fromLatin1(quick.toHex()));
    if (withFull)
        entry.insert(kFullKey, QString::fromLatin1(full.toHex()));
    writeFile(file, entry);
}

void FingerprintCache::storeQuick(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick) const
{
    store(path, size, mtimeMs, quick, {});
}

void FingerprintCache::storeFull(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick,
                                 const QByteArray &full) const
{
    if (full.size() != contentHashLength(m_algorithm))
        return;
    store(path, size, mtimeMs, quick, full);
}

QString fingerprintCachePath(const QString &path)
{
    return FingerprintCache::fromSettings().entryPath(path);
}

bool readFingerprintEntry(const QString &path, QJsonObject &out)
{
    return FingerprintCache::fromSettings().readEntry(path, out);
}

void writeFingerprintEntry(const QString &path, const QJsonObject &entry)
{
    FingerprintCache::fromSettings().writeEntry(path, entry);
}

bool fingerprintEntryMatches(const QJsonObject &entry, qint64 size, qint64 mtimeMs)
{
    return FingerprintCache::fromSettings().entryMatches(entry, size, mtimeMs);
}

bool fingerprintEntryMatches(const QJsonObject &entry, qint64 size, qint64 mtimeMs, int algorithm)
{
    return FingerprintCache(QString(), algorithm).entryMatches(entry, size, mtimeMs);
}

bool loadQuickFingerprint(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out)
{
    return FingerprintCache::fromSettings().loadQuick(path, size, mtimeMs, out);
}

bool loadFullFingerprint(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out)
{
    return FingerprintCache::fromSettings().loadFull(path, size, mtimeMs, out);
}

void storeQuickFingerprint(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick)
{
    FingerprintCache::fromSettings().storeQuick(path, size, mtimeMs, quick);
}

void storeFullFingerprint(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick,
                          const QByteArray &full)
{
    FingerprintCache::fromSettings().storeFull(path, size, mtimeMs, quick, full);
}

QMutex &fingerprintCacheMutex(const QString &path)
{
    return lockFor(pathDigest(path));
}

} // namespace KestroCore
