/*
 * Builds files, folders, links, pipes and sockets below one temporary folder and clears them away
 * by their raw bytes at the end. The QString calls turn rel into an absolute path through path(),
 * while the raw ones append bytes to the encoded root, so that no conversion can change a name.
 * Most failures show only in what is on disk, as the calls that return a path return it either
 * way.
 */
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

TempTree::TempTree() = default;

TempTree::~TempTree()
{
    // QTemporaryDir can't remove names that are not valid in the file-name
    // encoding; remove everything by its bytes first.
    const QByteArray top = QFile::encodeName(root());
    ::nftw(
        top.constData(),
        [](const char *path, const struct stat *, int type, struct FTW *level) {
            // FTW_DEPTH visits a folder after its contents, so rmdir() finds it empty, and
            // FTW_PHYS keeps the walk from following links out of the tree. Level 0 is the root
            // itself, which is left to QTemporaryDir.
            if (level->level > 0)
                type == FTW_DP ? ::rmdir(path) : ::unlink(path);
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

QString TempTree::root() const
{
    return QDir::cleanPath(m_dir.path());
}

QString TempTree::path(const QString &rel) const
{
    return rel.isEmpty() ? root() : root() + QLatin1Char('/') + rel;
}

QString TempTree::mkdir(const QString &rel)
{
    const QString p = path(rel);
    QDir().mkpath(p);
    return p;
}

QString TempTree::write(const QString &rel, const QByteArray &content)
{
    const QString p = path(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return p;
}

QString TempTree::write(const QString &rel, const QByteArray &head, const QByteArray &middle, const QByteArray &tail)
{
    return write(rel, head + middle + tail);
}

QByteArray TempTree::mkdirRaw(const QByteArray &relBytes)
{
    // Parents are not created here, unlike in mkdir(): for "a/b" the folder "a" must exist
    // already.
    const QByteArray p = QFile::encodeName(root()) + '/' + relBytes;
    ::mkdir(p.constData(), 0755);
    return p;
}

QByteArray TempTree::writeRaw(const QByteArray &relBytes, const QByteArray &content)
{
    const QByteArray p = QFile::encodeName(root()) + '/' + relBytes;
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (!content.isEmpty() && ::write(fd, content.constData(), size_t(content.size())) < 0) {
            // the test will see the short file
        }
        ::close(fd);
    }
    return p;
}

bool TempTree::hardLink(const QString &existingRel, const QString &newRel)
{
    const QString target = path(newRel);
    QDir().mkpath(QFileInfo(target).absolutePath());
    return ::link(QFile::encodeName(path(existingRel)).constData(), QFile::encodeName(target).constData()) == 0;
}

bool TempTree::symlink(const QString &target, const QString &linkRel)
{
    // The target is stored as given, not taken relative to root(), so a link may dangle on
    // purpose.
    const QString link = path(linkRel);
    QDir().mkpath(QFileInfo(link).absolutePath());
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

bool TempTree::fifo(const QString &rel)
{
    return ::mkfifo(QFile::encodeName(path(rel)).constData(), 0644) == 0;
}

bool TempTree::socket(const QString &rel)
{
    const QByteArray p = QFile::encodeName(path(rel));
    sockaddr_un addr {};
    // One byte must stay free for the closing zero, which the zeroed addr supplies: with a
    // sun_path of 108 bytes, 107 still fit.
    if (size_t(p.size()) >= sizeof(addr.sun_path))
        return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind() creates the socket's entry in the folder, and it stays there after the descriptor is
    // closed.
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return ok;
}

bool TempTree::setModified(const QString &rel, qint64 seconds, long nanoseconds)
{
    timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = nanoseconds;
    times[1] = times[0];
    // Without following links, so a symlink gets the time itself and its target keeps its own.
    return ::utimensat(AT_FDCWD, QFile::encodeName(path(rel)).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

QByteArray TempTree::bytes(qint64 n, int seed)
{
    QByteArray out(n, Qt::Uninitialized);
    // A xorshift generator, one byte per round. The seed is spread by an unsigned multiplication
    // that wraps; seed 0 leaves the start value as it is.
    quint32 x = 2463534242u ^ quint32(seed * 2654435761u);
    for (qint64 i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = char(x & 0xff);
    }
    return out;
}
