#pragma once

#include "app/locationrow.h"
#include "core/scanrecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class AdvancedOptionsBox;
class QDialog;
class QDropEvent;
class QListWidget;
class QTableWidget;
class QTreeWidget;

// The scan-locations page: the folder tree, the location table, the
// excluded folders and the advanced block. Rows and excluded folders are
// stored as soon as they change; the advanced block's values are read by the
// scan run.
class LocationsPage : public QWidget
{
    Q_OBJECT

public:
    explicit LocationsPage(QWidget *parent = nullptr);
    ~LocationsPage() override;

    // Seams for tests: the folder picker (empty when cancelled), the drive
    // picker's run (true when accepted), an information box, and a Yes/No
    // question whose default is No.
    std::function<QString(const QString &title)> pickFolder;
    std::function<bool(QDialog *dialog)> runDialog;
    std::function<void(const QString &title, const QString &text)> showInformation;
    std::function<bool(const QString &title, const QString &text)> confirmDefaultNo;

    void addScanLocation(const QString &path);
    void addExcludeDir(const QString &path);
    int locationCount() const;
    LocationRow readLocationRow(int row) const;
    // The enabled, unprotected rows with a path, in table order.
    QList<KestroCore::ScanRoot> scanRootsFromLocations() const;
    QStringList excludeDirs() const;

    // The advanced block.
    int keepRule() const;
    bool skipHidden() const;
    bool skipSystemDirs() const;
    bool autoBackupBeforeDelete() const;
    QString backupRootText() const;

    // A running scan freezes the table and the excluded folders.
    void setLocked(bool locked);

    QTableWidget *locationTable() const { return table; }
    AdvancedOptionsBox *advancedOptions() const { return advanced; }

signals:
    // A backup folder was picked and stored; the window's backup store follows.
    void backupRootPicked(const QString &folder);

public slots:
    void onAddFolder();
    void onAddDrives();
    void onRemoveFolder();
    void onAddExclude();
    void onRemoveExclude();
    void onBrowseBackupRoot();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidget *buildFolderTree();
    void addLocationRow(const LocationRow &row);
    // Add without saving; false for an empty or already listed path.
    bool appendScanLocation(const QString &path);
    bool appendExcludeDir(const QString &path);
    void saveScanLocations();
    void setLocationIncluded(int row, bool included);
    void onLocationCellChanged(int row, int column);
    void saveExcludeDirs();
    bool handleDrop(QDropEvent *event, bool toLocations);

    QTableWidget *table = nullptr;
    QListWidget *excludes = nullptr;
    AdvancedOptionsBox *advanced = nullptr;
    bool updatingLocations = false;
};
