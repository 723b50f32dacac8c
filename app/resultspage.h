#pragma once

#include "app/resultmodels.h"
#include "app/scanrun.h"
#include "core/scanrecords.h"

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class DuplicateGroupModel;
class QAbstractButton;
class FileTypeIcons;
class QAbstractItemView;
class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QListView;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeView;
class QTreeWidget;
class RemainingFilesModel;
class ThumbnailLoader;
class ThumbnailModel;

// One file of the results: its group and its place in that group.
struct ResultFileRef {
    int group = -1;
    int file = -1;
    bool operator==(const ResultFileRef &other) const { return group == other.group && file == other.file; }
};

// The results page: the duplicate groups as a list and as thumbnails, the
// duplicate folders, the remaining files, the preview with its details, the
// batch buttons and the scan's progress footer. It keeps the last result and
// the marks (one byte per file of each group); every view pictures those
// marks and a mark set in one view shows at once in the other. The batch
// buttons only ask: each emits its signal once per click, and the window
// does the work.
class ResultsPage : public QWidget
{
    Q_OBJECT

public:
    explicit ResultsPage(QWidget *parent = nullptr);
    ~ResultsPage() override;

    // What the page asks of the window, replaceable so tests can answer it.
    struct Prompts {
        std::function<void(const QString &title, const QString &text)> showInformation;
        // Runs a modal dialog the page built; the page deletes it afterwards.
        std::function<void(QDialog *dialog)> runDialog;
        std::function<void(const QUrl &url)> openUrl;
        std::function<void(const QString &text)> copyToClipboard;
    };
    Prompts prompts;

    // The options the preview's media probe follows (the rule pages as they
    // stand); default options when unset.
    std::function<KestroCore::ScanOptions()> previewOptions;

    // ---- results and marks
    // Takes a finished scan's result: every mark cleared, the four views refilled.
    void setResult(KestroCore::ScanResult result);
    // Empties the result, the marks and the views.
    void clearResult();
    const KestroCore::ScanResult &result() const { return m_store.result; }
    const QList<QByteArray> &checkStates() const { return m_store.checkStates; }
    // Replaces every mark (arrays of the wrong size are fitted to their group)
    // and shows them in both views in place, decoding nothing.
    void setCheckStates(const QList<QByteArray> &states);
    // One mark; false for a file outside the result.
    bool setChecked(ResultFileRef ref, bool checked);
    // After marks were changed through checkStatesRef: repaint both views.
    void refreshCheckStates();
    QList<QByteArray> &checkStatesRef() { return m_store.checkStates; }
    // The selected files of the duplicate view on show (list or thumbnails),
    // in view order; a selected group row stands for none of its files.
    QList<ResultFileRef> selectedFiles() const;
    // The group of the current item of the duplicate view; -1 without one.
    int currentGroup() const;

    // ---- scan run
    void setScanRunning(bool running);
    // Before a scan: no result, bar at 0, no summary, throttle reset.
    void resetForScan();
    // One progress report: text at most every 150 ms per phase, bar always.
    void showProgress(const KestroCore::ScanProgress &progress);
    void setProgressClock(ProgressThrottle::Clock clock);
    void setProgressValue(int value);
    // The footer's status line, elided in the middle to the panel's width;
    // the whole text in its tooltip.
    void setStatusText(const QString &text);
    void setSummaryText(const QString &text);

    // ---- preview
    QString selectedFilePath() const;
    QString selectedFolderPath() const;
    void showPreview(const QString &path);
    // Back to "选择文件以预览".
    void resetPreview();

    // Opening a file never runs it: a program, a script or a launcher opens
    // its folder instead. True when path would be opened as a document.
    static bool opensAsDocument(const QString &path);

