#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>

// A tmpfs of a few megabytes of its own, for full-disk and read-only cases
// and as a second file system. Mounting needs root: when it fails,
// whyNot() says why, for the test's skip message.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(qint64 bytes)
    {
        if (!m_dir.isValid()) {
            m_whyNot = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0)
            m_mounted = true;
        else
            m_whyNot = QStringLiteral("a tmpfs needs root (mount: %1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return QDir::cleanPath(m_dir.path()); }
    QString path(const QString &rel) const { return path() + QLatin1Char('/') + rel; }

    bool remountReadOnly()
    {
        return m_mounted
            && ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
            == 0;
    }

    // Fills what is left with one file, so that the next write fails.
    bool fill(const QString &rel = QStringLiteral("filler"))
    {
        QFile f(path(rel));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(64 * 1024, 'f');
        while (f.write(block) == block.size() && f.flush()) {
        }
        QByteArray byte(1, 'f');
        while (f.write(byte) == 1 && f.flush()) {
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_whyNot;
};

// An existing folder made read-only in place (a read-only bind mount of
// itself), for root, whom no file mode stops.
class ReadOnlyBind
{
public:
    explicit ReadOnlyBind(const QString &folder)
        : m_path(QFile::encodeName(folder))
    {
        if (::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        m_mounted = true;
        m_readOnly = ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyBind()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    ReadOnlyBind(const ReadOnlyBind &) = delete;
    ReadOnlyBind &operator=(const ReadOnlyBind &) = delete;

    bool isReadOnly() const { return m_readOnly; }

private:
    QByteArray m_path;
    bool m_mounted = false;
    bool m_readOnly = false;
};

// A folder on another file system than near, for moves that must copy: a
// SmallTmpfs when root may mount one, else one in /dev/shm when that lies
// apart.
class OtherFileSystem
{
public:
    OtherFileSystem(const QString &near, qint64 bytes)
        : m_tmpfs(std::make_unique<SmallTmpfs>(bytes))
    {
        if (m_tmpfs->isMounted()) {
            m_path = m_tmpfs->path();
            return;
        }
        struct stat a {}, b {};
        if (::stat("/dev/shm", &a) == 0 && ::stat(QFile::encodeName(near).constData(), &b) == 0
            && a.st_dev != b.st_dev) {
            m_shm = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/kestro-test-XXXXXX"));
            if (m_shm->isValid())
                m_path = QDir::cleanPath(m_shm->path());
        }
        if (m_path.isEmpty())
            m_whyNot = m_tmpfs->whyNot() + QStringLiteral(", and /dev/shm is no second file system");
    }

    bool isValid() const { return !m_path.isEmpty(); }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_path; }
    QString path(const QString &rel) const { return m_path + QLatin1Char('/') + rel; }

private:
    std::unique_ptr<SmallTmpfs> m_tmpfs;
    std::unique_ptr<QTemporaryDir> m_shm;
    QString m_path;
    QString m_whyNot;
};
