#include "platform/mediainfolib.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace KestroPlatform {
namespace {

// The wide-string entry points of the flat interface. Enumerations of the C
// interface travel as int.
using NewFn = void *(*)();
using BufferInitFn = size_t (*)(void *, std::uint64_t fileSize, std::uint64_t fileOffset);
using BufferContinueFn = size_t (*)(void *, const std::uint8_t *data, size_t size);
using BufferGoToFn = std::uint64_t (*)(void *);
using BufferFinalizeFn = size_t (*)(void *);
using CloseFn = void (*)(void *);
using GetFn = const wchar_t *(*)(void *, int streamKind, size_t streamNumber, const wchar_t *parameter,
                                 int infoKind, int searchKind);

constexpr int kInfoName = 0;
constexpr int kInfoText = 1;
// Bits of the buffer-continue status.
constexpr size_t kStatusAccepted = 0x01;
constexpr size_t kStatusFinalized = 0x08;
constexpr std::uint64_t kNoSeek = ~std::uint64_t(0);
// Headers are read in chunks of this size: large enough that a container
// header usually fits in one, small enough to cost nothing per file.
constexpr qint64 kChunkBytes = 64 * 1024;
// The parser asks for seeks itself; a damaged file must not make it read
// forever. Twice the file plus a margin covers every honest header walk.
constexpr qint64 kReadMarginBytes = 16 * 1024 * 1024;

struct Api {
    NewFn create = nullptr;
    BufferInitFn bufferInit = nullptr;
    BufferContinueFn bufferContinue = nullptr;
    BufferGoToFn bufferGoTo = nullptr;
    BufferFinalizeFn bufferFinalize = nullptr;
    CloseFn close = nullptr;
    GetFn get = nullptr;
    bool loaded = false;
};

// The flat interface keeps its handles' text buffers in one process-wide
// table that New, Delete and Get touch without a lock of their own (a
// thread ending while another read a field crashed in Delete). Every call
// but the parsing itself goes through this mutex.
std::mutex &tableMutex()
{
    static std::mutex mutex;
    return mutex;
}

QByteArray &libraryName()
{
    static QByteArray name("libmediainfo.so.0");
    return name;
}

std::once_flag &loadFlag()
{
    static std::once_flag flag;
    return flag;
}

template<typename Fn>
bool resolve(void *lib, const char *symbol, Fn &out)
{
    out = reinterpret_cast<Fn>(dlsym(lib, symbol));
    return out != nullptr;
}

const Api &api()
{
    static Api a;
    std::call_once(loadFlag(), [] {
        const QByteArray name = libraryName();
        // A bare soname is searched on the system library path only; a name
        // with a '/' would be opened as a path, which we never want here.
        if (name.isEmpty() || name.contains('/'))
            return;
        void *lib = dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return;
        Api r;
        const bool ok = resolve(lib, "MediaInfo_New", r.create)
            && resolve(lib, "MediaInfo_Open_Buffer_Init", r.bufferInit)
            && resolve(lib, "MediaInfo_Open_Buffer_Continue", r.bufferContinue)
            && resolve(lib, "MediaInfo_Open_Buffer_Continue_GoTo_Get", r.bufferGoTo)
            && resolve(lib, "MediaInfo_Open_Buffer_Finalize", r.bufferFinalize)
            && resolve(lib, "MediaInfo_Close", r.close) && resolve(lib, "MediaInfo_Get", r.get);
        if (!ok) {
            dlclose(lib);
            return;
        }
        r.loaded = true;
        a = r;
    });
    return a;
}

} // namespace

bool mediaInfoAvailable()
{
    return api().loaded;
}

void setMediaInfoLibraryName(const QByteArray &soname)
{
    libraryName() = soname;
}

// Parsers not in use. A parser is never deleted: deleting one from a
// thread that ends while the process exits races with the library's own
// static destructors (seen as a double free). The list only grows to the
// largest number of probes that ran at once. Never destroyed, for the same
// reason.
std::vector<void *> &idleHandles()
{
    static auto *list = new std::vector<void *>;
    return *list;
}

MediaInfoHandle::MediaInfoHandle()
{
    if (!api().loaded)
        return;
    const std::lock_guard<std::mutex> lock(tableMutex());
    std::vector<void *> &idle = idleHandles();
    if (!idle.empty()) {
        m_handle = idle.back();
        idle.pop_back();
    } else {
        m_handle = api().create();
    }
}

MediaInfoHandle::~MediaInfoHandle()
{
    if (!m_handle)
        return;
    const std::lock_guard<std::mutex> lock(tableMutex());
    idleHandles().push_back(m_handle);
}

bool MediaInfoHandle::open(const QString &path)
{
    if (!m_handle)
        return false;
    // Only regular files: opening a FIFO would block this thread.
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    const Api &a = api();
    const qint64 size = file.size();
    const qint64 budget = 2 * size + kReadMarginBytes;
    qint64 fed = 0;
    size_t status = 0;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    const auto locked = [](auto fn) {
        const std::lock_guard<std::mutex> lock(tableMutex());
        return fn();
    };
    locked([&] { return a.bufferInit(m_handle, std::uint64_t(size), 0); });
    while (fed < budget) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got <= 0)
            break;
        fed += got;
        status |= a.bufferContinue(m_handle, reinterpret_cast<const std::uint8_t *>(chunk.constData()),
                                   size_t(got));
        if (status & kStatusFinalized)
            break;
        const std::uint64_t to = a.bufferGoTo(m_handle);
        if (to != kNoSeek) {
            if (to > std::uint64_t(size) || !file.seek(qint64(to)))
                break;
            locked([&] { return a.bufferInit(m_handle, std::uint64_t(size), to); });
        }
    }
    locked([&] { return a.bufferFinalize(m_handle); });
    if (!(status & kStatusAccepted)) {
        close();
        return false;
    }
    return true;
}

void MediaInfoHandle::close()
{
    if (m_handle) {
        const std::lock_guard<std::mutex> lock(tableMutex());
        api().close(m_handle);
    }
}

QString MediaInfoHandle::get(int streamKind, const QString &parameter) const
{
    if (!m_handle)
        return {};
    const std::wstring name = parameter.toStdWString();
    // The returned text lives in the table until the next call: copy it
    // while the lock is held.
    const std::lock_guard<std::mutex> lock(tableMutex());
    const wchar_t *value = api().get(m_handle, streamKind, 0, name.c_str(), kInfoText, kInfoName);
    return value ? QString::fromWCharArray(value) : QString();
}

} // namespace KestroPlatform
