/*
 * Turns the platform layer's mounted volumes into drive entries and narrows them to those that can
 * be scanned. Data flows one way: listAllDrives converts each volume through driveInfoFromVolume,
 * which takes the type text and flags from driveTypeOf, and listScanDrives passes that list to
 * scanDrivesOf. formatDriveSize stands apart and only formats a byte count. No state is kept here,
 * so each listing asks the platform again.
 */
#include "services/drivelist.h"

#include "platform/volumes.h"

#include <QCoreApplication>

namespace {

struct DriveType {
    const char *text;
    bool removable;
    bool fixed;
};

DriveType driveTypeOf(KestroPlatform::VolumeKind kind)
{
    using KestroPlatform::VolumeKind;
    switch (kind) {
    case VolumeKind::Removable:
        return { QT_TRANSLATE_NOOP("Kestro", "可移动磁盘"), true, false };
    case VolumeKind::Fixed:
        return { QT_TRANSLATE_NOOP("Kestro", "本地磁盘"), false, true };
    case VolumeKind::Network:
        return { QT_TRANSLATE_NOOP("Kestro", "网络驱动器"), false, false };
    case VolumeKind::Optical:
        return { QT_TRANSLATE_NOOP("Kestro", "光驱"), true, false };
    case VolumeKind::RamDisk:
        return { QT_TRANSLATE_NOOP("Kestro", "内存盘"), false, true };
    case VolumeKind::Unknown:
        // With no default label, a compiler that checks enum switches can point out a kind added
        // later; Unknown leaves the switch for the return below.
        break;
    }
    return { QT_TRANSLATE_NOOP("Kestro", "未知"), false, false };
}

} // namespace

DriveInfo driveInfoFromVolume(const KestroPlatform::Volume &volume)
{
    const DriveType type = driveTypeOf(volume.kind);
    DriveInfo d;
    d.root = volume.rootPath;
    d.volumeLabel = volume.label;
    d.typeText = QString::fromUtf8(type.text);
    d.fileSystem = volume.fileSystem;
    d.totalBytes = volume.bytesTotal;
    d.freeBytes = volume.bytesAvailable;
    d.removable = type.removable;
    d.fixed = type.fixed;
    d.ready = volume.ready;
    d.systemDrive = volume.systemVolume;
    return d;
}

QList<DriveInfo> listAllDrives()
{
    QList<DriveInfo> drives;
    const QList<KestroPlatform::Volume> volumes = KestroPlatform::mountedVolumes();
    for (const KestroPlatform::Volume &v : volumes)
        drives.append(driveInfoFromVolume(v));
    return drives;
}

QList<DriveInfo> scanDrivesOf(const QList<DriveInfo> &drives)
{
    // DriveInfo does not carry the volume kind, so an optical drive is recognised by its
    // untranslated type text. Translating typeText before this call would make the comparison
    // fail.
    const QString optical = QString::fromUtf8(driveTypeOf(KestroPlatform::VolumeKind::Optical).text);
    QList<DriveInfo> kept;
    for (const DriveInfo &d : drives) {
        if (!d.ready)
            continue;
        if (d.typeText == optical && d.totalBytes < 1)
            continue;
        kept.append(d);
    }
    return kept;
}

QList<DriveInfo> listScanDrives()
{
    return scanDrivesOf(listAllDrives());
}

QString formatDriveSize(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    constexpr qint64 kTiB = kGiB * 1024;
    // QString::arg on a double writes "." and no grouping, whatever the locale.
    if (bytes >= kTiB)
        return QStringLiteral("%1 TB").arg(double(bytes) / double(kTiB), 0, 'f', 2);
    if (bytes >= kGiB)
        return QStringLiteral("%1 GB").arg(double(bytes) / double(kGiB), 0, 'f', 2);
    if (bytes >= kMiB)
        return QStringLiteral("%1 MB").arg(double(bytes) / double(kMiB), 0, 'f', 1);
    if (bytes < kKiB)
        return QStringLiteral("%1 B").arg(bytes);
    // Reached from 1024 bytes up to just below 1 MiB, rounded to whole units: 1800 bytes are 1.76
    // KiB and give "2 KB".
    return QStringLiteral("%1 KB").arg(double(bytes) / double(kKiB), 0, 'f', 0);
}
