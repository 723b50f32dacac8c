#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The program's own ingredient of the log key; the settings key
// "logKeyLabel" defaults to it. Changing it makes every existing log
// unreadable.
constexpr char kDefaultLogKeyLabel[] = "Kestro-OperationLog-Key01";
static_assert(sizeof(kDefaultLogKeyLabel) - 1 == 25, "the log key label is 25 ASCII characters");

struct OperationLogEntry {
    qint64 timeMs = 0; // "t": milliseconds since 1970 UTC
    QString action;    // "a"
    QString detail;    // "d"
};

// The encrypted record of what the program did, "ops.log.enc": a fresh
// 16-byte IV, then AES-256-CBC (PKCS#7 padding) of the compact JSON array of
// entries, oldest first. The key is SHA-256 of the machine id followed by
// the key label. Both ingredients are readable by any local user and there
// is no MAC, so the log is kept from casual reading, not from the machine's
// users, and tampering shows only where the padding breaks. Appends and
// rewrites hold an exclusive lock on "<path>.lock", so that processes
// sharing the data folder lose none of each other's entries.
class OperationLog
{
public:
    // keyLabel: the setting logKeyLabel.
    explicit OperationLog(const QString &path, const QString &keyLabel = QString::fromLatin1(kDefaultLogKeyLabel));

    // Adds one entry stamped now and rewrites the log whole. A log that is
    // there but can't be read (another machine, another label, damage) is
    // first renamed aside to "<path>.unreadable-<stamp>" rather than lost. False
    // when nothing was written; the previous file is then as it was.
    bool append(const QString &action, const QString &detail);
    // Oldest first; a missing or unreadable log is empty.
    QList<OperationLogEntry> readAll() const;
    // Replaces the log with the entries; false when it was not written.
    bool writeAll(const QList<OperationLogEntry> &entries) const;

    // The lock file beside the log.
    QString lockPath() const;

    QString path;
    QString keyLabel;
    // Seams for tests: the machine id (QSysInfo::machineUniqueId() when
    // unset) and the IV source (the system's generator when unset).
    std::optional<QByteArray> machineId;
    std::function<bool(QByteArray &iv)> ivSource;

private:
    enum class ReadState { Missing, Read, Unreadable };
    ReadState read(QList<OperationLogEntry> &entries) const;
    bool writeLocked(const QList<OperationLogEntry> &entries) const;
    QByteArray deriveKey() const;
    QByteArray encryptBlob(const QByteArray &plain) const;
    bool decryptBlob(const QByteArray &blob, QByteArray &plain) const;
};
