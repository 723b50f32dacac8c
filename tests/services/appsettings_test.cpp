/*
 * Writes settings files, loads them into fresh AppSettings objects and compares fields, the saved
 * JSON and what is left in the data folder. A load has to end with usable values whatever stands
 * at the path, and a file it can't use is moved aside before a save takes its place. A save either
 * replaces the whole file or leaves the old one alone, and loads and saves both pass the hash
 * algorithm on to EngineSettings, which is shared by the whole process. The fixture gives each
 * test its own home, while the portable mode tests work on argument lists and marker files alone.
 */
#include "services/appsettings.h"

#include "platform/filemoves.h"
#include "services/language.h"
#include "services/operationlog.h"
#include "tests/support/filehelpers.h"
#include "tests/support/tempdatadir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using KestroCore::EngineSettings;

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt builds its per-application folders from these two names, so they are set before a
        // test asks for the standard data folder.
        QCoreApplication::setOrganizationName(QStringLiteral("Kestro"));
        QCoreApplication::setApplicationName(QStringLiteral("Kestro"));
        dataDir = home.root() + QStringLiteral("/data");
    }

    // A settings file with the given content, then a fresh object on it.
    std::unique_ptr<AppSettings> loadFrom(const QByteArray &content)
    {
        // No error if the folder is there already, so a test can call this several times. Only
        // settings.json is rewritten; files set aside by an earlier load are still there for the
        // test to count.
        QDir().mkpath(dataDir);
        writeFile(QDir(dataDir).filePath("settings.json"), content);
        return std::make_unique<AppSettings>(dataDir);
    }

    TempDataDir home;
    QString dataDir;
};

// Compares with what a start without a settings file has to give. The backup folder is checked
// against the object's own default, so this works for a data folder in any place.
void expectDefaults(const AppSettings &s)
{
    EXPECT_EQ(s.backupRoot, s.defaultBackupRoot());
    EXPECT_TRUE(s.lastRoots.isEmpty() && s.excludeDirs.isEmpty() && s.includeExts.isEmpty() && s.excludeExts.isEmpty());
    EXPECT_EQ(s.minFileBytes, 0);
    EXPECT_EQ(s.maxFileBytes, 0);
    EXPECT_EQ(s.keepRule, 0);
    EXPECT_TRUE(s.skipHidden && s.skipSystemDirs);
    EXPECT_EQ(s.similarThreshold, 10);
    // 100 MiB: 100 * 1024 * 1024.
    EXPECT_EQ(s.largeFileMinBytes, 104857600);
    EXPECT_TRUE(s.trayEnabled && s.autoBackupBeforeDelete && s.closeToTray);
    EXPECT_EQ(s.appTheme, QStringLiteral("light"));
    EXPECT_EQ(s.contentHashAlgorithm, ContentHashAlgorithm::Md5);
    EXPECT_FALSE(s.scanDoneBeep || s.skipScanConfirm);
    EXPECT_EQ(s.uiLanguage, systemDefaultLanguage());
    EXPECT_EQ(s.logKeyLabel, QString::fromLatin1(kDefaultLogKeyLabel));
}

} // namespace

