#include "core/enginesettings.h"
#include "core/fingerprintcache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gtest/gtest.h>

using namespace KestroCore;

namespace {

constexpr int kMd5 = EngineSettings::Md5;
constexpr int kBlake3 = EngineSettings::Blake3;

QByteArray digest(const QByteArray &seed, int algorithm = kMd5)
{
    return QCryptographicHash::hash(seed, algorithm == kBlake3 ? QCryptographicHash::Sha256
                                                               : QCryptographicHash::Md5);
}

// A private data folder for the engine, and MD5, for one test.
class FingerprintCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        EngineSettings::setDataDirectory(m_dir.path());
        EngineSettings::setContentHashAlgorithm(kMd5);
    }
    void TearDown() override
    {
        EngineSettings::setDataDirectory(QString());
        EngineSettings::setContentHashAlgorithm(kMd5);
    }

    QJsonObject entryOf(const QString &path)
    {
        QFile f(fingerprintCachePath(path));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    void writeRaw(const QString &path, const QByteArray &content)
    {
        const QString file = fingerprintCachePath(path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    int entryFiles()
    {
        int n = 0;
        QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FingerprintCacheTest, EntryPathIsTheHashOfThePathAndCreatesNothing)
{
    EXPECT_EQ(fingerprintCachePath(QStringLiteral("abc")),
              m_dir.path() + QStringLiteral("/fingerprint_cache/ba/"
                                            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad.json"));
    EXPECT_NE(fingerprintCachePath(QStringLiteral("/data/A.txt")), fingerprintCachePath(QStringLiteral("/data/a.txt")));
    EXPECT_FALSE(QDir(m_dir.path() + QStringLiteral("/fingerprint_cache")).exists());
    EXPECT_EQ(fingerprintAlgorithmName(), QStringLiteral("md5"));
    EXPECT_EQ(fingerprintAlgorithmName(kBlake3), QStringLiteral("blake3"));
}

TEST_F(FingerprintCacheTest, StoresMergeIntoOneEntry)
{
    const QString p = QStringLiteral("/data/file.bin");
    const QByteArray quick = digest("q");
    const QByteArray full = digest("f");
    storeQuickFingerprint(p, 100, 5000, quick);
    QJsonObject e = entryOf(p);
    EXPECT_EQ(e.keys(), QStringList({QStringLiteral("algo"), QStringLiteral("mtimeMs"), QStringLiteral("quick"),
                                     QStringLiteral("size")}));
    EXPECT_EQ(e.value(QStringLiteral("algo")).toString(), QStringLiteral("md5"));
    EXPECT_EQ(e.value(QStringLiteral("quick")).toString(), QString::fromLatin1(quick.toHex()));

    storeFullFingerprint(p, 100, 5000, {}, full);
    EXPECT_TRUE(entryOf(p).contains(QStringLiteral("full")));
    storeQuickFingerprint(p, 100, 5000, quick);
    QByteArray out;
    EXPECT_TRUE(loadQuickFingerprint(p, 100, 5000, out));
    EXPECT_EQ(out, quick);
    EXPECT_TRUE(loadFullFingerprint(p, 100, 5000, out));
    EXPECT_EQ(out, full);
}

TEST_F(FingerprintCacheTest, AnEntryIsValidOnlyForItsSizeTimeAndAlgorithm)
{
    const QString p = QStringLiteral("/data/x");
    storeFullFingerprint(p, 100, 5000, digest("q"), digest("f"));
    QByteArray out;
    struct Case {
        qint64 size;
        qint64 mtime;
        bool hit;
    };
    for (const Case &c : {Case {100, 5000, true}, Case {101, 5000, false}, Case {99, 5000, false},
                          Case {100, 5001, false}, Case {100, 4999, false}}) {
        EXPECT_EQ(loadQuickFingerprint(p, c.size, c.mtime, out), c.hit) << c.size << " " << c.mtime;
        EXPECT_EQ(loadFullFingerprint(p, c.size, c.mtime, out), c.hit) << c.size << " " << c.mtime;
    }

    // Written under the other algorithm: a miss.
    EngineSettings::setContentHashAlgorithm(kBlake3);
    EXPECT_FALSE(loadQuickFingerprint(p, 100, 5000, out));
    EXPECT_FALSE(loadFullFingerprint(p, 100, 5000, out));
    // The next store drops the old algorithm's digests.
    storeQuickFingerprint(p, 100, 5000, digest("q", kBlake3));
    QJsonObject e = entryOf(p);
    EXPECT_EQ(e.value(QStringLiteral("algo")).toString(), QStringLiteral("blake3"));
    EXPECT_FALSE(e.contains(QStringLiteral("full")));
    EXPECT_TRUE(loadQuickFingerprint(p, 100, 5000, out));
    // A quick digest of the wrong length is neither stored nor taken.
    storeQuickFingerprint(p, 100, 5000, digest("other"));
    EXPECT_TRUE(loadQuickFingerprint(p, 100, 5000, out));
    EXPECT_EQ(out, digest("q", kBlake3));
    EngineSettings::setContentHashAlgorithm(kMd5);
    EXPECT_FALSE(loadQuickFingerprint(p, 100, 5000, out));

    // No "algo": valid for both, but a digest is taken only at its length.
    writeRaw(p, "{\"size\":100,\"mtimeMs\":5000,\"full\":\"" + digest("f").toHex() + "\"}");
    EXPECT_TRUE(loadFullFingerprint(p, 100, 5000, out));
    EngineSettings::setContentHashAlgorithm(kBlake3);
    EXPECT_FALSE(loadFullFingerprint(p, 100, 5000, out));
    EngineSettings::setContentHashAlgorithm(kMd5);

    // The explicit-algorithm view agrees with the settings.
    const FingerprintCache blake(m_dir.path(), kBlake3);
    EXPECT_FALSE(blake.loadFull(p, 100, 5000, out));
    EXPECT_TRUE(FingerprintCache(m_dir.path(), kMd5).loadFull(p, 100, 5000, out));

    // A size held as text is no size.
    writeRaw(p, "{\"algo\":\"md5\",\"size\":\"100\",\"mtimeMs\":5000,\"quick\":\"" + digest("q").toHex() + "\"}");
    EXPECT_FALSE(loadQuickFingerprint(p, 100, 5000, out));
}

TEST_F(FingerprintCacheTest, DamagedEntriesReadAsMissesAndAreReplaced)
{
    const QString p = QStringLiteral("/data/damaged");
    const QByteArray good = "{\"algo\":\"md5\",\"size\":100,\"mtimeMs\":5000,\"quick\":\"" + digest("q").toHex() + "\"}";
    const QByteArray damaged[] = {good.left(good.size() - 3), "[1,2,3]", "{}", QByteArray("\0\xff\x01", 3),
                                  "{\"algo\":\"md5\",\"size\":100,\"mtimeMs\":5000,\"quick\":42}"};
    for (const QByteArray &content : damaged) {
        SCOPED_TRACE(content.toStdString());
        writeRaw(p, content);
        QByteArray out;
        EXPECT_FALSE(loadQuickFingerprint(p, 100, 5000, out));
        storeQuickFingerprint(p, 100, 5000, digest("q"));
        EXPECT_TRUE(loadQuickFingerprint(p, 100, 5000, out));
        EXPECT_EQ(out, digest("q"));
    }
}

TEST_F(FingerprintCacheTest, NothingIsWrittenForEmptyFilesOddDigestsOrWithoutADataFolder)
{
    QByteArray out;
    storeQuickFingerprint(QStringLiteral("/a"), 0, 1, digest("q"));
    storeFullFingerprint(QStringLiteral("/a"), 0, 1, digest("q"), digest("f"));
    EXPECT_FALSE(loadQuickFingerprint(QStringLiteral("/a"), 0, 1, out));
    storeFullFingerprint(QStringLiteral("/b"), 10, 1, digest("q"), digest("f").left(15));
    storeQuickFingerprint(QStringLiteral("/c"), 10, 1, QByteArray());
    EXPECT_EQ(entryFiles(), 0);

    // No data folder: the cache is off, and nothing lands in the working folder.
    EngineSettings::setDataDirectory(QString());
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    storeQuickFingerprint(QStringLiteral("/d"), 10, 1, digest("q"));
    EXPECT_FALSE(loadQuickFingerprint(QStringLiteral("/d"), 10, 1, out));
    QDir::setCurrent(oldCwd);
    EXPECT_EQ(entryFiles(), 0);
}

// Stores of one entry from many threads at once: each read-modify-write is
// atomic, so a quick and a full store of one state keep both digests, and
// no load ever sees a digest of another state.
TEST_F(FingerprintCacheTest, ConcurrentStoresKeepBothDigestsOfOneState)
{
    FingerprintCache cache(m_dir.path(), kMd5);
    cache.prepareFolders();
    const auto quickOf = [](int state) { return digest("q" + QByteArray::number(state)); };
    const auto fullOf = [](int state) { return digest("f" + QByteArray::number(state)); };
    const auto pathOf = [](int k) { return QStringLiteral("/p/%1").arg(k); };
    QList<int> jobs;
    for (int i = 0; i < 1200; ++i)
        jobs.append(i);
    QThreadPool pool;
    pool.setMaxThreadCount(8);

    // One state per path, its quick and full stores racing.
    constexpr int kPaths = 100;
    QtConcurrent::blockingMap(&pool, jobs, [&](int j) {
        const int k = (j / 2) % kPaths;
        if (j % 2 == 0)
            cache.storeQuick(pathOf(k), 100, 1, quickOf(0));
        else
            cache.storeFull(pathOf(k), 100, 1, {}, fullOf(0));
    });
    for (int k = 0; k < kPaths; ++k) {
        QByteArray quick;
        QByteArray full;
        EXPECT_TRUE(cache.loadQuick(pathOf(k), 100, 1, quick)) << k;
        EXPECT_TRUE(cache.loadFull(pathOf(k), 100, 1, full)) << k;
    }

    // States replacing each other on 20 paths while others load them.
    QtConcurrent::blockingMap(&pool, jobs, [&](int j) {
        const int k = j % 20;
        const int state = (j / 20) % 7;
        QByteArray out;
        switch (j % 3) {
        case 0:
            cache.storeQuick(pathOf(k), 100 + state, state, quickOf(state));
            break;
        case 1:
            cache.storeFull(pathOf(k), 100 + state, state, quickOf(state), fullOf(state));
            break;
        default:
            if (cache.loadFull(pathOf(k), 100 + state, state, out)) {
                EXPECT_EQ(out, fullOf(state));
            }
        }
    });
    for (int k = 0; k < 20; ++k) {
        QJsonObject e;
        ASSERT_TRUE(cache.readEntry(pathOf(k), e)) << k;
        const int state = int(e.value(QStringLiteral("mtimeMs")).toDouble());
        EXPECT_EQ(e.value(QStringLiteral("size")).toDouble(), 100 + state);
        EXPECT_EQ(e.value(QStringLiteral("quick")).toString(), QString::fromLatin1(quickOf(state).toHex()));
        if (e.contains(QStringLiteral("full"))) {
            EXPECT_EQ(e.value(QStringLiteral("full")).toString(), QString::fromLatin1(fullOf(state).toHex()));
        }
    }
}
