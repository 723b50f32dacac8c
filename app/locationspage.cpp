#include "app/kestro.h"

#include "services/appsettings.h"
#include "services/backupstore.h"
#include "services/drivelist.h"
#include "services/language.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

enum LocationColumn { FolderColumn = 0, StatusColumn, ProtectedColumn, SubdirsColumn, FindModeColumn, OtherFilesColumn };

constexpr int kDriveSystemRole = Qt::UserRole + 1;

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Text that is not a number counts as 0.
int fieldValue(const QStringList &parts, int index, int missing)
{
    if (index >= parts.size())
        return missing;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok);
    return ok ? value : 0;
}

QString statusText(bool on)
{
    return on ? trText("已包含") : trText("否");
}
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

QFileIconProvider &iconProvider()
{
    static QFileIconProvider provider;
    return provider;
}

bool looksLikeDrive(const QString &path)
{
    return path.size() >= 2 && path.at(1) == QLatin1Char(':');
}

QIcon iconForPath(const QString &path, QFileIconProvider &provider)
{
    if (path.isEmpty())
        return provider.icon(QFileIconProvider::Folder);
    QString p = QDir::fromNativeSeparators(path.trimmed());
    if (p.size() == 2 && p.at(1) == QLatin1Char(':'))
        p += QLatin1Char('/');
    const QIcon icon = provider.icon(QFileInfo(p));
    if (!icon.isNull())
        return icon;
    return provider.icon(looksLikeDrive(p) ? QFileIconProvider::Drive : QFileIconProvider::Folder);
}

QTreeWidgetItem *makeFolderItem(const QString &path, const QString &text, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, Qt::UserRole, path);
    item->setIcon(0, icon);
    item->setToolTip(0, path);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void loadChildFolders(QTreeWidgetItem *item)
{
    if (!item || item->childCount() > 0)
        return;
    const QString path = item->data(0, Qt::UserRole).toString();
    if (path.isEmpty())
        return;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        item->addChild(makeFolderItem(entry.absoluteFilePath(), entry.fileName(),
                                      iconForPath(entry.absoluteFilePath(), iconProvider())));
}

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

QLabel *makeAdvancedFormLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("ScanAdvancedFormLabel"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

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

template <typename T>
T *cellChild(const QTableWidget *table, int row, int column)
{
    QWidget *holder = table->cellWidget(row, column);
    return holder ? holder->findChild<T *>() : nullptr;
}

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(a)).compare(QDir::cleanPath(QDir::fromNativeSeparators(b)),
                                                                  Qt::CaseInsensitive)
        == 0;
}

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

QString locationRowToString(const LocationRow &row)
{
    // One substitution, so a "%1" inside the path stays as it is.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(row.path, flag(row.enabled), flag(row.isProtected), flag(row.includeSubdirs),
             QString::number(row.findMode), flag(row.showOtherFiles));
}

LocationRow locationRowFromString(const QString &text)
{
    LocationRow row;
    if (text.contains(QLatin1Char('|'))) {
        const QStringList parts = text.split(QLatin1Char('|'));
        row.path = parts.value(0);
        row.enabled = fieldValue(parts, 1, 1) != 0;
        row.isProtected = fieldValue(parts, 2, 0) != 0;
        row.includeSubdirs = fieldValue(parts, 3, 1) != 0;
        row.findMode = fieldValue(parts, 4, 0);
        row.showOtherFiles = fieldValue(parts, 5, 0) != 0;
    } else if (text.startsWith(QLatin1String("#off#"))) {
        row.path = text.mid(5);
        row.enabled = false;
    } else {
        row.path = text;
    }
    return row;
}

QList<KestroCore::ScanRoot> scanRootsFromRows(const QList<LocationRow> &rows)
{
    QList<KestroCore::ScanRoot> roots;
    for (const LocationRow &row : rows) {
        if (!row.enabled || row.isProtected || row.path.isEmpty())
            continue;
        KestroCore::ScanRoot root;
        root.path = row.path;
        root.includeSubdirs = row.includeSubdirs;
        root.findMode = KestroCore::normalizedFindMode(row.findMode);
        root.showOtherFiles = row.showOtherFiles;
        roots.append(root);
    }
    return roots;
}

