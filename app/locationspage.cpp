/*
 * Builds and runs the page with the folder tree, the table of scan locations, the excluded folders
 * and the advanced options. The table's cells and widgets are the working copy of the locations:
 * readLocationRow() turns them back into rows for scanning and saving, and saveScanLocations()
 * rewrites the whole stored list after a change. New paths arrive from the tree, the folder
 * dialog, the drive picker or a drop, and all pass through the append functions, which refuse
 * empty and duplicate paths and leave saving to the caller. The updatingLocations flag keeps the
 * page's own edits from being taken for the user's.
 */
#include "app/locationspage.h"

#include "app/advancedoptionsbox.h"
#include "app/drivepickerdialog.h"

#include "platform/pathrules.h"
#include "services/appsettings.h"
#include "services/backupstore.h"
#include "services/drivelist.h"
#include "services/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Follows the order of the header labels. The loops from StatusColumn to OtherFilesColumn treat
// what lies between as widget columns, so a new one belongs in that range and the folder column
// stays outside it.
enum LocationColumn { FolderColumn = 0, StatusColumn, ProtectedColumn, SubdirsColumn, FindModeColumn, OtherFilesColumn };

QString statusText(bool on)
{
    return on ? trText("已包含") : trText("否");
}
// Shares its signature with subdirsText() and otherFilesText(), because addLocationRow() passes
// them as function pointers to relabel a box on each toggle.
QString protectedText(bool on)
{
    return on ? trText("🔒 已保护") : trText("锁 否");
}
QString subdirsText(bool on)
{
    return on ? trText("📂 是") : trText("📂 否");
}
QString otherFilesText(bool on)
{
    return on ? trText("是") : trText("否");
}

// Created at the first call rather than at program start, when no application object exists yet,
// and then shared by the tree and the table.
QFileIconProvider &iconProvider()
{
    static QFileIconProvider provider;
    return provider;
}

// Looks at the second character and nothing else: "D:" and "D:/x" pass, "/home" doesn't.
bool looksLikeDrive(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':');
}

// Asks for the path's own icon first and falls back to a general drive or folder icon when the
// system has none.
QIcon iconForPath(const QString &path, QFileIconProvider &provider)
{
    if (path.isEmpty())
        return provider.icon(QFileIconProvider::Folder);
    QString p = QDir::fromNativeSeparators(path.trimmed());
    // "D:" becomes "D:/", the root; on Windows the bare form means the current folder of that
    // drive.
    if (p.size() == 2 && p.at(1) == QLatin1Char(':'))
        p += QLatin1Char('/');
    const QIcon icon = provider.icon(QFileInfo(p));
    if (!icon.isNull())
        return icon;
    return provider.icon(looksLikeDrive(p) ? QFileIconProvider::Drive : QFileIconProvider::Folder);
}

// Keeps the full path in the item's user data, where loadChildFolders() and the add button look
// for it; the visible text may be just a label. The caller has to put the item in a tree, which
// then owns it.
QTreeWidgetItem *makeFolderItem(const QString &path, const QString &text, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, Qt::UserRole, path);
    item->setIcon(0, icon);
    item->setToolTip(0, path);
    // Shows the expand arrow before any child is loaded. Without it an empty item couldn't be
    // expanded, and itemExpanded, which triggers the loading, would never come.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// Fills one level when a folder is expanded, so the tree never walks the whole disk. Existing
// children mean the level is loaded; folders created later don't show up under it. A folder
// without subfolders is read again at each expansion.
void loadChildFolders(QTreeWidgetItem *item)
{
    if (!item || item->childCount() > 0)
        return;
    const QString path = item->data(0, Qt::UserRole).toString();
    if (path.isEmpty())
        return;
    // Links are left out, so a link back to a parent can't make the tree endless. Hidden folders
    // are missing too, because the filter doesn't ask for them.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    // Every entry is a folder: one icon, not a look-up per child.
    const QIcon folderIcon = iconProvider().icon(QFileIconProvider::Folder);
    for (const QFileInfo &entry : entries)
        item->addChild(makeFolderItem(entry.absoluteFilePath(), entry.fileName(), folderIcon));
}

