#pragma once

// The models behind the results views. They read one shared store (the scan
// result and its check state) and copy nothing of it, so refilling a view
// costs a model reset, not one item per file.

#include "core/scanrecords.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QList>

class FileTypeIcons;
class ThumbnailLoader;

// The last scan's result and the marks: one byte per file of each group, in
// group and file order, non-zero when checked.
struct ResultStore {
    KestroCore::ScanResult result;
    QList<QByteArray> checkStates;

    bool isFile(int group, int file) const
    {
        return group >= 0 && group < checkStates.size() && file >= 0 && file < checkStates.at(group).size()
               && group < result.groups.size() && file < result.groups.at(group).files.size();
    }
    bool isChecked(int group, int file) const { return isFile(group, file) && checkStates.at(group).at(file) != 0; }
};

// Item roles the views share with whoever reads their items.
enum ResultRole : int {
    PathRole = Qt::UserRole,          // 256
    GroupRole = Qt::UserRole + 1,     // 257
    FileRole = Qt::UserRole + 2,      // 258
};

// Duplicate groups with their files: group rows (column 0 role 256 the group
// index) and file rows (column 0 the check box and role 256 the file index,
// column 1 the path with role 256 the path, then size and time).
class DuplicateGroupModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column { SelectColumn = 0, NameColumn, SizeColumn, ModifiedColumn, ColumnCount };

    DuplicateGroupModel(ResultStore *store, FileTypeIcons *icons, QObject *parent = nullptr);

    // After the store's lists changed as a whole.
    void reload();
    // After marks of a group changed in the store.
    void refreshGroupChecks(int group);
    void refreshCheck(int group, int file);

    QModelIndex fileIndex(int group, int file, int column = SelectColumn) const;
    // (group, file) of a file row; file is -1 for a group row, both -1 when invalid.
    void locate(const QModelIndex &index, int &group, int &file) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A mark was set through the view.
    void checkToggled(int group, int file);

private:
    ResultStore *m_store;
    FileTypeIcons *m_icons;
    QString m_groupFormat;
    QIcon m_folderIcon;
};

// Every file of every group as one thumbnail: role 256 the path, 257 the
// group, 258 the file index; checkable. Icons come from the loader; until
// one is decoded the file's type icon stands in.
class ThumbnailModel : public QAbstractListModel
{
    Q_OBJECT

public:
    ThumbnailModel(ResultStore *store, FileTypeIcons *icons, ThumbnailLoader *loader, QObject *parent = nullptr);

    // Refills from the store (empty when filled is false: the view is not shown).
    void reload(bool filled);
    bool isFilled() const { return m_filled; }
    void refreshChecks();
    void refreshCheck(int group, int file);
    int rowOf(int group, int file) const;
    // Queues every icon not yet decoded, behind those the view asks for.
    void requestAllIcons();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void checkToggled(int group, int file);

private:
    void locate(int row, int &group, int &file) const;
    void onIconLoaded(const QString &path);

    ResultStore *m_store;
    FileTypeIcons *m_icons;
    ThumbnailLoader *m_loader;
    bool m_filled = false;
    QList<int> m_groupStart; // first row of each group
    int m_rows = 0;
    QMultiHash<QString, int> m_rowOfPath; // a path may stand in two groups
};

// The remaining files: path (role 256) with its type icon, size and time.
class RemainingFilesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RemainingFilesModel(ResultStore *store, FileTypeIcons *icons, QObject *parent = nullptr);

    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ResultStore *m_store;
    FileTypeIcons *m_icons;
};

// "yyyy-MM-dd HH:mm" in local time; empty for an absent time.
QString resultTimeText(qint64 ms);
