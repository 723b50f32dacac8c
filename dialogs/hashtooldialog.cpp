/*
 * Lists files in a tree and hashes them off the GUI thread, one pool task per file. Buttons and
 * drops lead through addPath, which filters and de-duplicates, to computeRows, which copies the
 * rows' paths into a HashJob, ties a watcher to its promise and starts the workers. hashNextFile
 * fills result slots on pool threads; the last task ends the promise, and finishComputation then
 * writes the slots back on the GUI thread. The busy flag spans that whole path and keeps the list
 * fixed, so slot i still belongs to row i.
 */
#include "dialogs/hashtooldialog.h"

#include "core/contenthash.h"
#include "platform/pathrules.h"
#include "services/language.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QThreadPool>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// NameColumn also carries the absolute path under Qt::UserRole, which hashing, copying and opening
// read. An empty HashColumn marks a row as pending.
enum Column { NameColumn = 0, HashColumn = 1, AlgorithmColumn = 2, SizeColumn = 3, ColumnCount = 4 };

// Doubles as the last combo index, since the constructor fills the combo from 0 up to it, and as
// the value on which hashNextFile leaves QCryptographicHash for the BLAKE3 function.
constexpr int kBlake3Index = 3;
// Short computations finish before the progress window would only flash.
constexpr int kProgressDelayMs = 300;

// Index 3 also lands on the default, but hashNextFile tests for kBlake3Index first, so the Md5
// returned for it goes unused.
QCryptographicHash::Algorithm qtAlgorithm(int index)
{
    switch (index) {
    case 1:
        return QCryptographicHash::Sha1;
    case 2:
        return QCryptographicHash::Sha256;
    default:
        return QCryptographicHash::Md5;
    }
}

// Takes the untranslated literal, which callers mark with QT_TRANSLATE_NOOP for extraction, and
// looks up the translation here at run time.
QPushButton *addButton(QHBoxLayout *row, const char *text, const char *objectName)
{
    auto *button = new QPushButton(trText(text));
    button->setObjectName(QString::fromLatin1(objectName));
    row->addWidget(button);
    return button;
}

} // namespace

// Fills the combo and labels the rows, so its order must match qtAlgorithm and kBlake3Index.
QString hashAlgorithmName(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("MD5");
    case 1:
        return QStringLiteral("SHA-1");
    case 2:
        return QStringLiteral("SHA-256");
    default:
        return QStringLiteral("BLAKE3");
    }
}

// Each limit belongs to the larger unit: 1023 stays in bytes, 1024 gives "1.0 KB", 1536 gives 1536
// / 1024 = "1.5 KB". Gigabytes are the top unit, so 2048 GiB reads "2048.00 GB".
QString hashToolSizeText(qint64 bytes)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    if (bytes < kKiB)
        return QStringLiteral("%1 Bytes").arg(bytes);
    if (bytes < kMiB)
        return QStringLiteral("%1 KB").arg(QString::number(double(bytes) / kKiB, 'f', 1));
    if (bytes < kGiB)
        return QStringLiteral("%1 MB").arg(QString::number(double(bytes) / kMiB, 'f', 2));
    return QStringLiteral("%1 GB").arg(QString::number(double(bytes) / kGiB, 'f', 2));
}

// Everything the pool's items touch. Each item writes only its own result
// slot; std::vector rather than an implicitly shared list, so that a write
// never detaches a buffer another thread reads.
struct HashToolDialog::HashJob {
    // Filled on the GUI thread before the first task starts and only read afterwards.
    std::vector<QString> paths;
    // Raw digests, sized up front so that no task reallocates the vector. A slot left empty turns
    // its row back to pending.
    std::vector<QByteArray> results;
    int algorithmIndex = 0;
    QCryptographicHash::Algorithm algorithm = QCryptographicHash::Md5;
    qint64 startMs = 0;
    // Set by the progress window or the destructor and polled by the tasks; never cleared, as each
    // computation gets a new job.
    std::atomic_bool cancelled { false };
    // Next index to claim. It may run past the number of files, which tells a task that nothing is
    // left.
    std::atomic_int next { 0 };
    // Files accounted for, hashed or skipped.
    std::atomic_int done { 0 };
    // Carries progress and the end to the window's watcher, thread-safely.
    QPromise<void> promise;
};

