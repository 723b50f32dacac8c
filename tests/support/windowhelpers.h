#pragma once

#include "services/operationlog.h"
#include "tests/support/testsettings.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QWidget>

// The operation log of the isolated settings, as the window writes it.
inline QString testLogPath()
{
    return QDir(isolatedSettings().dataDirectory()).filePath(QStringLiteral("ops.log.enc"));
}

inline OperationLog testLog()
{
    return OperationLog(testLogPath(), isolatedSettings().logKeyLabel);
}

// How many quits the log holds.
inline int quitEntries()
{
    int count = 0;
    for (const OperationLogEntry &entry : testLog().readAll())
        count += entry.action == QLatin1String("app_quit");
    return count;
}

// The first entry of any of owner's menus whose text holds source.
inline QAction *actionNamed(const QWidget *owner, const QString &source)
{
    for (const QMenu *menu : owner->findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (action->text().contains(source))
                return action;
        }
    }
    return nullptr;
}