// A splitter has no margins of its own, so a pane that needs a gap at its side is put in a
// wrapper. The splitter takes ownership of whichever widget it is given.
void addSplitterPane(QSplitter *splitter, QWidget *widget, int left, int right)
{
    if (left == 0 && right == 0) {
        splitter->addWidget(widget);
        return;
    }
    auto *wrap = new QWidget;
    auto *layout = new QHBoxLayout(wrap);
    layout->setContentsMargins(left, 0, right, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    splitter->addWidget(wrap);
}

// Wraps a control so that it gets margins inside its cell. The table owns the holder once it is
// set, and the holder owns the control. With stretch the control keeps its natural width at the
// left; without it the control fills the cell.
QWidget *cellHolder(QWidget *child, int left, bool stretch)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(left, 0, 4, 0);
    layout->addWidget(child);
    if (stretch)
        layout->addStretch();
    return holder;
}

// Finds the control inside the holder made by cellHolder(), by type, so a cell should hold one
// control of a type. Gives null for a cell without a widget or with another kind of control, and
// callers test for that.
template <typename T>
T *cellChild(const QTableWidget *table, int row, int column)
{
    QWidget *holder = table->cellWidget(row, column);
    return holder ? holder->findChild<T *>() : nullptr;
}

// A cell widget tells the header nothing when it is set or its text changes,
// so the switch columns are fitted to their boxes by hand.
void fitSwitchColumns(QTableWidget *table)
{
    for (int c = StatusColumn; c <= OtherFilesColumn; ++c) {
        if (!table->isColumnHidden(c))
            table->resizeColumnToContents(c);
    }
}

// Changing the colour or font makes the table emit cellChanged, so callers raise updatingLocations
// first. onColour is read only for an included row; a switched-off one gets the fixed grey and a
// line through it.
void styleFolderCell(QTableWidget *table, int row, bool included, const QColor &onColour)
{
    QTableWidgetItem *cell = table->item(row, FolderColumn);
    if (!cell)
        return;
    cell->setForeground(included ? onColour : QColor(138, 151, 163));
    QFont font = cell->font();
    font.setStrikeOut(!included);
    cell->setFont(font);
}

} // namespace

// Reads the table as it stands, not the saved settings.
QList<KestroCore::ScanRoot> LocationsPage::scanRootsFromLocations() const
{
    QList<LocationRow> rows;
    const int count = table ? table->rowCount() : 0;
    for (int r = 0; r < count; ++r)
        rows.append(readLocationRow(r));
    return scanRootsFromRows(rows);
}

