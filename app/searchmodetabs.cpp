/*
 * Builds the four mode pages of the search tabs and turns the user's choices into scan options.
 * The constructor has each builder create its widgets and default values, wraps every page in a
 * scroll area, then names the widgets so that other code can find them. The tab index is the
 * shared key: fitModeTabHeight sizes the widget to the current page, and currentSearchMode and
 * collectModeOptions read that index as a KestroCore::SearchMode value. Tab order, mode values and
 * the order of the combo entries therefore have to change together.
 */
#include "app/searchmodetabs.h"

#include "app/rulesection.h"
#include "app/tagtable.h"

#include "core/enginesettings.h"
#include "services/language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Limits in pixels for the whole tab widget, tab bar included. A page that needs more than the
// upper limit is left to its scroll area.
constexpr int kMinModeTabHeight = 88;
constexpr int kMaxModeTabHeight = 420;

// The same-content tooltip names the algorithm the next scan uses; the
// options dialog may change it while the page is open, so it is written
// when the tooltip is about to show.
class ContentHashTip : public QObject
{
public:
    using QObject::QObject;

    // Static, so that the page builder can set a first tooltip with it and the filter can rewrite
    // the same text later.
    static QString text()
    {
        const bool blake3 = KestroCore::EngineSettings::contentHashAlgorithm()
                            == KestroCore::EngineSettings::ContentHashAlgorithm::Blake3;
        return trText("%1 精确匹配文件内容（默认、最可靠）。")
            .arg(blake3 ? QStringLiteral("BLAKE3") : QStringLiteral("MD5"));
    }

protected:
    // The filter sees the ToolTip event before the watched widget does, so the text set here is
    // the one that then appears. The cast is unchecked: install this filter on widgets only.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning false for every event lets the widget go on to show the tooltip and handle its
        // other events as usual.
        if (event->type() == QEvent::ToolTip)
            static_cast<QWidget *>(watched)->setToolTip(text());
        return false;
    }
};

// The name is the file's base name: "mode-tab-image" gives ":/resources/mode-tab-image.svg".
QIcon modeTabIcon(const QString &name)
{
    return QIcon(QStringLiteral(":/resources/%1.svg").arg(name));
}

