#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away folder tree for engine tests. Paths given as rel are relative
// to root(); every call returns the absolute path it made.
class TempTree
{
public:
    TempTree();
    ~TempTree();

    QString root() const;
    QString path(const QString &rel) const;

    QString mkdir(const QString &rel);
    QString write(const QString &rel, const QByteArray &content = {});
    // A file made of three regions, so that each pass can be shown to split
    // files differing only in one of them.
    QString write(const QString &rel, const QByteArray &head, const QByteArray &middle, const QByteArray &tail);
    // A name given as raw bytes (for names that are not valid UTF-8).
    QByteArray writeRaw(const QByteArray &relBytes, const QByteArray &content = {});
    QByteArray mkdirRaw(const QByteArray &relBytes);

    bool hardLink(const QString &existingRel, const QString &newRel);
    bool symlink(const QString &target, const QString &linkRel);
    bool fifo(const QString &rel);
    bool socket(const QString &rel);
    // Sets the modification (and access) time.
    bool setModified(const QString &rel, qint64 seconds, long nanoseconds = 0);

    // n bytes of a pattern seeded by seed: equal seeds give equal bytes.
    static QByteArray bytes(qint64 n, int seed = 0);

private:
    QTemporaryDir m_dir;
};
