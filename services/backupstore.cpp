#include "services/backupstore.h"

#include "platform/filemoves.h"
#include "services/appsettings.h"
#include "services/language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cerrno>

namespace {

const QString kIndexName = QStringLiteral("backup_index.json");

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
    return r;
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

bool BackupStore::ensureRoot() const
{
    const QString folder = root();
    if (folder.isEmpty())
        return false;
    if (QFileInfo(folder).isDir())
        return true;
    // The folder holds the user's files: private to the user, as the data folder is.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(folder).isDir();
}

BackupStore::IndexState BackupStore::loadIndex(QList<BackupRecord> &records) const
{
    records.clear();
    const QString path = indexPath();
    if (path.isEmpty() || !KestroPlatform::entryExists(path))
        return IndexState::Missing;
    // Only a regular file is the index: a link (to whatever file) is damage,
    // kept aside and never followed.
    QByteArray content;
    if (!KestroPlatform::readRegularFile(path, content))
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
    const QString base = indexPath() + QStringLiteral(".corrupt-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        int error = 0;
        if (KestroPlatform::moveNoReplace(indexPath(), aside, &error))
            return true;
        if (error != EEXIST)
            return false;
    }
    return false;
}

QList<BackupRecord> BackupStore::readIndex() const
{
    QList<BackupRecord> records;
    loadIndex(records);
    return records;
}

bool BackupStore::writeIndex(const QList<BackupRecord> &records) const
{
    if (!ensureRoot())
        return false;
    const KestroPlatform::FileIdentity existing = KestroPlatform::fileIdentity(indexPath());
    if (existing.valid && !existing.regular && !setDamagedIndexAside())
        return false;
    QJsonArray array;
    for (const BackupRecord &r : records)
        array.append(toJson(r));
    return KestroPlatform::writeFileReplacing(indexPath(), QJsonDocument(array).toJson(QJsonDocument::Compact));
}

BackupMoveResult BackupStore::moveToBackup(const QStringList &files, const FileProgressCallback &progress)
{
    BackupMoveResult result;
    if (files.isEmpty())
        return result;
    const int n = int(files.size());
    const auto report = [&](int done) { return !progress || progress(done, n); };

    QList<BackupRecord> records;
    bool usable = ensureRoot();
    if (usable && loadIndex(records) == IndexState::Damaged)
        usable = setDamagedIndexAside();
    if (!usable) {
        // Without a folder and an index to record the moves in, nothing moves.
        for (const QString &file : files)
            result.errors.append(trText("无法移动到备份目录: %1").arg(file));
        report(n);
        return result;
    }

    KestroPlatform::removeStaleTemporaries(root());
    const qint64 at = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < n; ++i) {
        if (!report(i))
            break;
        const QString &source = files.at(i);
        const QString backup = backupFilePath(source);
        // The move never replaces an entry and cleans up only its own copy.
        if (KestroPlatform::moveNoReplace(source, backup)) {
            records.append({ source, backup, QFileInfo(backup).size(), at });
            ++result.moved;
        } else {
            result.errors.append(trText("无法移动到备份目录: %1").arg(source));
        }
        if (!report(i + 1))
            break;
    }
    if (!writeIndex(records))
        result.errors.append(trText("无法移动到备份目录: %1").arg(indexPath()));
    report(n);
    return result;
}

bool BackupStore::restore(const BackupRecord &record, QString *message)
{
    const auto fail = [&](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    const QString restoreFailed = trText("恢复失败: %1").arg(record.original);

    // The index is a file anyone with access to the folder can edit: restore
    // only a plain file of the folder itself, to an absolute path.
    const QString folder = root();
    const QString backup = QDir::cleanPath(record.backup);
    const QFileInfo backupInfo(backup);
    const KestroPlatform::FileIdentity backupId = KestroPlatform::fileIdentity(backup);
    if (folder.isEmpty() || !QDir::isAbsolutePath(record.original) || !QDir::isAbsolutePath(backup)
        || backupInfo.fileName().startsWith(kIndexName) || !backupId.valid || !backupId.regular
        || QFileInfo(backupInfo.absolutePath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath())
        return fail(restoreFailed);

    const QString original = QDir::cleanPath(record.original);
    QDir().mkpath(QFileInfo(original).absolutePath());
    // What an interrupted restore left beside the original goes first.
    KestroPlatform::removeStaleTemporaries(QFileInfo(original).absolutePath());
    const QString occupied = trText("原路径已存在文件，已取消恢复: %1").arg(record.original);
    if (KestroPlatform::entryExists(original))
        return fail(occupied);
    int error = 0;
    if (!KestroPlatform::moveNoReplace(backup, original, &error))
        return fail(error == EEXIST ? occupied : restoreFailed);

    QList<BackupRecord> records;
    if (loadIndex(records) == IndexState::Valid) {
        records.removeIf([&](const BackupRecord &r) { return r.backup == record.backup; });
        writeIndex(records);
    }
    return true;
}
