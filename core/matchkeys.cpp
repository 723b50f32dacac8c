// Match keys: the general grouping rules and the media rules turned into one
// list of parts per file. Files with equal parts are duplicates under those
// rules. Groups are formed on the parts themselves, so a name holding "|"
// can't join two files whose parts differ; buildMatchKey's "|"-joined text
// is the key such a group carries.

#include "core/matchkeys.h"

#include "core/fileenumeration.h"
#include "platform/pathrules.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>

namespace KestroCore {

namespace {

// Largest size tolerance honoured; larger values (only from a damaged
// setting) would overflow the bucket arithmetic.
constexpr qint64 kMaxSizeTolerance = qint64(1) << 62;

QStringView fileNamePart(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return QStringView(path).mid(slash + 1);
}

struct NameParts {
    QString base;   // complete base name
    QString suffix; // text after the last dot
    bool hasSuffix = false;
};

NameParts splitName(QStringView name)
{
    NameParts parts;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        parts.base = name.toString();
    } else {
        parts.base = name.left(dot).toString();
        parts.suffix = name.mid(dot + 1).toString();
        parts.hasSuffix = true;
    }
    return parts;
}

const QRegularExpression &copyMarkerExpression()
{
    // "Copy" must stand as a word, so "photocopy" keeps its name; the CJK
    // markers are written without spaces and need no boundary. The file
    // manager of GNOME names copies "(copy)", "(another copy)", then with
    // the English ordinal from the third on: "(3rd copy)", "(11th copy)",
    // "(21st copy)". Only ordinals it writes count, so a name such as
    // "(2nd copy)" or "(3th copy)" is the user's own and stays.
    thread_local const QRegularExpression re(
        QStringLiteral("\\s*(?:-\\s*(?:副本|拷贝|Copy)|[\\(\\[\\{]\\d+[\\)\\]\\}]|副本\\d*|\\bCopy\\d*"
                       "|\\((?:another |(?:\\d*[02-9]1st|\\d*[02-9]2nd|\\d*[02-9]3rd|3rd|\\d*1[1-3]th|\\d+0th|\\d*[4-9]th) )?copy\\))$"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString strippedOrOriginal(const QString &base)
{
    const QString stripped = stripCopySuffix(base);
    return stripped.isEmpty() ? base : stripped;
}

QString lowerUnless(const QString &text, bool caseSensitive)
{
    return caseSensitive ? text : text.toLower();
}

QString audioTagValue(const FileEntry &e, const QString &name)
{
    const auto is = [&](const char *latin, const QString &cjk) {
        return name.compare(QLatin1String(latin), Qt::CaseInsensitive) == 0 || name.compare(cjk, Qt::CaseInsensitive) == 0;
    };
    if (is("Artist", QStringLiteral("艺术家")))
        return e.artist();
    if (is("Title", QStringLiteral("标题")))
        return e.title();
    if (is("Album", QStringLiteral("专辑")))
        return e.album();
    if (name.startsWith(QLatin1String("Track"), Qt::CaseInsensitive))
        return e.track();
    return QString();
}

QString videoTagValue(const FileEntry &e, const QString &name)
{
    if (name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0 || name == QStringLiteral("标题"))
        return e.title();
    if (name.contains(QLatin1String("Date"), Qt::CaseInsensitive) || name.contains(QStringLiteral("日期")))
        return e.mediaDateText();
    if (name.compare(QLatin1String("Director"), Qt::CaseInsensitive) == 0 || name == QStringLiteral("导演"))
        return e.artist();
    return QString();
}

int videoBucketWidthMs(const QString &tolerance)
{
    const QTime t = QTime::fromString(tolerance, QStringLiteral("HH:mm:ss.zzz"));
    if (!t.isValid())
        return 1000;
    return std::max(1, QTime(0, 0).msecsTo(t));
}

} // namespace

QString stripCopySuffix(QString text)
{
    text.remove(copyMarkerExpression());
    return text.trimmed();
}

QString fileNameKey(const QString &path, const DuplicateCriteria &criteria)
{
    QString base = splitName(fileNamePart(path)).base;
    if (criteria.ignoreCopyWords)
        base = strippedOrOriginal(base);
    return lowerUnless(base, criteria.caseSensitive);
}

qint64 dateBucket(qint64 ms, bool dateOnly)
{
    if (ms < 1)
        return -1;
    if (!dateOnly)
        return ms;
    // startOfDay: on a day whose midnight is skipped it gives the first
    // instant that exists, where a 00:00 QDateTime would be invalid.
    return QDateTime::fromMSecsSinceEpoch(ms).date().startOfDay().toMSecsSinceEpoch();
}

QStringList matchKeyParts(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys)
{
    const DuplicateCriteria &cr = options.criteria;
    const bool cs = cr.caseSensitive;
    QStringList parts;
    const QStringView name = fileNamePart(entry.path);

    if (cr.sameName) {
        const NameParts np = splitName(name);
        QString fileName;
        if (cr.ignoreCopyWords) {
            fileName = strippedOrOriginal(np.base);
            if (np.hasSuffix)
                fileName += QLatin1Char('.') + np.suffix;
        } else {
            fileName = name.toString();
        }
        parts.append(QStringLiteral("FN:") + lowerUnless(fileName, cs));
    }
    if (cr.sameExtension)
        parts.append(QStringLiteral("EXT:") + splitName(name).suffix.toLower());
    if (cr.sameSize) {
        const qint64 t = std::clamp<qint64>(cr.sizeToleranceBytes, 0, kMaxSizeTolerance);
        const qint64 bucket = t == 0 ? entry.size : qint64(quint64(std::max<qint64>(0, entry.size)) / (quint64(t) + 1));
        parts.append(QStringLiteral("SZ:%1").arg(bucket));
    }
    if (cr.sameCreated)
        parts.append(QStringLiteral("CD:%1").arg(dateBucket(entry.createdMs, cr.createdDateOnly)));
    if (cr.sameModified)
        parts.append(QStringLiteral("MD:%1").arg(dateBucket(entry.modifiedMs, cr.modifiedDateOnly)));
    if (cr.sameDrive)
        parts.append(QStringLiteral("DR:") + KestroPlatform::mountRootOf(entry.path));
    if (cr.sameFolderName) {
        const QString parent = parentFolder(entry.path);
        parts.append(QStringLiteral("FD:") + lowerUnless(fileNamePart(parent).toString(), cs));
    }
    if (cr.matchFullPath) {
        const int depth = std::max(1, cr.pathDepth);
        QStringList pieces = parentFolder(entry.path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (pieces.size() > depth)
            pieces.resize(depth);
        parts.append(QStringLiteral("FP:") + lowerUnless(pieces.join(QLatin1Char('/')), cs));
    }
    if (cr.matchPathUnderRoot) {
        QString rest = entry.path;
        for (const QString &root : options.rootPaths) {
            const QString r = KestroPlatform::cleanPath(root);
            if (!r.isEmpty() && isPathUnderFolder(entry.path, r)) {
                rest = entry.path.mid(r.size());
                if (!rest.startsWith(QLatin1Char('/')))
                    rest.prepend(QLatin1Char('/'));
                break;
            }
        }
        parts.append(QStringLiteral("RP:") + lowerUnless(rest, cs));
    }
    if (withMediaKeys && options.searchMode == SearchMode::Audio) {
        if (options.audioMatchDuration && entry.durationMs() >= 1)
            parts.append(QStringLiteral("ADUR:%1").arg(entry.durationMs() / std::max(1, options.audioDurationToleranceMs)));
        for (const TagRule &rule : options.audioTags) {
            if (rule.mode != TagRuleMode::MustMatch)
                continue;
            const QString value = audioTagValue(entry, rule.name);
            if (!value.isEmpty())
                parts.append(QStringLiteral("AT:%1:%2").arg(rule.name, value));
        }
    } else if (withMediaKeys && options.searchMode == SearchMode::Video) {
        if (options.videoMatchDuration && entry.durationMs() >= 1)
            parts.append(QStringLiteral("VDUR:%1").arg(entry.durationMs() / videoBucketWidthMs(options.videoDurationTolerance)));
        for (const TagRule &rule : options.videoTags) {
            if (rule.mode != TagRuleMode::MustMatch)
                continue;
            const QString value = videoTagValue(entry, rule.name);
            if (!value.isEmpty())
                parts.append(QStringLiteral("VT:%1:%2").arg(rule.name, value));
        }
    }
    return parts;
}

QString buildMatchKey(const FileEntry &entry, const ScanOptions &options, bool withMediaKeys, QStringList *parts)
{
    QStringList list = matchKeyParts(entry, options, withMediaKeys);
    QString key = list.join(QLatin1Char('|'));
    if (parts)
        *parts = std::move(list);
    return key;
}

QString parentFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

} // namespace KestroCore
