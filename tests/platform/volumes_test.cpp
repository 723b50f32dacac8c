/*
 * Feeds hand-made mount records to volumesFromMounts and checks which of them become volumes, in
 * what order and of what kind. No real mounts are needed for that, so network shares, discs and
 * container overlays can be tried on any machine. The last test alone goes through mountedVolumes
 * and can only ask for what holds on every machine. Roots go in as a mount table writes them and
 * come out with a trailing slash.
 */
#include "platform/volumes.h"

#include <gtest/gtest.h>

using namespace KestroPlatform;

namespace {

// Builds the record of a mount that answered all queries and is half full. Tests change the
// remaining fields afterwards where the case turns on them.
MountRecord mount(const char *root, const char *device, const char *type, qint64 total = 1000)
{
    MountRecord m;
    m.rootPath = QString::fromUtf8(root);
    m.device = device;
    m.fileSystemType = type;
    m.bytesTotal = total;
    m.bytesAvailable = total / 2;
    m.valid = true;
    m.ready = true;
    return m;
}

// The root has to match exactly, with its trailing slash: "/data/" is found, "/data" is not. The
// pointer leads into the given list and is good only as long as that list lives unchanged; null
// means no such volume.
const Volume *find(const QList<Volume> &volumes, const char *root)
{
    for (const Volume &v : volumes) {
        if (v.rootPath == QString::fromUtf8(root))
            return &v;
    }
    return nullptr;
}

} // namespace

TEST(Volumes, MountsAreClassified)
{
    MountRecord usbByFlag = mount("/mnt/stick", "/dev/sdc1", "vfat");
    // Neither the folder nor the file system marks this one as removable in the list below, so the
    // flag alone has to decide.
    usbByFlag.removableDevice = true;
    const QList<MountRecord> mounts = {
        mount("/", "/dev/sda2", "ext4"),
        mount("/home", "/dev/sda3", "ext4"),
        usbByFlag,
        mount("/media/u/USB", "/dev/sdb1", "exfat"),
        mount("/run/media/u/Disk", "/dev/sdd1", "ntfs3"),
        mount("/srv/share", "server:/export", "nfs4"),
        mount("/mnt/win", "//pc/c", "cifs"),
        mount("/mnt/remote", "u@host:", "fuse.sshfs"),
        mount("/media/u/DVD", "/dev/sr0", "iso9660"),
        mount("/tmp", "tmpfs", "tmpfs"),
    };
    struct Expect {
        const char *root;
        VolumeKind kind;
    };
    const QList<Expect> expected = {
        { "/", VolumeKind::Fixed },
        { "/home/", VolumeKind::Fixed },
        { "/mnt/stick/", VolumeKind::Removable },
        { "/media/u/USB/", VolumeKind::Removable },
        { "/run/media/u/Disk/", VolumeKind::Removable },
        { "/srv/share/", VolumeKind::Network },
        { "/mnt/win/", VolumeKind::Network },
        { "/mnt/remote/", VolumeKind::Network },
        { "/media/u/DVD/", VolumeKind::Optical },
        { "/tmp/", VolumeKind::RamDisk },
    };
    const QList<Volume> volumes = volumesFromMounts(mounts);
    // Stops here on a wrong count, because the loop pairs the two lists by index.
    ASSERT_EQ(volumes.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].root);
        EXPECT_EQ(volumes[i].rootPath, QString::fromUtf8(expected[i].root));
        EXPECT_EQ(volumes[i].kind, expected[i].kind);
        EXPECT_EQ(volumes[i].systemVolume, i == 0);
    }
}

