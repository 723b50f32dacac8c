/*
 * Checks how scan locations are written as text, turned into scan roots and edited on the
 * locations page. The first group of tests calls the conversion functions directly; the second
 * drives a real page through its table, its exclude list, its slots and its replaceable dialog
 * callbacks. An edit is usually judged twice: by what the widgets show and by what a newly loaded
 * settings object reads from disk. The order matters: SetUp writes empty lists, a test may then
 * store its own values, and only after that does open() build the page that reads them.
 */
#include "app/locationrow.h"
#include "app/locationspage.h"

#include "services/appsettings.h"
#include "services/drivelist.h"
#include "tests/support/testsettings.h"
#include "tests/support/temptree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Hands out a reference, so values assigned through it and the later save() act on the same
// object. SetUp resets the language and the two lists only; other settings are left as they were.
AppSettings &settings()
{
    return isolatedSettings();
}

// What the settings file holds now.
template <typename T>
T stored(T AppSettings::*field)
{
    // Loads a second object from the same data directory instead of looking at the live one. A
    // value that the page changed in memory but did not save therefore fails the comparison.
    AppSettings fresh(settings().dataDirectory());
    fresh.load();
    // The argument is a pointer to member: stored(&AppSettings::lastRoots) gives the string list,
    // stored(&AppSettings::backupRoot) the folder.
    return fresh.*field;
}

// The parser has to take any text without failing: full rows, rows cut short, rows with junk in
// the flags, the "#off#" form and the empty string. Fields that are absent fall back to enabled,
// unprotected, with subfolders, mode 0 and no other files.
TEST(LocationRowTest, ReadsStoredAndDamagedForms)
{
    struct Case {
        QString text;
        QString path;
        bool enabled, isProtected, subdirs;
        int findMode;
        bool other;
    };
    // The fields after the path are enabled, protected, subfolders, find mode and other files.
    // With five or more bars the last five fields are split off from the right, so
    // "/tmp/x|y|1|0|1|0|0" keeps the bar in its path. With fewer, the flags are read from the
    // left: "D:/Music|x|y" has two flags that are not "1", hence both off, while the absent
    // subfolder flag stays on.
    const Case cases[] = {
        {QStringLiteral("D:/Music|0|1|0|2|1"), QStringLiteral("D:/Music"), false, true, false, 2, true},
        {QStringLiteral("D:/Music"), QStringLiteral("D:/Music"), true, false, true, 0, false},
        {QStringLiteral("D:/Music|0"), QStringLiteral("D:/Music"), false, false, true, 0, false},
        {QStringLiteral("D:/Music|x|y"), QStringLiteral("D:/Music"), false, false, true, 0, false},
        {QStringLiteral("#off#D:/Old"), QStringLiteral("D:/Old"), false, false, true, 0, false},
        {QStringLiteral("/tmp/x|y|1|0|1|0|0"), QStringLiteral("/tmp/x|y"), true, false, true, 0, false},
        {QStringLiteral("/a|b|c|0|1|0|2|1"), QStringLiteral("/a|b|c"), false, true, false, 2, true},
        {QStringLiteral("D:/A|1|0|1|7|0"), QStringLiteral("D:/A"), true, false, true, 7, false},
        {QStringLiteral("|1|1"), QString(), true, true, true, 0, false},
        {QStringLiteral("|||||"), QString(), false, false, false, 0, false},
        {QString(), QString(), true, false, true, 0, false},
    };
    for (const Case &c : cases) {
        // The input text is printed with each failed check below, since the loop gives no other
        // hint which row was being parsed.
        const LocationRow row = locationRowFromString(c.text);
        EXPECT_EQ(row.path, c.path) << qPrintable(c.text);
        EXPECT_EQ(row.enabled, c.enabled) << qPrintable(c.text);
        EXPECT_EQ(row.isProtected, c.isProtected) << qPrintable(c.text);
        EXPECT_EQ(row.includeSubdirs, c.subdirs) << qPrintable(c.text);
        // The mode passes through unchecked here: a stored 7 is still 7. Bringing it into range is
        // left to the code that uses the row.
        EXPECT_EQ(row.findMode, c.findMode) << qPrintable(c.text);
        EXPECT_EQ(row.showOtherFiles, c.other) << qPrintable(c.text);
    }
}

