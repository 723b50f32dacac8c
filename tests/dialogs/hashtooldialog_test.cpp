/*
 * Runs the hash tool from input to result: files come in by picker, folder or drop, their
 * checksums are computed on the global thread pool, and the outcome is read from the tree, the
 * summary label and the clipboard. A subclass answers the pickers and records the folders to be
 * opened. Results arrive only while events are processed, so a test calls waitIdle() before it
 * reads a column. PoolBlocker and HeldRead do the reverse: they hold the work at a known point, so
 * that a cancel, a close or a second request meets a computation still in flight.
 */
#include "dialogs/hashtooldialog.h"

#include "tests/support/heldread.h"
#include "tests/support/temptree.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The pickers and the shell answer from the test instead of native windows.
class ScriptedHashTool : public HashToolDialog
{
public:
    // Must be filled before the button is clicked. An empty list, as at the start, acts like a
    // picker that was cancelled.
    QStringList filesToPick;
    QString folderToPick;
    QStringList openedFolders;

protected:
    QStringList chooseFiles() override { return filesToPick; }
    QString chooseFolder() override { return folderToPick; }
    void openFolderInShell(const QString &folder) override { openedFolders.append(folder); }
};

// Occupies every thread of the shared pool, so that a computation started
// meanwhile is certain to be still in flight until release().
class PoolBlocker
{
public:
    PoolBlocker()
        : m_threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        // One task per pool thread: each reports that it runs and then parks on m_release. With 4
        // threads, 4 parked tasks leave none for the dialog's work, which has to queue behind
        // them.
        for (int i = 0; i < m_threads; ++i) {
            QThreadPool::globalInstance()->start([this] {
                m_started.release();
                m_release.acquire();
            });
        }
        // Asks for all permits at once, so it succeeds only when every thread is parked. If other
        // work keeps a thread busy for 10 seconds this gives false, which is why the tests assert
        // ready() before relying on the block.
        m_ready = m_started.tryAcquire(m_threads, 10000);
    }
    // The parked tasks use this object's semaphores, so they must have ended before the members
    // go. The release comes first, since waitForDone() would otherwise wait for tasks that nobody
    // wakes.
    ~PoolBlocker()
    {
        release();
        QThreadPool::globalInstance()->waitForDone();
    }
    bool ready() const { return m_ready; }
    void release()
    {
        // A test may release early and the destructor releases again; the flag makes sure the
        // permits are handed out once.
        if (!m_released)
            m_release.release(m_threads);
        m_released = true;
    }

private:
    int m_threads;
    QSemaphore m_started;
    QSemaphore m_release;
    bool m_ready = false;
    bool m_released = false;
};

