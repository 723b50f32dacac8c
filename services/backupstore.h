#pragma once

#include "services/fileoperations.h"

#include <QList>
#include <QString>
#include <QStringList>

// One file moved into the backup folder.
struct BackupRecord {
    QString original; // where the file was, as handed in
    QString backup;   // where it is now, inside the backup folder
    qint64 size = 0;  // bytes, measured after the move
    qint64 at = 0;    // ms since 1970 UTC; one value per batch
};

struct BackupMoveResult {
    int moved = 0;
    QStringList errors; // one translated message per failed file
};

// The undo of removals: files moved under unique names into the backup
// folder, each move recorded in "backup_index.json" there, and moved back
// on request. Nothing is cached; every call reads the index afresh.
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
    // the record's backup path must lie in the backup folder itself.
    bool restore(const BackupRecord &record, QString *message = nullptr);

    // Records in file order; empty when the index is missing or damaged.
    QList<BackupRecord> readIndex() const;
    // Writes the whole index atomically; false when it could not be committed.
    bool writeIndex(const QList<BackupRecord> &records) const;

private:
    enum class IndexState { Missing, Valid, Damaged };
    IndexState loadIndex(QList<BackupRecord> &records) const;
    bool setDamagedIndexAside() const;
    bool ensureRoot() const;

    QString m_backupRoot;
    QString m_dataFolder;
};