// Writes rows and reads them back. The paths are chosen to clash with the format itself, first
// with its separator, then with the placeholder syntax of QString::arg.
TEST(LocationRowTest, StoredFormRoundTripsPathsWithBarsAndPercentDigits)
{
    // The last path looks like a complete stored row. Its written form has ten bars, and only the
    // final five fields may be taken off again; splitting at the first bar would leave just "/p".
    for (const QString &path : {QStringLiteral("/tmp/x|y"), QStringLiteral("|"), QStringLiteral("/a||b|"),
                                QStringLiteral("/p|1|0|1|0|0")}) {
        LocationRow row;
        row.path = path;
        row.isProtected = true;
        row.findMode = 2;
        const LocationRow back = locationRowFromString(locationRowToString(row));
        EXPECT_EQ(back.path, path);
        EXPECT_TRUE(back.enabled);
        EXPECT_TRUE(back.isProtected);
        EXPECT_EQ(back.findMode, 2);
    }

    LocationRow row;
    // If the text were put together with chained arg() calls, the "%1" inside the path would be
    // replaced by a later field.
    row.path = QStringLiteral("D:/100%1 done");
    row.enabled = false;
    row.findMode = 1;
    row.showOtherFiles = true;
    const QString text = locationRowToString(row);
    // Read from the left after the path: disabled, unprotected, subfolders on because the row's
    // default was not touched, mode 1, other files on.
    EXPECT_EQ(text, QStringLiteral("D:/100%1 done|0|0|1|1|1"));
    const LocationRow back = locationRowFromString(text);
    EXPECT_EQ(back.path, row.path);
    EXPECT_FALSE(back.enabled);
    EXPECT_EQ(back.findMode, 1);
    EXPECT_TRUE(back.showOtherFiles);
}

// A row is left out for any one of three reasons: it is switched off, it is protected, or it has
// no path. The order of the remaining rows is kept.
TEST(LocationRowTest, OnlyEnabledUnprotectedRowsWithAPathBecomeScanRoots)
{
    // Five default rows. Number 3 is never filled in, so it stands for the row without a path; 1
    // and 2 drop out by their flags, leaving 0 and 4.
    QList<LocationRow> rows(5);
    rows[0].path = QStringLiteral("/a");
    rows[0].includeSubdirs = false;
    rows[0].findMode = 2;
    rows[0].showOtherFiles = true;
    rows[1].path = QStringLiteral("/off");
    rows[1].enabled = false;
    rows[2].path = QStringLiteral("/locked");
    rows[2].isProtected = true;
    rows[4].path = QStringLiteral("/b");
    // A mode outside the known range becomes 0 in the scan root. The page treats such values
    // differently: it reads a stored 7 back as 2.
    rows[4].findMode = 9;
    const QList<KestroCore::ScanRoot> roots = scanRootsFromRows(rows);
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots[0].path, QStringLiteral("/a"));
    EXPECT_FALSE(roots[0].includeSubdirs);
    EXPECT_EQ(roots[0].findMode, 2);
    EXPECT_TRUE(roots[0].showOtherFiles);
    EXPECT_EQ(roots[1].path, QStringLiteral("/b"));
    EXPECT_EQ(roots[1].findMode, 0);
}

// Lets the tests hand drop events to the page's filter directly.
struct ProbePage : LocationsPage {
    using LocationsPage::eventFilter;
};

