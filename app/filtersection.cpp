/*
 * Builds the panel of search filters and hands its state to the scan. The constructor creates the
 * controls with values from the settings or fixed defaults, then ties each "any" box to the fields
 * it governs: while the box is on, its fields are disabled but keep their values. Readers
 * therefore have to look at the box before the fields. collectFilter() writes the file type flags,
 * dates, dimensions and the hard link choice into a filter, whereas the extension texts and the
 * size limits are fetched through the getters at the end.
 */
#include "app/filtersection.h"

#include "app/rulesection.h"
#include "services/appsettings.h"
#include "services/language.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used to turn the byte limits of the settings into the megabytes the spins show.
constexpr qint64 kBytesPerMb = 1048576;
// The same number as above but in megabytes, which makes 1 TiB. The size spins repeat it as a
// literal, so a change has to be made in both places.
constexpr int kMaxSizeMb = 1048576;

// Whole megabytes, kept inside the size spins' range.
int sizeSpinMb(qint64 bytes)
{
    // The division drops the remainder: 1572864 bytes (1.5 MB) give 1. Clamping happens in 64 bits
    // before the cast, so a huge setting ends at the maximum instead of overflowing int, and a
    // negative one ends at 0.
    return int(std::clamp<qint64>(bytes / kBytesPerMb, 0, kMaxSizeMb));
}

} // namespace

