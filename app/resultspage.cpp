/*
 * Shows a scan's result as duplicate groups (tree or thumbnails), duplicate folders and remaining
 * files, with a preview, batch buttons and a progress footer. One m_store holds the result and the
 * marks; the models read it, so the code changes the store first and then tells the models or
 * rebuilds the views. Selection in a view leads to a path, and the path to the preview or to a
 * menu action. The page does no batch work itself: buttons and menu entries leave as signals, and
 * new marks come back through setCheckStates or setChecked. updateBatchActions has to run after a
 * change of result, tab or scan state.
 */
#include "app/resultspage.h"

#include "app/duplicatefilestreedelegate.h"
#include "app/filetypeicons.h"
#include "app/thumbnailloader.h"
#include "core/mediametadata.h"
#include "dialogs/imagecomparedialog.h"
#include "platform/filemoves.h"
#include "services/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The values are tab positions, compared with currentIndex(), so they must follow the order of the
// addTab calls in buildResultsPanel.
enum ResultTab { DuplicatesTab = 0, FoldersTab = 1, OtherFilesTab = 2 };
// Compared with the combo's current row, not with its item data, so the order of the addItem calls
// has to match these values.
enum ViewMode { ListMode = 0, ThumbnailMode = 1 };
// Numbered apart from ResultTab: the remaining files are 1 here but 2 there, so the two enums
// can't stand in for each other. onContextMenu picks the kind from the view that was clicked.
enum ContextKind { DuplicatesMenu = 0, OtherFilesMenu = 1, FoldersMenu = 2 };

// Upper limits for the groups opened after a refill. With 5 groups all 5 open, with 300 only the
// first 20.
constexpr int kExpandedGroups = 20;
constexpr int kExpandedFolderGroups = 10;
// A preview keeps at most this many pixels on its long side: the label is
// far smaller, and a huge image must not hold hundreds of MB.
constexpr QSize kPreviewMaxSize(4096, 4096);
// 268,435,456 bytes, worked out in 64 bits because of the LL. Passed to ThumbnailLoader::decode
// together with the pixel limit above.
constexpr qint64 kPreviewMaxBytes = 256LL * 1024 * 1024;

// Takes the untranslated literal: QT_TRANSLATE_NOOP at the call only marks the text for
// extraction, and trText looks it up here. The button has no parent until its layout is part of a
// widget, so one that is never laid out would leak.
QPushButton *batchButton(const char *text, const char *objectName = nullptr)
{
    auto *button = new QPushButton(trText(text));
    if (objectName)
        button->setObjectName(QLatin1String(objectName));
    return button;
}

// What the folder tree shows of a folder group row: its folder paths.
QString folderOfItem(const QTreeWidgetItem *item)
{
    // A null item gives an empty path, which the callers take as "nothing selected".
    if (!item)
        return {};
    // Only folder rows have a parent, and rebuildFolderGroupTree puts their path into column 1.
    if (item->parent())
        return item->text(1);
    // A group row's own column 1 is empty, so its first folder speaks for the group.
    if (item->childCount() > 0)
        return item->child(0)->text(1);
    return {};
}

} // namespace

// The order matters. The models come first because the panels hand them to the views, the panels
// come before the connections because a view has its selection model only once it has a model, and
// updateBatchActions comes last because it touches widgets of both panels. The loader's 96 x 96
// matches the icon size of the thumbnail list; change both together.
ResultsPage::ResultsPage(QWidget *parent)
    : QWidget(parent)
    , m_icons(std::make_unique<FileTypeIcons>())
    , m_loader(std::make_unique<ThumbnailLoader>(QSize(96, 96)))
{
    // Every entry gets a default here, since the actions below call them without a check. Whoever
    // replaces one must put in something callable.
    prompts.showInformation = [this](const QString &title, const QString &text) {
        QMessageBox::information(this, title, text);
    };
    prompts.runDialog = [](QDialog *dialog) { dialog->exec(); };
    prompts.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    prompts.copyToClipboard = [](const QString &text) { QApplication::clipboard()->setText(text); };

    m_groupModel = new DuplicateGroupModel(&m_store, m_icons.get(), this);
    m_thumbnailModel = new ThumbnailModel(&m_store, m_icons.get(), m_loader.get(), this);
    m_otherFilesModel = new RemainingFilesModel(&m_store, m_icons.get(), this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(10);
    // The panels are built without a parent; addWidget hands them to the splitter, so deleting the
    // splitter takes down both with all their views.
    m_resultsSplitter = new QSplitter(Qt::Horizontal, this);
    m_resultsSplitter->setChildrenCollapsible(false);
    m_resultsSplitter->setHandleWidth(6);
    m_resultsSplitter->addWidget(buildResultsPanel());
    m_resultsSplitter->addWidget(buildPreviewPanel());
    m_resultsSplitter->setStretchFactor(0, 5);
    m_resultsSplitter->setStretchFactor(1, 2);
    m_resultsSplitter->setSizes({860, 300});
    layout->addWidget(m_resultsSplitter);

    // Marks agree in every view: a box set in one repaints its twin.
    connect(m_groupModel, &DuplicateGroupModel::checkToggled, this,
            [this](int g, int f) { onTwinCheck(m_groupModel, g, f); });
    connect(m_thumbnailModel, &ThumbnailModel::checkToggled, this,
            [this](int g, int f) { onTwinCheck(m_thumbnailModel, g, f); });

    // Connected only after the tabs exist: QTabWidget emits currentChanged when its first tab is
    // added, and the handler would then use widgets that aren't built yet.
    connect(m_resultTabs, &QTabWidget::currentChanged, this, &ResultsPage::onResultTabChanged);
    connect(m_viewModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ResultsPage::onViewModeChanged);
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_groupTree),
                                    static_cast<QAbstractItemView *>(m_thumbnailList),
                                    static_cast<QAbstractItemView *>(m_otherFilesTree),
                                    static_cast<QAbstractItemView *>(m_folderGroupTree)}) {
        // One handler serves all four views; the lambda carries the view along, because
        // onContextMenu derives the kind of menu from it.
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { onContextMenu(view, pos); });
    }
    connect(m_groupTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultsPage::onSelectionChanged);
    connect(m_thumbnailList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultsPage::onSelectionChanged);
    connect(m_otherFilesTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultsPage::onSelectionChanged);
    connect(m_folderGroupTree, &QTreeWidget::itemSelectionChanged, this, &ResultsPage::onSelectionChanged);

    updateBatchActions();
}

