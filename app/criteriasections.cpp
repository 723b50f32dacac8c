/*
 * Builds the criteria and filter sections for Kestro and turns their controls into values for a
 * scan. The two build methods create the controls, store them in members and return a section for
 * the caller to place. From then on the widgets hold the state: toggles only enable or disable
 * dependent fields, presets write into the type fields, and collectCriteriaAndFilters reads the
 * controls when asked. Building should come before collecting, since a control that is still null
 * reads as unticked or as its fallback value.
 */
#include "app/kestro.h"

#include "services/appsettings.h"
#include "services/language.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// Shared by indentedRow and the date rows so that their left edges line up.
constexpr int kIndent = 22;
constexpr qint64 kBytesPerMb = 1048576;
// A count of megabytes, not bytes. It has to agree with the literal maximum given to the two size
// spins, 1048576 MB or 2^40 bytes.
constexpr int kMaxSizeMb = 1048576;

QLabel *makeGroupIcon(QWidget *parent, const QString &iconText, const QString &toolTip)
{
    auto *icon = new QLabel(iconText, parent);
    icon->setFixedSize(42, 42);
    icon->setAlignment(Qt::AlignCenter);
    icon->setToolTip(toolTip);
    icon->setObjectName(QStringLiteral("SearchRuleGroupIcon"));
    return icon;
}

// Every group, the last one too, is followed by its divider.
void addRuleGroup(QVBoxLayout *body, QLabel *icon, QWidget *content)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(content, 1);
    body->addLayout(row);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setObjectName(QStringLiteral("SearchRuleDivider"));
    body->addWidget(divider);
}

// Hands back two things: the new widget through the pointer and its layout as the result. The
// widget starts without a parent; finishSection later passes it on to the section frame.
QVBoxLayout *makeSectionBody(QWidget **body)
{
    *body = new QWidget;
    auto *layout = new QVBoxLayout(*body);
    layout->setContentsMargins(4, 2, 8, 8);
    layout->setSpacing(0);
    return layout;
}

// A group's content widget under body, with its icon, appended to the body.
template <typename Layout>
Layout *addGroup(QWidget *body, QVBoxLayout *bodyLayout, const char *title, const QString &iconText, int top,
                 int spacing)
{
    // The layout is built directly on the content widget, so callers can get back to that widget
    // with parentWidget(), as the date group does.
    auto *content = new QWidget(body);
    auto *layout = new Layout(content);
    layout->setContentsMargins(0, top, 0, top);
    // A negative spacing, such as -1, leaves the style's default in place.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    // The group doesn't print its title; the text appears only as the tooltip of the icon.
    addRuleGroup(bodyLayout, makeGroupIcon(body, iconText, trText(title)), content);
    return layout;
}

QFrame *finishSection(const char *title, const QString &iconText, const QString &help, QWidget *body,
                      QVBoxLayout *bodyLayout)
{
    // The stretch has to come after the last group, so call this once the body is complete; groups
    // added later would sit below the gap.
    bodyLayout->addStretch();
    QFrame *section = makeRuleSection(trText(title), iconText, help, body);
    section->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return section;
}

// Indented row; a lone check box gets a trailing stretch.
QHBoxLayout *indentedRow(std::initializer_list<QWidget *> widgets, int stretchIndex = -1)
{
    auto *row = new QHBoxLayout;
    row->addSpacing(kIndent);
    int index = 0;
    // The default stretchIndex of -1 matches no position, so no widget stretches. With a label and
    // a spin box and an index of 1, the label gets 0 and the spin box takes the spare width.
    for (QWidget *widget : widgets)
        row->addWidget(widget, index++ == stretchIndex ? 1 : 0);
    // The size is tested first because begin() may be read only when there is an element. Rows of
    // several widgets get no trailing stretch here, so callers add their own where they want one.
    if (widgets.size() == 1 && qobject_cast<QCheckBox *>(*widgets.begin()))
        row->addStretch();
    return row;
}

