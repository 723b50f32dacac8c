#include "core/fileenumeration.h"

#include "platform/direntries.h"
#include "platform/memory.h"
#include "platform/pathrules.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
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

// The folder rule of the walk: excluded folders, system folders, hidden
// names. Prepared once per walk; isExcludedPath asks the same rule.
struct ExclusionRule {
    QStringList excluded;
    QStringList system;
    bool skipHidden = false;

    explicit ExclusionRule(const ScanOptions &o)
        : excluded(cleanedNonEmpty(o.excludeDirs))
        , skipHidden(o.skipHidden)
    {
        if (o.skipSystemDirs)
            system = systemExcludedFolders();
    }

    // path in clean form.
    bool covers(const QString &path) const
    {
        for (const QString &e : excluded) {
            if (underPrefix(path, e))
                return true;
        }
        for (const QString &s : system) {
            if (underPrefix(path, s))
                return true;
        }
        return skipHidden && isHiddenName(path);
    }
};

// Folders listed at once on a pool, each holding a descriptor while it
// waits: beyond this a task walks the sub-folder itself.
constexpr int kMaxQueuedFolders = 256;
// Bytes of the listed tree let go between two returns of memory to the system.
constexpr size_t kTrimEveryBytes = 4 << 20;
// Files put in the list between two questions to the stop check.
constexpr size_t kStopCheckFiles = 1024;

// One folder as the walk listed it. The files and sub-folders are put in
// order afterwards, on the calling thread, so the list, the reports and
// which of two aliases stays are the same whether the folders were listed
// on a pool or one after the other.
struct Node {
    const Node *parent = nullptr;
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    bool listed = false; // false: not opened, a pseudo file system, or cancelled
    int error = 0;       // errno of a failed open or of a listing cut short
    qint64 skippedNames = 0;
    qint64 unreachableFiles = 0;
    // What the entry will be made of: a third of a FileEntry, so the listed
    // tree and the list made from it don't hold the whole list twice.
    struct Listed {
        QString name; // the path is made when the list is, on one thread, so
                      // the paths lie together in one heap
        qint64 size;
        qint64 modifiedMs;
        qint64 createdMs;
        qint64 changedNs;
        quint64 inode;
        quint32 volume;
        bool singleLink;
    };
    std::vector<Listed> files;
    // Each sub-folder after the files listed before it.
    std::vector<std::pair<size_t, std::unique_ptr<Node>>> children;
};

// The one walk: every folder is listed into a Node (on the pool when there is
// one, else at once, depth first), then the tree is put in walk order.
struct Walk {
    const ScanOptions &options;
    QList<FileEntry> &out;
    qint64 &count;
    const FileCallback &onFile;
    const CancelPredicate &isCancelled;
    QThreadPool *const pool;
    WalkReport report;

    const ExclusionRule rule;
    QSet<QString> includeExts;
    QSet<QString> excludeExts;
    QHash<QString, bool> recursionByRoot;
    QSet<QPair<quint64, quint64>> visitedFolders;
    // (volume, inode, index among the files found) of every file with one link.
    std::vector<std::tuple<quint32, quint64, qsizetype>> singleLinked;

    size_t freedSinceTrim = 0;
    size_t untilStopCheck = 0;
    std::atomic<int> queued {0};
    QMutex doneMutex;
    QWaitCondition allDone;
    int outstanding = 0;