// The unique_ptr members are destroyed with the page's own members, before the QWidget base
// deletes its children. That is why children are deleted by hand here.
ResultsPage::~ResultsPage()
{
    // The views and models use the loader and the icons, which go before the
    // page's children would: stop decoding, then take the views down first.
    m_loader->dropQueued();
    // dropQueued clears what waits; a decode already under way may still be running, so this waits
    // for it before anything it could report to is gone.
    m_loader->waitForIdle();
    // Views before models: a view still holds pointers into its model, and the models in turn use
    // the loader and the icons, which go last.
    delete m_resultsSplitter;
    delete m_groupModel;
    delete m_thumbnailModel;
    delete m_otherFilesModel;
}

// Needs the three models to exist already. Returns the panel without a parent; the caller hands it
// to the splitter.
QWidget *ResultsPage::buildResultsPanel()
{
    m_resultsPanel = new QWidget;
    m_resultsPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(m_resultsPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_summaryLabel = new QLabel(trText("尚未扫描。请选择扫描模式，添加目录后点击“开始扫描”。"));
    m_summaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    m_summaryLabel->setWordWrap(true);
    layout->addWidget(m_summaryLabel);

    m_resultTabs = new QTabWidget;
    m_resultTabs->setObjectName(QStringLiteral("ResultTabs"));

    // Tab 0: the groups as a list or as thumbnails.
    auto *duplicatesPage = new QWidget;
    auto *duplicatesLayout = new QVBoxLayout(duplicatesPage);
    duplicatesLayout->setContentsMargins(0, 4, 0, 0);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(trText("视图：")));
    m_viewModeCombo = new QComboBox;
    m_viewModeCombo->setObjectName(QStringLiteral("ViewModeCombo"));
    m_viewModeCombo->addItem(trText("列表"), int(ListMode));
    m_viewModeCombo->addItem(trText("缩略图"), int(ThumbnailMode));
    modeRow->addWidget(m_viewModeCombo);
    modeRow->addStretch();
    duplicatesLayout->addLayout(modeRow);

    // Page 0 is the tree and page 1 the thumbnails; onViewModeChanged relies on this order of the
    // addWidget calls.
    m_duplicateViewStack = new QStackedWidget;
    m_groupTree = new QTreeView;
    m_groupTree->setObjectName(QStringLiteral("DuplicateFilesTree"));
    m_groupTree->setModel(m_groupModel);
    m_groupTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_groupTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_groupTree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_groupTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The delegate keeps a path's file name whole; the "…" shows what is hidden.
    m_groupTree->setTextElideMode(Qt::ElideMiddle);
    m_groupTree->setRootIsDecorated(true);
    m_groupTree->setIndentation(14);
    m_groupTree->setIconSize(QSize(18, 18));
    m_groupTree->setFrameShape(QFrame::StyledPanel);
    m_groupTree->setItemDelegate(new DuplicateFilesTreeDelegate(m_groupTree));
    m_groupTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With one height for all rows the tree needn't measure each of them, which counts with large
    // results. It holds only as long as the delegate gives every row the same height.
    m_groupTree->setUniformRowHeights(true);
    m_groupTree->setSortingEnabled(false);
    QHeaderView *header = m_groupTree->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    header->setMinimumSectionSize(48);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // After the call for all sections, which would otherwise turn the check box column back to
    // Interactive.
    header->setSectionResizeMode(DuplicateGroupModel::SelectColumn, QHeaderView::Fixed);
    header->resizeSection(DuplicateGroupModel::SelectColumn, 88);
    header->resizeSection(DuplicateGroupModel::NameColumn, 360);
    header->resizeSection(DuplicateGroupModel::SizeColumn, 88);
    header->resizeSection(DuplicateGroupModel::ModifiedColumn, 150);
    m_duplicateViewStack->addWidget(m_groupTree);

    m_thumbnailList = new QListView;
    m_thumbnailList->setObjectName(QStringLiteral("ThumbnailList"));
    m_thumbnailList->setModel(m_thumbnailModel);
    m_thumbnailList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_thumbnailList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_thumbnailList->setViewMode(QListView::IconMode);
    m_thumbnailList->setIconSize(QSize(96, 96));
    m_thumbnailList->setResizeMode(QListView::Adjust);
    m_thumbnailList->setMovement(QListView::Static);
    m_thumbnailList->setSpacing(8);
    m_thumbnailList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every cell the same size, laid out in batches: a large result opens at once.
    m_thumbnailList->setUniformItemSizes(true);
    m_thumbnailList->setLayoutMode(QListView::Batched);
    m_thumbnailList->setBatchSize(2000);
    m_thumbnailList->setWordWrap(false);
    m_thumbnailList->setTextElideMode(Qt::ElideMiddle);
    m_duplicateViewStack->addWidget(m_thumbnailList);
    duplicatesLayout->addWidget(m_duplicateViewStack, 1);
    m_resultTabs->addTab(duplicatesPage, trText("重复文件"));

    // Tab 1: duplicate folders.
    m_folderGroupTree = new QTreeWidget;
    m_folderGroupTree->setObjectName(QStringLiteral("FolderGroupTree"));
    m_folderGroupTree->setHeaderLabels({trText("分组"), trText("文件夹路径"), trText("文件数"), trText("大小")});
    m_folderGroupTree->header()->setStretchLastSection(false);
    m_folderGroupTree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Same saving as in the file tree: one row is measured and stands for all.
    m_folderGroupTree->setUniformRowHeights(true);
    m_resultTabs->addTab(m_folderGroupTree, trText("重复文件夹"));

    // Tab 2: the remaining files.
    m_otherFilesTree = new QTreeView;
    m_otherFilesTree->setObjectName(QStringLiteral("OtherFilesTree"));
    m_otherFilesTree->setModel(m_otherFilesModel);
    m_otherFilesTree->setRootIsDecorated(false);
    m_otherFilesTree->setUniformRowHeights(true);
    m_otherFilesTree->setIconSize(QSize(18, 18));
    m_otherFilesTree->setTextElideMode(Qt::ElideMiddle);
    m_otherFilesTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_otherFilesTree->header()->setStretchLastSection(false);
    m_otherFilesTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Fixed widths, not fitted to contents: fitting would measure every row.
    m_otherFilesTree->header()->resizeSection(1, 88);
    m_otherFilesTree->header()->resizeSection(2, 150);
    m_resultTabs->addTab(m_otherFilesTree, trText("其余 / 唯一文件"));
    layout->addWidget(m_resultTabs, 1);

    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("ScanProgressFooter"));
    footer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A fixed height keeps the lists above from moving during a scan: 20 for the bar and 4 for the
    // spacing leave 22 for the status line.
    footer->setFixedHeight(46);
    auto *footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->setSpacing(4);
    m_scanProgressBar = new QProgressBar;
    m_scanProgressBar->setRange(0, 100);
    m_scanProgressBar->setValue(0);
    m_scanProgressBar->setTextVisible(true);
    m_scanProgressBar->setFixedHeight(20);
    footerLayout->addWidget(m_scanProgressBar);
    m_statusLabel = new QLabel(trText("就绪"));
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setWordWrap(false);
    // Ignored, with a minimum of 0, so a long status text never widens the panel. setStatusText
    // shortens the text to fit instead.
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_statusLabel->setMinimumWidth(0);
    footerLayout->addWidget(m_statusLabel);
    layout->addWidget(footer);
    return m_resultsPanel;
}