HashToolDialog::HashToolDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(trText("哈希值工具 - Kestro"));
    resize(920, 620);
    setAcceptDrops(true);

    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(12, 12, 12, 10);
    mainLayout->setSpacing(8);

    auto *topRow = new QHBoxLayout;
    topRow->setSpacing(6);
    QPushButton *addFilesButton = addButton(topRow, QT_TRANSLATE_NOOP("Kestro", "+ 选择文件"), "HashAddFilesButton");
    QPushButton *addFolderButton = addButton(topRow, QT_TRANSLATE_NOOP("Kestro", "+ 选择文件夹"), "HashAddFolderButton");
    recursiveCheck = new QCheckBox(trText("扫描子目录"));
    recursiveCheck->setObjectName(QStringLiteral("HashRecursiveCheck"));
    recursiveCheck->setChecked(true);
    topRow->addWidget(recursiveCheck);
    topRow->addSpacing(12);
    topRow->addWidget(new QLabel(trText("哈希值")));
    algorithmCombo = new QComboBox;
    algorithmCombo->setObjectName(QStringLiteral("HashAlgorithmCombo"));
    for (int i = 0; i <= kBlake3Index; ++i)
        algorithmCombo->addItem(hashAlgorithmName(i));
    algorithmCombo->setCurrentIndex(0);
    topRow->addWidget(algorithmCombo);
    QPushButton *recomputeButton = addButton(topRow, QT_TRANSLATE_NOOP("Kestro", "重新计算"), "HashRecomputeButton");
    topRow->addStretch(1);
    QPushButton *clearButton = addButton(topRow, QT_TRANSLATE_NOOP("Kestro", "清空列表"), "HashClearButton");
    // The widgets made without a parent, here and in the bottom row, get the dialog as parent when
    // their row joins the main layout, and are deleted with it.
    mainLayout->addLayout(topRow);

    fileTree = new QTreeWidget;
    fileTree->setObjectName(QStringLiteral("HashFileTree"));
    fileTree->setColumnCount(ColumnCount);
    fileTree->setHeaderLabels({ trText("文件名"), trText("哈希值"), trText("算法"), trText("大小") });
    fileTree->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    for (int c = HashColumn; c < ColumnCount; ++c)
        fileTree->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    fileTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fileTree->setAlternatingRowColors(true);
    fileTree->setRootIsDecorated(false);
    fileTree->setUniformRowHeights(true);
    mainLayout->addWidget(fileTree, 1);

    auto *bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(6);
    QPushButton *copyHashButton = addButton(bottomRow, QT_TRANSLATE_NOOP("Kestro", "复制：哈希值"), "HashCopyHashButton");
    QPushButton *copyNameButton = addButton(bottomRow, QT_TRANSLATE_NOOP("Kestro", "复制：文件名"), "HashCopyFileNameButton");
    QPushButton *openButton = addButton(bottomRow, QT_TRANSLATE_NOOP("Kestro", "在文件管理器中显示"), "HashOpenLocationButton");
    bottomRow->addStretch(1);
    summaryLabel = new QLabel(trText("共 0 个文件"));
    summaryLabel->setObjectName(QStringLiteral("SecondaryHintLabel"));
    bottomRow->addWidget(summaryLabel);
    mainLayout->addLayout(bottomRow);

    connect(addFilesButton, &QPushButton::clicked, this, &HashToolDialog::onAddFiles);
    connect(addFolderButton, &QPushButton::clicked, this, &HashToolDialog::onAddFolder);
    connect(recomputeButton, &QPushButton::clicked, this, &HashToolDialog::onRecompute);
    connect(clearButton, &QPushButton::clicked, this, &HashToolDialog::onClearList);
    connect(copyHashButton, &QPushButton::clicked, this, &HashToolDialog::onCopyHash);
    connect(copyNameButton, &QPushButton::clicked, this, &HashToolDialog::onCopyFileName);
    connect(openButton, &QPushButton::clicked, this, &HashToolDialog::onOpenLocation);
}

