/*
 * Tests the encrypted operation log from two sides: through OperationLog itself, and through files
 * built or decoded by hand with the cipher functions and a key derived here. The hand-made side
 * bypasses OperationLog, so a change to the key, the layout or the JSON shows up even while its
 * own reads and writes still agree. The fixture gives a test its own temporary folder with no log
 * in it, and a log object gets its machine id before it first reads or appends. Content that can't
 * be read comes back as an empty list; a failed write comes back as false with the old file
 * intact.
 */
#include "services/operationlog.h"

#include "platform/filemoves.h"
#include "platform/logcipher.h"
#include "tests/support/childprocess.h"
#include "tests/support/filehelpers.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace KestroPlatform;

namespace {

// Derives the key independently of OperationLog and so pins the rule: SHA-256 over the id followed
// directly by the label. The 32-byte digest is exactly an AES-256 key. A change to either input,
// or to their order, makes logs already on disk unreadable.
QByteArray keyFor(const QByteArray &machineId, const QByteArray &label)
{
    return QCryptographicHash::hash(machineId + label, QCryptographicHash::Sha256);
}

// The data subfolder in the path does not exist when a test starts, so a first append also has to
// create it.
class LogTest : public ::testing::Test
{
protected:
    // The id is set after construction, in place of the real machine's, so results do not depend
    // on the host. Objects made with the same id and label share nothing but the file, which lets
    // a second one stand for a later start of the program.
    OperationLog makeLog(const QByteArray &id = "machine-A", const QString &label = QString::fromLatin1(kDefaultLogKeyLabel)) const
    {
        OperationLog log(path, label);
        log.machineId = id;
        return log;
    }

    // The log's own layout, built by hand: IV, then the cipher text.
    bool writeEncrypted(const QByteArray &plain, const QByteArray &id = "machine-A") const
    {
        // A fixed IV is enough here because the reader takes the IV from the first 16 bytes of the
        // file and does not need to know it beforehand.
        const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        QByteArray cipher;
        return aes256CbcEncrypt(keyFor(id, kDefaultLogKeyLabel), iv, plain, cipher) && writeFile(path, iv + cipher);
    }

    // Shows the stored text exactly as written, before any parsing by readAll(). A failed
    // decryption marks the test as failed but still returns, so a comparison that follows may fail
    // as well.
    QByteArray plainText(const QByteArray &id = "machine-A") const
    {
        const QByteArray blob = readFile(path);
        QByteArray plain;
        EXPECT_TRUE(aes256CbcDecrypt(keyFor(id, kDefaultLogKeyLabel), blob.left(16), blob.mid(16), plain));
        return plain;
    }

    // QDir::Files lists regular files but not FIFOs, so a FIFO that was moved aside does not show
    // up here; the FIFO test lists with QDir::System instead.
    QStringList asideCopies() const
    {
        return QDir(QFileInfo(path).path()).entryList({QStringLiteral("ops.log.enc.unreadable-*")}, QDir::Files);
    }

    // Must stay declared before path, whose initializer calls dir.filePath(): members are
    // initialized in order of declaration.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("data/ops.log.enc"));
};

} // namespace

// SP 800-38A F.2.5 (CBC-AES256.Encrypt), plus the PKCS#7 block that a
// plaintext of whole blocks gets.
TEST(LogCipher, MatchesTheStandardVectorWithItsPaddingBlock)
{
    const QByteArray key = QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = QByteArray::fromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    // 80 bytes for 64 bytes of plain text: four blocks from the standard's vector, then one whole
    // block of padding.
    const QByteArray expected = QByteArray::fromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"
        "3f461796d6b0d6b2e0c2a72b4d80e644");
    QByteArray cipher;
    ASSERT_TRUE(aes256CbcEncrypt(key, iv, plain, cipher));
    EXPECT_EQ(cipher.toHex(), expected.toHex());
    QByteArray back;
    ASSERT_TRUE(aes256CbcDecrypt(key, iv, cipher, back));
    EXPECT_EQ(back, plain);

    QByteArray ignored;
    // 79 is not a multiple of 16. The 64 bytes two lines below are whole blocks, but the padding
    // block is cut off. What is left decrypts to text ending in 0x10, which claims 16 bytes of
    // padding while the 15 bytes before it don't match, so a check of the last byte alone would
    // wrongly accept it.
    EXPECT_FALSE(aes256CbcDecrypt(key, iv, cipher.left(79), ignored)) << "not whole blocks";
    EXPECT_FALSE(aes256CbcDecrypt(key, iv, QByteArray(), ignored));
    EXPECT_FALSE(aes256CbcDecrypt(key, iv, cipher.left(64), ignored)) << "padding does not verify";
    // A 16-byte key would suit AES-128, and an 8-byte IV is half a block. Both must be refused
    // rather than padded or read past their end.
    EXPECT_FALSE(aes256CbcEncrypt(key.left(16), iv, plain, ignored));
    EXPECT_FALSE(aes256CbcEncrypt(key, iv.left(8), plain, ignored));

    QByteArray a, b;
    ASSERT_TRUE(secureRandomBytes(16, a) && secureRandomBytes(16, b));
    EXPECT_EQ(a.size(), 16);
    EXPECT_NE(a, b);
}

