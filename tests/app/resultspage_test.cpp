/*
 * Feeds made-up scan results to the results page and checks that the views, marks, preview, menus
 * and buttons agree with them. A result enters through setResult; the marks are kept as one byte
 * array per group, which the tree and the thumbnail list both show and change. Requests leave the
 * page as signals or through its prompts, which the fixture replaces with recorders, so no dialog
 * or outside program opens. Many tests use paths that need not exist; those about thumbnails, the
 * preview and opening files work on a temporary folder. Tests that click or measure cells must
 * show the page first.
 */
#include "app/duplicatefilestreedelegate.h"
#include "app/resultmodels.h"
#include "app/resultspage.h"
#include "app/thumbnailloader.h"
#include "tests/support/temptree.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QToolButton>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using KestroCore::DuplicateGroup;
using KestroCore::FileEntry;
using KestroCore::ScanResult;

namespace {

// Builds an entry without touching the disk. The fixed default time matters for thumbnails, whose
// cache key contains it.
FileEntry entryAt(const QString &path, qint64 size, qint64 modifiedMs = 1700000000000LL)
{
    FileEntry entry;
    entry.path = path;
    entry.size = size;
    entry.modifiedMs = modifiedMs;
    return entry;
}

// groups groups of filesPerGroup files each, paths under /nowhere (they
// need not exist), group g's files g*100+f bytes large.
ScanResult syntheticResult(int groups, int filesPerGroup = 2)
{
    ScanResult result;
    for (int g = 0; g < groups; ++g) {
        DuplicateGroup group;
        group.key = QStringLiteral("k%1").arg(g);
        for (int f = 0; f < filesPerGroup; ++f)
            group.files.append(entryAt(QStringLiteral("/nowhere/g%1/f%2.bin").arg(g).arg(f), 1024));
        // Each file is entered with 1024 bytes, whatever its group, and one copy is kept. Three
        // files give 1024 * 2 = 2048 bytes, which the page shows as 2.0 KB.
        group.reclaimableBytes = 1024 * (filesPerGroup - 1);
        result.groups.append(group);
    }
    return result;
}

// Fixture with a page of known size that is not shown yet. The prompts are replaced before a test
// can trigger them.
class ResultsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page = std::make_unique<ResultsPage>();
        page->resize(1200, 700);
        // Title and text are joined with a bar so that one string comparison covers both.
        page->prompts.showInformation = [this](const QString &title, const QString &text) {
            informations << title + QLatin1Char('|') + text;
        };
        // Records only the window title and returns, so the dialog is never run.
        page->prompts.runDialog = [this](QDialog *dialog) { dialogs << dialog->windowTitle(); };
        page->prompts.openUrl = [this](const QUrl &url) { opened << url.toLocalFile(); };
        page->prompts.copyToClipboard = [this](const QString &text) { copied << text; };
    }

    // Cell rectangles and simulated clicks depend on a finished layout, so tests that use them
    // wait here until the window is exposed.
    void showPage()
    {
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    QAbstractItemModel *groupModel() const { return page->groupTree()->model(); }
    // Groups are the top-level rows and files their children. The parent is the group's column 0
    // index, whichever column of the file is asked for.
    QModelIndex fileRow(int g, int f, int column = 0) const
    {
        return groupModel()->index(f, column, groupModel()->index(g, 0));
    }
    // Replaces the current selection with the whole row, as a plain click would.
    void selectInTree(const QModelIndex &index)
    {
        page->groupTree()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect
                                                               | QItemSelectionModel::Rows);
    }
    QAbstractButton *button(int i) const { return page->batchButtons().at(i); }
    QString previewDetails() const
    {
        return page->findChild<QTextEdit *>(QStringLiteral("PreviewDetails"))->toPlainText();
    }
    // Tells a picture from a text message: while the label shows text it has no pixmap.
    bool previewShowsImage() const { return !page->previewLabel()->pixmap().isNull(); }

    std::unique_ptr<ResultsPage> page;
    QStringList informations;
    QStringList dialogs;
    QStringList opened;
    QStringList copied;
};

} // namespace

