#include "platform/trash.h"

#include "platform/filemoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace KestroPlatform {
namespace {

// Without an existing data home, Qt finds no trash and moves the entry into
// "files/" under the working folder, reporting success. Making the data
// home first (0700, as the base-directory rules ask) gives it the real one.
void ensureDataHome()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (home.isEmpty() || QFileInfo(home).isDir())
        return;
    QDir().mkpath(QFileInfo(home).absolutePath());
    ::mkdir(QFile::encodeName(home).constData(), 0700);
}

// ".../Trash/files/NAME" in the home, ".../.Trash-UID/files/NAME" or
// ".../.Trash/UID/files/NAME" on a volume.
bool isInTrashFolder(const QString &pathInTrash)
{
    if (!QDir::isAbsolutePath(pathInTrash))
        return false;
    const QFileInfo files(QFileInfo(pathInTrash).absolutePath());
    if (files.fileName() != QLatin1String("files"))
        return false;
    const QFileInfo trash(files.absolutePath());
    const QString name = trash.fileName();
    if (name == QLatin1String("Trash") || name.startsWith(QLatin1String(".Trash-")))
        return true;
    return QFileInfo(trash.absolutePath()).fileName() == QLatin1String(".Trash");
}

} // namespace

int moveToTrash(const QString &path, QString *pathInTrash)
{
    if (!entryExists(path))
        return ENOENT;
    ensureDataHome();
    QFile file(path);
    errno = 0;
    if (!file.moveToTrash()) {
        const int failure = errno ? errno : EIO;
        return entryExists(path) ? failure : EIO;
    }
    const QString landed = file.fileName();
    if (!entryExists(path) && isInTrashFolder(landed) && entryExists(landed)) {
        if (pathInTrash)
            *pathInTrash = landed;
        return 0;
    }
    // Landed somewhere that is no trash: bring it back if nothing took its place.
    if (!landed.isEmpty() && landed != path && entryExists(landed) && !entryExists(path))
        moveNoReplace(QFileInfo(landed).absoluteFilePath(), path);
    return EIO;
}

} // namespace KestroPlatform