TEST_F(LogTest, NoFileReadsEmptyAndOneAppendWritesOneEntry)
{
    OperationLog log = makeLog();
    EXPECT_TRUE(log.readAll().isEmpty());

    // The clock is read on both sides of the append, so the entry's time can be checked as a range
    // without faking the clock.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(log.append(QStringLiteral("app_start"), QStringLiteral("Kestro started")));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    const QByteArray blob = readFile(path);
    EXPECT_EQ(blob.size() % 16, 0);
    // 32 is the smallest possible log: 16 bytes of IV and one cipher block, since even an empty
    // plain text gets a block of padding.
    EXPECT_GE(blob.size(), 32);
    const QList<OperationLogEntry> entries = log.readAll();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_GE(entries[0].timeMs, before);
    EXPECT_LE(entries[0].timeMs, after);
    // Pins the stored form byte for byte: one compact array, with the keys in the order a, d, t
    // and the time as a plain integer. Logs already written depend on these short names.
    EXPECT_EQ(plainText(), QByteArray("[{\"a\":\"app_start\",\"d\":\"Kestro started\",\"t\":")
                               + QByteArray::number(entries[0].timeMs) + "}]");
    // Masks out read and write for the owner; whatever is left would be access for the group or
    // others, or an execute bit. Qt reports the owner's rights under User too when the current
    // user owns the file, so both pairs are masked.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                           | QFileDevice::WriteUser),
              QFileDevice::Permissions());
}

TEST_F(LogTest, AppendsKeepTheirOrderAndTextsUnderAFreshIvEachTime)
{
    OperationLog log = makeLog();
    // The texts cover what JSON and UTF-8 handling could spoil: non-ASCII paths, a quote, a
    // backslash and a line break.
    const QStringList details {QStringLiteral("/home/u/照片|/mnt/备份 2"), QStringLiteral("groups=3 wasted=4096 candidates=9"),
                               QStringLiteral("quote \" backslash \\ newline \n end")};
    QList<QByteArray> ivs;
    for (const QString &detail : details) {
        ASSERT_TRUE(log.append(QStringLiteral("scan_start"), detail));
        // Keeps the IV of this version of the file before the next append replaces it. An IV used
        // twice under one key would show how much of the start of two logs is the same.
        ivs.append(readFile(path).left(16));
    }
    EXPECT_NE(ivs[0], ivs[1]);
    EXPECT_NE(ivs[1], ivs[2]);
    const QList<OperationLogEntry> entries = log.readAll();
    ASSERT_EQ(entries.size(), details.size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].action, QStringLiteral("scan_start"));
        EXPECT_EQ(entries[i].detail, details[i]);
        // Equal times are allowed, because two appends can fall within the same millisecond.
        if (i > 0) {
            EXPECT_GE(entries[i].timeMs, entries[i - 1].timeMs);
        }
    }
}

TEST_F(LogTest, DamagedContentReadsAsEmpty)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    // Each file fails at a different stage: no IV, no cipher text after the IV, 15 bytes where a
    // block needs 16, and two whole blocks whose padding does not verify.
    const struct {
        const char *what;
        QByteArray file;
    } raw[] = {
        {"empty file", QByteArray()},
        {"IV only", iv},
        {"not whole blocks", iv + QByteArray(15, 'x')},
        {"bad padding", iv + QByteArray::fromHex("00112233445566778899aabbccddeeff00112233445566778899aabbccddee00")},
    };
    for (const auto &c : raw) {
        ASSERT_TRUE(writeFile(path, c.file));
        EXPECT_TRUE(makeLog().readAll().isEmpty()) << c.what;
    }
    // These decrypt correctly, so the parser has to turn them down: an object, text that isn't
    // JSON, nothing at all, and a JSON string that merely contains the characters of an array.
    for (const char *plain : {"{}", "not json", "", "\"[]\""}) {
        ASSERT_TRUE(writeEncrypted(plain));
        EXPECT_TRUE(makeLog().readAll().isEmpty()) << plain;
    }
}