// Builds the preview box and the batch box. It creates all buttons that batchButtons and
// updateBatchActions use, so neither may be called before it has run.
QWidget *ResultsPage::buildPreviewPanel()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto *previewBox = new QGroupBox(trText("文件预览"));
    auto *previewLayout = new QVBoxLayout(previewBox);
    m_previewLabel = new QLabel(trText("选择文件以预览"));
    m_previewLabel->setObjectName(QStringLiteral("PreviewCanvas"));
    m_previewLabel->setMinimumHeight(180);
    m_previewLabel->setAlignment(Qt::AlignCenter);
    // Ignored, so a scaled pixmap never widens the panel it sits in.
    m_previewLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The label's own resize is what counts, and it can change without the page changing, as when
    // the splitter is dragged. eventFilter catches it there.
    m_previewLabel->installEventFilter(this);
    previewLayout->addWidget(m_previewLabel, 1);
    m_detailsEdit = new QTextEdit;
    m_detailsEdit->setObjectName(QStringLiteral("PreviewDetails"));
    m_detailsEdit->setReadOnly(true);
    m_detailsEdit->setMaximumHeight(130);
    previewLayout->addWidget(m_detailsEdit);
    layout->addWidget(previewBox, 1);

    auto *batchBox = new QGroupBox(trText("批量操作"));
    auto *batchLayout = new QVBoxLayout(batchBox);
    batchLayout->setSpacing(6);
    m_batchHintLabel = new QLabel;
    m_batchHintLabel->setObjectName(QStringLiteral("SecondaryHintLabel"));
    m_batchHintLabel->setWordWrap(true);
    batchLayout->addWidget(m_batchHintLabel);

    m_autoSelectButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "按规则自动勾选"), "AccentButton");
    m_selectAllDupesButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "全选重复项"));
    m_invertSelectionButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "反选"));
    m_clearResultsButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "清空结果"));
    m_backupButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "移动到备份文件夹"), "AccentButton");
    m_deleteButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "删除所选"), "DangerButton");
    m_copyListButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "复制清单"));
    m_copyListButton->setToolTip(trText("将重复文件清单复制到剪贴板（路径脱敏，便于分享）"));
    m_exportButton = new QToolButton;
    m_exportButton->setText(trText("导出 ▾"));
    m_exportButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A button in two parts: the text emits clicked and so asks for the full export, the arrow
    // opens the menu with the quick formats.
    m_exportButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_exportButton->setToolTip(trText("导出 CSV / 文本 / 删除脚本等"));
    m_exportButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_restoreButton = batchButton(QT_TRANSLATE_NOOP("Kestro", "从备份恢复..."));

    m_exportMenu = new QMenu(m_exportButton);
    // The data are the export formats: CSV 0, text 1, removal script 3, copy 2.
    m_exportMenu->addAction(trText("CSV 清单 (.csv)"))->setData(0);
    m_exportMenu->addAction(trText("文本清单 (.txt)"))->setData(1);
    m_exportMenu->addAction(trText("删除脚本 (.sh)"))->setData(3);
    m_exportMenu->addAction(trText("复制文件到文件夹…"))->setData(2);
    m_exportMenu->addSeparator();
    // Gets no data on purpose: that is how the menu's handler tells it from the quick formats.
    QAction *advanced = m_exportMenu->addAction(trText("高级导出选项…"));
    m_exportButton->setMenu(m_exportMenu);

    for (QPushButton *button : {m_autoSelectButton, m_selectAllDupesButton, m_invertSelectionButton,
                                m_clearResultsButton, m_backupButton, m_deleteButton})
        batchLayout->addWidget(button);
    auto *exportRow = new QHBoxLayout;
    exportRow->setSpacing(6);
    exportRow->addWidget(m_copyListButton, 1);
    exportRow->addWidget(m_exportButton, 1);
    batchLayout->addLayout(exportRow);
    batchLayout->addWidget(m_restoreButton);
    batchLayout->addStretch();
    layout->addWidget(batchBox, 0);

    // One connection each: a click asks once.
    connect(m_autoSelectButton, &QPushButton::clicked, this, &ResultsPage::autoSelectRequested);
    connect(m_selectAllDupesButton, &QPushButton::clicked, this, &ResultsPage::selectAllDupesRequested);
    connect(m_invertSelectionButton, &QPushButton::clicked, this, &ResultsPage::invertSelectionRequested);
    connect(m_clearResultsButton, &QPushButton::clicked, this, &ResultsPage::clearResultsRequested);
    connect(m_backupButton, &QPushButton::clicked, this, &ResultsPage::backupRequested);
    connect(m_deleteButton, &QPushButton::clicked, this, &ResultsPage::deleteRequested);
    connect(m_copyListButton, &QPushButton::clicked, this, &ResultsPage::copyListRequested);
    connect(m_exportButton, &QToolButton::clicked, this, &ResultsPage::exportRequested);
    connect(m_restoreButton, &QPushButton::clicked, this, &ResultsPage::restoreRequested);
    connect(m_exportMenu, &QMenu::triggered, this, [this](QAction *action) {
        // QMenu::triggered fires for the advanced entry as well; its data is an invalid QVariant,
        // so it is left out here and reaches exportRequested through its own connection. The test
        // is isValid, not a non-zero value, because the CSV format is 0.
        if (action && action->data().isValid())
            emit quickExportRequested(action->data().toInt());
    });
    connect(advanced, &QAction::triggered, this, &ResultsPage::exportRequested);
    return panel;
}