// A computation still running is told to stop and left to the pool: its items
// hold the job, never the window, so nothing waits here for a large file.
HashToolDialog::~HashToolDialog()
{
    // job is null unless a computation is in flight, as finishComputation moves it out. The
    // watcher is a child of the window and goes with it, so its finished handler can't run on a
    // destroyed dialog.
    if (job)
        job->cancelled = true;
}

QStringList HashToolDialog::chooseFiles()
{
    return QFileDialog::getOpenFileNames(this, trText("选择文件"));
}

QString HashToolDialog::chooseFolder()
{
    return QFileDialog::getExistingDirectory(this, trText("选择文件夹"), QString(), QFileDialog::ShowDirsOnly);
}

void HashToolDialog::openFolderInShell(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// The rows must not change while a computation writes back to them by
// position, so every slot that adds or removes rows turns away while busy.
void HashToolDialog::onAddFiles()
{
    if (busy)
        return;
    const QStringList paths = chooseFiles();
    for (const QString &path : paths)
        addPath(path);
    // Also reached after a cancelled picker; nothing was added then, but rows still pending are
    // computed.
    computeRows(true);
}

void HashToolDialog::onAddFolder()
{
    if (busy)
        return;
    const QString folder = chooseFolder();
    if (folder.isEmpty())
        return;
    addFolder(folder);
    computeRows(true);
}

// Hashes every row again with the algorithm now chosen. It needs no busy check of its own, because
// computeRows makes it.
void HashToolDialog::onRecompute()
{
    computeRows(false);
}

void HashToolDialog::onClearList()
{
    if (busy)
        return;
    // Tree and key set must be emptied together: a key left in listedPaths would keep addPath from
    // listing that file again.
    fileTree->clear();
    listedPaths.clear();
    updateSummary(0);
}

void HashToolDialog::onCopyHash()
{
    copySelected(HashColumn, Qt::DisplayRole);
}

// Copies the absolute path held under Qt::UserRole.
void HashToolDialog::onCopyFileName()
{
    copySelected(NameColumn, Qt::UserRole);
}

// Opens the parent folder of the first selected row; further selected rows are ignored.
void HashToolDialog::onOpenLocation()
{
    const QList<QTreeWidgetItem *> selected = fileTree->selectedItems();
    if (selected.isEmpty())
        return;
    openFolderInShell(QFileInfo(selected.first()->data(NameColumn, Qt::UserRole).toString()).absolutePath());
}

void HashToolDialog::dragEnterEvent(QDragEnterEvent *event)
{
    if (!busy && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HashToolDialog::dropEvent(QDropEvent *event)
{
    if (busy || !event->mimeData()->hasUrls())
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    // toLocalFile() is empty for a URL that isn't a local file. addPath drops it, since an empty
    // path is neither a folder nor a file.
    for (const QUrl &url : urls)
        addPath(url.toLocalFile());
    event->acceptProposedAction();
    computeRows(true);
}

// Hands a folder to addFolder, which calls back here for each file found; that iterator yields
// files only, so the recursion ends there. Missing paths and anything that isn't a regular file
// are dropped silently.
void HashToolDialog::addPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        addFolder(path);
        return;
    }
    if (!info.isFile())
        return;
    const QString abs = info.absoluteFilePath();
    // Duplicates are judged by this key, not by the text shown.
    const QString key = KestroPlatform::pathKey(abs);
    if (listedPaths.contains(key))
        return;
    listedPaths.insert(key);
    auto *item = new QTreeWidgetItem;
    item->setText(NameColumn, abs);
    item->setToolTip(NameColumn, abs);
    item->setData(NameColumn, Qt::UserRole, abs);
    // Provisional: finishComputation overwrites it with the algorithm really used. HashColumn
    // stays empty so that computeRows(true) picks the row up.
    item->setText(AlgorithmColumn, hashAlgorithmName(algorithmCombo->currentIndex()));
    item->setText(SizeColumn, hashToolSizeText(info.size()));
    fileTree->addTopLevelItem(item);
}

// Without QDir::Hidden the filter leaves hidden files out, and without FollowSymlinks a recursive
// walk doesn't enter linked folders. The check box counts for dropped folders too.
void HashToolDialog::addFolder(const QString &folder)
{
    const QDirIterator::IteratorFlags flags =
        recursiveCheck->isChecked() ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags;
    QDirIterator it(folder, QDir::Files, flags);
    while (it.hasNext())
        addPath(it.next());
}

// With onlyPending it takes the rows without a hash: new ones and those a cancelled run left. It
// returns once the tasks are queued; the results arrive later through finishComputation.
void HashToolDialog::computeRows(bool onlyPending)
{
    if (busy)
        return;
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < fileTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = fileTree->topLevelItem(i);
        if (!onlyPending || item->text(HashColumn).isEmpty())
            rows.append(item);
    }
    // Past this point n is at least 1, which the std::clamp below needs for its bounds to be in
    // order.
    if (rows.isEmpty())
        return;

    const int n = int(rows.size());
    busy = true;
    jobRows = rows;
    job = std::make_shared<HashJob>();
    job->algorithmIndex = algorithmCombo->currentIndex();
    job->algorithm = qtAlgorithm(job->algorithmIndex);
    job->results.resize(size_t(n));
    job->paths.reserve(size_t(n));
    // The paths are copied out here because pool threads must not touch tree items.
    for (const QTreeWidgetItem *row : rows)
        job->paths.push_back(row->data(NameColumn, Qt::UserRole).toString());

    progress = new QProgressDialog(trText("正在计算哈希…"), trText("取消"), 0, n, this);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(kProgressDelayMs);
    progress->setValue(0); // arms the delay; without it the toolkit's default of 4 s holds
    // Captured by value, so a signal from this progress window can only stop its own job, whatever
    // the member holds by then.
    const std::shared_ptr<HashJob> shared = job;
    connect(progress, &QProgressDialog::canceled, this, [shared] { shared->cancelled = true; });

    // Progress and the end arrive as queued events of the watcher, so no pool
    // thread ever touches a widget.
    auto *watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::progressValueChanged, progress.data(), &QProgressDialog::setValue);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher] {
        // Deferred, because this runs inside a signal of the watcher itself.
        watcher->deleteLater();
        finishComputation();
    });
    // The signals are connected before setFuture, and the promise is started before any task is
    // queued, so neither early progress nor the end is missed.
    job->promise.setProgressRange(0, n);
    job->promise.start();
    watcher->setFuture(job->promise.future());

    job->startMs = QDateTime::currentMSecsSinceEpoch();
    QThreadPool *pool = QThreadPool::globalInstance();
    // Never more workers than files and never fewer than one: 8 threads and 100 files give 7, 8
    // threads and 3 files give 3, a single thread gives clamp(0, 1, 3) = 1.
    const int workers = std::clamp(pool->maxThreadCount() - 1, 1, n);
    for (int w = 0; w < workers; ++w)
        pool->start([shared] { hashNextFile(shared); });
}

