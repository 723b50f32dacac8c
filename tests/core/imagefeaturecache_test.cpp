/*
 * Exercises the on-disk cache of image features through its free functions for storing, loading,
 * clearing and locating entries. An entry is a JSON file under the data folder, found by the
 * picture's path and accepted only when the size and time given to the load match those stored.
 * The tests write entries through the cache or plant damaged ones by hand, then check that a load
 * gives back either the whole feature or a miss. Clearing is tried while other threads store, and
 * an empty data folder must turn the cache off.
 */
#include "core/imagefeaturecache.h"
#include "core/imagehash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace KestroCore;

namespace {

class ImageFeatureCacheTest : public ::testing::Test
{
protected:

    // The fields have to agree with each other, since a load rejects an entry whose first variant
    // is not the primary hash or whose sides do not multiply to the pixels: 4000 * 3000 =
    // 12000000. The spread of 17.25 is exact in binary, so it can be compared with plain equality
    // after the trip through JSON.
    static ImageFeatureCacheEntry sample()
    {
        ImageFeatureCacheEntry e;
        // With its top bit set and its lowest bit set too, this value would lose bits as a JSON
        // number, which is a double.
        e.primaryHash = 0x8000000000000001ull;
        e.variantHashes = {0x8000000000000001ull, 255};
        e.valid = true;
        e.histogram = QByteArray(256, '\x11');
        e.histogramValid = true;
        e.variantFlags = kVariantRotations | kVariantFlips;
        e.quarterTurns = 0b10;
        e.pixels = 12000000;
        e.width = 4000;
        e.height = 3000;
        e.spread = 17.25f;
        return e;
    }