// Includes the restore and clear buttons, which updateBatchActions enables by rules of their own.
// The page keeps ownership of the buttons.
QList<QAbstractButton *> ResultsPage::batchButtons() const
{
    return {m_autoSelectButton, m_selectAllDupesButton, m_invertSelectionButton, m_clearResultsButton,
            m_backupButton,     m_deleteButton,         m_copyListButton,        m_exportButton,
            m_restoreButton};
}

// ---- results and marks

void ResultsPage::setResult(KestroCore::ScanResult result)
{
    // Queued decodes belong to the rows that are about to go; dropping them first lets the new
    // result's icons start without that backlog.
    m_loader->dropQueued();
    m_store.result = std::move(result);
    // Every file gets a zero byte, so nothing starts out checked. Two groups of 3 and 2 files give
    // arrays of 3 and 2 bytes. Lists and marks must keep the same shape, as isFile refuses an
    // index that either of them lacks.
    m_store.checkStates.clear();
    m_store.checkStates.reserve(m_store.result.groups.size());
    for (const KestroCore::DuplicateGroup &group : m_store.result.groups)
        m_store.checkStates.append(QByteArray(group.files.size(), '\0'));
    // Must follow at once: until the models are reset, the views hold rows of the previous result
    // over a store that has already changed.
    rebuildViews();
    updateBatchActions();
}

// Same path as setResult with an empty result. The summary, the progress bar and the preview
// aren't touched here; resetForScan handles the first two.
void ResultsPage::clearResult()
{
    m_loader->dropQueued();
    m_store.result = KestroCore::ScanResult();
    m_store.checkStates.clear();
    rebuildViews();
    updateBatchActions();
}

// Call after the store was replaced as a whole. Every model is reset, which loses selection and
// expansion in its view.
void ResultsPage::rebuildViews()
{
    m_groupModel->reload();
    // Expanded after the reload, since the reset makes the tree forget what was open. The type is
    // spelled out because size() may return a wider integer than int.
    const int expanded = std::min<int>(kExpandedGroups, m_store.result.groups.size());
    for (int g = 0; g < expanded; ++g)
        m_groupTree->expand(m_groupModel->index(g, 0));
    // Emptied first even when thumbnails are on show: this takes back the filled flag, without
    // which fillThumbnailsIfShown would return early and leave the old rows.
    m_thumbnailModel->reload(false);
    fillThumbnailsIfShown();
    rebuildFolderGroupTree();
    m_otherFilesModel->reload();
}

// This tree has no model over the store; it holds copies of the texts, so it has to be rebuilt
// whenever the folder groups change.
void ResultsPage::rebuildFolderGroupTree()
{
    m_folderGroupTree->clear();
    QList<QTreeWidgetItem *> items;
    const QString format = trText("文件夹组 #%1");
    const QList<KestroCore::FolderGroup> &groups = m_store.result.folderGroups;
    items.reserve(groups.size());
    // Numbers shown to the user start at 1: index 0 becomes "#1". Each folder row repeats the
    // count and size of its group.
    for (int k = 0; k < groups.size(); ++k) {
        const KestroCore::FolderGroup &group = groups.at(k);
        const QString count = QString::number(group.fileCount);
        const QString size = formatSize(group.totalBytes);
        auto *row = new QTreeWidgetItem({format.arg(k + 1), QString(), count, size});
        for (const QString &folder : group.folders)
            row->addChild(new QTreeWidgetItem({QString(), folder, count, size}));
        items.append(row);
    }
    // Added in one call, so the tree takes in one insertion instead of one per group. Expanding
    // has to wait until now: setExpanded does nothing on an item that isn't in a tree yet.
    m_folderGroupTree->addTopLevelItems(items);
    for (int k = 0; k < std::min<int>(kExpandedFolderGroups, items.size()); ++k)
        items.at(k)->setExpanded(true);
    m_folderGroupTree->resizeColumnToContents(0);
}

