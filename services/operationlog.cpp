#include "services/operationlog.h"

#include "platform/filelock.h"
#include "platform/filemoves.h"
#include "platform/logcipher.h"
#include "services/appsettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

using namespace KestroPlatform;

OperationLog::OperationLog(const QString &logPath, const QString &label)
    : path(logPath)
    , keyLabel(label)
{
}

QByteArray OperationLog::deriveKey() const
{
    // Derived afresh each time, never kept.
    QByteArray material = machineId ? *machineId : QSysInfo::machineUniqueId();
    material += keyLabel.toUtf8();
    return QCryptographicHash::hash(material, QCryptographicHash::Sha256);
}

QByteArray OperationLog::encryptBlob(const QByteArray &plain) const
{
    // A failed draw fails the write: a zero or repeated IV is never used.
    QByteArray iv;
    const bool drawn = ivSource ? ivSource(iv) : secureRandomBytes(kAesBlockBytes, iv);
    QByteArray cipher;
    if (!drawn || iv.size() != kAesBlockBytes || !aes256CbcEncrypt(deriveKey(), iv, plain, cipher))
        return QByteArray();
    return iv + cipher;
}

bool OperationLog::decryptBlob(const QByteArray &blob, QByteArray &plain) const
{
    if (blob.size() <= kAesBlockBytes)
        return false;
    return aes256CbcDecrypt(deriveKey(), blob.left(kAesBlockBytes), blob.mid(kAesBlockBytes), plain);
}

OperationLog::ReadState OperationLog::read(QList<OperationLogEntry> &entries) const
{
    entries.clear();
    // The log grows without a cap by design: no size bound. A link, a FIFO
    // or a device in its place is unreadable, kept aside by the next append.
    QByteArray blob;
    const RegularFileRead got = readRegularFile(path, blob);
    if (got == RegularFileRead::Missing)
        return ReadState::Missing;
    QByteArray plain;
    if (got != RegularFileRead::Read || !decryptBlob(blob, plain))
        return ReadState::Unreadable;
    const QJsonDocument doc = QJsonDocument::fromJson(plain);
    if (!doc.isArray())
        return ReadState::Unreadable;
    const QJsonArray array = doc.array();
    for (const QJsonValue &element : array) {
        const QJsonObject o = element.toObject();
        entries.append({jsonToInt64Trunc(o.value(QLatin1String("t")), 0), o.value(QLatin1String("a")).toString(),
                        o.value(QLatin1String("d")).toString()});
    }
    return ReadState::Read;
}

QList<OperationLogEntry> OperationLog::readAll() const
{
    QList<OperationLogEntry> entries;
    read(entries);
    return entries;
}

QString OperationLog::lockPath() const
{
    return path + QStringLiteral(".lock");
}

// Two processes (or two windows of one) append to the same log: each
// read-modify-write holds the lock, or one of them would drop the other's
// entries.
bool OperationLog::writeAll(const QList<OperationLogEntry> &entries) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    KestroPlatform::FileLock lock;
    return lock.lock(lockPath()) && writeLocked(entries);
}

bool OperationLog::writeLocked(const QList<OperationLogEntry> &entries) const
{
    QJsonArray array;
    for (const OperationLogEntry &e : entries) {
        QJsonObject o;
        o.insert(QLatin1String("t"), double(e.timeMs));
        o.insert(QLatin1String("a"), e.action);
        o.insert(QLatin1String("d"), e.detail);
        array.append(o);
    }
    const QByteArray blob = encryptBlob(QJsonDocument(array).toJson(QJsonDocument::Compact));
    if (blob.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileReplacing(path, blob);
}

bool OperationLog::append(const QString &action, const QString &detail)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    KestroPlatform::FileLock lock;
    if (!lock.lock(lockPath()))
        return false;
    QList<OperationLogEntry> entries;
    if (read(entries) == ReadState::Unreadable) {
        // Kept for the user (another machine's key may still read it). A
        // folder in the way, or what can't be moved aside, fails the write.
        if (fileIdentity(path).directory || moveAsideNoReplace(path, QStringLiteral(".unreadable-")).isEmpty())
            return false;
    }
    entries.append({QDateTime::currentMSecsSinceEpoch(), action, detail});
    return writeLocked(entries);
}
