#pragma once

// Perceptual features of images kept between scans: one small JSON file per
// image path under <data folder>/image_feature_cache, valid while the image's
// size and modification time stay the same.

#include <QBasicMutex>
#include <QByteArray>
#include <QList>
#include <QString>

namespace KestroCore {

// What the metadata stage's image probe gave for the file, so that a rescan
// need not open it again. read marks a probe that ran, also one that found
// nothing; sizeRead marks one that was asked for the size (the probe reads
// it only where the scan had none).
struct ImageMetadataFields {
    bool read = false;
    bool sizeRead = false;
    int width = 0;
    int height = 0;
    QString dateText;
    qint64 dateMs = 0;
    double latitude = 0;
    double longitude = 0;
    bool hasGps = false;
};

struct ImageFeatureCacheEntry {
    quint64 primaryHash = 0;
    QList<quint64> variantHashes;
    bool valid = false;
    QByteArray histogram; // 256 bytes, or empty
    bool histogramValid = false;
    // How the variants were made: kVariantRotations | kVariantFlips, or -1
    // when the entry does not say.
    int variantFlags = -1;
    quint8 quarterTurns = 0; // as in ImageFeature
    qint64 pixels = 0;       // of the picture as stored
    float spread = 0;        // as in ImageFeature
    // The picture as stored, so that a rescan's dimension rules need not
    // open the file; an entry without them is a miss.
    int width = 0;
    int height = 0;
    // Kept with the feature; damage here loses only the fields, not the
    // entry.
    ImageMetadataFields metadata;
};

constexpr int kVariantRotations = 1;
constexpr int kVariantFlips = 2;

// Serialises removals of the cache folder. Loads and stores lock only their
// own entry's stripe (and share a lock that a removal takes alone while it
// moves the folder aside).
QBasicMutex &imageFeatureCacheMutex();

// Every function takes the data folder; with none the cache is off (loads
// miss, stores and clears do nothing), so a relative path never puts it in
// the working folder.
QString imageFeatureCacheDir(const QString &dataDirectory);
// <dir>/<h[0..1]>/<h>.json, h the SHA-256 of the path's UTF-8 bytes as given.
QString imageFeatureCachePath(const QString &dataDirectory, const QString &path);

// The time an entry is keyed by: the file's modification time read now (not
// as enumerated), 0 when it has none.
qint64 imageFeatureCacheTime(const QString &path);

// True when an undamaged entry of this size and time with at least one
// variant was read into entry; anything else is a miss. Hashes are taken
// only as exactly 16 hexadecimal digits.
bool loadImageFeature(const QString &dataDirectory, const QString &path, qint64 size, qint64 mtimeMs,
                      ImageFeatureCacheEntry &entry);
// Writes the entry whole when entry.valid; a failure leaves no trace.
void storeImageFeature(const QString &dataDirectory, const QString &path, qint64 size, qint64 mtimeMs,
                       const ImageFeatureCacheEntry &entry);

// Removes the whole cache. Loads after it find no entry. The folder is moved
// aside under the mutex and deleted outside it, so a running scan waits for
// one rename only. False when some file could not be removed.
bool clearImageFeatureCache(const QString &dataDirectory);

} // namespace KestroCore