    Walk(const ScanOptions &o, QList<FileEntry> &out_, qint64 &count_, const FileCallback &onFile_,
         const CancelPredicate &cancel, QThreadPool *pool_)
        : options(o), out(out_), count(count_), onFile(onFile_), isCancelled(cancel), pool(pool_), rule(o)
    {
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

    // The listed name as a path component, or false for a name that does
    // not survive the round trip: it would name another path (or none)
    // later, so it is left out, never aliased.
    static bool decodedName(const DirEntry &e, QString &name, qint64 &skipped)
    {
        if (isAscii(e.name)) {
            name = QString::fromLatin1(e.name);
            return true;
        }
        name = QFile::decodeName(e.name);
        if (QFile::encodeName(name) != e.name) {
            ++skipped;
            return false;
        }
        return true;
    }

    void listNode(Node &node, const Folder &dir)
    {
        if (cancelled())
            return;
        QList<DirEntry> entries;
        KestroPlatform::DirInfo info;
        if (!dir.list(entries, info, isCancelled) || info.pseudoFileSystem || info.stopped)
            return;
        // A folder mounted inside itself: only the ancestors are sure to be
        // listed already; the rest of the aliases go when the tree is put
        // in order.
        for (const Node *up = node.parent; up; up = up->parent) {
            if ((info.device != 0 || info.inode != 0) && up->device == info.device && up->inode == info.inode)
                return;
        }
        node.listed = true;
        node.error = info.error;
        node.device = info.device;
        node.inode = info.inode;
        const auto rec = recursionByRoot.constFind(node.path);
        const bool recurse = rec == recursionByRoot.constEnd() ? true : rec.value();
        // Bytes of a name's path as the system calls take it: the folder's,
        // a '/', the name.
        const qsizetype folderBytes = dir.path().size() + (dir.path().endsWith('/') ? 0 : 1);
        node.files.reserve(size_t(entries.size()));
        for (const DirEntry &e : std::as_const(entries)) {
            if (cancelled())
                return;
            if (e.kind != DirEntry::Regular && !(recurse && e.kind == DirEntry::Directory))
                continue;
            QString name;
            if (!decodedName(e, name, node.skippedNames))
                continue;
            if (e.kind == DirEntry::Directory) {
                QString path = childPath(node.path, name);
                if (rule.covers(path))
                    continue;
                auto child = std::make_unique<Node>();
                child->parent = &node;
                child->path = std::move(path);
                auto folder = std::make_shared<Folder>(dir.openChild(e.name));
                if (folder->isOpen())
                    schedule(*child, std::move(folder));
                else
                    child->error = folder->openError();
                node.children.emplace_back(node.files.size(), std::move(child));
                continue;
            }
            if (options.skipHidden && name.startsWith(QLatin1Char('.')))
                continue;
            if (!admits(name, e.size))
                continue;
            // Listed through its folder, but no read, hash or removal can
            // name it: counted, never offered.
            if (folderBytes + e.name.size() > KestroPlatform::kMaxPathBytes) {
                ++node.unreachableFiles;
                continue;
            }
            node.files.push_back({std::move(name), e.size, e.modifiedMs, e.createdMs, e.changedNs, e.inode,
                                  KestroPlatform::foldDevice(e.device), e.linkCount == 1});
        }
    }

    // Lists the folder on the pool, or at once when there is none or the
    // pool has enough folders waiting.
    void schedule(Node &node, std::shared_ptr<Folder> folder)
    {
        if (!pool || queued.fetch_add(1) >= kMaxQueuedFolders) {
            if (pool)
                queued.fetch_sub(1);
            listNode(node, *folder);
            return;
        }
        {
            QMutexLocker lock(&doneMutex);
            ++outstanding;
        }
        Node *target = &node;
        pool->start([this, target, folder] {
            queued.fetch_sub(1);
            listNode(*target, *folder);
            QMutexLocker lock(&doneMutex);
            if (--outstanding == 0)
                allDone.wakeAll();
        });
    }

    std::unique_ptr<Node> startLocation(const QString &location)
    {
        auto node = std::make_unique<Node>();
        node->path = location;
        auto folder = std::make_shared<Folder>(Folder::openLocation(QFile::encodeName(location)));
        if (!folder->isOpen()) {
            // A location that is missing or a file yields nothing, silently.
            const int error = folder->openError();
            node->error = error == ENOTDIR ? ENOENT : error;
            return node;
        }
        schedule(*node, std::move(folder));
        return node;
    }

    void waitForNodes()
    {
        QMutexLocker lock(&doneMutex);
        while (outstanding > 0)
            allDone.wait(&doneMutex);
    }

    static size_t filesBelow(const Node &node)
    {
        size_t n = node.files.size();
        for (const auto &c : node.children)
            n += filesBelow(*c.second);
        return n;
    }

    bool cancelledNowAndThen()
    {
        if (++untilStopCheck < kStopCheckFiles)
            return false;
        untilStopCheck = 0;
        return cancelled();
    }

    // Puts the listed tree in the order of a depth-first walk. False when a
    // stop came: the rest is left as it is.
    bool assemble(Node &node)
    {
        if (cancelled())
            return false;
        if (!node.listed) {
            if (node.error != 0)
                unreadable(node.path, node.error);
            return true;
        }
        if (node.error != 0)
            unreadable(node.path, node.error);
        if (node.device != 0 || node.inode != 0) {
            const QPair<quint64, quint64> id(node.device, node.inode);
            if (visitedFolders.contains(id))
                return true;
            visitedFolders.insert(id);
        }
        report.skippedNames += node.skippedNames;
        report.unreachableFiles += node.unreachableFiles;
        size_t next = 0;
        const auto emitUpTo = [&](size_t end) {
            for (; next < end; ++next) {
                if (cancelledNowAndThen())
                    return false;
                Node::Listed &listed = node.files[next];
                FileEntry entry;
                entry.path = childPath(node.path, listed.name);
                listed.name = QString();
                entry.size = listed.size;
                entry.modifiedMs = listed.modifiedMs;
                entry.createdMs = listed.createdMs;
                entry.changedNs = listed.changedNs;
                entry.volumeSerial = listed.volume;
                entry.fileIndex = listed.inode;
                entry.hasFileId = true;
                if (listed.singleLink)
                    singleLinked.emplace_back(entry.volumeSerial, entry.fileIndex, out.size());
                out.append(std::move(entry));
                ++count;
                if (onFile)
                    onFile(out.constLast(), count);
            }
            return true;
        };
        for (auto &[position, child] : node.children) {
            if (!emitUpTo(position) || !assemble(*child))
                return false;
            child.reset();
        }
        if (!emitUpTo(node.files.size()))
            return false;
        freedSinceTrim += node.files.capacity() * sizeof(Node::Listed);
        std::vector<Node::Listed>().swap(node.files);
        // The list grows as the listed tree shrinks; hand back what the
        // tree held now and then, so that the two don't add up.
        if (freedSinceTrim >= kTrimEveryBytes) {
            freedSinceTrim = 0;
            KestroPlatform::releaseFreedMemory();
        }
        return true;
    }

    // Lists every location (in parallel on a pool), then puts them in order.
    // After a stop nothing more is put in order: the list is what it holds.
    void run(const QStringList &locations)
    {
        std::vector<std::unique_ptr<Node>> roots;
        for (const QString &location : locations) {
            if (cancelled())
                break;
            roots.push_back(startLocation(location));
        }
        waitForNodes();
        if (cancelled()) {
            releaseInBackground(std::move(roots));
            return;
        }
        size_t total = 0;
        for (const auto &root : roots)
            total += filesBelow(*root);
        out.reserve(out.size() + qsizetype(total));
        for (auto &root : roots) {
            if (!assemble(*root)) {
                releaseInBackground(std::move(roots));
                return;
            }
            root.reset();
        }
        // The listing's own blocks were freed into the pool threads' heaps;
        // give them back before the passes take memory of their own.
        if (pool)
            KestroPlatform::releaseFreedMemory();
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
        if (cancelled())
            return;
        dropAliases();
        if (into) {
            into->unreadableFolders += report.unreadableFolders;
            into->skippedNames += report.skippedNames;
            into->unreachableFiles += report.unreachableFiles;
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
    return ExclusionRule(options).covers(KestroPlatform::cleanPath(path));
}

void enumerateDirectory(const QString &folder, const ScanOptions &options, QList<FileEntry> &out, qint64 &count,
                        const FileCallback &onFile, const CancelPredicate &isCancelled, WalkReport *report,
                        QThreadPool *pool)
{
    Walk walk(options, out, count, onFile, isCancelled, pool);
    walk.run({KestroPlatform::cleanPath(folder)});
    walk.finish(report);
}

QList<FileEntry> collectFiles(const ScanOptions &options, const FileCallback &onFile,
                              const CancelPredicate &isCancelled, WalkReport *report, QThreadPool *pool)
{
    QList<FileEntry> result;
    qint64 count = 0;
    // One walk for all locations: a folder reached from two of them is
    // walked once.
    Walk walk(options, result, count, onFile, isCancelled, pool);
    QStringList locations;
    for (const QString &location : options.rootPaths) {
        if (location.isEmpty())
            continue;
        const QString p = KestroPlatform::cleanPath(location);
        // A relative location would resolve against the working folder,
        // which is not what the user chose.
        if (!p.startsWith(QLatin1Char('/')))
            continue;
        bool isExcludedItself = false;
        for (const QString &e : std::as_const(walk.rule.excluded)) {
            if (p.compare(e, kPathCaseSensitivity) == 0)
                isExcludedItself = true;
        }
        if (!isExcludedItself)
            locations.append(p);
    }
    walk.run(locations);
    walk.finish(report);
    return result;
}

} // namespace KestroCore
