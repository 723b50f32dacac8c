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

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace KestroCore;

namespace {

constexpr int kMd5 = EngineSettings::Md5;
constexpr int kBlake3 = EngineSettings::Blake3;

QByteArray digest(const QByteArray &seed, int algorithm = kMd5)
{
    return QCryptographicHash::hash(seed, algorithm == kBlake3 ? QCryptographicHash::Sha256
                                                               : QCryptographicHash::Md5);
}

FileStamp stamp(qint64 size, qint64 mtimeMs, quint64 inode = 77, qint64 changedNs = 1234567890123456789)
{
    FileStamp s;
    s.size = size;
    s.mtimeMs = mtimeMs;
    s.inode = inode;
    s.changedNs = changedNs;
    return s;
}

// A private data folder for one test, and a prepared MD5 view of the cache
// in it, as a scan makes it.
class FingerprintCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_cache.prepare();
    }
    // Loads see the entries listed by the last prepare, as in a scan; the
    // next scan sees what this one stored.
    void nextScan() { m_cache.prepare(); }

    QJsonObject entryOf(const QString &path) const
    {
        QFile f(m_cache.entryPath(path));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    void writeRaw(const QString &path, const QByteArray &content) const
    {
        const QString file = m_cache.entryPath(path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    int entryFiles() const
    {
        int n = 0;
        QDirIterator it(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    }
    static QByteArray entryText(const QByteArray &fields)
    {
        return "{\"algo\":\"md5\",\"size\":100,\"mtimeMs\":5000,\"inode\":\"77\",\"ctimeNs\":\"1234567890123456789\"" + fields
            + "}";
    }

    QTemporaryDir m_dir;
    FingerprintCache m_cache {m_dir.path(), kMd5};
};

} // namespace

TEST_F(FingerprintCacheTest, EntryPathIsTheHashOfThePathAndCreatesNothing)
{
    QTemporaryDir other;
    const FingerprintCache cache(other.path(), kMd5);
    EXPECT_EQ(cache.entryPath(QStringLiteral("abc")),
              other.path() + QStringLiteral("/fingerprint_cache/ba/"
                                            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad.json"));
    EXPECT_NE(cache.entryPath(QStringLiteral("/data/A.txt")), cache.entryPath(QStringLiteral("/data/a.txt")));
    EXPECT_FALSE(QDir(other.path() + QStringLiteral("/fingerprint_cache")).exists());
    EXPECT_EQ(FingerprintCache::algorithmName(kMd5), QStringLiteral("md5"));
    EXPECT_EQ(FingerprintCache::algorithmName(kBlake3), QStringLiteral("blake3"));
}

TEST_F(FingerprintCacheTest, AStoreReplacesTheEntryWithWhatItIsGiven)
{
    const QString p = QStringLiteral("/data/file.bin");
    const QByteArray quick = digest("q");
    const QByteArray full = digest("f");
    m_cache.store(p, stamp(100, 5000), quick, {});
    QJsonObject e = entryOf(p);
    EXPECT_EQ(e.keys(), QStringList({QStringLiteral("algo"), QStringLiteral("ctimeNs"), QStringLiteral("inode"),
                                     QStringLiteral("mtimeMs"), QStringLiteral("quick"), QStringLiteral("size")}));
    EXPECT_EQ(e.value(QStringLiteral("algo")).toString(), QStringLiteral("md5"));
    EXPECT_EQ(e.value(QStringLiteral("quick")).toString(), QString::fromLatin1(quick.toHex()));
    // Decimal text: a double would round the nanoseconds.
    EXPECT_EQ(e.value(QStringLiteral("ctimeNs")).toString(), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(e.value(QStringLiteral("inode")).toString(), QStringLiteral("77"));

    m_cache.store(p, stamp(100, 5000), quick, full);
    nextScan();
    QByteArray q;
    QByteArray f;
    EXPECT_TRUE(m_cache.loadBoth(p, stamp(100, 5000), q, f));
    EXPECT_EQ(q, quick);
    EXPECT_EQ(f, full);
    m_cache.store(p, stamp(100, 5000), quick, {});
    EXPECT_FALSE(m_cache.loadFull(p, stamp(100, 5000), f));
    EXPECT_TRUE(m_cache.loadQuick(p, stamp(100, 5000), q));
}

// Size and time alone can't tell report.doc from new.doc moved over it with
// the same size and second; the inode and status-change time can.
TEST_F(FingerprintCacheTest, AnEntryIsValidOnlyForItsFileAndAlgorithm)
{
    const QString p = QStringLiteral("/data/x");
    m_cache.store(p, stamp(100, 5000), digest("q"), digest("f"));
    nextScan();
    QByteArray out;
    struct Case {
        FileStamp stamp;
        bool hit;
        const char *what;
    };
    const Case cases[] = {
        {stamp(100, 5000), true, "same file"},
        {stamp(101, 5000), false, "other size"},
        {stamp(100, 5001), false, "other time"},
        {stamp(100, 5000, 78), false, "other inode"},
        {stamp(100, 5000, 77, 1234567890123456788), false, "status changed one nanosecond later"},
        {stamp(100, 5000, 0), false, "no inode known"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(m_cache.loadQuick(p, c.stamp, out), c.hit) << c.what;
        EXPECT_EQ(m_cache.loadFull(p, c.stamp, out), c.hit) << c.what;
    }

    // Written under the other algorithm: a miss.
    FingerprintCache blake(m_dir.path(), kBlake3);
    blake.prepare();
    EXPECT_FALSE(blake.loadQuick(p, stamp(100, 5000), out));
    blake.store(p, stamp(100, 5000), digest("q", kBlake3), {});
    EXPECT_EQ(entryOf(p).value(QStringLiteral("algo")).toString(), QStringLiteral("blake3"));
    EXPECT_TRUE(blake.loadQuick(p, stamp(100, 5000), out));
    EXPECT_FALSE(m_cache.loadQuick(p, stamp(100, 5000), out));
    // A digest of the wrong length is neither stored nor taken.
    blake.store(p, stamp(100, 5000), digest("other"), {});
    EXPECT_TRUE(blake.loadQuick(p, stamp(100, 5000), out));
    EXPECT_EQ(out, digest("q", kBlake3));

    // No "algo": valid for both, but a digest is taken only at its length.
    writeRaw(p, entryText(",\"full\":\"" + digest("f").toHex() + "\"").replace("\"algo\":\"md5\",", ""));
    EXPECT_TRUE(m_cache.loadFull(p, stamp(100, 5000), out));
    EXPECT_FALSE(blake.loadFull(p, stamp(100, 5000), out));

    // Written by another JSON writer (spaces, an escape, other key order):
    // read the same, through the full parser.
    writeRaw(p, "{ \"full\" : \"" + digest("f").toHex() + "\", \"algo\": \"md\\u0035\", \"size\": 1e2,"
                " \"mtimeMs\": 5000.0, \"inode\": \"77\", \"ctimeNs\": \"1234567890123456789\" }\n");
    EXPECT_TRUE(m_cache.loadFull(p, stamp(100, 5000), out));
    EXPECT_EQ(out, digest("f"));

    // An entry of the older form, without inode and status-change time.
    writeRaw(p, "{\"algo\":\"md5\",\"size\":100,\"mtimeMs\":5000,\"quick\":\"" + digest("q").toHex() + "\"}");
    EXPECT_FALSE(m_cache.loadQuick(p, stamp(100, 5000), out));
    // A size held as text is no size; an inode held as a number is no inode.
    writeRaw(p, entryText(",\"quick\":\"" + digest("q").toHex() + "\"").replace("\"size\":100", "\"size\":\"100\""));
    EXPECT_FALSE(m_cache.loadQuick(p, stamp(100, 5000), out));
    writeRaw(p, entryText(",\"quick\":\"" + digest("q").toHex() + "\"").replace("\"inode\":\"77\"", "\"inode\":77"));
    EXPECT_FALSE(m_cache.loadQuick(p, stamp(100, 5000), out));
}

TEST_F(FingerprintCacheTest, TimesBefore1970StayNegative)
{
    const QString p = QStringLiteral("/data/old");
    m_cache.store(p, stamp(10, -86400500), digest("q"), {});
    nextScan();
    QByteArray out;
    EXPECT_TRUE(m_cache.loadQuick(p, stamp(10, -86400500), out));
    EXPECT_FALSE(m_cache.loadQuick(p, stamp(10, 0), out));
}

// fromHex would skip bad characters and pad an odd length, and so turn
// damage into a wrong digest.
TEST_F(FingerprintCacheTest, OnlyExactHexOfTheDigestLengthIsTaken)
{
    const QString p = QStringLiteral("/data/hex");
    const QByteArray good = digest("q").toHex();
    const QByteArray bad[] = {QByteArray(32, 'z'), good.left(31), good + "0", " " + good.left(31),
                              "0x" + good.left(30), good.left(30) + "g0", good.toUpper().left(31) + "-"};
    for (const QByteArray &hex : bad) {
        SCOPED_TRACE(hex.toStdString());
        writeRaw(p, entryText(",\"quick\":\"" + hex + "\",\"full\":\"" + hex + "\""));
        nextScan();
        QByteArray quick;
        QByteArray full;
        EXPECT_FALSE(m_cache.loadBoth(p, stamp(100, 5000), quick, full));
    }
    writeRaw(p, entryText(",\"quick\":\"" + good.toUpper() + "\""));
    QByteArray out;
    EXPECT_TRUE(m_cache.loadQuick(p, stamp(100, 5000), out));
    EXPECT_EQ(out, digest("q"));

    EXPECT_EQ(strictHexToBytes(u"00ff10", 3), QByteArray("\x00\xff\x10", 3));
    EXPECT_TRUE(strictHexToBytes(u"00ff1", 3).isEmpty());
    EXPECT_TRUE(strictHexToBytes(u"00fg10", 3).isEmpty());
}

TEST_F(FingerprintCacheTest, DamagedEntriesReadAsMissesAndAreReplaced)
{
    const QString p = QStringLiteral("/data/damaged");
    const QByteArray good = entryText(",\"quick\":\"" + digest("q").toHex() + "\"");
    const QByteArray damaged[] = {good.left(good.size() - 3), "[1,2,3]", "{}", QByteArray("\0\xff\x01", 3),
                                  entryText(",\"quick\":42"),
                                  QByteArray(70 * 1024, ' ') + good}; // far larger than any entry
    for (const QByteArray &content : damaged) {
        SCOPED_TRACE(content.left(80).toStdString());
        writeRaw(p, content);
        nextScan();
        QByteArray out;
        EXPECT_FALSE(m_cache.loadQuick(p, stamp(100, 5000), out));
        m_cache.store(p, stamp(100, 5000), digest("q"), {});
        EXPECT_TRUE(m_cache.loadQuick(p, stamp(100, 5000), out));
        EXPECT_EQ(out, digest("q"));
    }
}

TEST_F(FingerprintCacheTest, NothingIsWrittenForEmptyFilesOddDigestsOrWithoutADataFolder)
{
    QByteArray out;
    m_cache.store(QStringLiteral("/a"), stamp(0, 1), digest("q"), digest("f"));
    EXPECT_FALSE(m_cache.loadQuick(QStringLiteral("/a"), stamp(0, 1), out));
    m_cache.store(QStringLiteral("/b"), stamp(10, 1), {}, digest("f").left(15));
    m_cache.store(QStringLiteral("/c"), stamp(10, 1), QByteArray(), QByteArray());
    EXPECT_EQ(entryFiles(), 0);

    // No data folder: the cache is off, and nothing lands in the working folder.
    FingerprintCache off(QString(), kMd5);
    off.prepare();
    EXPECT_FALSE(off.isEnabled());
    const QString oldCwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    off.store(QStringLiteral("/d"), stamp(10, 1), digest("q"), {});
    EXPECT_FALSE(off.loadQuick(QStringLiteral("/d"), stamp(10, 1), out));
    QDir::setCurrent(oldCwd);
    EXPECT_EQ(entryFiles(), 0);
}

// After prepare, a path without an entry misses without opening anything:
// an entry put there behind the cache's back is not seen. Before it, the
// cache neither reads nor writes.
TEST_F(FingerprintCacheTest, PrepareListsTheEntriesThatExist)
{
    FingerprintCache cache(m_dir.path(), kMd5);
    EXPECT_FALSE(cache.isPrepared());
    cache.store(QStringLiteral("/unprepared"), stamp(10, 1), digest("q"), {});
    EXPECT_EQ(entryFiles(), 0);

    m_cache.store(QStringLiteral("/before"), stamp(10, 1), digest("q"), {});
    QThreadPool pool;
    cache.prepare(&pool);
    EXPECT_TRUE(cache.isPrepared());
    EXPECT_EQ(QDir(cache.folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 256);
    QByteArray out;
    EXPECT_TRUE(cache.loadQuick(QStringLiteral("/before"), stamp(10, 1), out));
    m_cache.store(QStringLiteral("/after"), stamp(10, 1), digest("q"), {});
    EXPECT_FALSE(cache.loadQuick(QStringLiteral("/after"), stamp(10, 1), out));
    cache.prepare(&pool);
    EXPECT_TRUE(cache.loadQuick(QStringLiteral("/after"), stamp(10, 1), out));
}

// States replacing each other on a few paths while other threads load them:
// a load never sees a digest of another state.
TEST_F(FingerprintCacheTest, ConcurrentStoresAndLoadsNeverMixStates)
{
    const auto quickOf = [](int state) { return digest("q" + QByteArray::number(state)); };
    const auto fullOf = [](int state) { return digest("f" + QByteArray::number(state)); };
    const auto pathOf = [](int k) { return QStringLiteral("/p/%1").arg(k); };
    // Every path has an entry before the loads start, so that they read.
    for (int k = 0; k < 20; ++k)
        m_cache.store(pathOf(k), stamp(100, 0), quickOf(0), {});
    nextScan();
    QList<int> jobs;
    for (int i = 0; i < 1200; ++i)
        jobs.append(i);
    QThreadPool pool;
    pool.setMaxThreadCount(8);
    QtConcurrent::blockingMap(&pool, jobs, [&](int j) {
        const int k = j % 20;
        const int state = (j / 20) % 7;
        QByteArray out;
        switch (j % 3) {
        case 0:
            m_cache.store(pathOf(k), stamp(100 + state, state), quickOf(state), {});
            break;
        case 1:
            m_cache.store(pathOf(k), stamp(100 + state, state), quickOf(state), fullOf(state));
            break;
        default:
            if (m_cache.loadFull(pathOf(k), stamp(100 + state, state), out)) {
                EXPECT_EQ(out, fullOf(state));
            }
        }
    });
    for (int k = 0; k < 20; ++k) {
        QJsonObject e;
        ASSERT_TRUE(m_cache.readEntry(pathOf(k), e)) << k;
        const int state = int(e.value(QStringLiteral("mtimeMs")).toDouble());
        EXPECT_EQ(e.value(QStringLiteral("size")).toDouble(), 100 + state);
        EXPECT_EQ(e.value(QStringLiteral("quick")).toString(), QString::fromLatin1(quickOf(state).toHex()));
    }
}

// A name in the cache that is not the cache's own entry (a hard link to a
// file elsewhere, a link, a FIFO) is never written through: the file behind
// it keeps its bytes, and the store gives up without waiting.
TEST_F(FingerprintCacheTest, AStoreRefusesANameThatIsNotItsOwnEntry)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString victim = outside.filePath(QStringLiteral("victim"));
    const QByteArray precious = "precious bytes";
    struct Case {
        const char *what;
        std::function<bool(const QString &entry)> plant;
    };
    const Case cases[] = {
        {"hard link to a file outside",
         [&](const QString &e) { return ::link(QFile::encodeName(victim).constData(), QFile::encodeName(e).constData()) == 0; }},
        {"symbolic link to a file outside", [&](const QString &e) { return QFile::link(victim, e); }},
        {"FIFO", [&](const QString &e) { return ::mkfifo(QFile::encodeName(e).constData(), 0600) == 0; }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly | QIODevice::Truncate));
        v.write(precious);
        v.close();
        const QString path = QStringLiteral("/data/planted%1").arg(n++);
        ASSERT_TRUE(c.plant(m_cache.entryPath(path)));
        nextScan();
        m_cache.store(path, stamp(100, 5000), digest("q"), digest("f"));
        QFile check(victim);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), precious);
        QByteArray out;
        nextScan();
        EXPECT_FALSE(m_cache.loadQuick(path, stamp(100, 5000), out));
    }
}

// The cache folder, or one of its sub-folders, swapped for a link to a
// folder elsewhere: nothing is written there, and its entries miss.
TEST_F(FingerprintCacheTest, ALinkedCacheFolderIsNeverWrittenThrough)
{
    const QString p = QStringLiteral("abc"); // its entry lies in the sub-folder "ba"
    for (const bool wholeCache : {false, true}) {
        SCOPED_TRACE(wholeCache ? "cache folder" : "sub-folder");
        QTemporaryDir data;
        QTemporaryDir outside;
        ASSERT_TRUE(data.isValid() && outside.isValid());
        const QString linked = wholeCache ? data.filePath(QStringLiteral("fingerprint_cache"))
                                          : data.filePath(QStringLiteral("fingerprint_cache/ba"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(linked).absolutePath()));
        ASSERT_TRUE(QFile::link(outside.path(), linked));
        // An entry put in the outside folder under the linked name is not read.
        FingerprintCache cache(data.path(), kMd5);
        const QString entryName = QFileInfo(cache.entryPath(p)).fileName();
        const QString planted = wholeCache ? outside.filePath(QStringLiteral("ba/") + entryName)
                                           : outside.filePath(entryName);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(planted).absolutePath()));
        {
            QFile f(planted);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(entryText(",\"quick\":\"" + digest("q").toHex() + "\"").replace("\"size\":100", "\"size\":10").replace("\"mtimeMs\":5000", "\"mtimeMs\":1"));
        }
        cache.prepare();
        QByteArray out;
        EXPECT_FALSE(cache.loadQuick(p, stamp(10, 1), out));
        cache.store(p, stamp(10, 1), digest("other"), {});
        cache.store(QStringLiteral("/elsewhere"), stamp(10, 1), digest("q"), {});
        QStringList outsideFiles;
        QDirIterator it(outside.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            outsideFiles.append(it.next());
        EXPECT_EQ(outsideFiles, QStringList{planted});
        EXPECT_TRUE(QFileInfo(linked).isSymLink());
        // The other sub-folders go on working.
        if (!wholeCache) {
            cache.prepare();
            EXPECT_TRUE(cache.loadQuick(QStringLiteral("/elsewhere"), stamp(10, 1), out));
        }
    }
}
