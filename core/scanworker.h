#pragma once

#include "core/fileenumeration.h"
#include "core/scanrecords.h"

#include <QObject>

#include <atomic>
#include <functional>

namespace KestroCore {

// The failed signal's message for a cancelled scan, untranslated, so the
// window can tell a stop from a failure.
QString scanCancelledMessage();

// Runs scans on the thread it was moved to, one per queued start, and ends
// each with exactly one finished or failed signal. The window invokes start
// by name, so the signatures below spell out the KestroCore:: types: moc
// records them as written, and an unqualified type would not match the
// registered "KestroCore::ScanOptions".
class ScanWorker : public QObject
{
    Q_OBJECT

public:
    using ScanFunction =
        std::function<ScanResult(const ScanOptions &, const ProgressCallback &, const CancelPredicate &)>;

    ScanWorker();

    // Set by the GUI thread to stop the running scan. The caller clears it
    // before it queues a start and start leaves it alone, so a Stop pressed
    // while the start is still queued cancels that scan.
    std::atomic<bool> cancelRequested{false};

    // Test seam: the scan that start runs (DuplicateScanner::scan unless set).
    // Set it before the worker's thread runs a scan.
    void setScanFunction(ScanFunction scan);

Q_SIGNALS:
    void progress(KestroCore::ScanProgress progress);
    void finished(KestroCore::ScanResult result);
    void failed(QString message);

public Q_SLOTS:
    void start(KestroCore::ScanOptions options);
    void cancel();

private:
    ScanFunction m_scan;
};

// The failed message for an exception that left a scan: its what() text,
// with QtConcurrent's wrapper around a pool thread's exception taken off.
QString scanFailureMessage(std::exception_ptr error);

} // namespace KestroCore
