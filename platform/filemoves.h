#pragma once

#include <QString>

namespace KestroPlatform {

// What lstat (or stat, when following links) tells about one entry.
struct FileIdentity {
    bool valid = false; // an entry was found
    bool regular = false;
    bool directory = false;
    bool symlink = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    qint64 modifiedNs = 0; // the same time to the nanosecond, for change checks
    // Status-change time (ns), which no program can set back: it tells an
    // edit whose modification time was put back. The program's own renames
    // and links change it too.
    qint64 changedNs = 0;
    quint64 linkCount = 0;

    bool sameFileAs(const FileIdentity &other) const
    {
        return valid && other.valid && device == other.device && inode == other.inode;
    }
};

FileIdentity fileIdentity(const QString &path, bool followLinks = false);

// The same through an open descriptor (fstat): the file itself, whatever
// its path names by now. Invalid when fd can't be read.
FileIdentity fileIdentityOf(int fd);

// True when any entry stands at path, a dangling symbolic link included:
// every check that guards against replacing something uses this one.
bool entryExists(const QString &path);

// Not an errno value: the error of a move by copy whose source changed
// while it was copied (written to, or another file put at its path). The
// source stays as it now is, and the copy is removed.
constexpr int kChangedDuringMove = 1 << 16;

// Moves source to target and never replaces an entry at target, nor writes
// through a link standing there. Within one file system this is a rename;
// across file systems the file is copied under a temporary name in target's
// folder (keeping its mode, modification time, owner and group where the
// process may, its access control lists, "user." and, where the process
// may, "security." extended attributes, and its holes), flushed to disk,
// renamed to target without replacing, and only then is the source removed,
// if it is still the file that was copied: an interrupted move leaves
// the source whole and at most a temporary, never a part of the
// file under target's name. On failure the source stays where it was,
// nothing of ours is left at target, and *error holds an errno value
// (EEXIST: something stands at target) or kChangedDuringMove. The listed
// temporaries a killed run left in target's folder go first.
bool moveNoReplace(const QString &source, const QString &target, int *error = nullptr);

// moveNoReplace of the one file expected (its device and inode, as a check
// found it): a rename is checked after the fact and put back when it moved
// another file, and a copy reads only through a descriptor that is that
// file. Another file at source: kChangedDuringMove, and nothing of it is
// left at target.
bool moveNoReplace(const QString &source, const QString &target, const FileIdentity &expected, int *error = nullptr);

// An entry held open by a descriptor that names the file itself, not its
// path (O_PATH, no link followed): for as long as it is held, its inode
// can't be given to another file, so what was checked through it stays
// that file, whatever the path names by now.
class HeldEntry
{
public:
    explicit HeldEntry(const QString &path);
    ~HeldEntry();
    HeldEntry(const HeldEntry &) = delete;
    HeldEntry &operator=(const HeldEntry &) = delete;

    // As fstat shows it through the descriptor; invalid when nothing could
    // be opened.
    const FileIdentity &identity() const { return m_identity; }

private:
    int m_fd = -1;
    FileIdentity m_identity;
};

// rename(2) that fails with EEXIST instead of replacing, and never copies:
// EXDEV when the two lie on different file systems.
bool renameNoReplace(const QString &source, const QString &target, int *error = nullptr);

// The same into the folder open as folder (a descriptor), under name: the
// folder that was checked, whatever its path names by now.
bool renameNoReplaceInto(const QString &source, int folder, const QString &name, int *error = nullptr);

// The cross-device half of moveNoReplace, usable on any pair of paths.
bool moveByCopy(const QString &source, const QString &target, int *error = nullptr);

// Copies the regular file source (read through a link) to a new entry
// target, keeping its modification time. Never replaces and never follows a
// link at target; a failed copy leaves nothing at target.
bool copyFileNoReplace(const QString &source, const QString &target, int *error = nullptr);

// unlink(2) of one entry that is not a folder; *error says why it failed.
bool removeEntry(const QString &path, int *error = nullptr);

// Makes the folder path and any missing folders above it (as mkdir -p
// does). True when a folder stands at path afterwards; *error says why not.
bool makeFolderPath(const QString &path, int *error = nullptr);

// Makes the folder path private to its owner (mode 0700), with any missing
// folders above it made as usual. True when a folder (not a link to one)
// stands at path afterwards.
bool makePrivateFolder(const QString &path, int *error = nullptr);

// rename(2): replaces target. Only for entries the program made itself
// under a temporary name.
bool renameReplacing(const QString &source, const QString &target, int *error = nullptr);

// The one whole-file writer of the program's own files in the data folder
// and the backup folder (settings, the backup index, the log). Replaces the
// entry at path by a regular file holding bytes, all or nothing: written
// under a temporary name beside it (mode 0600, locked before the name
// appears), flushed, then renamed over path. The name is replaced, never
// written through, so a link standing at path goes and what it pointed to
// stays as it was. The listed temporaries a killed run left beside it go
// first.
bool writeFileReplacing(const QString &path, const QByteArray &bytes, int *error = nullptr);

// Moves the entry at path aside to "<path><marker><yyyyMMdd_HHmmss>" (then
// "-2", "-3" ... when taken), never replacing anything: a damaged file the
// program is about to start afresh stays for the user. The new path, or
// empty when nothing was moved.
QString moveAsideNoReplace(const QString &path, const QString &marker);

// What readRegularFile found.
enum class RegularFileRead {
    Read,       // content holds the file
    Missing,    // no entry at path
    NotRegular, // a link, FIFO, device, socket or folder: never read
    TooLarge,   // above maxBytes
    Failed,     // the system refused (permission, I/O error): *error says why
};

// Reads the regular file at path whole, never through a link and never
// blocking on a FIFO, and at most the size it had when opened. maxBytes
// below 0: no bound. The program's own files are read only through here.
RegularFileRead readRegularFile(const QString &path, QByteArray &content, qint64 maxBytes = -1,
                                int *error = nullptr);

// A name beside the others in folder that is free at the time of the call
// (nothing is created): "<folder>/.kestro-<random>.<stem>.part", the stem
// shortened so that the name stays within 255 bytes.
QString temporaryNameIn(const QString &folder, const QString &stem);

// True for a file name that temporaryNameIn makes.
bool isTemporaryName(const QString &fileName);

// Test seam: the call that removes the source of a move by copy. Null
// restores unlink(2). Root can remove any file, so tests need this to see
// the path where the source stays.
using UnlinkFunction = int (*)(const char *path);
void setSourceUnlinkForTesting(UnlinkFunction unlinkFunction);

// Test seam: called with the bytes copied so far after every block of a
// copy, so that a test can stop or kill a copy halfway. Null: no call.
using CopyProgressHook = void (*)(qint64 copied);
void setCopyProgressHookForTesting(CopyProgressHook hook);

} // namespace KestroPlatform