QSpinBox *makeRangeSpin(int minimum, int maximum, int value, const QString &suffix = QString())
{
    auto *spin = new QSpinBox;
    // The range goes first: a new spin box allows 0 to 99, so setting 5000 before it would store
    // 99.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setSuffix(suffix);
    return spin;
}

QCheckBox *makeCheck(const char *text, bool checked)
{
    auto *check = new QCheckBox(trText(text));
    check->setChecked(checked);
    return check;
}

// Null entries are skipped, so it may be called while some controls don't exist yet.
void enableAll(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        if (widget)
            widget->setEnabled(enabled);
}

qint64 sizeUnitBytes(int index)
{
    switch (index) {
    case 1:
        return 1024;
    case 2:
        return 1048576;
    case 3:
        return 1073741824;
    default:
        return 1;
    }
}

// Whole megabytes, kept inside the size spins' range.
int sizeSpinMb(qint64 bytes)
{
    // Integer division drops the fraction: 1572864 bytes become 1, and anything under 1 MB becomes
    // 0. Clamping in 64 bits before the cast keeps a huge size from wrapping, and negative sizes
    // end at 0.
    return int(std::clamp<qint64>(bytes / kBytesPerMb, 0, kMaxSizeMb));
}

qint64 localMs(const QDate &date, const QTime &time)
{
    // The date and time are read in the machine's time zone, so the same day gives different
    // milliseconds in different zones.
    return QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
}

} // namespace

