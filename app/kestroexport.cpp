/*
 * Passes export and copy commands to one shared ExportActions object, created on first use, which
 * gets the current groups, marks and formatting through the exportData() callback.
 */
#include "app/exportactions.h"
#include "app/kestro.h"
#include "app/resultspage.h"
#include "app/scanrun.h"
#include "core/selection.h"

ExportActions &Kestro::exportActions()
{
    // operationLog is dereferenced here, so it has to exist before the first export command or
    // canExport() call.
    if (!exports)
        exports = new ExportActions(this, *operationLog, [this] { return exportData(); });
    return *exports;
}

bool Kestro::canExport()
{
    return exportActions().canExport();
}

ExportData Kestro::exportData() const
{
    ExportData data;
    data.groups = scanResult().groups;
    data.checkedPaths = KestroCore::checkedFilePaths(scanResult(), checkStates());
    data.scanModeName = scanModeName;
    data.formatSize = formatSize;
    return data;
}

void Kestro::onExportResults()
{
    exportActions().exportWithDialog();
}

void Kestro::onCopyResultsText()
{
    exportActions().copyResultsText();
}

void Kestro::onQuickExport(int format)
{
    exportActions().quickExport(format);
}
