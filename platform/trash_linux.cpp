#include "platform/trash.h"

#include "platform/descriptorwrite.h"

#include "platform/filemoves.h"
#include "platform/pathrules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The freedesktop trash steps, done here rather than by QFile::moveToTrash:
// in Qt 6.4 that retries new names for ever when its info file can't be
// opened (a name near 255 bytes, an info folder it may not write), and it
// counts a move whose info file came out empty on a full disk.

namespace KestroPlatform {
namespace {

constexpr int kNameMaxBytes = 255;
const QLatin1String kInfoSuffix(".trashinfo");
// Numbered names tried before giving up; each try costs a failed create,
// so a trash full of equal names ends in an error, never in a spin.
constexpr int kNameTries = 200;

int lastError(int fallback = EIO)
{
    return errno ? errno : fallback;
}

int bytesOf(const QString &text)
{
    return int(QFile::encodeName(text).size());
}

QString fitBytes(QString text, int budget)
{
    while (!text.isEmpty() && bytesOf(text) > budget) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// A folder of the trash, made private when missing; never a link.
bool ensureFolder(const QString &path, int *error = nullptr)
{
    const QByteArray native = QFile::encodeName(path);
    errno = 0;
    const int made = ::mkdir(native.constData(), 0700);
    const int failure = made == 0 ? 0 : lastError();
    if (fileIdentity(path).directory)
        return true;
    if (error)
        *error = failure && failure != EEXIST ? failure : ENOTDIR;
    return false;
}

// Without an existing data home there is no home trash: made here (0700, as
// the base-directory rules ask) together with the trash folders.
int ensureHomeTrash(const QString &trash)
{
    const QString home = QFileInfo(trash).absolutePath();
    if (!QFileInfo(home).isDir()) {
        QDir().mkpath(QFileInfo(home).absolutePath());
        ::mkdir(QFile::encodeName(home).constData(), 0700);
    }
    int error = 0;
    if (ensureFolder(trash, &error) && ensureFolder(trash + QStringLiteral("/files"), &error)
        && ensureFolder(trash + QStringLiteral("/info"), &error))
        return 0;
    return error;
}

struct TrashFolder {
    QString path;
    QString topDir; // empty for the home trash, whose info paths are absolute
};

// The trash of a volume other than the home's: "$top/.Trash/$uid" when the
// administrator made ".Trash" (a sticky folder, not a link), else
// "$top/.Trash-$uid"; either must be the user's own folder, not a link.
bool volumeTrash(const QString &top, dev_t device, TrashFolder &folder)
{
    const QString uid = QString::number(::getuid());
    struct stat st {};
    const QString shared = top + QStringLiteral("/.Trash");
    if (::lstat(QFile::encodeName(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString mine = shared + QLatin1Char('/') + uid;
        if (ensureFolder(mine) && ::lstat(QFile::encodeName(mine).constData(), &st) == 0 && st.st_uid == ::getuid()
            && ensureFolder(mine + QStringLiteral("/files")) && ensureFolder(mine + QStringLiteral("/info"))) {
            folder = { mine, top };
            return true;
        }
    }
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    if (!ensureFolder(own) || ::lstat(QFile::encodeName(own).constData(), &st) != 0 || st.st_dev != device
        || st.st_uid != ::getuid() || !ensureFolder(own + QStringLiteral("/files"))
        || !ensureFolder(own + QStringLiteral("/info")))
        return false;
    folder = { own, top };
    return true;
}

int chooseTrash(const QString &source, dev_t device, TrashFolder &folder)
{
    const QString home = userTrashFolder();
    const int homeError = ensureHomeTrash(home);
    // The home's volume is told by the nearest folder that is there, so that
    // a broken home trash fails the move rather than sending it elsewhere.
    struct stat st {};
    QString probe = home;
    while (::stat(QFile::encodeName(probe).constData(), &st) != 0 && probe != QLatin1String("/"))
        probe = QFileInfo(probe).absolutePath();
    if (st.st_dev == device) {
        if (homeError == 0)
            folder = { home, QString() };
        return homeError;
    }
    // Trashing across file systems would mean a copy; nothing is moved.
    const QString top = QDir::cleanPath(mountRootOf(source));
    return volumeTrash(top == QLatin1String("/") ? QString() : top, device, folder) ? 0 : EXDEV;
}

// Name tried at attempt n: the name itself, then "stem.2.ext" and so on,
// shortened where its info file's name would pass 255 bytes.
QString candidateName(const QString &name, int attempt)
{
    const int budget = kNameMaxBytes - bytesOf(kInfoSuffix);
    if (attempt == 0 && bytesOf(name) <= budget)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    const QString stem = ext.isEmpty() ? name : name.left(dot);
    const QString counter = attempt == 0 ? QString() : QLatin1Char('.') + QString::number(attempt + 1);
    return fitBytes(stem, budget - bytesOf(counter) - bytesOf(ext)) + counter + ext;
}

QByteArray infoContent(const QString &source, const TrashFolder &folder)
{
    QString stored = source;
    if (!folder.topDir.isEmpty() && source.startsWith(folder.topDir + QLatin1Char('/')))
        stored = source.mid(folder.topDir.size() + 1);
    return "[Trash Info]\nPath=" + QUrl::toPercentEncoding(QString::fromLocal8Bit(QFile::encodeName(stored)), "/")
        + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
}

// The info file, whole and on disk, or nothing: a trash entry without its
// original path can't be put back.
int writeInfo(const QString &infoPath, const QByteArray &content)
{
    const QByteArray native = QFile::encodeName(infoPath);
    int fd;
    do {
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return lastError();
    int failure = writeAll(fd, content.constData(), size_t(content.size())) ? 0 : lastError(ENOSPC);
    if (failure == 0 && ::fsync(fd) != 0)
        failure = lastError();
    if (::close(fd) != 0 && failure == 0)
        failure = lastError();
    if (failure != 0)
        ::unlink(native.constData());
    return failure;
}

} // namespace

int moveToTrash(const QString &path, QString *pathInTrash)
{
    if (path.isEmpty())
        return ENOENT;
    const QString source = QFileInfo(path).absoluteFilePath();
    struct stat st {};
    if (::lstat(QFile::encodeName(source).constData(), &st) != 0)
        return lastError(ENOENT);
    const QString name = QFileInfo(source).fileName();
    if (name.isEmpty())
        return EINVAL;

    TrashFolder folder;
    if (const int failure = chooseTrash(source, st.st_dev, folder))
        return failure;
    const QByteArray info = infoContent(source, folder);
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QString trashed = candidateName(name, attempt);
        const QString landing = folder.path + QStringLiteral("/files/") + trashed;
        if (entryExists(landing))
            continue;
        // The info file first, as the trash rules ask; O_EXCL claims the name.
        const QString infoPath = folder.path + QStringLiteral("/info/") + trashed + kInfoSuffix;
        const int written = writeInfo(infoPath, info);
        if (written == EEXIST)
            continue;
        if (written != 0)
            return written;
        int failure = 0;
        if (renameNoReplace(source, landing, &failure)) {
            if (pathInTrash)
                *pathInTrash = landing;
            return 0;
        }
        ::unlink(QFile::encodeName(infoPath).constData());
        if (failure != EEXIST)
            return failure ? failure : EIO;
    }
    return EEXIST;
}

} // namespace KestroPlatform