// The order of the steps matters: controls with their starting values and enabled states first,
// then the signal connections, then the frame around the finished body.
FilterSection::FilterSection(QWidget *parent)
    : QWidget(parent)
{
    // Read during construction only; a later change of the settings does not reach the controls
    // from here.
    const AppSettings &settings = AppSettings::instance();
    const QDate today = QDate::currentDate();
    // On 29 February addYears() yields 28 February of the year before, so the start date is valid
    // in any year.
    const QDate yearAgo = today.addYears(-1);

    QWidget *body = nullptr;
    QVBoxLayout *bodyLayout = makeSectionBody(&body);

    auto *types = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "文件类型"), QStringLiteral("📄"), 2, 6);
    allTypesCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "所有文件类型 (%1)"), true);
    allTypesCheck->setToolTip(trText("勾选时按当前扫描模式扩展名扫描；取消勾选则仅扫描「已包含」列表中的扩展名。"));
    includeRawCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "支持数字照片原生格式（RAW）"), false);
    includedExtsEdit = new QLineEdit;
    includedExtsEdit->setPlaceholderText(trText("如 jpg,png 或 *.*"));
    // An empty saved list is shown as the wildcard, so the field never starts blank.
    includedExtsEdit->setText(settings.includeExts.isEmpty() ? QStringLiteral("*.*")
                                                             : settings.includeExts.join(QLatin1Char(',')));
    // Set by hand to match the "all types" box, which starts ticked; the connection that keeps the
    // two in step is made further down and does not fire for the starting state.
    includedExtsEdit->setEnabled(false);
    excludedExtsEdit = new QLineEdit;
    excludedExtsEdit->setPlaceholderText(trText("如 tmp,log"));
    excludedExtsEdit->setText(settings.excludeExts.join(QLatin1Char(',')));
    excludeFolderNamesCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "同时将排除规则应用到文件夹名称"), false);
    excludeFolderNamesCheck->setToolTip(trText("后续版本将支持按文件夹名称排除。"));
    excludeFolderNamesCheck->setEnabled(false);

    auto *presets = new QToolButton;
    presets->setText(trText("内置设定 ▾"));
    presets->setToolButtonStyle(Qt::ToolButtonTextOnly);
    presets->setPopupMode(QToolButton::InstantPopup);
    // The minimum width is computed from the translated text plus margins and menu arrow, so a
    // longer translation is not cut off.
    presets->setMinimumWidth(presets->fontMetrics().horizontalAdvance(presets->text())
                             + 2 * presets->style()->pixelMetric(QStyle::PM_ButtonMargin)
                             + presets->style()->pixelMetric(QStyle::PM_MenuButtonIndicator) + 8);
    // Needs the button as parent, because QToolButton::setMenu() does not take ownership.
    auto *menu = new QMenu(presets);
    const QString imageList = KestroCore::defaultImageExtensions().join(QLatin1Char(','));
    // One row per menu entry: its label as a translation key, the extension list to fill in, and
    // whether it ticks the "all types" box and the RAW box.
    const struct {
        const char *text;
        QString extensions;
        bool allTypes;
        bool raw;
    } presetRows[] = {
        {QT_TRANSLATE_NOOP("Kestro", "文档"), QStringLiteral("doc,docx,pdf,txt,rtf,xls,xlsx,ppt,pptx"), false, false},
        {QT_TRANSLATE_NOOP("Kestro", "图片类型"), imageList, false, false},
        {QT_TRANSLATE_NOOP("Kestro", "图片类型 - (RAW)"), imageList, false, true},
        {QT_TRANSLATE_NOOP("Kestro", "音频"), KestroCore::defaultAudioExtensions().join(QLatin1Char(',')), false, false},
        {QT_TRANSLATE_NOOP("Kestro", "视频"), KestroCore::defaultVideoExtensions().join(QLatin1Char(',')), false, false},
        {QT_TRANSLATE_NOOP("Kestro", "任意类型"), QStringLiteral("*.*"), true, false},
    };
    for (const auto &preset : presetRows) {
        // Copied out of the row and captured by value: the table is local to the constructor and
        // long gone when the action is triggered.
        const QString extensions = preset.extensions;
        const bool allTypes = preset.allTypes;
        const bool raw = preset.raw;
        connect(menu->addAction(trText(preset.text)), &QAction::triggered, this, [this, extensions, allTypes, raw] {
            applyExtensionPreset(extensions, allTypes);
            // Only the RAW row touches this box; the other presets leave it as the user set it.
            if (raw && includeRawCheck)
                includeRawCheck->setChecked(true);
        });
    }
    presets->setMenu(menu);

    types->addWidget(allTypesCheck);
    types->addLayout(indentedRow({includeRawCheck}));
    auto *includedRow = new QHBoxLayout;
    includedRow->addWidget(new QLabel(trText("已包含")));
    includedRow->addWidget(includedExtsEdit, 1);
    types->addLayout(includedRow);
    auto *presetRow = new QHBoxLayout;
    presetRow->addSpacing(52);
    presetRow->addWidget(presets);
    presetRow->addStretch();
    types->addLayout(presetRow);
    auto *excludedRow = new QHBoxLayout;
    excludedRow->addWidget(new QLabel(trText("已排除")));
    excludedRow->addWidget(excludedExtsEdit, 1);
    types->addLayout(excludedRow);
    types->addWidget(excludeFolderNamesCheck);

    auto *sizes = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "文件大小"), QStringLiteral("⚖"), 2, 6);
    anySizeCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "任意文件大小"), true);
    minSizeSpin = makeRangeSpin(0, 1048576, sizeSpinMb(settings.minFileBytes),
                                QStringLiteral(" MB"));
    // A spin box shows its special text in place of the number and suffix at its minimum, so zero
    // reads "0" without the unit.
    minSizeSpin->setSpecialValueText(QStringLiteral("0"));
    // A stored limit above zero is converted, for example 52428800 bytes to 50; otherwise the
    // field starts at 100.
    maxSizeSpin = makeRangeSpin(
        0, 1048576,
        settings.maxFileBytes > 0 ? sizeSpinMb(settings.maxFileBytes) : 100,
        QStringLiteral(" MB"));
    // Zero, the minimum, stands for no upper limit and is shown as that text.
    maxSizeSpin->setSpecialValueText(trText("不限"));
    // Both start disabled to match the ticked "any size" box; the date and dimension fields below
    // follow the same pattern.
    enableAll({minSizeSpin, maxSizeSpin}, false);
    skipZeroBytesCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "忽略零字节文件"), true);
    sizes->addWidget(anySizeCheck);
    auto *sizeRow = indentedRow({new QLabel(trText("文件最小")), minSizeSpin, new QLabel(trText("文件最大")), maxSizeSpin});
    sizeRow->addStretch();
    sizes->addLayout(sizeRow);
    sizes->addWidget(skipZeroBytesCheck);

    auto *dateLayout = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "日期"), QStringLiteral("📅"), 2, 6);
    QWidget *dateContent = dateLayout->parentWidget();
    anyDateCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "任意日期"), true);
    dateLayout->addWidget(anyDateCheck);
    // Takes the edit pointers by reference, so the call itself fills the member variables. It
    // captures the constructor's locals by reference and must not be kept beyond it.
    const auto addDateRangeRow = [&](const char *label, QDateEdit *&from, QDateEdit *&to) {
        // Both ranges start as the past year up to today.
        from = new QDateEdit(yearAgo, dateContent);
        to = new QDateEdit(today, dateContent);
        auto *row = new QHBoxLayout;
        row->addSpacing(kRuleIndent);
        row->addWidget(new QLabel(trText(label)));
        row->addWidget(from);
        row->addWidget(new QLabel(QStringLiteral("—")));
        row->addWidget(to);
        row->addStretch();
        for (QDateEdit *edit : {from, to}) {
            edit->setCalendarPopup(true);
            // Matches the "any date" box, which governs all four edits at once.
            edit->setEnabled(false);
        }
        dateLayout->addLayout(row);
    };
    addDateRangeRow(QT_TRANSLATE_NOOP("Kestro", "文件创建日期"), createdFromEdit, createdToEdit);
    addDateRangeRow(QT_TRANSLATE_NOOP("Kestro", "文件修改日期"), modifiedFromEdit, modifiedToEdit);

    auto *dimensions = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "尺寸"), QStringLiteral("🖼"), 2, 6);
    anyDimensionsCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "任意尺寸"), true);
    minWidthSpin = makeRangeSpin(0, 99999, 32, QStringLiteral(" px"));
    minHeightSpin = makeRangeSpin(0, 99999, 32, QStringLiteral(" px"));
    maxWidthSpin = makeRangeSpin(0, 99999, 5000, QStringLiteral(" px"));
    maxHeightSpin = makeRangeSpin(0, 99999, 5000, QStringLiteral(" px"));
    enableAll({minWidthSpin, minHeightSpin, maxWidthSpin, maxHeightSpin}, false);
    dimensions->addWidget(anyDimensionsCheck);
    auto *dimensionRow = indentedRow({minWidthSpin, new QLabel(QStringLiteral("×")), minHeightSpin,
                                      new QLabel(trText("至")), maxWidthSpin, new QLabel(QStringLiteral("×")),
                                      maxHeightSpin});
    dimensionRow->addStretch();
    dimensions->addLayout(dimensionRow);

    auto *links = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "硬链接"), QStringLiteral("🔗"), 6, -1);
    countHardLinksCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "统计所搜索文件硬链接数量"), false);
    excludeHardLinkedCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "排除重复列表内硬链接文件"), false);
    links->addWidget(countHardLinksCheck);
    links->addWidget(excludeHardLinkedCheck);

    // Connected last: the widgets already hold their starting values.
    connect(allTypesCheck, &QCheckBox::toggled, this, [this](bool on) { enableAll({includedExtsEdit}, !on); });
    // The flag is inverted: a ticked "any" box means its limits do not apply.
    connect(anySizeCheck, &QCheckBox::toggled, this, [this](bool on) { enableAll({minSizeSpin, maxSizeSpin}, !on); });
    connect(anyDateCheck, &QCheckBox::toggled, this, [this](bool on) {
        enableAll({createdFromEdit, createdToEdit, modifiedFromEdit, modifiedToEdit}, !on);
    });
    connect(anyDimensionsCheck, &QCheckBox::toggled, this, [this](bool on) {
        enableAll({minWidthSpin, minHeightSpin, maxWidthSpin, maxHeightSpin}, !on);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Called after all groups are in the body, since it wraps the finished body into the titled
    // section.
    layout->addWidget(finishSection(QT_TRANSLATE_NOOP("Kestro", "搜索过滤器"), QStringLiteral("🔽"),
                                    trText("在枚举阶段剔除不符合条件的文件，可显著加快扫描速度。"), body, bodyLayout));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Findable by the names the scan run knows them by.
    allTypesCheck->setObjectName(QStringLiteral("allTypesCheck"));
    // These strings are a contract of their own: the compiler does not check them, so an altered
    // one makes a findChild() lookup return null at run time.
    includeRawCheck->setObjectName(QStringLiteral("includeRawCheck"));
    includedExtsEdit->setObjectName(QStringLiteral("includedExtsEdit"));
    excludedExtsEdit->setObjectName(QStringLiteral("excludedExtsEdit"));
    excludeFolderNamesCheck->setObjectName(QStringLiteral("excludeFolderNamesCheck"));
    anySizeCheck->setObjectName(QStringLiteral("anySizeCheck"));
    minSizeSpin->setObjectName(QStringLiteral("minSizeSpin"));
    maxSizeSpin->setObjectName(QStringLiteral("maxSizeSpin"));
    skipZeroBytesCheck->setObjectName(QStringLiteral("skipZeroBytesCheck"));
    anyDateCheck->setObjectName(QStringLiteral("anyDateCheck"));
    anyDimensionsCheck->setObjectName(QStringLiteral("anyDimensionsCheck"));
    minWidthSpin->setObjectName(QStringLiteral("minWidthSpin"));
    minHeightSpin->setObjectName(QStringLiteral("minHeightSpin"));
    maxWidthSpin->setObjectName(QStringLiteral("maxWidthSpin"));
    maxHeightSpin->setObjectName(QStringLiteral("maxHeightSpin"));
    countHardLinksCheck->setObjectName(QStringLiteral("countHardLinksCheck"));
    excludeHardLinkedCheck->setObjectName(QStringLiteral("excludeHardLinkedCheck"));
    createdFromEdit->setObjectName(QStringLiteral("createdFromEdit"));
    createdToEdit->setObjectName(QStringLiteral("createdToEdit"));
    modifiedFromEdit->setObjectName(QStringLiteral("modifiedFromEdit"));
    modifiedToEdit->setObjectName(QStringLiteral("modifiedToEdit"));
}

FilterSection::~FilterSection() = default;

// Adapts the type group to the chosen mode. Only the enabled state of the RAW box changes; its
// tick is kept, so a return to the image mode finds it as it was.
void FilterSection::setSearchMode(int mode, const QString &modeName)
{
    includeRawCheck->setEnabled(mode == KestroCore::SearchMode::Image);
    // Built from the template each time, not from the current label, whose %1 is gone after the
    // first call.
    allTypesCheck->setText(trText("所有文件类型 (%1)").arg(modeName));
}

// Replaces the included list as a whole; nothing is merged with what the user typed. The document
// preset passes false and opens the field for editing, while the wildcard preset passes true and
// locks it.
void FilterSection::applyExtensionPreset(const QString &extensions, bool allTypes)
{
    if (includedExtsEdit)
        includedExtsEdit->setText(extensions);
    if (allTypesCheck)
        allTypesCheck->setChecked(allTypes);
    // Done here as well because setChecked() emits toggled only on a change; the field thus fits
    // the preset even if the box already had that state.
    enableAll({includedExtsEdit}, !allTypes);
}

// Overwrites only the members named here, so the caller's filter keeps its other values, among
// them any size limits and extension lists it already holds.
void FilterSection::collectFilter(KestroCore::SearchFilter &filter) const
{
    // Both helpers accept a null widget: a missing box counts as unticked and a missing spin
    // yields the fallback.
    const auto checked = [](const QCheckBox *check) { return check && check->isChecked(); };
    const auto value = [](const QSpinBox *spin, int fallback) { return spin ? spin->value() : fallback; };

    filter.allTypes = checked(allTypesCheck);
    filter.includeRaw = checked(includeRawCheck);
    filter.skipZeroBytes = checked(skipZeroBytesCheck);
    filter.anyDate = checked(anyDateCheck);
    // Cleared first so that a filter used before does not carry its date ranges into this search.
    filter.createdRange = false;
    filter.modifiedRange = false;
    // The two ranges are switched on together, since one box governs both. When it is ticked the
    // millisecond members are left untouched, so they mean something only while their range flag
    // is true.
    if (!filter.anyDate && createdFromEdit && createdToEdit && modifiedFromEdit && modifiedToEdit) {
        filter.createdRange = true;
        filter.modifiedRange = true;
        // A day may start at 01:00 where the clock skips midnight.
        filter.createdFromMs = createdFromEdit->date().startOfDay().toMSecsSinceEpoch();
        // The end is the last millisecond of the day. The same day in both fields therefore covers
        // it whole, normally from 00:00:00.000 to 23:59:59.999 local time.
        filter.createdToMs = createdToEdit->date().endOfDay().toMSecsSinceEpoch();
        filter.modifiedFromMs = modifiedFromEdit->date().startOfDay().toMSecsSinceEpoch();
        filter.modifiedToMs = modifiedToEdit->date().endOfDay().toMSecsSinceEpoch();
    }
    filter.anyDimensions = checked(anyDimensionsCheck);
    // With the box ticked the four bounds keep whatever they held, so anyDimensions has to be
    // tested before they are used.
    if (!filter.anyDimensions) {
        filter.minWidth = value(minWidthSpin, 0);
        filter.minHeight = value(minHeightSpin, 0);
        filter.maxWidth = value(maxWidthSpin, 0);
        filter.maxHeight = value(maxHeightSpin, 0);
    }
    filter.excludeHardLinked = checked(excludeHardLinkedCheck);
}

QString FilterSection::includedExtsText() const
{
    // The text as typed, neither split nor trimmed. It is returned even while the field is
    // disabled, so allTypes() decides whether it counts.
    return includedExtsEdit->text();
}

QString FilterSection::excludedExtsText() const
{
    return excludedExtsEdit->text();
}

bool FilterSection::allTypes() const
{
    // This getter and its neighbours use the widgets without a null check and rely on the
    // constructor having created them.
    return allTypesCheck->isChecked();
}

bool FilterSection::includeRaw() const
{
    return includeRawCheck->isChecked();
}

bool FilterSection::anySize() const
{
    return anySizeCheck->isChecked();
}

int FilterSection::minSizeMb() const
{
    // In whole megabytes, and still the last number entered while anySize() is true.
    return minSizeSpin->value();
}

int FilterSection::maxSizeMb() const
{
    // Zero is the value shown as unlimited, so it must not be compared as a real upper bound.
    return maxSizeSpin->value();
}
