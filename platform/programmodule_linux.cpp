/*
 * Resolves symbols from shared modules that are loaded on demand. A request takes one process-wide
 * lock, looks the module up by file name, and on a miss tries the candidate paths in order until
 * one loads. The outcome, handle or error text, stays in the table for the life of the process, so
 * a failed load isn't retried.
 */
#include "platform/programmodule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <dlfcn.h>

#include <mutex>

namespace KestroPlatform {
namespace {

struct Opened {
    void *handle = nullptr;
    QString error;
};

QStringList candidates(const QString &moduleFile)
{
    QStringList out;
    // The running binary's own path: /opt/k/bin/app with a library folder of lib gives
    // /opt/k/lib/kestro/ first, then /opt/k/bin/.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!program.isEmpty()) {
        const QDir bin = QFileInfo(program).absoluteDir();
        out.append(QDir::cleanPath(bin.filePath(QStringLiteral("../" KESTRO_MODULE_LIBDIR "/kestro/")) + QLatin1Char('/')
                                   + moduleFile));
        out.append(bin.filePath(moduleFile));
    }
    out.append(QStringLiteral(KESTRO_MODULE_BUILD_DIR "/") + moduleFile);
    out.removeDuplicates(); // a program in the build tree's first level
    return out;
}

Opened openModule(const QString &moduleFile)
{
    Opened o;
    QStringList reasons;
    for (const QString &path : candidates(moduleFile)) {
        // Absent files add no reason, so an empty list below means none was found; a file that
        // fails to load doesn't end the search.
        if (!QFileInfo(path).isFile())
            continue;
        // Always a path with a '/': dlopen then opens that file and searches
        // nothing.
        o.handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (o.handle)
            return o;
        reasons.append(QString::fromLocal8Bit(dlerror()));
    }
    o.error = reasons.isEmpty()
        ? QStringLiteral("%1 is in none of: %2").arg(moduleFile, candidates(moduleFile).join(QStringLiteral(", ")))
        : reasons.join(QStringLiteral("; "));
    return o;
}

} // namespace

void *programModuleSymbol(const QString &moduleFile, const char *symbol, QString *error)
{
    static std::mutex mutex;
    static QHash<QString, Opened> opened;
    // Held through the load too, so two threads can't both open a module.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = opened.find(moduleFile);
    if (it == opened.end())
        it = opened.insert(moduleFile, openModule(moduleFile));
    if (!it->handle) {
        if (error)
            *error = it->error;
        return nullptr;
    }
    void *found = dlsym(it->handle, symbol);
    if (!found && error)
        *error = QStringLiteral("%1 has no %2").arg(moduleFile, QString::fromLatin1(symbol));
    return found;
}

} // namespace KestroPlatform
