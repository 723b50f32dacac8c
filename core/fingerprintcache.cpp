/*
 * Keeps quick and full content hashes of files on disk, one small JSON entry per path, and hands
 * them back only while the file's stamp still matches. The SHA-256 of a path picks its lock,
 * sub-folder, presence key and file name. prepare must run first: it opens the sub-folders and
 * takes a sorted snapshot of the entries there, and until then lookups miss and stores are
 * dropped. A lookup checks that snapshot, reads the entry under its lock, parses it and compares
 * the stamp. A store rewrites the whole entry under the same lock.
 */
#include "core/fingerprintcache.h"

#include "core/contenthash.h"
#include "core/enginesettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QtConcurrent>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace KestroCore {
namespace {

// One lock per first byte of the entry's hash: entries of one sub-folder
// share a lock, and 256 of them leave a pool of any size rarely waiting.
constexpr int kLockCount = 256;

// An entry is a few hundred bytes; anything far larger is no entry of ours.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

// The 32 bytes place an entry everywhere: byte 0 selects the lock and the sub-folder, the first 8
// bytes the key in m_present, and all of them in hex the file name.
QByteArray pathDigest(const QString &path)
{
    return QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
}

// Big-endian, so the value equals the first 16 hex digits of the file name read as a number, which
// is how prepare builds its list: bytes 01 23 45 67 89 ab cd ef give 0x0123456789abcdef. Another
// byte order would make every lookup miss.
quint64 digestPrefix(const QByteArray &digest)
{
    return qFromBigEndian<quint64>(digest.constData());
}

QMutex &lockFor(const QByteArray &digest)
{
    // Shared by all cache objects in the process, so two caches on one folder still exclude each
    // other.
    static QMutex locks[kLockCount];
    return locks[quint8(digest.at(0))];
}

QString subFolderName(int i)
{
    // Two lower-case digits, as toHex writes the first digest byte: 10 gives "0a", 255 gives "ff".
    return QString::number(i, 16).rightJustified(2, QLatin1Char('0'));
}

int hexValue(char16_t u)
{
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Text of a JSON number the way QJsonDocument writes an integral double.
QByteArray numberText(qint64 v)
{
    // Below 2^53 a double holds every whole number exactly, so plain digits read back unchanged.
    // From there on the value goes through double with 17 significant digits, enough to get the
    // same double back.
    if (std::llabs(v) < (qint64(1) << 53))
        return QByteArray::number(v);
    return QByteArray::number(double(v), 'g', 17);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// The fields of one entry as the validity rule reads them. Strings are kept
// only when they were JSON strings, numbers only when they were numbers.
struct CacheEntryFields {
    QByteArray algo;
    bool algoIsString = false;
    // A size left at 0 never validates, because loadValidEntry turns away stamps with a size below
    // 1.
    double size = 0;
    double mtimeMs = 0;
    QByteArray inode;
    bool inodeIsString = false;
    // Nanoseconds since 1970 are about 1.7e18, beyond the 2^53 up to which a JSON number read as a
    // double is exact; as text, every digit counts in the comparison.
    QByteArray ctimeNs;
    bool ctimeIsString = false;
    QByteArray quick;
    QByteArray full;
    bool any = false; // the object had at least one member
};

namespace {

void setString(CacheEntryFields &f, QByteArrayView key, QByteArrayView value)
{
    // Unknown keys are ignored, and a repeated key overwrites the earlier value. A size or mtimeMs
    // given as a string counts as 0, not as the number it spells.
    if (key == "algo") {
        f.algo = value.toByteArray();
        f.algoIsString = true;
    } else if (key == "inode") {
        f.inode = value.toByteArray();
        f.inodeIsString = true;
    } else if (key == "ctimeNs") {
        f.ctimeNs = value.toByteArray();
        f.ctimeIsString = true;
    } else if (key == "quick") {
        f.quick = value.toByteArray();
    } else if (key == "full") {
        f.full = value.toByteArray();
    } else if (key == "size") {
        f.size = 0;
    } else if (key == "mtimeMs") {
        f.mtimeMs = 0;
    }
}

// A number, or (nonString) a value that is neither string nor number.
void setOther(CacheEntryFields &f, QByteArrayView key, double number, bool isNumber)
{
    // A value of the wrong type undoes an earlier string under the same key, so the entry reads as
    // if the field were absent.
    if (key == "size")
        f.size = isNumber ? number : 0;
    else if (key == "mtimeMs")
        f.mtimeMs = isNumber ? number : 0;
    else if (key == "algo")
        f.algo.clear(), f.algoIsString = false;
    else if (key == "inode")
        f.inode.clear(), f.inodeIsString = false;
    else if (key == "ctimeNs")
        f.ctimeNs.clear(), f.ctimeIsString = false;
    else if (key == "quick")
        f.quick.clear();
    else if (key == "full")
        f.full.clear();
}

// The entry as this cache writes it: one flat object of strings without
// escapes and plain numbers. Anything else gives false, and the caller falls
// back to the full JSON parser, so this never decides what an entry means.
bool parseFlatEntry(const QByteArray &text, CacheEntryFields &out)
{
    const char *p = text.constData();
    const char *const end = p + text.size();
    const auto skip = [&] {
        while (p < end && isSpace(*p))
            ++p;
    };
    // Yields a view into text without copying, with p left behind the closing quote. A backslash
    // or control character ends the fast path, since the raw bytes would then not be the string's
    // value.
    const auto string = [&](QByteArrayView &s) {
        if (p >= end || *p != '"')
            return false;
        const char *start = ++p;
        while (p < end && *p != '"') {
            if (*p == '\\' || static_cast<unsigned char>(*p) < 0x20)
                return false;
            ++p;
        }
        if (p >= end)
            return false;
        s = QByteArrayView(start, p - start);
        ++p;
        return true;
    };
    skip();
    if (p >= end || *p != '{')
        return false;
    ++p;
    skip();
    if (p < end && *p == '}') {
        ++p;
    } else {
        for (;;) {
            skip();
            QByteArrayView key;
            if (!string(key))
                return false;
            skip();
            if (p >= end || *p != ':')
                return false;
            ++p;
            skip();
            if (p >= end)
                return false;
            if (*p == '"') {
                QByteArrayView value;
                if (!string(value))
                    return false;
                setString(out, key, value);
            } else if (*p == '-' || (*p >= '0' && *p <= '9')) {
                double d = 0;
                // from_chars ignores the locale and stops at the first character that is not part
                // of the number; whatever follows must then be a comma or closing brace. A value
                // out of range for a double gives false.
                const auto [next, error] = std::from_chars(p, end, d);
                if (error != std::errc() || next == p)
                    return false;
                p = next;
                setOther(out, key, d, true);
            } else {
                QByteArrayView word;
                for (const char *w : {"true", "false", "null"}) {
                    const qsizetype n = qsizetype(std::strlen(w));
                    if (end - p >= n && QByteArrayView(p, n) == QByteArrayView(w, n))
                        word = QByteArrayView(p, n);
                }
                if (word.isEmpty())
                    return false;
                p += word.size();
                setOther(out, key, 0, false);
            }
            out.any = true;
            skip();
            if (p < end && *p == ',') {
                ++p;
                // A key has to follow the comma, so {"size":1,} fails at the brace when the loop
                // comes round.
                continue;
            }
            if (p < end && *p == '}') {
                ++p;
                break;
            }
            return false;
        }
    }
    skip();
    // Text after the closing brace means this is not one flat object.
    return p == end;
}

bool parseEntry(const QByteArray &text, CacheEntryFields &out)
{
    out = CacheEntryFields();
    if (parseFlatEntry(text, out))
        return out.any;
    // The failed fast pass may have filled some fields already; they must not mix with what the
    // full parser finds.
    out = CacheEntryFields();
    // Broken JSON gives an empty object here, so any stays false and the entry counts as a miss.
    const QJsonObject entry = QJsonDocument::fromJson(text).object();
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        const QByteArray key = it.key().toUtf8();
        if (it.value().isString())
            setString(out, key, it.value().toString().toUtf8());
        else
            setOther(out, key, it.value().toDouble(), it.value().isDouble());
    }
    out.any = !entry.isEmpty();
    return out.any;
}

char16_t unitOf(QChar c)
{
    return c.unicode();
}

char16_t unitOf(char c)
{
    // Goes through unsigned char so that a byte such as 0xE9 becomes 0x00E9 and is not
    // sign-extended; hexValue then turns it down.
    return static_cast<unsigned char>(c);
}

template <typename View>
QByteArray strictHex(View hex, qsizetype bytes)
{
    // The length must fit exactly. With bytes = 2, "0aFF" gives 0x0a 0xff, while "0aF" and "0aFF0"
    // give an empty result, as does any character that is not a hex digit.
    if (bytes < 0 || hex.size() != 2 * bytes)
        return {};
    QByteArray out(bytes, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes; ++i) {
        const int high = hexValue(unitOf(hex[2 * i]));
        const int low = hexValue(unitOf(hex[2 * i + 1]));
        if (high < 0 || low < 0)
            return {};
        out[i] = char((high << 4) | low);
    }
    return out;
}

} // namespace

QByteArray strictHexToBytes(QStringView hex, qsizetype bytes)
{
    return strictHex(hex, bytes);
}

QByteArray strictHexToBytes(QByteArrayView hex, qsizetype bytes)
{
    return strictHex(hex, bytes);
}

FileStamp stampOf(const FileEntry &entry)
{
    FileStamp s;
    s.size = entry.size;
    s.mtimeMs = entry.modifiedMs;
    // 0 stands for "no file id". fieldsMatch and store both refuse it, so such a file is neither
    // looked up with success nor written.
    s.inode = entry.hasFileId ? entry.fileIndex : 0;
    s.changedNs = entry.changedNs;
    return s;
}

QString FingerprintCache::algorithmName(int algorithm)
{
    // Anything but Blake3 counts as MD5, as in the constructor, so the name written always agrees
    // with m_algorithm.
    return algorithm == EngineSettings::Blake3 ? QStringLiteral("blake3") : QStringLiteral("md5");
}

FingerprintCache::FingerprintCache(const QString &dataDirectory, int algorithm)
    : m_algorithm(algorithm == EngineSettings::Blake3 ? int(EngineSettings::Blake3) : int(EngineSettings::Md5))
{
    // Without a data folder a relative path would put the cache in the
    // working folder; the cache is off instead.
    if (!dataDirectory.isEmpty()) {
        m_dataDirectory = dataDirectory;
        m_folder = QDir(dataDirectory).filePath(QStringLiteral("fingerprint_cache"));
    }
}

FingerprintCache::~FingerprintCache() = default;

// Rebuilds the snapshot from what is on disk. Loads read m_present and m_subFolders without a
// lock, so prepare must not run alongside them. store adds nothing to the snapshot: an entry first
// written after prepare is found only after the next one.
void FingerprintCache::prepare(QThreadPool *pool)
{
    m_present.clear();
    m_subFolders.clear();
    if (!isEnabled())
        return;
    // The data folder is the user's choice, links and all; below it nothing
    // is followed, so a cache folder or sub-folder swapped for a link is
    // never read or written through.
    const KestroPlatform::CacheDirectory cacheFolder =
        KestroPlatform::CacheDirectory::openLocation(m_dataDirectory).openChild("fingerprint_cache");
    if (!cacheFolder.isOpen())
        return;
    QList<int> subFolders(kLockCount);
    std::iota(subFolders.begin(), subFolders.end(), 0);
    QList<std::vector<quint64>> found(kLockCount);
    std::vector<KestroPlatform::CacheDirectory> opened(kLockCount);
    // Runs on several threads at once with a pool. Each call writes only to slot i of found and
    // opened, both sized beforehand, so no lock is needed.
    const auto listOne = [&](int i) {
        KestroPlatform::CacheDirectory sub = cacheFolder.openChild(subFolderName(i).toLatin1());
        QList<QByteArray> names;
        if (!sub.listNames(names))
            return; // left closed: its entries miss and take no stores
        std::vector<quint64> &out = found[i];
        out.reserve(size_t(names.size()));
        for (const QByteArray &name : std::as_const(names)) {
            bool parsed = false;
            const quint64 prefix = name.left(16).toULongLong(&parsed, 16);
            // 64 hex digits plus the 5 characters of ".json"; names of any other length are left
            // out of the snapshot.
            if (parsed && name.size() == 64 + 5)
                out.push_back(prefix);
        }
        opened[size_t(i)] = std::move(sub);
    };
    if (pool)
        QtConcurrent::blockingMap(pool, subFolders, listOne);
    else
        std::for_each(subFolders.begin(), subFolders.end(), listOne);
    // Every listing has finished by now, with or without a pool, so the slots can be moved and
    // merged.
    m_subFolders = std::move(opened);
    size_t total = 0;
    for (const std::vector<quint64> &f : std::as_const(found))
        total += f.size();
    m_present.reserve(total);
    for (const std::vector<quint64> &f : std::as_const(found))
        m_present.insert(m_present.end(), f.begin(), f.end());
    // mayExist does a binary search, which needs the list sorted; the merge above leaves it in
    // sub-folder order only.
    std::sort(m_present.begin(), m_present.end());
}

// Null before prepare, and for a sub-folder that could not be listed. The pointer goes into
// m_subFolders and holds until the next prepare.
const KestroPlatform::CacheDirectory *FingerprintCache::subFolderOf(const QByteArray &pathDigest) const
{
    if (m_subFolders.empty())
        return nullptr;
    const KestroPlatform::CacheDirectory &sub = m_subFolders[quint8(pathDigest.at(0))];
    return sub.isOpen() ? &sub : nullptr;
}

bool FingerprintCache::mayExist(const QByteArray &pathDigest) const
{
    // Only 64 of the 256 bits are compared, so a hit is a maybe that the read settles. A miss
    // spares the disk access, which matters when most files have no entry yet.
    return subFolderOf(pathDigest)
        && std::binary_search(m_present.begin(), m_present.end(), digestPrefix(pathDigest));
}

QString FingerprintCache::entryFile(const QByteArray &pathDigest) const
{
    // A digest starting ab 12 gives <cache folder>/ab/ab12….json. Reads and writes do not use this
    // path but go through the opened sub-folders.
    const QString h = QString::fromLatin1(pathDigest.toHex());
    return m_folder + QLatin1Char('/') + h.left(2) + QLatin1Char('/') + h + QStringLiteral(".json");
}

QString FingerprintCache::entryPath(const QString &path) const
{
    return isEnabled() ? entryFile(pathDigest(path)) : QString();
}

bool FingerprintCache::readBytes(const QByteArray &pathDigest, QByteArray &out) const
{
    if (!mayExist(pathDigest))
        return false;
    // mayExist has already found the sub-folder open, so the pointer is not null here.
    return subFolderOf(pathDigest)->read(pathDigest.toHex() + ".json", kMaxEntryBytes, out);
}

void FingerprintCache::writeBytes(const QByteArray &pathDigest, const QByteArray &bytes) const
{
    // Without an open sub-folder the write is dropped silently; the cost is a later miss.
    if (const KestroPlatform::CacheDirectory *sub = subFolderOf(pathDigest))
        sub->replace(pathDigest.toHex() + ".json", bytes);
}

// Gives the raw entry without comparing a stamp, and takes no lock itself; fingerprintCacheMutex
// returns the one that loads and stores use. out is left alone on failure.
bool FingerprintCache::readEntry(const QString &path, QJsonObject &out) const
{
    QByteArray content;
    if (!isEnabled() || !readBytes(pathDigest(path), content))
        return false;
    const QJsonObject entry = QJsonDocument::fromJson(content).object();
    if (entry.isEmpty())
        return false;
    out = entry;
    return true;
}

bool FingerprintCache::fieldsMatch(const CacheEntryFields &f, const FileStamp &stamp) const
{
    const auto truncated = [](double d) -> qint64 {
        // Converting a double beyond the range of qint64 is undefined, and 9.2e18 lies just under
        // its limit of about 9.223e18. Infinities and NaN become 0 too; a fraction is cut off,
        // 1234.9 to 1234.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            return 0;
        return qint64(d);
    };
    if (truncated(f.size) != stamp.size || truncated(f.mtimeMs) != stamp.mtimeMs)
        return false;
    // Without an inode there is nothing to tell two files of one name apart.
    if (stamp.inode == 0 || !f.inodeIsString || !f.ctimeIsString || f.inode != QByteArray::number(stamp.inode)
        || f.ctimeNs != QByteArray::number(stamp.changedNs))
        return false;
    // An entry that names no algorithm passes; one that names another is refused, since its hashes
    // could not be compared with new ones.
    return !f.algoIsString || f.algo.isEmpty() || f.algo == algorithmName(m_algorithm).toLatin1();
}

bool FingerprintCache::loadValidEntry(const QString &path, const FileStamp &stamp, CacheEntryFields &fields) const
{
    // The checks run from cheap to dear: stamp, path hash, snapshot, and only then lock and disk.
    // fields means something only when the result is true.
    if (stamp.size < 1 || !isEnabled())
        return false;
    const QByteArray digest = pathDigest(path);
    if (!mayExist(digest))
        return false;
    QByteArray content;
    {
        // Held for the read alone, so that parsing does not keep other threads waiting.
        QMutexLocker lock(&lockFor(digest));
        if (!readBytes(digest, content))
            return false;
    }
    return parseEntry(content, fields) && fieldsMatch(fields, stamp);
}

QByteArray FingerprintCache::digestOf(const QByteArray &hex) const
{
    // A missing, damaged or wrongly sized hash comes out empty, which the loaders report as a
    // miss.
    return strictHexToBytes(QByteArrayView(hex), contentHashLength(m_algorithm));
}

bool FingerprintCache::loadQuick(const QString &path, const FileStamp &stamp, QByteArray &out) const
{
    CacheEntryFields fields;
    // A valid entry that holds only the full hash is still a miss here.
    out = loadValidEntry(path, stamp, fields) ? digestOf(fields.quick) : QByteArray();
    return !out.isEmpty();
}

bool FingerprintCache::loadFull(const QString &path, const FileStamp &stamp, QByteArray &out) const
{
    CacheEntryFields fields;
    out = loadValidEntry(path, stamp, fields) ? digestOf(fields.full) : QByteArray();
    return !out.isEmpty();
}

// Gets both hashes from a single read. True means at least one was found, so the caller has to
// test each for being empty.
bool FingerprintCache::loadBoth(const QString &path, const FileStamp &stamp, QByteArray &quick,
                                QByteArray &full) const
{
    quick.clear();
    full.clear();
    CacheEntryFields fields;
    if (!loadValidEntry(path, stamp, fields))
        return false;
    quick = digestOf(fields.quick);
    full = digestOf(fields.full);
    return !quick.isEmpty() || !full.isEmpty();
}

void FingerprintCache::store(const QString &path, const FileStamp &stamp, const QByteArray &quick,
                             const QByteArray &full) const
{
    const int length = contentHashLength(m_algorithm);
    // A hash of the wrong length is treated as not given. The entry is replaced and not merged, so
    // storing a quick hash alone drops a full hash kept earlier; pass both to keep both.
    const bool withQuick = quick.size() == length;
    const bool withFull = full.size() == length;
    if (stamp.size < 1 || stamp.inode == 0 || !isEnabled() || (!withQuick && !withFull))
        return;
    // The keys in the order QJsonDocument writes them, so that an entry reads
    // the same whoever wrote it.
    QByteArray json;
    json.reserve(256);
    // Built by hand without escaping, which holds because the values are only an algorithm name,
    // digits and hex. The result is also what parseFlatEntry can read without the full parser.
    json += "{\"algo\":\"" + algorithmName(m_algorithm).toLatin1() + "\",\"ctimeNs\":\""
        + QByteArray::number(stamp.changedNs) + '"';
    if (withFull)
        json += ",\"full\":\"" + full.toHex() + '"';
    json += ",\"inode\":\"" + QByteArray::number(stamp.inode) + "\",\"mtimeMs\":" + numberText(stamp.mtimeMs);
    if (withQuick)
        json += ",\"quick\":\"" + quick.toHex() + '"';
    json += ",\"size\":" + numberText(stamp.size) + '}';
    const QByteArray digest = pathDigest(path);
    // Taken only once the text is complete, so the lock covers just the write.
    QMutexLocker lock(&lockFor(digest));
    writeBytes(digest, json);
}

// For callers that need several steps on one entry to count as one. QMutex is not recursive:
// calling a load or store for this path while holding it deadlocks, and so can one for another
// path, as paths whose digests share the first byte share the mutex.
QMutex &fingerprintCacheMutex(const QString &path)
{
    return lockFor(pathDigest(path));
}

} // namespace KestroCore