// Looks the widget up by type and object name. A missing one is reported by name and comes back as
// null, which click() checks for.
template <typename T>
T *part(const QWidget &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void click(const QWidget &dialog, const char *buttonName)
{
    if (QPushButton *button = part<QPushButton>(dialog, buttonName))
        button->click();
}

QTreeWidget *tree(const QWidget &dialog)
{
    return part<QTreeWidget>(dialog, "HashFileTree");
}

bool waitIdle(const HashToolDialog &dialog)
{
    QElapsedTimer clock;
    clock.start();
    // No event loop runs in a test, so pending events are handled here by hand. The limit of 30
    // seconds turns a computation that never ends into a false return instead of a hang.
    while (dialog.isComputing() && clock.elapsed() < 30000) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    // The finished computation's progress window goes by deleteLater, which
    // only an event loop would otherwise carry out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !dialog.isComputing();
}

// Returns after the computation has ended, so the columns can be read at once. Tests that want it
// still running click the button themselves.
void addFiles(ScriptedHashTool &dialog, const QStringList &paths)
{
    dialog.filesToPick = paths;
    click(dialog, "HashAddFilesButton");
    EXPECT_TRUE(waitIdle(dialog));
}

void setAlgorithm(const QWidget &dialog, int index)
{
    part<QComboBox>(dialog, "HashAlgorithmCombo")->setCurrentIndex(index);
}

QString column(const QWidget &dialog, int row, int col)
{
    return tree(dialog)->topLevelItem(row)->text(col);
}

// Takes the paths from the data stored under Qt::UserRole in column 0, which does not depend on
// the text the column shows.
QStringList listedPaths(const QWidget &dialog)
{
    QStringList out;
    for (int i = 0; i < tree(dialog)->topLevelItemCount(); ++i)
        out.append(tree(dialog)->topLevelItem(i)->data(0, Qt::UserRole).toString());
    return out;
}

// Highlighted means: all four columns carry the highlight colour, with a
// text colour that reads on it whatever the theme's text colour is.
bool highlighted(const QWidget &dialog, int row)
{
    const QTreeWidgetItem *item = tree(dialog)->topLevelItem(row);
    // One uncoloured column is enough for false, so false does not mean that the row is plain;
    // tests that need that look at the brush style as well.
    for (int c = 0; c < 4; ++c) {
        const QBrush b = item->background(c);
        if (b.style() != Qt::SolidPattern || b.color() != QColor(255, 246, 217))
            return false;
        const QBrush f = item->foreground(c);
        // The background has a lightness of (255 + 217) / 2 / 255, about 0.93, so text passes up
        // to about 0.43. Black gives a difference of 0.93 and passes; white gives a negative one
        // and fails.
        if (f.style() != Qt::SolidPattern || b.color().lightnessF() - f.color().lightnessF() < 0.5)
            return false;
    }
    return true;
}

// Gives the digest as lower-case hex digits, the form the hash column is compared with.
QString hexOf(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// A drag that enters the window and, when the window takes it, drops there.
// Returns whether the window took it.
bool dragAndDrop(QWidget &dialog, QMimeData &mime)
{
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts out refused, so isAccepted() can be true afterwards only if the window itself took
    // the drag.
    enter.setAccepted(false);
    QApplication::sendEvent(&dialog, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &drop);
    return true;
}

bool dropUrls(QWidget &dialog, const QList<QUrl> &urls)
{
    // sendEvent() returns after the window has handled the event, so the data may live on the
    // stack for just this call.
    QMimeData mime;
    mime.setUrls(urls);
    return dragAndDrop(dialog, mime);
}

QString summary(const QWidget &dialog)
{
    return part<QLabel>(dialog, "SecondaryHintLabel")->text();
}

} // namespace

TEST(HashToolText, SizeTextsAndAlgorithmNames)
{
    // A unit starts exactly at its power of 1024; KB has one decimal, MB and GB have two. 1536 /
    // 1024 gives 1.5 KB. 1073741823 is one byte short of a GB, so it stays in MB and rounds up to
    // 1024.00.
    const std::vector<std::pair<qint64, const char *>> sizes = {
        { 0, "0 Bytes" },
        { 1023, "1023 Bytes" },
        { 1024, "1.0 KB" },
        { 1536, "1.5 KB" },
        { 1048576, "1.00 MB" },
        { 1073741823, "1024.00 MB" },
        { 1073741824, "1.00 GB" },
        { 5LL * 1073741824 + 536870912, "5.50 GB" },
    };
    for (const auto &[bytes, text] : sizes)
        EXPECT_EQ(hashToolSizeText(bytes), QString::fromLatin1(text)) << bytes;

    // Index 3 is BLAKE3, and the indexes tried outside 0 to 3 give the same name instead of an
    // empty text.
    const std::vector<std::pair<int, const char *>> names = {
        { 0, "MD5" }, { 1, "SHA-1" }, { 2, "SHA-256" }, { 3, "BLAKE3" }, { 4, "BLAKE3" }, { -1, "BLAKE3" },
    };
    for (const auto &[index, name] : names)
        EXPECT_EQ(hashAlgorithmName(index), QString::fromLatin1(name)) << index;
}

TEST(HashTool, BuildsItsWindow)
{
    ScriptedHashTool dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("哈希值工具 - Kestro"));
    EXPECT_EQ(dialog.size(), QSize(920, 620));
    EXPECT_TRUE(dialog.acceptDrops());
    EXPECT_EQ(summary(dialog), QStringLiteral("共 0 个文件"));
    EXPECT_TRUE(part<QCheckBox>(dialog, "HashRecursiveCheck")->isChecked());

    QComboBox *combo = part<QComboBox>(dialog, "HashAlgorithmCombo");
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 0);
    // The entries must stand in the order of hashAlgorithmName(), because the tests choose an
    // algorithm by its index and compare the column with that name.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(combo->itemText(i), hashAlgorithmName(i));

    QTreeWidget *files = tree(dialog);
    ASSERT_EQ(files->columnCount(), 4);
    const QStringList headers = { QStringLiteral("文件名"), QStringLiteral("哈希值"), QStringLiteral("算法"),
        QStringLiteral("大小") };
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(files->headerItem()->text(c), headers.at(c));
    EXPECT_EQ(files->header()->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(files->header()->sectionResizeMode(3), QHeaderView::ResizeToContents);
    EXPECT_EQ(files->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST(HashTool, ComputesTheStandardDigestOfEachAlgorithm)
{
    TempTree t;
    // Larger than one 4 MiB read piece, so the pieces are shown to join up.
    const QByteArray large = TempTree::bytes(9 * 1024 * 1024 + 7, 3);
    const QString empty = t.write(QStringLiteral("empty"));
    const QString abc = t.write(QStringLiteral("abc"), "abc");
    // At 9 MiB and 7 bytes it makes two full pieces and a shorter third, so the uneven end is
    // covered as well.
    const QString big = t.write(QStringLiteral("big"), large);

    struct Case {
        int index;
        QString empty, abc, big;
    };
    // Qt computes the expected values for the first three algorithms. BLAKE3 has fixed texts for
    // the two small inputs and an empty one for the big file, which tells the loop below to check
    // only the length.
    const std::vector<Case> cases = {
        { 0, hexOf({}, QCryptographicHash::Md5), hexOf("abc", QCryptographicHash::Md5),
            hexOf(large, QCryptographicHash::Md5) },
        { 1, hexOf({}, QCryptographicHash::Sha1), hexOf("abc", QCryptographicHash::Sha1),
            hexOf(large, QCryptographicHash::Sha1) },
        { 2, hexOf({}, QCryptographicHash::Sha256), hexOf("abc", QCryptographicHash::Sha256),
            hexOf(large, QCryptographicHash::Sha256) },
        { 3, QStringLiteral("af1349b9f5f9a1a6a0404dea36dcc9499bcb25c9adc112b7cc9a93cae41f3262"),
            QStringLiteral("6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85"), QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        ScriptedHashTool dialog;
        setAlgorithm(dialog, c.index);
        // The rows must keep the order in which the files were picked, as the checks below go by
        // row number.
        addFiles(dialog, { empty, abc, big });
        ASSERT_EQ(tree(dialog)->topLevelItemCount(), 3);
        EXPECT_EQ(column(dialog, 0, 1), c.empty);
        EXPECT_EQ(column(dialog, 1, 1), c.abc);
        // Without a reference value, only the 64 hex digits of a 32-byte digest are checked.
        if (!c.big.isEmpty())
            EXPECT_EQ(column(dialog, 2, 1), c.big);
        else
            EXPECT_EQ(column(dialog, 2, 1).size(), 64);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(column(dialog, row, 2), hashAlgorithmName(c.index));
        EXPECT_EQ(column(dialog, 0, 0), empty);
        EXPECT_EQ(tree(dialog)->topLevelItem(1)->toolTip(0), abc);
        EXPECT_EQ(column(dialog, 1, 3), QStringLiteral("3 Bytes"));
        // The 7 bytes beyond 9 MiB vanish in rounding to two decimals.
        EXPECT_EQ(column(dialog, 2, 3), QStringLiteral("9.00 MB"));
        // The elapsed time differs between runs, so the pattern fixes only the file count and the
        // form with three decimals.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^共 3 个文件 @ \\d+\\.\\d{3} 秒$")).match(summary(dialog)).hasMatch())
            << summary(dialog).toStdString();
    }
}

TEST(HashTool, EqualChecksumsAreHighlightedAndTheHighlightFollowsTheContent)
{
    TempTree t;
    const QString a = t.write(QStringLiteral("a"), "same bytes");
    const QString b = t.write(QStringLiteral("b"), "same bytes");
    const QString c = t.write(QStringLiteral("c"), "other bytes");
    ScriptedHashTool dialog;
    addFiles(dialog, { a, b, c });
    EXPECT_TRUE(highlighted(dialog, 0));
    EXPECT_TRUE(highlighted(dialog, 1));
    EXPECT_FALSE(highlighted(dialog, 2));
    // A row with only part of its columns coloured would also count as not highlighted, so the
    // brush itself is checked to be unset.
    EXPECT_EQ(tree(dialog)->topLevelItem(2)->background(0).style(), Qt::NoBrush);

    setAlgorithm(dialog, 2);
    // Changing the combo box does not recompute by itself. The two equal files match under SHA-256
    // too, so their highlight has to be back after the run.
    click(dialog, "HashRecomputeButton");
    ASSERT_TRUE(waitIdle(dialog));
    EXPECT_EQ(column(dialog, 0, 1), hexOf("same bytes", QCryptographicHash::Sha256));
    EXPECT_EQ(column(dialog, 0, 2), QStringLiteral("SHA-256"));
    EXPECT_TRUE(highlighted(dialog, 0));
    EXPECT_TRUE(highlighted(dialog, 1));
    EXPECT_FALSE(highlighted(dialog, 2));

    // Once b differs, the earlier highlight goes away.
    t.write(QStringLiteral("b"), "changed");
    click(dialog, "HashRecomputeButton");
    ASSERT_TRUE(waitIdle(dialog));
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(highlighted(dialog, row)) << row;
        EXPECT_EQ(tree(dialog)->topLevelItem(row)->background(3).style(), Qt::NoBrush) << row;
    }
}

TEST(HashTool, SwitchingTheAlgorithmRecomputesOnlyWhenAsked)
{
    TempTree t;
    const QString a = t.write(QStringLiteral("a"), "alpha");
    const QString b = t.write(QStringLiteral("b"), "beta");
    ScriptedHashTool dialog;
    addFiles(dialog, { a });
    setAlgorithm(dialog, 2);
    // Only b lacks a checksum, so this run leaves row 0 as it was and the list holds an MD5 row
    // beside a SHA-256 row.
    addFiles(dialog, { b });
    EXPECT_EQ(column(dialog, 0, 1), hexOf("alpha", QCryptographicHash::Md5));
    EXPECT_EQ(column(dialog, 0, 2), QStringLiteral("MD5"));
    EXPECT_EQ(column(dialog, 1, 1), hexOf("beta", QCryptographicHash::Sha256));
    EXPECT_EQ(column(dialog, 1, 2), QStringLiteral("SHA-256"));

    // Recompute takes every row with the algorithm now selected, including those that already have
    // a checksum.
    click(dialog, "HashRecomputeButton");
    ASSERT_TRUE(waitIdle(dialog));
    EXPECT_EQ(column(dialog, 0, 1), hexOf("alpha", QCryptographicHash::Sha256));
    EXPECT_EQ(column(dialog, 0, 2), QStringLiteral("SHA-256"));
}

TEST(HashTool, DropsAndFoldersAddEachRegularFileOnce)
{
    TempTree t;
    const QString top = t.mkdir(QStringLiteral("top"));
    const QString x = t.write(QStringLiteral("top/x"), "x");
    const QString upper = t.write(QStringLiteral("top/X"), "X");
    const QString y = t.write(QStringLiteral("top/sub/y"), "y");
    const QString loose = t.write(QStringLiteral("loose"), "loose");
    // Reading a FIFO would hold a pool thread forever.
    ASSERT_TRUE(t.fifo(QStringLiteral("top/pipe")));

    ScriptedHashTool dialog;
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    EXPECT_FALSE(dragAndDrop(dialog, text));

    // Without recursion, only the regular files directly in top count: x and X are listed, while
    // sub/y and the pipe are left out.
    part<QCheckBox>(dialog, "HashRecursiveCheck")->setChecked(false);
    ASSERT_TRUE(dropUrls(dialog, { QUrl::fromLocalFile(top) }));
    ASSERT_TRUE(waitIdle(dialog));
    QStringList listed = listedPaths(dialog);
    // The order in which a folder is listed is not part of the check. After sorting, upper case
    // comes before lower case, hence X before x.
    listed.sort();
    // Names that differ only in case are two files here.
    EXPECT_EQ(listed, (QStringList { upper, x }));
    EXPECT_FALSE(column(dialog, 0, 1).isEmpty());

    part<QCheckBox>(dialog, "HashRecursiveCheck")->setChecked(true);
    // Of these URLs only two bring new rows. The folder now yields sub/y, since x and X are listed
    // already; the path with "./sub/.." resolves to x; loose counts once; the web address, the
    // missing file and the pipe give nothing. Two old rows and two new ones make 4.
    ASSERT_TRUE(dropUrls(dialog,
        { QUrl::fromLocalFile(top), QUrl::fromLocalFile(t.root() + QStringLiteral("/top/./sub/../x")),
            QUrl::fromLocalFile(loose), QUrl::fromLocalFile(loose), QUrl(QStringLiteral("https://example.org/f")),
            QUrl::fromLocalFile(t.path(QStringLiteral("missing"))), QUrl::fromLocalFile(t.path(QStringLiteral("top/pipe"))) }));
    ASSERT_TRUE(waitIdle(dialog));
    listed = listedPaths(dialog);
    ASSERT_EQ(listed.size(), 4) << listed.join(QLatin1Char(',')).toStdString();
    // New rows go after the existing ones, in the order of the dropped URLs.
    EXPECT_EQ(listed.mid(2), (QStringList { y, loose }));
    EXPECT_TRUE(summary(dialog).startsWith(QStringLiteral("共 4 个文件 @ ")));
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(column(dialog, row, 1).isEmpty()) << row;

    // The folder button must skip listed files just as a drop does, so the count stays at 4.
    dialog.folderToPick = top;
    click(dialog, "HashAddFolderButton");
    ASSERT_TRUE(waitIdle(dialog));
    EXPECT_EQ(tree(dialog)->topLevelItemCount(), 4);
}

TEST(HashTool, UnreadableFileStaysPendingUntilItCanBeRead)
{
    TempTree t;
    const QString a = t.write(QStringLiteral("a"), "twin");
    const QString b = t.write(QStringLiteral("b"), "twin");
    ScriptedHashTool dialog;
    addFiles(dialog, { a, b });
    ASSERT_TRUE(highlighted(dialog, 1));

    // With b gone its checksum becomes empty, and a loses its highlight too, because no other row
    // has the same checksum any more.
    ASSERT_TRUE(QFile::remove(b));
    click(dialog, "HashRecomputeButton");
    ASSERT_TRUE(waitIdle(dialog));
    EXPECT_EQ(column(dialog, 0, 1), hexOf("twin", QCryptographicHash::Md5));
    EXPECT_TRUE(column(dialog, 1, 1).isEmpty());
    EXPECT_FALSE(highlighted(dialog, 0));
    EXPECT_FALSE(highlighted(dialog, 1));

    // An add that picks nothing still retries the pending rows.
    t.write(QStringLiteral("b"), "twin");
    addFiles(dialog, {});
    EXPECT_EQ(column(dialog, 1, 1), hexOf("twin", QCryptographicHash::Md5));
    EXPECT_TRUE(highlighted(dialog, 0));
    EXPECT_TRUE(highlighted(dialog, 1));
}

TEST(HashTool, CopiesAndOpensFromTheSelectedRows)
{
    TempTree t;
    // Three different folders, so the folder opened later shows which row was used.
    const QString a = t.write(QStringLiteral("one/a"), "a");
    const QString b = t.write(QStringLiteral("two/b"), "b");
    const QString c = t.write(QStringLiteral("three/c"), "c");
    ScriptedHashTool dialog;
    addFiles(dialog, { a, b, c });
    // Removing b before the recompute turns row 1 into a pending row without a checksum, while its
    // path stays listed.
    ASSERT_TRUE(QFile::remove(b));
    click(dialog, "HashRecomputeButton");
    ASSERT_TRUE(waitIdle(dialog));

    QClipboard *clipboard = QApplication::clipboard();
    // A marker text: with nothing selected, the three buttons must leave the clipboard alone and
    // open no folder.
    clipboard->setText(QStringLiteral("untouched"));
    click(dialog, "HashCopyHashButton");
    click(dialog, "HashCopyFileNameButton");
    click(dialog, "HashOpenLocationButton");
    EXPECT_EQ(clipboard->text(), QStringLiteral("untouched"));
    EXPECT_TRUE(dialog.openedFolders.isEmpty());

    QTreeWidget *files = tree(dialog);
    files->topLevelItem(1)->setSelected(true);
    files->topLevelItem(2)->setSelected(true);
    // Qt does not promise that selectedItems() follows the row order, so the expected texts are
    // built from the order it returns here.
    const QList<QTreeWidgetItem *> order = files->selectedItems();
    ASSERT_EQ(order.size(), 2);
    const QString second = order.at(1)->data(0, Qt::UserRole).toString();

    click(dialog, "HashCopyHashButton");
    // The pending row b gives an empty line; no line feed at the end.
    const QString hashC = hexOf("c", QCryptographicHash::Md5);
    // If b comes first the text is a line feed and then the hash of c; if c comes first, the hash
    // and then a line feed.
    EXPECT_EQ(clipboard->text(), order.at(0) == files->topLevelItem(1) ? QLatin1Char('\n') + hashC : hashC + QLatin1Char('\n'));
    click(dialog, "HashCopyFileNameButton");
    EXPECT_EQ(clipboard->text(), order.at(0)->data(0, Qt::UserRole).toString() + QLatin1Char('\n') + second);

    // Two rows are selected, yet only the folder of the first selected item is opened.
    click(dialog, "HashOpenLocationButton");
    EXPECT_EQ(dialog.openedFolders,
        QStringList { QFileInfo(order.at(0)->data(0, Qt::UserRole).toString()).absolutePath() });
}

TEST(HashTool, ClearingResetsTheListAndTheSummary)
{
    TempTree t;
    const QString a = t.write(QStringLiteral("a"), "a");
    ScriptedHashTool dialog;
    addFiles(dialog, { a });
    click(dialog, "HashClearButton");
    EXPECT_EQ(tree(dialog)->topLevelItemCount(), 0);
    // Clearing leaves a time of zero in the summary, whereas a new window shows no time at all.
    EXPECT_EQ(summary(dialog), QStringLiteral("共 0 个文件 @ 0.000 秒"));
    // A cleared file can be listed again.
    addFiles(dialog, { a });
    EXPECT_EQ(tree(dialog)->topLevelItemCount(), 1);
}

TEST(HashTool, RowsStayPutWhileAComputationRuns)
{
    TempTree t;
    const QString a = t.write(QStringLiteral("a"), "a");
    const QString b = t.write(QStringLiteral("b"), "b");
    ScriptedHashTool dialog;
    // Declared after the dialog and so destroyed before it: even when an ASSERT leaves the test
    // early, the pool is released and drained while the dialog still exists.
    PoolBlocker blocker;
    ASSERT_TRUE(blocker.ready());
    dialog.filesToPick = { a };
    click(dialog, "HashAddFilesButton");
    ASSERT_TRUE(dialog.isComputing());

    // From here on every request meets a running computation. Adding, clearing and recomputing
    // have no effect, and a drop is turned away when the drag enters.
    dialog.filesToPick = { b };
    click(dialog, "HashAddFilesButton");
    EXPECT_FALSE(dropUrls(dialog, { QUrl::fromLocalFile(b) }));
    click(dialog, "HashClearButton");
    click(dialog, "HashRecomputeButton");
    EXPECT_EQ(listedPaths(dialog), QStringList { a });

    blocker.release();
    ASSERT_TRUE(waitIdle(dialog));
    // The second add was dropped and not queued for later, so b does not turn up after the run
    // either.
    EXPECT_EQ(listedPaths(dialog), QStringList { a });
    EXPECT_EQ(column(dialog, 0, 1), hexOf("a", QCryptographicHash::Md5));
}

TEST(HashTool, ProgressWindowCountsTheFilesAndGoesAtTheEnd)
{
    TempTree t;
    const QStringList paths = { t.write(QStringLiteral("a"), "a"), t.write(QStringLiteral("b"), "b"),
        t.write(QStringLiteral("c"), "c") };
    ScriptedHashTool dialog;
    // The window stays hidden: with every pool thread held, painting would
    // wait on the pool too.
    PoolBlocker blocker;
    ASSERT_TRUE(blocker.ready());
    dialog.filesToPick = paths;
    click(dialog, "HashAddFilesButton");
    // The pointer turns null when the window is deleted, which lets the last check see that it is
    // gone and not just hidden.
    QPointer<QProgressDialog> progress = dialog.findChild<QProgressDialog *>();
    ASSERT_FALSE(progress.isNull());
    // It shows itself only when the work outlasts its delay.
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress->labelText(), QStringLiteral("正在计算哈希…"));
    EXPECT_EQ(progress->maximum(), 3);
    // The highest value is recorded as it happens, because the bar no longer exists once
    // waitIdle() has carried out the deletion.
    int highest = 0;
    QObject::connect(progress->findChild<QProgressBar *>(), &QProgressBar::valueChanged,
        [&highest](int value) { highest = std::max(highest, value); });

    blocker.release();
    ASSERT_TRUE(waitIdle(dialog));
    EXPECT_EQ(highest, 3);
    EXPECT_TRUE(progress.isNull());
}

TEST(HashTool, CancelLeavesTheRowsNotStartedPending)
{
    TempTree t;
    const QString a = t.write(QStringLiteral("a"), "a");
    const QString b = t.write(QStringLiteral("b"), "b");
    ScriptedHashTool dialog;
    // Both rows get a checksum first, so that empty columns later on can only come from the
    // cancelled run.
    addFiles(dialog, { a, b });
    ASSERT_FALSE(column(dialog, 1, 1).isEmpty());

    {
        // The inner block ends the blocker's life, so the pool is free for the recompute at the
        // end of the test.
        PoolBlocker blocker;
        ASSERT_TRUE(blocker.ready());
        click(dialog, "HashRecomputeButton");
        QProgressDialog *progress = dialog.findChild<QProgressDialog *>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->maximum(), 2);
        EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
        QPushButton *cancel = progress->findChild<QPushButton *>();
        ASSERT_NE(cancel, nullptr);
        // The click comes while both files still wait for a thread, and the pool is released only
        // afterwards, so no file has been started when the cancel takes effect.
        cancel->click();
        blocker.release();
        ASSERT_TRUE(waitIdle(dialog));
    }
    // A cancelled recompute of all rows clears their earlier checksums.
    EXPECT_TRUE(column(dialog, 0, 1).isEmpty());
    EXPECT_TRUE(column(dialog, 1, 1).isEmpty());
    // A cancelled run still updates the summary, and the rows stay in the list.
    EXPECT_TRUE(summary(dialog).startsWith(QStringLiteral("共 2 个文件 @ ")));
    EXPECT_EQ(dialog.findChild<QProgressDialog *>(), nullptr);

    click(dialog, "HashRecomputeButton");
    ASSERT_TRUE(waitIdle(dialog));
    EXPECT_EQ(column(dialog, 1, 1), hexOf("b", QCryptographicHash::Md5));
}

