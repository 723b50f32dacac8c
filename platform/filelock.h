#pragma once

#include <QByteArray>
#include <QString>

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
    bool lock(const QString &path);
    // Makes a new file (never an existing one) and holds its lock from the start.
    bool createLocked(const QString &path);
    // Takes the lock on an existing regular file only when it is free now;
    // the file is then open for reading only.
    bool tryLockExisting(const QString &path);

    bool isLocked() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    void unlock();

    // The locked file's content, read from its start.
    QByteArray readAll() const;
    // Appends bytes at the end and flushes them to disk; all or nothing as
    // far as a write can tell.
    bool append(const QByteArray &bytes);
    // Empties the file (and flushes that).
    bool truncate();

private:
    bool open(const QString &path, int flags, bool wait);

    int m_fd = -1;
    QString m_path;
};

} // namespace KestroPlatform