// Fills the thumbnails only once they are really visible, so a user who stays with the list never
// pays for them. Called after every event that could bring them on show (refill, tab change, mode
// change); the filled flag makes repeated calls cheap.
void ResultsPage::fillThumbnailsIfShown()
{
    const bool shown = m_resultTabs->currentIndex() == DuplicatesTab
                       && m_viewModeCombo->currentIndex() == ThumbnailMode;
    if (!shown || m_thumbnailModel->isFilled())
        return;
    m_thumbnailModel->reload(true);
    // What the view paints asks first; the rest queues behind it.
    QTimer::singleShot(0, m_thumbnailModel, [model = m_thumbnailModel] { model->requestAllIcons(); });
}

// Takes marks of any shape and fits them to the present result, so isFile keeps holding. For a
// group of 3 files, the single byte 5 becomes 5, 0, 0 and then 1, 0, 0; a group without an entry
// ends up all unchecked, and surplus groups or bytes are cut off.
void ResultsPage::setCheckStates(const QList<QByteArray> &states)
{
    const QList<KestroCore::DuplicateGroup> &groups = m_store.result.groups;
    m_store.checkStates = states;
    m_store.checkStates.resize(groups.size());
    for (int g = 0; g < groups.size(); ++g) {
        // The non-const access detaches the list from the caller's copy, so the caller's marks
        // stay as they were.
        QByteArray &bytes = m_store.checkStates[g];
        const int files = groups.at(g).files.size();
        // Grown with zeros: QByteArray::resize leaves new bytes undefined,
        // and an undefined byte would mark a file.
        if (bytes.size() > files)
            bytes.truncate(files);
        else
            bytes.append(QByteArray(files - bytes.size(), '\0'));
        // Brought down to 0 or 1, the same values setChecked writes, so equal marks are also equal
        // bytes.
        for (char &byte : bytes)
            byte = byte ? 1 : 0;
    }
    refreshCheckStates();
}

// Returns false and changes nothing when the reference lies outside the result, for example one
// kept from an earlier scan with more groups. Both models are told, because the change came from
// neither view.
bool ResultsPage::setChecked(ResultFileRef ref, bool checked)
{
    if (!m_store.isFile(ref.group, ref.file))
        return false;
    m_store.checkStates[ref.group][ref.file] = checked ? 1 : 0;
    m_groupModel->refreshCheck(ref.group, ref.file);
    m_thumbnailModel->refreshCheck(ref.group, ref.file);
    return true;
}

// For changes to many marks at once; setChecked is the way for a single one. A collapsed group
// needs no notice, since its rows read the store when they are painted after opening.
void ResultsPage::refreshCheckStates()
{
    // The views read marks when they paint. Only the rows of expanded groups
    // are on show: one change per collapsed group would cost QTreeView a
    // search of its rows each, seconds over a large result.
    const int groups = m_groupModel->rowCount();
    for (int g = 0; g < groups; ++g) {
        if (m_groupTree->isExpanded(m_groupModel->index(g, 0)))
            m_groupModel->refreshGroupChecks(g);
    }
    m_thumbnailModel->refreshChecks();
}

// Tells only the model that didn't send the signal; from is compared by address, and whatever
// isn't the group model counts as the thumbnails.
void ResultsPage::onTwinCheck(QObject *from, int group, int file)
{
    if (from == m_groupModel)
        m_thumbnailModel->refreshCheck(group, file);
    else
        m_groupModel->refreshCheck(group, file);
}

// The files selected in the view that the mode combo names, in group and file order whatever the
// order of the clicks: (2,0), (0,5), (0,1) come back as (0,1), (0,5), (2,0). Each view has its own
// selection, and the hidden one is ignored.
QList<ResultFileRef> ResultsPage::selectedFiles() const
{
    QList<ResultFileRef> refs;
    if (m_viewModeCombo->currentIndex() == ThumbnailMode) {
        QModelIndexList rows = m_thumbnailList->selectionModel()->selectedIndexes();
        // Sorting by row is enough here, as the rows run through the groups and their files in
        // order.
        std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        for (const QModelIndex &row : rows)
            refs.append({row.data(GroupRole).toInt(), row.data(FileRole).toInt()});
        return refs;
    }
    for (const QModelIndex &row : m_groupTree->selectionModel()->selectedRows(0)) {
        ResultFileRef ref;
        m_groupModel->locate(row, ref.group, ref.file);
        // A selected group row has file -1 and is left out; selecting it doesn't stand for its
        // files.
        if (ref.file >= 0)
            refs.append(ref);
    }
    std::sort(refs.begin(), refs.end(), [](const ResultFileRef &a, const ResultFileRef &b) {
        return a.group != b.group ? a.group < b.group : a.file < b.file;
    });
    return refs;
}

// The group of the current item, which needn't be selected. In the tree a group row counts as well
// as a file row; -1 means there is no current item.
int ResultsPage::currentGroup() const
{
    if (m_viewModeCombo->currentIndex() == ThumbnailMode) {
        const QModelIndex current = m_thumbnailList->currentIndex();
        return current.isValid() ? current.data(GroupRole).toInt() : -1;
    }
    int g = -1;
    int f = -1;
    m_groupModel->locate(m_groupTree->currentIndex(), g, f);
    return g;
}

// ---- scan run

void ResultsPage::setScanRunning(bool running)
{
    // Set before updateBatchActions, which reads it to lock the buttons and choose the hint.
    m_scanRunning = running;
    m_viewModeCombo->setEnabled(!running);
    updateBatchActions();
}

void ResultsPage::resetForScan()
{
    clearResult();
    // showProgress passes the bar's present value on to scanProgressBarValue, so the last run's
    // end value would otherwise go into the new run's first step.
    m_scanProgressBar->setValue(0);
    m_summaryLabel->clear();
    m_throttle.reset();
}

