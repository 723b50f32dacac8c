#include "core/fingerprintcache.h"

#include "core/contenthash.h"
#include "core/enginesettings.h"
#include "platform/cachefile.h"
#include "platform/direntries.h"
#include "platform/filereader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtConcurrent>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace KestroCore {
namespace {

const QString kAlgoKey = QStringLiteral("algo");
const QString kSizeKey = QStringLiteral("size");
const QString kMtimeKey = QStringLiteral("mtimeMs");
const QString kInodeKey = QStringLiteral("inode");
const QString kCtimeKey = QStringLiteral("ctimeNs");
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

quint64 digestPrefix(const QByteArray &digest)
{
    return qFromBigEndian<quint64>(digest.constData());
}

QMutex &lockFor(const QByteArray &digest)
{
    static QMutex locks[kLockCount];
    return locks[quint8(digest.at(0))];
}

QString subFolderName(int i)
{
    return QString::number(i, 16).rightJustified(2, QLatin1Char('0'));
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

// Exact decimal text of a 64-bit value, as the entry keeps inode and ctime.
bool decimalMatches(const QJsonValue &value, const QString &expected)
{
    return value.isString() && value.toString() == expected;
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QByteArray strictHexToBytes(QStringView hex, qsizetype bytes)
{
    if (bytes < 0 || hex.size() != 2 * bytes)
        return {};
    QByteArray out(bytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes; ++i) {
        const int high = hexValue(hex.at(2 * i));
        const int low = hexValue(hex.at(2 * i + 1));
        if (high < 0 || low < 0)
            return {};
        out[i] = char((high << 4) | low);
    }
    return out;
}

FileStamp stampOf(const FileEntry &entry)
{
    FileStamp s;
    s.size = entry.size;
    s.mtimeMs = entry.modifiedMs;
    s.inode = entry.hasFileId ? entry.fileIndex : 0;
    s.changedNs = entry.changedNs;
    return s;
}

QString FingerprintCache::algorithmName(int algorithm)
{
    return algorithm == EngineSettings::Blake3 ? QStringLiteral("blake3") : QStringLiteral("md5");
}

FingerprintCache::FingerprintCache(const QString &dataDirectory, int algorithm)
    : m_algorithm(algorithm == EngineSettings::Blake3 ? int(EngineSettings::Blake3) : int(EngineSettings::Md5))
{
    // Without a data folder a relative path would put the cache in the
    // working folder; the cache is off instead.
    if (!dataDirectory.isEmpty())
        m_folder = QDir(dataDirectory).filePath(QStringLiteral("fingerprint_cache"));
}

void FingerprintCache::prepare(QThreadPool *pool)
{
    if (!isEnabled())
        return;
    QDir dir;
    bool ok = dir.mkpath(m_folder);
    QList<int> subFolders(kLockCount);
    std::iota(subFolders.begin(), subFolders.end(), 0);
    QList<std::vector<quint64>> found(kLockCount);
    std::atomic<bool> allListed {ok};
    const auto listOne = [&](int i) {
        const QString sub = m_folder + QLatin1Char('/') + subFolderName(i);
        QList<QByteArray> names;
        if (!KestroPlatform::listNames(QFile::encodeName(sub), names)) {
            // A missing sub-folder holds no entry; make it for the stores.
            if (!QDir().mkpath(sub) || !KestroPlatform::listNames(QFile::encodeName(sub), names))
                allListed = false;
        }
        std::vector<quint64> &out = found[i];
        out.reserve(size_t(names.size()));
        for (const QByteArray &name : std::as_const(names)) {
            bool parsed = false;
            const quint64 prefix = name.left(16).toULongLong(&parsed, 16);
            if (parsed && name.size() == 64 + 5)
                out.push_back(prefix);
        }
    };
    if (ok) {
        if (pool)
            QtConcurrent::blockingMap(pool, subFolders, listOne);
        else
            std::for_each(subFolders.begin(), subFolders.end(), listOne);
    }
    m_foldersReady = allListed;
    m_listed = allListed;
    m_present.clear();
    if (!m_listed)
        return;
    size_t total = 0;
    for (const std::vector<quint64> &f : std::as_const(found))
        total += f.size();
    m_present.reserve(total);
    for (const std::vector<quint64> &f : std::as_const(found))
        m_present.insert(m_present.end(), f.begin(), f.end());
    std::sort(m_present.begin(), m_present.end());
}

bool FingerprintCache::mayExist(const QByteArray &pathDigest) const
{
    return !m_listed || std::binary_search(m_present.begin(), m_present.end(), digestPrefix(pathDigest));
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

bool FingerprintCache::entryMatches(const QJsonObject &entry, const FileStamp &stamp) const
{
    if (truncatedNumber(entry.value(kSizeKey)) != stamp.size || truncatedNumber(entry.value(kMtimeKey)) != stamp.mtimeMs)
        return false;
    // Without an inode there is nothing to tell two files of one name apart.
    if (stamp.inode == 0 || !decimalMatches(entry.value(kInodeKey), QString::number(stamp.inode))
        || !decimalMatches(entry.value(kCtimeKey), QString::number(stamp.changedNs)))
        return false;
    const QString algo = entry.value(kAlgoKey).toString();
    return algo.isEmpty() || algo == algorithmName(m_algorithm);
}

bool FingerprintCache::loadValidEntry(const QString &path, const FileStamp &stamp, QJsonObject &entry) const
{
    if (stamp.size < 1 || !isEnabled())
        return false;
    const QByteArray digest = pathDigest(path);
    if (!mayExist(digest))
        return false;
    {
        QMutexLocker lock(&lockFor(digest));
        if (!readFile(entryFile(digest), entry))
            return false;
    }
    return entryMatches(entry, stamp);
}

QByteArray FingerprintCache::digestOf(const QJsonObject &entry, const QString &key) const
{
    const QJsonValue value = entry.value(key);
    if (!value.isString())
        return {};
    return strictHexToBytes(value.toString(), contentHashLength(m_algorithm));
}

bool FingerprintCache::loadQuick(const QString &path, const FileStamp &stamp, QByteArray &out) const
{
    QJsonObject entry;
    out = loadValidEntry(path, stamp, entry) ? digestOf(entry, kQuickKey) : QByteArray();
    return !out.isEmpty();
}

bool FingerprintCache::loadFull(const QString &path, const FileStamp &stamp, QByteArray &out) const
{
    QJsonObject entry;
    out = loadValidEntry(path, stamp, entry) ? digestOf(entry, kFullKey) : QByteArray();
    return !out.isEmpty();
}

bool FingerprintCache::loadBoth(const QString &path, const FileStamp &stamp, QByteArray &quick,
                                QByteArray &full) const
{
    quick.clear();
    full.clear();
    QJsonObject entry;
    if (!loadValidEntry(path, stamp, entry))
        return false;
    quick = digestOf(entry, kQuickKey);
    full = digestOf(entry, kFullKey);
    return !quick.isEmpty() || !full.isEmpty();
}

void FingerprintCache::store(const QString &path, const FileStamp &stamp, const QByteArray &quick,
                             const QByteArray &full) const
{
    const int length = contentHashLength(m_algorithm);
    const bool withQuick = quick.size() == length;
    const bool withFull = full.size() == length;
    if (stamp.size < 1 || stamp.inode == 0 || !isEnabled() || (!withQuick && !withFull))
        return;
    QJsonObject entry;
    entry.insert(kAlgoKey, algorithmName(m_algorithm));
    entry.insert(kSizeKey, double(stamp.size));
    entry.insert(kMtimeKey, double(stamp.mtimeMs));
    entry.insert(kInodeKey, QString::number(stamp.inode));
    entry.insert(kCtimeKey, QString::number(stamp.changedNs));
    if (withQuick)
        entry.insert(kQuickKey, QString::fromLatin1(quick.toHex()));
    if (withFull)
        entry.insert(kFullKey, QString::fromLatin1(full.toHex()));
    const QByteArray digest = pathDigest(path);
    const QString file = entryFile(digest);
    QMutexLocker lock(&lockFor(digest));
    writeFile(file, entry);
}

QMutex &fingerprintCacheMutex(const QString &path)
{
    return lockFor(pathDigest(path));
}

} // namespace KestroCore
