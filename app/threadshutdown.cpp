#include "app/threadshutdown.h"

#include <QThread>

bool stopOrDetachThread(QThread *thread, unsigned long timeoutMs)
{
    if (!thread)
        return true;
    thread->quit();
    if (thread->wait(timeoutMs))
        return true;
    // Destroying a running QThread aborts the process. Should it finish in the
    // instant before this connection, it is merely leaked.
    thread->setParent(nullptr);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    return false;
}
