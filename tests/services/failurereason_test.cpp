/*
 * Checks how an errno value becomes a reason for the user, how withReason appends it to a message
 * in full-width brackets, and how isWithReason recognises the message again with or without it.
 */
#include "services/failurereason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

TEST(FailureReason, CommonReasonsAreTheCataloguesAndTheRestTheSystems)
{
    // EACCES and EPERM share one text. ELOOP has none of its own and takes the words of strerror,
    // and 0 gives an empty reason.
    const struct {
        int error;
        QString reason;
    } cases[] = {
        { ENOSPC, QStringLiteral("磁盘空间不足") },
        { EACCES, QStringLiteral("没有权限") },
        { EPERM, QStringLiteral("没有权限") },
        { EROFS, QStringLiteral("文件系统为只读") },
        { ENOENT, QStringLiteral("文件或文件夹不存在") },
        { EEXIST, QStringLiteral("同名项目已存在") },
        { EXDEV, QStringLiteral("位于另一个设备上") },
        { EIO, QStringLiteral("输入/输出错误") },
        { ENAMETOOLONG, QStringLiteral("名称过长") },
        { ELOOP, QString::fromLocal8Bit(std::strerror(ELOOP)) },
        { 0, QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(failureReason(c.error), c.reason);
    }
}

TEST(FailureReason, TheReasonFollowsTheTextAndIsRecognised)
{
    const QString text = QStringLiteral("无法移动: /a/b");
    EXPECT_EQ(withReason(text, ENOSPC), QStringLiteral("无法移动: /a/b（磁盘空间不足）"));
    EXPECT_EQ(withReason(text, 0), text);
    EXPECT_EQ(withReason(text, QString()), text);
    EXPECT_TRUE(isWithReason(withReason(text, EIO), text));
    EXPECT_TRUE(isWithReason(text, text));
    // Another path that merely starts with the same characters is not it.
    EXPECT_FALSE(isWithReason(withReason(QStringLiteral("无法移动: /a/bc"), EIO), text));
    // An opening bracket alone is not a reason; the closing one has to be there too.
    EXPECT_FALSE(isWithReason(QStringLiteral("无法移动: /a/b（"), text));
}
