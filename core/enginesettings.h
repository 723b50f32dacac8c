#pragma once

#include <QString>

namespace KestroCore {

// The two settings the engine reads while a scan runs: the data folder (for
// its caches) and the content-hash algorithm. The settings object keeps
// them current; tests and benchmarks set them directly. Safe to read from
// any thread.
class EngineSettings
{
public:
    enum ContentHashAlgorithm : int { Md5 = 0, Blake3 = 1 };

    static QString dataDirectory();
    static void setDataDirectory(const QString &path);

    // Md5 (0) or Blake3 (1); any other stored value reads as Md5.
    static int contentHashAlgorithm();
    static void setContentHashAlgorithm(int algorithm);
};

} // namespace KestroCore
