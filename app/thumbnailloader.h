#pragma once

#include <QCache>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <deque>

// Decodes thumbnails on threads of its own and keeps them by path, size and
// modification time, so a rebuild of the views decodes nothing it has seen.
// Only regular files of bounded size are read (a FIFO named like an image
// can't block a decoder), and each is decoded straight to its small size.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    struct Key {
        QString path;
        qint64 size = 0;
        qint64 modifiedMs = 0;
        QString text() const;
    };

    explicit ThumbnailLoader(QSize iconSize = QSize(96, 96), QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    // The decoded icon; null while not loaded, or when the file gave none.
    QIcon icon(const Key &key) const;
    // Decoded, or found not to be an image: no request will change it.
    bool isSettled(const Key &key) const;
    // Urgent requests (what the view shows) go before the background ones,
    // the latest first, so the screen in view fills before anything else.
    void request(const Key &key, bool urgent);
    // Drops what is queued and not yet started.
    void dropQueued();
    // Until the last running decode ends.
    void waitForIdle();
    int queuedCount() const;
    int cachedCount() const;

    // A decoded image fits iconSize, keeping its aspect ratio. Null for
    // anything that is not a regular, decodable image of at most maxBytes.
    static QImage decode(const QString &path, QSize iconSize, qint64 maxBytes);

    // Larger files are not read for a thumbnail.
    static constexpr qint64 kMaxSourceBytes = 64 * 1024 * 1024;
    // Icons kept at once; about 40 KiB each at 96 by 96, so about 120 MiB.
    static constexpr int kCacheIcons = 3000;

signals:
    void loaded(const QString &path);

private:
    void runQueue();
    void deliver(const QString &keyText, const QString &path, const QImage &image);

    QSize m_iconSize;
    QThreadPool m_pool;
    mutable QMutex m_mutex; // guards the queues and counts below
    std::deque<Key> m_urgent;
    std::deque<Key> m_background;
    QSet<QString> m_queued;
    QSet<QString> m_inFlight; // taken by a decoder, not yet delivered
    int m_running = 0;
    // GUI thread only.
    QCache<QString, QIcon> m_cache;
    QSet<QString> m_failed;
};
