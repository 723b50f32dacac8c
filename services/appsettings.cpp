#include "services/appsettings.h"

#include "platform/filemoves.h"
#include "platform/temporaries.h"
#include "services/language.h"
#include "services/operationlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>

namespace {

const QString kSettingsFileName = QStringLiteral("settings.json");

// Arrays of strings only: another type reads as empty, an element that is
// not a string is dropped.
QStringList toStringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array) {
        if (element.isString())
            list.append(element.toString());
    }
    return list;
}

// The data folder and a backup folder hold the user's files and the log: a
// folder made here is the user's alone (made so, not narrowed after). A
// folder that is already there keeps its mode: it is the user's choice.
void makePrivateFolder(const QString &path)
{
    if (!path.isEmpty())
        KestroPlatform::makePrivateFolder(path);
}

// Far above any real settings file: what is larger is not one, and reading
// it would only cost memory.
constexpr qint64 kMaxSettingsBytes = qint64(16) << 20;

} // namespace

PortableOverride &portableOverride()
{
    static PortableOverride override;
    return override;
}

bool isPortableMode(const QStringList &arguments, const QString &appDir, const PortableOverride &override)
{
    if (override.decided)
        return override.value;
    if (arguments.contains(QStringLiteral("--portable")) || arguments.contains(QStringLiteral("-portable")))
        return true;
    const QDir dir(appDir);
    return QFileInfo::exists(dir.filePath(QStringLiteral("Kestro.portable")))
        || QFileInfo::exists(dir.filePath(QStringLiteral("portable.txt")));
}

bool isPortableMode()
{
    return isPortableMode(QCoreApplication::arguments(), QCoreApplication::applicationDirPath(), portableOverride());
}

