// Duplicate folders. The files are hung into a tree of folders, and each
// folder gets a 128-bit digest of its sorted entries (files by name and size,
// sub-folders by name and digest), computed bottom-up. Equal digests mean
// equal sets of "relative path|size" lines, the folder's signature, so the
// signature text is built only for the folders that end up in a group, and
// memory stays linear in files plus folders rather than files times depth.
// Names are fed with their lengths, so no '|' or line feed inside a name can
// make two different folders look alike. When the scan compared contents,
// each file also feeds its content class, so folders alike in names and
// sizes but not in bytes get different digests.

#include "core/foldergroups.h"

#include "core/fileenumeration.h"
#include "platform/pathrules.h"

#include <QHash>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtEndian>

#include <blake3.h>

#include <algorithm>
#include <vector>

namespace KestroCore {

namespace {

constexpr int kFolderDigestBytes = 16;
// Files or folders taken between two questions to the stop check.
constexpr int kStopCheckEvery = 4096;
// The content mark of every empty file: below the exact pass's classes.
constexpr quint64 kEmptyContent = 1;

struct FolderNode {
    QString path;
    QString bound;   // the climb stops here
    int parent = -1; // -1 until linked to its parent folder
    QList<int> files;
    QList<int> children;
    int fileCount = 0;
    qint64 totalBytes = 0;
    QByteArray digest;
};

// The folder holding path, or an empty string at the top.
QString parentFolder(const QString &path)
{
    if (path == QLatin1String("/"))
        return {};
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QStringView lastName(const QString &path)
{
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

class FolderTree
{
public:
    FolderTree(const QList<FileEntry> &files, const QStringList &rootPaths, const std::vector<quint32> *contentClasses,
               const CancelPredicate &isCancelled)
        : m_files(files)
        , m_classes(contentClasses && contentClasses->size() == size_t(files.size()) ? contentClasses : nullptr)
        , m_isCancelled(isCancelled)
    {
        for (const QString &r : rootPaths) {
            if (!r.isEmpty())
                m_roots.append(KestroPlatform::cleanPath(r));
        }
        for (int i = 0; i < files.size(); ++i) {
            if (i % kStopCheckEvery == 0 && cancelled())
                return;
            add(i);
        }
    }

    bool cancelled() const { return isCancelledNow(m_isCancelled); }

    void computeDigests()
    {
        // Children before parents: a child is always deeper.
        QList<int> order(m_nodes.size());
        QList<int> depth(m_nodes.size());
        for (int n = 0; n < m_nodes.size(); ++n) {
            order[n] = n;
            depth[n] = int(m_nodes.at(n).path.count(QLatin1Char('/')));
        }
        std::sort(order.begin(), order.end(), [&](int a, int b) { return depth.at(a) > depth.at(b); });
        int done = 0;
        for (int n : std::as_const(order)) {
            if (++done % kStopCheckEvery == 0 && cancelled())
                return;
            digest(m_nodes[n]);
        }
    }

    QList<FolderGroup> groups(QThreadPool *pool) const
    {
        QHash<QByteArray, QList<int>> byDigest;
        byDigest.reserve(m_nodes.size());
        for (int n = 0; n < m_nodes.size(); ++n) {
            if (m_nodes.at(n).fileCount >= 2)
                byDigest[m_nodes.at(n).digest].append(n);
        }
        QList<FolderGroup> out;
        for (auto it = byDigest.cbegin(); it != byDigest.cend(); ++it) {
            if (it.value().size() < 2)
                continue;
            FolderGroup g;
            for (int n : it.value())
                g.folders.append(m_nodes.at(n).path);
            std::sort(g.folders.begin(), g.folders.end());
            const FolderNode &first = m_nodes.at(m_indexOf.value(g.folders.constFirst()));
            g.fileCount = first.fileCount;
            g.totalBytes = first.totalBytes;
            out.append(std::move(g));
        }
        // The texts are the costly part (nested equal trees repeat every line
        // once per level) and independent of each other.
        QtConcurrent::blockingMap(pool, out, [this](FolderGroup &g) {
            g.signature = signature(m_nodes.at(m_indexOf.value(g.folders.constFirst())));
        });
        std::sort(out.begin(), out.end(), [](const FolderGroup &a, const FolderGroup &b) {
            if (a.totalBytes != b.totalBytes)
                return a.totalBytes > b.totalBytes;
            return a.folders.constFirst() < b.folders.constFirst();
        });
        return out;
    }

private:
    // The outermost location holding folder; "/" when none does.
    QString boundOf(const QString &folder) const
    {
        QString best;
        for (const QString &r : m_roots) {
            if ((best.isEmpty() || r.size() < best.size()) && isPathUnderFolder(folder, r))
                best = r;
        }
        return best.isEmpty() ? QStringLiteral("/") : best;
    }

    int nodeOf(const QString &folder, const QString &bound)
    {
        const auto it = m_indexOf.constFind(folder);
        if (it != m_indexOf.cend())
            return it.value();
        FolderNode node;
        node.path = folder;
        node.bound = bound.isEmpty() ? boundOf(folder) : bound;
        m_nodes.append(std::move(node));
        const int n = int(m_nodes.size() - 1);
        m_indexOf.insert(folder, n);
        return n;
    }

    void add(int fileIndex)
    {
        const QString folder = parentFolder(m_files.at(fileIndex).path);
        if (folder.isEmpty())
            return;
        int n = nodeOf(folder, QString());
        m_nodes[n].files.append(fileIndex);
        // Every ancestor of a folder shares its bound: two locations that both
        // hold it are nested, and the outer one is the bound of both.
        while (m_nodes.at(n).parent < 0 && m_nodes.at(n).path != m_nodes.at(n).bound) {
            const QString up = parentFolder(m_nodes.at(n).path);
            if (up.isEmpty())
                break;
            const int p = nodeOf(up, m_nodes.at(n).bound);
            m_nodes[n].parent = p;
            m_nodes[p].children.append(n);
            n = p;
        }
    }

    void digest(FolderNode &node)
    {
        struct Entry {
            QStringView name;
            bool folder;
            qint64 size;
            quint64 content;
            QByteArray digest;
        };
        QList<Entry> entries;
        entries.reserve(node.files.size() + node.children.size());
        node.fileCount = 0;
        node.totalBytes = 0;
        for (int f : std::as_const(node.files)) {
            const FileEntry &e = m_files.at(f);
            entries.append({lastName(e.path), false, e.size, m_classes ? contentMark(f) : 0, {}});
            ++node.fileCount;
            node.totalBytes += e.size;
        }
        for (int c : std::as_const(node.children)) {
            const FolderNode &child = m_nodes.at(c);
            entries.append({lastName(child.path), true, 0, 0, child.digest});
            node.fileCount += child.fileCount;
            node.totalBytes += child.totalBytes;
        }
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            if (a.name != b.name)
                return a.name < b.name;
            if (a.folder != b.folder)
                return b.folder;
            if (a.size != b.size)
                return a.size < b.size;
            if (a.content != b.content)
                return a.content < b.content;
            return a.digest < b.digest;
        });

        blake3_hasher hasher;
        blake3_hasher_init(&hasher);
        const auto addNumber = [&](qint64 v) {
            const qint64 le = qToLittleEndian(v);
            blake3_hasher_update(&hasher, &le, sizeof le);
        };
        for (const Entry &e : std::as_const(entries)) {
            const QByteArray name = e.name.toUtf8();
            const char kind = e.folder ? 'D' : 'F';
            blake3_hasher_update(&hasher, &kind, 1);
            addNumber(name.size());
            blake3_hasher_update(&hasher, name.constData(), size_t(name.size()));
            if (e.folder)
                blake3_hasher_update(&hasher, e.digest.constData(), size_t(e.digest.size()));
            else
                addNumber(e.size);
            if (!e.folder && m_classes)
                addNumber(qint64(e.content));
        }
        node.digest.resize(kFolderDigestBytes);
        blake3_hasher_finalize(&hasher, reinterpret_cast<uint8_t *>(node.digest.data()), kFolderDigestBytes);
    }

    void collectLines(const FolderNode &node, const QString &prefix, QStringList &lines) const
    {
        for (int f : node.files) {
            const FileEntry &e = m_files.at(f);
            QString line = prefix;
            line += lastName(e.path);
            line += QLatin1Char('|');
            line += QString::number(e.size);
            lines.append(std::move(line));
        }
        for (int c : node.children) {
            const FolderNode &child = m_nodes.at(c);
            QString childPrefix = prefix;
            childPrefix += lastName(child.path);
            childPrefix += QLatin1Char('/');
            collectLines(child, childPrefix, lines);
        }
    }

    QString signature(const FolderNode &node) const
    {
        QStringList lines;
        lines.reserve(node.fileCount);
        collectLines(node, QString(), lines);
        // Folded once per line, not once per comparison.
        struct Keyed {
            QString folded;
            const QString *line;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(std::size_t(lines.size()));
        for (const QString &line : std::as_const(lines))
            keyed.push_back({line.toCaseFolded(), &line});
        std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
            const int c = a.folded.compare(b.folded);
            return c != 0 ? c < 0 : *a.line < *b.line;
        });
        qsizetype length = 0;
        for (const QString &line : std::as_const(lines))
            length += line.size() + 1;
        QString out;
        out.reserve(length);
        for (const Keyed &k : keyed) {
            if (!out.isEmpty())
                out += QLatin1Char('\n');
            out += *k.line;
        }
        return out;
    }

