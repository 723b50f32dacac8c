#pragma once

#include "core/enginesettings.h"
#include "core/scanrecords.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The mode start-up decided from its command line; read before anything
// else when decided is set.
struct PortableOverride {
    bool decided = false;
    bool value = false;
};
PortableOverride &portableOverride();

// Portable mode, evaluated afresh on every call: the override, then the
// switch "--portable" or "-portable" (whole argument, exact case), then an
// entry "Kestro.portable" or "portable.txt" in appDir.
bool isPortableMode(const QStringList &arguments, const QString &appDir, const PortableOverride &override);
// The same for this process.
bool isPortableMode();

// A JSON number as qint64, truncated toward zero; the fallback for anything
// that is not a finite number within the qint64 range (converting such a
// double would be undefined). Byte counts and times are read with it.
qint64 jsonToInt64Trunc(const QJsonValue &value, qint64 fallback);

using ContentHashAlgorithm = KestroCore::EngineSettings::ContentHashAlgorithm;

// The process-wide settings and their file "settings.json" in the data
// folder. GUI thread only: the engine reads its two settings (data folder,
// content-hash algorithm) from KestroCore::EngineSettings, which this object
// keeps current at construction and at every save. Callers change a field
// and call save() at once.
class AppSettings
{
public:
    static AppSettings &instance();

    // Settings kept in dataDirectory, which is created (private to the user)
    // with its "Backup" folder and read. instance() passes the folder that
    // dataDirectoryFor gives for this process; tests pass a temporary one.
    explicit AppSettings(const QString &dataDirectory, bool portable = false);
    AppSettings(const AppSettings &) = delete;
    AppSettings &operator=(const AppSettings &) = delete;

    // portable: "Data" beside the executable; otherwise "Kestro" inside
    // the per-user application data location.
    static QString dataDirectoryFor(bool portable);

    QString dataDirectory() const;
    // The mode and where the data lives, as the about boxes show it: the real
    // folder, with the home folder written "~".
    QString dataModeText() const;
    QString settingsFilePath() const;
    QString defaultBackupRoot() const; // the "Backup" folder of the data folder

    // Reads settings.json; a missing or malformed file leaves every field as
    // it is, a key that is missing or of the wrong type takes its fallback.
    // A file that is not a JSON object is first renamed aside to
    // "settings.json.corrupt-yyyyMMdd_HHmmss", so no save replaces it.
    void load();
    // Writes every persisted field whole (the old file stays until the new
    // one is complete). False when the file could not be written.
    bool save() const;
    // Stores path unchanged, creates the folder (0700) when it is missing and
    // saves.
    void setBackupRoot(const QString &path);

    bool portable = false;
    QString backupRoot;
    QStringList lastRoots;
    QStringList excludeDirs;
    QStringList includeExts;
    QStringList excludeExts;
    // The options a scan shares with the settings start alike in both.
    qint64 minFileBytes = KestroCore::OptionDefaults::minFileBytes;
    qint64 maxFileBytes = KestroCore::OptionDefaults::maxFileBytes;
    int keepRule = KestroCore::OptionDefaults::keepRule;
    bool skipHidden = KestroCore::OptionDefaults::skipHidden;
    bool skipSystemDirs = KestroCore::OptionDefaults::skipSystemDirs;
    int similarThreshold = KestroCore::OptionDefaults::similarThreshold;
    qint64 largeFileMinBytes = KestroCore::OptionDefaults::largeFileMinBytes;
    bool trayEnabled = true;
    bool autoBackupBeforeDelete = true;
    QString appTheme = QStringLiteral("light");
    int contentHashAlgorithm = ContentHashAlgorithm::Md5;
    bool closeToTray = true;
    bool scanDoneBeep = false;
    bool skipScanConfirm = false;
    QString uiLanguage;
    // Ingredient of the operation log's key; a log reads only with the label
    // it was written with.
    QString logKeyLabel;

private:
    void publishEngineSettings() const;

    QString m_dataDirectory;
};
