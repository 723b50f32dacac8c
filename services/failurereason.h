#pragma once

#include <QString>

// Why a file operation failed, as the user reads it: the catalogue's text
// for the reasons met every day (no space, no permission, read-only file
// system, not found, already exists, another device, input/output error,
// name too long), the system's own text for the rest. Empty for 0.
QString failureReason(int error);

// text, then the reason in brackets: "无法移动: /a/b（磁盘空间不足）".
// error 0 or an empty reason leaves text as it is.
QString withReason(const QString &text, int error);
QString withReason(const QString &text, const QString &reason);

// True when message is text, alone or with a reason (as withReason made it).
bool isWithReason(const QString &message, const QString &text);

// The message of a failed move: failed (the operation's own text, naming
// the file) with the reason, or, when the move found its source changed
// while it was copied, the text that says so and that the file at kept
// stays as it is.
QString moveFailure(const QString &failed, const QString &kept, int error);
