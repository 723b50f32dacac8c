#pragma once

#include <QtGlobal>

namespace KestroPlatform {

// Where the window system lets a program colour a native title bar, it does
// so through numbered per-window attributes holding 4-byte values. Where it
// draws title bars itself (X11 and Wayland window managers), the backend
// wants nothing, and callers need not even create a native handle.
class TitleBarBackend
{
public:
    virtual ~TitleBarBackend() = default;
    virtual bool wantsAttributes() const = 0;
    virtual void setAttribute(quintptr nativeWindow, int attribute, quint32 value) = 0;
};

// The backend in use: the platform's own, or the one installed by a test.
TitleBarBackend &titleBarBackend();

// Installs a test double (not owned); null restores the platform's own.
void setTitleBarBackendForTesting(TitleBarBackend *backend);

} // namespace KestroPlatform
