#pragma once

// Quick and full digests of the exact pass, kept between scans so that a file
// whose size and modification time have not changed is not read again.
//
// One compact JSON object per hashed path, at
//   <data folder>/fingerprint_cache/<h[0..1]>/<h>.json,  h = hex SHA-256 of
// the path's UTF-8 bytes, with the keys "algo" ("md5" or "blake3"), "size",
// "mtimeMs", "quick" and "full" (lower-case hex). An entry is valid for a file
// when size and mtimeMs equal the file's and algo is empty or the algorithm's
// name; a digest is taken only when its length fits the algorithm. A missing,
// damaged or foreign entry reads as a miss; no failure is reported.
//
// Each load and store of one entry is atomic against every other load and
// store of that entry in the process (a mutex chosen by the entry's hash);
// different entries never wait for each other. Entries are written in place
// under that mutex, without a sync; a cut entry reads as a miss. With no data folder set the cache is off: loads miss and
// stores write nothing.

#include <QByteArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>

namespace KestroCore {

// One scan's view of the cache: the data folder and the algorithm are taken
// once, when it is made, so that a change of either setting during a scan
// applies to the next scan.
class FingerprintCache
{
public:
    FingerprintCache(const QString &dataDirectory, int algorithm);
    // The current data folder and content-hash algorithm.
    static FingerprintCache fromSettings();

    int algorithm() const { return m_algorithm; }
    bool isEnabled() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }

    // Creates the cache folder and its 256 sub-folders, so that the stores
    // of this object no longer make their folder one by one.
    void prepareFolders();

    QString entryPath(const QString &path) const;
    bool readEntry(const QString &path, QJsonObject &out) const;
    void writeEntry(const QString &path, const QJsonObject &entry) const;
    bool entryMatches(const QJsonObject &entry, qint64 size, qint64 mtimeMs) const;

    bool loadQuick(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out) const;
    bool loadFull(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out) const;
    // Both digests from one read of the entry; each is empty unless valid.
    // True when either was found.
    bool loadBoth(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &quick, QByteArray &full) const;
    void storeQuick(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick) const;
    // quick is recorded too when it is given (and of the right length).
    void storeFull(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick,
                   const QByteArray &full) const;

private:
    QString entryFile(const QByteArray &pathDigest) const;
    static bool readFile(const QString &file, QJsonObject &out);
    void writeFile(const QString &file, const QJsonObject &entry) const;
    bool loadValidEntry(const QString &path, qint64 size, qint64 mtimeMs, QJsonObject &entry) const;
    QByteArray digestOf(const QJsonObject &entry, const QString &key) const;
    void store(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick,
               const QByteArray &full) const;

    QString m_folder;
    int m_algorithm;
    bool m_foldersReady = false;
};

// The same operations on the current settings, read at each call.
QString fingerprintCachePath(const QString &path);
QString fingerprintAlgorithmName();
QString fingerprintAlgorithmName(int algorithm);
bool readFingerprintEntry(const QString &path, QJsonObject &out);
void writeFingerprintEntry(const QString &path, const QJsonObject &entry);
bool fingerprintEntryMatches(const QJsonObject &entry, qint64 size, qint64 mtimeMs);
bool fingerprintEntryMatches(const QJsonObject &entry, qint64 size, qint64 mtimeMs, int algorithm);
bool loadQuickFingerprint(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out);
bool loadFullFingerprint(const QString &path, qint64 size, qint64 mtimeMs, QByteArray &out);
void storeQuickFingerprint(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick);
void storeFullFingerprint(const QString &path, qint64 size, qint64 mtimeMs, const QByteArray &quick,
                          const QByteArray &full);

// The lock that guards the entry of path.
QMutex &fingerprintCacheMutex(const QString &path);

} // namespace KestroCore
