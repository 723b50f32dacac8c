/*
 * Compares paths as text first, then asks for mount roots on a real second volume. Each pair in
 * the table goes through both samePath and pathKey, so the two have to agree. The mount test needs
 * a volume other than "/": it mounts a tmpfs when run as root, otherwise it borrows /dev/shm, and
 * it skips itself when neither will do.
 */
#include "platform/pathrules.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(PathRules, SamePathComparesCleanFormsCaseSensitively)
{
    const struct {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        {"/x/photos", "/x/photos", true},
        {"/x/photos", "/x/photos/", true},
        {"/x//photos/./", "/x/photos", true},
        {"/x/a/../photos", "/x/photos", true},
        {"/x/photos", "/x/Photos", false},
        {"/x\\photos", "/x/photos", false},
        {"", "", true},
        {"/x/photos", "/x/photos2", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KestroPlatform::samePath(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " " << c.b;
        EXPECT_EQ(KestroPlatform::pathKey(QString::fromUtf8(c.a)) == KestroPlatform::pathKey(QString::fromUtf8(c.b)),
                  c.same);
    }
    EXPECT_EQ(KestroPlatform::pathKey(QStringLiteral("/x//Photos/")), QStringLiteral("/x/Photos"));
}

// The first question about a volume may name a file that has just vanished,
// even with its folder; the answer must still be that volume's root, and so
// must every later answer for the volume.
TEST(PathRules, MountRootOfAVanishedPathIsThatOfItsNearestExistingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray native = QFile::encodeName(dir.path());
    QString root;
    bool mounted = false;
    if (::geteuid() == 0 && ::mount("kestro-test", native.constData(), "tmpfs", 0, "size=1m") == 0) {
        mounted = true;
        root = dir.path();
    } else {
        // Different st_dev values show that /dev/shm is a volume of its own. On the device of "/",
        // a wrong answer of "/" could not be told from the right one.
        struct stat top {}, shm {};
        if (::stat("/", &top) != 0 || ::stat("/dev/shm", &shm) != 0 || top.st_dev == shm.st_dev)
            GTEST_SKIP() << "no volume other than / to ask about (tmpfs mount refused, no /dev/shm)";
        root = QStorageInfo(QStringLiteral("/dev/shm")).rootPath();
    }
    QTemporaryDir inside(root + QStringLiteral("/kestro-XXXXXX"));
    ASSERT_TRUE(inside.isValid());
    QFile file(inside.filePath(QStringLiteral("kept.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const QString vanished = inside.filePath(QStringLiteral("gone/deeper/file.txt"));
    ASSERT_FALSE(QFile::exists(vanished));
    // This has to be the first question about the volume, before the one for kept.txt: neither
    // "gone" nor "deeper" exists, so the nearest existing folder is inside.
    EXPECT_EQ(KestroPlatform::mountRootOf(vanished), root);
    EXPECT_EQ(KestroPlatform::mountRootOf(file.fileName()), root) << "the vanished path left no wrong answer behind";
    EXPECT_EQ(KestroPlatform::mountRootOf(QStringLiteral("/nowhere/at/all")), QStringLiteral("/"));

    // The folder has to go while its volume is still mounted, since its path leads there only
    // until the unmount.
    inside.remove();
    if (mounted)
        ::umount2(native.constData(), MNT_DETACH);
}

} // namespace