    // ---- widgets the window and the tests reach
    QTabWidget *resultTabs() const { return m_resultTabs; }
    QComboBox *viewModeCombo() const { return m_viewModeCombo; }
    QTreeView *groupTree() const { return m_groupTree; }
    QListView *thumbnailList() const { return m_thumbnailList; }
    QTreeWidget *folderGroupTree() const { return m_folderGroupTree; }
    QTreeView *otherFilesTree() const { return m_otherFilesTree; }
    QLabel *summaryLabel() const { return m_summaryLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QProgressBar *scanProgressBar() const { return m_scanProgressBar; }
    QLabel *previewLabel() const { return m_previewLabel; }
    QLabel *batchHintLabel() const { return m_batchHintLabel; }
    QWidget *resultsPanel() const { return m_resultsPanel; }
    ThumbnailLoader *thumbnailLoader() const { return m_loader.get(); }
    // The nine batch buttons in their table order.
    QList<QAbstractButton *> batchButtons() const;
    // The entries of a view's context menu (kind 0 duplicates, 1 remaining
    // files, 2 folders), built as it would be shown; the caller owns the menu.
    QMenu *buildContextMenu(int kind, const QPoint &viewportPos);

public slots:
    void updateBatchActions();
    void onOpenSelectedFile();
    void onOpenSelectedFolder();
    void onCopySelectedPath();
    void onCompareSelectedImages();

signals:
    void autoSelectRequested();
    void selectAllDupesRequested();
    // "全选本组重复项" from a context menu: that one group only.
    void selectGroupDupesRequested(int group);
    void invertSelectionRequested();
    void clearResultsRequested();
    void backupRequested();
    void deleteRequested();
    void copyListRequested();
    void exportRequested();
    // A quick export entry: its ExportFormat.
    void quickExportRequested(int format);
    void restoreRequested();
    // For the window's status bar.
    void statusMessage(const QString &text, int timeoutMs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildResultsPanel();
    QWidget *buildPreviewPanel();
    void rebuildViews();
    void rebuildFolderGroupTree();
    void fillThumbnailsIfShown();
    void onResultTabChanged(int index);
    void onViewModeChanged(int index);
    void onSelectionChanged();
    void onContextMenu(QAbstractItemView *view, const QPoint &pos);
    void onTwinCheck(QObject *from, int group, int file);
    void rescalePreview();
    void showPreviewText(const QString &text);
    QStringList selectedImagePaths() const;

    ResultStore m_store;
    bool m_scanRunning = false;
    ProgressThrottle m_throttle;
    std::unique_ptr<FileTypeIcons> m_icons;
    std::unique_ptr<ThumbnailLoader> m_loader;
    DuplicateGroupModel *m_groupModel = nullptr;
    ThumbnailModel *m_thumbnailModel = nullptr;
    RemainingFilesModel *m_otherFilesModel = nullptr;

    QSplitter *m_resultsSplitter = nullptr;
    QWidget *m_resultsPanel = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QTabWidget *m_resultTabs = nullptr;
    QComboBox *m_viewModeCombo = nullptr;
    QStackedWidget *m_duplicateViewStack = nullptr;
    QTreeView *m_groupTree = nullptr;
    QListView *m_thumbnailList = nullptr;
    QTreeWidget *m_folderGroupTree = nullptr;
    QTreeView *m_otherFilesTree = nullptr;
    QProgressBar *m_scanProgressBar = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_previewLabel = nullptr;
    QTextEdit *m_detailsEdit = nullptr;
    QPixmap m_previewPixmap;
    QLabel *m_batchHintLabel = nullptr;
    QPushButton *m_autoSelectButton = nullptr;
    QPushButton *m_selectAllDupesButton = nullptr;
    QPushButton *m_invertSelectionButton = nullptr;
    QPushButton *m_clearResultsButton = nullptr;
    QPushButton *m_backupButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_copyListButton = nullptr;
    QToolButton *m_exportButton = nullptr;
    QPushButton *m_restoreButton = nullptr;
    QMenu *m_exportMenu = nullptr;
};
