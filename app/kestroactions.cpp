// The window's side of the selection commands and of the actions that
// change files: the marks are rewritten in core, the files are changed by
// the batch runner; the results on screen stay as they are.

#include "app/kestro.h"

#include "app/batchactionrunner.h"
#include "app/locationspage.h"
#include "app/resultspage.h"
#include "core/selection.h"
#include "services/language.h"

namespace {

// The marks a command rewrites: a copy, so that the page shows them at once.
template<typename Command>
bool rewriteMarks(ResultsPage *page, Command command)
{
    KestroCore::CheckStates marks = page->checkStates();
    if (!command(page->result(), marks))
        return false;
    page->setCheckStates(marks);
    return true;
}

} // namespace

void Kestro::onAutoSelect()
{
    // The rule of the combo as it stands now, not the one saved at the last start.
    const int rule = locations->keepRule();
    if (rewriteMarks(results, [rule](const KestroCore::ScanResult &r, KestroCore::CheckStates &m) {
            return KestroCore::autoSelect(r, m, rule);
        }))
        setStatusText(trText("已按规则自动勾选待处理文件"));
}

void Kestro::onSelectAllDupes()
{
    if (rewriteMarks(results, KestroCore::selectAllDuplicates))
        setStatusText(trText("已勾选各组重复项（默认保留每组第一个）"));
}

void Kestro::onSelectGroupDupes(int group)
{
    if (rewriteMarks(results, [group](const KestroCore::ScanResult &r, KestroCore::CheckStates &m) {
            return KestroCore::selectGroupDuplicates(r, m, group);
        }))
        setStatusText(trText("已勾选各组重复项（默认保留每组第一个）"));
}

void Kestro::onInvertSelection()
{
    if (rewriteMarks(results, KestroCore::invertSelection))
        setStatusText(trText("已反选"));
}

void Kestro::onClearResults()
{
    if (scanRunning)
        return;
    results->clearResult();
    results->setProgressValue(0);
    results->setSummaryText(trText("结果已清空。切换Tab调整规则后可重新开始扫描。"));
    setStatusText(trText("就绪"));
    results->resetPreview();
}

// The runner gets copies: the progress dialog runs the event loop, and the
// page's result must not change under a batch.
void Kestro::onDeleteSelected()
{
    const KestroCore::ScanResult result = scanResult();
    const KestroCore::CheckStates marks = checkStates();
    batchRunner->deleteSelected(result, marks);
}

void Kestro::onBackupSelected()
{
    const KestroCore::ScanResult result = scanResult();
    const KestroCore::CheckStates marks = checkStates();
    batchRunner->backupSelected(result, marks);
}

void Kestro::onRestoreBackup()
{
    batchRunner->restoreBackup();
}
