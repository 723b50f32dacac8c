#include "services/backupstore.h"

#include "platform/filelock.h"
#include "platform/filemoves.h"
#include "services/appsettings.h"
#include "services/failurereason.h"
#include "services/language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QUuid>

#include <cerrno>

namespace {

const QString kIndexName = QStringLiteral("backup_index.json");
// "backup_index.json.journals/<random>": one journal per batch in progress,
// in a folder of their own so that finding them doesn't mean listing every
// backed-up file.
const QString kJournalFolderSuffix = QStringLiteral(".journals");
// How many moves a batch folds into the index at a time: each write costs
// the whole index, and the journal covers what lies between.
constexpr int kRecordsPerIndexWrite = 256;

RestoreCheckedHook g_restoreCheckedHook = nullptr;

// The longest file name most Linux file systems take, in bytes.
constexpr int kNameMaxBytes = 255;

int encodedLength(const QString &text)
{
    return int(QFile::encodeName(text).size());
}

// Shortens name to at most budget bytes, cutting the stem and keeping the
// suffix (unless the suffix alone is most of the budget).
QString fitName(const QString &name, int budget)
{
    if (encodedLength(name) <= budget)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString stem = dot > 0 ? name.left(dot) : name;
    QString suffix = dot > 0 ? name.mid(dot) : QString();
    if (encodedLength(suffix) > budget / 2) {
        stem = name;
        suffix.clear();
    }
    const int stemBudget = budget - encodedLength(suffix);
    while (!stem.isEmpty() && encodedLength(stem) > stemBudget) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem + suffix;
}

QJsonObject toJson(const BackupRecord &r)
{
    QJsonObject o;
    o.insert(QStringLiteral("original"), r.original);
    o.insert(QStringLiteral("backup"), r.backup);
    o.insert(QStringLiteral("size"), double(r.size));
    o.insert(QStringLiteral("at"), double(r.at));
    // As text: a double holds neither an inode nor a time in ns exactly.
    if (r.inode != 0) {
        o.insert(QStringLiteral("inode"), QString::number(r.inode));
        o.insert(QStringLiteral("mtimeNs"), QString::number(r.modifiedNs));
    }
    return o;
}

BackupRecord fromJson(const QJsonValue &value)
{
    BackupRecord r;
    const QJsonObject o = value.toObject();
    r.original = o.value(QStringLiteral("original")).toString();
    r.backup = o.value(QStringLiteral("backup")).toString();
    r.size = jsonToInt64Trunc(o.value(QStringLiteral("size")), 0);
    r.at = jsonToInt64Trunc(o.value(QStringLiteral("at")), 0);
    r.inode = o.value(QStringLiteral("inode")).toString().toULongLong();
    r.modifiedNs = o.value(QStringLiteral("mtimeNs")).toString().toLongLong();
    return r;
}

// The record takes the copy's identity as it stands now.
void measureCopy(BackupRecord &record)
{
    const KestroPlatform::FileIdentity id = KestroPlatform::fileIdentity(record.backup);
    record.size = id.size;
    record.inode = id.regular ? id.inode : 0;
    record.modifiedNs = id.modifiedNs;
}

// True when the copy is still the one the record's move left there.
bool isRecordedCopy(const BackupRecord &record, const KestroPlatform::FileIdentity &id)
{
    return record.inode != 0 && id.inode == record.inode && id.size == record.size
        && id.modifiedNs == record.modifiedNs;
}

} // namespace

BackupStore::BackupStore(const QString &backupRoot, const QString &dataFolder)
    : m_backupRoot(backupRoot)
    , m_dataFolder(dataFolder)
{
}

void BackupStore::setRoot(const QString &backupRoot)
{
    m_backupRoot = backupRoot;
}

QString BackupStore::root() const
{
    const QString chosen = m_backupRoot.isEmpty() && !m_dataFolder.isEmpty()
            ? m_dataFolder + QStringLiteral("/Backup")
            : m_backupRoot;
    return QDir::isAbsolutePath(chosen) ? QDir::cleanPath(chosen) : QString();
}

QString BackupStore::indexPath() const
{
    const QString folder = root();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + kIndexName;
}

QString BackupStore::backupFilePath(const QString &source) const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    const int fixedBytes = encodedLength(stamp) + encodedLength(tag) + 4;
    const QString name = fitName(QFileInfo(source).fileName(), kNameMaxBytes - fixedBytes);
    // One-pass fill: a "%1" inside the file name stays literal.
    return root() + QLatin1Char('/') + QStringLiteral("%1__%2__%3").arg(stamp, tag, name);
}