// Puts a finished page into a frameless scroll area, which takes ownership of it. The page needs
// its layout before setWidget is called, and fitModeTabHeight relies on every tab holding such a
// scroll area.
QScrollArea *wrapInScrollPage(QWidget *page)
{
    page->setObjectName(QStringLiteral("SearchModePage"));
    auto *scroll = new VerticalScrollArea;
    scroll->setObjectName(QStringLiteral("SearchModeScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

QLabel *makeSubTitleLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("SearchRuleSubTitle"));
    return label;
}

// Each entry carries its position in texts as item data, and that number is what
// collectModeOptions stores. Reordering or inserting texts thus changes the meaning of the stored
// value, not just the display.
QComboBox *makeDataCombo(const QStringList &texts, int currentIndex)
{
    auto *combo = new QComboBox;
    for (int i = 0; i < texts.size(); ++i)
        combo->addItem(texts.at(i), i);
    combo->setCurrentIndex(currentIndex);
    return combo;
}

// Passing the box to the constructor installs the form as the box's layout, so the box must not
// have a layout yet.
QFormLayout *makeOptionForm(QGroupBox *box, int verticalSpacing)
{
    auto *form = new QFormLayout(box);
    form->setContentsMargins(12, 18, 12, 12);
    form->setVerticalSpacing(verticalSpacing);
    return form;
}

// Check, "Tolerance" and the value widget, which follows the check.
QHBoxLayout *makeToleranceRow(QCheckBox *check, QWidget *value, int gap)
{
    // The gap has a floor of 6 pixels: a caller's 0 becomes 6, while 8 stays 8.
    auto *row = new QHBoxLayout;
    row->addWidget(check);
    row->addSpacing(std::max(gap, 6));
    row->addWidget(new QLabel(trText("容差")));
    row->addWidget(value, 1);
    // The toggled signal reports changes only, so the starting state has to be copied once by
    // hand. A disabled value widget keeps its number, which is still read when options are
    // collected.
    value->setEnabled(check->isChecked());
    QObject::connect(check, &QCheckBox::toggled, value, &QWidget::setEnabled);
    return row;
}

// The checkable tags box: "+ Add" above the table.
QGroupBox *makeTagsGroup(const QString &title, TagTable *table)
{
    // Unchecking the box greys out its content but removes no rows. collectModeOptions looks at
    // the check and passes an empty rule list while it is off, so the rows are there again once it
    // is checked.
    auto *box = new QGroupBox(title);
    box->setCheckable(true);
    box->setChecked(true);
    box->setToolTip(trText("勾选=启用标签匹配；取消=忽略本组标签，仅用其它条件分组"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 10, 12, 12);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *addButton = new QPushButton(trText("+ 添加"));
    addButton->setFlat(true);
    QObject::connect(addButton, &QPushButton::clicked, table, &TagTable::onAddTag);
    row->addWidget(addButton);
    layout->addLayout(row);
    // Adding the table to the installed layout makes the box its parent, and with that its owner.
    // The stretch gives the table the spare height below the button row.
    layout->addWidget(table, 1);
    return box;
}

// Default rows offer the long list and start on their own field.
void addDefaultTagRows(TagTable *table, int defaultCount, const QList<TagField> &choices)
{
    // The second bound keeps at() inside the list when fewer choices than default rows are given.
    // Row i starts on choice i, so the order of the field list decides the default rows.
    for (int i = 0; i < defaultCount && i < choices.size(); ++i)
        table->addTagRow(choices, choices.at(i).key);
}

// Options column on the left, tags box on the right.
QWidget *makeMediaPage(QVBoxLayout *optionColumn, QGroupBox *tagsGroup)
{
    // Both halves get the same stretch and share the width evenly. The column arrives without a
    // parent; adding it to the page's layout hands the page the column and the widgets in it.
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(16);
    optionColumn->setSpacing(12);
    layout->addLayout(optionColumn, 1);
    layout->addWidget(tagsGroup, 1);
    return page;
}

} // namespace

SearchModeTabs::SearchModeTabs(QWidget *parent)
    : QTabWidget(parent)
{
    // The steps below depend on their order: pages first, since the builders fill the member
    // pointers, then the signal, then the name table that uses those pointers.
    setObjectName(QStringLiteral("SearchModeTabs"));
    setDocumentMode(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setIconSize(QSize(18, 18));
    // The tabs have to be added in the order of the KestroCore::SearchMode values and of the list
    // in currentModeName, because the bare tab index stands for the mode everywhere else.
    addTab(wrapInScrollPage(buildGeneralModePage()), modeTabIcon(QStringLiteral("mode-tab-general")), trText("常规模式"));
    addTab(wrapInScrollPage(buildImageModePage()), modeTabIcon(QStringLiteral("mode-tab-image")), trText("图片模式"));
    addTab(wrapInScrollPage(buildAudioModePage()), modeTabIcon(QStringLiteral("mode-tab-audio")), trText("音频模式"));
    addTab(wrapInScrollPage(buildVideoModePage()), modeTabIcon(QStringLiteral("mode-tab-video")), trText("视频模式"));
    // Connected after the tabs exist, so the change of current tab caused by the first addTab
    // starts no height fit; the timer below does the first one.
    connect(this, &QTabWidget::currentChanged, this, [this] { fitModeTabHeight(); });
    // The page sizes are only known once the event loop has laid them out.
    QTimer::singleShot(0, this, [this] { fitModeTabHeight(); });

    // Findable by the names the scan run knows them by.
    const std::pair<QObject *, const char *> named[] = {
        {sameContentCheck, "sameContentCheck"},
        {similarContentCheck, "similarContentCheck"},
        {ignoreContentCheck, "ignoreContentCheck"},
        {similarityPercentSpin, "similarityPercentSpin"},
        {imagePrecisionCombo, "imagePrecisionCombo"},
        {sameDimensionsCheck, "sameDimensionsCheck"},
        {dimensionToleranceSpin, "dimensionToleranceSpin"},
        {sameAspectRatioCheck, "sameAspectRatioCheck"},
        {findRotatedCheck, "findRotatedCheck"},
        {findFlippedCheck, "findFlippedCheck"},
        {matchHistogramCheck, "matchHistogramCheck"},
        {groupByShotTimeCheck, "groupByShotTimeCheck"},
        {shotTimeWindowSpin, "shotTimeWindowSpin"},
        {groupByGpsCheck, "groupByGpsCheck"},
        {gpsDistanceSpin, "gpsDistanceSpin"},
        {useRawEmbeddedJpegCheck, "useRawEmbeddedJpegCheck"},
        {useFeatureCacheCheck, "useFeatureCacheCheck"},
        {imageTagsGroup, "imageTagsGroup"},
        {imageTags, "imageTagTable"},
        {audioMethodCombo, "audioMethodCombo"},
        {audioMatchDurationCheck, "audioMatchDurationCheck"},
        {audioDurationToleranceSpin, "audioDurationToleranceSpin"},
        {audioTagsGroup, "audioTagsGroup"},
        {audioTags, "audioTagTable"},
        {videoMethodCombo, "videoMethodCombo"},
        {videoMatchDurationCheck, "videoMatchDurationCheck"},
        {videoDurationToleranceEdit, "videoDurationToleranceEdit"},
        {videoTagsGroup, "videoTagsGroup"},
        {videoTags, "videoTagTable"},
    };
    // Each pointer in the table is dereferenced without a check, so a widget listed there must be
    // created by one of the builders. The table copies the pointers, which is why it can't be
    // moved above the addTab calls.
    for (const auto &entry : named)
        entry.first->setObjectName(QString::fromLatin1(entry.second));
}

// Nothing is deleted by hand: the widgets and the button group belong to the Qt parent tree under
// this widget, which frees them.
SearchModeTabs::~SearchModeTabs() = default;

// Fixes the height to what the current page asks for; runs once after construction and again at
// each tab change.
void SearchModeTabs::fitModeTabHeight()
{
    // Without a current tab the cast yields null, and the height stays as it was.
    auto *scroll = qobject_cast<QScrollArea *>(currentWidget());
    if (!scroll || !scroll->widget())
        return;
    QWidget *page = scroll->widget();
    page->adjustSize();
    // Page hint plus tab bar hint plus 10 pixels of slack, then clamped. With a tab bar of 30, a
    // page of 300 gives 340, a page of 400 gives 440 and is cut to 420, and a page of 40 gives 80
    // and is raised to 88.
    const int height = page->sizeHint().height() + tabBar()->sizeHint().height() + 10;
    setFixedHeight(std::clamp(height, kMinModeTabHeight, kMaxModeTabHeight));
}

// The names repeat the tab titles in tab order; a new or moved tab needs the same change in this
// list.
QString SearchModeTabs::currentModeName() const
{
    const QStringList names = {trText("常规模式"), trText("图片模式"), trText("音频模式"), trText("视频模式")};
    const int index = currentIndex();
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

// Builds the general page: three mutually exclusive ways to compare content, with a similarity
// percentage that belongs to the second one only.
QWidget *SearchModeTabs::buildGeneralModePage()
{
    auto *page = new QWidget;
    page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 8, 12, 4);
    layout->setSpacing(6);
    // Holds the page at its size hint, even though the surrounding scroll area is set to resize
    // its widget.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(trText("<span style='font-size:15px;font-weight:600;'>常规模式</span>")));
    auto *help = new QLabel(QStringLiteral("<a href='#'>?</a>"));
    help->setToolTip(QStringList{trText("三种匹配方式互斥："), trText("• 相同内容 = 字节精确匹配（默认）"),
                                 trText("• 相似内容 = 近似字节级比较"),
                                 trText("• 忽略内容 = 仅用下方通用规则（文件名/大小/日期）分组")}
                         .join(QLatin1Char('\n')));
    help->setObjectName(QStringLiteral("GeneralModeHelp"));
    makeHelpLink(help);
    titleRow->addWidget(help);
    titleRow->addStretch();
    layout->addLayout(titleRow);

    auto *card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    card->setProperty("optCard", true);
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(12, 8, 12, 8);
    cardLayout->setSpacing(6);

    const QString similarTip = trText("同大小文件按采样字节一致率比对；100% 表示采样指纹完全相同。");
    sameContentCheck = new QCheckBox(trText("相同内容"));
    sameContentCheck->setToolTip(ContentHashTip::text());
    // The check box is both the watched object and the filter's parent, so the filter lives
    // exactly as long as it is needed.
    sameContentCheck->installEventFilter(new ContentHashTip(sameContentCheck));
    similarContentCheck = new QCheckBox(trText("相似内容"));
    similarContentCheck->setToolTip(similarTip);
    ignoreContentCheck = new QCheckBox(trText("忽略内容"));
    ignoreContentCheck->setToolTip(trText("不读文件内容，仅用下方「更多判断重复的选项」分组（名称/大小/日期等）。"));
    contentMatchGroup = new QButtonGroup(this);
    // The exclusive group makes the check boxes act like radio buttons: checking one clears the
    // others, and clicking the checked one doesn't clear it. collectModeOptions counts on one of
    // them being checked.
    contentMatchGroup->setExclusive(true);
    contentMatchGroup->addButton(sameContentCheck, KestroCore::ContentMatch::SameContent);
    contentMatchGroup->addButton(similarContentCheck, KestroCore::ContentMatch::SimilarContent);
    contentMatchGroup->addButton(ignoreContentCheck, KestroCore::ContentMatch::IgnoreContent);
    sameContentCheck->setChecked(true);

    auto *similarityLabel = new QLabel(trText("相似度"));
    similarityLabel->setObjectName(QStringLiteral("ModeTabHintLabel"));
    similarityPercentSpin = makeRangeSpin(50, 100, 90, QStringLiteral(" %"));
    similarityPercentSpin->setToolTip(similarTip);
    // Leaves 12 pixels beyond the hint but never less than 96 in total: a hint of 70 gives 96, a
    // hint of 90 gives 102.
    similarityPercentSpin->setMinimumWidth(std::max(similarityPercentSpin->sizeHint().width() + 12, 96));

    cardLayout->addWidget(sameContentCheck);
    auto *similarRow = new QHBoxLayout;
    similarRow->setContentsMargins(0, 0, 0, 0);
    similarRow->setSpacing(8);
    similarRow->addWidget(similarContentCheck);
    similarRow->addWidget(similarityLabel);
    similarRow->addWidget(similarityPercentSpin);
    similarRow->addStretch();
    cardLayout->addLayout(similarRow);
    cardLayout->addWidget(ignoreContentCheck);
    layout->addWidget(card);

    // Reads the boxes instead of the signal's argument, because one switch toggles two boxes and
    // runs this twice. Similar content marks the card active and enables the percentage, ignored
    // content marks it active with the percentage disabled, and same content clears both.
    const auto refreshCard = [this, card, similarityLabel] {
        const bool similar = similarContentCheck->isChecked();
        const bool ignore = ignoreContentCheck->isChecked();
        card->setProperty("active", similar || ignore);
        // A style sheet rule that depends on a dynamic property isn't evaluated again when the
        // property changes; unpolishing and polishing the card makes the new "active" value count.
        card->style()->unpolish(card);
        card->style()->polish(card);
        similarityPercentSpin->setEnabled(similar);
        similarityLabel->setEnabled(similar);
    };
    for (QCheckBox *check : {sameContentCheck, similarContentCheck, ignoreContentCheck})
        connect(check, &QCheckBox::toggled, this, refreshCard);
    // The default box was checked before the connections were made, so the first state has to be
    // applied here.
    refreshCard();
    return page;
}

// Builds the image page: similarity and extra options on the left, tag rules on the right.
QWidget *SearchModeTabs::buildImageModePage()
{
    auto *similarityBox = new QGroupBox(trText("图像相似度"));
    QFormLayout *form = makeOptionForm(similarityBox, 10);
    // The five entries are matched by position with the thresholds in collectModeOptions. Index 1,
    // the second strictest, is the default.
    imagePrecisionCombo = makeDataCombo(
        {trText("完全相同匹配"), trText("非常近似匹配"), trText("近似匹配"), trText("相似匹配"), trText("宽松相似")}, 1);
    form->addRow(makeSubTitleLabel(trText("匹配精度")), imagePrecisionCombo);
    sameDimensionsCheck = new QCheckBox(trText("相同尺寸"));
    dimensionToleranceSpin = makeRangeSpin(0, 4096, 0, QStringLiteral(" px"));
    form->addRow(makeSubTitleLabel(trText("尺寸约束")), makeToleranceRow(sameDimensionsCheck, dimensionToleranceSpin, 0));
    sameAspectRatioCheck = new QCheckBox(trText("相同长宽比"));
    sameAspectRatioCheck->setChecked(true);
    form->addRow(trText("宽高比"), sameAspectRatioCheck);
    findRotatedCheck = new QCheckBox(trText("查找旋转过的"));
    findRotatedCheck->setChecked(true);
    findFlippedCheck = new QCheckBox(trText("查找翻转过的"));
    findFlippedCheck->setChecked(true);
    matchHistogramCheck = new QCheckBox(trText("匹配直方图"));
    auto *transforms = new QVBoxLayout;
    transforms->addWidget(findRotatedCheck);
    transforms->addWidget(findFlippedCheck);
    transforms->addWidget(matchHistogramCheck);
    form->addRow(makeSubTitleLabel(trText("变换匹配")), transforms);

    auto *extraBox = new QGroupBox(trText("附加选项"));
    QFormLayout *extraForm = makeOptionForm(extraBox, 10);
    groupByShotTimeCheck = new QCheckBox(trText("按拍摄时间分组"));
    shotTimeWindowSpin = makeRangeSpin(1, 86400, 25, trText(" 秒"));
    extraForm->addRow(makeSubTitleLabel(trText("时间分组")),
                      makeToleranceRow(groupByShotTimeCheck, shotTimeWindowSpin, 0));
    groupByGpsCheck = new QCheckBox(trText("按GPS地理位置分组"));
    gpsDistanceSpin = makeRangeSpin(1, 100000, 1, QStringLiteral(" m"));
    extraForm->addRow(makeSubTitleLabel(trText("GPS分组")), makeToleranceRow(groupByGpsCheck, gpsDistanceSpin, 0));
    useRawEmbeddedJpegCheck = new QCheckBox(trText("匹配RAW图像时使用内嵌JPG图像（较快）"));
    useRawEmbeddedJpegCheck->setChecked(true);
    extraForm->addRow(QStringLiteral("RAW"), useRawEmbeddedJpegCheck);
    useFeatureCacheCheck = new QCheckBox(trText("使用图片特征值缓存"));
    useFeatureCacheCheck->setChecked(true);
    extraForm->addRow(trText("性能"), useFeatureCacheCheck);

    const QList<TagField> fields = namedTagFields(
        {QStringLiteral("Date/Time taken"), QStringLiteral("Make"), QStringLiteral("Model"), QStringLiteral("Description"),
         QStringLiteral("UserComment"), QStringLiteral("GPSLatitude"), QStringLiteral("GPSLongitude"),
         QStringLiteral("LensModel"), QStringLiteral("ISO"), QStringLiteral("FNumber")});
    // The table itself gets the first seven fields, up to GPSLongitude, while the five default
    // rows offer all ten and start on Date/Time taken, Make, Model, Description and UserComment.
    imageTags = new TagTable(fields.mid(0, 7));
    addDefaultTagRows(imageTags, 5, fields);
    imageTagsGroup = makeTagsGroup(trText("图片标签"), imageTags);

    auto *column = new QVBoxLayout;
    // Spare height is split two to one in favour of the similarity box.
    column->addWidget(similarityBox, 2);
    column->addWidget(extraBox, 1);
    return makeMediaPage(column, imageTagsGroup);
}

QWidget *SearchModeTabs::buildAudioModePage()
{
    auto *box = new QGroupBox(trText("音频文件匹配配置"));
    QFormLayout *form = makeOptionForm(box, 12);
    // The position becomes options.audioMethod, 0 to 4. The default of 1 is the approximate
    // comparison of about the first two minutes.
    audioMethodCombo = makeDataCombo({trText("采样指纹（多点哈希）"), trText("近似比较（开头采样≈2分钟）"),
                                      trText("近似比较（开头采样≈30秒）"), trText("精确全文件哈希"),
                                      trText("仅按标签匹配")},
                                     1);
    audioMethodCombo->setToolTip(trText("声学指纹为采样近似实现，非 Chromaprint 级声纹。"));
    form->addRow(trText("匹配方式"), audioMethodCombo);
    audioMatchDurationCheck = new QCheckBox(trText("匹配时长"));
    audioDurationToleranceSpin = makeRangeSpin(0, 3600000, 5000, trText(" 毫秒"));
    form->addRow(trText("时长"), makeToleranceRow(audioMatchDurationCheck, audioDurationToleranceSpin, 8));

    // The first text of each pair is the key and stays untranslated, so a row's starting field
    // doesn't depend on the interface language; only the second text is translated.
    const QList<TagField> fields = {
        {QStringLiteral("Artist"), trText("艺术家")},       {QStringLiteral("Title"), trText("标题")},
        {QStringLiteral("Album"), trText("专辑")},          {QStringLiteral("Track Number"), QStringLiteral("Track Number")},
        {QStringLiteral("Year"), trText("年代")},           {QStringLiteral("Genre"), trText("流派")},
        {QStringLiteral("Lyricist"), trText("歌词作者")},   {QStringLiteral("Bitrate"), trText("比特率")},
        {QStringLiteral("Sample rate"), trText("采样率")},
    };
    // Six of the nine fields go to the table; the four default rows start on Artist, Title, Album
    // and Track Number.
    audioTags = new TagTable(fields.mid(0, 6));
    addDefaultTagRows(audioTags, 4, fields);
    audioTagsGroup = makeTagsGroup(trText("音频文件标签"), audioTags);

    auto *column = new QVBoxLayout;
    column->addWidget(box, 1);
    column->addStretch(1);
    return makeMediaPage(column, audioTagsGroup);
}

QWidget *SearchModeTabs::buildVideoModePage()
{
    auto *box = new QGroupBox(trText("视频匹配配置"));
    QFormLayout *form = makeOptionForm(box, 12);
    // The position becomes options.videoMethod, 0 to 2, starting with the sampling of the opening.
    videoMethodCombo =
        makeDataCombo({trText("片头采样哈希"), trText("全片多点采样哈希（较慢）"), trText("仅按标签匹配")}, 0);
    videoMethodCombo->setToolTip(trText("当前为字节采样近似，非逐帧缩略图/感知视频指纹。"));
    form->addRow(trText("匹配方式"), videoMethodCombo);
    videoMatchDurationCheck = new QCheckBox(trText("匹配时长"));
    // Starts at zero tolerance. As a time of day the value can't go past 23:59:59.999.
    videoDurationToleranceEdit = new QTimeEdit(QTime(0, 0));
    videoDurationToleranceEdit->setDisplayFormat(QStringLiteral("HH:mm:ss.zzz"));
    form->addRow(trText("时长"), makeToleranceRow(videoMatchDurationCheck, videoDurationToleranceEdit, 8));

    const QList<TagField> fields = namedTagFields(
        {QStringLiteral("Title"), QStringLiteral("Recorded Date"), QStringLiteral("Director"), QStringLiteral("Genre"),
         QStringLiteral("Duration"), QStringLiteral("Resolution"), QStringLiteral("Encoder"), QStringLiteral("Bitrate")});
    // Five of the eight fields go to the table; the three default rows start on Title, Recorded
    // Date and Director.
    videoTags = new TagTable(fields.mid(0, 5));
    addDefaultTagRows(videoTags, 3, fields);
    videoTagsGroup = makeTagsGroup(trText("视频文件标签"), videoTags);

    auto *column = new QVBoxLayout;
    column->addWidget(box, 1);
    column->addStretch(1);
    return makeMediaPage(column, videoTagsGroup);
}

// The range check assumes that General is the lowest mode value and Video the highest. A mode
// added after Video would be reported as General until the bound is moved.
int SearchModeTabs::currentSearchMode() const
{
    const int index = currentIndex();
    return index >= KestroCore::SearchMode::General && index <= KestroCore::SearchMode::Video
        ? index
        : int(KestroCore::SearchMode::General);
}

int SearchModeTabs::imagePrecision() const
{
    return imagePrecisionCombo->currentData().toInt();
}

// This text and the two method texts below are translated and meant for display; decisions should
// use the item data, which is the same in every language.
QString SearchModeTabs::imagePrecisionText() const
{
    return imagePrecisionCombo->currentText();
}

QString SearchModeTabs::audioMethodText() const
{
    return audioMethodCombo->currentText();
}

QString SearchModeTabs::videoMethodText() const
{
    return videoMethodCombo->currentText();
}

// Copies the current page into options. An index outside the four modes sets searchMode to General
// and changes nothing else, as the switch goes by the raw tab index.
void SearchModeTabs::collectModeOptions(KestroCore::ScanOptions &options) const
{
    options.searchMode = currentSearchMode();
    switch (currentIndex()) {
    case KestroCore::SearchMode::General:
        // Since the group keeps one box checked, neither of the first two being checked means that
        // content is ignored.
        options.contentMatch = sameContentCheck->isChecked() ? KestroCore::ContentMatch::SameContent
            : similarContentCheck->isChecked()               ? KestroCore::ContentMatch::SimilarContent
                                                             : KestroCore::ContentMatch::IgnoreContent;
        // Stored for all three choices, also while the spin box is disabled, so it has a meaning
        // only together with SimilarContent.
        options.similarityPercent = similarityPercentSpin->value();
        break;
    // The braces limit the scope of the thresholds array; without them the later case labels would
    // jump past its initialization, which doesn't compile.
    case KestroCore::SearchMode::Image: {
        options.imagePrecision = imagePrecision();
        options.sameDimensions = sameDimensionsCheck->isChecked();
        // The tolerance is copied even when its check is off, and the same goes for the time
        // window, the GPS distance and the audio and video durations. Readers have to test the
        // matching flag first.
        options.dimensionTolerancePx = dimensionToleranceSpin->value();
        options.sameAspectRatio = sameAspectRatioCheck->isChecked();
        options.findRotated = findRotatedCheck->isChecked();
        options.findFlipped = findFlippedCheck->isChecked();
        options.matchHistogram = matchHistogramCheck->isChecked();
        options.groupByShotTime = groupByShotTimeCheck->isChecked();
        options.shotTimeWindowSec = shotTimeWindowSpin->value();
        options.groupByGps = groupByGpsCheck->isChecked();
        options.gpsDistanceMeters = gpsDistanceSpin->value();
        options.useFeatureCache = useFeatureCacheCheck->isChecked();
        options.imageTags = imageTagsGroup->isChecked() ? tagRulesFromTable(imageTags) : QList<KestroCore::TagRule>();
        // Precision 0 to 4 gives threshold 0, 5, 10, 15 or 22, so the default precision 1 gives 5.
        // A precision outside the array leaves similarThreshold as the caller set it; a new combo
        // entry needs a value here too.
        const int thresholds[] = {0, 5, 10, 15, 22};
        if (options.imagePrecision >= 0 && options.imagePrecision < int(std::size(thresholds)))
            options.similarThreshold = thresholds[options.imagePrecision];
        break;
    }
    case KestroCore::SearchMode::Audio:
        options.audioMethod = audioMethodCombo->currentData().toInt();
        options.audioMatchDuration = audioMatchDurationCheck->isChecked();
        options.audioDurationToleranceMs = audioDurationToleranceSpin->value();
        options.audioTags = audioTagsGroup->isChecked() ? tagRulesFromTable(audioTags) : QList<KestroCore::TagRule>();
        break;
    case KestroCore::SearchMode::Video:
        options.videoMethod = videoMethodCombo->currentData().toInt();
        options.videoMatchDuration = videoMatchDurationCheck->isChecked();
        // Passed on as text in the editor's own format, five seconds being "00:00:05.000", unlike
        // the audio tolerance, which is a number of milliseconds.
        options.videoDurationTolerance = videoDurationToleranceEdit->time().toString(QStringLiteral("HH:mm:ss.zzz"));
        options.videoTags = videoTagsGroup->isChecked() ? tagRulesFromTable(videoTags) : QList<KestroCore::TagRule>();
        break;
    default:
        break;
    }
}