// Fixture for the page tests. It does not build the page in SetUp, because some tests must first
// change settings, files or environment variables that the page reads while it is being built.
class LocationPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare Chinese interface texts, so the language has to be set before a page
        // is built.
        settings().uiLanguage = QStringLiteral("zh_CN");
        // Rows left over from an earlier test would otherwise be restored into the next page. They
        // are cleared on disk as well, because stored() reads the file.
        settings().lastRoots.clear();
        settings().excludeDirs.clear();
        ASSERT_TRUE(settings().save());
    }

    // Builds the page from the current settings and looks up the two lists by object name. It
    // returns void because the ASSERT macros can only be used in such functions.
    void open()
    {
        page = std::make_unique<ProbePage>();
        // Replaces the folder dialog, which would wait for a user. The callback reads nextPick
        // when it is called, so a test can change the answer after open().
        page->pickFolder = [this](const QString &) { return nextPick; };
        table = page->findChild<QTableWidget *>(QStringLiteral("LocationTable"));
        ASSERT_NE(table, nullptr);
        excludes = page->findChild<QListWidget *>(QStringLiteral("ExcludeList"));
        ASSERT_NE(excludes, nullptr);
    }

    // Reads the paths back through the page's own row reader, from top to bottom, so the order of
    // the rows is checked along with their content.
    QStringList paths() const
    {
        QStringList result;
        for (int r = 0; r < table->rowCount(); ++r)
            result << page->readLocationRow(r).path;
        return result;
    }

    // The box sits inside a holder widget in column 1. It is looked up afresh on each call because
    // removing rows moves the widgets to other row numbers; the row must exist.
    QCheckBox *statusBox(int row) const { return table->cellWidget(row, 1)->findChild<QCheckBox *>(); }

    // Delivers a drop straight to the page's event filter, without a real drag. The result is true
    // only if the filter both consumed the event and accepted it.
    bool drop(QWidget *target, QMimeData *data)
    {
        // The event only refers to the data and does not own it, so the caller keeps the QMimeData
        // and may drop the same object on a second widget.
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        const bool handled = page->eventFilter(target, &event);
        return handled && event.isAccepted();
    }

    std::unique_ptr<ProbePage> page;
    // Both list pointers belong to the widget tree of page and are valid only as long as that page
    // lives.
    QTableWidget *table = nullptr;
    QListWidget *excludes = nullptr;
    // The answer of the replaced folder dialog; an empty string stands for a cancelled dialog.
    QString nextPick;
};

// Restoring must not write anything, yet the next real change writes the rows in their corrected
// form.
TEST_F(LocationPageTest, RestoresRowsWithoutWritingAndSavesNormalisedValues)
{
    // Five stored rows give four table rows, since "|1|1" has no path. So "D:/Old" is row 1,
    // "D:/Seven" row 2 and "D:/Neg" row 3 below.
    settings().lastRoots = {QStringLiteral("D:/Music|0|1|0|2|1"), QStringLiteral("|1|1"), QStringLiteral("#off#D:/Old"),
                            QStringLiteral("D:/Seven|1|0|1|7|0"), QStringLiteral("D:/Neg|1|0|1|-1|0")};
    settings().excludeDirs = {QStringLiteral("/x"), QStringLiteral("/y")};
    ASSERT_TRUE(settings().save());
    const QString file = settings().settingsFilePath();
    // With the file gone, even a save of identical values while the page is built would show up as
    // a new file. The rows still appear because the page takes them from the settings object in
    // memory.
    QFile::remove(file);
    open();
    EXPECT_FALSE(QFile::exists(file)); // restoring saved nothing

    EXPECT_EQ(paths(), (QStringList{QStringLiteral("D:/Music"), QStringLiteral("D:/Old"), QStringLiteral("D:/Seven"),
                                    QStringLiteral("D:/Neg")}));
    const LocationRow music = page->readLocationRow(0);
    EXPECT_FALSE(music.enabled);
    EXPECT_TRUE(music.isProtected);
    EXPECT_FALSE(music.includeSubdirs);
    EXPECT_EQ(music.findMode, 2);
    EXPECT_TRUE(music.showOtherFiles);
    // A location that is switched off has its path struck out.
    EXPECT_TRUE(table->item(0, 0)->font().strikeOut());
    // The two out-of-range modes end up at the nearest valid one: 7 is read as 2 and -1 as 0.
    EXPECT_EQ(page->readLocationRow(2).findMode, 2);
    EXPECT_EQ(page->readLocationRow(3).findMode, 0);
    EXPECT_EQ(excludes->count(), 2);
    // "D:/Music" is off and protected and "D:/Old" is off, which leaves "D:/Seven" and "D:/Neg".
    EXPECT_TRUE(page->scanRootsFromLocations().size() == 2);

    // One toggle saves the whole table. The old "#off#" text becomes a five-field row, 7 and -1
    // are written as 2 and 0, and the row without a path is gone.
    statusBox(1)->setChecked(true); // D:/Old on
    EXPECT_EQ(stored(&AppSettings::lastRoots),
              (QStringList{QStringLiteral("D:/Music|0|1|0|2|1"), QStringLiteral("D:/Old|1|0|1|0|0"),
                           QStringLiteral("D:/Seven|1|0|1|2|0"), QStringLiteral("D:/Neg|1|0|1|0|0")}));
}

