/*
 * Checks how mounted volumes become the drives offered for scanning. Hand-built Volume values are
 * turned into DriveInfo by driveInfoFromVolume and filtered by scanDrivesOf, so those tests depend
 * on no particular disk. The last test asks the running machine through listScanDrives and needs a
 * real root mount. Size formatting is tested apart from this, also under a changed default locale.
 */
#include "platform/volumes.h"
#include "services/drivelist.h"

#include <QLocale>

#include <gtest/gtest.h>

using KestroPlatform::Volume;
using KestroPlatform::VolumeKind;

TEST(DriveList, SizesInBinaryUnits)
{
    // KB is shown without decimals, MB with one, GB and TB with two. The unit is chosen from the
    // byte count before rounding: 1048575 is 1023.999 KB, which prints as 1024 KB and does not
    // move up to MB.
    const std::pair<qint64, const char *> table[] = {
        { 0, "0 B" },
        { -5, "-5 B" },
        { 1023, "1023 B" },
        { 1024, "1 KB" },
        { 1048575, "1024 KB" },
        { 1048576, "1.0 MB" },
        { 1073741824, "1.00 GB" },
        { 1099511627776, "1.00 TB" },
        { 1610612736, "1.50 GB" },
    };
    for (const auto &[bytes, text] : table)
        EXPECT_EQ(formatDriveSize(bytes).toStdString(), text) << bytes;

    // A default-constructed QLocale copies the current default, which is put back below so that
    // later tests in this process don't run under German. That locale would write 1,50 with a
    // comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(formatDriveSize(1610612736).toStdString(), "1.50 GB");
    QLocale::setDefault(before);
}

TEST(DriveList, TypesAndFlagsFollowTheVolumeKind)
{
    struct Case {
        VolumeKind kind;
        const char *text;
        bool removable;
        bool fixed;
    };
    // The two flags are not opposites: network and unknown volumes have neither.
    const Case cases[] = {
        { VolumeKind::Removable, "可移动磁盘", true, false }, { VolumeKind::Fixed, "本地磁盘", false, true },
        { VolumeKind::Network, "网络驱动器", false, false },  { VolumeKind::Optical, "光驱", true, false },
        { VolumeKind::RamDisk, "内存盘", false, true },       { VolumeKind::Unknown, "未知", false, false },
    };
    for (const Case &c : cases) {
        Volume v;
        v.kind = c.kind;
        const DriveInfo d = driveInfoFromVolume(v);
        EXPECT_EQ(d.typeText, QString::fromUtf8(c.text));
        EXPECT_EQ(d.removable, c.removable) << c.text;
        EXPECT_EQ(d.fixed, c.fixed) << c.text;
    }
}

TEST(DriveList, OnlyReadyDrivesWithMediaAreOffered)
{
    auto drive = [](const char *root, VolumeKind kind, bool ready, qint64 total) {
        Volume v;
        v.rootPath = QString::fromUtf8(root);
        v.kind = kind;
        v.ready = ready;
        v.bytesTotal = total;
        return driveInfoFromVolume(v);
    };
    // The card fails for not being ready, the first optical drive for its total of 0. The others
    // must keep their order.
    const QList<DriveInfo> all = {
        drive("/", VolumeKind::Fixed, true, 100),
        drive("/mnt/card/", VolumeKind::Removable, false, 0),
        drive("/media/u/EMPTY/", VolumeKind::Optical, true, 0),
        drive("/media/u/DISC/", VolumeKind::Optical, true, 4700),
        drive("/srv/net/", VolumeKind::Network, true, 10),
    };
    QStringList roots;
    for (const DriveInfo &d : scanDrivesOf(all))
        roots << d.root;
    EXPECT_EQ(roots, (QStringList { QStringLiteral("/"), QStringLiteral("/media/u/DISC/"), QStringLiteral("/srv/net/") }));
}

TEST(DriveList, ThisMachineOffersRootAsTheSystemDrive)
{
    int systemDrives = 0;
    bool rootFound = false;
    for (const DriveInfo &d : listScanDrives()) {
        systemDrives += d.systemDrive ? 1 : 0;
        if (d.root == QLatin1String("/")) {
            rootFound = true;
            EXPECT_TRUE(d.systemDrive);
            EXPECT_TRUE(d.fixed);
            EXPECT_GT(d.totalBytes, 0);
            EXPECT_FALSE(d.fileSystem.isEmpty());
        }
    }
    EXPECT_TRUE(rootFound);
    EXPECT_EQ(systemDrives, 1);
}
