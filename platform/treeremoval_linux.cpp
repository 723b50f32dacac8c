/*
 * Works bottom-up on directory descriptors. The public function opens the top folder and passes
 * the descriptor to a recursive helper, which checks, opens and unlinks each entry relative to it,
 * so renaming a parent meanwhile can't redirect the work. A failed entry doesn't stop its
 * siblings, but the folders above it stay.
 */
#include "platform/treeremoval.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace KestroPlatform {
namespace {

// Each level keeps its descriptor open during the recursion: depths 0 to 256 mean up to 257 at
// once.
constexpr int kMaxDepth = 256;

// Empties the folder open on fd, which it closes.
bool emptyFolder(int fd, int depth)
{
    // On success the stream owns fd and closedir closes it.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    while (dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat st {};
        if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished since readdir counts as removed.
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int child = depth < kMaxDepth ? ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
            if (child < 0 || !emptyFolder(child, depth + 1) || ::unlinkat(fd, name, AT_REMOVEDIR) != 0)
                ok = false;
        } else if (::unlinkat(fd, name, 0) != 0 && errno != ENOENT) {
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}

} // namespace

bool removeTreeNoFollow(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(native.constData()) == 0 || errno == ENOENT;
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!emptyFolder(fd, 0))
        return false;
    return ::rmdir(native.constData()) == 0 || errno == ENOENT;
}

} // namespace KestroPlatform