// One file per pool task. The toolkit's raster painter splits large fills
// over the same global pool and waits for them on the GUI thread, so a map
// that held every pool thread until its last file would freeze painting for
// the whole computation. Hence one thread is left free where the cap allows,
// and each task hands its thread back to the pool between two files.
void HashToolDialog::hashNextFile(const std::shared_ptr<HashJob> &job)
{
    const int n = int(job->paths.size());
    // fetch_add gives every task its own index, so no two write the same slot. A task queued just
    // as the last file was claimed gets i >= n and leaves without counting.
    const int i = job->next.fetch_add(1);
    if (i >= n)
        return;
    // After a cancel the remaining files still pass through here, unhashed but counted, because
    // the promise ends only when done reaches n.
    if (!job->cancelled) {
        // Asked between two chunks, so a stop ends even a large file's read
        // at once; the row then stays pending, as the rows not started do.
        const KestroCore::CancelCheck stopped = [&job] { return job->cancelled.load(); };
        const QString &path = job->paths[size_t(i)];
        job->results[size_t(i)] = job->algorithmIndex == kBlake3Index
            ? KestroCore::fullContentHashBlake3(path, stopped)
            : KestroCore::hashFileWithAlgorithm(path, job->algorithm, stopped);
    }
    // Counted after the slot is written, so whoever gets n knows that every slot is settled. Only
    // one task can get that value, so finish() is called once.
    const int finished = job->done.fetch_add(1) + 1;
    job->promise.setProgressValue(finished);
    if (finished == n) {
        job->promise.finish();
        return;
    }
    // A task queues at most one successor, so the number of chains never grows beyond the workers
    // computeRows started.
    if (job->next.load() < n)
        QThreadPool::globalInstance()->start([job] { hashNextFile(job); });
}

