/*
 * Converts location rows to and from their stored strings and turns the rows fit for scanning into
 * scan roots. Reading copes with the full six-field form, shorter ones and the two older forms,
 * starting from LocationRow's defaults and overwriting what the text supplies.
 */
#include "app/locationrow.h"

#include <QLatin1Char>
#include <QStringList>

namespace {

// Number of fields after the path; it has to match the format in locationRowToString().
constexpr int kFlagFields = 5;

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Text that is not a number counts as 0.
int fieldValue(const QStringList &parts, int index, int missing)
{
    // A short string such as "/a|0" has no later fields, so those take the value given as missing.
    if (index >= parts.size())
        return missing;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString locationRowToString(const LocationRow &row)
{
    // One substitution, so a "%1" inside the path stays as it is.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(row.path, flag(row.enabled), flag(row.isProtected), flag(row.includeSubdirs),
             QString::number(row.findMode), flag(row.showOtherFiles));
}

LocationRow locationRowFromString(const QString &text)
{
    LocationRow row;
    if (text.contains(QLatin1Char('|'))) {
        QStringList parts = text.split(QLatin1Char('|'));
        // The five flags are the last fields, so the path itself may hold '|'.
        if (parts.size() > kFlagFields) {
            // "/a|b|1|0|1|0|0" splits into seven parts; the first 7 - 5 = 2 are joined again to
            // "/a|b", which puts the flags back at indexes 1 to 5.
            const QStringList path = parts.mid(0, parts.size() - kFlagFields);
            parts = QStringList{path.join(QLatin1Char('|'))} + parts.mid(parts.size() - kFlagFields);
        }
        row.path = parts.value(0);
        row.enabled = fieldValue(parts, 1, 1) != 0;
        row.isProtected = fieldValue(parts, 2, 0) != 0;
        row.includeSubdirs = fieldValue(parts, 3, 1) != 0;
        row.findMode = fieldValue(parts, 4, 0);
        row.showOtherFiles = fieldValue(parts, 5, 0) != 0;
    } else if (text.startsWith(QLatin1String("#off#"))) {
        // Skips the five characters of "#off#".
        row.path = text.mid(5);
        row.enabled = false;
    } else {
        row.path = text;
    }
    return row;
}

QList<KestroCore::ScanRoot> scanRootsFromRows(const QList<LocationRow> &rows)
{
    QList<KestroCore::ScanRoot> roots;
    for (const LocationRow &row : rows) {
        if (!row.enabled || row.isProtected || row.path.isEmpty())
            continue;
        KestroCore::ScanRoot root;
        root.path = row.path;
        root.includeSubdirs = row.includeSubdirs;
        // The stored number may be any integer, so it is normalized before the scan gets it.
        root.findMode = KestroCore::normalizedFindMode(row.findMode);
        root.showOtherFiles = row.showOtherFiles;
        roots.append(root);
    }
    return roots;
}
