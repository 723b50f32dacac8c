#include "platform/filereader.h"

#include "platform/direntries.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace KestroPlatform {
namespace {

// Chosen with kestro-scan-bench --read-sizes (one thread, 1.1 GB of 1-8 MiB
// files, warm page cache, 15-core x86-64): plain reads ran at 5.8, 8.7, 9.2,
// 9.8, 8.9 and 2.0 GB/s with 16 KiB, 64 KiB, 256 KiB, 1 MiB, 4 MiB and 16 MiB
// chunks; BLAKE3 at 1.8, 2.0, 2.3, 2.1, 2.2 and 1.0 GB/s; MD5 at 0.5 GB/s
// throughout but 0.4 at 16 MiB. Small chunks pay a syscall per few pages,
// big ones fall out of the CPU caches before the digest sees them. 1 MiB
// sits on the plateau and costs 8 MiB for eight pool threads.
constexpr qint64 kReadChunkBytes = 1 << 20;

std::atomic<OpenHook> &openHook()
{
    static std::atomic<OpenHook> hook {nullptr};
    return hook;
}

std::vector<char> &threadBuffer(qint64 bytes)
{
    thread_local std::vector<char> buffer;
    if (qint64(buffer.size()) < bytes)
        buffer.resize(size_t(bytes));
    return buffer;
}

} // namespace

qint64 defaultReadChunkBytes()
{
    return kReadChunkBytes;
}

void setOpenHookForTesting(OpenHook hook)
{
    openHook().store(hook);
}

namespace {

qint64 floorMs(const struct timespec &ts)
{
    return qint64(ts.tv_sec) * 1000 + qint64(ts.tv_nsec) / 1000000;
}

bool passes(const struct stat &st, const FileCheck &check)
{
    if (check.size >= 0 && qint64(st.st_size) != check.size)
        return false;
    if (!check.identity)
        return true;
    return foldDevice(quint64(st.st_dev)) == check.volume && quint64(st.st_ino) == check.inode
        && floorMs(st.st_mtim) == check.modifiedMs;
}

int openRegular(const QByteArray &native, qint64 &size, const FileCheck &check, bool noFollow)
{
    if (native.isEmpty())
        return -1;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // below. O_NOFOLLOW: a link swapped in for a listed file is never read.
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !passes(st, check)) {
        ::close(fd);
        return -1;
    }
    size = qint64(st.st_size);
    return fd;
}

} // namespace

bool readSmallFile(const QString &path, qint64 maxBytes, QByteArray &out)
{
    qint64 size = 0;
    const int fd = openRegular(QFile::encodeName(path), size, FileCheck(), true);
    if (fd < 0)
        return false;
    bool ok = size <= maxBytes;
    if (ok) {
        // One byte more than promised, so that growth shows as a failure.
        out.resize(size + 1);
        qint64 done = 0;
        while (done <= size) {
            const ssize_t n = ::read(fd, out.data() + done, size_t(size + 1 - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            done += n;
        }
        ok = ok && done == size;
        out.resize(ok ? size : 0);
    }
    ::close(fd);
    return ok;
}

FileReader::FileReader(const QString &path, const FileCheck &check)
{
    const QByteArray native = QFile::encodeName(path);
    m_fd = openRegular(native, m_size, check, check.identity);
    if (m_fd < 0) {
        m_size = -1;
        return;
    }
    if (const OpenHook hook = openHook().load())
        hook(native);
}

FileReader::~FileReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 FileReader::readAt(qint64 offset, char *buffer, qint64 length) const
{
    if (m_fd < 0 || offset < 0 || length < 0)
        return -1;
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, buffer + done, size_t(length - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

bool FileReader::readExactly(qint64 offset, char *buffer, qint64 length) const
{
    return readAt(offset, buffer, length) == length;
}

bool FileReader::readSequential(const ChunkFunction &onChunk, qint64 limit, qint64 chunkBytes,
                                const StopFunction &stop) const
{
    if (m_fd < 0)
        return false;
    if (chunkBytes <= 0)
        chunkBytes = kReadChunkBytes;
    const bool toEnd = limit < 0;
    const qint64 wanted = toEnd ? m_size : std::min(limit, m_size);
    if (wanted > chunkBytes)
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // A small file is read with a buffer of its own size (plus one byte, so
    // that growth shows in the same call), not the whole chunk.
    const qint64 bufferBytes = std::min(chunkBytes, wanted + 1);
    std::vector<char> &buffer = threadBuffer(bufferBytes);
    qint64 offset = 0;
    for (;;) {
        if (stop && stop())
            return false;
        qint64 ask = bufferBytes;
        if (!toEnd) {
            ask = std::min(ask, wanted - offset);
            if (ask == 0)
                break;
        }
        const qint64 n = readAt(offset, buffer.data(), ask);
        if (n < 0)
            return false;
        if (n > 0) {
            if (onChunk)
                onChunk(buffer.data(), n);
            offset += n;
            if (offset > wanted)
                return false; // the file grew while it was read
        }
        if (n < ask)
            break; // readAt returns fewer bytes only at the end of the file
    }
    return offset == wanted;
}

} // namespace KestroPlatform