// Runs on the GUI thread, also after a cancel. The locals keep the job and its rows alive while
// the members are already emptied.
void HashToolDialog::finishComputation()
{
    const std::shared_ptr<HashJob> done = std::move(job);
    const QList<QTreeWidgetItem *> rows = std::move(jobRows);
    job.reset();
    jobRows.clear();
    const QString algorithmName = hashAlgorithmName(done->algorithmIndex);
    for (int i = 0; i < rows.size(); ++i) {
        // An empty result gives empty text, so a cancelled recompute also clears the hash a row
        // had before.
        rows.at(i)->setText(HashColumn, QString::fromLatin1(done->results[size_t(i)].toHex()));
        rows.at(i)->setText(AlgorithmColumn, algorithmName);
    }
    highlightDuplicates();
    updateSummary(int(QDateTime::currentMSecsSinceEpoch() - done->startMs));
    busy = false;
    // This may run inside the progress window's own setValue (a modal
    // QProgressDialog spins the event loop there), hence no direct delete.
    if (progress) {
        progress->reset(); // also stops its timer, so it can't show itself now
        progress->hide();
        progress->deleteLater();
    }
}

// Counts over the whole list and not just the rows last hashed, as a new file can match an older
// one. It takes two passes because the first of two equal rows is met before its repeat. Hashes A,
// B, A colour the first and third row; pending rows never match each other.
void HashToolDialog::highlightDuplicates()
{
    QHash<QString, int> counts;
    for (int i = 0; i < fileTree->topLevelItemCount(); ++i) {
        const QString hash = fileTree->topLevelItem(i)->text(HashColumn);
        if (!hash.isEmpty())
            ++counts[hash];
    }
    // The pale background keeps its dark text in either theme.
    const QBrush highlight(QColor(255, 246, 217));
    const QBrush onHighlight(QColor(33, 33, 33));
    for (int i = 0; i < fileTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = fileTree->topLevelItem(i);
        const QString hash = item->text(HashColumn);
        const bool repeated = !hash.isEmpty() && counts.value(hash) > 1;
        for (int c = 0; c < ColumnCount; ++c) {
            // A default QBrush takes back an earlier highlight once the row's hash is no longer
            // repeated.
            item->setBackground(c, repeated ? highlight : QBrush());
            item->setForeground(c, repeated ? onHighlight : QBrush());
        }
    }
}

// Pads the milliseconds to three digits: 2005 gives 2 and 2005 - 2000 = 5, shown as 2.005. The
// file count includes pending rows.
void HashToolDialog::updateSummary(int elapsedMs)
{
    const int seconds = elapsedMs / 1000;
    summaryLabel->setText(trText("共 %1 个文件 @ %2.%3 秒")
                              .arg(QString::number(fileTree->topLevelItemCount()), QString::number(seconds),
                                  QStringLiteral("%1").arg(elapsedMs - 1000 * seconds, 3, 10, QLatin1Char('0'))));
}

// Gives one line per selected row, an empty one for a pending row's hash. With nothing selected
// the clipboard keeps its content.
void HashToolDialog::copySelected(int column, int role)
{
    const QList<QTreeWidgetItem *> selected = fileTree->selectedItems();
    if (selected.isEmpty())
        return;
    QStringList lines;
    lines.reserve(selected.size());
    for (const QTreeWidgetItem *item : selected)
        lines.append(item->data(column, role).toString());
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}
