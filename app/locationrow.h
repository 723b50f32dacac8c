#pragma once

#include "core/scanrecords.h"

#include <QList>
#include <QString>

// One row of the scan-location table and the in-memory form of one stored
// location string.
struct LocationRow {
    QString path;
    bool enabled = true;
    bool isProtected = false; // never takes part in scans
    bool includeSubdirs = true;
    int findMode = KestroCore::FindMode::Duplicates;
    bool showOtherFiles = false;
};

// "path|enabled|protected|subdirs|findMode|showOther"; the path may hold '|'.
QString locationRowToString(const LocationRow &row);
// Reads the stored form and the older forms ("#off#path", a bare path);
// missing or damaged fields take the defaults. With more than six fields the
// last five are the flags and the rest is the path.
LocationRow locationRowFromString(const QString &text);
// The rows that take part in a scan: enabled, not protected, with a path;
// in table order.
QList<KestroCore::ScanRoot> scanRootsFromRows(const QList<LocationRow> &rows);