    // What a file's content equals: every empty file is alike, a shared class
    // stands for one full digest, and a file of class 0 gets a mark that no
    // other file carries (the high bit keeps it apart from every class).
    quint64 contentMark(int f) const
    {
        if (m_files.at(f).size == 0)
            return kEmptyContent;
        const quint32 c = (*m_classes)[size_t(f)];
        return c != 0 ? quint64(c) : (quint64(1) << 63) | quint64(f);
    }

    const QList<FileEntry> &m_files;
    const std::vector<quint32> *m_classes;
    const CancelPredicate &m_isCancelled;
    QStringList m_roots;
    QList<FolderNode> m_nodes;
    QHash<QString, int> m_indexOf;
};

QString pathIdentity(const QString &path)
{
    return KestroPlatform::pathKey(path);
}

} // namespace

QList<FolderGroup> findDuplicateFolders(const QList<FileEntry> &files, const QStringList &rootPaths, QThreadPool *pool,
                                        const std::vector<quint32> *contentClasses,
                                        const std::function<bool()> &isCancelled)
{
    if (files.size() < 2)
        return {};
    FolderTree tree(files, rootPaths, contentClasses, isCancelled);
    if (tree.cancelled())
        return {};
    tree.computeDigests();
    if (tree.cancelled())
        return {};
    return tree.groups(pool);
}

QSet<QString> collectDuplicatePaths(const QList<DuplicateGroup> &groups)
{
    QSet<QString> paths;
    for (const DuplicateGroup &g : groups) {
        if (g.files.size() < 2)
            continue;
        for (const FileEntry &f : g.files)
            paths.insert(pathIdentity(f.path));
    }
    return paths;
}

QList<FileEntry> collectRemainingFiles(const QList<FileEntry> &files, const QList<DuplicateGroup> &groups,
                                       bool wanted)
{
    if (!wanted)
        return {};
    const QSet<QString> duplicates = collectDuplicatePaths(groups);
    QList<FileEntry> out;
    out.reserve(files.size() / 4);
    for (const FileEntry &f : files) {
        if (!duplicates.contains(pathIdentity(f.path)))
            out.append(f);
    }
    return out;
}

} // namespace KestroCore