// Only the text goes through the throttle; the bar is updated on every call, so a skipped text
// never holds it back.
void ResultsPage::showProgress(const KestroCore::ScanProgress &progress)
{
    if (m_throttle.admit(progress.phase))
        setStatusText(scanProgressText(progress));
    m_scanProgressBar->setValue(scanProgressBarValue(progress, m_scanProgressBar->value()));
}

// Reset after the swap, so the throttle starts over with the new clock.
void ResultsPage::setProgressClock(ProgressThrottle::Clock clock)
{
    m_throttle.setClock(std::move(clock));
    m_throttle.reset();
}

void ResultsPage::setProgressValue(int value)
{
    // QProgressBar ignores a value outside its range, so 130 would leave the bar where it was;
    // clamped, it shows 100.
    m_scanProgressBar->setValue(std::clamp(value, 0, 100));
}

void ResultsPage::setStatusText(const QString &text)
{
    // The whole text stays readable in the tooltip, as the label may show only its two ends.
    m_statusLabel->setToolTip(text);
    int width = m_resultsPanel ? m_resultsPanel->width() : 0;
    if (width < 80 && m_resultsSplitter && m_resultsSplitter->widget(0))
        width = m_resultsSplitter->widget(0)->width();
    const QFontMetrics metrics(m_statusLabel->font());
    // Keeps 16 pixels free but never goes below 160: a panel 860 wide allows 844, one 100 wide
    // would give 84 and gets 160.
    m_statusLabel->setText(metrics.elidedText(text, Qt::ElideMiddle, std::max(width - 16, 160)));
}

void ResultsPage::setSummaryText(const QString &text)
{
    m_summaryLabel->setText(text);
}

// Derives every button state and the hint afresh from scan state, tab and result, so it can be
// called at any time and as often as needed once the panels exist.
void ResultsPage::updateBatchActions()
{
    const int tab = m_resultTabs->currentIndex();
    const KestroCore::ScanResult &result = m_store.result;
    const bool hasGroups = !result.groups.isEmpty();
    // These actions work on marks or groups, which only the first tab offers, so all three
    // conditions must hold.
    const bool ready = !m_scanRunning && tab == DuplicatesTab && hasGroups;
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_autoSelectButton),
                                    static_cast<QAbstractButton *>(m_selectAllDupesButton),
                                    static_cast<QAbstractButton *>(m_invertSelectionButton),
                                    static_cast<QAbstractButton *>(m_backupButton),
                                    static_cast<QAbstractButton *>(m_deleteButton),
                                    static_cast<QAbstractButton *>(m_copyListButton),
                                    static_cast<QAbstractButton *>(m_exportButton)})
        button->setEnabled(ready);
    // Clearing works from any tab and needs something to clear: a result with remaining files
    // alone is enough. Restoring needs no result at all, only that no scan runs.
    m_clearResultsButton->setEnabled(
        !m_scanRunning && (hasGroups || !result.folderGroups.isEmpty() || !result.remainingFiles.isEmpty()));
    m_restoreButton->setEnabled(!m_scanRunning);

    // The first match wins: during a scan the folder tab shows the scan hint, not the read-only
    // one. With groups on the first tab and no scan, the hint stays empty.
    QString hint;
    if (m_scanRunning)
        hint = trText("扫描进行中，批量操作已暂停。");
    else if (tab == FoldersTab)
        hint = trText("「重复文件夹」为只读视图；删除/导出请切换到「重复文件」Tab。");
    else if (tab == OtherFilesTab)
        hint = trText("「其余文件」为只读视图；请切换到「重复文件」Tab 勾选处理。");
    else if (!hasGroups)
        hint = trText("扫描完成后，在左侧勾选重复项再执行批量操作。");
    m_batchHintLabel->setText(hint);
}

// ---- views and tabs

void ResultsPage::onResultTabChanged(int index)
{
    // Each tab keeps its own selection, so the preview has to catch up with the one now on show.
    onSelectionChanged();
    updateBatchActions();
    if (index == FoldersTab)
        emit statusMessage(trText("重复文件夹为只读视图；勾选删除请在「重复文件」Tab 操作。"), 5000);
    else if (index == OtherFilesTab)
        emit statusMessage(trText("其余/唯一文件为只读视图；批量操作请在「重复文件」Tab 勾选。"), 5000);
    // Thumbnail mode may have been chosen while another tab was open, or a new result may have
    // arrived then; the filling put off at that time happens here.
    fillThumbnailsIfShown();
}

void ResultsPage::onViewModeChanged(int index)
{
    // Any index other than the thumbnail row shows the tree, including the -1 of an empty combo.
    m_duplicateViewStack->setCurrentIndex(index == ThumbnailMode ? 1 : 0);
    fillThumbnailsIfShown();
}

// ---- selection and preview

QString ResultsPage::selectedFolderPath() const
{
    const QList<QTreeWidgetItem *> selected = m_folderGroupTree->selectedItems();
    return selected.isEmpty() ? QString() : folderOfItem(selected.first());
}

QString ResultsPage::selectedFilePath() const
{
    if (m_resultTabs->currentIndex() == OtherFilesTab) {
        const QModelIndexList rows = m_otherFilesTree->selectionModel()->selectedRows(0);
        if (!rows.isEmpty())
            return rows.first().data(PathRole).toString();
    }
    if (m_viewModeCombo->currentIndex() == ThumbnailMode) {
        const QModelIndexList rows = m_thumbnailList->selectionModel()->selectedIndexes();
        if (!rows.isEmpty())
            return rows.first().data(PathRole).toString();
    }
    // Reached in list mode. A selected group row answers too, through its first file.
    const QModelIndexList rows = m_groupTree->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return {};
    int g = -1;
    int f = -1;
    m_groupModel->locate(rows.first(), g, f);
    if (g < 0)
        return {};
    // A group row has f = -1 and so uses file 0. The name column is needed: role 256 holds the
    // path there, but the file index in column 0.
    return m_groupModel->fileIndex(g, f < 0 ? 0 : f, DuplicateGroupModel::NameColumn).data(PathRole).toString();
}

