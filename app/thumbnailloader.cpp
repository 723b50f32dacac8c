/*
 * Turns image files into cached icons, decoding on pool threads and storing the results on the GUI
 * thread. request puts a key in one of two queues and starts a worker if there is room; runQueue
 * takes keys, urgent ones first, and decodes them with no lock held; deliver then runs through the
 * event loop and records an icon or a failure. The mutex covers the queues, their key sets and the
 * worker count, while the cache and the failed set go unlocked.
 */
#include "app/thumbnailloader.h"

#include "platform/filemoves.h"
#include "platform/filereader.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutexLocker>
#include <QPixmap>
#include <QThread>

#include <algorithm>

namespace {

// The decoders share the machine with the GUI and a scan: half of it at most.
int decoderThreads()
{
    // The clamp keeps one decoder on a single core (1 / 2 is 0) and stops at four: 6 cores give 3,
    // 16 give 4.
    return std::clamp(QThread::idealThreadCount() / 2, 1, 4);
}

} // namespace

QString ThumbnailLoader::Key::text() const
{
    // The separators keep the numbers apart: without them size 12 with time 3 would read like size
    // 1 with time 23.
    return path + QLatin1Char('\n') + QString::number(size) + QLatin1Char('\n') + QString::number(modifiedMs);
}

ThumbnailLoader::ThumbnailLoader(QSize iconSize, QObject *parent)
    : QObject(parent)
    , m_iconSize(iconSize)
    , m_cache(kCacheIcons)
{
    m_pool.setMaxThreadCount(decoderThreads());
}

ThumbnailLoader::~ThumbnailLoader()
{
    // Dropping first leaves only the decodes already running to wait for. The wait must happen
    // here: m_pool is declared before the mutex and the queues, so it is destroyed after them, and
    // a worker still running would use dead members.
    dropQueued();
    m_pool.waitForDone();
}

QIcon ThumbnailLoader::icon(const Key &key) const
{
    const QIcon *found = m_cache.object(key.text());
    return found ? *found : QIcon();
}

bool ThumbnailLoader::isSettled(const Key &key) const
{
    const QString text = key.text();
    return m_cache.contains(text) || m_failed.contains(text);
}

void ThumbnailLoader::request(const Key &key, bool urgent)
{
    const QString text = key.text();
    if (m_cache.contains(text) || m_failed.contains(text))
        return;
    QMutexLocker lock(&m_mutex);
    if (m_inFlight.contains(text))
        return;
    const bool queued = m_queued.contains(text);
    if (queued && !urgent)
        return;
    if (urgent) {
        // Moved to the front even when queued behind: it is on screen now.
        m_urgent.push_front(key);
    } else {
        m_background.push_back(key);
    }
    m_queued.insert(text);
    // A worker lowers m_running under this same lock once it finds nothing to take. A key pushed
    // before that is seen by the worker, and one pushed after it finds room to start a new one, so
    // no key is left waiting.
    if (m_running < m_pool.maxThreadCount()) {
        ++m_running;
        m_pool.start([this] { runQueue(); });
    }
}

void ThumbnailLoader::dropQueued()
{
    QMutexLocker lock(&m_mutex);
    m_urgent.clear();
    m_background.clear();
    m_queued.clear();
}

void ThumbnailLoader::waitForIdle()
{
    // Results may still sit in the event loop when this returns; icons appear only once deliver
    // has run.
    m_pool.waitForDone();
}

int ThumbnailLoader::queuedCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_urgent.size() + m_background.size());
}

int ThumbnailLoader::cachedCount() const
{
    return m_cache.count();
}

void ThumbnailLoader::runQueue()
{
    for (;;) {
        Key key;
        {
            QMutexLocker lock(&m_mutex);
            bool found = false;
            while (!found && (!m_urgent.empty() || !m_background.empty())) {
                std::deque<Key> &from = m_urgent.empty() ? m_background : m_urgent;
                key = std::move(from.front());
                from.pop_front();
                // A key queued twice, or dropped meanwhile, is taken once.
                found = m_queued.remove(key.text());
            }
            // Done under the lock that took the key out of m_queued, so request can't find it in
            // neither set and queue it again.
            if (found)
                m_inFlight.insert(key.text());
            if (!found) {
                --m_running;
                return;
            }
        }
        const QImage image = decode(key.path, m_iconSize, kMaxSourceBytes);
        // A QPixmap belongs to the GUI thread, so the worker hands over a QImage and deliver
        // converts it.
        QMetaObject::invokeMethod(
            this, [this, text = key.text(), path = key.path, image] { deliver(text, path, image); },
            Qt::QueuedConnection);
    }
}

void ThumbnailLoader::deliver(const QString &keyText, const QString &path, const QImage &image)
{
    {
        QMutexLocker lock(&m_mutex);
        m_inFlight.remove(keyText);
    }
    if (image.isNull())
        m_failed.insert(keyText);
    else
        m_cache.insert(keyText, new QIcon(QPixmap::fromImage(image)));
    emit loaded(path);
}

QImage ThumbnailLoader::decode(const QString &path, QSize iconSize, qint64 maxBytes)
{
    // lstat first: a link is never followed to its target; the open then
    // refuses anything that is not a regular file without waiting on it.
    const KestroPlatform::FileIdentity identity = KestroPlatform::fileIdentity(path);
    if (!identity.valid || !identity.regular || identity.size > maxBytes)
        return {};
    QByteArray bytes;
    if (!KestroPlatform::readSmallFile(path, maxBytes, bytes) || bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // 4000 by 3000 in a 96 by 96 box becomes 96 by 72. A strip of 10000 by 20 would come to 96 by
    // 0, which expandedTo raises to 96 by 1.
    if (full.isValid() && (full.width() > iconSize.width() || full.height() > iconSize.height()))
        reader.setScaledSize(full.scaled(iconSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Still needed when the reader could not tell the size beforehand, or when the file's
    // orientation swaps the sides in a box that is not square.
    if (image.width() > iconSize.width() || image.height() > iconSize.height())
        image = image.scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