qint64 jsonToInt64Trunc(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    // [-2^63, 2^63): the doubles whose truncation fits a qint64.
    if (!std::isfinite(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return fallback;
    const double whole = std::trunc(d);
    // A whole number may be held exactly as an integer beyond 2^53.
    return whole == d ? value.toInteger(qint64(whole)) : qint64(whole);
}

AppSettings &AppSettings::instance()
{
    static AppSettings settings = [] {
        const bool portable = isPortableMode();
        return AppSettings(dataDirectoryFor(portable), portable);
    }();
    return settings;
}

AppSettings::AppSettings(const QString &dataDirectory, bool portableMode)
    : portable(portableMode)
    , uiLanguage(systemDefaultLanguage())
    , logKeyLabel(QString::fromLatin1(kDefaultLogKeyLabel))
    , m_dataDirectory(dataDirectory)
{
    makePrivateFolder(m_dataDirectory);
    backupRoot = defaultBackupRoot();
    makePrivateFolder(backupRoot);
    load();
    publishEngineSettings();
}

QString AppSettings::dataDirectoryFor(bool portable)
{
    if (portable)
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Kestro"));
}

QString AppSettings::dataDirectory() const
{
    return m_dataDirectory;
}

QString AppSettings::dataModeText() const
{
    QString shown = m_dataDirectory;
    const QString home = QDir::homePath();
    if (home != QLatin1String("/") && (shown == home || shown.startsWith(home + QLatin1Char('/'))))
        shown = QLatin1Char('~') + shown.mid(home.size());
    return portable ? trText("便携模式（数据在 %1）").arg(shown) : trText("标准模式（数据在 %1）").arg(shown);
}

QString AppSettings::settingsFilePath() const
{
    return QDir(m_dataDirectory).filePath(kSettingsFileName);
}

QString AppSettings::defaultBackupRoot() const
{
    return QDir(m_dataDirectory).filePath(QStringLiteral("Backup"));
}

void AppSettings::load()
{
    QByteArray content;
    const KestroPlatform::RegularFileRead read =
        KestroPlatform::readRegularFile(settingsFilePath(), content, kMaxSettingsBytes);
    // Missing, or unreadable now (permission, I/O): the defaults, and the
    // file stays where it is.
    if (read == KestroPlatform::RegularFileRead::Missing || read == KestroPlatform::RegularFileRead::Failed)
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(content);
    if (!doc.isObject()) {
        // The next save would replace it: what it still holds (a custom
        // backup folder, say) is kept aside for the user, as the log and
        // the backup index keep theirs. So is a link, a FIFO, a device or
        // a file too large to be settings.
        if (!content.isEmpty() || read != KestroPlatform::RegularFileRead::Read)
            KestroPlatform::moveAsideNoReplace(settingsFilePath(), QStringLiteral(".corrupt-"));
        return;
    }
    const QJsonObject o = doc.object();
    auto value = [&o](const char *key) { return o.value(QLatin1String(key)); };

    backupRoot = value("backupRoot").toString(backupRoot);
    lastRoots = toStringList(value("lastRoots"));
    excludeDirs = toStringList(value("excludeDirs"));
    includeExts = toStringList(value("includeExts"));
    excludeExts = toStringList(value("excludeExts"));
    namespace Defaults = KestroCore::OptionDefaults;
    minFileBytes = jsonToInt64Trunc(value("minFileBytes"), Defaults::minFileBytes);
    maxFileBytes = jsonToInt64Trunc(value("maxFileBytes"), Defaults::maxFileBytes);
    // toInt takes only a whole number within the int range.
    keepRule = value("keepRule").toInt(Defaults::keepRule);
    skipHidden = value("skipHidden").toBool(Defaults::skipHidden);
    skipSystemDirs = value("skipSystemDirs").toBool(Defaults::skipSystemDirs);
    similarThreshold = value("similarThreshold").toInt(Defaults::similarThreshold);
    largeFileMinBytes = jsonToInt64Trunc(value("largeFileMinBytes"), Defaults::largeFileMinBytes);
    trayEnabled = value("trayEnabled").toBool(true);
    autoBackupBeforeDelete = value("autoBackupBeforeDelete").toBool(true);
    appTheme = value("appTheme").toString(QStringLiteral("light"));
    contentHashAlgorithm = value("contentHashAlgorithm").toString() == QLatin1String("blake3")
        ? ContentHashAlgorithm::Blake3
        : ContentHashAlgorithm::Md5;
    closeToTray = value("closeToTray").toBool(true);
    scanDoneBeep = value("scanDoneBeep").toBool(false);
    skipScanConfirm = value("skipScanConfirm").toBool(false);
    QString language = value("uiLanguage").toString();
    if (language.isEmpty())
        language = systemDefaultLanguage();
    uiLanguage = normalizeLanguage(language);
    // An empty label would leave the machine id as the whole key.
    const QString label = value("logKeyLabel").toString();
    logKeyLabel = label.isEmpty() ? QString::fromLatin1(kDefaultLogKeyLabel) : label;
    publishEngineSettings();
}

bool AppSettings::save() const
{
    publishEngineSettings();
    QJsonObject o;
    o.insert(QLatin1String("backupRoot"), backupRoot);
    o.insert(QLatin1String("lastRoots"), QJsonArray::fromStringList(lastRoots));
    o.insert(QLatin1String("excludeDirs"), QJsonArray::fromStringList(excludeDirs));
    o.insert(QLatin1String("includeExts"), QJsonArray::fromStringList(includeExts));
    o.insert(QLatin1String("excludeExts"), QJsonArray::fromStringList(excludeExts));
    o.insert(QLatin1String("minFileBytes"), double(minFileBytes));
    o.insert(QLatin1String("maxFileBytes"), double(maxFileBytes));
    o.insert(QLatin1String("keepRule"), keepRule);
    o.insert(QLatin1String("skipHidden"), skipHidden);
    o.insert(QLatin1String("skipSystemDirs"), skipSystemDirs);
    o.insert(QLatin1String("similarThreshold"), similarThreshold);
    o.insert(QLatin1String("largeFileMinBytes"), double(largeFileMinBytes));
    o.insert(QLatin1String("trayEnabled"), trayEnabled);
    o.insert(QLatin1String("autoBackupBeforeDelete"), autoBackupBeforeDelete);
    o.insert(QLatin1String("appTheme"), appTheme);
    o.insert(QLatin1String("contentHashAlgorithm"),
             contentHashAlgorithm == ContentHashAlgorithm::Blake3 ? QStringLiteral("blake3") : QStringLiteral("md5"));
    o.insert(QLatin1String("closeToTray"), closeToTray);
    o.insert(QLatin1String("scanDoneBeep"), scanDoneBeep);
    o.insert(QLatin1String("skipScanConfirm"), skipScanConfirm);
    o.insert(QLatin1String("uiLanguage"), uiLanguage);
    o.insert(QLatin1String("logKeyLabel"), logKeyLabel);

    return KestroPlatform::writeFileReplacing(settingsFilePath(), QJsonDocument(o).toJson(QJsonDocument::Indented));
}

void AppSettings::setBackupRoot(const QString &path)
{
    backupRoot = path;
    // A relative folder is no backup folder (the store refuses it), so
    // nothing is made in the working folder for it.
    if (QDir::isAbsolutePath(path))
        makePrivateFolder(path);
    save();
}

void AppSettings::publishEngineSettings() const
{
    KestroCore::EngineSettings::setDataDirectory(m_dataDirectory);
    // The program's temporaries are listed here, so that only they are ever
    // removed as leftovers.
    KestroPlatform::setTemporaryListFolder(m_dataDirectory);
    KestroCore::EngineSettings::setContentHashAlgorithm(contentHashAlgorithm);
}
