/*
 * Moves the process into a home of its own: pointXdgAt() makes the data, config and cache folders,
 * then points HOME and the XDG variables at them. The fixture saves the old values before that,
 * and its destructor puts them back. The environment is shared by the whole process, so
 * overlapping fixtures must end in reverse order.
 */
#include "tests/support/tempdatadir.h"

#include <QDir>
#include <QStandardPaths>

namespace {

void pointXdgAt(const QString &home)
{
    QDir().mkpath(home + QStringLiteral("/.local/share"));
    QDir().mkpath(home + QStringLiteral("/.config"));
    QDir().mkpath(home + QStringLiteral("/.cache"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
}

} // namespace

TempDataDir::TempDataDir()
    : m_oldHome(qgetenv("HOME"))
    , m_oldData(qgetenv("XDG_DATA_HOME"))
    , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    , m_oldCache(qgetenv("XDG_CACHE_HOME"))
{
    QStandardPaths::setTestModeEnabled(true);
    pointXdgAt(root() + QStringLiteral("/home"));
}

TempDataDir::~TempDataDir()
{
    qputenv("HOME", m_oldHome);
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_CACHE_HOME", m_oldCache);
}

QString TempDataDir::root() const
{
    return QDir::cleanPath(m_dir.path());
}

QString TempDataDir::dataHome() const
{
    return root() + QStringLiteral("/home/.local/share");
}

void isolateTestHome()
{
    // Static, so that the folder lasts until the process exits; a second call points at the same
    // one again.
    static QTemporaryDir home;
    home.setAutoRemove(true);
    pointXdgAt(QDir::cleanPath(home.path()));
}