bool BackupStore::ensureRoot(int *error) const
{
    const QString folder = root();
    if (folder.isEmpty()) {
        if (error)
            *error = ENOENT;
        return false;
    }
    if (QFileInfo(folder).isDir())
        return true;
    // The folder holds the user's files: private to the user, as the data folder is.
    return KestroPlatform::makePrivateFolder(folder, error);
}

BackupStore::IndexState BackupStore::loadIndex(QList<BackupRecord> &records) const
{
    records.clear();
    const QString path = indexPath();
    if (path.isEmpty() || !KestroPlatform::entryExists(path))
        return IndexState::Missing;
    // Only a regular file is the index: a link (to whatever file) is damage,
    // kept aside and never followed.
    // It grows with every batch by design, so it has no size bound.
    QByteArray content;
    const KestroPlatform::RegularFileRead read = KestroPlatform::readRegularFile(path, content);
    if (read == KestroPlatform::RegularFileRead::Missing)
        return IndexState::Missing;
    if (read != KestroPlatform::RegularFileRead::Read)
        return IndexState::Damaged;
    const QJsonDocument doc = QJsonDocument::fromJson(content);
    if (!doc.isArray())
        return IndexState::Damaged;
    const QJsonArray array = doc.array();
    records.reserve(array.size());
    for (const QJsonValue &v : array)
        records.append(fromJson(v));
    return IndexState::Valid;
}

// A damaged index is kept under another name, so that the files it lists
// can still be found by hand after a new index starts.
bool BackupStore::setDamagedIndexAside() const
{
    return !KestroPlatform::moveAsideNoReplace(indexPath(), QStringLiteral(".corrupt-")).isEmpty();
}

QString BackupStore::journalFolder() const
{
    const QString index = indexPath();
    return index.isEmpty() ? QString() : index + kJournalFolderSuffix;
}

QString BackupStore::lockPath() const
{
    return indexPath() + QStringLiteral(".lock");
}

std::vector<BackupStore::Journal> BackupStore::orphanJournals() const
{
    std::vector<Journal> orphans;
    const QString folder = journalFolder();
    if (folder.isEmpty() || !KestroPlatform::fileIdentity(folder).directory)
        return orphans;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        Journal journal;
        // A batch in progress holds its journal's lock; a free one was left
        // by a batch that ended without folding it in (killed, or its index
        // write failed).
        if (!journal.lock.tryLockExisting(folder + QLatin1Char('/') + name))
            continue;
        for (const QByteArray &line : journal.lock.readAll().split('\n')) {
            const QJsonDocument doc = QJsonDocument::fromJson(line);
            if (doc.isObject())
                journal.records.append(fromJson(doc.object()));
        }
        orphans.push_back(std::move(journal));
    }
    return orphans;
}

// Adds the records whose backup is not listed yet. A journal line is written
// before its move, so a journal's record counts only when its file is there;
// its size is then measured afresh.
bool BackupStore::mergeRecords(QList<BackupRecord> &records, const QList<BackupRecord> &more, bool fromJournal) const
{
    QSet<QString> listed;
    for (const BackupRecord &r : records)
        listed.insert(r.backup);
    bool changed = false;
    for (BackupRecord r : more) {
        if (listed.contains(r.backup))
            continue;
        if (fromJournal) {
            const KestroPlatform::FileIdentity id = KestroPlatform::fileIdentity(r.backup);
            if (!id.regular)
                continue;
            // The line holds the source's identity, which a rename keeps:
            // it stays, so that a copy changed since fails the restore's
            // check. A line of an older version gets the size measured now.
            if (r.inode == 0)
                r.size = id.size;
        }
        listed.insert(r.backup);
        records.append(r);
        changed = true;
    }
    return changed;
}

QList<BackupRecord> BackupStore::readIndex() const
{
    QList<BackupRecord> records;
    loadIndex(records);
    for (const Journal &journal : orphanJournals())
        mergeRecords(records, journal.records, true);
    return records;
}

bool BackupStore::writeIndex(const QList<BackupRecord> &records, int *error) const
{
    const KestroPlatform::FileIdentity existing = KestroPlatform::fileIdentity(indexPath());
    if (existing.valid && !existing.regular && !setDamagedIndexAside()) {
        if (error)
            *error = EEXIST;
        return false;
    }
    QJsonArray array;
    for (const BackupRecord &r : records)
        array.append(toJson(r));
    return KestroPlatform::writeFileReplacing(indexPath(), QJsonDocument(array).toJson(QJsonDocument::Compact),
                                              error);
}

