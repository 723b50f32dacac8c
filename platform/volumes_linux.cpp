/*
 * Turns the system's mount list into the volumes offered for scanning. Gathering and choosing are
 * separate: mountRecords asks Qt and sysfs for plain records, and volumesFromMounts filters,
 * classifies and merges them from those records alone. Merging uses two hashes that hold indexes
 * into the result list; they stay right because entries are replaced in place or appended, never
 * removed.
 */
#include "platform/volumes.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>

namespace KestroPlatform {
namespace {

// Kernel views, container layers and images: no user data to scan.
bool isPseudoFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> types = {
        "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "debugfs", "tracefs",
        "pstore", "bpf", "mqueue", "hugetlbfs", "configfs", "fusectl", "autofs", "binfmt_misc",
        "efivarfs", "rpc_pipefs", "nsfs", "overlay", "squashfs", "fuse.lxcfs", "fuse.portal",
        "fuse.gvfsd-fuse",
    };
    return types.contains(type);
}

bool isNetworkFileSystem(const QByteArray &type)
{
    static const QSet<QByteArray> types = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "davfs", "fuse.davfs2",
        "9p", "ceph", "glusterfs", "fuse.glusterfs", "afs",
    };
    return types.contains(type);
}

bool isUnder(const QString &path, const QString &folder)
{
    // The added slash keeps siblings out: "/devices" isn't under "/dev".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isSystemArea(const QString &root)
{
    // Tested first, since /run/media also lies under /run.
    if (isUnder(root, QStringLiteral("/run/media")))
        return false;
    return isUnder(root, QStringLiteral("/proc")) || isUnder(root, QStringLiteral("/sys"))
            || isUnder(root, QStringLiteral("/dev")) || isUnder(root, QStringLiteral("/run"));
}

// The first match wins, so the order matters: a tmpfs mounted at /media/x is RamDisk, and an
// iso9660 file system on a removable stick is Optical.
VolumeKind kindOf(const MountRecord &m)
{
    if (isNetworkFileSystem(m.fileSystemType))
        return VolumeKind::Network;
    if (m.fileSystemType == "iso9660" || m.fileSystemType == "udf" || m.device.startsWith("/dev/sr"))
        return VolumeKind::Optical;
    if (m.fileSystemType == "tmpfs" || m.fileSystemType == "ramfs")
        return VolumeKind::RamDisk;
    if (m.rootPath != QLatin1String("/")
        && (m.removableDevice || isUnder(m.rootPath, QStringLiteral("/media"))
            || isUnder(m.rootPath, QStringLiteral("/run/media"))))
        return VolumeKind::Removable;
    return VolumeKind::Fixed;
}

// The "removable" attribute of the disk that holds a block device; a
// partition has none and takes its disk's.
bool blockDeviceIsRemovable(const QByteArray &device)
{
    if (!device.startsWith("/dev/"))
        return false;
    // Resolves links such as those in /dev/mapper to the kernel's device name; a device that
    // doesn't exist gives an empty name.
    const QString name = QFileInfo(QFileInfo(QFile::decodeName(device)).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return false;
    const QString base = QStringLiteral("/sys/class/block/") + name;
    // The entry for sdb1 is a link into the folder of sdb, so the kernel resolves
    // sdb1/../removable to the disk's attribute. Cleaning the path as text first would lose that
    // step.
    for (const QString &attribute : { base + QStringLiteral("/removable"), base + QStringLiteral("/../removable") }) {
        QFile f(attribute);
        if (f.open(QIODevice::ReadOnly))
            return f.read(1) == "1";
    }
    return false;
}

} // namespace

QList<MountRecord> mountRecords()
{
    QList<MountRecord> records;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes) {
        MountRecord m;
        m.rootPath = v.rootPath();
        m.device = v.device();
        m.fileSystemType = v.fileSystemType();
        m.subvolume = v.subvolume();
        m.label = v.name();
        m.valid = v.isValid();
        m.ready = v.isReady();
        m.bytesTotal = m.valid ? v.bytesTotal() : 0;
        m.bytesAvailable = m.valid ? v.bytesAvailable() : 0;
        m.rootIsFolder = QFileInfo(m.rootPath).isDir();
        m.removableDevice = blockDeviceIsRemovable(m.device);
        records.append(m);
    }
    return records;
}

QList<Volume> volumesFromMounts(const QList<MountRecord> &mounts)
{
    QList<Volume> volumes;
    // Holds only devices that start with '/': two tmpfs mounts share a name, not a device, and
    // stay two volumes.
    QHash<QByteArray, qsizetype> byDevice; // block device + subvolume -> index in volumes
    QHash<QString, qsizetype> byRoot;
    for (const MountRecord &m : mounts) {
        const bool system = m.rootPath == QLatin1String("/");
        // "/" skips this filter, so a container's overlay root is still listed.
        if (!system) {
            if (m.rootPath.isEmpty() || !m.rootIsFolder || isSystemArea(m.rootPath)
                || isPseudoFileSystem(m.fileSystemType))
                continue;
        }
        Volume v;
        v.rootPath = m.rootPath.endsWith(QLatin1Char('/')) ? m.rootPath : m.rootPath + QLatin1Char('/');
        v.label = m.label;
        v.fileSystem = QString::fromUtf8(m.fileSystemType);
        // A negative size becomes 0, so it can't make the volume ready below.
        v.bytesTotal = qMax<qint64>(0, m.bytesTotal);
        v.bytesAvailable = qMax<qint64>(0, m.bytesAvailable);
        v.kind = kindOf(m);
        v.ready = (m.valid && m.ready) || v.bytesTotal > 0;
        v.systemVolume = system;

        // A mount over another one hides it: the later one is what the path shows.
        const auto shadowed = byRoot.constFind(v.rootPath);
        if (shadowed != byRoot.constEnd()) {
            volumes[shadowed.value()] = v;
            continue;
        }
        // A device mounted twice is one volume (bind mounts): the first
        // mount stands for it, unless a later one is "/".
        if (m.device.startsWith('/')) {
            // Two subvolumes of one device get different keys and stay separate volumes.
            const QByteArray key = m.device + '\0' + m.subvolume;
            const auto it = byDevice.constFind(key);
            if (it != byDevice.constEnd()) {
                // With /dev/sda2 listed at /data and then at "/", the slot of /data/ becomes "/".
                // Dropping /data/ from byRoot keeps a later mount there from overwriting the
                // system volume.
                if (system) {
                    byRoot.remove(volumes[it.value()].rootPath);
                    byRoot.insert(v.rootPath, it.value());
                    volumes[it.value()] = v;
                }
                continue;
            }
            byDevice.insert(key, volumes.size());
        }
        byRoot.insert(v.rootPath, volumes.size());
        volumes.append(v);
    }
    return volumes;
}

QList<Volume> mountedVolumes()
{
    return volumesFromMounts(mountRecords());
}

} // namespace KestroPlatform
