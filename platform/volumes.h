#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace KestroPlatform {

// One mount as the system lists it, before any choice is made.
struct MountRecord {
    QString rootPath;
    QByteArray device;
    QByteArray fileSystemType;
    QByteArray subvolume;
    QString label;
    qint64 bytesTotal = 0;
    qint64 bytesAvailable = 0; // free for the calling user
    bool valid = false;        // the size query answered
    bool ready = false;
    bool rootIsFolder = true;   // false for a file bind-mounted on its own
    bool removableDevice = false; // the block device says so
};

enum class VolumeKind { Removable, Fixed, Network, Optical, RamDisk, Unknown };

// A mount worth offering as a scan location.
struct Volume {
    QString rootPath; // ends in '/'
    QString label;
    QString fileSystem;
    qint64 bytesTotal = 0;
    qint64 bytesAvailable = 0;
    VolumeKind kind = VolumeKind::Unknown;
    bool ready = false;
    bool systemVolume = false; // the volume mounted on "/"
};

// The raw mount list of this machine.
QList<MountRecord> mountRecords();

// Leaves out pseudo and container file systems, mounts under /proc, /sys,
// /dev and /run (but /run/media), files bind-mounted alone and second
// mounts of one device and subvolume; classifies the rest. "/" is always
// kept. Order is the order of the records.
QList<Volume> volumesFromMounts(const QList<MountRecord> &mounts);

// volumesFromMounts(mountRecords()).
QList<Volume> mountedVolumes();

} // namespace KestroPlatform