// Creates the controls in display order and keeps them in members for collectCriteriaAndFilters.
// The caller receives the section and has to put it in a layout or under a parent, which gives it
// an owner.
QWidget *Kestro::buildCriteriaSection()
{
    QWidget *body = nullptr;
    QVBoxLayout *bodyLayout = makeSectionBody(&body);

    auto *names = addGroup<QVBoxLayout>(body, bodyLayout, "文件名", QStringLiteral("📝"), 2, 4);
    sameNameCheck = makeCheck("相同文件名", false);
    sameExtensionCheck = makeCheck("相同文件拓展名", false);
    similarNameCheck = makeCheck("相似文件名", false);
    ignoreCopyWordsCheck = makeCheck("忽略文件名中「副本」字样", true);
    for (QCheckBox *check : {sameNameCheck, sameExtensionCheck, similarNameCheck, ignoreCopyWordsCheck})
        names->addWidget(check);

    auto *size = addGroup<QHBoxLayout>(body, bodyLayout, "文件大小", QStringLiteral("⚖"), 6, -1);
    sameSizeCheck = makeCheck("相同文件大小", false);
    sizeToleranceSpin = makeRangeSpin(0, 1048576, 0);
    sizeToleranceUnitCombo = new QComboBox;
    sizeToleranceUnitCombo->addItems(
        {QStringLiteral("B"), QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB")});
    size->addWidget(sameSizeCheck);
    size->addWidget(new QLabel(trText("容差")));
    size->addWidget(sizeToleranceSpin, 1);
    size->addWidget(sizeToleranceUnitCombo);
    // Matches sameSizeCheck starting unticked. The connections follow later changes in the same
    // direction: ticking enables, clearing disables. Disabling keeps the number, so ticking the
    // box again brings it back.
    enableAll({sizeToleranceSpin, sizeToleranceUnitCombo}, false);
    connect(sameSizeCheck, &QCheckBox::toggled, sizeToleranceSpin, &QWidget::setEnabled);
    connect(sameSizeCheck, &QCheckBox::toggled, sizeToleranceUnitCombo, &QWidget::setEnabled);

    auto *dates = addGroup<QVBoxLayout>(body, bodyLayout, "日期", QStringLiteral("📅"), 2, 2);
    sameCreatedCheck = makeCheck("相同创建日期", false);
    createdDateOnlyCheck = makeCheck("仅匹配日期", false);
    sameModifiedCheck = makeCheck("相同修改日期", false);
    modifiedDateOnlyCheck = makeCheck("仅匹配日期", false);
    dates->addWidget(sameCreatedCheck);
    dates->addLayout(indentedRow({createdDateOnlyCheck}));
    dates->addWidget(sameModifiedCheck);
    dates->addLayout(indentedRow({modifiedDateOnlyCheck}));

    auto *drive = addGroup<QVBoxLayout>(body, bodyLayout, "磁盘", QStringLiteral("💾"), 8, -1);
    sameDriveCheck = makeCheck("相同磁盘", false);
    drive->addWidget(sameDriveCheck);

    auto *folders = addGroup<QVBoxLayout>(body, bodyLayout, "文件夹与路径", QStringLiteral("📁"), 2, 2);
    sameFolderNameCheck = makeCheck("相同的文件夹名称", false);
    matchFullPathCheck = makeCheck("匹配完整路径", false);
    pathDepthSpin = makeRangeSpin(1, 20, 1);
    matchPathUnderRootCheck = makeCheck("匹配扫描位置以下路径", false);
    ignoreSameFolderGroupsCheck = makeCheck("忽略在同一文件夹的重复组别", false);
    folders->addWidget(sameFolderNameCheck);
    folders->addLayout(indentedRow({matchFullPathCheck}));
    folders->addLayout(indentedRow({new QLabel(trText("匹配文件夹路径深度")), pathDepthSpin}, 1));
    folders->addLayout(indentedRow({matchPathUnderRootCheck}));
    folders->addSpacing(4);
    folders->addWidget(ignoreSameFolderGroupsCheck);

    auto *text = addGroup<QVBoxLayout>(body, bodyLayout, "文本匹配", QStringLiteral("⚙"), 2, 4);
    auto *subTitle = new QLabel(trText("文本匹配选项"));
    subTitle->setObjectName(QStringLiteral("SearchRuleSubTitle"));
    caseSensitiveCheck = makeCheck("大小写敏感", false);
    textToleranceSpin = makeRangeSpin(0, 100, 3);
    text->addWidget(subTitle);
    text->addWidget(caseSensitiveCheck);
    text->addLayout(indentedRow({new QLabel(trText("相似文本 - 容差")), textToleranceSpin}, 1));

    const QString help = QStringList{trText("勾选后参与分组："), trText("• 忽略内容：作为主分组条件"),
                                     trText("• 相同/相似内容：在内容匹配成功后进一步细分")}
                             .join(QLatin1Char('\n'));
    return finishSection("更多判断重复的选项", QStringLiteral("🔍"), help, body, bodyLayout);
}

// The "any" and "all" boxes start ticked and the fields they govern start disabled, though already
// filled in from the settings or fixed defaults, so clearing a box gives usable values at once.
QWidget *Kestro::buildFilterSection()
{
    const AppSettings &settings = AppSettings::instance();
    // Read once so that both date rows start with the same span, from a year ago to today. From 29
    // February, addYears(-1) gives 28 February.
    const QDate today = QDate::currentDate();
    const QDate yearAgo = today.addYears(-1);

    QWidget *body = nullptr;
    QVBoxLayout *bodyLayout = makeSectionBody(&body);

    auto *types = addGroup<QVBoxLayout>(body, bodyLayout, "文件类型", QStringLiteral("📄"), 2, 6);
    allTypesCheck = makeCheck("所有文件类型 (%1)", true);
    allTypesCheck->setText(trText("所有文件类型 (%1)").arg(currentModeName()));
    allTypesCheck->setToolTip(trText("勾选时按当前扫描模式扩展名扫描；取消勾选则仅扫描「已包含」列表中的扩展名。"));
    includeRawCheck = makeCheck("支持数字照片原生格式（RAW）", false);
    // The mode tabs have to exist by now for this box to start enabled; with no tabs, or with a
    // tab other than the image one current, it starts disabled.
    includeRawCheck->setEnabled(searchModeTabs && searchModeTabs->currentIndex() == KestroCore::SearchMode::Image);
    includedExtsEdit = new QLineEdit;
    includedExtsEdit->setPlaceholderText(trText("如 jpg,png 或 *.*"));
    // An empty list is shown as *.*; otherwise the entries are joined, so jpg and png show as
    // "jpg,png".
    includedExtsEdit->setText(settings.includeExts.isEmpty() ? QStringLiteral("*.*")
                                                             : settings.includeExts.join(QLatin1Char(',')));
    includedExtsEdit->setEnabled(false);
    excludedExtsEdit = new QLineEdit;
    excludedExtsEdit->setPlaceholderText(trText("如 tmp,log"));
    excludedExtsEdit->setText(settings.excludeExts.join(QLatin1Char(',')));
    excludeFolderNamesCheck = makeCheck("同时将排除规则应用到文件夹名称", false);
    excludeFolderNamesCheck->setToolTip(trText("后续版本将支持按文件夹名称排除。"));
    excludeFolderNamesCheck->setEnabled(false);

    auto *presets = new QToolButton;
    presets->setText(trText("内置设定 ▾"));
    presets->setToolButtonStyle(Qt::ToolButtonTextOnly);
    presets->setPopupMode(QToolButton::InstantPopup);
    // The width is measured from the translated text, plus both margins, the arrow and 8 to spare.
    // With a text of 70, a margin of 6 and an arrow of 12 it is 70 + 12 + 12 + 8 = 102.
    presets->setMinimumWidth(presets->fontMetrics().horizontalAdvance(presets->text())
                             + 2 * presets->style()->pixelMetric(QStyle::PM_ButtonMargin)
                             + presets->style()->pixelMetric(QStyle::PM_MenuButtonIndicator) + 8);
    // setMenu doesn't take ownership, so the button is made the menu's parent.
    auto *menu = new QMenu(presets);
    const QString imageList = KestroCore::defaultImageExtensions().join(QLatin1Char(','));
    // The two flags say whether a preset ticks the all-types box and whether it also ticks RAW.
    // The RAW row uses the same extension list as the plain image row and differs only in that
    // flag.
    const struct {
        const char *text;
        QString extensions;
        bool allTypes;
        bool raw;
    } presetRows[] = {
        {"文档", QStringLiteral("doc,docx,pdf,txt,rtf,xls,xlsx,ppt,pptx"), false, false},
        {"图片类型", imageList, false, false},
        {"图片类型 - (RAW)", imageList, false, true},
        {"音频", KestroCore::defaultAudioExtensions().join(QLatin1Char(',')), false, false},
        {"视频", KestroCore::defaultVideoExtensions().join(QLatin1Char(',')), false, false},
        {"任意类型", QStringLiteral("*.*"), true, false},
    };
    for (const auto &preset : presetRows) {
        // The slot runs long after this table is gone, so it captures its own copies rather than a
        // reference to the row.
        const QString extensions = preset.extensions;
        const bool allTypes = preset.allTypes;
        const bool raw = preset.raw;
        connect(menu->addAction(trText(preset.text)), &QAction::triggered, this, [this, extensions, allTypes, raw] {
            applyExtensionPreset(extensions, allTypes);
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

    auto *sizes = addGroup<QVBoxLayout>(body, bodyLayout, "文件大小", QStringLiteral("⚖"), 2, 6);
    anySizeCheck = makeCheck("任意文件大小", true);
    minSizeSpin = makeRangeSpin(0, 1048576, sizeSpinMb(settings.minFileBytes),
                                QStringLiteral(" MB"));
    // At its minimum of 0 the spin box shows this text in place of "0 MB"; the maximum spin uses
    // the same feature to show 0 as no limit.
    minSizeSpin->setSpecialValueText(QStringLiteral("0"));
    // A stored maximum of 0 or less starts the spin box at 100; one of 209715200 bytes starts it
    // at 200.
    maxSizeSpin = makeRangeSpin(
        0, 1048576,
        settings.maxFileBytes > 0 ? sizeSpinMb(settings.maxFileBytes) : 100,
        QStringLiteral(" MB"));
    maxSizeSpin->setSpecialValueText(trText("不限"));
    enableAll({minSizeSpin, maxSizeSpin}, false);
    skipZeroBytesCheck = makeCheck("忽略零字节文件", true);
    sizes->addWidget(anySizeCheck);
    auto *sizeRow = indentedRow({new QLabel(trText("文件最小")), minSizeSpin, new QLabel(trText("文件最大")), maxSizeSpin});
    sizeRow->addStretch();
    sizes->addLayout(sizeRow);
    sizes->addWidget(skipZeroBytesCheck);

    auto *dateLayout = addGroup<QVBoxLayout>(body, bodyLayout, "日期", QStringLiteral("📅"), 2, 6);
    QWidget *dateContent = dateLayout->parentWidget();
    anyDateCheck = makeCheck("任意日期", true);
    dateLayout->addWidget(anyDateCheck);
    // Taking the pointers by reference lets one lambda fill the four members, two per call.
    const auto addDateRangeRow = [&](const char *label, QDateEdit *&from, QDateEdit *&to) {
        from = new QDateEdit(yearAgo, dateContent);
        to = new QDateEdit(today, dateContent);
        auto *row = new QHBoxLayout;
        row->addSpacing(kIndent);
        row->addWidget(new QLabel(trText(label)));
        row->addWidget(from);
        row->addWidget(new QLabel(QStringLiteral("—")));
        row->addWidget(to);
        row->addStretch();
        for (QDateEdit *edit : {from, to}) {
            edit->setCalendarPopup(true);
            edit->setEnabled(false);
        }
        dateLayout->addLayout(row);
    };
    addDateRangeRow("文件创建日期", createdFromEdit, createdToEdit);
    addDateRangeRow("文件修改日期", modifiedFromEdit, modifiedToEdit);

    auto *dimensions = addGroup<QVBoxLayout>(body, bodyLayout, "尺寸", QStringLiteral("🖼"), 2, 6);
    anyDimensionsCheck = makeCheck("任意尺寸", true);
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

    auto *links = addGroup<QVBoxLayout>(body, bodyLayout, "硬链接", QStringLiteral("🔗"), 6, -1);
    countHardLinksCheck = makeCheck("统计所搜索文件硬链接数量", false);
    excludeHardLinkedCheck = makeCheck("排除重复列表内硬链接文件", false);
    links->addWidget(countHardLinksCheck);
    links->addWidget(excludeHardLinkedCheck);

    // Connected last: the widgets already hold their starting values.
    connect(allTypesCheck, &QCheckBox::toggled, this, [this](bool on) { enableAll({includedExtsEdit}, !on); });
    // The sense is reversed: ticking "any" locks the details. The slots look up the members when
    // they run, and enableAll skips those that are null.
    connect(anySizeCheck, &QCheckBox::toggled, this, [this](bool on) { enableAll({minSizeSpin, maxSizeSpin}, !on); });
    connect(anyDateCheck, &QCheckBox::toggled, this, [this](bool on) {
        enableAll({createdFromEdit, createdToEdit, modifiedFromEdit, modifiedToEdit}, !on);
    });
    connect(anyDimensionsCheck, &QCheckBox::toggled, this, [this](bool on) {
        enableAll({minWidthSpin, minHeightSpin, maxWidthSpin, maxHeightSpin}, !on);
    });

    return finishSection("搜索过滤器", QStringLiteral("🔽"),
                         trText("在枚举阶段剔除不符合条件的文件，可显著加快扫描速度。"), body, bodyLayout);
}

void Kestro::applyExtensionPreset(const QString &extensions, bool allTypes)
{
    if (includedExtsEdit)
        includedExtsEdit->setText(extensions);
    if (allTypesCheck)
        allTypesCheck->setChecked(allTypes);
    // The toggled signal fires only when the tick changes, so a preset that finds the box already
    // in the wanted state wouldn't reach the handler; this call sets the field either way.
    enableAll({includedExtsEdit}, !allTypes);
}

// Ticks and numbers are read even from disabled controls. The extension fields and the size spins
// aren't read here.
void Kestro::collectCriteriaAndFilters(KestroCore::DuplicateCriteria &criteria,
                                       KestroCore::SearchFilter &filter) const
{
    const auto checked = [](const QCheckBox *check) { return check && check->isChecked(); };
    const auto value = [](const QSpinBox *spin, int fallback) { return spin ? spin->value() : fallback; };

    criteria.sameName = checked(sameNameCheck);
    criteria.sameExtension = checked(sameExtensionCheck);
    criteria.similarName = checked(similarNameCheck);
    criteria.ignoreCopyWords = checked(ignoreCopyWordsCheck);
    criteria.sameSize = checked(sameSizeCheck);
    // The product is worked out in 64 bits: 2 with GB gives 2147483648, one more than a 32-bit int
    // can hold.
    criteria.sizeToleranceBytes = qint64(value(sizeToleranceSpin, 0))
        * sizeUnitBytes(sizeToleranceUnitCombo ? sizeToleranceUnitCombo->currentIndex() : 0);
    criteria.sameCreated = checked(sameCreatedCheck);
    criteria.createdDateOnly = checked(createdDateOnlyCheck);
    criteria.sameModified = checked(sameModifiedCheck);
    criteria.modifiedDateOnly = checked(modifiedDateOnlyCheck);
    criteria.sameDrive = checked(sameDriveCheck);
    criteria.sameFolderName = checked(sameFolderNameCheck);
    criteria.matchFullPath = checked(matchFullPathCheck);
    criteria.pathDepth = value(pathDepthSpin, 1);
    criteria.matchPathUnderRoot = checked(matchPathUnderRootCheck);
    criteria.ignoreSameFolderGroups = checked(ignoreSameFolderGroupsCheck);
    criteria.caseSensitive = checked(caseSensitiveCheck);
    criteria.textTolerance = value(textToleranceSpin, 3);

    filter.allTypes = checked(allTypesCheck);
    filter.includeRaw = checked(includeRawCheck);
    filter.skipZeroBytes = checked(skipZeroBytesCheck);
    filter.anyDate = checked(anyDateCheck);
    // Both flags are cleared first, so a reused filter doesn't keep an old range. The four bounds
    // are left as they were when no range is set.
    filter.createdRange = false;
    filter.modifiedRange = false;
    if (!filter.anyDate && createdFromEdit && createdToEdit && modifiedFromEdit && modifiedToEdit) {
        filter.createdRange = true;
        filter.modifiedRange = true;
        // Both ends count as whole days: from and to on the same date span 00:00:00.000 to
        // 23:59:59.999, local time.
        const QTime dayStart(0, 0);
        const QTime dayEnd(23, 59, 59, 999);
        filter.createdFromMs = localMs(createdFromEdit->date(), dayStart);
        filter.createdToMs = localMs(createdToEdit->date(), dayEnd);
        filter.modifiedFromMs = localMs(modifiedFromEdit->date(), dayStart);
        filter.modifiedToMs = localMs(modifiedToEdit->date(), dayEnd);
    }
    filter.anyDimensions = checked(anyDimensionsCheck);
    // The pixel limits are written only when the box is clear; otherwise the filter keeps whatever
    // it held, so anyDimensions has to be looked at first.
    if (!filter.anyDimensions) {
        filter.minWidth = value(minWidthSpin, 0);
        filter.minHeight = value(minHeightSpin, 0);
        filter.maxWidth = value(maxWidthSpin, 0);
        filter.maxHeight = value(maxHeightSpin, 0);
    }
    filter.excludeHardLinked = checked(excludeHardLinkedCheck);
}
