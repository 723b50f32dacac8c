#include "platform/trash.h"

#include "platform/descriptorwrite.h"

#include "platform/filemoves.h"
#include "platform/pathrules.h"
#include "platform/retry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <dirent.h>
#include <utility>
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
// Numbered names tried first ("a.2.txt" ...), then names with a random
// part: a trash holds any number of files of one name, and each call still
// ends after a bounded number of tries.
constexpr int kNumberedTries = 200;
constexpr int kRandomTries = 32;
// An info file whose file never arrived, older than this, is a leftover of
// a killed move; a younger one may be another program's move in progress
// (the info file comes first for everyone).
constexpr qint64 kOrphanInfoAgeSecs = 3600;

TrashCheckedHook g_checkedHook = nullptr;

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

// An open descriptor, closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    {
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// The trash folders this call made: when nothing lands in them, they go
// again (only while empty), so that no volume keeps a trash it never used.
struct MadeFolders {
    QStringList paths;
    void undo()
    {
        for (auto it = paths.crbegin(); it != paths.crend(); ++it)
            ::rmdir(QFile::encodeName(*it).constData());
        paths.clear();
    }
};

// A folder of the trash inside parent, made private when missing; never
// a link. The descriptor, or none with *error set.
Descriptor openFolderAt(int parent, const QString &parentPath, const QString &name, MadeFolders &made, int *error)
{
    const QByteArray native = QFile::encodeName(name);
    if (::mkdirat(parent, native.constData(), 0700) == 0)
        made.paths.append(parentPath + QLatin1Char('/') + name);
    const int mkdirError = errno;
    const int fd =
        retry([&] { return ::openat(parent, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    if (fd < 0 && error) {
        const int failure = errno;
        // A file or a link in the way is no folder; a folder that could not
        // be made says why.
        *error = failure == ENOENT && mkdirError != EEXIST ? mkdirError
                : failure == ELOOP || failure == ENOENT    ? ENOTDIR
                                                           : failure;
    }
    return Descriptor(fd);
}

struct TrashFolder {
    QString path;
    QString topDir; // empty for the home trash, whose info paths are absolute
    Descriptor files, info; // of the folders checked: a later swap of a name can't redirect the writes
};

// files/ and info/ of the trash open as trash.
int openTrashParts(const Descriptor &trash, TrashFolder &folder, MadeFolders &made)
{
    int error = 0;
    folder.files = openFolderAt(trash.get(), folder.path, QStringLiteral("files"), made, &error);
    if (folder.files.isOpen())
        folder.info = openFolderAt(trash.get(), folder.path, QStringLiteral("info"), made, &error);
    return folder.info.isOpen() ? 0 : (error ? error : ENOTDIR);
}

// Without an existing data home there is no home trash: made here (0700, as
// the base-directory rules ask) together with the trash folders.
int openHomeTrash(const QString &trash, TrashFolder &folder, MadeFolders &made)
{
    const QString home = QFileInfo(trash).absolutePath();
    if (!QFileInfo(home).isDir()) {
        QDir().mkpath(QFileInfo(home).absolutePath());
        ::mkdir(QFile::encodeName(home).constData(), 0700);
    }
    int error = 0;
    const Descriptor homeFd(::open(QFile::encodeName(home).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!homeFd.isOpen())
        return lastError(ENOENT);
    const Descriptor trashFd = openFolderAt(homeFd.get(), home, QFileInfo(trash).fileName(), made, &error);
    if (!trashFd.isOpen())
        return error ? error : ENOTDIR;
    folder.path = trash;
    folder.topDir.clear();
    return openTrashParts(trashFd, folder, made);
}

bool ownedDirectory(int fd, dev_t device, bool sticky = false)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == device
        && (sticky ? (st.st_mode & S_ISVTX) != 0 : st.st_uid == ::getuid());
}

// The trash of a volume other than the home's: "$top/.Trash/$uid" when the
// administrator made ".Trash" (a sticky folder, not a link), else
// "$top/.Trash-$uid"; either must be the user's own folder, not a link.
// Every step is taken from the descriptor of the one before.
bool openVolumeTrash(const QString &top, dev_t device, TrashFolder &folder, MadeFolders &made)
{
    const QString uid = QString::number(::getuid());
    const QString topPath = top.isEmpty() ? QStringLiteral("/") : top;
    const Descriptor topFd(::open(QFile::encodeName(topPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!topFd.isOpen() || ::fstat(topFd.get(), &st) != 0 || st.st_dev != device)
        return false;
    const Descriptor shared(
        ::openat(topFd.get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (shared.isOpen() && ownedDirectory(shared.get(), device, true)) {
        MadeFolders mine;
        const QString path = top + QStringLiteral("/.Trash/") + uid;
        const Descriptor trash = openFolderAt(shared.get(), top + QStringLiteral("/.Trash"), uid, mine, nullptr);
        folder.path = path;
        folder.topDir = top;
        if (trash.isOpen() && ownedDirectory(trash.get(), device) && openTrashParts(trash, folder, mine) == 0) {
            made.paths += mine.paths;
            return true;
        }
        mine.undo();
    }
    const QString own = QStringLiteral(".Trash-") + uid;
    const Descriptor trash = openFolderAt(topFd.get(), top, own, made, nullptr);
    folder.path = top + QLatin1Char('/') + own;
    folder.topDir = top;
    return trash.isOpen() && ownedDirectory(trash.get(), device) && openTrashParts(trash, folder, made) == 0;
}

int chooseTrash(const QString &source, dev_t device, TrashFolder &folder, MadeFolders &made)
{
    const QString home = userTrashFolder();
    // The home's volume is told by the nearest folder that is there, so that
    // a broken home trash fails the move rather than sending it elsewhere.
    struct stat st {};
    QString probe = home;
    while (::stat(QFile::encodeName(probe).constData(), &st) != 0 && probe != QLatin1String("/"))
        probe = QFileInfo(probe).absolutePath();
    if (st.st_dev == device)
        return openHomeTrash(home, folder, made);
    // Trashing across file systems would mean a copy; nothing is moved. The
    // volume is the one of the entry's folder: a link goes as a link, and
    // where it points is no matter.
    const QString top = QDir::cleanPath(mountRootOf(QFileInfo(source).absolutePath()));
    return openVolumeTrash(top == QLatin1String("/") ? QString() : top, device, folder, made) ? 0 : EXDEV;
}

// Name tried at attempt n: the name itself, then "stem.2.ext" and so on,
// then "stem.<random>.ext", shortened where its info file's name would
// pass 255 bytes.
QString candidateName(const QString &name, int attempt)
{
    const int budget = kNameMaxBytes - bytesOf(kInfoSuffix);
    if (attempt == 0 && bytesOf(name) <= budget)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot > 0 && name.size() - dot <= 16 ? name.mid(dot) : QString();
    const QString stem = ext.isEmpty() ? name : name.left(dot);
    QString counter;
    if (attempt >= kNumberedTries)
        counter = QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate64(), 36);
    else if (attempt > 0)
        counter = QLatin1Char('.') + QString::number(attempt + 1);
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
int writeInfo(int infoFolder, const QByteArray &name, const QByteArray &content)
{
    const int fd = retry([&] {
        return ::openat(infoFolder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
    if (fd < 0)
        return lastError();
    int failure = writeAll(fd, content.constData(), size_t(content.size())) ? 0 : lastError(ENOSPC);
    if (failure == 0 && ::fsync(fd) != 0)
        failure = lastError();
    if (::close(fd) != 0 && failure == 0)
        failure = lastError();
    if (failure != 0)
        ::unlinkat(infoFolder, name.constData(), 0);
    return failure;
}

// Info files whose file never arrived (a move killed between its two
// steps) and that are old enough. Looked for once an hour per trash: the
// folder may hold many entries, and a younger one is left anyway.
void removeOrphanInfo(const TrashFolder &folder)
{
    static QMutex mutex;
    static QHash<QString, qint64> lastLook;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        QMutexLocker lock(&mutex);
        const auto it = lastLook.constFind(folder.path);
        if (it != lastLook.constEnd() && now - it.value() < kOrphanInfoAgeSecs)
            return;
        lastLook.insert(folder.path, now);
    }
    const int listed = ::openat(folder.info.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    const QByteArray suffix = QByteArray(kInfoSuffix.data(), kInfoSuffix.size());
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith(suffix) || name.size() == suffix.size())
            continue;
        struct stat info {}, file {};
        if (::fstatat(folder.info.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode) || now - qint64(info.st_mtim.tv_sec) < kOrphanInfoAgeSecs)
            continue;
        const QByteArray trashed = name.left(name.size() - suffix.size());
        if (::fstatat(folder.files.get(), trashed.constData(), &file, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            ::unlinkat(folder.info.get(), name.constData(), 0);
    }
    ::closedir(dir);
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
    MadeFolders made;
    if (const int failure = chooseTrash(source, st.st_dev, folder, made)) {
        made.undo();
        return failure;
    }
    if (g_checkedHook)
        g_checkedHook(folder.path);
    removeOrphanInfo(folder);
    const QByteArray info = infoContent(source, folder);
    int failure = EEXIST;
    for (int attempt = 0; attempt < kNumberedTries + kRandomTries; ++attempt) {
        const QString trashed = candidateName(name, attempt);
        const QByteArray landing = QFile::encodeName(trashed);
        struct stat taken {};
        if (::fstatat(folder.files.get(), landing.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        // The info file first, as the trash rules ask; O_EXCL claims the name.
        const QByteArray infoName = landing + QFile::encodeName(kInfoSuffix);
        const int written = writeInfo(folder.info.get(), infoName, info);
        if (written == EEXIST)
            continue;
        if (written != 0) {
            failure = written;
            break;
        }
        failure = 0;
        if (renameNoReplaceInto(source, folder.files.get(), trashed, &failure)) {
            if (pathInTrash)
                *pathInTrash = folder.path + QStringLiteral("/files/") + trashed;
            return 0;
        }
        ::unlinkat(folder.info.get(), infoName.constData(), 0);
        if (failure != EEXIST) {
            failure = failure ? failure : EIO;
            break;
        }
    }
    folder = TrashFolder();
    made.undo();
    return failure;
}

void setTrashCheckedHookForTesting(TrashCheckedHook hook)
{
    g_checkedHook = hook;
}

} // namespace KestroPlatform