QList<KestroCore::ScanRoot> Kestro::scanRootsFromLocations() const
{
    QList<LocationRow> rows;
    const int count = locationTable ? locationTable->rowCount() : 0;
    for (int r = 0; r < count; ++r)
        rows.append(readLocationRow(r));
    return scanRootsFromRows(rows);
}

QTreeWidget *Kestro::buildFolderTree()
{
    auto *tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setIconSize(QSize(18, 18));
    const struct {
        const char *label;
        QStandardPaths::StandardLocation location;
    } standard[] = {
        {"桌面", QStandardPaths::DesktopLocation},   {"文档", QStandardPaths::DocumentsLocation},
        {"下载", QStandardPaths::DownloadLocation},  {"图片", QStandardPaths::PicturesLocation},
        {"音乐", QStandardPaths::MusicLocation},     {"视频", QStandardPaths::MoviesLocation},
    };
    for (const auto &entry : standard) {
        const QString path = QStandardPaths::writableLocation(entry.location);
        if (!path.isEmpty())
            tree->addTopLevelItem(makeFolderItem(path, trText(entry.label), iconForPath(path, iconProvider())));
    }
    for (const QFileInfo &drive : QDir::drives()) {
        const QString path = drive.absolutePath();
        const QString name = QStorageInfo(path).displayName();
        QString label;
        if (!name.isEmpty() && name != path)
            label = name.contains(QLatin1Char('(')) ? name : name + QStringLiteral(" (%1)").arg(path.left(2));
        else
            label = trText("本地磁盘 (%1)").arg(path.left(2));
        tree->addTopLevelItem(makeFolderItem(path, label, iconForPath(path, iconProvider())));
    }
    connect(tree, &QTreeWidget::itemExpanded, tree, [](QTreeWidgetItem *item) { loadChildFolders(item); });
    return tree;
}