// Follows the table through additions, a removal of several rows, a shift of row numbers and a
// cancelled dialog, checking the saved list along the way.
TEST_F(LocationPageTest, AddsWithoutDuplicatesRemovesSelectedRowsAndTracksMovedRows)
{
    open();
    for (const char *p : {"/r0", "/r1", "/r2", "/r3", "/r4"})
        page->addScanLocation(QString::fromLatin1(p));
    // After cleaning, these two are the same as "/r1" and "/r2", and the empty path is refused, so
    // the count stays at five.
    page->addScanLocation(QStringLiteral("/r1/"));
    page->addScanLocation(QStringLiteral("/r2/./"));
    page->addScanLocation(QString());
    EXPECT_EQ(stored(&AppSettings::lastRoots).size(), 5);

    table->selectRow(1);
    // Adds row 3 through the selection model with Select, which leaves row 1 selected too.
    table->selectionModel()->select(table->model()->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Calls the slot by name. invokeMethod returns false if there is no such slot, so a renamed
    // slot fails here and not in a later check.
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onRemoveFolder"));
    // Removing rows by their old numbers from top to bottom would go wrong: once row 1 is gone,
    // "/r4" sits at number 3 and would be removed in place of "/r3".
    EXPECT_EQ(paths(), (QStringList{QStringLiteral("/r0"), QStringLiteral("/r2"), QStringLiteral("/r4")}));
    EXPECT_EQ(stored(&AppSettings::lastRoots).size(), 3);

    table->clearSelection();
    table->selectRow(0);
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onRemoveFolder"));
    // The former row 1 is row 0 now; its own box and cell follow the toggle.
    statusBox(0)->setChecked(false);
    // The box carries its state as text, so the text has to change with the toggle.
    EXPECT_EQ(statusBox(0)->text(), QStringLiteral("否"));
    EXPECT_TRUE(table->item(0, 0)->font().strikeOut());
    EXPECT_FALSE(table->item(1, 0)->font().strikeOut());
    EXPECT_EQ(stored(&AppSettings::lastRoots), (QStringList{QStringLiteral("/r2|0|0|1|0|0"), QStringLiteral("/r4|1|0|1|0|0")}));

    nextPick = QStringLiteral("/picked");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onAddFolder"));
    nextPick.clear(); // cancelled
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onAddFolder"));
    EXPECT_EQ(paths().last(), QStringLiteral("/picked"));
    // Two rows were left and one folder was picked; the cancelled dialog adds no row.
    EXPECT_EQ(table->rowCount(), 3);
}

// Tab and Shift+Tab leave the table for the controls before and after it.
TEST_F(LocationPageTest, TabLeavesTheLocationTable)
{
    open();
    page->addScanLocation(QStringLiteral("/r0"));
    page->addScanLocation(QStringLiteral("/r1"));
    page->show();
    page->activateWindow();
    // Keyboard focus is only given inside the active window, so the test has to wait for it before
    // it can say anything about Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    for (const Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        // The focus is put back for each key, because the previous key has just moved it out.
        // Starting in the first cell leaves other cells that a table with Tab navigation would
        // move to.
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentCell(0, 0);
        ASSERT_TRUE(table->hasFocus());
        QTest::keyClick(table, key);
        EXPECT_FALSE(table->hasFocus()) << key;
        // The boxes and combos in the cells are descendants of the table, so focus landing on one
        // of them would not count as having left it.
        EXPECT_FALSE(table->isAncestorOf(QApplication::focusWidget())) << key;
    }
}