// Shared by all four views and called on a tab change too, so it asks for the present selection
// instead of taking one from the signal. When no path is found, the preview stays as it is.
void ResultsPage::onSelectionChanged()
{
    if (m_resultTabs->currentIndex() == FoldersTab) {
        const QString folder = selectedFolderPath();
        if (!folder.isEmpty()) {
            showPreviewText(QStringLiteral("📁\n%1").arg(QFileInfo(folder).fileName()));
            m_detailsEdit->setPlainText(trText("文件夹: %1").arg(folder));
            return;
        }
    }
    const QString path = selectedFilePath();
    if (!path.isEmpty())
        showPreview(path);
}

// Runs in the caller's thread from probe to decode, so a large image holds up the window for that
// long; the limits given to decode keep this bounded. Anything but a regular file gets its details
// with size 0 and no image.
void ResultsPage::showPreview(const QString &path)
{
    if (path.isEmpty())
        return;
    // lstat, never a read: the preview touches regular files only, so a FIFO
    // or a device that reached the list can't block the window.
    const KestroPlatform::FileIdentity identity = KestroPlatform::fileIdentity(path);
    const bool regular = identity.valid && identity.regular;
    KestroCore::FileEntry entry;
    entry.path = path;
    entry.size = regular ? identity.size : 0;
    entry.modifiedMs = identity.valid ? identity.modifiedMs : 0;
    // previewOptions may be unset; default scan options are used then.
    if (regular)
        KestroCore::MediaMetadata::probe(entry, previewOptions ? previewOptions() : KestroCore::ScanOptions());

    const QFileInfo info(path);
    const QString time = identity.valid ? QDateTime::fromMSecsSinceEpoch(entry.modifiedMs)
                                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                        : QString();
    // All four texts go into one arg call, which replaces in a single pass. With chained calls, a
    // path containing "%2" would have the size written into its middle.
    QString details = trText("路径: %1\n大小: %2\n修改: %3\n后缀: %4")
                          .arg(path, formatSize(entry.size), time, info.suffix());
    if (entry.width() > 0)
        details += trText("\n尺寸: %1 × %2").arg(QString::number(entry.width()), QString::number(entry.height()));
    if (!entry.mediaDateText().isEmpty())
        details += trText("\n拍摄: %1").arg(entry.mediaDateText());
    if (!entry.artist().isEmpty())
        details += trText("\n艺术家: %1").arg(entry.artist());
    if (!entry.title().isEmpty())
        details += trText("\n标题: %1").arg(entry.title());
    m_detailsEdit->setPlainText(details);

    const QImage image = regular ? ThumbnailLoader::decode(path, kPreviewMaxSize, kPreviewMaxBytes) : QImage();
    // Kept at decoded size, so rescalePreview can fit it again after each resize. QPixmap belongs
    // to the GUI thread, which is one more reason not to move this method elsewhere as it stands.
    m_previewPixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    if (m_previewPixmap.isNull())
        showPreviewText(trText("无图像预览\n%1").arg(info.fileName()));
    else
        rescalePreview();
}

// Neither setResult nor clearResult calls this, so a caller that wants the old preview gone has to
// do it.
void ResultsPage::resetPreview()
{
    showPreviewText(trText("选择文件以预览"));
    m_detailsEdit->clear();
}

void ResultsPage::showPreviewText(const QString &text)
{
    // The stored pixmap goes too, not just the shown one: otherwise the next resize would put the
    // old image over the text.
    m_previewPixmap = QPixmap();
    m_previewLabel->setPixmap(QPixmap());
    m_previewLabel->setText(text);
}

