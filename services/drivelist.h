#pragma once

#include <QList>
#include <QString>

namespace KestroPlatform {
struct Volume;
}

// One drive (on Linux: one mounted volume) offered as a scan location.
struct DriveInfo {
    QString root;        // with '/' separators and a trailing '/'
    QString volumeLabel; // empty when none
    QString typeText;    // untranslated source text; the caller translates it with trText
    QString fileSystem;
    qint64 totalBytes = 0;
    qint64 freeBytes = 0; // free for the current user
    bool removable = false;
    bool fixed = false;
    bool ready = false;
    bool systemDrive = false; // the volume mounted on "/"
};

// Every volume of the machine worth naming, in mount order.
QList<DriveInfo> listAllDrives();
// The drives of listAllDrives that can be scanned.
QList<DriveInfo> listScanDrives();
// The rule listScanDrives applies: ready drives, no optical drive without a disc.
QList<DriveInfo> scanDrivesOf(const QList<DriveInfo> &drives);

DriveInfo driveInfoFromVolume(const KestroPlatform::Volume &volume);

// Binary units, "." as decimal point, untranslated: "1023 B", "1 KB", "1.0 MB", "1.00 GB".
QString formatDriveSize(qint64 bytes);