// Additions and removals of excluded folders are saved at once. The first comes through the dialog
// slot, the others directly; "/skip/a/" is the same folder as "/skip/a" and is not added again.
TEST_F(LocationPageTest, ExcludedFoldersAreKeptAsTheyChange)
{
    open();
    nextPick = QStringLiteral("/skip/a");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onAddExclude"));
    page->addExcludeDir(QStringLiteral("/skip/a/"));
    page->addExcludeDir(QStringLiteral("/skip/b"));
    EXPECT_EQ(stored(&AppSettings::excludeDirs), (QStringList{QStringLiteral("/skip/a"), QStringLiteral("/skip/b")}));

    excludes->item(0)->setSelected(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onRemoveExclude"));
    EXPECT_EQ(stored(&AppSettings::excludeDirs), (QStringList{QStringLiteral("/skip/b")}));
}

// Linux names differ by case; a backslash is a name character, not a separator.
TEST_F(LocationPageTest, PathsDifferingByCaseOrBackslashAreTwoLocations)
{
    open();
    page->addScanLocation(QStringLiteral("/x/photos"));
    page->addScanLocation(QStringLiteral("/x/Photos"));
    page->addScanLocation(QStringLiteral("/x\\photos"));
    // Doubled and trailing slashes are cleaned away, so this one equals the first path and three
    // rows remain.
    page->addScanLocation(QStringLiteral("/x//photos/"));
    EXPECT_EQ(paths(), (QStringList{QStringLiteral("/x/photos"), QStringLiteral("/x/Photos"),
                                    QStringLiteral("/x\\photos")}));
    page->addExcludeDir(QStringLiteral("/x/photos"));
    // Here the parent folder differs by case, which is enough to make a second entry; the trailing
    // slash in the next call is not.
    page->addExcludeDir(QStringLiteral("/X/photos"));
    page->addExcludeDir(QStringLiteral("/x/photos/"));
    EXPECT_EQ(stored(&AppSettings::excludeDirs), (QStringList{QStringLiteral("/x/photos"), QStringLiteral("/X/photos")}));
}

TEST_F(LocationPageTest, DroppedFoldersAreAddedAndFilesIgnored)
{
    TempTree tree;
    for (const char *dir : {"one", "two", "three"})
        tree.mkdir(QString::fromLatin1(dir));
    tree.write(QStringLiteral("file.txt"), QByteArray("x"));
    open();

    // Three folders with a file in between: the file is skipped without ending the loop over the
    // rest, and the drop as a whole still counts as accepted.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(tree.path(QStringLiteral("one"))),
                  QUrl::fromLocalFile(tree.path(QStringLiteral("file.txt"))),
                  QUrl::fromLocalFile(tree.path(QStringLiteral("two"))),
                  QUrl::fromLocalFile(tree.path(QStringLiteral("three")))});
    EXPECT_TRUE(drop(table->viewport(), &data));
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(stored(&AppSettings::lastRoots).size(), 3);

    // The same data dropped on the other list goes to the excluded folders, so the target widget
    // decides what a drop means.
    EXPECT_TRUE(drop(excludes->viewport(), &data));
    EXPECT_EQ(stored(&AppSettings::excludeDirs).size(), 3);

    QMimeData text;
    // Data without URLs is not consumed and changes no row.
    text.setText(QStringLiteral("just text"));
    EXPECT_FALSE(drop(table->viewport(), &text));
    EXPECT_EQ(table->rowCount(), 3);
}