QWidget *Kestro::buildLocationPage()
{
    if (!pickFolder)
        pickFolder = [this](const QString &title) {
            return QFileDialog::getExistingDirectory(this, title, QString(), QFileDialog::ShowDirsOnly);
        };
    if (!runDialog)
        runDialog = [](QDialog *dialog) { return dialog->exec() == QDialog::Accepted; };
    if (!showInformation)
        showInformation = [this](const QString &title, const QString &text) {
            QMessageBox::information(this, title, text);
        };
    if (!confirmDefaultNo)
        confirmDefaultNo = [this](const QString &title, const QString &text) {
            return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
        };

    AppSettings &settings = AppSettings::instance();
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    pageLayout->setSpacing(0);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName(QStringLiteral("ScanLocationSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(1);

    // Pane 1: the folder tree.
    auto *treeBox = new QGroupBox(trText("可操作文件夹"));
    treeBox->setToolTip(trText("展开浏览目录，选中后点右侧 → 加入搜索位置；\n也可直接从资源管理器拖拽文件夹到搜索位置列表。"));
    auto *treeLayout = new QGridLayout(treeBox);
    treeLayout->setContentsMargins(4, 8, 4, 4);
    treeLayout->setSpacing(0);
    QTreeWidget *tree = buildFolderTree();
    treeLayout->addWidget(tree, 0, 0);
    auto *treeAdd = new QPushButton;
    treeAdd->setObjectName(QStringLiteral("LocationTreeAddButton"));
    treeAdd->setFlat(true);
    treeAdd->setIcon(QIcon(QStringLiteral(":/resources/right.png")));
    treeAdd->setToolTip(trText("将选中的文件夹加入搜索位置"));
    treeAdd->setFixedSize(34, 34);
    treeAdd->setCursor(Qt::PointingHandCursor);
    treeLayout->addWidget(treeAdd, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(treeAdd, &QPushButton::clicked, this, [this, tree] {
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
    locationTable = new QTableWidget(0, 6);
    locationTable->setObjectName(QStringLiteral("LocationTable"));
    locationTable->setHorizontalHeaderLabels({trText("文件夹名称"), trText("状态"), trText("已保护"),
                                              trText("扫描子目录"), trText("查找重复"), trText("显示其余文件")});
    const int widths[] = {320, 90, 70, 110, 110, 110};
    for (int c = 0; c < 6; ++c)
        locationTable->setColumnWidth(c, widths[c]);
    locationTable->setColumnHidden(FindModeColumn, true);
    locationTable->setColumnHidden(OtherFilesColumn, true);
    locationTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    locationTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    locationTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    locationTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    locationTable->setTextElideMode(Qt::ElideNone);
    locationTable->horizontalHeader()->setStretchLastSection(false);
    locationTable->horizontalHeader()->setMinimumSectionSize(48);
    locationTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    locationTable->verticalHeader()->hide();
    locationTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    locationTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    locationTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    locationTable->setDragDropMode(QAbstractItemView::NoDragDrop);
    locationTable->viewport()->setAcceptDrops(true);
    locationTable->viewport()->installEventFilter(this);
    locationTable->setAlternatingRowColors(true);
    connect(locationTable, &QTableWidget::cellChanged, this, &Kestro::onLocationCellChanged);
    locationLayout->addWidget(locationTable, 2);
    auto *locationButtons = new QHBoxLayout;
    locationButtons->setSpacing(6);
    auto *addFolderButton = new QPushButton(trText("+文件夹"));
    addDrivesButton = new QPushButton(trText("+磁盘"));
    auto *removeButton = new QPushButton(trText("移除所选"));
    auto *clearButton = new QPushButton(trText("清空列表"));
    connect(addFolderButton, &QPushButton::clicked, this, &Kestro::onAddFolder);
    connect(addDrivesButton, &QPushButton::clicked, this, &Kestro::onAddDrives);
    connect(removeButton, &QPushButton::clicked, this, &Kestro::onRemoveFolder);
    connect(clearButton, &QPushButton::clicked, this, [this] {
        locationTable->setRowCount(0);
        saveScanLocations();
    });
    for (QPushButton *button : {addFolderButton, addDrivesButton, removeButton, clearButton})
        locationButtons->addWidget(button);
    locationLayout->addLayout(locationButtons);
    addSplitterPane(splitter, locationBox, 5, 5);

    // Pane 3: the excluded folders.
    auto *excludeBox = new QGroupBox(trText("排除目录"));
    auto *excludeLayout = new QVBoxLayout(excludeBox);
    excludeLayout->setContentsMargins(4, 4, 4, 4);
    excludeLayout->setSpacing(6);
    excludeList = new QListWidget;
    excludeList->setObjectName(QStringLiteral("ExcludeList"));
    excludeList->setMinimumHeight(50);
    excludeList->setDragDropMode(QAbstractItemView::NoDragDrop);
    excludeList->viewport()->setAcceptDrops(true);
    excludeList->viewport()->installEventFilter(this);
    excludeLayout->addWidget(excludeList, 1);
    auto *excludeButtons = new QHBoxLayout;
    excludeButtons->setSpacing(6);
    auto *addExcludeButton = new QPushButton(trText("+ 排除"));
    auto *removeExcludeButton = new QPushButton(trText("移除"));
    connect(addExcludeButton, &QPushButton::clicked, this, &Kestro::onAddExclude);
    connect(removeExcludeButton, &QPushButton::clicked, this, &Kestro::onRemoveExclude);
    excludeButtons->addWidget(addExcludeButton);
    excludeButtons->addWidget(removeExcludeButton);
    excludeLayout->addLayout(excludeButtons);
    addSplitterPane(splitter, excludeBox, 5, 0);

    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 1);
    splitter->setSizes({220, 560, 200});
    pageLayout->addWidget(splitter, 1);

    // The advanced options, folded away at first.
    auto *advancedBox = new QGroupBox(trText("高级选项（保留规则、备份等）"));
    advancedBox->setObjectName(QStringLiteral("ScanAdvancedOptionsBox"));
    advancedBox->setCheckable(true);
    advancedBox->setChecked(false);
    auto *advancedLayout = new QVBoxLayout(advancedBox);
    advancedLayout->setContentsMargins(8, 16, 8, 8);
    advancedLayout->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("OptionsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->hide();
    connect(advancedBox, &QGroupBox::toggled, scroll, &QWidget::setVisible);
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("ScanAdvancedOptionsInner"));
    auto *grid = new QGridLayout(inner);
    grid->setContentsMargins(8, 4, 10, 12);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);

    keepRuleCombo = new QComboBox;
    keepRuleCombo->addItem(trText("保留最新文件"), int(KestroCore::KeepRule::Newest));
    keepRuleCombo->addItem(trText("保留最旧文件"), int(KestroCore::KeepRule::Oldest));
    keepRuleCombo->addItem(trText("保留最上层目录"), int(KestroCore::KeepRule::ShallowestPath));
    keepRuleCombo->addItem(trText("保留最深路径"), int(KestroCore::KeepRule::DeepestPath));
    keepRuleCombo->setCurrentIndex(std::clamp(settings.keepRule, 0, keepRuleCombo->count() - 1));
    keepRuleCombo->setMinimumHeight(26);
    grid->addWidget(makeAdvancedFormLabel(trText("保留规则")), 0, 0);
    grid->addWidget(keepRuleCombo, 0, 1);

    auto *options = new QWidget;
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->setSpacing(6);
    skipHiddenCheck = new QCheckBox(trText("跳过隐藏文件"));
    skipHiddenCheck->setChecked(settings.skipHidden);
    skipSystemDirsCheck = new QCheckBox(trText("排除系统目录"));
    skipSystemDirsCheck->setChecked(settings.skipSystemDirs);
    autoBackupCheck = new QCheckBox(trText("删除前自动备份"));
    autoBackupCheck->setChecked(settings.autoBackupBeforeDelete);
    optionsLayout->addWidget(skipHiddenCheck);
    optionsLayout->addWidget(skipSystemDirsCheck);
    optionsLayout->addWidget(autoBackupCheck);
    grid->addWidget(makeAdvancedFormLabel(trText("选项")), 1, 0);
    grid->addWidget(options, 1, 1);

    auto *backupRow = new QWidget;
    auto *backupLayout = new QHBoxLayout(backupRow);
    backupLayout->setContentsMargins(0, 0, 0, 0);
    backupLayout->setSpacing(6);
    backupRootEdit = new QLineEdit(settings.backupRoot);
    backupRootEdit->setMinimumHeight(26);
    auto *browseBackup = new QPushButton(QStringLiteral("..."));
    browseBackup->setFixedWidth(32);
    browseBackup->setMinimumHeight(26);
    connect(browseBackup, &QPushButton::clicked, this, &Kestro::onBrowseBackupRoot);
    backupLayout->addWidget(backupRootEdit, 1);
    backupLayout->addWidget(browseBackup);
    grid->addWidget(makeAdvancedFormLabel(trText("备份目录")), 1, 2);
    grid->addWidget(backupRow, 1, 3);

    scroll->setWidget(inner);
    advancedLayout->addWidget(scroll);
    pageLayout->addWidget(advancedBox, 0);

    // Restore; building rows saves nothing.
    for (const QString &stored : settings.lastRoots) {
        const LocationRow row = locationRowFromString(stored);
        if (!row.path.isEmpty())
            addLocationRow(row);
    }
    for (const QString &dir : settings.excludeDirs)
        excludeList->addItem(dir);
    return page;
}

void Kestro::addScanLocation(const QString &path)
{
    if (path.isEmpty() || !locationTable)
        return;
    for (int r = 0; r < locationTable->rowCount(); ++r) {
        const QTableWidgetItem *cell = locationTable->item(r, FolderColumn);
        if (cell && samePath(cell->toolTip(), path))
            return;
    }
    LocationRow row;
    row.path = path;
    addLocationRow(row);
    saveScanLocations();
}

void Kestro::addLocationRow(const LocationRow &row)
{
    if (row.path.isEmpty() || !locationTable)
        return;
    updatingLocations = true;
    const int r = locationTable->rowCount();
    locationTable->insertRow(r);
    auto *cell = new QTableWidgetItem(iconForPath(row.path, iconProvider()), row.path);
    cell->setToolTip(row.path);
    locationTable->setItem(r, FolderColumn, cell);

    auto *status = new QCheckBox(statusText(row.enabled));
    status->setChecked(row.enabled);
    locationTable->setCellWidget(r, StatusColumn, cellHolder(status, 8, true));
    connect(status, &QCheckBox::toggled, this, [this, status](bool on) {
        // The row may have moved since the box was made.
        for (int i = 0; i < locationTable->rowCount(); ++i) {
            if (cellChild<QCheckBox>(locationTable, i, StatusColumn) == status) {
                setLocationIncluded(i, on);
                return;
            }
        }
    });

    const auto addSwitch = [this, r](int column, bool on, QString (*text)(bool)) {
        auto *box = new QCheckBox(text(on));
        box->setChecked(on);
        locationTable->setCellWidget(r, column, cellHolder(box, 8, true));
        connect(box, &QCheckBox::toggled, this, [this, box, text](bool checked) {
            if (updatingLocations)
                return;
            box->setText(text(checked));
            saveScanLocations();
        });
    };
    addSwitch(ProtectedColumn, row.isProtected, protectedText);
    addSwitch(SubdirsColumn, row.includeSubdirs, subdirsText);

    auto *mode = new QComboBox;
    mode->addItem(trText("🔍 重复文件"), int(KestroCore::FindMode::Duplicates));
    mode->addItem(trText("📄 相同文件名"), int(KestroCore::FindMode::SameFileName));
    mode->addItem(trText("🗑 空文件"), int(KestroCore::FindMode::EmptyFiles));
    mode->setCurrentIndex(std::clamp(row.findMode, 0, 2));
    locationTable->setCellWidget(r, FindModeColumn, cellHolder(mode, 4, false));
    connect(mode, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { saveScanLocations(); });

    addSwitch(OtherFilesColumn, row.showOtherFiles, otherFilesText);

    if (!row.enabled)
        styleFolderCell(locationTable, r, false, QColor());
    updatingLocations = false;
    locationTable->resizeRowToContents(r);
}

LocationRow Kestro::readLocationRow(int row) const
{
    LocationRow result;
    if (!locationTable || row < 0 || row >= locationTable->rowCount())
        return result;
    if (const QTableWidgetItem *cell = locationTable->item(row, FolderColumn))
        result.path = cell->toolTip();
    const auto checked = [this, row](int column, bool fallback) {
        const QCheckBox *box = cellChild<QCheckBox>(locationTable, row, column);
        return box ? box->isChecked() : fallback;
    };
    result.enabled = checked(StatusColumn, result.enabled);
    result.isProtected = checked(ProtectedColumn, result.isProtected);
    result.includeSubdirs = checked(SubdirsColumn, result.includeSubdirs);
    result.showOtherFiles = checked(OtherFilesColumn, result.showOtherFiles);
    if (const QComboBox *mode = cellChild<QComboBox>(locationTable, row, FindModeColumn))
        result.findMode = mode->currentData().toInt();
    return result;
}

void Kestro::saveScanLocations()
{
    QStringList stored;
    const int count = locationTable ? locationTable->rowCount() : 0;
    for (int r = 0; r < count; ++r) {
        const LocationRow row = readLocationRow(r);
        if (!row.path.isEmpty())
            stored.append(locationRowToString(row));
    }
    AppSettings &settings = AppSettings::instance();
    settings.lastRoots = stored;
    settings.save();
}

void Kestro::setLocationIncluded(int row, bool included)
{
    if (updatingLocations)
        return;
    updatingLocations = true;
    if (QCheckBox *status = cellChild<QCheckBox>(locationTable, row, StatusColumn))
        status->setText(statusText(included));
    styleFolderCell(locationTable, row, included, palette().color(QPalette::Text));
    updatingLocations = false;
    saveScanLocations();
}

void Kestro::onLocationCellChanged(int row, int column)
{
    Q_UNUSED(column)
    if (updatingLocations)
        return;
    updatingLocations = true;
    if (locationTable->item(row, FolderColumn))
        styleFolderCell(locationTable, row, readLocationRow(row).enabled, palette().color(QPalette::Text));
    updatingLocations = false;
    saveScanLocations();
}

void Kestro::addExcludeDir(const QString &path)
{
    if (path.isEmpty() || !excludeList)
        return;
    for (int i = 0; i < excludeList->count(); ++i) {
        if (samePath(excludeList->item(i)->text(), path))
            return;
    }
    excludeList->addItem(path);
    saveExcludeDirs();
}

void Kestro::saveExcludeDirs()
{
    QStringList dirs;
    for (int i = 0; i < excludeList->count(); ++i)
        dirs.append(excludeList->item(i)->text());
    AppSettings &settings = AppSettings::instance();
    settings.excludeDirs = dirs;
    settings.save();
}

void Kestro::onAddFolder()
{
    addScanLocation(pickFolder(trText("选择扫描文件夹")));
}

void Kestro::onAddExclude()
{
    addExcludeDir(pickFolder(trText("选择排除文件夹")));
}

void Kestro::onRemoveFolder()
{
    QSet<int> rowSet;
    for (const QModelIndex &index : locationTable->selectionModel()->selectedIndexes())
        rowSet.insert(index.row());
    QList<int> rows(rowSet.begin(), rowSet.end());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : rows)
        locationTable->removeRow(r);
    saveScanLocations();
}

void Kestro::onRemoveExclude()
{
    qDeleteAll(excludeList->selectedItems());
    saveExcludeDirs();
}

void Kestro::onBrowseBackupRoot()
{
    const QString folder = pickFolder(trText("选择备份目录"));
    if (folder.isEmpty())
        return;
    backupRootEdit->setText(folder);
    AppSettings::instance().setBackupRoot(folder);
    backupStore->setRoot(folder);
}

void Kestro::onAddDrives()
{
    const QList<DriveInfo> drives = listScanDrives();
    if (drives.isEmpty()) {
        showInformation(trText("提示"), trText("未检测到可扫描的磁盘或分区。"));
        return;
    }
    auto *dialog = new QDialog(this);
    dialog->setModal(true);
    dialog->setWindowTitle(trText("选择要扫描的磁盘 / 分区"));
    dialog->resize(560, 420);
    auto *layout = new QVBoxLayout(dialog);
    auto *hint = new QLabel(trText("勾选分区后加入扫描列表（不会立即开始扫描）。\n系统目录仍会默认排除。建议慎选系统盘整盘扫描。"));
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(list, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(trText("加入扫描列表"));
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    for (const DriveInfo &drive : drives) {
        const QString capacity = drive.totalBytes < 1
            ? trText("容量未知")
            : trText("%1 / 可用 %2").arg(formatDriveSize(drive.totalBytes), formatDriveSize(drive.freeBytes));
        const QString text = QStringLiteral("%1  %2  [%3]  %4  %5%6")
                                 .arg(drive.root, drive.volumeLabel.isEmpty() ? trText("无标签") : drive.volumeLabel,
                                      drive.typeText.isEmpty() ? QString() : trText(drive.typeText.toUtf8().constData()),
                                      drive.fileSystem.isEmpty() ? QStringLiteral("-") : drive.fileSystem, capacity,
                                      drive.systemDrive ? trText("  ·系统盘") : QString());
        auto *item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, drive.root);
        item->setData(kDriveSystemRole, drive.systemDrive);
    }
    const bool accepted = runDialog(dialog);
    QStringList roots;
    bool systemChosen = false;
    if (accepted) {
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            if (item->checkState() != Qt::Checked)
                continue;
            roots.append(item->data(Qt::UserRole).toString());
            systemChosen = systemChosen || item->data(kDriveSystemRole).toBool();
        }
    }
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
    if (!confirmDefaultNo(trText("确认添加"), trText("将把以下 %1 个分区加入扫描列表（不会立即开始扫描）：\n%2")
                                                  .arg(QString::number(roots.size()), roots.join(QLatin1Char('\n')))))
        return;
    for (const QString &root : roots)
        addScanLocation(root);
}

bool Kestro::handleDrop(QDropEvent *event, bool toLocations)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl &url : data->urls()) {
        const QFileInfo info(url.toLocalFile());
        if (url.toLocalFile().isEmpty() || !info.isDir())
            continue;
        if (toLocations)
            addScanLocation(info.absoluteFilePath());
        else
            addExcludeDir(info.absoluteFilePath());
    }
    event->acceptProposedAction();
    return true;
}

bool Kestro::eventFilter(QObject *watched, QEvent *event)
{
    const bool onTable = locationTable && watched == locationTable->viewport();
    const bool onExcludes = excludeList && watched == excludeList->viewport();
    if (onTable || onExcludes) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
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
    return QMainWindow::eventFilter(watched, event);
}
