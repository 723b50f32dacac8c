#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace KestroPlatform {

// An exclusive flock(2) on one file, held while the object lives or until
// unlock(). Locks are per open file, so two objects exclude each other even
// in one process. Files are opened without following a link and made
// readable by their owner alone.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Waits for the lock on path, creating the file when it is missing.
    // *error (when not null) says why it failed.
    bool lock(const QString &path, int *error = nullptr);
    // Makes a new file (never an existing one) whose lock is held before
    // any other process can see it, so that nobody takes it for one left
    // by a run that ended (see createLockedFile).
    bool createLocked(const QString &path, int *error = nullptr);
    // Takes the lock on an existing regular file only when it is free now;
    // the file is then open for reading only.
    bool tryLockExisting(const QString &path);

    bool isLocked() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    void unlock();

    // The locked file's content, read from its start up to the size it had
    // when the read began.
    QByteArray readAll() const;
    // Appends bytes at the end and flushes them to disk; all or nothing as
    // far as a write can tell.
    bool append(const QByteArray &bytes, int *error = nullptr);
    // Empties the file (and flushes that).
    bool truncate();

private:
    bool open(const QString &path, int flags, bool wait, int *error);

    int m_fd = -1;
    QString m_path;
};

// Creates a new regular file at path (never replacing an entry: EEXIST),
// open for reading and writing, locked (flock) before its name appears:
// made unnamed in path's folder (O_TMPFILE), locked, then linked in. Where
// the file system has no unnamed files, it is made under a random name in
// the sub-folder kPendingFolderName of path's folder, which no scan for left
// files reads, locked there and renamed into place; what a killed run left
// there is removed by a later call once its lock is free. The descriptor,
// or -1 with *error set.
int createLockedFile(const QString &path, mode_t mode, int *error = nullptr);
inline constexpr char kPendingFolderName[] = ".kestro-pending";

// What removeIfUnlocked did with a file a run of the program left.
enum class UnlockedRemoval {
    Removed,     // it was free, and its name went
    Locked,      // a process holds its lock: in use
    Unreachable, // it can't be opened now (permission, I/O): try again later
    Gone,        // no regular file of that name (any more), or not the one locked
};

// Removes the regular file at path when its lock (flock) is free, and only
// while the name still leads to the file whose lock was taken: a file being
// written is locked by its writer, so only what a killed run left goes.
UnlockedRemoval removeIfUnlocked(const QByteArray &path);

// Test seams. The first is called with the path as soon as its name can be
// seen, before createLockedFile returns; the second makes it take the road
// of a file system without unnamed files.
using CreatedFileHook = void (*)(const QString &path);
void setCreatedFileHookForTesting(CreatedFileHook hook);
void setUnnamedFilesDisabledForTesting(bool disabled);

} // namespace KestroPlatform
