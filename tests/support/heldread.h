#pragma once

#include "platform/filereader.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSemaphore>

// Holds the read of every file named "held" right after its open, until the
// test lets it go, so that a stop is certain to come in the middle of it.
class HeldRead
{
public:
    HeldRead() { KestroPlatform::setOpenHookForTesting(&hook); }
    ~HeldRead()
    {
        KestroPlatform::setOpenHookForTesting(nullptr);
        release();
    }
    bool waitOpened() { return opened().tryAcquire(1, 30000); }
    void release()
    {
        if (!m_released)
            go().release();
        m_released = true;
    }

private:
    static QSemaphore &opened()
    {
        static QSemaphore s;
        return s;
    }
    static QSemaphore &go()
    {
        static QSemaphore s;
        return s;
    }
    static void hook(const QByteArray &path)
    {
        if (path.endsWith("/held")) {
            opened().release();
            go().acquire();
        }
    }

    bool m_released = false;
};

// Bytes this process has read so far through read(2) and its kin.
inline qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// A file of size bytes that takes no disk: a hole from end to end.
inline bool makeSparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(size);
}
