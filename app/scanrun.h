#pragma once

// The texts and small rules of a scan run that need no window: extension
// lists, sizes, stage names, the progress text and bar, the summary and the
// confirmation text.

#include "core/scanrecords.h"

#include <QString>
#include <QStringList>

#include <functional>

// The image-hash backend's name for the status line and the about box;
// fixed, never translated.
QString imageHashBackendName();

// Sizes in units of 1024: "1023 B", "1.0 KB", "1.00 MB", "1.00 GB". Fixed,
// never translated.
QString formatSize(qint64 bytes);

// Extensions typed as ".JPG; png,*.gif": lower case, without a leading "*."
// or ".", without repeats, in typed order. Empty, "*" and "*.*" mean every
// type and give the empty list.
QStringList parseExtensionList(const QString &text);

// The label of a progress phase id; an unknown id is shown as it is.
QString stageDisplayName(const QString &phase);

// "[stage] file  已枚举 n  已处理 p/t", filled in one step so that a file name
// holding "%3" stays as it is.
QString scanProgressText(const KestroCore::ScanProgress &progress);

// The bar for a report: processed of total in percent, clamped to 0..100; 5
// while only the enumeration counts; current when the report tells nothing.
int scanProgressBarValue(const KestroCore::ScanProgress &progress, int current);

// "文件 … · 耗时 1.2 秒" of a finished scan.
QString scanSummaryText(const KestroCore::ScanResult &result);

// The detail of the "scan_done" log entry.
QString scanDoneDetail(const KestroCore::ScanResult &result);

// What the confirmation shows besides the options: the visible texts of the
// pages' choices.
struct ScanConfirmLabels {
    QString modeName;
    QString imagePrecision;
    QString audioMethod;
    QString videoMethod;
};

// The confirmation box's text, lines joined by line feeds.
QString scanConfirmText(const KestroCore::ScanOptions &options, const ScanConfirmLabels &labels);

// Decides whether a progress report may replace the shown text: a new phase
// always may, the same phase once per interval. The clock is monotonic, so a
// step of the wall clock can't freeze the text; tests inject their own.
class ProgressThrottle
{
public:
    using Clock = std::function<qint64()>; // milliseconds, never going back

    explicit ProgressThrottle(Clock clock = {});

    static constexpr qint64 kIntervalMs = 150;

    void reset();
    // True when the text should be shown now; then remembers phase and time.
    bool admit(const QString &phase);
    void setClock(Clock clock);

private:
    Clock m_clock;
    QString m_phase;
    qint64 m_lastMs = 0;
    bool m_shown = false;
};
