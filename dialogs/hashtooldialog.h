#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QProgressDialog;
class QTreeWidget;
class QTreeWidgetItem;

// "MD5" for 0, "SHA-1" for 1, "SHA-256" for 2, "BLAKE3" for every other value.
QString hashAlgorithmName(int index);

// "1023 Bytes", "1.5 KB", "1.00 MB", "1.00 GB"; the units are never translated.
QString hashToolSizeText(qint64 bytes);

// A free-standing window that lists files, computes one checksum per file on
// the application-wide thread pool and highlights files whose checksums are
// equal. The computation runs while the GUI thread keeps serving events; the
// window may be closed at any time, also while it computes.
class HashToolDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HashToolDialog(QWidget *parent = nullptr);
    ~HashToolDialog() override;

    // True from the start of a computation until its results are in the list.
    bool isComputing() const { return busy; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Seams around the modal pickers and the shell, so that tests drive the
    // window without native dialogs or a file manager.
    virtual QStringList chooseFiles();
    virtual QString chooseFolder();
    virtual void openFolderInShell(const QString &folder);

private slots:
    void onAddFiles();
    void onAddFolder();
    void onRecompute();
    void onClearList();
    void onCopyHash();
    void onCopyFileName();
    void onOpenLocation();

private:
    struct HashJob;

    void addPath(const QString &path);
    void addFolder(const QString &folder);
    void computeRows(bool onlyPending);
    static void hashNextFile(const std::shared_ptr<HashJob> &job);
    void finishComputation();
    void highlightDuplicates();
    void updateSummary(int elapsedMs);
    void copySelected(int column, int role);

    QComboBox *algorithmCombo = nullptr;
    QCheckBox *recursiveCheck = nullptr;
    QTreeWidget *fileTree = nullptr;
    QLabel *summaryLabel = nullptr;
    bool busy = false;

    // Path keys of the listed rows, so that adding a large folder stays linear.
    QSet<QString> listedPaths;
    // The computation in flight: its shared state (also held by the pool's
    // items, so that it outlives a window closed mid-computation), the rows it
    // writes back to by position, and its progress window.
    std::shared_ptr<HashJob> job;
    QList<QTreeWidgetItem *> jobRows;
    QPointer<QProgressDialog> progress;
};
