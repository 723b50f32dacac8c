#include "core/scanworker.h"

#include "core/duplicatescanner.h"

#include <QUnhandledException>

namespace KestroCore {

namespace {

// Untranslated: the receiver translates them in the context "Kestro".
const char kCancelledMessage[] = QT_TRANSLATE_NOOP("Kestro", "扫描已取消");
const char kUnknownErrorMessage[] = QT_TRANSLATE_NOOP("Kestro", "扫描过程中发生未知错误");

ScanResult runScan(const ScanOptions &options, const ProgressCallback &onProgress, const CancelPredicate &isCancelled)
{
    return DuplicateScanner::scan(options, onProgress, isCancelled);
}

} // namespace

QString scanCancelledMessage()
{
    return QString::fromUtf8(kCancelledMessage);
}

QString scanFailureMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const QUnhandledException &wrapped) {
        // QtConcurrent wraps any non-QException from a pool thread; its own
        // what() is only "std::exception".
        if (wrapped.exception())
            return scanFailureMessage(wrapped.exception());
        return QString::fromUtf8(kUnknownErrorMessage);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString::fromUtf8(kUnknownErrorMessage);
    }
}

ScanWorker::ScanWorker()
    : m_scan(&runScan)
{
    // Queued calls by name need the records known under their full names.
    registerScanMetaTypes();
}

void ScanWorker::setScanFunction(ScanFunction scan)
{
    m_scan = scan ? std::move(scan) : ScanFunction(&runScan);
}

void ScanWorker::start(KestroCore::ScanOptions options)
{
    const ProgressCallback onProgress = [this](const ScanProgress &p) { Q_EMIT progress(p); };
    const CancelPredicate isCancelled = [this] { return cancelRequested.load(); };
    QString failure;
    try {
        ScanResult result = m_scan(options, onProgress, isCancelled);
        // A stop always wins, even over a scan that ran to its end.
        if (cancelRequested.load()) {
            failure = QString::fromUtf8(kCancelledMessage);
        } else {
            Q_EMIT finished(std::move(result));
            return;
        }
    } catch (...) {
        failure = scanFailureMessage(std::current_exception());
    }
    Q_EMIT failed(failure);
}

void ScanWorker::cancel()
{
    cancelRequested.exchange(true);
}

} // namespace KestroCore