// The switch columns follow their boxes as rows come, not only at a restart.
TEST_F(LocationPageTest, SwitchColumnsFitTheirBoxesAfterRowsAreAdded)
{
    open();
    page->resize(1200, 600);
    page->show();
    QCoreApplication::processEvents();
    // The two rows come in by different routes, a direct call and the folder dialog, since both
    // have to adjust the columns.
    page->addScanLocation(QStringLiteral("/first"));
    nextPick = QStringLiteral("/picked");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onAddFolder"));
    // Compares the columns that hold switches with the size their holders ask for, after pending
    // layout work has been done.
    const auto expectFitted = [this](const char *when) {
        QCoreApplication::processEvents();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 1; column <= 3; ++column) {
                QWidget *holder = table->cellWidget(row, column);
                ASSERT_NE(holder, nullptr);
                EXPECT_GE(table->columnWidth(column), holder->sizeHint().width()) << when << row << " " << column;
                // The column can be wide enough while the widget in it still has its former size,
                // so the holder is measured as well.
                EXPECT_GE(holder->width(), holder->sizeHint().width()) << when << row << " " << column;
            }
        }
    };
    expectFitted("added ");
    // A switch's text changes with its state, and so may its width.
    table->cellWidget(0, 2)->findChild<QCheckBox *>()->setChecked(true);
    // One switch is turned on in column 2 and another off in column 1, in different rows, before
    // the widths are measured again.
    statusBox(1)->setChecked(false);
    expectFitted("toggled ");
}

// QDir::drives() is only "/" here, and a standard folder may never have been
// made: the tree shows the home folder, the standard folders that exist and
// the volumes the drive picker offers.
TEST_F(LocationPageTest, FolderTreeTopLevelIsHomeExistingStandardFoldersAndMountedVolumes)
{
    // A home folder with just two of the standard folders, so that the absent ones can be seen to
    // be left out.
    TempTree home;
    home.mkdir(QStringLiteral("Documents"));
    home.mkdir(QStringLiteral("Music"));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // On Linux, Qt finds the standard folders through HOME and a user-dirs file in the config
    // folder. Both are redirected, or the settings of the person running the test would decide the
    // result.
    qputenv("HOME", QFile::encodeName(home.root()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path(QStringLiteral(".config"))));
    // Other tests mount and unmount scratch volumes meanwhile: the volumes
    // listed before and after the page is built bound what it may show.
    const auto volumeRoots = [] {
        QStringList roots;
        for (const DriveInfo &drive : listScanDrives())
            roots << QDir::cleanPath(drive.root);
        return roots;
    };
    const QStringList volumesBefore = volumeRoots();
    open();
    const QStringList volumesAfter = volumeRoots();
    // Put back before the first ASSERT in the test body, whose early return would otherwise leave
    // the changed values to later tests.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    auto *tree = page->findChild<QTreeWidget *>(QStringLiteral("FolderTree"));
    ASSERT_NE(tree, nullptr);
    QStringList paths;
    QStringList labels;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        paths << tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
        labels << tree->topLevelItem(i)->text(0);
    }
    const QStringList standard{home.root(), home.path(QStringLiteral("Documents")), home.path(QStringLiteral("Music"))};
    ASSERT_GE(paths.size(), 3);
    EXPECT_EQ(paths.mid(0, 3), standard);
    // The entries after the home folder and its two standard folders are the volumes.
    const QStringList volumes = paths.mid(3);
    for (const QString &root : volumesBefore) {
        // Only a volume listed both before and after must be present, since one that came or went
        // in between may rightly be absent. A volume that is also one of the first three entries
        // is not expected twice.
        if (volumesAfter.contains(root) && !standard.contains(root)) {
            EXPECT_TRUE(volumes.contains(root)) << qPrintable(root);
        }
    }
    for (const QString &root : volumes)
        EXPECT_TRUE(volumesBefore.contains(root) || volumesAfter.contains(root)) << qPrintable(root);
    // removeDuplicates returns how many entries it removed, so 0 means no repeats. It changes the
    // list, hence the copy.
    EXPECT_EQ(QStringList(volumes).removeDuplicates(), 0);
    EXPECT_EQ(labels.mid(0, 3), (QStringList{QStringLiteral("主文件夹"), QStringLiteral("文档"), QStringLiteral("音乐")}));
    EXPECT_TRUE(paths.contains(QStringLiteral("/"))) << "the system volume";
    for (const QString &path : standard)
        EXPECT_TRUE(QFileInfo(path).isDir()) << qPrintable(path);

    // Subfolders are read when their folder opens.
    QTreeWidgetItem *homeItem = tree->topLevelItem(0);
    homeItem->setExpanded(true);
    // The two folders made above are children of the home folder as well as top-level entries of
    // their own.
    ASSERT_EQ(homeItem->childCount(), 2);
    EXPECT_EQ(homeItem->child(0)->data(0, Qt::UserRole).toString(), home.path(QStringLiteral("Documents")));
}

