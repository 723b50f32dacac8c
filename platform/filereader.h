#pragma once

#include <QString>

#include <functional>

namespace KestroPlatform {

// What an opened file must be: the file the walk listed, not another one put
// under its name since (a symbolic link swapped in, a file moved over it).
struct FileCheck {
    FileCheck() = default;
    // Implicit, so that a bare size reads as "any file of this size".
    FileCheck(qint64 expectedSize)
        : size(expectedSize)
    {
    }
    qint64 size = -1;      // -1: any size
    bool identity = false; // volume, inode and modifiedMs must match as well
    quint32 volume = 0;    // foldDevice of the device
    quint64 inode = 0;
    qint64 modifiedMs = 0;
};

// Read-only access to one regular file for content hashing. The file is
// opened so that a FIFO or device can never block the caller; anything but a
// regular file, and a file that fails its check, is refused after the open.
// A file held to the walk's identity is opened without following a symbolic
// link in its last component; through any path, a file whose device and
// inode match is the file that was listed. A file named by the user (the
// hash tool) is opened as named.
// Reads go through pread, never a mapping: a file that another process
// truncates while it is read then gives a short read, not a SIGBUS.
class FileReader
{
public:
    explicit FileReader(const QString &path, const FileCheck &check = {});
    ~FileReader();
    FileReader(const FileReader &) = delete;
    FileReader &operator=(const FileReader &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Size reported by the opened file at open time; -1 when not open.
    qint64 size() const { return m_size; }

    // Reads up to length bytes at offset, retrying interrupted and partial
    // reads. Returns the bytes read (fewer only at the end of the file), or
    // -1 on a read error.
    qint64 readAt(qint64 offset, char *buffer, qint64 length) const;
    // Exactly length bytes at offset, or false.
    bool readExactly(qint64 offset, char *buffer, qint64 length) const;

    using ChunkFunction = std::function<void(const char *data, qint64 length)>;
    using StopFunction = std::function<bool()>;
    // Hands on the file's bytes from offset 0 in file order, through a buffer
    // of chunkBytes that each thread keeps and reuses. limit < 0 reads to the
    // end, and then the file must end exactly at size(); otherwise exactly
    // min(limit, size()) bytes must come. Any read error or other count gives
    // false (what was handed on stays handed on). stop is asked before each
    // chunk; once it says true the read ends with false.
    bool readSequential(const ChunkFunction &onChunk, qint64 limit = -1, qint64 chunkBytes = 0,
                        const StopFunction &stop = {}) const;

private:
    int m_fd = -1;
    qint64 m_size = -1;
};

// The whole content of a small regular file of at most maxBytes (a larger
// one counts as unreadable), for the program's own small files such as cache
// entries. Lighter than QFile: one open, one fstat, one read. Not seen by the
// open hook, which counts content reads only.
bool readSmallFile(const QString &path, qint64 maxBytes, QByteArray &out);

// Default chunk of readSequential; see filereader_linux.cpp for how it was chosen.
qint64 defaultReadChunkBytes();

// Test seam: called with the native path after each successful open, before
// any byte is read. Lets a test count the files opened for content or change
// a file between open and read. Pass nullptr to remove.
using OpenHook = void (*)(const QByteArray &nativePath);
void setOpenHookForTesting(OpenHook hook);

} // namespace KestroPlatform