    // Gives empty bytes when the file cannot be opened, so a missing entry looks the same as an
    // empty one.
    QByteArray readEntryFile(const QString &path) const
    {
        QFile f(imageFeatureCachePath(m_data.path(), path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The entry sits in a subfolder that may not exist yet, hence the mkpath. The assertion leaves
    // just this helper when the file cannot be opened; the calling test goes on with the failure
    // recorded.
    void writeEntryFile(const QString &path, const QByteArray &content) const
    {
        const QString file = imageFeatureCachePath(m_data.path(), path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // A fresh folder for each test, removed with the fixture, so no test sees another's entries.
    QTemporaryDir m_data;
};

} // namespace

TEST_F(ImageFeatureCacheTest, StoredEntryLoadsBackWhole)
{
    const QString path = QStringLiteral("/photos/a.jpg");
    storeImageFeature(m_data.path(), path, 1234, 1700000000123, sample());
    ImageFeatureCacheEntry e;
    ASSERT_TRUE(loadImageFeature(m_data.path(), path, 1234, 1700000000123, e));
    const ImageFeatureCacheEntry s = sample();
    EXPECT_EQ(e.primaryHash, s.primaryHash);
    EXPECT_EQ(e.variantHashes, s.variantHashes);
    EXPECT_TRUE(e.valid);
    EXPECT_EQ(e.histogram, s.histogram);
    EXPECT_TRUE(e.histogramValid);
    EXPECT_EQ(e.variantFlags, s.variantFlags);
    EXPECT_EQ(e.quarterTurns, s.quarterTurns);
    EXPECT_EQ(e.pixels, s.pixels);
    EXPECT_EQ(e.width, s.width);
    EXPECT_EQ(e.height, s.height);
    EXPECT_EQ(e.spread, s.spread);

    const QByteArray text = readEntryFile(path);
    // Hashes are stored as text of exactly 16 hex digits, padded with zeros: 255 becomes
    // 00000000000000ff.
    EXPECT_TRUE(text.contains("\"8000000000000001\""));
    EXPECT_TRUE(text.contains("\"00000000000000ff\""));
    EXPECT_FALSE(text.contains('\n'));

    // A changed size or time is a miss.
    for (const auto &[size, mtime] : {std::pair<qint64, qint64>(1233, 1700000000123),
                                      {1235, 1700000000123}, {1234, 1700000000122}, {1234, 1700000000124}})
        EXPECT_FALSE(loadImageFeature(m_data.path(), path, size, mtime, e)) << size << " " << mtime;
    // The entry was filled by the successful load above, so a miss must also reset what the caller
    // passed in.
    EXPECT_FALSE(e.valid);
    EXPECT_FALSE(loadImageFeature(m_data.path(), QStringLiteral("/photos/never.jpg"), 1234, 1700000000123, e));
}

TEST_F(ImageFeatureCacheTest, DamagedEntriesAreMisses)
{
    const QString path = QStringLiteral("/photos/b.png");
    // Builds an entry that loads for size 10 and time 20, with one field changed. An undefined
    // value removes the field, and a null key leaves the entry as it is.
    const auto withField = [](const char *key, const QJsonValue &value) {
        QJsonObject o {{QStringLiteral("size"), 10.0},
                       {QStringLiteral("mtimeMs"), 20.0},
                       {QStringLiteral("primary"), QStringLiteral("00000000000000aa")},
                       {QStringLiteral("variants"), QJsonArray {QStringLiteral("00000000000000aa")}},
                       {QStringLiteral("histogramValid"), false},
                       {QStringLiteral("histogram"), QString()},
                       {QStringLiteral("hashForm"), int(perceptualHashForm())},
                       {QStringLiteral("pixels"), 640.0 * 480.0},
                       {QStringLiteral("width"), 640},
                       {QStringLiteral("height"), 480},
                       {QStringLiteral("spread"), 12.5}};
        if (key && value.isUndefined())
            o.remove(QLatin1String(key));
        else if (key)
            o.insert(QLatin1String(key), value);
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // Each case spoils one thing, so a miss can be blamed on that alone. Width 641, for example,
    // is a fine number by itself, but 641 * 480 = 307680 is not the stored 307200. The oversized
    // case only appends spaces, which JSON allows, so the parser would not refuse it. The bytes
    // that are not JSON carry an explicit length of 9 because they start with a zero byte, where a
    // plain string would end.
    const std::pair<const char *, QByteArray> damaged[] = {
        {"empty variants", withField("variants", QJsonArray())},
        {"variant not hex", withField("variants", QJsonArray {QStringLiteral("00000000000000aa"), QStringLiteral("zz")})},
        {"variant not a string", withField("variants", QJsonArray {QStringLiteral("00000000000000aa"), 5})},
        {"primary not hex", withField("primary", QStringLiteral("xyz"))},
        {"primary one digit short", withField("primary", QStringLiteral("00000000000000a"))},
        {"primary with a sign", withField("primary", QStringLiteral("+0000000000000aa"))},
        {"primary with a 0x", withField("primary", QStringLiteral("0x000000000000aa"))},
        {"variant one digit long", withField("variants", QJsonArray {QStringLiteral("00000000000000aa"), QStringLiteral("000000000000000ff")})},
        {"primary is not the first variant", withField("primary", QStringLiteral("00000000000000ab"))},
        {"short histogram", withField("histogramValid", true)},
        {"histogram not base64", withField("histogram", QStringLiteral("!!!!"))},
        {"bad variant flags", withField("variantFlags", 9)},
        // Made before the form and the picture size were recorded, or under
        // another form: the hashes would not compare with today's.
        {"no hash form", withField("hashForm", QJsonValue(QJsonValue::Undefined))},
        {"another hash form", withField("hashForm", int(perceptualHashForm()) + 1)},
        // Hashed from OpenCV's grey decode, which applied a PNG's gamma.
        {"made from the grey decode", withField("hashForm", 1)},
        // Without it a flat picture would be compared by its hash.
        {"no spread", withField("spread", QJsonValue(QJsonValue::Undefined))},
        {"negative spread", withField("spread", -1.0)},
        {"no picture size", withField("pixels", QJsonValue(QJsonValue::Undefined))},
        {"negative picture size", withField("pixels", -1.0)},
        // Made before the width and height were recorded: the dimension
        // rules of a rescan take them from here.
        {"no width", withField("width", QJsonValue(QJsonValue::Undefined))},
        {"no height", withField("height", QJsonValue(QJsonValue::Undefined))},
        {"zero width", withField("width", 0)},
        {"fractional height", withField("height", 480.5)},
        {"sides that do not make the pixels", withField("width", 641)},
        {"cut short", withField(nullptr, {}).left(40)},
        // Valid JSON, but no entry of ours is that large: the read is bounded.
        {"far too large", withField(nullptr, {}) + QByteArray(100 * 1024, ' ')},
        {"not an object", QByteArray("[1,2,3]")},
        {"not JSON", QByteArray("\x00\x01garbage", 9)},
    };
    for (const auto &[what, content] : damaged) {
        writeEntryFile(path, content);
        ImageFeatureCacheEntry e;
        EXPECT_FALSE(loadImageFeature(m_data.path(), path, 10, 20, e)) << what;
        EXPECT_FALSE(e.valid) << what;
        // Some cases break late in the entry, after good hashes; nothing read up to then may stay
        // behind in the result.
        EXPECT_TRUE(e.variantHashes.isEmpty()) << what;
    }

    // No histogram is fine, and an entry without variant flags says so.
    writeEntryFile(path, withField(nullptr, {}));
    ImageFeatureCacheEntry e;
    // This also vouches for the cases above: if the unchanged entry did not load, they would all
    // miss for the wrong reason.
    ASSERT_TRUE(loadImageFeature(m_data.path(), path, 10, 20, e));
    EXPECT_EQ(e.primaryHash, 0xaau);
    EXPECT_FALSE(e.histogramValid);
    EXPECT_TRUE(e.histogram.isEmpty());
    EXPECT_EQ(e.variantFlags, -1);
    EXPECT_EQ(e.pixels, 640 * 480);
    EXPECT_EQ(e.width, 640);
    EXPECT_EQ(e.height, 480);
}

TEST_F(ImageFeatureCacheTest, InvalidEntryWritesNothing)
{
    const QString path = QStringLiteral("/photos/c.jpg");
    // A good entry comes first, so that the invalid store below has something it could wrongly
    // replace.
    storeImageFeature(m_data.path(), path, 5, 6, sample());
    const QByteArray before = readEntryFile(path);
    ASSERT_FALSE(before.isEmpty());
    ImageFeatureCacheEntry invalid = sample();
    invalid.valid = false;
    // A different hash makes an overwrite show up in the bytes compared below.
    invalid.primaryHash = 7;
    storeImageFeature(m_data.path(), path, 5, 6, invalid);
    EXPECT_EQ(readEntryFile(path), before);
    storeImageFeature(m_data.path(), QStringLiteral("/photos/d.jpg"), 5, 6, invalid);
    EXPECT_FALSE(QFileInfo::exists(imageFeatureCachePath(m_data.path(), QStringLiteral("/photos/d.jpg"))));
}

TEST_F(ImageFeatureCacheTest, EntryPathIsTheHashOfThePathAsGiven)
{
    // The name is the SHA-256 of the path in hex, here the standard's well-known value for "abc",
    // and its first two digits name the subfolder. A change to this scheme would leave existing
    // entries unfound.
    EXPECT_TRUE(imageFeatureCachePath(m_data.path(), QStringLiteral("abc"))
                    .endsWith(QStringLiteral("image_feature_cache/ba/"
                                             "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad.json")));
    EXPECT_TRUE(imageFeatureCachePath(m_data.path(), QStringLiteral("abc")).startsWith(m_data.path()));
    // Paths that differ only in case are different pictures to the cache, so they must not share
    // an entry.
    EXPECT_NE(imageFeatureCachePath(m_data.path(), QStringLiteral("/p/A.jpg")), imageFeatureCachePath(m_data.path(), QStringLiteral("/p/a.jpg")));
}

TEST_F(ImageFeatureCacheTest, ClearingWhileStoresRunLeavesNoEntry)
{
    // The threads hold a reference to this flag, so they have to be waited for before the test
    // returns.
    std::atomic<bool> stop {false};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        const QString data = m_data.path();
        // Each thread goes round 200 paths of its own, so entries written before a clear are soon
        // written again during and after it.
        threads.emplace_back(QThread::create([t, &stop, data] {
            for (int i = 0; !stop.load(); i = (i + 1) % 200)
                storeImageFeature(data, QStringLiteral("/t%1/%2.jpg").arg(t).arg(i), 1, 2, sample());
        }));
        threads.back()->start();
    }
    // Time for the threads to write entries, so that the clear meets files and running stores.
    QThread::msleep(50);
    EXPECT_TRUE(clearImageFeatureCache(m_data.path()));
    stop = true;
    // Destroying a QThread that still runs ends the program, so each is waited for before the
    // vector goes.
    for (auto &t : threads)
        t->wait();
    // Stores that ran after the first clear may have made the folder again; with the threads
    // ended, this one has the last word.
    EXPECT_TRUE(clearImageFeatureCache(m_data.path()));
    EXPECT_FALSE(QFileInfo::exists(imageFeatureCacheDir(m_data.path())));
    // Nothing was left aside either.
    EXPECT_EQ(QDir(m_data.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    ImageFeatureCacheEntry e;
    EXPECT_FALSE(loadImageFeature(m_data.path(), QStringLiteral("/t0/0.jpg"), 1, 2, e));
    // Clearing must not disable the cache: the next store makes the folders it needs.
    storeImageFeature(m_data.path(), QStringLiteral("/t0/0.jpg"), 1, 2, sample());
    EXPECT_TRUE(loadImageFeature(m_data.path(), QStringLiteral("/t0/0.jpg"), 1, 2, e));
}

TEST_F(ImageFeatureCacheTest, NoDataFolderMeansNoCache)
{
    // A relative cache folder would land in the working folder.
    QTemporaryDir work;
    // Kept so that the working folder can be put back before the temporary one is removed; later
    // tests in the process would otherwise run in a deleted folder.
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    storeImageFeature(QString(), QStringLiteral("/p/x.jpg"), 1, 2, sample());
    ImageFeatureCacheEntry e;
    EXPECT_FALSE(loadImageFeature(QString(), QStringLiteral("/p/x.jpg"), 1, 2, e));
    EXPECT_TRUE(imageFeatureCacheDir(QString()).isEmpty());
    // The working folder is where a path built from an empty data folder would have ended up.
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    QDir::setCurrent(old);
}

// What the metadata probe gave rides along with the feature; damage to it
// loses the fields, never the feature.
TEST_F(ImageFeatureCacheTest, ProbedFieldsLoadBackAndDamageLosesOnlyThem)
{
    const QString path = QStringLiteral("/photos/c.jpg");
    ImageFeatureCacheEntry stored = sample();
    ImageFeatureCacheEntry e;
    storeImageFeature(m_data.path(), path, 10, 20, stored);
    ASSERT_TRUE(loadImageFeature(m_data.path(), path, 10, 20, e));
    EXPECT_FALSE(e.metadata.read); // never probed
    // Fields that were never probed are left out of the file, rather than written with default
    // values.
    EXPECT_FALSE(readEntryFile(path).contains("meta"));

    // The read flag separates "probed and found nothing" from "never probed", so a picture without
    // metadata need not be probed again.
    stored.metadata.read = true; // probed, found nothing, size not asked
    storeImageFeature(m_data.path(), path, 10, 20, stored);
    ASSERT_TRUE(loadImageFeature(m_data.path(), path, 10, 20, e));
    EXPECT_TRUE(e.metadata.read);
    EXPECT_FALSE(e.metadata.sizeRead);
    EXPECT_TRUE(e.metadata.dateText.isEmpty());
    EXPECT_FALSE(e.metadata.hasGps);

    // A reference into the stored entry: what is set here goes into the next store and serves as
    // the expected value afterwards.
    ImageMetadataFields &m = stored.metadata;
    m.sizeRead = true;
    m.width = 4000;
    // One less than the feature's own height of 3000, so a load that mixed up the two sizes would
    // be noticed.
    m.height = 2999;
    m.dateText = QStringLiteral("2021-05-01 10:00:00");
    // Ten o'clock UTC on that day in milliseconds, too large for 32 bits but well within what a
    // double holds exactly.
    m.dateMs = 1619863200000;
    m.latitude = 48.123456789012345;
    m.longitude = -0.1;
    m.hasGps = true;
    storeImageFeature(m_data.path(), path, 10, 20, stored);
    ASSERT_TRUE(loadImageFeature(m_data.path(), path, 10, 20, e));
    EXPECT_TRUE(e.metadata.read);
    EXPECT_TRUE(e.metadata.sizeRead);
    EXPECT_EQ(QSize(e.metadata.width, e.metadata.height), QSize(4000, 2999));
    EXPECT_EQ(e.metadata.dateText, m.dateText);
    EXPECT_EQ(e.metadata.dateMs, m.dateMs);
    EXPECT_EQ(e.metadata.latitude, m.latitude); // exactly: the fields are compared as read
    EXPECT_EQ(e.metadata.longitude, m.longitude);
    EXPECT_TRUE(e.metadata.hasGps);

    // Starts from a file the cache wrote itself, so each case below differs from a good entry in
    // one field.
    const QJsonObject good = QJsonDocument::fromJson(readEntryFile(path)).object();
    // Covers missing fields, wrong types and impossible values. A time given as text or with a
    // fraction is refused rather than converted, and one bad field discards the whole group.
    const std::pair<const char *, QJsonValue> damaged[] = {
        {"metaRead", QJsonValue(QJsonValue::Undefined)},
        {"metaRead", 1},
        {"metaDateText", 5},
        {"metaDateMs", QStringLiteral("1619863200000")},
        {"metaDateMs", 1.5},
        {"metaLatitude", QJsonValue(QJsonValue::Null)},
        {"metaGps", QJsonValue(QJsonValue::Undefined)},
        {"metaHeight", QJsonValue(QJsonValue::Undefined)},
        {"metaWidth", -1},
    };
    for (const auto &[key, value] : damaged) {
        QJsonObject o = good;
        if (value.isUndefined())
            o.remove(QLatin1String(key));
        else
            o.insert(QLatin1String(key), value);
        writeEntryFile(path, QJsonDocument(o).toJson(QJsonDocument::Compact));
        ASSERT_TRUE(loadImageFeature(m_data.path(), path, 10, 20, e)) << key;
        EXPECT_EQ(e.primaryHash, stored.primaryHash) << key;
        // The same entry object is loaded into each time and held good metadata before the loop,
        // so the load has to reset the flag itself.
        EXPECT_FALSE(e.metadata.read) << key;
    }
}