TEST(HashTool, ClosingTheWindowMidComputationIsSafe)
{
    TempTree t;
    QStringList paths;
    for (int i = 0; i < 16; ++i)
        paths.append(t.write(QStringLiteral("f%1").arg(i), TempTree::bytes(64 * 1024, i)));
    PoolBlocker blocker;
    ASSERT_TRUE(blocker.ready());
    auto *dialog = new ScriptedHashTool;
    // close() then deletes the dialog, so it must come from new and not from the stack.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    QPointer<ScriptedHashTool> alive(dialog);
    dialog->filesToPick = paths;
    click(*dialog, "HashAddFilesButton");
    ASSERT_TRUE(dialog->isComputing());

    dialog->close();
    // The deletion is only posted by close(). Sending it here by hand makes sure that the window
    // is gone before any of the queued items can run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // The pool's items run only now, after the window is gone.
    blocker.release();
    QThreadPool::globalInstance()->waitForDone();
    // Handles whatever the items may have queued for this thread, now that the window is gone.
    QCoreApplication::processEvents();
}

// A stop reaches the file being read, not only the files not started: the
// row stays pending, and Recalculate takes it again.
TEST(HashTool, CancelStopsTheRunningReadAndItsRowStaysPending)
{
    TempTree t;
    const QByteArray content = TempTree::bytes(256 * 1024, 7);
    const QString held = t.write(QStringLiteral("held"), content);
    // Runs with MD5 and with BLAKE3, the one algorithm in the list whose expected digests do not
    // come from Qt here.
    for (const int algorithm : { 0, 3 }) {
        SCOPED_TRACE(algorithm);
        ScriptedHashTool dialog;
        setAlgorithm(dialog, algorithm);
        {
            // Limited to the inner block, because the recompute after it reads the same file and
            // must not be held.
            HeldRead hold;
            dialog.filesToPick = { held };
            click(dialog, "HashAddFilesButton");
            // Waiting until the file has been opened puts the cancel in the middle of a read; any
            // earlier it would only stop a file not yet started.
            ASSERT_TRUE(hold.waitOpened());
            QProgressDialog *progress = dialog.findChild<QProgressDialog *>();
            ASSERT_NE(progress, nullptr);
            QPushButton *cancel = progress->findChild<QPushButton *>();
            ASSERT_NE(cancel, nullptr);
            // The cancel has to precede the release, or the read could finish first and fill in
            // the row.
            cancel->click();
            hold.release();
            ASSERT_TRUE(waitIdle(dialog));
        }
        EXPECT_TRUE(column(dialog, 0, 1).isEmpty());
        EXPECT_FALSE(highlighted(dialog, 0));

        click(dialog, "HashRecomputeButton");
        ASSERT_TRUE(waitIdle(dialog));
        const QString hash = column(dialog, 0, 1);
        // An MD5 digest has 16 bytes and gives 32 hex digits; BLAKE3 has 32 bytes and gives 64.
        EXPECT_EQ(hash.size(), algorithm == 0 ? 32 : 64);
        if (algorithm == 0) {
            EXPECT_EQ(hash, hexOf(content, QCryptographicHash::Md5));
        }
    }
}