// Only "/" is the system volume, and it stays even as a container's overlay.
TEST(Volumes, HygieneLeavesOutWhatIsNoDrive)
{
    MountRecord hosts = mount("/etc/hosts", "/dev/vda", "ext4");
    // A single file mounted from the host, as containers do it. It has a real device and file
    // system, so only this field tells it from a drive.
    hosts.rootIsFolder = false;
    MountRecord btrfsHome = mount("/home", "/dev/sda2", "btrfs");
    // The device is that of /mnt/again below, and both have to stay: a mount is a repeat only if
    // device and subvolume are both the same.
    btrfsHome.subvolume = "/@home";
    const QList<MountRecord> mounts = {
        mount("/", "overlay", "overlay"),
        hosts,
        mount("/proc", "proc", "proc"),
        mount("/sys/fs/cgroup", "cgroup2", "cgroup2"),
        mount("/dev/shm", "tmpfs", "tmpfs"),
        mount("/run/user/1000", "tmpfs", "tmpfs"),
        mount("/snap/core/1", "/dev/loop0", "squashfs"),
        mount("/var/lib/docker/x/merged", "overlay", "overlay"),
        mount("/data", "/dev/sdb1", "ext4"),
        mount("/srv/data-bind", "/dev/sdb1", "ext4"),
        btrfsHome,
        mount("/mnt/again", "/dev/sda2", "btrfs"), // same device, other subvolume ("")
    };
    const QList<Volume> volumes = volumesFromMounts(mounts);
    QStringList roots;
    for (const Volume &v : volumes)
        roots << v.rootPath;
    // The order is that of the records. /srv/data-bind is missing because /data, listed earlier,
    // already stands for /dev/sdb1 with the same empty subvolume.
    EXPECT_EQ(roots, (QStringList { QStringLiteral("/"), QStringLiteral("/data/"), QStringLiteral("/home/"),
                                    QStringLiteral("/mnt/again/") }));
    ASSERT_NE(find(volumes, "/"), nullptr);
    EXPECT_TRUE(find(volumes, "/")->systemVolume);
    EXPECT_FALSE(find(volumes, "/data/")->systemVolume);

    // "/" wins over an earlier bind mount of its own device.
    const QList<Volume> rooted = volumesFromMounts({ mount("/srv/bind", "/dev/vda", "ext4"), mount("/", "/dev/vda", "ext4") });
    // Both records share device and subvolume, so one is left. The first would normally stay, but
    // "/" takes its place.
    ASSERT_EQ(rooted.size(), 1);
    EXPECT_EQ(rooted[0].rootPath, QStringLiteral("/"));
    EXPECT_TRUE(rooted[0].systemVolume);
}

TEST(Volumes, ReadinessFollowsTheQueries)
{
    MountRecord silent = mount("/mnt/card", "/dev/sde1", "vfat", 0);
    silent.valid = false;
    silent.ready = false;
    MountRecord sizedOnly = mount("/mnt/net", "server:/x", "nfs", 5000);
    // This record still has valid set and a size of 5000, and that is enough to count as ready.
    // The silent one has neither and stays not ready.
    sizedOnly.ready = false;
    const QList<Volume> volumes = volumesFromMounts({ silent, sizedOnly });
    ASSERT_EQ(volumes.size(), 2);
    EXPECT_FALSE(volumes[0].ready);
    EXPECT_TRUE(volumes[1].ready);
    EXPECT_TRUE(volumes[1].label.isEmpty());
}

TEST(Volumes, ThisMachineHasItsRootAsSystemVolume)
{
    const QList<Volume> volumes = mountedVolumes();
    const Volume *root = find(volumes, "/");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->systemVolume);
    EXPECT_TRUE(root->ready);
    EXPECT_GT(root->bytesTotal, 0);
    // Thanks to the trailing slash the prefix "/proc/" catches the mount at /proc itself as well
    // as those below it, but not a folder such as /process/.
    for (const Volume &v : volumes) {
        EXPECT_TRUE(v.rootPath.endsWith(QLatin1Char('/')));
        EXPECT_FALSE(v.rootPath.startsWith(QLatin1String("/proc/")));
        EXPECT_FALSE(v.rootPath.startsWith(QLatin1String("/sys/")));
    }
}