TEST_F(LocationPageTest, TheTreeAddButtonShowsItsArrow)
{
    open();
    auto *add = page->findChild<QPushButton *>(QStringLiteral("LocationTreeAddButton"));
    ASSERT_NE(add, nullptr);
    // Asks for the pixmap at the button's own icon size, which is null if the icon has nothing to
    // draw.
    EXPECT_FALSE(add->icon().pixmap(add->iconSize()).isNull());
}

TEST_F(LocationPageTest, PickedBackupFolderIsCreatedAndKept)
{
    TempTree tree;
    open();
    // Two missing levels, so the page has to create the parent folder too.
    const QString folder = tree.path(QStringLiteral("new/backup"));
    nextPick = folder;
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onBrowseBackupRoot"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(stored(&AppSettings::backupRoot), folder);
    QLineEdit *edit = nullptr;
    // The edit field is found through the "..." button beside it. The loop runs to the end, so it
    // relies on a single button with that text.
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("..."))
            edit = button->parentWidget()->findChild<QLineEdit *>();
    }
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), folder);
}

// Runs the drive picker three times: with nothing checked, with a No, and with Yes to each
// question. Only the last may add rows.
TEST_F(LocationPageTest, DrivePickerAddsOnlyAfterEveryYes)
{
    const QList<DriveInfo> drives = listScanDrives();
    if (drives.isEmpty())
        GTEST_SKIP() << "no scannable drive on this machine";
    // A system drive among the checked ones brings an extra question ahead of the usual one, so
    // the expected titles depend on the machine.
    bool systemListed = false;
    for (const DriveInfo &drive : drives)
        systemListed = systemListed || drive.systemDrive;
    open();
    QStringList asked, told;
    bool answer = false;
    // Captures by reference, so setting answer later changes the reply of the callback already
    // installed.
    page->confirmDefaultNo = [&](const QString &title, const QString &) {
        asked << title;
        return answer;
    };
    page->showInformation = [&](const QString &, const QString &text) { told << text; };
    // Mounts come and go on a shared machine: count what the picker listed.
    int listed = 0;
    // Replaces the dialog with code that checks all listed drives or none and then reports it as
    // accepted. checkAll is copied because the stored callback outlives this call.
    const auto pick = [&](bool checkAll) {
        page->runDialog = [checkAll, &listed](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>();
            listed = list->count();
            for (int i = 0; checkAll && i < list->count(); ++i)
                list->item(i)->setCheckState(Qt::Checked);
            return true;
        };
        ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "onAddDrives"));
    };

    // Accepting without a choice gives a message and leads to no question.
    pick(false);
    EXPECT_EQ(told, QStringList{QStringLiteral("未勾选任何磁盘。")});
    EXPECT_TRUE(asked.isEmpty());

    pick(true); // No to the first question
    EXPECT_EQ(asked.size(), 1);
    // The No stops at the first question, which is the one about the system drive where there is
    // one.
    EXPECT_EQ(asked.first(), systemListed ? QStringLiteral("系统盘确认") : QStringLiteral("确认添加"));
    EXPECT_EQ(table->rowCount(), 0);

    asked.clear();
    answer = true;
    pick(true);
    EXPECT_EQ(asked.last(), QStringLiteral("确认添加"));
    // With a system drive the two questions follow each other and the general one comes last.
    EXPECT_EQ(asked.size(), systemListed ? 2 : 1);
    EXPECT_EQ(table->rowCount(), listed);
    EXPECT_EQ(stored(&AppSettings::lastRoots).size(), listed);
}

} // namespace
