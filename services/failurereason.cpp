/*
 * Turns an errno value into text for the user and attaches it to a message. failureReason feeds
 * withReason, which moveFailure uses for its ordinary failures; isWithReason goes the other way
 * and tests a finished message against its base text.
 */
#include "services/failurereason.h"

#include "platform/filemoves.h"
#include "services/language.h"

#include <cerrno>
#include <cstring>

QString failureReason(int error)
{
    switch (error) {
    case 0:
        return QString();
    case ENOSPC:
        return trText("磁盘空间不足");
    case EACCES:
    case EPERM:
        return trText("没有权限");
    case EROFS:
        return trText("文件系统为只读");
    case ENOENT:
        return trText("文件或文件夹不存在");
    case EEXIST:
        return trText("同名项目已存在");
    case EXDEV:
        return trText("位于另一个设备上");
    case EIO:
        return trText("输入/输出错误");
    case ENAMETOOLONG:
        return trText("名称过长");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString withReason(const QString &text, int error)
{
    return withReason(text, failureReason(error));
}

QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : trText("%1（%2）").arg(text, reason);
}

bool isWithReason(const QString &message, const QString &text)
{
    if (message == text)
        return true;
    // The marker takes the reason's place, so splitting on it gives the translated text on either
    // side: for "X" in the source language, "X（" and "）". The strict size comparison below demands
    // at least one character of reason between them.
    const QChar mark(0x1);
    const QStringList around = withReason(text, QString(mark)).split(mark);
    return around.size() == 2 && message.size() > around[0].size() + around[1].size()
        && message.startsWith(around[0]) && message.endsWith(around[1]);
}

QString moveFailure(const QString &failed, const QString &kept, int error)
{
    if (error == KestroPlatform::kChangedDuringMove)
        return trText("文件在移动期间被改动，原文件已保留: %1").arg(kept);
    return withReason(failed, error);
}
