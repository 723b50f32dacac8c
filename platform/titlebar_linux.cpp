#include "platform/titlebar.h"

namespace KestroPlatform {
namespace {

// The window manager draws the title bar and takes its colours from the
// desktop theme; there is nothing a program may set per window.
class NoTitleBarAttributes final : public TitleBarBackend
{
public:
    bool wantsAttributes() const override { return false; }
    void setAttribute(quintptr, int, quint32) override {}
};

TitleBarBackend *g_testBackend = nullptr;

} // namespace

TitleBarBackend &titleBarBackend()
{
    static NoTitleBarAttributes platformBackend;
    return g_testBackend ? *g_testBackend : platformBackend;
}

void setTitleBarBackendForTesting(TitleBarBackend *backend)
{
    g_testBackend = backend;
}

} // namespace KestroPlatform
