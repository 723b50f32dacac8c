#include "platform/temporaries.h"

#include "platform/filelock.h"
#include "platform/filemoves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <algorithm>
#include <cerrno>

namespace KestroPlatform {
namespace {

QMutex g_folderMutex;
QString g_listFolder;

const QLatin1String kListName("temporaries.list");

QString listFolder()
{
    QMutexLocker lock(&g_folderMutex);
    return g_listFolder;
}

// One path a line, its bytes percent-encoded: a file name may hold a line
// feed.
QList<QByteArray> readList(const QString &path)
{
    QByteArray content;
    if (readRegularFile(path, content) != RegularFileRead::Read)
        return {};
    QList<QByteArray> paths;
    for (const QByteArray &line : content.split('\n')) {
        if (!line.isEmpty())
            paths.append(QByteArray::fromPercentEncoding(line));
    }
    return paths;
}

bool writeList(const QString &path, const QList<QByteArray> &paths)
{
    QByteArray content;
    for (const QByteArray &p : paths)
        content += p.toPercentEncoding("/") + '\n';
    return writeFileReplacing(path, content);
}

// Under the list's lock: what another process adds or strikes in between
// is never lost.
class LockedList
{
public:
    LockedList()
        : m_path(temporaryListPath())
    {
        if (!m_path.isEmpty() && m_lock.lock(m_path + QStringLiteral(".lock")))
            paths = readList(m_path);
    }
    bool isLocked() const { return m_lock.isLocked(); }
    bool write() { return writeList(m_path, paths); }

    QList<QByteArray> paths;

private:
    QString m_path;
    FileLock m_lock;
};

} // namespace

void setTemporaryListFolder(const QString &dataFolder)
{
    QMutexLocker lock(&g_folderMutex);
    g_listFolder = dataFolder.isEmpty() ? QString() : QDir::cleanPath(dataFolder);
}

QString temporaryListPath()
{
    const QString folder = listFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + kListName;
}

int createTemporary(const QString &folder, const QString &stem, mode_t mode, QString &path)
{
    // The list's own temporary can't be listed in it.
    const bool listed = !temporaryListPath().isEmpty()
            && QDir::cleanPath(folder + QLatin1Char('/') + stem) != temporaryListPath();
    // A list that can't be written (a full or missing data folder) stops
    // no move: the temporary then goes unlisted, and all that a kill can
    // cost is a leftover that stays, never a file of the user's.
    std::unique_ptr<LockedList> list;
    if (listed) {
        list = std::make_unique<LockedList>();
        if (!list->isLocked())
            list.reset();
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        path = temporaryNameIn(folder, stem);
        const QByteArray native = QFile::encodeName(path);
        // Locked before its name appears, and listed under the list's lock:
        // a cleanup never finds it listed and free while it is in use.
        int failure = 0;
        const int fd = createLockedFile(path, mode, &failure);
        if (fd < 0) {
            errno = failure;
            if (failure == EEXIST)
                continue; // taken between the name's check and the create
            return -1;
        }
        if (list) {
            list->paths.append(native);
            list->write();
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

void strikeTemporary(const QString &path)
{
    if (temporaryListPath().isEmpty())
        return;
    LockedList list;
    if (list.isLocked() && list.paths.removeAll(QFile::encodeName(path)) > 0)
        list.write();
}

int removeStaleTemporaries(const QString &folder)
{
    const QString listPath = temporaryListPath();
    if (listPath.isEmpty() || folder.isEmpty())
        return 0;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const auto inFolder = [&](const QByteArray &path) {
        return QFileInfo(QFile::decodeName(path)).absolutePath() == clean;
    };
    // The list is replaced whole, never written in place: read without the
    // lock first, so that a move into a folder with nothing listed costs one
    // small read.
    const QList<QByteArray> seen = readList(listPath);
    if (std::none_of(seen.cbegin(), seen.cend(), inFolder))
        return 0;
    LockedList list;
    if (!list.isLocked() || list.paths.isEmpty())
        return 0;
    int removed = 0;
    QList<QByteArray> kept;
    for (const QByteArray &path : std::as_const(list.paths)) {
        if (!inFolder(path) || !isTemporaryName(QFileInfo(QFile::decodeName(path)).fileName())) {
            kept.append(path);
            continue;
        }
        switch (removeIfUnlocked(path)) {
        case UnlockedRemoval::Removed:
            ++removed;
            break;
        case UnlockedRemoval::Locked:      // in use
        case UnlockedRemoval::Unreachable: // tried again next time
            kept.append(path);
            break;
        case UnlockedRemoval::Gone: // or no longer ours
            break;
        }
    }
    if (kept.size() != list.paths.size()) {
        list.paths = kept;
        list.write();
    }
    return removed;
}

} // namespace KestroPlatform