// Fills the page with more groups than it opens by default, then checks the roles of the cells,
// the marks and the emptying of the views.
TEST_F(ResultsPageTest, RebuildOf25GroupsFillsTheViewsWithTheirRoles)
{
    ScanResult result = syntheticResult(25, 3);
    for (int k = 0; k < 12; ++k) {
        KestroCore::FolderGroup folders;
        folders.folders = QStringList{QStringLiteral("/a%1").arg(k), QStringLiteral("/b%1").arg(k)};
        folders.fileCount = 4;
        folders.totalBytes = 2048;
        result.folderGroups.append(folders);
    }
    result.remainingFiles.append(entryAt(QStringLiteral("/nowhere/alone.txt"), 5));
    page->setResult(result);

    ASSERT_EQ(groupModel()->rowCount(), 25);
    // The first 20 groups start expanded and the rest closed; for the folder groups further down
    // the limit is 10.
    for (int g = 0; g < 25; ++g)
        EXPECT_EQ(page->groupTree()->isExpanded(groupModel()->index(g, 0)), g < 20) << g;
    // The number shown counts from 1, while the index kept under Qt::UserRole counts from 0.
    EXPECT_EQ(groupModel()->index(0, 1).data().toString(), QStringLiteral("分组 #1  (3 个文件, 可回收 2.0 KB)"));
    EXPECT_EQ(groupModel()->index(0, 2).data().toString(), QStringLiteral("2.0 KB"));
    EXPECT_EQ(groupModel()->index(4, 0).data(Qt::UserRole).toInt(), 4);
    EXPECT_FALSE(groupModel()->index(0, 0).data(Qt::CheckStateRole).isValid()) << "group rows have no box";
    // What Qt::UserRole means depends on the column: the file's index within its group in column
    // 0, its full path in column 1.
    EXPECT_EQ(fileRow(2, 1).data(Qt::UserRole).toInt(), 1);
    EXPECT_EQ(fileRow(2, 1, 1).data(Qt::UserRole).toString(), QStringLiteral("/nowhere/g2/f1.bin"));
    EXPECT_EQ(fileRow(2, 1, 1).data().toString(), QStringLiteral("/nowhere/g2/f1.bin"));
    EXPECT_EQ(fileRow(2, 1, 2).data().toString(), QStringLiteral("1.0 KB"));
    EXPECT_EQ(fileRow(2, 1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(page->checkStates().size(), 25);
    // One byte per file, 0 for unmarked, with one array for each group.
    EXPECT_EQ(page->checkStates().at(24), QByteArray(3, '\0'));

    // Marks set by a command show in place in the list.
    QList<QByteArray> marks = page->checkStates();
    // The length has to be given: the text begins with a zero byte, at which a constructor without
    // a length would stop.
    marks[3] = QByteArray("\0\1\1", 3);
    page->setCheckStates(marks);
    EXPECT_EQ(fileRow(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(fileRow(3, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Arrays of the wrong size are fitted to their group, the new bytes unmarked.
    marks[3] = QByteArray("\7", 1);
    // Nine bytes are cut to the three files of the group. The single byte 7 above is stored as 1
    // and padded with zeros, and group 24, which has no array after removeLast, gets an unmarked
    // one.
    marks[4] = QByteArray(9, '\1');
    marks.removeLast();
    page->setCheckStates(marks);
    EXPECT_EQ(page->checkStates().at(3), QByteArray("\1\0\0", 3));
    EXPECT_EQ(page->checkStates().at(4), QByteArray(3, '\1'));
    EXPECT_EQ(page->checkStates().at(24), QByteArray(3, '\0'));

    QTreeWidget *folders = page->folderGroupTree();
    ASSERT_EQ(folders->topLevelItemCount(), 12);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(folders->topLevelItem(k)->isExpanded(), k < 10) << k;
    EXPECT_EQ(folders->topLevelItem(0)->text(0), QStringLiteral("文件夹组 #1"));
    EXPECT_EQ(folders->topLevelItem(0)->child(1)->text(1), QStringLiteral("/b0"));
    EXPECT_EQ(folders->topLevelItem(0)->child(1)->text(2), QStringLiteral("4"));

    QAbstractItemModel *others = page->otherFilesTree()->model();
    ASSERT_EQ(others->rowCount(), 1);
    EXPECT_EQ(others->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("/nowhere/alone.txt"));
    EXPECT_EQ(others->index(0, 1).data().toString(), QStringLiteral("5 B"));

    // The model and tree pointers fetched earlier are still used below, so clearing has to empty
    // these objects in place and not replace them.
    page->clearResult();
    EXPECT_EQ(groupModel()->rowCount(), 0);
    EXPECT_EQ(others->rowCount(), 0);
    EXPECT_EQ(folders->topLevelItemCount(), 0);
    EXPECT_TRUE(page->checkStates().isEmpty());
}

// Lets a test ask the delegate what a cell would show.
struct DelegateProbe : DuplicateFilesTreeDelegate {
    using DuplicateFilesTreeDelegate::DuplicateFilesTreeDelegate;
    using DuplicateFilesTreeDelegate::initStyleOption;
};

// Checks the shortened path at widths from ample to too small even for the file name.
TEST(DuplicateFilesTreeDelegateTest, ElidedPathKeepsTheFileNameWholeAndShowsTheEllipsis)
{
    // Widths are computed from the font in use and not written as pixel numbers, so the cases hold
    // on machines with other fonts.
    const QFontMetrics metrics(QApplication::font());
    const QString ellipsis(QChar(0x2026));
    const QString folder = QStringLiteral("/home/user/Documents/projects/2026/quarterly");
    const QString name = QStringLiteral("report (copy).pdf");
    const QString path = folder + QLatin1Char('/') + name;
    const int full = metrics.horizontalAdvance(path);
    const int nameWidth = metrics.horizontalAdvance(name);
    struct Case {
        int width;
        bool whole;    // the path unchanged
        bool nameKept; // ends with the whole file name
    };
    // The limits are tried on both sides: the exact width still fits and one pixel less does not.
    // The fifth case has room for just the ellipsis and the name, the last for about half the
    // name.
    const Case cases[] = {
        {full, true, true},
        {full + 50, true, true},
        {full - 1, false, true},
        {nameWidth + metrics.horizontalAdvance(QStringLiteral("/home…/")), false, true},
        {nameWidth + metrics.horizontalAdvance(ellipsis), false, true},
        {nameWidth / 2, false, false},
    };
    for (const Case &c : cases) {
        const QString shown = DuplicateFilesTreeDelegate::elidedPath(metrics, path, c.width);
        EXPECT_LE(metrics.horizontalAdvance(shown), c.width) << c.width << qPrintable(shown);
        EXPECT_EQ(shown == path, c.whole) << c.width << qPrintable(shown);
        // The name counts as whole only right after a slash or the ellipsis. A bare endsWith(name)
        // would also accept a longer name that happens to end the same way.
        EXPECT_EQ(shown.endsWith(QLatin1Char('/') + name) || shown.endsWith(ellipsis + name), c.nameKept)
            << c.width << qPrintable(shown);
        // The ellipsis appears exactly when something was cut, so a shortened path cannot be taken
        // for a complete one.
        EXPECT_EQ(shown.contains(ellipsis), !c.whole) << c.width << qPrintable(shown);
    }
    // The two names a user tells apart before ticking one stay apart.
    const int narrow = nameWidth + metrics.horizontalAdvance(QStringLiteral("/ho…/"));
    EXPECT_NE(DuplicateFilesTreeDelegate::elidedPath(metrics, folder + QStringLiteral("/report.pdf"), narrow),
              DuplicateFilesTreeDelegate::elidedPath(metrics, path, narrow));
}

TEST_F(ResultsPageTest, ANarrowPathCellKeepsTheNameAndEveryFileRowTellsItsPath)
{
    ScanResult result;
    DuplicateGroup group;
    const QString folder = QStringLiteral("/home/user/Documents/projects/2026/quarterly/drafts");
    // The two files share a long folder and differ only in their names, the case where cutting off
    // the end would make the rows look alike.
    for (const char *name : {"report.pdf", "report (copy).pdf"})
        group.files.append(entryAt(folder + QLatin1Char('/') + QString::fromLatin1(name), 2048));
    group.reclaimableBytes = 2048;
    result.groups.append(group);
    result.remainingFiles.append(entryAt(folder + QStringLiteral("/alone.txt"), 5));
    page->setResult(result);
    showPage();
    QTreeView *tree = page->groupTree();
    ASSERT_NE(dynamic_cast<DuplicateFilesTreeDelegate *>(tree->itemDelegate()), nullptr);
    // The user can still widen the column; the page starts it at 360.
    EXPECT_EQ(tree->header()->sectionResizeMode(DuplicateGroupModel::NameColumn), QHeaderView::Interactive);
    EXPECT_EQ(tree->header()->sectionSize(DuplicateGroupModel::NameColumn), 360);
    // Narrower than the folder part needs, so that both cells have to be shortened.
    tree->header()->resizeSection(DuplicateGroupModel::NameColumn, 220);

    DelegateProbe probe;
    const QString ellipsis(QChar(0x2026));
    QStringList shown;
    for (int f = 0; f < 2; ++f) {
        const QModelIndex cell = fileRow(0, f, DuplicateGroupModel::NameColumn);
        QStyleOptionViewItem option;
        // Takes font and palette from the tree, so the text is measured the way the tree would
        // paint it.
        option.initFrom(tree);
        option.widget = tree;
        // The delegate shortens to the width of this rectangle, so it has to be the real cell
        // after the column was resized.
        option.rect = tree->visualRect(cell);
        option.features |= QStyleOptionViewItem::HasDisplay;
        probe.initStyleOption(&option, cell);
        const QString name = group.files.at(f).path.section(QLatin1Char('/'), -1);
        EXPECT_TRUE(option.text.endsWith(name)) << qPrintable(option.text);
        EXPECT_TRUE(option.text.contains(ellipsis)) << qPrintable(option.text);
        // Strictly less than the cell width, so the text does not fill the cell to its very edge.
        EXPECT_LT(QFontMetrics(option.font).horizontalAdvance(option.text), option.rect.width());
        shown << option.text;
        // The tooltip gives the full path in each column, so it can be read wherever the pointer
        // rests on the row.
        for (int column = 0; column < DuplicateGroupModel::ColumnCount; ++column)
            EXPECT_EQ(fileRow(0, f, column).data(Qt::ToolTipRole).toString(), group.files.at(f).path) << column;
    }
    EXPECT_NE(shown.at(0), shown.at(1));
    EXPECT_FALSE(groupModel()->index(0, DuplicateGroupModel::NameColumn).data(Qt::ToolTipRole).isValid());

    QAbstractItemModel *others = page->otherFilesTree()->model();
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(others->index(0, column).data(Qt::ToolTipRole).toString(), folder + QStringLiteral("/alone.txt"));
}

// Marks are changed by real mouse and key events sent to the tree, which covers the hit test of
// the box as well as the model.
TEST_F(ResultsPageTest, TheTreeBoxTogglesOnALeftClickInsideItOrTheSpaceKey)
{
    page->setResult(syntheticResult(2, 2));
    showPage();
    QTreeView *tree = page->groupTree();
    QWidget *viewport = tree->viewport();
    const QModelIndex cell = fileRow(0, 1);
    const QRect rect = tree->visualRect(cell);
    ASSERT_TRUE(rect.isValid());
    QStyleOptionViewItem option;
    option.rect = rect;
    option.widget = tree;
    // Asks the delegate where the box is and does not assume a position, so the click stays on
    // target if the margins change.
    const QPoint box = DuplicateFilesTreeDelegate::checkBoxRect(option).center();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, box);
    EXPECT_EQ(page->checkStates().at(0).at(1), 1);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, box);
    EXPECT_EQ(page->checkStates().at(0).at(1), 0);

    // Elsewhere in column 0, a right click, a double click: nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(rect.right() - 4, rect.center().y()));
    QTest::mouseClick(viewport, Qt::RightButton, {}, box);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(rect.right() - 4, rect.center().y()));
    EXPECT_EQ(page->checkStates().at(0).at(1), 0);

    // Space toggles the box of the current file row, from any of its cells;
    // other keys leave it.
    tree->setFocus();
    tree->setCurrentIndex(cell);
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(page->checkStates().at(0).at(1), 1);
    // The current cell is now the path, not the box, and Space still has to reach the box of that
    // row.
    tree->setCurrentIndex(cell.siblingAtColumn(1));
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(page->checkStates().at(0).at(1), 0);
    QTest::keyClick(tree, Qt::Key_A);
    EXPECT_EQ(page->checkStates().at(0).at(1), 0);

    // A group row has no box to click or to toggle.
    const QModelIndex group = groupModel()->index(1, 0);
    // Computes where a box would be if group rows had one, then clicks there.
    option.rect = tree->visualRect(group);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, DuplicateFilesTreeDelegate::checkBoxRect(option).center());
    tree->setCurrentIndex(group);
    QTest::keyClick(tree, Qt::Key_Space);
    EXPECT_EQ(page->checkStates().at(1), QByteArray(2, '\0'));
}

// Both views show the same marks, so a change made in one must reach the other as a single-row
// update and not as a rebuild.
TEST_F(ResultsPageTest, AMarkShowsAtOnceInTheOtherView)
{
    page->setResult(syntheticResult(3, 2));
    page->viewModeCombo()->setCurrentIndex(1);
    QAbstractItemModel *thumbs = page->thumbnailList()->model();
    ASSERT_EQ(thumbs->rowCount(), 6);
    // The thumbnails form one flat list across the groups. With two files per group, row 3 is 1 *
    // 2 + 1, the second file of group 1.
    const QModelIndex thumb = thumbs->index(3, 0);
    EXPECT_EQ(thumb.data(Qt::UserRole).toString(), QStringLiteral("/nowhere/g1/f1.bin"));
    // The two roles after the path carry the group index and the file index, which lead back from
    // a thumbnail to its mark.
    EXPECT_EQ(thumb.data(Qt::UserRole + 1).toInt(), 1);
    EXPECT_EQ(thumb.data(Qt::UserRole + 2).toInt(), 1);
    EXPECT_EQ(thumb.data().toString(), QStringLiteral("f1.bin"));

    QSignalSpy treeRepaints(groupModel(), &QAbstractItemModel::dataChanged);
    // Checking in the thumbnails marks the file and repaints its tree row.
    ASSERT_TRUE(thumbs->setData(thumb, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(page->checkStates().at(1).at(1), 1);
    EXPECT_EQ(fileRow(1, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Exactly one notice, and for this file's row, so the rest of the tree is not repainted.
    ASSERT_EQ(treeRepaints.count(), 1);
    EXPECT_EQ(treeRepaints.at(0).at(0).toModelIndex(), fileRow(1, 1));

    // And the other way round.
    QSignalSpy thumbRepaints(thumbs, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(groupModel()->setData(fileRow(2, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(thumbs->index(4, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_EQ(thumbRepaints.count(), 1);
    // Group 2, file 0 is row 2 * 2 + 0 = 4 in the flat list.
    EXPECT_EQ(thumbRepaints.at(0).at(0).toModelIndex().row(), 4);

    // Marks made while the thumbnails were hidden are there when they show.
    page->viewModeCombo()->setCurrentIndex(0);
    page->setResult(syntheticResult(3, 2));
    ASSERT_TRUE(groupModel()->setData(fileRow(0, 1), Qt::Checked, Qt::CheckStateRole));
    page->viewModeCombo()->setCurrentIndex(1);
    EXPECT_EQ(thumbs->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// Uses one real picture and one FIFO with a picture's name. Opening a FIFO for reading normally
// waits for a writer, which must not hold up the loader.
TEST_F(ResultsPageTest, ThumbnailsAreDecodedOffTheGuiThreadAndKeptAcrossRebuilds)
{
    TempTree tree;
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString photo = tree.path(QStringLiteral("photo.png"));
    ASSERT_TRUE(image.save(photo));
    const QString fifo = tree.path(QStringLiteral("pipe.jpg"));
    ASSERT_TRUE(tree.fifo(QStringLiteral("pipe.jpg")));
    ScanResult result;
    DuplicateGroup group;
    group.files = {entryAt(photo, QFileInfo(photo).size()), entryAt(fifo, 0)};
    result.groups.append(group);

    page->setResult(result);
    QAbstractItemModel *thumbs = page->thumbnailList()->model();
    EXPECT_EQ(thumbs->rowCount(), 0) << "not filled while hidden";
    page->viewModeCombo()->setCurrentIndex(1);
    ASSERT_EQ(thumbs->rowCount(), 2);

    ThumbnailLoader *loader = page->thumbnailLoader();
    // Reading the decoration is what asks for the picture. The value is ignored, because the
    // finished icon is announced later by the loaded signal.
    thumbs->index(0, 0).data(Qt::DecorationRole);
    thumbs->index(1, 0).data(Qt::DecorationRole);
    QSignalSpy loaded(loader, &ThumbnailLoader::loaded);
    QElapsedTimer waited;
    waited.start();
    // Keeps the event loop running while waiting and gives up after ten seconds. The refused FIFO
    // is reported too, so the count reaches two.
    while (loaded.count() < 2 && waited.elapsed() < 10000)
        QTest::qWait(10);
    ASSERT_EQ(loaded.count(), 2);
    // The key consists of path, size and modification time. The time has to be the one in the scan
    // entry, not the one on disk.
    const ThumbnailLoader::Key key{photo, QFileInfo(photo).size(), group.files.at(0).modifiedMs};
    const QIcon icon = loader->icon(key);
    ASSERT_FALSE(icon.isNull());
    // The 400 by 200 picture is scaled to a width of 96 with its proportions kept, which gives a
    // height of 48.
    EXPECT_EQ(icon.availableSizes().value(0), QSize(96, 48));
    EXPECT_TRUE(loader->isSettled({fifo, 0, group.files.at(1).modifiedMs})) << "the FIFO is refused, not waited on";
    EXPECT_TRUE(loader->icon({fifo, 0, group.files.at(1).modifiedMs}).isNull());

    // A new result with the same file: the icon is there at once.
    page->setResult(result);
    // The icon survives a new result because the key is the same; the empty queue shows that it
    // was not requested again.
    EXPECT_FALSE(loader->icon(key).isNull());
    EXPECT_EQ(loader->queuedCount(), 0);
    // A file changed since: its old icon no longer counts.
    EXPECT_TRUE(loader->icon({photo, key.size + 1, key.modifiedMs}).isNull());
}

// Goes through the kinds of selection in turn: a group, an image, a FIFO, a missing file and a
// folder group.
TEST_F(ResultsPageTest, ThePreviewShowsTheSelectedFileLiterally)
{
    TempTree tree;
    // The name contains placeholders of QString::arg. Filling a text with chained arg() calls
    // would replace them and show a path that does not exist.
    const QString odd = tree.write(QStringLiteral("100%2 done %1.txt"), QByteArray(2048, 'x'));
    const QString other = tree.write(QStringLiteral("b.txt"), "bb");
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString png = tree.path(QStringLiteral("pic.png"));
    ASSERT_TRUE(image.save(png));
    ASSERT_TRUE(tree.fifo(QStringLiteral("fifo.jpg")));
    const QString fifo = tree.path(QStringLiteral("fifo.jpg"));
    const QString missing = tree.path(QStringLiteral("gone.jpg"));

    ScanResult result;
    DuplicateGroup first;
    first.files = {entryAt(odd, 2048), entryAt(other, 2)};
    DuplicateGroup second;
    second.files = {entryAt(png, 10), entryAt(fifo, 0), entryAt(missing, 9)};
    result.groups = {first, second};
    KestroCore::FolderGroup folders;
    folders.folders = QStringList{tree.path(QStringLiteral("dirA")), tree.path(QStringLiteral("dirB"))};
    result.folderGroups.append(folders);
    page->setResult(result);

    // A group row previews its first file; the "%2" and "%1" stay as typed.
    selectInTree(groupModel()->index(0, 0));
    // Only the start and the end are compared, which leaves out the modification time in the
    // middle, as it differs on each run.
    EXPECT_TRUE(previewDetails().startsWith(QStringLiteral("路径: %1\n大小: 2.0 KB\n修改: ").arg(odd)))
        << qPrintable(previewDetails());
    EXPECT_TRUE(previewDetails().endsWith(QStringLiteral("\n后缀: txt")));
    EXPECT_EQ(page->previewLabel()->text(), QStringLiteral("无图像预览\n100%2 done %1.txt"));

    selectInTree(fileRow(1, 0));
    EXPECT_TRUE(previewShowsImage());
    EXPECT_TRUE(previewDetails().contains(QStringLiteral("后缀: png")));

    // A FIFO named like an image is not opened: no block, no image.
    QElapsedTimer clock;
    clock.start();
    selectInTree(fileRow(1, 1));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(previewShowsImage());
    EXPECT_EQ(page->previewLabel()->text(), QStringLiteral("无图像预览\nfifo.jpg"));

    selectInTree(fileRow(1, 2));
    // The entry says 9 bytes, but the preview shows 0 B and no time: the details come from the
    // disk at the moment of selection, not from the scan.
    EXPECT_TRUE(previewDetails().startsWith(QStringLiteral("路径: %1\n大小: 0 B\n修改: \n").arg(missing)));
    EXPECT_EQ(page->previewLabel()->text(), QStringLiteral("无图像预览\ngone.jpg"));

    // Tab 1 with nothing selected there follows the duplicate view...
    page->resultTabs()->setCurrentIndex(1);
    EXPECT_TRUE(previewDetails().startsWith(QStringLiteral("路径: %1").arg(missing)));
    // ... and a folder group row shows its first folder.
    page->folderGroupTree()->topLevelItem(0)->setSelected(true);
    // The label shows only the last part of the folder's path and the details show all of it.
    EXPECT_EQ(page->previewLabel()->text(), QStringLiteral("📁\ndirA"));
    EXPECT_EQ(previewDetails(), QStringLiteral("文件夹: %1").arg(folders.folders.at(0)));

    page->resetPreview();
    EXPECT_EQ(page->previewLabel()->text(), QStringLiteral("选择文件以预览"));
}

TEST_F(ResultsPageTest, BatchButtonsFollowTheStateOfTheScanAndTheTab)
{
    // autoSelect, selectAll, invert, clear, backup, delete, copy, export, restore
    const auto enabled = [this] {
        // One digit per button in the order of batchButtons(), so a whole state can be compared as
        // one string.
        QString bits;
        for (QAbstractButton *b : page->batchButtons())
            bits += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    };
    const QString idleHint = QStringLiteral("扫描完成后，在左侧勾选重复项再执行批量操作。");
    const QString runningHint = QStringLiteral("扫描进行中，批量操作已暂停。");
    const QString foldersHint = QStringLiteral("「重复文件夹」为只读视图；删除/导出请切换到「重复文件」Tab。");
    const QString othersHint = QStringLiteral("「其余文件」为只读视图；请切换到「重复文件」Tab 勾选处理。");

    // Before any scan only the last button, restore, can be used, since it needs no result.
    EXPECT_EQ(enabled(), QStringLiteral("000000001"));
    EXPECT_EQ(page->batchHintLabel()->text(), idleHint);

    // The fourth digit is clear and the ninth restore; these two stay on in the read-only tabs as
    // long as there is a result. A running scan switches off all nine, and its hint takes
    // precedence over that of the tab.
    const struct {
        bool running;
        int tab;
        bool groups;
        const char *bits;
        QString hint;
    } cases[] = {
        {false, 0, true, "111111111", QString()},
        {false, 1, true, "000100001", foldersHint},
        {false, 2, true, "000100001", othersHint},
        {true, 0, true, "000000000", runningHint},
        {true, 1, true, "000000000", runningHint},
        {false, 0, false, "000000001", idleHint},
        {false, 2, false, "000000001", othersHint},
    };
    for (const auto &c : cases) {
        // Ends the running state left by the previous case before the new result is set; the state
        // under test is applied last.
        page->setScanRunning(false);
        page->setResult(syntheticResult(c.groups ? 2 : 0));
        page->resultTabs()->setCurrentIndex(c.tab);
        page->setScanRunning(c.running);
        EXPECT_EQ(enabled(), QLatin1String(c.bits)) << c.running << c.tab << c.groups;
        EXPECT_EQ(page->batchHintLabel()->text(), c.hint) << c.running << c.tab << c.groups;
    }

    // Only remaining files: clear stays possible.
    page->setScanRunning(false);
    page->resultTabs()->setCurrentIndex(0);
    ScanResult others;
    others.remainingFiles.append(entryAt(QStringLiteral("/x"), 1));
    page->setResult(others);
    EXPECT_EQ(enabled(), QStringLiteral("000100001"));
}

TEST_F(ResultsPageTest, EachBatchButtonAndExportEntryAsksOnce)
{
    page->setResult(syntheticResult(2));
    // A QSignalSpy cannot be copied, so the list holds shared pointers to them.
    QList<std::shared_ptr<QSignalSpy>> spies;
    // The signals are listed in the order of the buttons, which lets the loop below pair them by
    // index.
    for (auto signal : {&ResultsPage::autoSelectRequested, &ResultsPage::selectAllDupesRequested,
                        &ResultsPage::invertSelectionRequested, &ResultsPage::clearResultsRequested,
                        &ResultsPage::backupRequested, &ResultsPage::deleteRequested,
                        &ResultsPage::copyListRequested, &ResultsPage::exportRequested,
                        &ResultsPage::restoreRequested})
        spies.append(std::make_shared<QSignalSpy>(page.get(), signal));
    QSignalSpy quick(page.get(), &ResultsPage::quickExportRequested);
    const QList<QAbstractButton *> buttons = page->batchButtons();
    ASSERT_EQ(buttons.size(), 9);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->click();
        // After button i, the signals up to i have fired once and the later ones not at all. This
        // catches both a wrong connection and a double one.
        for (int j = 0; j < spies.size(); ++j)
            EXPECT_EQ(spies.at(j)->count(), j <= i ? 1 : 0) << "button " << i << " signal " << j;
    }
    // Clicking the face of the export button asks for the full export only; the quick formats are
    // reached through its menu.
    EXPECT_EQ(quick.count(), 0);

    const QList<QAction *> entries = qobject_cast<QToolButton *>(buttons.at(7))->menu()->actions();
    ASSERT_EQ(entries.size(), 6);
    QList<int> formats;
    for (QAction *entry : entries) {
        if (!entry->isSeparator())
            entry->trigger();
    }
    for (const QList<QVariant> &args : quick)
        formats << args.at(0).toInt();
    // The formats are given by number and not by menu position: the third quick entry sends 3 and
    // the fourth 2.
    EXPECT_EQ(formats, (QList<int>{0, 1, 3, 2}));
    EXPECT_EQ(spies.at(7)->count(), 2) << "the face once, the advanced entry once";
}

TEST_F(ResultsPageTest, CompareTakesTwoDistinctFilesInViewOrder)
{
    ScanResult result = syntheticResult(2, 3);
    // Gives two rows of group 1 the same path, so that selecting both still means only one file.
    result.groups[1].files[1].path = result.groups[1].files[0].path;
    page->setResult(result);

    // Two rows holding one path count once.
    auto *selection = page->groupTree()->selectionModel();
    selection->select(fileRow(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(fileRow(1, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page->onCompareSelectedImages();
    EXPECT_EQ(informations, QStringList{QStringLiteral("提示|请选中同一组内的两个图片文件进行对比。")});
    EXPECT_TRUE(dialogs.isEmpty());

    page->viewModeCombo()->setCurrentIndex(1);
    QAbstractItemModel *thumbs = page->thumbnailList()->model();
    auto *thumbSelection = page->thumbnailList()->selectionModel();
    // Selected out of order on purpose: the result has to follow the rows of the view, not the
    // order of the clicks.
    for (int row : {2, 0, 1})
        thumbSelection->select(thumbs->index(row, 0), QItemSelectionModel::Select);
    page->onCompareSelectedImages();
    ASSERT_EQ(dialogs.size(), 1);
    // The selection comes back as group and file index pairs, which begin with {0, 0} and {0, 1}
    // although row 2 was chosen first.
    const QList<ResultFileRef> picked = page->selectedFiles();
    ASSERT_EQ(picked.size(), 3);
    EXPECT_EQ(picked.at(0), (ResultFileRef{0, 0}));
    EXPECT_EQ(picked.at(1), (ResultFileRef{0, 1}));
}

TEST_F(ResultsPageTest, ContextMenusOfferTheirEntriesAndSelectInTheClickedGroupOnly)
{
    page->setResult(syntheticResult(30, 2));
    showPage();
    const auto texts = [](QMenu *menu) {
        QStringList out;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                out << action->text();
        }
        return out;
    };
    // The caller owns the returned menu. The numbers are not those of the tabs: here 1 means the
    // remaining files and 2 the folder groups, while tab 1 is folders and tab 2 the remaining
    // files.
    std::unique_ptr<QMenu> files(page->buildContextMenu(0, QPoint()));
    EXPECT_EQ(texts(files.get()), (QStringList{"打开文件", "打开所在文件夹", "复制路径", "对比图片 (选 2 个)",
                                              "全选本组重复项", "按规则自动勾选"}));
    std::unique_ptr<QMenu> others(page->buildContextMenu(1, QPoint()));
    EXPECT_EQ(texts(others.get()), (QStringList{"打开文件", "打开所在文件夹", "复制路径"}));
    std::unique_ptr<QMenu> folders(page->buildContextMenu(2, QPoint()));
    EXPECT_EQ(texts(folders.get()), (QStringList{"在文件管理器中显示", "复制文件夹路径"}));

    // "This group" is the one under the pointer.
    QTreeView *tree = page->groupTree();
    // A point inside the second file of group 1, while nothing is selected, so only the position
    // can tell which group is meant.
    const QPoint at = tree->visualRect(fileRow(1, 1, 1)).center();
    QSignalSpy group(page.get(), &ResultsPage::selectGroupDupesRequested);
    QSignalSpy all(page.get(), &ResultsPage::selectAllDupesRequested);
    std::unique_ptr<QMenu> menu(page->buildContextMenu(0, at));
    // actions() includes the separators that texts() leaves out: the entry is at place 4 among the
    // texts and at 6 here.
    menu->actions().at(6)->trigger();
    ASSERT_EQ(group.count(), 1);
    EXPECT_EQ(group.at(0).at(0).toInt(), 1);
    EXPECT_EQ(all.count(), 0);

    // Copy path and open folder act on the selection.
    selectInTree(fileRow(0, 1));
    // This menu was built before the row was selected, so its actions have to read the selection
    // when they are triggered.
    files->actions().at(2)->trigger();
    files->actions().at(1)->trigger();
    EXPECT_EQ(copied, QStringList{QStringLiteral("/nowhere/g0/f1.bin")});
    EXPECT_EQ(opened, QStringList{QStringLiteral("/nowhere/g0")});
}

// A double-click on a duplicate should show a document but never start a program. Anything not
// judged a document leads to its folder instead.
TEST_F(ResultsPageTest, OpeningAProgramOpensItsFolder)
{
    TempTree tree;
    const QString text = tree.write(QStringLiteral("notes.txt"), "hello");
    const QString script = tree.write(QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString launcher = tree.write(QStringLiteral("app.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n");
    // Has neither a suffix nor an execute bit set by the test, so its first line is what gives it
    // away as a script.
    const QString bareScript = tree.write(QStringLiteral("tool"), "#!/bin/sh\necho hi\n");
    ASSERT_TRUE(tree.fifo(QStringLiteral("pipe.txt")));
    EXPECT_TRUE(ResultsPage::opensAsDocument(text));
    EXPECT_FALSE(ResultsPage::opensAsDocument(script));
    EXPECT_FALSE(ResultsPage::opensAsDocument(launcher));
    EXPECT_FALSE(ResultsPage::opensAsDocument(bareScript));
    EXPECT_FALSE(ResultsPage::opensAsDocument(tree.path(QStringLiteral("pipe.txt"))));

    ScanResult result;
    DuplicateGroup group;
    group.files = {entryAt(launcher, 10), entryAt(text, 5)};
    result.groups.append(group);
    page->setResult(result);
    selectInTree(fileRow(0, 0));
    page->onOpenSelectedFile();
    selectInTree(fileRow(0, 1));
    page->onOpenSelectedFile();
    // The launcher leads to the folder that holds it and the text file to the file itself.
    EXPECT_EQ(opened, (QStringList{tree.root(), text}));
}

TEST_F(ResultsPageTest, ProgressIsThrottledAndTheStatusElided)
{
    qint64 now = 5000;
    // Replaces the clock with a variable captured by reference, so the test moves time forward
    // without waiting.
    page->setProgressClock([&now] { return now; });
    KestroCore::ScanProgress progress;
    progress.phase = QStringLiteral("quick-hash");
    progress.total = 7;
    progress.processed = 3;
    progress.currentFile = QStringLiteral("/a");
    page->showProgress(progress);
    EXPECT_EQ(page->statusLabel()->toolTip(), QStringLiteral("[快速哈希] /a  已枚举 0  已处理 3/7"));
    // 3 of 7 is 42.86 percent, and the bar shows the whole part.
    EXPECT_EQ(page->scanProgressBar()->value(), 42);
    now += 100;
    progress.currentFile = QStringLiteral("/b");
    progress.processed = 9;
    page->showProgress(progress);
    EXPECT_TRUE(page->statusLabel()->toolTip().contains(QStringLiteral("/a"))) << "throttled";
    // 9 of 7 would be 128 percent, so the bar is held at 100. It moves even though the status text
    // for this report was held back.
    EXPECT_EQ(page->scanProgressBar()->value(), 100) << "the bar follows every report";
    now += 10;
    progress.phase = QStringLiteral("full-hash");
    page->showProgress(progress);
    // The new phase is shown 110 ms after the first report, along with the file that the throttled
    // report had not displayed.
    EXPECT_TRUE(page->statusLabel()->toolTip().startsWith(QStringLiteral("[完整哈希] /b")));

    page->resultsPanel()->resize(200, 300);
    const QString longText = QStringLiteral("/very/long/path/").repeated(20);
    page->setStatusText(longText);
    // The tooltip keeps the full 320 characters, while the label shows a shortened form.
    EXPECT_EQ(page->statusLabel()->toolTip(), longText);
    EXPECT_TRUE(page->statusLabel()->text().contains(QStringLiteral("…")));
    // The text has to fit the panel's 200 pixels less 16.
    EXPECT_LE(QFontMetrics(page->statusLabel()->font()).horizontalAdvance(page->statusLabel()->text()), 184);

    page->resetForScan();
    EXPECT_EQ(page->scanProgressBar()->value(), 0);
    EXPECT_TRUE(page->summaryLabel()->text().isEmpty());
}
