#pragma once

#include "platform/filelock.h"
#include "services/fileoperations.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// One file moved into the backup folder.
struct BackupRecord {
    QString original; // where the file was, as handed in
    QString backup;   // where it is now, inside the backup folder
    qint64 size = 0;  // bytes, measured after the move
    qint64 at = 0;    // ms since 1970 UTC; one value per batch
    // The backup copy as the move left it (with size above). A copy with
    // other hard links is restored only when all three still match; 0 (a
    // record of an older version): such a copy is refused.
    quint64 inode = 0;
    qint64 modifiedNs = 0;
};

struct BackupMoveResult {
    int moved = 0;
    QStringList errors; // one translated message per failed file
};

struct BackupRestoreResult {
    int restored = 0;
    QStringList errors; // one translated message per record not restored
};

// The undo of removals: files moved under unique names into the backup
// folder, each move recorded in "backup_index.json" there, and moved back
// on request. Nothing is cached; every call reads the index afresh.
//
// Each read-modify-write of the index holds an exclusive lock on
// "backup_index.json.lock", so processes sharing the folder keep each
// other's records. A batch writes each record to a journal of its own
// (in "backup_index.json.journals") before the move, and folds the journal
// into the index every so many files and at its end. A journal left by a
// batch that was killed, or whose index write failed, is read by readIndex
// and folded in by the next batch or restore.
class BackupStore
{
public:
    // backupRoot is the backup-folder setting. An empty one means the folder
    // "Backup" in dataFolder; a relative one is refused (root() is empty and
    // every operation fails with its message), never resolved against the
    // working folder.
    explicit BackupStore(const QString &backupRoot = QString(), const QString &dataFolder = QString());

    void setRoot(const QString &backupRoot);
    QString root() const; // the folder in use, clean; empty when there is none

    QString indexPath() const;
    // A new path in the folder: "yyyyMMdd_HHmmss__<8 hex>__<name>", with the
    // name's stem shortened where the whole would pass 255 bytes.
    QString backupFilePath(const QString &source) const;

    BackupMoveResult moveToBackup(const QStringList &files, const FileProgressCallback &progress);
    // Moves the record's file back to its original path, which must be free;
    // the record's backup path must be a file of the backup folder itself,
    // with no other hard link unless it is still the copy the record names.
    // Only the copy so checked is moved: another file put at its name in
    // the meantime stays there, and the record stays.
    bool restore(const BackupRecord &record, QString *message = nullptr);
    // restore for many records: one lock and one index write for the lot
    // (and one every so many files), where record by record each restore
    // rewrites the whole index. Progress as moveToBackup reports it.
    BackupRestoreResult restoreAll(const QList<BackupRecord> &records, const FileProgressCallback &progress);

    // The index's records in file order (none when it is missing or
    // damaged), then those of left journals whose files are there.
    QList<BackupRecord> readIndex() const;
    // Writes the whole index atomically, replacing a link at its name rather
    // than writing through it; false (with *error when not null) when it
    // could not be committed. The caller holds the store's lock, as every
    // read-modify-write of the store does.
    bool writeIndex(const QList<BackupRecord> &records, int *error = nullptr) const;

private:
    struct Journal {
        KestroPlatform::FileLock lock;
        QList<BackupRecord> records;
    };
    enum class IndexState { Missing, Valid, Damaged };
    IndexState loadIndex(QList<BackupRecord> &records) const;
    QString lockPath() const;
    QString journalFolder() const;
    std::vector<Journal> orphanJournals() const;
    bool mergeRecords(QList<BackupRecord> &records, const QList<BackupRecord> &more, bool fromJournal) const;
    bool commit(const QList<BackupRecord> &added, int *error = nullptr) const;
    bool restoreFileLocked(const BackupRecord &record, QString *message) const;
    void dropRecordsLocked(const QSet<QString> &restoredBackups) const;
    bool setDamagedIndexAside() const;
    bool ensureRoot(int *error = nullptr) const;

    QString m_backupRoot;
    QString m_dataFolder;
};

// Test seam: called with the backup copy's path between a restore's check
// of the copy and its move, so that a test can put another file at that
// name in that moment. Null: no call.
using RestoreCheckedHook = void (*)(const QString &backup);
void setRestoreCheckedHookForTesting(RestoreCheckedHook hook);