QTreeWidget *LocationsPage::buildFolderTree()
{
    auto *tree = new QTreeWidget;
    tree->setObjectName(QStringLiteral("FolderTree"));
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setIconSize(QSize(18, 18));
    // A Linux machine's top level: the home folder, the standard folders in
    // it that exist, and the mounted volumes the drive picker offers.
    QSet<QString> shown;
    const auto addTop = [tree, &shown](const QString &path, const QString &label) {
        // Two standard folders can be set to the same place, and a volume can be listed again
        // under another name; the path key lets the first one in and drops the rest. Folders that
        // don't exist are dropped as well.
        if (path.isEmpty() || shown.contains(KestroPlatform::pathKey(path)) || !QFileInfo(path).isDir())
            return;
        shown.insert(KestroPlatform::pathKey(path));
        tree->addTopLevelItem(makeFolderItem(path, label, iconForPath(path, iconProvider())));
    };
    // Added first, so a standard folder that points at the home folder itself doesn't appear a
    // second time.
    addTop(KestroPlatform::cleanPath(QDir::homePath()), trText("主文件夹"));
    // The labels are only marked for translation here and looked up by trText() in the loop below.
    const struct {
        const char *label;
        QStandardPaths::StandardLocation location;
    } standard[] = {
        {QT_TRANSLATE_NOOP("Kestro", "桌面"), QStandardPaths::DesktopLocation},
        {QT_TRANSLATE_NOOP("Kestro", "文档"), QStandardPaths::DocumentsLocation},
        {QT_TRANSLATE_NOOP("Kestro", "下载"), QStandardPaths::DownloadLocation},
        {QT_TRANSLATE_NOOP("Kestro", "图片"), QStandardPaths::PicturesLocation},
        {QT_TRANSLATE_NOOP("Kestro", "音乐"), QStandardPaths::MusicLocation},
        {QT_TRANSLATE_NOOP("Kestro", "视频"), QStandardPaths::MoviesLocation},
    };
    for (const auto &entry : standard)
        addTop(KestroPlatform::cleanPath(QStandardPaths::writableLocation(entry.location)), trText(entry.label));
    for (const DriveInfo &drive : listScanDrives()) {
        const QString path = KestroPlatform::cleanPath(drive.root);
        // The volume label is preferred, then the type name, and with neither the path stands
        // alone. A volume labelled "Data" at /mnt/data reads "Data (/mnt/data)".
        const QString name = !drive.volumeLabel.isEmpty() ? drive.volumeLabel : driveTypeName(drive);
        addTop(path, name.isEmpty() ? path : QStringLiteral("%1 (%2)").arg(name, path));
    }
    connect(tree, &QTreeWidget::itemExpanded, tree, [](QTreeWidgetItem *item) { loadChildFolders(item); });
    return tree;
}

