#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, private data home for one test: QStandardPaths test mode, and
// HOME and the XDG folders pointing into a temporary folder. The previous
// environment comes back when the fixture goes.
class TempDataDir
{
public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir &) = delete;
    TempDataDir &operator=(const TempDataDir &) = delete;

    QString root() const;
    QString dataHome() const; // what XDG_DATA_HOME points to

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldData, m_oldConfig, m_oldCache;
};

// Called by the test mains: the whole test process gets a temporary HOME,
// so that no test can touch the real one.
void isolateTestHome();