// Closing the tool, or the main window going at exit, stops the read in
// flight before its next chunk: the pool, which the program's end waits for,
// reads no more of a large file.
TEST(HashTool, ClosingTheToolOrItsOwnerStopsTheReadInFlight)
{
    TempTree t;
    const QString held = t.write(QStringLiteral("held"));
    // 256 MiB, so a read that goes on to the end stands out clearly in the process's byte count;
    // as a sparse file it needs hardly any disk space.
    constexpr qint64 kSize = qint64(256) * 1024 * 1024;
    ASSERT_TRUE(makeSparseFile(held, kSize));
    // A negative count would make the difference taken below meaningless, so the test stops here
    // in that case.
    ASSERT_GE(bytesReadByProcess(), 0);
    for (const bool byOwner : { false, true }) {
        SCOPED_TRACE(byOwner ? "owner deleted" : "tool closed");
        auto owner = std::make_unique<QWidget>();
        auto *dialog = new ScriptedHashTool;
        // Passing the flags along keeps the dialog a window of its own; setParent() with the
        // parent alone would embed it in the owner.
        dialog->setParent(owner.get(), dialog->windowFlags());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<ScriptedHashTool> alive(dialog);
        HeldRead hold;
        dialog->filesToPick = { held };
        click(*dialog, "HashAddFilesButton");
        ASSERT_TRUE(hold.waitOpened());
        if (byOwner) {
            // Deleting the owner deletes its child at once, so unlike close() this needs no posted
            // event to be sent.
            owner.reset();
        } else {
            dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(alive.isNull());
        // Taken while the read is still held, so the difference covers only what is read after the
        // window has gone.
        const qint64 before = bytesReadByProcess();
        hold.release();
        // The count is final only when the pool has finished, so the comparison has to wait for
        // it.
        QThreadPool::globalInstance()->waitForDone();
        // The limit is 64 MiB: a few pieces of 4 MiB and other reads of the process fit below it,
        // a read of the whole 256 MiB does not.
        EXPECT_LT(bytesReadByProcess() - before, kSize / 4);
        QCoreApplication::processEvents();
    }
}