TEST_F(LogTest, EachElementReadsByItsOwnRules)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // An odd element becomes an entry with blank fields instead of being dropped, so six elements
    // give six entries. Times are cut toward zero: 1.9 gives 1, and -2.7 gives -2, not -3. A time
    // that is a string, or too large for 64 bits like 1e300, gives 0, while the "big" beside it is
    // kept. The number 7 as a detail gives an empty text.
    ASSERT_TRUE(writeEncrypted(R"([5,{"t":1.9,"a":"x"},{"t":"3"},{"t":-2.7,"d":7},{"t":1e300,"a":"big"},[]])"));
    const QList<OperationLogEntry> entries = makeLog().readAll();
    const struct {
        qint64 t;
        const char *a;
        const char *d;
    } expected[] = {{0, "", ""}, {1, "x", ""}, {0, "", ""}, {-2, "", ""}, {0, "big", ""}, {0, "", ""}};
    ASSERT_EQ(entries.size(), int(std::size(expected)));
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].timeMs, expected[i].t) << i;
        EXPECT_EQ(entries[i].action, QLatin1String(expected[i].a)) << i;
        EXPECT_EQ(entries[i].detail, QLatin1String(expected[i].d)) << i;
    }
}

// A log that can't be read with this machine's key is someone's history:
// the next append starts a new log beside it, never over it.
TEST_F(LogTest, ALogOfAnotherKeyReadsEmptyAndIsKeptAside)
{
    ASSERT_TRUE(makeLog("machine-A").append(QStringLiteral("app_start"), QStringLiteral("Kestro started")));
    ASSERT_TRUE(makeLog("machine-A").append(QStringLiteral("app_quit"), QStringLiteral("user quit")));
    const QByteArray original = readFile(path);

    // Another id, another label and an empty id each lead to a different key, so all three read as
    // empty.
    EXPECT_TRUE(makeLog("machine-B").readAll().isEmpty());
    EXPECT_TRUE(makeLog("machine-A", QStringLiteral("another label of 25 chars")).readAll().isEmpty());
    EXPECT_TRUE(makeLog(QByteArray()).readAll().isEmpty());
    EXPECT_EQ(readFile(path), original) << "reading changes nothing";

    ASSERT_TRUE(makeLog("machine-B").append(QStringLiteral("app_start"), QStringLiteral("Kestro started")));
    EXPECT_EQ(makeLog("machine-B").readAll().size(), 1);
    const QStringList aside = asideCopies();
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = QFileInfo(path).dir().filePath(aside[0]);
    EXPECT_EQ(readFile(asidePath), original);
    // The copy set aside is still a complete log: opened under its new name with the first
    // machine's id, it gives back both entries.
    OperationLog old(asidePath);
    old.machineId = "machine-A";
    EXPECT_EQ(old.readAll().size(), 2);

    // A second unreadable log in the same second gets a name of its own.
    ASSERT_TRUE(writeFile(path, "damaged"));
    ASSERT_TRUE(makeLog("machine-B").append(QStringLiteral("app_start"), QString()));
    EXPECT_EQ(asideCopies().size(), 2);
    EXPECT_EQ(makeLog("machine-B").readAll().size(), 1);
}

TEST_F(LogTest, AFailedWriteReportsFalseAndKeepsTheOldLog)
{
    OperationLog log = makeLog();
    ASSERT_TRUE(log.append(QStringLiteral("app_start"), QStringLiteral("Kestro started")));
    const QByteArray original = readFile(path);

    // The generator fails: no IV of zeros, no write.
    OperationLog noRandom = makeLog();
    // Stands in for a random generator that fails. The append has to stop before it touches the
    // file.
    noRandom.ivSource = [](QByteArray &) { return false; };
    EXPECT_FALSE(noRandom.append(QStringLiteral("scan_start"), QStringLiteral("/x")));
    EXPECT_EQ(readFile(path), original);

    {
        // Any log is longer than 16 bytes, so this write fails partway. The braces confine the
        // limit to this one append.
        FileSizeLimit limit(16);
        EXPECT_FALSE(log.append(QStringLiteral("scan_start"), QStringLiteral("/x")));
    }
    EXPECT_EQ(readFile(path), original);
    // Hidden files are listed too, so a temporary file left by the failed write would show. The
    // lock file stays behind by design of the log, next to it.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"ops.log.enc", "ops.log.enc.lock"}));

    // A file where the folder should be.
    OperationLog blocked(dir.filePath(QStringLiteral("plain-file/ops.log.enc")));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("plain-file")), "x"));
    EXPECT_FALSE(blocked.append(QStringLiteral("app_start"), QString()));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("plain-file"))), QByteArray("x"));

    // A folder where the log should be is neither replaced nor moved.
    OperationLog folder(dir.filePath(QStringLiteral("folder-log")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("folder-log/inside"))));
    EXPECT_FALSE(folder.append(QStringLiteral("app_start"), QString()));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder-log/inside"))).isDir());
}