LocationsPage::LocationsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LocationsPage"));
    // The dialogs are reached through callable members, so they can be replaced after construction
    // without touching the handlers. A cancelled choice gives an empty path, which the append
    // functions refuse.
    pickFolder = [this](const QString &title) {
        return QFileDialog::getExistingDirectory(this, title, QString(), QFileDialog::ShowDirsOnly);
    };
    runDialog = [](QDialog *dialog) { return dialog->exec() == QDialog::Accepted; };
    showInformation = [this](const QString &title, const QString &text) {
        QMessageBox::information(this, title, text);
    };
    // No is the default button, so pressing Enter without reading doesn't confirm.
    confirmDefaultNo = [this](const QString &title, const QString &text) {
        return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };

    const AppSettings &settings = AppSettings::instance();
    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->setSpacing(0);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("ScanLocationSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);

    // Pane 1: the folder tree.
    auto *treeBox = new QGroupBox(trText("可操作文件夹"));
    treeBox->setToolTip(trText("展开浏览目录，选中后点右侧 → 加入搜索位置；\n也可直接从文件管理器拖拽文件夹到搜索位置列表。"));
    auto *treeLayout = new QGridLayout(treeBox);
    treeLayout->setContentsMargins(4, 8, 4, 4);
    treeLayout->setSpacing(0);
    QTreeWidget *tree = buildFolderTree();
    treeLayout->addWidget(tree, 0, 0);
    auto *treeAdd = new QPushButton;
    treeAdd->setObjectName(QStringLiteral("LocationTreeAddButton"));
    treeAdd->setFlat(true);
    treeAdd->setIcon(QIcon(QStringLiteral(":/resources/location-add.svg")));
    treeAdd->setIconSize(QSize(22, 22));
    treeAdd->setToolTip(trText("将选中的文件夹加入搜索位置"));
    treeAdd->setFixedSize(34, 34);
    treeAdd->setCursor(Qt::PointingHandCursor);
    // Placed in the same grid cell as the tree and added after it, so the button floats over the
    // tree's right edge.
    treeLayout->addWidget(treeAdd, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(treeAdd, &QPushButton::clicked, this, [this, tree] {
        // Nothing is current until the user picks an item, so the pointer may be null.
        if (QTreeWidgetItem *item = tree->currentItem())
            addScanLocation(item->data(0, Qt::UserRole).toString());
    });
    addSplitterPane(splitter, treeBox, 0, 5);

    // Pane 2: the location table.
    auto *locationBox = new QGroupBox(trText("搜索位置"));
    locationBox->setToolTip(trText("每行一个扫描位置，状态列=启用/停用，已保护=不扫描。"));
    auto *locationLayout = new QVBoxLayout(locationBox);
    locationLayout->setContentsMargins(4, 4, 4, 4);
    locationLayout->setSpacing(6);
    table = new QTableWidget(0, 6);
    table->setObjectName(QStringLiteral("LocationTable"));
    table->setHorizontalHeaderLabels({trText("文件夹名称"), trText("状态"), trText("已保护"),
                                              trText("扫描子目录"), trText("查找重复"), trText("显示其余文件")});
    const int widths[] = {320, 90, 70, 110, 110, 110};
    for (int c = 0; c < 6; ++c)
        table->setColumnWidth(c, widths[c]);
    // The last two columns are hidden but still get their widgets, so their stored values are read
    // back and saved unchanged instead of falling to the defaults.
    table->setColumnHidden(FindModeColumn, true);
    table->setColumnHidden(OtherFilesColumn, true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setTextElideMode(Qt::ElideMiddle);
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setMinimumSectionSize(48);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The switches' texts differ in length by language; their columns follow.
    for (int c = StatusColumn; c <= OtherFilesColumn; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table's own drag and drop stays off, so rows can't be dragged about. Folders dropped
    // from outside arrive at the viewport, where eventFilter() picks them up.
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    table->viewport()->setAcceptDrops(true);
    table->viewport()->installEventFilter(this);
    table->setAlternatingRowColors(true);
    // Tab goes on to the next control, as everywhere else; the arrows move
    // between the cells.
    table->setTabKeyNavigation(false);
    // Comes for any change of an item, including the page's own styling; the slot filters those
    // out by updatingLocations.
    connect(table, &QTableWidget::cellChanged, this, &LocationsPage::onLocationCellChanged);
    locationLayout->addWidget(table, 2);
    auto *locationButtons = new QHBoxLayout;
    locationButtons->setSpacing(6);
    auto *addFolderButton = new QPushButton(trText("+文件夹"));
    auto *drivesButton = new QPushButton(trText("+磁盘"));
    auto *removeButton = new QPushButton(trText("移除所选"));
    auto *clearButton = new QPushButton(trText("清空列表"));
    connect(addFolderButton, &QPushButton::clicked, this, &LocationsPage::onAddFolder);
    connect(drivesButton, &QPushButton::clicked, this, &LocationsPage::onAddDrives);
    connect(removeButton, &QPushButton::clicked, this, &LocationsPage::onRemoveFolder);
    connect(clearButton, &QPushButton::clicked, this, [this] {
        // Dropping the rows emits no cellChanged, so the empty list has to be saved explicitly.
        table->setRowCount(0);
        saveScanLocations();
    });
    for (QPushButton *button : {addFolderButton, drivesButton, removeButton, clearButton})
        locationButtons->addWidget(button);
    locationLayout->addLayout(locationButtons);
    addSplitterPane(splitter, locationBox, 5, 5);

    // Pane 3: the excluded folders.
    auto *excludeBox = new QGroupBox(trText("排除目录"));
    auto *excludeLayout = new QVBoxLayout(excludeBox);
    excludeLayout->setContentsMargins(4, 4, 4, 4);
    excludeLayout->setSpacing(6);
    excludes = new QListWidget;
    excludes->setObjectName(QStringLiteral("ExcludeList"));
    excludes->setMinimumHeight(50);
    excludes->setDragDropMode(QAbstractItemView::NoDragDrop);
    excludes->viewport()->setAcceptDrops(true);
    excludes->viewport()->installEventFilter(this);
    excludeLayout->addWidget(excludes, 1);
    auto *excludeButtons = new QHBoxLayout;
    excludeButtons->setSpacing(6);
    auto *addExcludeButton = new QPushButton(trText("+ 排除"));
    auto *removeExcludeButton = new QPushButton(trText("移除"));
    connect(addExcludeButton, &QPushButton::clicked, this, &LocationsPage::onAddExclude);
    connect(removeExcludeButton, &QPushButton::clicked, this, &LocationsPage::onRemoveExclude);
    excludeButtons->addWidget(addExcludeButton);
    excludeButtons->addWidget(removeExcludeButton);
    excludeLayout->addLayout(excludeButtons);
    addSplitterPane(splitter, excludeBox, 5, 0);

    // Extra width is shared 1 : 3 : 1, most of it going to the table; the sizes below are just the
    // starting widths.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 1);
    splitter->setSizes({220, 560, 200});
    pageLayout->addWidget(splitter, 1);

    advanced = new AdvancedOptionsBox;
    connect(advanced, &AdvancedOptionsBox::browseBackupRootRequested, this, &LocationsPage::onBrowseBackupRoot);
    pageLayout->addWidget(advanced, 0);

    // Restore; building rows saves nothing.
    for (const QString &stored : settings.lastRoots) {
        // addLocationRow() must not save here: the save would replace settings.lastRoots while
        // this loop is walking over it.
        const LocationRow row = locationRowFromString(stored);
        // A stored entry without a path is passed over, and the next save writes the list without
        // it.
        if (!row.path.isEmpty())
            addLocationRow(row);
    }
    for (const QString &dir : settings.excludeDirs)
        excludes->addItem(dir);
}

LocationsPage::~LocationsPage() = default;

// Adds a single path and saves if the table really changed. Batches use appendScanLocation() and
// save once at the end.
void LocationsPage::addScanLocation(const QString &path)
{
    if (appendScanLocation(path))
        saveScanLocations();
}

// Returns whether a row was added and saves nothing itself. Paths are compared by samePath(), not
// letter by letter.
bool LocationsPage::appendScanLocation(const QString &path)
{
    if (path.isEmpty() || !table)
        return false;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *cell = table->item(r, FolderColumn);
        // The tooltip holds the row's path, and it is what readLocationRow() reads as well.
        if (cell && KestroPlatform::samePath(cell->toolTip(), path))
            return false;
    }
    // The remaining fields keep the defaults: enabled, not protected, subfolders included, looking
    // for duplicates.
    LocationRow row;
    row.path = path;
    addLocationRow(row);
    return true;
}

// Appends a row and builds its widgets without saving, which suits both the restore in the
// constructor and batch adds. It doesn't look for duplicates; appendScanLocation() does that
// beforehand.
void LocationsPage::addLocationRow(const LocationRow &row)
{
    if (row.path.isEmpty() || !table)
        return;
    // Setting items and styling them emits cellChanged. Without the flag onLocationCellChanged()
    // would save a row that is only half built.
    updatingLocations = true;
    const int r = table->rowCount();
    table->insertRow(r);
    auto *cell = new QTableWidgetItem(iconForPath(row.path, iconProvider()), row.path);
    // Not just a hint: code that needs the path of a row takes it from here.
    cell->setToolTip(row.path);
    table->setItem(r, FolderColumn, cell);

    auto *status = new QCheckBox(statusText(row.enabled));
    status->setChecked(row.enabled);
    table->setCellWidget(r, StatusColumn, cellHolder(status, 8, true));
    // The box itself is captured, not its row number: after row 1 is removed, the box built in row
    // 3 sits in row 2. The search finds where it is now.
    connect(status, &QCheckBox::toggled, this, [this, status](bool on) {
        // The row may have moved since the box was made.
        for (int i = 0; i < table->rowCount(); ++i) {
            if (cellChild<QCheckBox>(table, i, StatusColumn) == status) {
                setLocationIncluded(i, on);
                return;
            }
        }
    });

    // Builds one on/off cell. The row number is used only while building; the toggle handler works
    // on the box and saves the whole table, so it doesn't matter if the row moves later.
    const auto addSwitch = [this, r](int column, bool on, QString (*text)(bool)) {
        auto *box = new QCheckBox(text(on));
        box->setChecked(on);
        table->setCellWidget(r, column, cellHolder(box, 8, true));
        connect(box, &QCheckBox::toggled, this, [this, box, text](bool checked) {
            if (updatingLocations)
                return;
            box->setText(text(checked));
            fitSwitchColumns(table);
            saveScanLocations();
        });
    };
    addSwitch(ProtectedColumn, row.isProtected, protectedText);
    addSwitch(SubdirsColumn, row.includeSubdirs, subdirsText);

    auto *mode = new QComboBox;
    mode->addItem(trText("🔍 重复文件"), int(KestroCore::FindMode::Duplicates));
    mode->addItem(trText("📄 相同文件名"), int(KestroCore::FindMode::SameFileName));
    mode->addItem(trText("🗑 空文件"), int(KestroCore::FindMode::EmptyFiles));
    // A stored mode outside the list still selects an item: 7 becomes 2, the last one, and -1
    // becomes 0.
    mode->setCurrentIndex(std::clamp(row.findMode, 0, 2));
    table->setCellWidget(r, FindModeColumn, cellHolder(mode, 4, false));
    // Connected after the index is set, so filling the combo doesn't trigger a save.
    connect(mode, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { saveScanLocations(); });

    addSwitch(OtherFilesColumn, row.showOtherFiles, otherFilesText);

    // A new item already looks included, so styling is needed only for a switched-off row, and the
    // colour passed is never used.
    if (!row.enabled)
        styleFolderCell(table, r, false, QColor());
    updatingLocations = false;
    table->resizeRowToContents(r);
    fitSwitchColumns(table);
}

// Rebuilds the row from its widgets. An index out of range gives a default row with an empty path,
// which saving and scanRootsFromRows() skip.
LocationRow LocationsPage::readLocationRow(int row) const
{
    LocationRow result;
    if (!table || row < 0 || row >= table->rowCount())
        return result;
    if (const QTableWidgetItem *cell = table->item(row, FolderColumn))
        result.path = cell->toolTip();
    // A cell whose box is missing keeps the default of LocationRow rather than counting as off.
    const auto checked = [this, row](int column, bool fallback) {
        const QCheckBox *box = cellChild<QCheckBox>(table, row, column);
        return box ? box->isChecked() : fallback;
    };
    result.enabled = checked(StatusColumn, result.enabled);
    result.isProtected = checked(ProtectedColumn, result.isProtected);
    result.includeSubdirs = checked(SubdirsColumn, result.includeSubdirs);
    result.showOtherFiles = checked(OtherFilesColumn, result.showOtherFiles);
    // Takes the mode from the item's data, so it doesn't depend on the order of the combo's
    // entries.
    if (const QComboBox *mode = cellChild<QComboBox>(table, row, FindModeColumn))
        result.findMode = mode->currentData().toInt();
    return result;
}

// Writes the complete list from the table, in table order, so removed rows vanish from the
// settings without extra bookkeeping. It goes to the settings file each time, hence the append
// functions that leave saving to the end of a batch.
void LocationsPage::saveScanLocations()
{
    QStringList stored;
    const int count = table ? table->rowCount() : 0;
    for (int r = 0; r < count; ++r) {
        const LocationRow row = readLocationRow(r);
        if (!row.path.isEmpty())
            stored.append(locationRowToString(row));
    }
    AppSettings &settings = AppSettings::instance();
    settings.lastRoots = stored;
    settings.save();
}

// Updates the text and look of a row whose status box was toggled, then saves. The early return
// also keeps a toggle made while the page is updating itself from saving.
void LocationsPage::setLocationIncluded(int row, bool included)
{
    if (updatingLocations)
        return;
    // Styling the folder cell emits cellChanged; with the flag up that leads to no second styling
    // and no extra save.
    updatingLocations = true;
    if (QCheckBox *status = cellChild<QCheckBox>(table, row, StatusColumn))
        status->setText(statusText(included));
    styleFolderCell(table, row, included, palette().color(QPalette::Text));
    fitSwitchColumns(table);
    updatingLocations = false;
    saveScanLocations();
}

// Brings the row's look back in line with its status box after an item changed. Its own styling
// would call this slot again, so the flag is raised around it.
void LocationsPage::onLocationCellChanged(int row, int column)
{
    Q_UNUSED(column)
    if (updatingLocations)
        return;
    updatingLocations = true;
    if (table->item(row, FolderColumn))
        styleFolderCell(table, row, readLocationRow(row).enabled, palette().color(QPalette::Text));
    updatingLocations = false;
    saveScanLocations();
}

void LocationsPage::addExcludeDir(const QString &path)
{
    if (appendExcludeDir(path))
        saveExcludeDirs();
}

// The counterpart of appendScanLocation() for the excluded folders: refuses empty and already
// listed paths, reports whether it added one, and leaves saving to the caller.
bool LocationsPage::appendExcludeDir(const QString &path)
{
    if (path.isEmpty() || !excludes)
        return false;
    for (int i = 0; i < excludes->count(); ++i) {
        if (KestroPlatform::samePath(excludes->item(i)->text(), path))
            return false;
    }
    excludes->addItem(path);
    return true;
}

void LocationsPage::saveExcludeDirs()
{
    AppSettings &settings = AppSettings::instance();
    settings.excludeDirs = excludeDirs();
    settings.save();
}

void LocationsPage::onAddFolder()
{
    // Cancelling gives an empty path, so nothing is added and nothing is saved.
    addScanLocation(pickFolder(trText("选择扫描文件夹")));
}

void LocationsPage::onAddExclude()
{
    addExcludeDir(pickFolder(trText("选择排除文件夹")));
}

// Removes every row that has a selected cell, without asking, and saves the rest.
void LocationsPage::onRemoveFolder()
{
    QSet<int> rowSet;
    // The selection lists cells, so one selected row comes up several times; the set reduces it to
    // one number.
    for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
        rowSet.insert(index.row());
    QList<int> rows(rowSet.begin(), rowSet.end());
    // Highest row first, because a removal moves up all rows below it. With 2 and 5 selected,
    // taking 2 first would turn row 5 into row 4, and the wrong row would go next.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        table->removeRow(r);
    saveScanLocations();
}

void LocationsPage::onRemoveExclude()
{
    // Deleting a list item also takes it out of its list widget, so no separate removal is needed.
    qDeleteAll(excludes->selectedItems());
    saveExcludeDirs();
}

// Takes effect at once, unlike a path typed into the edit, which is stored when a scan starts. The
// signal comes last, when the edit and the settings already hold the new folder.
void LocationsPage::onBrowseBackupRoot()
{
    const QString folder = pickFolder(trText("选择备份目录"));
    if (folder.isEmpty())
        return;
    advanced->backupRootEdit()->setText(folder);
    AppSettings::instance().setBackupRoot(folder);
    emit backupRootPicked(folder);
}

// Lets the user pick volumes and confirm them before anything is added. A system drive needs its
// own confirmation in addition to the general one, and a No at either leaves the table as it was.
void LocationsPage::onAddDrives()
{
    const QList<DriveInfo> drives = listScanDrives();
    if (drives.isEmpty()) {
        showInformation(trText("提示"), trText("未检测到可扫描的磁盘或分区。"));
        return;
    }
    auto *dialog = new DrivePickerDialog(drives, this);
    const bool accepted = runDialog(dialog);
    // The choices are read before the dialog is handed over for deletion; closing it only hides
    // it, so its boxes can still be asked.
    const QStringList roots = accepted ? dialog->checkedRoots() : QStringList();
    const bool systemChosen = accepted && dialog->systemDriveChecked();
    dialog->deleteLater();
    if (!accepted)
        return;
    if (roots.isEmpty()) {
        showInformation(trText("提示"), trText("未勾选任何磁盘。"));
        return;
    }
    if (systemChosen
        && !confirmDefaultNo(trText("系统盘确认"),
                             trText("你勾选了系统盘。整盘扫描耗时更长，且系统目录默认仍会排除。\n是否继续加入扫描列表？")))
        return;
    // Both values go in with one call, so a "%2" inside a path would not be replaced.
    if (!confirmDefaultNo(trText("确认添加"), trText("将把以下 %1 个分区加入扫描列表（不会立即开始扫描）：\n%2")
                                                  .arg(QString::number(roots.size()), roots.join(QLatin1Char('\n')))))
        return;
    // One settings write for the whole batch.
    bool added = false;
    // The append stands before the "or": the other way round, the first success would stop the
    // remaining roots from being added.
    for (const QString &root : roots)
        added = appendScanLocation(root) || added;
    if (added)
        saveScanLocations();
}

// Returns false when the drop carries no URLs, and the event then goes its normal way. A drop with
// URLs counts as handled even if nothing in it could be added.
bool LocationsPage::handleDrop(QDropEvent *event, bool toLocations)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls())
        return false;
    bool added = false;
    for (const QUrl &url : data->urls()) {
        const QFileInfo info(url.toLocalFile());
        // Web addresses give no local path, and files are not folders; both are passed over while
        // the rest of the drop is still used.
        if (url.toLocalFile().isEmpty() || !info.isDir())
            continue;
        const QString path = info.absoluteFilePath();
        // The append comes first here too, so a folder is tried even after an earlier one was
        // added.
        added = (toLocations ? appendScanLocation(path) : appendExcludeDir(path)) || added;
    }
    // One save for the whole drop, to the list that received it, and none if all folders were
    // already there.
    if (added && toLocations)
        saveScanLocations();
    else if (added)
        saveExcludeDirs();
    event->acceptProposedAction();
    return true;
}

