/*
 * Turns duplicate groups into a CSV list and a list of paths into a sh removal script, and hides
 * user names in paths and group keys. The CSV export walks the listed files in group order and,
 * when asked, sends each path and key through the redaction first. Key redaction takes the key
 * apart and reuses the path redaction for the parts that hold rooted folders. The script builder
 * removes whatever paths it is given, so a caller that wants one copy of each group kept has to
 * consult fullyCheckedGroups beforehand.
 */
#include "core/exportformats.h"

#include "platform/pathrules.h"
#include "platform/useraccount.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace KestroCore {
namespace {

const QString kHidden = QStringLiteral("***");

bool sameName(const QString &a, const QString &b, Qt::CaseSensitivity cs)
{
    return a.compare(b, cs) == 0;
}

// RFC 4180: a field with a comma, a quote or a line break goes in quotes,
// with its quotes doubled.
bool needsQuotes(const QString &field)
{
    for (const QChar c : field) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

QString quotedField(QString field)
{
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace

const RedactionContext &RedactionContext::current()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; a later change of home folder or login name isn't noticed.
    static const RedactionContext context {KestroPlatform::cleanPath(QDir::homePath()), KestroPlatform::loginName()};
    return context;
}

QString redactUserPath(const QString &path, const RedactionContext &context, bool keyText)
{
    const Qt::CaseSensitivity cs = keyText ? Qt::CaseInsensitive : KestroPlatform::kPathCaseSensitivity;
    QStringList parts = path.split(QLatin1Char('/'));
    bool changed = false;
    // The bounds check lets the rules below name an index the path may not have, such as 3 for
    // "/run/media". An empty piece, from a trailing or doubled '/', stays empty.
    const auto hide = [&](int index) {
        if (index < parts.size() && !parts.at(index).isEmpty() && parts.at(index) != kHidden) {
            parts[index] = kHidden;
            changed = true;
        }
    };
    // parts[0] is empty for an absolute path.
    if (parts.size() > 2 && parts.at(0).isEmpty()) {
        const QString &top = parts.at(1);
        // "/home/sam/docs" splits into "", "home", "sam", "docs", so the name is at index 2; below
        // /run/media it is one further on.
        if (sameName(top, QLatin1String("home"), cs) || sameName(top, QLatin1String("media"), cs)
            || sameName(top, QLatin1String("Users"), cs))
            hide(2);
        else if (sameName(top, QLatin1String("run"), cs) && sameName(parts.at(2), QLatin1String("media"), cs))
            hide(3);
    }
    const QStringList home = context.homePath.split(QLatin1Char('/'));
    // Covers a home outside the usual places: with "/srv/people/sam", index 3 is hidden in every
    // path at or below it. A home of "/" ends in an empty piece and is passed over.
    if (home.size() > 1 && !home.last().isEmpty() && parts.size() >= home.size()) {
        bool under = true;
        for (int i = 0; i < home.size() && under; ++i)
            under = sameName(parts.at(i), home.at(i), cs);
        if (under)
            hide(int(home.size()) - 1);
    }
    if (!context.loginName.isEmpty()) {
        for (int i = 1; i < parts.size(); ++i) {
            if (sameName(parts.at(i), context.loginName, cs))
                hide(i);
        }
    }
    return changed ? parts.join(QLatin1Char('/')) : path;
}

QString redactUserPath(const QString &path)
{
    return redactUserPath(path, RedactionContext::current());
}

QString redactGroupKey(const QString &key, const RedactionContext &context)
{
    // Match keys are '|'-joined "XX:value" parts. A name holding '|' splits
    // into more pieces than there are parts, which can only hide more.
    if (!key.contains(QLatin1Char(':')))
        return key;
    QStringList parts = key.split(QLatin1Char('|'));
    for (QString &part : parts) {
        const QString prefix = part.left(3);
        const QString value = part.mid(3);
        if (prefix == QLatin1String("FP:")) {
            // The folder's first components, without the leading '/'.
            const bool rooted = value.startsWith(QLatin1Char('/'));
            const QString redacted = redactUserPath(rooted ? value : QLatin1Char('/') + value, context, true);
            part = prefix + (rooted ? redacted : redacted.mid(1));
        } else if (prefix == QLatin1String("DR:")) {
            part = prefix + redactUserPath(value, context, true);
        } else if ((prefix == QLatin1String("RP:") || prefix == QLatin1String("FD:")) && !value.isEmpty()) {
            // A path below a location, or a bare folder name: nothing tells
            // which of its components is a user name.
            part = prefix + kHidden;
        }
    }
    return parts.join(QLatin1Char('|'));
}

QString redactGroupKey(const QString &key)
{
    return redactGroupKey(key, RedactionContext::current());
}

QByteArray csvExport(const QList<DuplicateGroup> &groups, const QStringList &checkedPaths,
                     const ExportOptions &options)
{
    QByteArray out("group,path,size,modified,key\r\n");
    QString key;
    int keyGroup = -1;
    forEachListedFile(groups, checkedPaths, options.checkedOnly, [&](int group, const FileEntry &file) {
        // Files arrive group by group, so the key is prepared once per group and reused for its
        // other rows.
        if (group != keyGroup) {
            keyGroup = group;
            key.clear();
            if (options.withKeyAndTime) {
                key = options.redact ? redactGroupKey(groups.at(group).key) : groups.at(group).key;
                // Quoting comes after the redaction, which finds parts by their first three
                // characters; a leading quote would hide the first prefix from it.
                if (needsQuotes(key))
                    key = quotedField(key);
            }
        }
        const QString path = options.redact ? redactUserPath(file.path) : file.path;
        // Without key and time the columns remain, as 0 and an empty field, so each row still
        // matches the header.
        const qint64 modified = options.withKeyAndTime ? file.modifiedMs : 0;
        // Counts from 1 by position in groups, so a group with no listed file leaves a gap in the
        // numbers.
        out += QString::number(group + 1).toUtf8();
        out += ',';
        out += quotedField(path).toUtf8();
        out += ',';
        out += QByteArray::number(file.size);
        out += ',';
        out += QByteArray::number(modified);
        out += ',';
        out += key.toUtf8();
        out += "\r\n";
    });
    return out;
}

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    // sh has no escape inside single quotes, so the quote is closed, an escaped one added and a
    // new one opened: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

RemovalScript removalScript(const QStringList &paths, const QString &note)
{
    RemovalScript script;
    script.bytes = "#!/bin/sh\n";
    if (!note.isEmpty()) {
        // Each line needs its own "# ", or sh would run the note's second line as a command.
        for (const QString &line : note.split(QLatin1Char('\n')))
            script.bytes += "# " + line.toUtf8() + '\n';
    }
    for (const QString &path : paths) {
        if (path.contains(QLatin1Char('\n'))) {
            script.skipped.append(path);
            continue;
        }
        // The "--" ends the options, so a path starting with '-' is still taken as a file.
        script.bytes += "rm -f -- ";
        script.bytes += QFile::encodeName(shellQuoted(path));
        script.bytes += '\n';
    }
    return script;
}

QList<int> fullyCheckedGroups(const QList<DuplicateGroup> &groups, const QStringList &checkedPaths)
{
    const QSet<QString> checked(checkedPaths.cbegin(), checkedPaths.cend());
    QList<int> full;
    for (int g = 0; g < groups.size(); ++g) {
        const QList<FileEntry> &files = groups.at(g).files;
        // all_of is true for an empty list, so a group without files has to be ruled out first.
        const bool all = !files.isEmpty()
            && std::all_of(files.cbegin(), files.cend(), [&](const FileEntry &f) { return checked.contains(f.path); });
        if (all)
            full.append(g);
    }
    return full;
}

QString numberedCopyName(const QString &name, int n)
{
    const QString number = QStringLiteral(" (%1)").arg(n);
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    // A leading dot starts a hidden name, not a suffix.
    if (dot <= 0)
        return name + number;
    // Only the last dot counts: "a.tar.gz" with n = 2 becomes "a.tar (2).gz".
    return name.left(dot) + number + name.mid(dot);
}

} // namespace KestroCore