// A placeholder text needs nothing on a resize; only an image is refitted.
void ResultsPage::rescalePreview()
{
    // Scaled from the stored pixmap each time, never from the last scaled one, so repeated
    // resizing doesn't blur it. An image of 4000 x 3000 in a label of 300 x 180 is limited by its
    // height and becomes 240 x 180.
    if (!m_previewPixmap.isNull())
        m_previewLabel->setPixmap(
            m_previewPixmap.scaled(m_previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool ResultsPage::eventFilter(QObject *watched, QEvent *event)
{
    // By the time a resize event arrives the label already has its new size, so rescalePreview can
    // read it. The event is passed on, and the label still handles it itself.
    if (watched == m_previewLabel && event->type() == QEvent::Resize)
        rescalePreview();
    return QWidget::eventFilter(watched, event);
}

// ---- context menus and small actions

QMenu *ResultsPage::buildContextMenu(int kind, const QPoint &viewportPos)
{
    auto *menu = new QMenu(this);
    if (kind == FoldersMenu) {
        // The folder is looked up when the entry is chosen, not when the menu is built, and an
        // empty selection makes it do nothing.
        connect(menu->addAction(trText("在文件管理器中显示")), &QAction::triggered, this, [this] {
            const QString folder = selectedFolderPath();
            if (!folder.isEmpty())
                prompts.openUrl(QUrl::fromLocalFile(folder));
        });
        connect(menu->addAction(trText("复制文件夹路径")), &QAction::triggered, this, [this] {
            const QString folder = selectedFolderPath();
            if (!folder.isEmpty())
                prompts.copyToClipboard(folder);
        });
        return menu;
    }
    connect(menu->addAction(trText("打开文件")), &QAction::triggered, this, &ResultsPage::onOpenSelectedFile);
    connect(menu->addAction(trText("打开所在文件夹")), &QAction::triggered, this, &ResultsPage::onOpenSelectedFolder);
    connect(menu->addAction(trText("复制路径")), &QAction::triggered, this, &ResultsPage::onCopySelectedPath);
    // Remaining files have no groups and no marks, so their menu ends here.
    if (kind != DuplicatesMenu)
        return menu;
    menu->addSeparator();
    connect(menu->addAction(trText("对比图片 (选 2 个)")), &QAction::triggered, this,
            &ResultsPage::onCompareSelectedImages);
    menu->addSeparator();
    // The group under the pointer, else the current one: the entry says
    // "this group", so it marks nothing elsewhere.
    int group = -1;
    if (m_viewModeCombo->currentIndex() == ThumbnailMode) {
        const QModelIndex at = m_thumbnailList->indexAt(viewportPos);
        if (at.isValid())
            group = at.data(GroupRole).toInt();
    } else {
        int f = -1;
        m_groupModel->locate(m_groupTree->indexAt(viewportPos), group, f);
    }
    // The pointer was over no item. currentGroup may give -1 as well, and the entry is then
    // disabled.
    if (group < 0)
        group = currentGroup();
    QAction *groupDupes = menu->addAction(trText("全选本组重复项"));
    groupDupes->setEnabled(group >= 0 && !m_scanRunning);
    // The group is captured by value: the entry acts on the group found when the menu opened, even
    // if the current item changes before the click.
    connect(groupDupes, &QAction::triggered, this, [this, group] { emit selectGroupDupesRequested(group); });
    QAction *autoSelect = menu->addAction(trText("按规则自动勾选"));
    autoSelect->setEnabled(!m_scanRunning);
    connect(autoSelect, &QAction::triggered, this, &ResultsPage::autoSelectRequested);
    return menu;
}

void ResultsPage::onContextMenu(QAbstractItemView *view, const QPoint &pos)
{
    const int kind = view == m_otherFilesTree ? OtherFilesMenu
                     : view == m_folderGroupTree ? FoldersMenu
                                                 : DuplicatesMenu;
    QMenu *menu = buildContextMenu(kind, pos);
    // For scroll areas the requested position is in viewport coordinates, so it is mapped from the
    // viewport; mapping from the view would be off by the header's height in the trees.
    menu->exec(view->viewport()->mapToGlobal(pos));
    // Deferred, so the menu outlives any of its handlers that are still returning. Its parent is
    // the page, so without this each right click would leave a menu behind until the page goes.
    menu->deleteLater();
}

// Tells whether opening the path shows a document and doesn't start a program. onOpenSelectedFile
// opens the containing folder when this is false. Missing files, special files, files with execute
// permission and the types listed below all give false.
bool ResultsPage::opensAsDocument(const QString &path)
{
    // Comes before the type check, because matching by content opens the file and should only ever
    // meet a regular one.
    const KestroPlatform::FileIdentity identity = KestroPlatform::fileIdentity(path);
    if (!identity.valid || !identity.regular)
        return false;
    if (QFileInfo(path).isExecutable())
        return false;
    static const QStringList runnable = {
        QStringLiteral("application/x-desktop"),      QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-executable"),   QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-sharedlib"),    QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-msdownload"),   QStringLiteral("application/x-perl"),
        QStringLiteral("text/x-python"),              QStringLiteral("application/x-ms-shortcut"),
        QStringLiteral("application/vnd.microsoft.portable-executable"), QStringLiteral("application/x-bat"),
        QStringLiteral("application/x-appimage"),     QStringLiteral("application/x-java-archive"),
    };
    // By name and by content: a launcher without its suffix is still one.
    static const QMimeDatabase mimes;
    // Either match is enough to refuse. A file "notes.txt" that begins with "#!/bin/sh" is plain
    // text by its name but a shell script by its content, so the second round returns false.
    for (const QMimeType &type : {mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension),
                                  mimes.mimeTypeForFile(path, QMimeDatabase::MatchContent)}) {
        for (const QString &name : runnable) {
            // inherits is also true for the type itself and for types derived from it, so the list
            // needs only the base types.
            if (type.inherits(name))
                return false;
        }
    }
    return true;
}

void ResultsPage::onOpenSelectedFile()
{
    const QString path = selectedFilePath();
    if (path.isEmpty())
        return;
    // Something is opened in both cases: the file itself, or the folder it lies in when it doesn't
    // pass as a document.
    prompts.openUrl(QUrl::fromLocalFile(opensAsDocument(path) ? path : QFileInfo(path).absolutePath()));
}

void ResultsPage::onOpenSelectedFolder()
{
    const QString path = selectedFilePath();
    if (!path.isEmpty())
        prompts.openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void ResultsPage::onCopySelectedPath()
{
    const QString path = selectedFilePath();
    if (!path.isEmpty())
        prompts.copyToClipboard(path);
}

// The paths of the selected files in group and file order. There is no check here that they are
// images.
QStringList ResultsPage::selectedImagePaths() const
{
    QStringList paths;
    for (const ResultFileRef &ref : selectedFiles()) {
        if (m_store.isFile(ref.group, ref.file))
            paths.append(m_store.result.groups.at(ref.group).files.at(ref.file).path);
    }
    // A path may stand in two groups; picked in both, it counts once, so nobody compares a file
    // with itself.
    paths.removeDuplicates();
    return paths;
}

void ResultsPage::onCompareSelectedImages()
{
    const QStringList paths = selectedImagePaths();
    // Counted after duplicates are removed. With three or more paths, the first two in group and
    // file order are compared.
    if (paths.size() < 2) {
        prompts.showInformation(trText("提示"), trText("请选中同一组内的两个图片文件进行对比。"));
        return;
    }
    auto *dialog = new ImageCompareDialog(paths.at(0), paths.at(1), this);
    // Has to block until the dialog is finished, since the dialog is deleted right after. A
    // replacement for runDialog mustn't keep the pointer.
    prompts.runDialog(dialog);
    delete dialog;
}
