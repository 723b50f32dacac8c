#include "core/fileenumeration.h"

#include "platform/direntries.h"
#include "platform/pathrules.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <utility>
#include <vector>

namespace KestroCore {

using KestroPlatform::DirEntry;
using KestroPlatform::Folder;
using KestroPlatform::kPathCaseSensitivity;

namespace {

bool isAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Built at its exact size: a path is kept for every file of the scan, and
// one put together by appending would carry spare room.
QString childPath(const QString &folder, const QString &name)
{
    const bool slash = !folder.endsWith(QLatin1Char('/'));
    QString path;
    path.reserve(folder.size() + (slash ? 1 : 0) + name.size());
    path += folder;
    if (slash)
        path += QLatin1Char('/');
    path += name;
    return path;
}

// Suffix as QFileInfo::suffix gives it: the text after the last dot.
QString lowerSuffix(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

bool isHiddenName(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return path.size() > slash + 1 && path.at(slash + 1) == QLatin1Char('.');
}

bool underPrefix(const QString &path, const QString &cleanFolder)
{
    if (path.compare(cleanFolder, kPathCaseSensitivity) == 0)
        return true;
    if (cleanFolder.endsWith(QLatin1Char('/')))
        return path.startsWith(cleanFolder, kPathCaseSensitivity);
    return path.size() > cleanFolder.size() && path.at(cleanFolder.size()) == QLatin1Char('/')
        && path.startsWith(cleanFolder, kPathCaseSensitivity);
}

QStringList cleanedNonEmpty(const QStringList &paths)
{
    QStringList out;
    out.reserve(paths.size());
    for (const QString &p : paths) {
        if (!p.isEmpty())
            out.append(KestroPlatform::cleanPath(p));
    }
    return out;
}

// Everything a walk needs from the options, prepared once per call.
struct Walk {
    const ScanOptions &options;
    QList<FileEntry> &out;
    qint64 &count;
    const FileCallback &onFile;
    const CancelPredicate &isCancelled;
    WalkReport report;

    QStringList excluded;
    QStringList system;
    QSet<QString> includeExts;
    QSet<QString> excludeExts;
    QHash<QString, bool> recursionByRoot;
    QSet<QPair<quint64, quint64>> visitedFolders;
    // (volume, inode, index among the files found) of every file with one link.
    std::vector<std::tuple<quint32, quint64, qsizetype>> singleLinked;

    Walk(const ScanOptions &o, QList<FileEntry> &out_, qint64 &count_, const FileCallback &onFile_,
         const CancelPredicate &cancel)
        : options(o), out(out_), count(count_), onFile(onFile_), isCancelled(cancel)
    {
        excluded = cleanedNonEmpty(o.excludeDirs);
        if (o.skipSystemDirs)
            system = systemExcludedFolders();
        for (const QString &e : o.includeExts)
            includeExts.insert(e.toLower());
        for (const QString &e : o.excludeExts)
            excludeExts.insert(e.toLower());
        for (const ScanRoot &r : o.roots) {
            const QString p = KestroPlatform::cleanPath(r.path);
            if (!recursionByRoot.contains(p))
                recursionByRoot.insert(p, r.includeSubdirs);
        }
    }

    bool cancelled() const { return isCancelledNow(isCancelled); }

    bool excludedFolder(const QString &path) const
    {
        for (const QString &e : excluded) {
            if (underPrefix(path, e))
                return true;
        }
        for (const QString &s : system) {
            if (underPrefix(path, s))
                return true;
        }
        return options.skipHidden && isHiddenName(path);
    }

    bool admits(const QString &name, qint64 size) const
    {
        const QString suffix = lowerSuffix(name);
        if (excludeExts.contains(suffix))
            return false;
        if (!includeExts.isEmpty() && !includeExts.contains(suffix))
            return false;
        if (options.minFileBytes >= 1 && size < options.minFileBytes)
            return false;
        if (options.maxFileBytes >= 1 && size > options.maxFileBytes)
            return false;
        return true;
    }

    void unreadable(const QString &folder, int error)
    {
        // A folder that vanished since its parent was listed had nothing to lose.
        if (error != ENOENT)
            report.unreadableFolders.append(folder);
    }

    void walkLocation(const QString &location)
    {
        Folder folder = Folder::openLocation(QFile::encodeName(location));
        // A location that is missing or a file yields nothing, silently.
        if (!folder.isOpen()) {
            if (folder.openError() != ENOENT && folder.openError() != ENOTDIR)
                unreadable(location, folder.openError());
            return;
        }
        walk(folder, location);
    }

    void walk(const Folder &dir, const QString &folder)
    {
        if (cancelled())
            return;
        QList<DirEntry> entries;
        KestroPlatform::DirInfo info;
        if (!dir.list(entries, info) || info.pseudoFileSystem)
            return;
        if (info.error != 0)
            unreadable(folder, info.error);
        if (info.device != 0 || info.inode != 0) {
            const QPair<quint64, quint64> id(info.device, info.inode);
            if (visitedFolders.contains(id))
                return;
            visitedFolders.insert(id);
        }
        const auto rec = recursionByRoot.constFind(folder);
        const bool recurse = rec == recursionByRoot.constEnd() ? true : rec.value();

        for (const DirEntry &e : std::as_const(entries)) {
            if (cancelled())
                return;
            if (e.kind != DirEntry::Regular && !(recurse && e.kind == DirEntry::Directory))
                continue;
            QString name;
            if (isAscii(e.name)) {
                name = QString::fromLatin1(e.name);
            } else {
                name = QFile::decodeName(e.name);
                // A name that does not survive the round trip would name
                // another path (or none) later; leave it out, never alias it.
                if (QFile::encodeName(name) != e.name) {
                    ++report.skippedNames;
                    continue;
                }
            }
            const QString path = childPath(folder, name);
            if (e.kind == DirEntry::Directory) {
                if (excludedFolder(path))
                    continue;
                const Folder child = dir.openChild(e.name);
                if (child.isOpen())
                    walk(child, path);
                else
                    unreadable(path, child.openError());
                continue;
            }
            if (options.skipHidden && name.startsWith(QLatin1Char('.')))
                continue;
            if (!admits(name, e.size))
                continue;
            FileEntry entry;
            entry.path = path;
            entry.size = e.size;
            entry.modifiedMs = e.modifiedMs;
            entry.createdMs = e.createdMs;
            entry.changedNs = e.changedNs;
            entry.volumeSerial = KestroPlatform::foldDevice(e.device);
            entry.fileIndex = e.inode;
            entry.hasFileId = true;
            if (e.linkCount == 1)
                singleLinked.emplace_back(entry.volumeSerial, entry.fileIndex, out.size());
            out.append(std::move(entry));
            ++count;
            if (onFile)
                onFile(out.constLast(), count);
        }
    }

    // One inode with one link under two paths is one file reached twice
    // (a bind mount): only the first path stays. Removing "the copy" would
    // remove the only data.
    void dropAliases()
    {
        std::sort(singleLinked.begin(), singleLinked.end());
        QSet<qsizetype> aliases;
        for (size_t i = 1; i < singleLinked.size(); ++i) {
            const auto &[volume, inode, index] = singleLinked[i];
            const auto &[prevVolume, prevInode, prevIndex] = singleLinked[i - 1];
            Q_UNUSED(prevIndex);
            if (volume == prevVolume && inode == prevInode)
                aliases.insert(index); // sorted by index within one inode: the first path stays
        }
        std::vector<std::tuple<quint32, quint64, qsizetype>>().swap(singleLinked);
        if (aliases.isEmpty())
            return;
        qsizetype i = 0;
        out.removeIf([&](const FileEntry &) { return aliases.contains(i++); });
    }

    void finish(WalkReport *into)
    {
        dropAliases();
        if (into) {
            into->unreadableFolders += report.unreadableFolders;
            into->skippedNames += report.skippedNames;
        }
    }
};

} // namespace

bool isPathUnderFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    return underPrefix(KestroPlatform::cleanPath(path), KestroPlatform::cleanPath(folder));
}

QStringList systemExcludedFolders()
{
    return {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"), QStringLiteral("/run"),
            QStringLiteral("/boot"), QStringLiteral("/bin"), QStringLiteral("/sbin"), QStringLiteral("/lib"),
            QStringLiteral("/lib32"), QStringLiteral("/lib64"), QStringLiteral("/libx32"), QStringLiteral("/usr"),
            QStringLiteral("/etc"), QStringLiteral("/var/lib"), QStringLiteral("/var/cache"),
            QStringLiteral("/var/log"), QStringLiteral("/snap"), QStringLiteral("/lost+found"),
            KestroPlatform::userTrashFolder()};
}

bool isExcludedPath(const QString &path, const ScanOptions &options)
{
    QList<FileEntry> none;
    qint64 count = 0;
    const FileCallback noFile;
    const CancelPredicate noCancel;
    const Walk walk(options, none, count, noFile, noCancel);
    return walk.excludedFolder(KestroPlatform::cleanPath(path));
}

void enumerateDirectory(const QString &folder, const ScanOptions &options, QList<FileEntry> &out, qint64 &count,
                        const FileCallback &onFile, const CancelPredicate &isCancelled, WalkReport *report)
{
    Walk walk(options, out, count, onFile, isCancelled);
    walk.walkLocation(KestroPlatform::cleanPath(folder));
    walk.finish(report);
}

QList<FileEntry> collectFiles(const ScanOptions &options, const FileCallback &onFile,
                              const CancelPredicate &isCancelled, WalkReport *report)
{
    QList<FileEntry> result;
    qint64 count = 0;
    Walk walk(options, result, count, onFile, isCancelled);
    for (const QString &location : options.rootPaths) {
        if (walk.cancelled())
            break;
        if (location.isEmpty())
            continue;
        const QString p = KestroPlatform::cleanPath(location);
        // A relative location would resolve against the working folder,
        // which is not what the user chose.
        if (!p.startsWith(QLatin1Char('/')))
            continue;
        bool isExcludedItself = false;
        for (const QString &e : std::as_const(walk.excluded)) {
            if (p.compare(e, kPathCaseSensitivity) == 0)
                isExcludedItself = true;
        }
        if (isExcludedItself)
            continue;
        walk.walkLocation(p);
    }
    walk.finish(report);
    return result;
}

} // namespace KestroCore