// One read-modify-write of the index under its lock: the records of left
// journals and the batch's own are added, and the journals folded in go.
bool BackupStore::commit(const QList<BackupRecord> &added, int *error) const
{
    KestroPlatform::FileLock lock;
    if (!lock.lock(lockPath(), error))
        return false;
    const std::vector<Journal> orphans = orphanJournals();
    if (added.isEmpty() && orphans.empty())
        return true; // nothing to add: the index isn't even read
    QList<BackupRecord> records;
    const IndexState state = loadIndex(records);
    // A damaged index is kept under another name, so that the files it
    // lists can still be found by hand after a new index starts.
    if (state == IndexState::Damaged && !setDamagedIndexAside()) {
        if (error)
            *error = EEXIST;
        return false;
    }
    bool changed = state == IndexState::Damaged;
    for (const Journal &journal : orphans)
        changed |= mergeRecords(records, journal.records, true);
    changed |= mergeRecords(records, added, false);
    if (changed && !writeIndex(records, error))
        return false;
    for (const Journal &journal : orphans)
        QFile::remove(journal.lock.path());
    return true;
}

BackupMoveResult BackupStore::moveToBackup(const QStringList &files, const FileProgressCallback &progress)
{
    BackupMoveResult result;
    if (files.isEmpty())
        return result;
    const int n = int(files.size());
    const auto report = [&](int done) { return !progress || progress(done, n); };
    const auto failed = [](const QString &path, const QString &reason) {
        return withReason(trText("无法移动到备份目录: %1").arg(path), reason);
    };

    // Each move is recorded in this batch's journal before it is made, so a
    // file in the folder always has its record, whatever stops the batch.
    KestroPlatform::FileLock journal;
    int journalError = 0;
    if (ensureRoot(&journalError) && KestroPlatform::makePrivateFolder(journalFolder(), &journalError)) {
        for (int attempt = 0; attempt < 8 && !journal.isLocked(); ++attempt) {
            if (!journal.createLocked(journalFolder() + QLatin1Char('/')
                                              + QString::number(QRandomGenerator::global()->generate64(), 36),
                                      &journalError)
                && journalError != EEXIST)
                break;
        }
    }
    if (!journal.isLocked()) {
        const QString reason = root().isEmpty() ? trText("备份文件夹不是完整路径") : failureReason(journalError);
        for (const QString &file : files)
            result.errors.append(failed(file, reason));
        report(n);
        return result;
    }
    commit({}); // what earlier batches left goes in first

    QList<BackupRecord> pending;
    bool indexWritten = true;
    int indexError = 0;
    const auto fold = [&] {
        indexWritten = commit(pending, &indexError);
        if (indexWritten) {
            pending.clear();
            journal.truncate();
        }
    };
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < n; ++i) {
        if (!report(i))
            break;
        const QString &source = files.at(i);
        // The source's identity is the copy's after a rename; a copy made
        // across file systems has no other link, so no check needs it.
        const KestroPlatform::FileIdentity sourceId = KestroPlatform::fileIdentity(source);
        BackupRecord record { source, backupFilePath(source), sourceId.size, at,
                              sourceId.regular ? sourceId.inode : 0, sourceId.modifiedNs };
        const QByteArray line = QJsonDocument(toJson(record)).toJson(QJsonDocument::Compact) + '\n';
        // The move never replaces an entry and cleans up only its own copy.
        int error = 0;
        if (!journal.append(line, &error)) {
            result.errors.append(failed(source, failureReason(error)));
        } else if (KestroPlatform::moveNoReplace(source, record.backup, &error)) {
            measureCopy(record);
            pending.append(record);
            ++result.moved;
            if (pending.size() >= kRecordsPerIndexWrite)
                fold();
        } else {
            result.errors.append(moveFailure(trText("无法移动到备份目录: %1").arg(source), source, error));
        }
        if (!report(i + 1))
            break;
    }
    if (!pending.isEmpty() || !indexWritten)
        fold();
    if (indexWritten) {
        QFile::remove(journal.path());
    } else {
        // The journal stays as the batch's record: readIndex lists it and
        // the next batch or restore folds it into the index.
        result.errors.append(withReason(trText("无法写入备份索引: %1").arg(indexPath()), indexError)
                             + QLatin1Char('\n') + trText("已移动的文件在备份文件夹中，可以从那里恢复。"));
    }
    journal.unlock();
    report(n);
    return result;
}

