#pragma once

#include <QString>

namespace KestroPlatform {

// MediaInfoLib, opened at run time through its flat C interface. The
// library is looked up once per process by its soname on the system search
// path only, never in the working folder. Without it every handle is null
// and reads nothing.

// Loads the library on the first call (thread-safe); true when it is there.
bool mediaInfoAvailable();

// Test hook: the soname the first load opens. Has no effect once a load was
// tried.
void setMediaInfoLibraryName(const QByteArray &soname);

// One parser, borrowed from a process-wide set for the handle's lifetime, so
// that no two threads ever use it at once.
class MediaInfoHandle
{
public:
    enum StreamKind : int { General = 0, Video = 1, Image = 5 };

    MediaInfoHandle();
    ~MediaInfoHandle();
    MediaInfoHandle(const MediaInfoHandle &) = delete;
    MediaInfoHandle &operator=(const MediaInfoHandle &) = delete;

    bool isNull() const { return m_handle == nullptr; }

    // Parses the file's headers. The file is read by us and fed to the
    // parser, so any name works whatever the process locale. False when the
    // handle is null, the file is no readable regular file, or the parser
    // recognised nothing.
    bool open(const QString &path);
    void close();

    // The text of parameter (looked up by name) of stream 0 of that kind;
    // empty when absent.
    QString get(int streamKind, const QString &parameter) const;

private:
    void *m_handle = nullptr;
};

} // namespace KestroPlatform