TEST_F(LogTest, WriteAllReplacesTheLog)
{
    OperationLog log = makeLog();
    ASSERT_TRUE(log.append(QStringLiteral("app_start"), QString()));
    // The entries are stored as given: times 42 and -1 are not replaced by the clock, and the
    // entry from the append before is gone.
    ASSERT_TRUE(log.writeAll({{42, QStringLiteral("restore"), QStringLiteral("/home/u/a.txt")}, {-1, {}, {}}}));
    const QList<OperationLogEntry> entries = log.readAll();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].timeMs, 42);
    EXPECT_EQ(entries[0].detail, QStringLiteral("/home/u/a.txt"));
    EXPECT_EQ(entries[1].timeMs, -1);
    ASSERT_TRUE(log.writeAll({}));
    EXPECT_TRUE(log.readAll().isEmpty());
    // An empty list from readAll() could also mean a missing or damaged file. The stored text
    // proves that a valid, empty log was written.
    EXPECT_EQ(plainText(), QByteArray("[]"));
}

// Two processes appending at once: every append that said true is in the log.
TEST_F(LogTest, TwoProcessesAppendingLoseNothing)
{
    // The log is one encrypted array under a fresh IV for each append, so an append must read and
    // rewrite it whole. Without a lock around both steps, two processes could read the same state
    // and the later write would drop the other's entry.
    ASSERT_TRUE(makeLog().append(QStringLiteral("app_start"), QStringLiteral("Kestro started")));
    constexpr int kEach = 200;
    QList<pid_t> children;
    for (const char *who : { "first", "second" }) {
        children.append(forkChild([&] {
            // A failed append in the child is passed on through its exit status, since a test
            // expectation that fails there would not be counted in the parent.
            OperationLog log = makeLog();
            for (int i = 0; i < kEach; ++i) {
                if (!log.append(QStringLiteral("scan_start"), QStringLiteral("%1 %2").arg(QLatin1String(who)).arg(i)))
                    return 1;
            }
            return 0;
        }));
        ASSERT_GT(children.back(), 0);
    }
    for (const pid_t child : children)
        EXPECT_EQ(waitChild(child), 0);

    const QList<OperationLogEntry> entries = makeLog().readAll();
    ASSERT_EQ(entries.size(), 1 + 2 * kEach);
    // Each process's entries are all there, in its own order.
    for (const char *who : { "first", "second" }) {
        // Entries of the two processes may be mixed in any way. Counting up just on this process's
        // entries finds a missing, repeated or swapped one: after "first 4" the next "first" must
        // be 5.
        int next = 0;
        for (const OperationLogEntry &e : entries) {
            if (e.detail.startsWith(QLatin1String(who))) {
                EXPECT_EQ(e.detail, QStringLiteral("%1 %2").arg(QLatin1String(who)).arg(next++));
            }
        }
        EXPECT_EQ(next, kEach);
    }
}

// A FIFO at the log once blocked every read for ever; a link there was
// written through to the file it named.
TEST_F(LogTest, AFifoOrALinkAtTheLogIsKeptAsideOrReplaced)
{
    QDir().mkpath(QFileInfo(path).path());
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so the read
    // below returns only if the log avoids that wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    OperationLog log = makeLog();
    EXPECT_TRUE(log.readAll().isEmpty());
    ASSERT_TRUE(log.append(QStringLiteral("app_start"), QString()));
    EXPECT_EQ(log.readAll().size(), 1);
    const QStringList aside =
            QDir(QFileInfo(path).path()).entryList({ QStringLiteral("ops.log.enc.unreadable-*") }, QDir::System);
    EXPECT_EQ(aside.size(), 1);

    const QString victim = dir.filePath(QStringLiteral("victim"));
    ASSERT_TRUE(writeFile(victim, "the user's"));
    // Makes room for the link, since QFile::link() does not replace an existing file.
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(victim, path));
    ASSERT_TRUE(log.writeAll({ { 1, QStringLiteral("a"), QStringLiteral("d") } }));
    EXPECT_EQ(readFile(victim), "the user's");
    EXPECT_TRUE(fileIdentity(path).regular);
    EXPECT_EQ(log.readAll().size(), 1);
}