// Checks the record and moves its file back; the caller holds the lock.
bool BackupStore::restoreFileLocked(const BackupRecord &record, QString *message) const
{
    const auto fail = [&](const QString &reason) {
        *message = withReason(trText("恢复失败: %1").arg(record.original), reason);
        return false;
    };

    // The index is a file anyone with access to the folder can edit: restore
    // only a plain file of the folder itself, to an absolute path. A NUL
    // would cut the path short at the system call; a second hard link may
    // be a file outside the folder (unless the copy is still the one the
    // record's move left); and the index's own files are refused in any
    // letter case, as a FAT backup drive folds case.
    const QString folder = root();
    const QString backup = QDir::cleanPath(record.backup);
    const QFileInfo backupInfo(backup);
    // Checked through the descriptor, which keeps the copy's inode from
    // being given to another file until the move; the move then takes only
    // that file, whatever stands at the name by then.
    const KestroPlatform::HeldEntry held(backup);
    const KestroPlatform::FileIdentity &backupId = held.identity();
    // Said apart from the refusals below: the user can see the copy is gone
    // from the backup folder, and nothing else is wrong with the record.
    if (!folder.isEmpty() && QDir::isAbsolutePath(backup) && !backup.contains(QChar(0)) && !backupId.valid
        && !KestroPlatform::entryExists(backup)) {
        *message = trText("备份副本已不在备份文件夹中，无法恢复: %1").arg(record.original);
        return false;
    }
    if (folder.isEmpty() || !QDir::isAbsolutePath(record.original) || !QDir::isAbsolutePath(backup)
        || record.original.contains(QChar(0)) || backup.contains(QChar(0))
        || backupInfo.fileName().startsWith(kIndexName, Qt::CaseInsensitive) || !backupId.valid
        || !backupId.regular
        || QFileInfo(backupInfo.absolutePath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath())
        return fail(trText("备份索引中的记录无效"));
    if (backupId.linkCount > 1 && !isRecordedCopy(record, backupId))
        return fail(trText("备份副本另有硬链接，且不是备份时记录的文件"));

    const QString original = QDir::cleanPath(record.original);
    int error = 0;
    const QString originalFolder = QFileInfo(original).absolutePath();
    if (!KestroPlatform::makeFolderPath(originalFolder, &error))
        return fail(failureReason(error));
    const QString occupied = trText("原路径已存在文件，已取消恢复: %1").arg(record.original);
    if (KestroPlatform::entryExists(original)) {
        *message = occupied;
        return false;
    }
    if (g_restoreCheckedHook)
        g_restoreCheckedHook(backup);
    if (!KestroPlatform::moveNoReplace(backup, original, backupId, &error)) {
        // Changed during the move: the copy is what stays, in the backup folder.
        *message = error == EEXIST ? occupied : moveFailure(trText("恢复失败: %1").arg(record.original), backup, error);
        return false;
    }
    return true;
}

// Drops the records of restored files; the caller holds the lock.
void BackupStore::dropRecordsLocked(const QSet<QString> &restoredBackups) const
{
    QList<BackupRecord> records;
    if (restoredBackups.isEmpty() || loadIndex(records) == IndexState::Damaged)
        return; // a damaged index is left as it is for the next batch to keep aside
    // A record read from a left journal is folded in, so that it goes too.
    const std::vector<Journal> orphans = orphanJournals();
    for (const Journal &journal : orphans)
        mergeRecords(records, journal.records, true);
    const qsizetype before = records.size();
    records.removeIf([&](const BackupRecord &r) { return restoredBackups.contains(r.backup); });
    if ((records.size() != before || !orphans.empty()) && writeIndex(records)) {
        for (const Journal &journal : orphans)
            QFile::remove(journal.lock.path());
    }
}

BackupRestoreResult BackupStore::restoreAll(const QList<BackupRecord> &records, const FileProgressCallback &progress)
{
    BackupRestoreResult result;
    if (records.isEmpty())
        return result;
    const int n = int(records.size());
    const auto report = [&](int done) { return !progress || progress(done, n); };

    // Held to the end: another process restoring the same records, or
    // writing the index, waits.
    KestroPlatform::FileLock lock;
    int lockError = ENOENT;
    const bool locked = !root().isEmpty() && lock.lock(lockPath(), &lockError);
    QSet<QString> restored;
    for (int i = 0; i < n; ++i) {
        if (!report(i))
            break;
        const BackupRecord &record = records.at(i);
        QString message = withReason(trText("恢复失败: %1").arg(record.original), lockError);
        if (locked && restoreFileLocked(record, &message)) {
            ++result.restored;
            restored.insert(record.backup);
            if (restored.size() >= kRecordsPerIndexWrite) {
                dropRecordsLocked(restored);
                restored.clear();
            }
        } else {
            result.errors.append(message);
        }
        if (!report(i + 1))
            break;
    }
    dropRecordsLocked(restored);
    report(n);
    return result;
}

bool BackupStore::restore(const BackupRecord &record, QString *message)
{
    const BackupRestoreResult result = restoreAll({ record }, {});
    if (result.restored == 1)
        return true;
    if (message && !result.errors.isEmpty())
        *message = result.errors.constFirst();
    return false;
}

void setRestoreCheckedHookForTesting(RestoreCheckedHook hook)
{
    g_restoreCheckedHook = hook;
}
