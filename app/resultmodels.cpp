/*
 * Presents the scan results held in one ResultStore through three Qt models: a two-level tree of
 * groups and files, a flat list of thumbnails, and a table of the remaining files. The models keep
 * a pointer to the store and read it on each data() call, so a reload() has to follow a change of
 * the results. A check set in the tree or the list is written to the store and then signalled; the
 * refresh methods repaint checks that were changed elsewhere. The thumbnail list also keeps row
 * tables built by reload(), and it gets its pictures later, through the loader's signal.
 */
#include "app/resultmodels.h"

#include "app/filetypeicons.h"
#include "app/scanrun.h"
#include "app/thumbnailloader.h"
#include "services/language.h"

#include <QDateTime>

#include <algorithm>

namespace {

// internalId of a group row; a file row carries its group index plus one.
constexpr quintptr kGroupRowId = 0;

// A path without a slash comes back whole: lastIndexOf gives -1, and the copy starts at 0.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Lookups and requests both build their key here, so they name a thumbnail in the same way.
ThumbnailLoader::Key thumbnailKey(const KestroCore::FileEntry &entry)
{
    return {entry.path, entry.size, entry.modifiedMs};
}

Qt::CheckState checkStateOf(const ResultStore &store, int group, int file)
{
    return store.isChecked(group, file) ? Qt::Checked : Qt::Unchecked;
}

// A check set on a file's row: kept in the store, then told to the view and
// to the page.
template <typename Model>
bool storeCheck(Model *model, ResultStore *store, const QModelIndex &index, int group, int file,
                const QVariant &value)
{
    // Tested before checkStates is indexed: a group row or a stale position changes nothing and
    // sends no signal.
    if (!store->isFile(group, file))
        return false;
    // Written before the signals, so that their receivers read the new state. A partial check
    // counts as unchecked.
    store->checkStates[group][file] = value.toInt() == Qt::Checked ? 1 : 0;
    emit model->dataChanged(index, index, {Qt::CheckStateRole});
    emit model->checkToggled(group, file);
    return true;
}

// The path, size and time cells of a file's row, numbered in that order.
// Every cell of the row shows the whole path as its tooltip: the path cell
// may be elided.
QVariant fileCell(const KestroCore::FileEntry &entry, int cell, int role, FileTypeIcons *icons)
{
    if (role == Qt::ToolTipRole)
        return entry.path;
    switch (cell) {
    case 0:
        // PathRole is answered on the path cell alone; the size and time cells return an empty
        // value for it.
        if (role == Qt::DisplayRole || role == PathRole)
            return entry.path;
        if (role == Qt::DecorationRole)
            return icons->forPath(entry.path);
        break;
    case 1:
        if (role == Qt::DisplayRole)
            return formatSize(entry.size);
        break;
    case 2:
        if (role == Qt::DisplayRole)
            return resultTimeText(entry.modifiedMs);
        break;
    default:
        break;
    }
    return {};
}

} // namespace

// A time of 0 stands for no known time and gives an empty cell instead of a date in 1970. Other
// values are shown in local time.
QString resultTimeText(qint64 ms)
{
    if (ms == 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// ---- DuplicateGroupModel

DuplicateGroupModel::DuplicateGroupModel(ResultStore *store, FileTypeIcons *icons, QObject *parent)
    : QAbstractItemModel(parent)
    , m_store(store)
    , m_icons(icons)
    , m_groupFormat(trText("分组 #%1  (%2 个文件, 可回收 %3)"))
    , m_folderIcon(icons->folderIcon())
{
}

// No result is copied into this model, so a bare reset is enough: the views drop their indexes and
// read the store again.
void DuplicateGroupModel::reload()
{
    beginResetModel();
    endResetModel();
}

void DuplicateGroupModel::refreshGroupChecks(int group)
{
    // A group out of range counts as having no files. The same test covers an empty group, for
    // which files - 1 would name row -1.
    const int files = group >= 0 && group < rowCount() ? m_store->result.groups.at(group).files.size() : 0;
    if (files > 0)
        emit dataChanged(fileIndex(group, 0), fileIndex(group, files - 1), {Qt::CheckStateRole});
}

void DuplicateGroupModel::refreshCheck(int group, int file)
{
    const QModelIndex at = fileIndex(group, file);
    if (at.isValid())
        emit dataChanged(at, at, {Qt::CheckStateRole});
}

QModelIndex DuplicateGroupModel::fileIndex(int group, int file, int column) const
{
    if (group < 0 || group >= m_store->result.groups.size() || file < 0
        || file >= m_store->result.groups.at(group).files.size() || column < 0 || column >= ColumnCount)
        return {};
    // The added one keeps group 0 apart from kGroupRowId: without it the files of the first group
    // would pass for group rows. File 2 of group 0 gets row 2 and id 1.
    return createIndex(file, column, quintptr(group) + 1);
}

// Turns an index back into store positions. A group row leaves file at -1, and an invalid or
// foreign index leaves both at -1. The positions are not compared with the store here, so callers
// do that before they use them.
void DuplicateGroupModel::locate(const QModelIndex &index, int &group, int &file) const
{
    group = -1;
    file = -1;
    if (!index.isValid() || index.model() != this)
        return;
    if (index.internalId() == kGroupRowId) {
        group = index.row();
    } else {
        group = int(index.internalId() - 1);
        file = index.row();
    }
}

QModelIndex DuplicateGroupModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column < 0 || column >= ColumnCount || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_store->result.groups.size() ? createIndex(row, column, kGroupRowId) : QModelIndex();
    // A file row has no children, which ends the tree at its second level.
    if (parent.internalId() != kGroupRowId)
        return {};
    return fileIndex(parent.row(), row, column);
}

QModelIndex DuplicateGroupModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kGroupRowId)
        return {};
    // A parent sits in column 0, as Qt expects of tree models, and its row is the group's index: a
    // file with id 3 belongs to group row 2.
    return createIndex(int(child.internalId() - 1), 0, kGroupRowId);
}

int DuplicateGroupModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_store->result.groups.size();
    // Children hang on column 0 only, in step with parent(); other columns of a group row report
    // none.
    if (parent.internalId() != kGroupRowId || parent.column() != 0)
        return 0;
    return m_store->result.groups.at(parent.row()).files.size();
}

int DuplicateGroupModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant DuplicateGroupModel::data(const QModelIndex &index, int role) const
{
    int g = -1;
    int f = -1;
    locate(index, g, f);
    // Covers both an invalid index, where g is -1, and a group that the store no longer has.
    if (g < 0 || g >= m_store->result.groups.size())
        return {};
    const KestroCore::DuplicateGroup &group = m_store->result.groups.at(g);
    const int column = index.column();
    if (f < 0) {
        // On the select column PathRole carries a position, not a path: the group's index here,
        // and the file's index within its group for a file row below.
        if (column == SelectColumn && role == PathRole)
            return g;
        // Groups are counted from 0 in the store and from 1 on screen, so group 0 is titled #1.
        if (column == NameColumn && role == Qt::DisplayRole)
            return m_groupFormat.arg(QString::number(g + 1), QString::number(group.files.size()),
                                     formatSize(group.reclaimableBytes));
        if (column == NameColumn && role == Qt::DecorationRole)
            return m_folderIcon;
        if (column == SizeColumn && role == Qt::DisplayRole)
            return formatSize(group.reclaimableBytes);
        return {};
    }
    if (f >= group.files.size())
        return {};
    if (column == SelectColumn) {
        if (role == Qt::CheckStateRole)
            return checkStateOf(*m_store, g, f);
        if (role == PathRole)
            return f;
        if (role == Qt::ToolTipRole)
            return group.files.at(f).path;
        return {};
    }
    // Subtracting NameColumn makes the name column cell 0 of fileCell, the path cell.
    return fileCell(group.files.at(f), column - NameColumn, role, m_icons);
}

bool DuplicateGroupModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    int g = -1;
    int f = -1;
    locate(index, g, f);
    // Group rows have no check of their own, so an edit on one is refused, as is one outside the
    // select column.
    if (role != Qt::CheckStateRole || index.column() != SelectColumn || f < 0)
        return false;
    return storeCheck(this, m_store, index, g, f, value);
}

Qt::ItemFlags DuplicateGroupModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // File rows alone can be checked. ItemNeverHasChildren spares the view from asking each of
    // them for child rows.
    if (index.internalId() != kGroupRowId)
        flags |= Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
    return flags;
}

QVariant DuplicateGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole && section == SelectColumn)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SelectColumn:
        return trText("选择");
    case NameColumn:
        return trText("文件 / 分组");
    case SizeColumn:
        return trText("大小");
    case ModifiedColumn:
        return trText("修改时间");
    default:
        return {};
    }
}

// ---- ThumbnailModel