TEST_F(SettingsTest, FreshStartHoldsEveryDefaultAndMakesAPrivateDataFolder)
{
    const QString standard = AppSettings::dataDirectoryFor(false);
    EXPECT_TRUE(standard.endsWith(QStringLiteral("Kestro/Kestro/Kestro"))) << qPrintable(standard);
    EXPECT_TRUE(standard.startsWith(home.root())) << qPrintable(standard);

    AppSettings s(standard);
    expectDefaults(s);
    EXPECT_FALSE(s.portable);
    EXPECT_EQ(s.dataDirectory(), standard);
    EXPECT_EQ(s.settingsFilePath(), standard + QStringLiteral("/settings.json"));
    EXPECT_EQ(s.backupRoot, standard + QStringLiteral("/Backup"));
    EXPECT_TRUE(QFileInfo(standard).isDir());
    EXPECT_TRUE(QFileInfo(s.backupRoot).isDir());
    // The mask keeps three bits and all of them have to be clear: neither the group nor others may
    // list the folder, and others may not enter it.
    EXPECT_EQ(QFile::permissions(standard) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // The constructor alone has to hand both values to the engine; nothing was saved here.
    EXPECT_EQ(EngineSettings::dataDirectory(), standard);
    EXPECT_EQ(EngineSettings::contentHashAlgorithm(), EngineSettings::Md5);
}

TEST_F(SettingsTest, AnUnusableFileReadsAsDefaults)
{
    // Different ways to fail: no content, a root that is an array or a string instead of an
    // object, broken syntax, a number beyond the range of a double (about 1.8e308) and bytes that
    // are not UTF-8.
    for (const char *content : {"", "[]", "{bad", "\"text\"", "{\"minFileBytes\": 1e400}", "\xff\xfe"}) {
        SCOPED_TRACE(content);
        expectDefaults(*loadFrom(content));
    }
}

// Two bytes cut off the end once cost the user their backup folder: the
// damaged file is kept aside before any save replaces it.
TEST_F(SettingsTest, ADamagedFileIsKeptAsideNotOverwritten)
{
    const QByteArray whole = R"({"backupRoot": "/custom/backup", "appTheme": "dark"})";
    // Cuts off the closing quote and brace, so the last string never ends. The backup folder
    // before it is still readable, but expectDefaults demands that nothing is taken from a damaged
    // file.
    const QByteArray damaged = whole.left(whole.size() - 2);
    auto s = loadFrom(damaged);
    expectDefaults(*s);
    const QStringList aside = QDir(dataDir).entryList({ QStringLiteral("settings.json.corrupt-*") }, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    const QString asidePath = QDir(dataDir).filePath(aside[0]);
    EXPECT_EQ(readFile(asidePath), damaged);
    // The save makes a new settings.json under the old name, and the copy set aside must come
    // through it byte for byte.
    ASSERT_TRUE(s->save());
    EXPECT_EQ(readFile(asidePath), damaged);
    EXPECT_TRUE(QJsonDocument::fromJson(readFile(s->settingsFilePath())).isObject());

    // A sound file, and an empty one, stay where they are.
    loadFrom(whole);
    loadFrom("");
    // Still the one file from the damaged load; setting aside either of the last two would make it
    // two.
    EXPECT_EQ(QDir(dataDir).entryList({ QStringLiteral("settings.json.corrupt-*") }, QDir::Files).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(s->settingsFilePath()));
}

TEST_F(SettingsTest, EachKeyTakesItsFallbackWhenMissingOrOfTheWrongType)
{
    using Check = std::function<void(const AppSettings &)>;
    // 64-bit keys drop the fraction towards zero: 1048576.9 gives 1048576 and -1.9 gives -1.
    // Beyond the range of qint64, about 9.22e18, the fallback applies, so 9.3e18 reads as 0 while
    // -9.2e18 is kept. 9007199254740993 is 2^53 + 1, which a double can't hold, so whole numbers
    // must not pass through one.
    const struct {
        // The int keys are stricter: 2.5 is not cut to 2 but takes the fallback, as does 3e9,
        // which is above 2147483647. Text holding a number is not converted. The algorithm goes by
        // its exact name, so the number 1 reads as 0 although "blake3" has that value.
        const char *json;
        // An empty string differs from key to key. For the backup folder it is a value and stays
        // empty, while the language and the log label go back to their defaults. A language that
        // is not known gives zh_CN, not the system's language, and "en-GB" is mapped to en_US.
        Check check;
    } cases[] = {
        {R"({"contentHashAlgorithm": "BLAKE3"})", [](auto &s) { EXPECT_EQ(s.contentHashAlgorithm, 0); }},
        {R"({"contentHashAlgorithm": "blake3"})", [](auto &s) { EXPECT_EQ(s.contentHashAlgorithm, 1); }},
        {R"({"contentHashAlgorithm": 1})", [](auto &s) { EXPECT_EQ(s.contentHashAlgorithm, 0); }},
        {R"({"minFileBytes": 1048576.9})", [](auto &s) { EXPECT_EQ(s.minFileBytes, 1048576); }},
        {R"({"minFileBytes": -1.9})", [](auto &s) { EXPECT_EQ(s.minFileBytes, -1); }},
        {R"({"minFileBytes": "5"})", [](auto &s) { EXPECT_EQ(s.minFileBytes, 0); }},
        {R"({"minFileBytes": 1e300})", [](auto &s) { EXPECT_EQ(s.minFileBytes, 0); }},
        {R"({"maxFileBytes": 9.3e18})", [](auto &s) { EXPECT_EQ(s.maxFileBytes, 0); }},
        {R"({"maxFileBytes": -9.2e18})", [](auto &s) { EXPECT_EQ(s.maxFileBytes, qint64(-9.2e18)); }},
        {R"({"maxFileBytes": 9007199254740993})", [](auto &s) { EXPECT_EQ(s.maxFileBytes, 9007199254740993LL); }},
        {R"({"largeFileMinBytes": null})", [](auto &s) { EXPECT_EQ(s.largeFileMinBytes, 104857600); }},
        {R"({"keepRule": 2.5})", [](auto &s) { EXPECT_EQ(s.keepRule, 0); }},
        {R"({"keepRule": 3})", [](auto &s) { EXPECT_EQ(s.keepRule, 3); }},
        {R"({"similarThreshold": 3e9})", [](auto &s) { EXPECT_EQ(s.similarThreshold, 10); }},
        {R"({"similarThreshold": "7"})", [](auto &s) { EXPECT_EQ(s.similarThreshold, 10); }},
        {R"({"skipHidden": 1})", [](auto &s) { EXPECT_TRUE(s.skipHidden); }},
        {R"({"skipHidden": false})", [](auto &s) { EXPECT_FALSE(s.skipHidden); }},
        {R"({"scanDoneBeep": "true"})", [](auto &s) { EXPECT_FALSE(s.scanDoneBeep); }},
        {R"({"backupRoot": ""})", [](auto &s) { EXPECT_EQ(s.backupRoot, QString()); }},
        {R"({"backupRoot": 5})", [](auto &s) { EXPECT_EQ(s.backupRoot, s.defaultBackupRoot()); }},
        {R"({"appTheme": ["dark"]})", [](auto &s) { EXPECT_EQ(s.appTheme, QStringLiteral("light")); }},
        {R"({"uiLanguage": ""})", [](auto &s) { EXPECT_EQ(s.uiLanguage, systemDefaultLanguage()); }},
        {R"({"uiLanguage": "xx"})", [](auto &s) { EXPECT_EQ(s.uiLanguage, QStringLiteral("zh_CN")); }},
        {R"({"uiLanguage": "en-GB"})", [](auto &s) { EXPECT_EQ(s.uiLanguage, QStringLiteral("en_US")); }},
        // Lists are arrays of strings; nothing else is turned into one.
        {R"({"lastRoots": "abc"})", [](auto &s) { EXPECT_TRUE(s.lastRoots.isEmpty()); }},
        {R"({"excludeDirs": [1, "x", null, true, {}, "y"]})",
         [](auto &s) { EXPECT_EQ(s.excludeDirs, QStringList({"x", "y"})); }},
        {R"({"logKeyLabel": ""})", [](auto &s) { EXPECT_EQ(s.logKeyLabel, QString::fromLatin1(kDefaultLogKeyLabel)); }},
        {R"({"logKeyLabel": "site label"})", [](auto &s) { EXPECT_EQ(s.logKeyLabel, QStringLiteral("site label")); }},
        // One wrong key spoils none of the others.
        {R"({"keepRule": "2", "skipHidden": false, "appTheme": "dark"})",
         [](auto &s) { EXPECT_TRUE(s.keepRule == 0 && !s.skipHidden && s.appTheme == QStringLiteral("dark")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        // The object made by loadFrom lives until the end of this statement, so the check can use
        // the reference but must not keep it.
        c.check(*loadFrom(c.json));
    }
}

TEST_F(SettingsTest, EveryKeyRoundTrips)
{
    {
        // The values below are set away from the defaults, so a key forgotten in either direction
        // comes back as its default and fails. The block ends this object before the second one
        // reads the file.
        AppSettings s(dataDir);
        s.backupRoot = QStringLiteral("/mnt/backup/kestro");
        // The entries are kept as plain text: the bars and backslashes have to come back
        // unchanged.
        s.lastRoots = {QStringLiteral("/home/a|1|0|0|1|0"), QStringLiteral("C:\\Users\\b|1|1|0|0|1")};
        s.excludeDirs = {QStringLiteral("/home/a/.cache")};
        s.includeExts = {QStringLiteral("jpg"), QStringLiteral("png")};
        s.excludeExts = {QStringLiteral("tmp")};
        s.minFileBytes = 4096;
        // 8 TiB, or 8796093022208: too large for an int, but below 2^53 and so exact as a JSON
        // number.
        s.maxFileBytes = 8LL << 40;
        s.keepRule = 3;
        s.skipHidden = false;
        s.skipSystemDirs = false;
        s.similarThreshold = 4;
        s.largeFileMinBytes = 1 << 20;
        s.trayEnabled = false;
        s.autoBackupBeforeDelete = false;
        s.appTheme = QStringLiteral("dark");
        s.contentHashAlgorithm = ContentHashAlgorithm::Blake3;
        s.closeToTray = false;
        s.scanDoneBeep = true;
        s.skipScanConfirm = true;
        s.uiLanguage = QStringLiteral("ja_JP");
        s.logKeyLabel = QStringLiteral("another label");
        ASSERT_TRUE(s.save());
    }
    // A second object on the same folder, so everything below has come through the file.
    const AppSettings s(dataDir);
    EXPECT_EQ(s.backupRoot, QStringLiteral("/mnt/backup/kestro"));
    EXPECT_EQ(s.lastRoots, QStringList({"/home/a|1|0|0|1|0", "C:\\Users\\b|1|1|0|0|1"}));
    EXPECT_EQ(s.excludeDirs, QStringList({"/home/a/.cache"}));
    EXPECT_EQ(s.includeExts, QStringList({"jpg", "png"}));
    EXPECT_EQ(s.excludeExts, QStringList({"tmp"}));
    EXPECT_EQ(s.minFileBytes, 4096);
    EXPECT_EQ(s.maxFileBytes, 8LL << 40);
    EXPECT_EQ(s.keepRule, 3);
    EXPECT_FALSE(s.skipHidden || s.skipSystemDirs || s.trayEnabled || s.autoBackupBeforeDelete || s.closeToTray);
    EXPECT_EQ(s.similarThreshold, 4);
    EXPECT_EQ(s.largeFileMinBytes, 1 << 20);
    EXPECT_EQ(s.appTheme, QStringLiteral("dark"));
    EXPECT_EQ(s.contentHashAlgorithm, ContentHashAlgorithm::Blake3);
    EXPECT_TRUE(s.scanDoneBeep && s.skipScanConfirm);
    EXPECT_EQ(s.uiLanguage, QStringLiteral("ja_JP"));
    EXPECT_EQ(s.logKeyLabel, QStringLiteral("another label"));

    const QByteArray text = readFile(s.settingsFilePath());
    EXPECT_TRUE(text.contains("\n    \"")) << "written indented";
    const QJsonObject o = QJsonDocument::fromJson(text).object();
    QStringList keys = o.keys();
    keys.sort();
    // The complete set of keys in the file. A setting that is added, renamed or dropped has to be
    // changed here too, along with the round trip above.
    EXPECT_EQ(keys, QStringList({"appTheme", "autoBackupBeforeDelete", "backupRoot", "closeToTray",
                                 "contentHashAlgorithm", "excludeDirs", "excludeExts", "includeExts",
                                 "keepRule", "largeFileMinBytes", "lastRoots", "logKeyLabel", "maxFileBytes",
                                 "minFileBytes", "scanDoneBeep", "similarThreshold", "skipHidden",
                                 "skipScanConfirm", "skipSystemDirs", "trayEnabled", "uiLanguage"}));
    // Stored by name and not by enum value, which is also the only form the loader accepts.
    EXPECT_EQ(o.value("contentHashAlgorithm").toString(), QStringLiteral("blake3"));
    EXPECT_TRUE(o.value("minFileBytes").isDouble() && o.value("skipHidden").isBool());
}

// The engine reads the algorithm from another thread, so it must follow
// every load and save without reading this object.
TEST_F(SettingsTest, TheEngineSeesTheAlgorithmAfterLoadAndSave)
{
    auto s = loadFrom(R"({"contentHashAlgorithm": "blake3"})");
    EXPECT_EQ(EngineSettings::contentHashAlgorithm(), EngineSettings::Blake3);
    s->contentHashAlgorithm = ContentHashAlgorithm::Md5;
    // A save updates the engine as well as the file, so a change of the field takes effect without
    // a restart.
    ASSERT_TRUE(s->save());
    EXPECT_EQ(EngineSettings::contentHashAlgorithm(), EngineSettings::Md5);
    EXPECT_EQ(QJsonDocument::fromJson(readFile(s->settingsFilePath())).object().value("contentHashAlgorithm"),
              QJsonValue(QStringLiteral("md5")));

    // Upper case is not the BLAKE3 name, and the next save says so.
    auto upper = loadFrom(R"({"contentHashAlgorithm": "BLAKE3"})");
    // The load took the name for Md5, so the save writes "md5" and the old spelling is gone from
    // the file.
    ASSERT_TRUE(upper->save());
    EXPECT_TRUE(readFile(upper->settingsFilePath()).contains("\"md5\""));
}

TEST_F(SettingsTest, AFailedSaveLeavesTheOldFileAndTheFields)
{
    auto s = loadFrom(R"({"appTheme": "dark", "keepRule": 2})");
    const QByteArray before = readFile(s->settingsFilePath());
    // Differs from the file on purpose: after the failed save the file has to say "dark" still and
    // the object "light".
    s->appTheme = QStringLiteral("light");
    {
        // Room for a few bytes only: a rewrite in place would leave half a file.
        FileSizeLimit limit(16);
        // The limit holds for this block only, so the later steps can write normally again.
        EXPECT_FALSE(s->save());
    }
    EXPECT_EQ(readFile(s->settingsFilePath()), before);
    EXPECT_EQ(s->appTheme, QStringLiteral("light"));
    // No temporary stays behind (the temporaries list's lock is the data
    // folder's own).
    QStringList left = QDir(dataDir).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("temporaries.list.lock"));
    // A listing with hidden files included, so a half-written temporary would show up under any
    // name.
    EXPECT_EQ(left, QStringList({"settings.json"}));

    // A folder where the file should be: silent failure, nothing replaced.
    QFile::remove(s->settingsFilePath());
    // A file can't be renamed onto a folder, so the save has to fail. The inner folder would be
    // lost if the save cleared the way for itself first.
    ASSERT_TRUE(QDir().mkpath(s->settingsFilePath() + QStringLiteral("/keep")));
    EXPECT_FALSE(s->save());
    EXPECT_TRUE(QFileInfo(s->settingsFilePath() + QStringLiteral("/keep")).isDir());
    EXPECT_EQ(s->keepRule, 2);
}

// A new backup folder is the user's alone; one that was there keeps its mode.
TEST_F(SettingsTest, SetBackupRootCreatesTheFolderAndStoresIt)
{
    AppSettings s(dataDir);
    // QFile::permissions reports the current user's rights next to the owner's, so an exact
    // comparison needs both sets. Any bit for the group or others makes it fail.
    constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(s.backupRoot), kOwnerOnly);
    const QString root = home.root() + QStringLiteral("/elsewhere/backup");
    // Two levels are missing here, "elsewhere" and "backup". The call also saves at once: the file
    // is read below without a save() in between.
    s.setBackupRoot(root);
    EXPECT_TRUE(QFileInfo(root).isDir());
    EXPECT_EQ(QFile::permissions(root), kOwnerOnly);
    EXPECT_EQ(QJsonDocument::fromJson(readFile(s.settingsFilePath())).object().value("backupRoot").toString(), root);
    const QString shared = home.root() + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkpath(shared));
    // Opens the folder to others whatever the umask is, so its mode surely differs from the
    // owner-only one and a change would be seen.
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::permissions(shared) | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QFileDevice::Permissions sharedMode = QFile::permissions(shared);
    s.setBackupRoot(shared);
    EXPECT_EQ(QFile::permissions(shared), sharedMode);

    // No folder at all is a choice that is stored: the next load gives the empty text back and not
    // the default folder.
    s.setBackupRoot(QString());
    EXPECT_EQ(AppSettings(dataDir).backupRoot, QString());
}

TEST(PortableMode, TheSwitchOrAMarkerBesideTheProgramTurnsItOn)
{
    const struct {
        // The first entry is the program's own name. Only "--portable" and "-portable" count, in
        // lower case and without a value: the row with four other spellings has to stay off.
        QStringList args;
        const char *marker; // made beside the program; a trailing '/' makes a folder
        // As the rows show, the first value says whether the override applies and the second gives
        // the mode. {true, false} beats both a marker and the switch, {true, true} needs neither,
        // and {} leaves the decision to them.
        PortableOverride override;
        bool portable;
    } cases[] = {
        {{"kestro"}, nullptr, {}, false},
        {{"kestro", "--portable"}, nullptr, {}, true},
        {{"kestro", "-portable"}, nullptr, {}, true},
        {{"kestro", "--Portable", "/portable", "--portable=1", "portable"}, nullptr, {}, false},
        {{"kestro"}, "Kestro.portable", {}, true},
        {{"kestro"}, "Kestro.portable/", {}, true},
        {{"kestro"}, "portable.txt", {}, true},
        // Names are matched exactly on this file system.
        {{"kestro"}, "kestro.portable", {}, false},
        {{"kestro"}, "Kestro.portable", {true, false}, false},
        {{"kestro", "--portable"}, nullptr, {true, false}, false},
        {{"kestro"}, nullptr, {true, true}, true},
    };
    for (const auto &c : cases) {
        // A new folder for each row, so a marker from one can't turn on the next.
        QTemporaryDir appDir;
        if (c.marker) {
            const QString name = QString::fromLatin1(c.marker);
            if (name.endsWith(QLatin1Char('/')))
                QDir().mkpath(appDir.filePath(name));
            else
                writeFile(appDir.filePath(name), "");
        }
        EXPECT_EQ(isPortableMode(c.args, appDir.path(), c.override), c.portable)
            << qPrintable(c.args.join(' ')) << " " << (c.marker ? c.marker : "");
    }
}

TEST(PortableMode, KeepsTheDataBesideTheProgram)
{
    const QString data = AppSettings::dataDirectoryFor(true);
    // Only the path is asked for; no AppSettings object is made, so nothing is written beside the
    // test program.
    EXPECT_EQ(data, QCoreApplication::applicationDirPath() + QStringLiteral("/Data"));
}

// A FIFO once hung the start-up, a link to /dev/zero filled the memory, and
// a save wrote through a link to whatever file it named.
TEST_F(SettingsTest, WhatIsNoSettingsFileIsKeptAsideAndALinkIsReplaced)
{
    QDir().mkpath(dataDir);
    const QString path = QDir(dataDir).filePath(QStringLiteral("settings.json"));
    // Outside the data folder, so it outlives the clearing at the start of each round and can be
    // checked after the loop.
    const QString victim = home.root() + QStringLiteral("/victim.json");
    const QByteArray victimContent = R"({"appTheme": "dark"})";
    const struct {
        const char *name;
        std::function<bool()> make;
    } cases[] = {
        { "fifo", [&] { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; } },
        { "link to a device", [&] { return QFile::link(QStringLiteral("/dev/zero"), path); } },
        { "link to a file", [&] { return writeFile(victim, victimContent) && QFile::link(victim, path); } },
        { "above 16 MiB", [&] {
             QByteArray big = R"({"appTheme": "dark", "pad": ")";
             // Pads the text to exactly 16 MiB, 16777216 bytes. The closing quote and brace then
             // bring the file to 16777218, two bytes above the limit, and still valid JSON: only
             // the size can be the reason to refuse it.
             big += QByteArray((16 << 20) - big.size(), ' ');
             return writeFile(path, big + "\"}");
         } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from an empty folder, so exactly one file set aside can be expected
        // below.
        QDir(dataDir).removeRecursively();
        QDir().mkpath(dataDir);
        ASSERT_TRUE(c.make());
        AppSettings s(dataDir);
        expectDefaults(s);
        // A FIFO is listed only with QDir::System; the filter for plain files used elsewhere would
        // miss it.
        const QStringList aside = QDir(dataDir).entryList({ QStringLiteral("settings.json.corrupt-*") },
                                                          QDir::AllEntries | QDir::System);
        EXPECT_EQ(aside.size(), 1);
        s.appTheme = QStringLiteral("dark");
        ASSERT_TRUE(s.save());
        // The save has to leave a regular file of its own at the path, neither the special file
        // nor a link to one.
        EXPECT_TRUE(KestroPlatform::fileIdentity(path).regular);
        EXPECT_EQ(AppSettings(dataDir).appTheme, QStringLiteral("dark"));
    }
    // Read after the load and the save of every round: the link was replaced, and the file it
    // named kept its content.
    EXPECT_EQ(readFile(victim), victimContent);

    // 16 MiB itself is still a settings file.
    QDir(dataDir).removeRecursively();
    QDir().mkpath(dataDir);
    QByteArray fits = R"({"appTheme": "dark", "pad": ")";
    // Two bytes less padding leave room for the closing quote and brace, so the total is exactly
    // 16777216, the largest size that is still read.
    fits += QByteArray((16 << 20) - fits.size() - 2, ' ') + "\"}";
    ASSERT_EQ(fits.size(), 16 << 20);
    ASSERT_TRUE(writeFile(path, fits));
    EXPECT_EQ(AppSettings(dataDir).appTheme, QStringLiteral("dark"));
}

// The about boxes once said "AppData" and "\Data": they show the real folder.
TEST_F(SettingsTest, TheModeTextShowsTheRealDataFolderWithTheHomeAsTilde)
{
    const QByteArray oldHome = qgetenv("HOME");
    // The ~ stands for HOME, so HOME has to name the parent of the data folder while the texts are
    // made. It is put back before the checks.
    qputenv("HOME", QFile::encodeName(home.root()));
    const AppSettings standard(dataDir);
    const AppSettings portable(dataDir, true);
    // This folder lies next to the test's home and not in it, so it is removed by hand further
    // down.
    const AppSettings elsewhere(home.root() + QStringLiteral("-sibling/Data"), true);
    const QString standardText = standard.dataModeText();
    const QString portableText = portable.dataModeText();
    const QString elsewhereText = elsewhere.dataModeText();
    qputenv("HOME", oldHome);
    QDir(home.root() + QStringLiteral("-sibling")).removeRecursively();

    // The folder is the same for the first two objects; the constructor's second argument alone
    // changes the name of the mode.
    EXPECT_EQ(standardText, QStringLiteral("标准模式（数据在 ~/data）"));
    EXPECT_EQ(portableText, QStringLiteral("便携模式（数据在 ~/data）"));
    // A folder whose name only starts like the home is not inside it.
    EXPECT_EQ(elsewhereText, QStringLiteral("便携模式（数据在 %1-sibling/Data）").arg(home.root()));
}
