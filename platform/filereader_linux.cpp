#include "platform/filereader.h"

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

// Measured with kestro-scan-bench --read-sizes on a warm page cache: MD5 and
// BLAKE3 throughput is flat from 256 KiB up and only 64 KiB and below lose
// (more syscalls per byte); 1 MiB keeps every pool thread's buffer inside L2
// on most machines and small enough that 8 threads hold 8 MiB in all.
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

FileReader::FileReader(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty())
        return;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = qint64(st.st_size);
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

bool FileReader::readSequential(const ChunkFunction &onChunk, qint64 limit, qint64 chunkBytes) const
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
