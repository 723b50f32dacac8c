/*
 * Holds two process-wide settings behind static accessors, the folder path under a mutex and the
 * algorithm in an atomic, so they can be read and set from different threads.
 */
#include "core/enginesettings.h"

#include <QMutex>

#include <atomic>

namespace KestroCore {
namespace {

// Built on first use, so it is ready even for a call made during static initialization.
QMutex &dataDirectoryMutex()
{
    static QMutex mutex;
    return mutex;
}

QString &dataDirectoryValue()
{
    static QString value;
    return value;
}

std::atomic<int> &algorithmValue()
{
    static std::atomic<int> value {EngineSettings::Md5};
    return value;
}

} // namespace

QString EngineSettings::dataDirectory()
{
    QMutexLocker lock(&dataDirectoryMutex());
    return dataDirectoryValue();
}

void EngineSettings::setDataDirectory(const QString &path)
{
    QMutexLocker lock(&dataDirectoryMutex());
    dataDirectoryValue() = path;
}

int EngineSettings::contentHashAlgorithm()
{
    return algorithmValue().load() == Blake3 ? Blake3 : Md5;
}

void EngineSettings::setContentHashAlgorithm(int algorithm)
{
    algorithmValue().store(algorithm == Blake3 ? Blake3 : Md5);
}

} // namespace KestroCore