ThumbnailModel::ThumbnailModel(ResultStore *store, FileTypeIcons *icons, ThumbnailLoader *loader, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_icons(icons)
    , m_loader(loader)
{
    // The signal brings just a path, which onIconLoaded turns into rows with the help of
    // m_rowOfPath.
    connect(loader, &ThumbnailLoader::loaded, this, &ThumbnailModel::onIconLoaded);
}

// Lays the files of all groups end to end and notes where each group starts. Groups of 3, 2 and 4
// files give the starts 0, 3 and 5 and 9 rows. With filled false the model stays empty, whatever
// the store holds.
void ThumbnailModel::reload(bool filled)
{
    beginResetModel();
    m_filled = filled;
    m_groupStart.clear();
    m_rowOfPath.clear();
    m_rows = 0;
    if (filled) {
        const QList<KestroCore::DuplicateGroup> &groups = m_store->result.groups;
        m_groupStart.reserve(groups.size());
        // This sets capacity only; larger groups still fit.
        m_rowOfPath.reserve(groups.size() * 3);
        for (const KestroCore::DuplicateGroup &group : groups) {
            m_groupStart.append(m_rows);
            for (const KestroCore::FileEntry &entry : group.files)
                m_rowOfPath.insert(entry.path, m_rows++);
        }
    }
    endResetModel();
}

void ThumbnailModel::refreshChecks()
{
    // An empty list has no last row to name, so nothing is sent.
    if (m_rows > 0)
        emit dataChanged(index(0), index(m_rows - 1), {Qt::CheckStateRole});
}

void ThumbnailModel::refreshCheck(int group, int file)
{
    const int row = rowOf(group, file);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

int ThumbnailModel::rowOf(int group, int file) const
{
    // The group is tested against m_groupStart, not the store, so a list that was not filled
    // answers -1.
    if (group < 0 || group >= m_groupStart.size() || file < 0
        || file >= m_store->result.groups.at(group).files.size())
        return -1;
    return m_groupStart.at(group) + file;
}

void ThumbnailModel::locate(int row, int &group, int &file) const
{
    group = -1;
    file = -1;
    if (row < 0 || row >= m_rows)
        return;
    // Finds the first start beyond the row and steps back one. With starts 0, 3 and 5, row 4 stops
    // at the 5, so it is file 1 of group 1. A group without files shares its start with the next
    // one and is passed over.
    const auto it = std::upper_bound(m_groupStart.cbegin(), m_groupStart.cend(), row);
    group = int(it - m_groupStart.cbegin()) - 1;
    file = row - m_groupStart.at(group);
}

void ThumbnailModel::requestAllIcons()
{
    // However long the list is, no more than kCacheIcons thumbnails are requested in one call.
    const int limit = std::min(m_rows, int(ThumbnailLoader::kCacheIcons));
    for (int row = 0; row < limit; ++row) {
        int g = 0;
        int f = 0;
        locate(row, g, f);
        // The false sets these requests apart from those data() makes with true for rows being
        // painted.
        m_loader->request(thumbnailKey(m_store->result.groups.at(g).files.at(f)), false);
    }
}

void ThumbnailModel::onIconLoaded(const QString &path)
{
    // Entries with the same key lie side by side, so a path held for several rows has each of them
    // repainted. The view then calls data() again, which finds the loaded icon.
    for (auto it = m_rowOfPath.constFind(path); it != m_rowOfPath.constEnd() && it.key() == path; ++it)
        emit dataChanged(index(*it), index(*it), {Qt::DecorationRole});
}

int ThumbnailModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant ThumbnailModel::data(const QModelIndex &index, int role) const
{
    int g = -1;
    int f = -1;
    // An invalid index has row -1, for which locate leaves g at -1.
    locate(index.row(), g, f);
    if (g < 0 || !index.isValid())
        return {};
    const KestroCore::FileEntry &entry = m_store->result.groups.at(g).files.at(f);
    switch (role) {
    case Qt::DisplayRole:
        return fileNameOf(entry.path);
    case Qt::ToolTipRole:
    case PathRole:
        return entry.path;
    case GroupRole:
        return g;
    case FileRole:
        return f;
    case Qt::CheckStateRole:
        return checkStateOf(*m_store, g, f);
    case Qt::DecorationRole: {
        // Asked for by the view only for what it paints: the screen first.
        const ThumbnailLoader::Key key = thumbnailKey(entry);
        const QIcon icon = m_loader->icon(key);
        if (!icon.isNull())
            return icon;
        // Until the thumbnail arrives, the file type's icon fills its place; onIconLoaded later
        // makes the view ask again.
        m_loader->request(key, true);
        return m_icons->forPath(entry.path);
    }
    default:
        return {};
    }
}

bool ThumbnailModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    int g = -1;
    int f = -1;
    // A row out of range leaves both at -1, which storeCheck turns down.
    locate(index.row(), g, f);
    if (role != Qt::CheckStateRole)
        return false;
    return storeCheck(this, m_store, index, g, f, value);
}

Qt::ItemFlags ThumbnailModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

// ---- RemainingFilesModel

RemainingFilesModel::RemainingFilesModel(ResultStore *store, FileTypeIcons *icons, QObject *parent)
    : QAbstractTableModel(parent)
    , m_store(store)
    , m_icons(icons)
{
}

// Rows come straight from the store, so there are no tables to rebuild as in the thumbnail list.
void RemainingFilesModel::reload()
{
    beginResetModel();
    endResetModel();
}

int RemainingFilesModel::rowCount(const QModelIndex &parent) const
{
    // Qt also asks for the children of a cell; a flat table has none.
    return parent.isValid() ? 0 : m_store->result.remainingFiles.size();
}

int RemainingFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant RemainingFilesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_store->result.remainingFiles.size())
        return {};
    // Columns are passed on unchanged, so their order is that of fileCell's cells and the headers
    // below must keep to it.
    return fileCell(m_store->result.remainingFiles.at(index.row()), index.column(), role, m_icons);
}

QVariant RemainingFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return trText("文件");
    case 1:
        return trText("大小");
    case 2:
        return trText("修改时间");
    default:
        return {};
    }
}