// Takes drags over the two viewports, since a scrolling view receives its mouse and drag events
// there and not on its frame. Events it doesn't handle go on to the base class, so painting and
// clicking work as usual.
bool LocationsPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool onTable = table && watched == table->viewport();
    const bool onExcludes = excludes && watched == excludes->viewport();
    if (onTable || onExcludes) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // A drag-enter event derives from the drag-move event, so one cast serves both cases.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            // Accepts anything with URLs so the cursor shows that a drop is possible; whether they
            // are folders is checked when they are dropped.
            if (drag->mimeData() && drag->mimeData()->hasUrls()) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop:
            if (handleDrop(static_cast<QDropEvent *>(event), onTable))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int LocationsPage::locationCount() const
{
    return table->rowCount();
}

// Returns the entries in list order; saveExcludeDirs() stores them and a scan starts from them
// before adding protected folders.
QStringList LocationsPage::excludeDirs() const
{
    QStringList dirs;
    for (int i = 0; i < excludes->count(); ++i)
        dirs.append(excludes->item(i)->text());
    return dirs;
}

// The rule is the item's data, not its position, so the combo's entries can be reordered without
// changing what is saved.
int LocationsPage::keepRule() const
{
    return advanced->keepRuleCombo()->currentData().toInt();
}

bool LocationsPage::skipHidden() const
{
    return advanced->skipHiddenCheck()->isChecked();
}

bool LocationsPage::skipSystemDirs() const
{
    return advanced->skipSystemDirsCheck()->isChecked();
}

bool LocationsPage::autoBackupBeforeDelete() const
{
    return advanced->autoBackupCheck()->isChecked();
}

// Returned as typed: it may be blank, padded or relative. Kestro::startBackupRoot() trims and
// checks it before a scan uses it.
QString LocationsPage::backupRootText() const
{
    return advanced->backupRootEdit()->text();
}

void LocationsPage::setLocked(bool locked)
{
    table->setEnabled(!locked);
    excludes->setEnabled(!locked);
}
