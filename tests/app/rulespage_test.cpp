/*
 * Builds real rules pages and tag tables, works their widgets, and checks both what the widgets
 * show and what is written into the engine's criteria, filter and scan option structs. The fixture
 * makes a new page for each test on isolated settings in zh_CN, and its finders pick widgets
 * mainly by translated text. Tests then click or set widgets and read the outcome back through
 * collectCriteriaAndFilters, collectModeOptions or tagRulesFromTable. The interface language, the
 * stored settings and the content hash algorithm live outside the page, so tests that change them
 * set them again before they end.
 */
#include "app/rulesection.h"
#include "app/rulespage.h"
#include "app/searchmodetabs.h"
#include "app/tagtable.h"
#include "core/enginesettings.h"
#include "core/matchkeys.h"

#include "services/appsettings.h"
#include "services/language.h"
#include "tests/support/tempdatadir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QHelpEvent>
#include <QLocale>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QTabBar>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/testsettings.h"

#include <memory>

#include <ctime>

namespace {

// Sets the language in the isolated settings. It has to run before any widget is built, so the two
// tests without the fixture call it themselves as their first step.
void useTempSettings()
{
    isolatedSettings().uiLanguage = QStringLiteral("zh_CN");
}

class RulesPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings come first because the page takes its starting lists and sizes from them while
        // it is constructed.
        useTempSettings();
        window = std::make_unique<RulesPage>();
    }

    // Looked up on each call instead of being kept, so the pointer cannot go stale when a test
    // puts a new page in place of the old one.
    QTabWidget *tabs() const { return window->findChild<QTabWidget *>(QStringLiteral("SearchModeTabs")); }

    // Compares against the translated text, so callers pass the source string whatever language is
    // set. The first match in child order wins, and null comes back when nothing matches.
    template <typename T> T *byText(const char *text) const
    {
        for (T *widget : window->findChildren<T *>())
            if (widget->text() == trText(text))
                return widget;
        return nullptr;
    }

    // Finds the group box by its translated title, then the first table inside it. Null means
    // either that no such group exists or that it holds no table.
    QTableWidget *tagTable(const char *groupTitle) const
    {
        for (QGroupBox *box : window->findChildren<QGroupBox *>())
            if (box->title() == trText(groupTitle))
                return box->findChild<QTableWidget *>();
        return nullptr;
    }

    // Recognised by its placeholder, because the text itself changes with the stored lists and the
    // presets.
    QLineEdit *includedEdit() const
    {
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            if (edit->placeholderText() == trText("如 jpg,png 或 *.*"))
                return edit;
        return nullptr;
    }

    // Column 0 holds the tag name and column 1 the match mode. The cast gives null for a cell with
    // another kind of widget.
    static QComboBox *cell(QTableWidget *table, int row, int column)
    {
        return qobject_cast<QComboBox *>(table->cellWidget(row, column));
    }

    // The button sits inside a container widget in column 2, not directly in the cell. The row
    // must exist, as the cell widget is used without a null check.
    static QPushButton *removeButton(QTableWidget *table, int row)
    {
        return table->cellWidget(row, 2)->findChild<QPushButton *>();
    }

    // Goes through the rules rather than the cells, so blank and ignored rows drop out and a
    // position in this list need not be a row number.
    static QStringList names(QTableWidget *table)
    {
        QStringList result;
        for (const KestroCore::TagRule &rule : tagRulesFromTable(table))
            result << rule.name;
        return result;
    }

    // Owns the page and, through Qt parenting, its widgets. Assigning a new page destroys the old
    // one, and with it every widget pointer a test got from it.
    std::unique_ptr<RulesPage> window;
};

TEST_F(RulesPageTest, ModeNameFollowsTheTabAndIsEmptyWithoutOne)
{
    ASSERT_NE(tabs(), nullptr);
    ASSERT_EQ(tabs()->count(), 4);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    const char *expected[] = {"常规模式", "图片模式", "音频模式", "视频模式"};
    // Counts down because the page starts on tab 0: going up, the first setCurrentIndex would
    // change nothing and so would not exercise the update.
    for (int index = 3; index >= 0; --index) {
        tabs()->setCurrentIndex(index);
        EXPECT_EQ(window->currentModeName(), trText(expected[index])) << index;
    }

    QList<QWidget *> pages;
    // removeTab takes a page out without deleting it, so the pages are gathered here and deleted
    // at the end. Index 0 is taken each time because the remaining tabs move down.
    while (tabs()->count() > 0) {
        pages << tabs()->widget(0);
        tabs()->removeTab(0);
    }
    EXPECT_EQ(tabs()->currentIndex(), -1);
    EXPECT_TRUE(window->currentModeName().isEmpty());
    qDeleteAll(pages);
}

// The tooltip once said SHA-256, which the options never offer.
TEST_F(RulesPageTest, SameContentTooltipNamesTheAlgorithmSetNow)
{
    QCheckBox *same = byText<QCheckBox>("相同内容");
    ASSERT_NE(same, nullptr);
    // The algorithm is a static engine setting that outlives this page, so the old value is kept
    // and set again after the loop.
    const int before = KestroCore::EngineSettings::contentHashAlgorithm();
    for (const auto algorithm : {KestroCore::EngineSettings::Blake3, KestroCore::EngineSettings::Md5}) {
        KestroCore::EngineSettings::setContentHashAlgorithm(algorithm);
        // Sending the event by hand stands in for hovering. The tooltip is read after it, when it
        // must name the algorithm set just before, even though the page was built earlier.
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), same->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(same, &event);
        const QString name = algorithm == KestroCore::EngineSettings::Blake3 ? QStringLiteral("BLAKE3")
                                                                             : QStringLiteral("MD5");
        EXPECT_TRUE(same->toolTip().startsWith(name)) << qPrintable(same->toolTip());
        EXPECT_FALSE(same->toolTip().contains(QStringLiteral("SHA"))) << qPrintable(same->toolTip());
    }
    KestroCore::EngineSettings::setContentHashAlgorithm(before);
}

TEST_F(RulesPageTest, DefaultTagRowsBecomeMustMatchRulesInTableOrder)
{
    QTableWidget *image = tagTable("图片标签");
    QTableWidget *audio = tagTable("音频文件标签");
    QTableWidget *video = tagTable("视频文件标签");
    ASSERT_TRUE(image && audio && video);
    EXPECT_EQ(names(image), (QStringList{QStringLiteral("Date/Time taken"), QStringLiteral("Make"),
                                         QStringLiteral("Model"), QStringLiteral("Description"),
                                         QStringLiteral("UserComment")}));
    // The shown names are translated; the rules carry the fields' own names.
    EXPECT_EQ(names(audio), (QStringList{QStringLiteral("Artist"), QStringLiteral("Title"), QStringLiteral("Album"),
                                         QStringLiteral("Track Number")}));
    EXPECT_EQ(cell(audio, 0, 0)->currentText(), trText("艺术家"));
    EXPECT_EQ(names(video),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Recorded Date"), QStringLiteral("Director")}));
    for (const KestroCore::TagRule &rule : tagRulesFromTable(image))
        EXPECT_EQ(rule.mode, KestroCore::TagRuleMode::MustMatch);
    EXPECT_EQ(cell(image, 0, 0)->count(), 10);
    // A null table is accepted and gives no rules.
    EXPECT_TRUE(tagRulesFromTable(nullptr).isEmpty());
}

TEST_F(RulesPageTest, BlankAndIgnoredRowsGiveNoRuleAndShowOnlyKeepsItsMode)
{
    QTableWidget *table = tagTable("视频文件标签");
    ASSERT_NE(table, nullptr);
    // Three rows leave one rule: row 0 is blank once trimmed, row 1 is ignored, and row 2 yields
    // "My tag" without its outer spaces. Setting free text like this works only while the name
    // combos are editable.
    cell(table, 0, 0)->setCurrentText(QStringLiteral("   "));
    cell(table, 1, 1)->setCurrentIndex(2); // Ignore
    cell(table, 2, 0)->setCurrentText(QStringLiteral("  My tag "));
    cell(table, 2, 1)->setCurrentIndex(0); // Show only
    const QList<KestroCore::TagRule> rules = tagRulesFromTable(table);
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules.at(0).name, QStringLiteral("My tag"));
    EXPECT_EQ(rules.at(0).mode, KestroCore::TagRuleMode::ShowOnly);

    // A row whose name cell is no combo is skipped.
    table->insertRow(0);
    // The label shows a valid field name, so it is the widget's type alone that keeps the row out.
    // The table takes ownership of the label.
    table->setCellWidget(0, 0, new QLabel(QStringLiteral("Title")));
    EXPECT_EQ(tagRulesFromTable(table).size(), 1);
}

TEST_F(RulesPageTest, AddAndRemoveButtonsChangeExactlyTheirRow)
{
    QTableWidget *table = tagTable("图片标签");
    ASSERT_NE(table, nullptr);
    QPushButton *add = nullptr;
    for (QPushButton *button : table->parentWidget()->findChildren<QPushButton *>())
        if (button->text() == trText("+ 添加"))
            add = button;
    ASSERT_NE(add, nullptr);
    add->click();
    ASSERT_EQ(table->rowCount(), 6);
    // An added row offers seven names, while a default image row offers ten, so the two kinds of
    // row do not share one list of choices.
    EXPECT_EQ(cell(table, 5, 0)->count(), 7);
    EXPECT_EQ(cell(table, 5, 0)->currentText(), QStringLiteral("Date/Time taken"));
    EXPECT_EQ(cell(table, 5, 1)->currentIndex(), 1);

    removeButton(table, 0)->click(); // Date/Time taken
    // Objects released with deleteLater stay until an event loop handles them, and none runs here.
    // Flushing the deferred deletes makes sure the next click works on a table without leftovers
    // of the removed row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Description began as row 3 and is row 2 now. A button that remembered its first index would
    // take out UserComment instead, so the row has to be looked up at the time of the click.
    removeButton(table, 2)->click(); // Description, after a row above it went
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(names(table), (QStringList{QStringLiteral("Make"), QStringLiteral("Model"),
                                         QStringLiteral("UserComment"), QStringLiteral("Date/Time taken")}));

    // A button in no row removes nothing.
    QPushButton stray;
    EXPECT_EQ(rowOfButton(table, &stray), -1);
    // A genuine remove button, but of the image table: asked about the audio table, the lookup
    // must not match it to a row there.
    EXPECT_EQ(rowOfButton(tagTable("音频文件标签"), removeButton(table, 0)), -1);
}

TEST_F(RulesPageTest, SimilarContentEnablesTheSimilaritySpinAndMarksTheCard)
{
    auto *same = byText<QCheckBox>("相同内容");
    auto *similar = byText<QCheckBox>("相似内容");
    auto *ignore = byText<QCheckBox>("忽略内容");
    ASSERT_TRUE(same && similar && ignore);
    QSpinBox *spin = nullptr;
    for (QSpinBox *box : window->findChildren<QSpinBox *>())
        if (box->suffix() == QStringLiteral(" %"))
            spin = box;
    ASSERT_NE(spin, nullptr);
    // The card is the check box's parent. Its "optCard" and "active" values are dynamic
    // properties, so a misspelt name would simply read as false.
    QWidget *card = similar->parentWidget();
    EXPECT_TRUE(card->property("optCard").toBool());

    EXPECT_TRUE(same->isChecked());
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_FALSE(card->property("active").toBool());
    EXPECT_EQ(spin->value(), 90);

    similar->click();
    EXPECT_FALSE(same->isChecked());
    EXPECT_TRUE(spin->isEnabled());
    EXPECT_TRUE(card->property("active").toBool());

    similar->click(); // the checked one stays checked
    EXPECT_TRUE(similar->isChecked());

    ignore->click();
    // The card stays marked for ignored content too, while the spin is enabled for similar content
    // alone. The two states therefore cannot be driven by one flag.
    EXPECT_TRUE(card->property("active").toBool());
    EXPECT_FALSE(spin->isEnabled());

    same->click();
    EXPECT_FALSE(card->property("active").toBool());
    EXPECT_FALSE(spin->isEnabled());
}

TEST_F(RulesPageTest, RuleChecksEnableTheirValueWidget)
{
    auto *check = byText<QCheckBox>("按拍摄时间分组");
    ASSERT_NE(check, nullptr);
    QSpinBox *spin = nullptr;
    // Picked out by its maximum, so a change to that range must be made here as well or the spin
    // is not found.
    for (QSpinBox *box : window->findChildren<QSpinBox *>())
        if (box->maximum() == 86400)
            spin = box;
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 25);
    EXPECT_FALSE(spin->isEnabled());
    check->setChecked(true);
    EXPECT_TRUE(spin->isEnabled());
}

TEST_F(RulesPageTest, TabHeightIsClampedToItsBounds)
{
    // Lets queued layout and height updates run before anything is measured.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    for (int index = 0; index < 4; ++index) {
        tabs()->setCurrentIndex(index);
        EXPECT_GE(tabs()->height(), 88) << index;
        EXPECT_LE(tabs()->height(), 420) << index;
        // Equal minimum and maximum mean the height is fixed for the current tab, so the
        // surrounding layout cannot stretch or squeeze it.
        EXPECT_EQ(tabs()->minimumHeight(), tabs()->maximumHeight()) << index;
    }
}

TEST_F(RulesPageTest, RawCheckAndAllTypesTextFollowTheTab)
{
    QCheckBox *raw = byText<QCheckBox>("支持数字照片原生格式（RAW）");
    QCheckBox *allTypes = nullptr;
    // The text of this check contains the current mode's name, so it has to be found while the
    // page is still on the general tab.
    for (QCheckBox *check : window->findChildren<QCheckBox *>())
        if (check->text() == trText("所有文件类型 (%1)").arg(trText("常规模式")))
            allTypes = check;
    ASSERT_TRUE(raw && allTypes);
    EXPECT_FALSE(raw->isEnabled());
    tabs()->setCurrentIndex(1);
    EXPECT_TRUE(raw->isEnabled());
    EXPECT_EQ(allTypes->text(), trText("所有文件类型 (%1)").arg(trText("图片模式")));
    raw->setChecked(true);
    tabs()->setCurrentIndex(2);
    EXPECT_FALSE(raw->isEnabled());
    // Leaving the image tab disables the check but keeps its state, so the user's choice is still
    // there on returning.
    EXPECT_TRUE(raw->isChecked());
}

TEST_F(RulesPageTest, SectionsStartOnTheirDefaultsAndCollectThem)
{
    KestroCore::DuplicateCriteria criteria;
    // These three fields start opposite to the page's defaults, so the checks below pass only if
    // collecting really writes them.
    criteria.ignoreCopyWords = false;
    criteria.textTolerance = 0;
    KestroCore::SearchFilter filter;
    filter.skipZeroBytes = false;
    window->collectCriteriaAndFilters(criteria, filter);
    EXPECT_TRUE(criteria.ignoreCopyWords);
    EXPECT_EQ(criteria.textTolerance, 3);
    EXPECT_EQ(criteria.pathDepth, 1);
    EXPECT_EQ(criteria.sizeToleranceBytes, 0);
    EXPECT_TRUE(filter.allTypes);
    EXPECT_TRUE(filter.skipZeroBytes);
    EXPECT_TRUE(filter.anyDate);
    EXPECT_FALSE(filter.createdRange);
    EXPECT_FALSE(filter.modifiedRange);
    // Any dimensions: the caller's bounds stay, not the spins' 32/5000.
    EXPECT_TRUE(filter.anyDimensions);
    EXPECT_EQ(filter.minWidth, 0);
    EXPECT_EQ(filter.maxHeight, 0);

    QLineEdit *included = includedEdit();
    ASSERT_NE(included, nullptr);
    EXPECT_EQ(included->text(), QStringLiteral("*.*"));
    EXPECT_FALSE(included->isEnabled());
    for (QSpinBox *spin : window->findChildren<QSpinBox *>())
        if (spin->suffix() == QStringLiteral(" MB")) {
            EXPECT_FALSE(spin->isEnabled());
            // Both size spins end in " MB"; the special value text tells the upper limit from the
            // lower one. It starts at 100 even though it is disabled.
            if (spin->specialValueText() == trText("不限")) {
                EXPECT_EQ(spin->value(), 100);
            }
        }
}

TEST_F(RulesPageTest, FilterSectionStartsFromTheStoredListsAndSizes)
{
    AppSettings &settings = AppSettings::instance();
    const QStringList savedInclude = settings.includeExts;
    const QStringList savedExclude = settings.excludeExts;
    const qint64 savedMin = settings.minFileBytes;
    const qint64 savedMax = settings.maxFileBytes;
    settings.includeExts = {QStringLiteral("jpg"), QStringLiteral("png")};
    settings.excludeExts = {QStringLiteral("tmp")};
    // Five bytes over 3 MB: 3145733 bytes must show as 3, because the spin counts whole megabytes
    // and the rest is dropped.
    settings.minFileBytes = 3 * 1048576 + 5;
    settings.maxFileBytes = 7 * 1048576;
    // The page reads the settings as it is built, so they can be set back right afterwards. Doing
    // that ahead of the assertions keeps a failing one from leaving changed settings behind.
    window = std::make_unique<RulesPage>();
    settings.includeExts = savedInclude;
    settings.excludeExts = savedExclude;
    settings.minFileBytes = savedMin;
    settings.maxFileBytes = savedMax;

    ASSERT_NE(includedEdit(), nullptr);
    EXPECT_EQ(includedEdit()->text(), QStringLiteral("jpg,png"));
    QStringList sizes;
    for (QSpinBox *spin : window->findChildren<QSpinBox *>())
        if (spin->suffix() == QStringLiteral(" MB"))
            sizes << QString::number(spin->value());
    // Child order puts the minimum before the maximum, and this comparison depends on that.
    EXPECT_EQ(sizes, (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
}

TEST_F(RulesPageTest, SizeToleranceIsFormedInSixtyFourBits)
{
    auto *sameSize = byText<QCheckBox>("相同文件大小");
    ASSERT_NE(sameSize, nullptr);
    QWidget *group = sameSize->parentWidget();
    auto *spin = group->findChild<QSpinBox *>();
    auto *unit = group->findChild<QComboBox *>();
    ASSERT_TRUE(spin && unit);
    EXPECT_FALSE(spin->isEnabled());
    sameSize->setChecked(true);
    EXPECT_TRUE(spin->isEnabled() && unit->isEnabled());

    // The unit index is the power of 1024: 3 with index 2 is 3 * 1048576 = 3145728, and 5 with
    // index 1 is 5120. The second case is 2^20 * 2^30 = 2^50, which a product formed in 32 bits
    // would lose. The spin's range must reach 1048576, or setValue would clamp it.
    const struct {
        int value;
        int unit;
        qint64 bytes;
    } cases[] = {{3, 2, 3145728}, {1048576, 3, 1125899906842624LL}, {5, 1, 5120}, {7, 0, 7}};
    for (const auto &c : cases) {
        spin->setValue(c.value);
        unit->setCurrentIndex(c.unit);
        KestroCore::DuplicateCriteria criteria;
        KestroCore::SearchFilter filter;
        window->collectCriteriaAndFilters(criteria, filter);
        EXPECT_EQ(criteria.sizeToleranceBytes, c.bytes) << c.value << " " << c.unit;
        EXPECT_TRUE(criteria.sameSize);
    }
}

TEST_F(RulesPageTest, DateAndDimensionFiltersApplyOnlyWhenTheirAnyCheckIsOff)
{
    auto *anyDate = byText<QCheckBox>("任意日期");
    auto *anyDimensions = byText<QCheckBox>("任意尺寸");
    ASSERT_TRUE(anyDate && anyDimensions);
    const QList<QDateEdit *> dateEdits = window->findChildren<QDateEdit *>();
    // A from and a to edit for each of the created and modified ranges; one check governs all
    // four.
    ASSERT_EQ(dateEdits.size(), 4);
    for (QDateEdit *edit : dateEdits)
        EXPECT_FALSE(edit->isEnabled());
    anyDate->setChecked(false);
    anyDimensions->setChecked(false);
    for (QDateEdit *edit : dateEdits)
        EXPECT_TRUE(edit->isEnabled());

    KestroCore::DuplicateCriteria criteria;
    KestroCore::SearchFilter filter;
    window->collectCriteriaAndFilters(criteria, filter);
    const QDate today = QDate::currentDate();
    // Both ranges start a year back and cover whole days: from the first moment of the first day
    // to the last millisecond of today.
    const qint64 from = today.addYears(-1).startOfDay().toMSecsSinceEpoch();
    const qint64 to = today.endOfDay().toMSecsSinceEpoch();
    EXPECT_TRUE(filter.createdRange && filter.modifiedRange);
    EXPECT_EQ(filter.createdFromMs, from);
    EXPECT_EQ(filter.createdToMs, to);
    EXPECT_EQ(filter.modifiedFromMs, from);
    EXPECT_EQ(filter.modifiedToMs, to);
    EXPECT_EQ(filter.minWidth, 32);
    EXPECT_EQ(filter.minHeight, 32);
    EXPECT_EQ(filter.maxWidth, 5000);
    EXPECT_EQ(filter.maxHeight, 5000);

    anyDate->setChecked(true);
    // A new filter carries no ranges over from the call above, so a true value here could come
    // only from this collection.
    KestroCore::SearchFilter again;
    window->collectCriteriaAndFilters(criteria, again);
    EXPECT_FALSE(again.createdRange || again.modifiedRange);
}

TEST_F(RulesPageTest, PresetsSetTheIncludedListAndAllTypes)
{
    QToolButton *presets = nullptr;
    for (QToolButton *button : window->findChildren<QToolButton *>())
        if (button->text() == trText("内置设定 ▾"))
            presets = button;
    ASSERT_NE(presets, nullptr);
    QLineEdit *included = includedEdit();
    QCheckBox *raw = byText<QCheckBox>("支持数字照片原生格式（RAW）");
    ASSERT_TRUE(included && raw);
    // Presets are found by their translated menu text. A text that no action carries triggers
    // nothing, and the expectations after the call then show it.
    const auto trigger = [&](const char *text) {
        for (QAction *action : presets->menu()->actions())
            if (action->text() == trText(text))
                action->trigger();
    };
    trigger("视频");
    EXPECT_EQ(included->text(), KestroCore::defaultVideoExtensions().join(QLatin1Char(',')));
    EXPECT_TRUE(included->isEnabled());
    KestroCore::DuplicateCriteria criteria;
    KestroCore::SearchFilter filter;
    window->collectCriteriaAndFilters(criteria, filter);
    EXPECT_FALSE(filter.allTypes);

    trigger("图片类型 - (RAW)");
    // The preset ticks the RAW check although that check is disabled on the general tab, and it
    // does not switch tabs to do so.
    EXPECT_TRUE(raw->isChecked());
    EXPECT_FALSE(raw->isEnabled());
    EXPECT_EQ(tabs()->currentIndex(), 0);

    trigger("任意类型");
    EXPECT_EQ(included->text(), QStringLiteral("*.*"));
    EXPECT_FALSE(included->isEnabled());
    // The same filter is used again on purpose: allTypes was false after the earlier call, so it
    // must be written in both directions.
    window->collectCriteriaAndFilters(criteria, filter);
    EXPECT_TRUE(filter.allTypes);
}

TEST_F(RulesPageTest, ModeOptionsComeFromTheCurrentTabOnly)
{
    SearchModeTabs *modes = window->searchModeTabs();
    auto *precision = modes->findChild<QComboBox *>(QStringLiteral("imagePrecisionCombo"));
    auto *similarity = modes->findChild<QSpinBox *>(QStringLiteral("similarityPercentSpin"));
    auto *audioTags = modes->findChild<QGroupBox *>(QStringLiteral("audioTagsGroup"));
    ASSERT_TRUE(precision && similarity && audioTags);
    // Both values are set while the general tab is current. That tab passes on the 77 but leaves
    // the precision at its struct default; index 4 shows up once the image tab is current.
    precision->setCurrentIndex(4);
    similarity->setValue(77);

    KestroCore::ScanOptions general;
    modes->collectModeOptions(general);
    EXPECT_EQ(general.searchMode, KestroCore::SearchMode::General);
    EXPECT_EQ(general.similarityPercent, 77);
    EXPECT_EQ(general.imagePrecision, KestroCore::ImagePrecision::VeryClose); // not read outside its tab

    tabs()->setCurrentIndex(1);
    KestroCore::ScanOptions image;
    modes->collectModeOptions(image);
    EXPECT_EQ(image.searchMode, KestroCore::SearchMode::Image);
    EXPECT_EQ(image.imagePrecision, 4);
    EXPECT_EQ(image.similarThreshold, 22);
    EXPECT_EQ(image.imageTags.size(), 5);

    tabs()->setCurrentIndex(2);
    // Unticking the group must drop its tags even though the table still holds its rows.
    audioTags->setChecked(false);
    KestroCore::ScanOptions audio;
    modes->collectModeOptions(audio);
    EXPECT_EQ(audio.searchMode, KestroCore::SearchMode::Audio);
    EXPECT_EQ(audio.audioMethod, KestroCore::AudioMethod::Opening2Min);
    EXPECT_TRUE(audio.audioTags.isEmpty());

    tabs()->setCurrentIndex(3);
    KestroCore::ScanOptions video;
    modes->collectModeOptions(video);
    EXPECT_EQ(video.searchMode, KestroCore::SearchMode::Video);
    EXPECT_EQ(video.videoDurationTolerance, QStringLiteral("00:00:00.000"));
    EXPECT_EQ(video.videoTags.size(), 3);
}

// Tag rules made under any interface language group the same files.
TEST(TagRulesAcrossLanguages, TraditionalChineseRulesFindTheSameGroupsAsSimplified)
{
    useTempSettings();
    // Sets the language before building the tabs, since the rows get their shown names at
    // construction, and then makes a match key for each of three files. Files 0 and 1 differ only
    // in path, while file 2 has another artist.
    const auto keysUnder = [](const char *language) {
        applyUiLanguage(currentUiLanguage(), QString::fromLatin1(language));
        SearchModeTabs tabs;
        KestroCore::ScanOptions options;
        options.searchMode = KestroCore::SearchMode::Audio;
        options.audioTags = tagRulesFromTable(tabs.audioTagTable());
        QList<KestroCore::FileEntry> files(3);
        for (int i = 0; i < 3; ++i) {
            files[i].path = QStringLiteral("/m/%1.mp3").arg(i);
            files[i].setArtist(i < 2 ? QStringLiteral("Band") : QStringLiteral("Other band"));
            files[i].setTitle(QStringLiteral("Song"));
            files[i].setAlbum(QStringLiteral("Album"));
        }
        QStringList keys;
        for (const KestroCore::FileEntry &file : files)
            keys << KestroCore::buildMatchKey(file, options, true);
        return keys;
    };
    const QStringList simplified = keysUnder("zh_CN");
    const QStringList traditional = keysUnder("zh_TW");
    // Has to be checked while zh_TW is still in force. Without it, two runs that both showed
    // Simplified names would agree and prove nothing.
    EXPECT_EQ(trText("艺术家"), QStringLiteral("藝術家")); // the rows showed Traditional names
    applyUiLanguage(currentUiLanguage(), QStringLiteral("zh_CN"));
    ASSERT_EQ(simplified.size(), 3);
    EXPECT_EQ(simplified[0], simplified[1]);
    EXPECT_NE(simplified[0], simplified[2]);
    // Compares the keys themselves, not just which files group together, so a translated name
    // leaking into a key would also be caught.
    EXPECT_EQ(traditional, simplified);
}

// Each "?" shows its text at itself on a click and on the keyboard, not
// only while the pointer hovers it.
TEST_F(RulesPageTest, HelpControlsShowTheirTextOnAClickAndFromTheKeyboard)
{
    window->show();
    window->activateWindow();
    // Keyboard focus needs an active window, so the test stops here if the platform does not grant
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QList<QWidget *> helps;
    for (QToolButton *button : window->findChildren<QToolButton *>(QStringLiteral("SearchRuleSectionHelp")))
        helps << button;
    ASSERT_GE(helps.size(), 2);
    auto *general = window->findChild<QLabel *>(QStringLiteral("GeneralModeHelp"));
    ASSERT_NE(general, nullptr);
    // Also requires a non-empty text, because a help control without a tooltip would otherwise
    // count as showing the right one.
    const auto shows = [](QWidget *help) {
        return QToolTip::isVisible() && QToolTip::text() == help->toolTip() && !help->toolTip().isEmpty();
    };
    for (QWidget *help : helps) {
        QToolTip::hideText();
        QTest::mouseClick(help, Qt::LeftButton);
        EXPECT_TRUE(shows(help));
        QToolTip::hideText();
        help->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(help->hasFocus());
        QTest::keyClick(help, Qt::Key_Space);
        EXPECT_TRUE(shows(help));
    }
    // The link is reached with Tab, as a keyboard user gets there.
    QToolTip::hideText();
    // Starts from the tab bar and sends each Tab to whichever widget has the focus by then. The
    // limit of 20 ends the walk if the label is not in the focus chain, and the assertion after it
    // reports that.
    tabs()->tabBar()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20 && !general->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(general->hasFocus());
    QTest::keyClick(general, Qt::Key_Return);
    EXPECT_TRUE(shows(general));
    QToolTip::hideText();
    // A label follows a link only where the link's text is, so the centre must fall on it.
    QTest::mouseClick(general, Qt::LeftButton, {}, general->rect().center());
    EXPECT_TRUE(shows(general));
    QToolTip::hideText();
}

TEST_F(RulesPageTest, EveryModeTabHasAnIcon)
{
    // An icon whose image cannot be loaded yields a null pixmap, so asking for one catches a
    // missing resource that a check on the icon object could miss.
    for (int i = 0; i < tabs()->count(); ++i)
        EXPECT_FALSE(tabs()->tabIcon(i).pixmap(18, 18).isNull()) << i;
}

TEST_F(RulesPageTest, DateEditsSpeakTheInterfaceLanguage)
{
    applyUiLanguage(currentUiLanguage(), QStringLiteral("de_DE"));
    RulesPage german;
    // The language goes back before the checks, so they show that the edit keeps the locale it was
    // built with rather than following the current default.
    applyUiLanguage(currentUiLanguage(), QStringLiteral("zh_CN"));
    auto *edit = german.findChild<QDateEdit *>(QStringLiteral("createdFromEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->locale().name(), QStringLiteral("de_DE"));
    EXPECT_EQ(edit->displayFormat(), QLocale(QStringLiteral("de_DE")).dateFormat(QLocale::ShortFormat));
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
}

// Where the clock jumps from 23:59:59 to 01:00, a range starting that day
// starts at 01:00 instead of falling back a whole day or failing.
TEST_F(RulesPageTest, ADateRangeStartsWhereItsFirstDayStarts)
{
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // The C library caches the time zone, so it must be told to read the changed variable again.
    tzset();
    const QDate skipped(2018, 11, 4); // clocks went from 00:00 to 01:00
    // 00:30 does not exist on that day, so a valid result means the zone's rules are not available
    // and the test has nothing to check.
    if (QDateTime(skipped, QTime(0, 30), Qt::LocalTime).isValid()) {
        qputenv("TZ", savedTz);
        tzset();
        GTEST_SKIP() << "no time zone data for America/Sao_Paulo";
    }
    byText<QCheckBox>("任意日期")->setChecked(false);
    window->findChild<QDateEdit *>(QStringLiteral("createdFromEdit"))->setDate(skipped);
    window->findChild<QDateEdit *>(QStringLiteral("createdToEdit"))->setDate(skipped);
    KestroCore::DuplicateCriteria criteria;
    KestroCore::SearchFilter filter;
    window->collectCriteriaAndFilters(criteria, filter);
    // Turned into local times while the São Paulo zone still applies; after the switch back the
    // same milliseconds could read as another hour or day.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(filter.createdFromMs);
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(filter.createdToMs);
    qputenv("TZ", savedTz);
    tzset();
    EXPECT_EQ(start.date(), skipped);
    // There is no midnight on this day, so its first moment is 01:00. Its end is the usual
    // 23:59:59.999.
    EXPECT_EQ(start.time(), QTime(1, 0));
    EXPECT_EQ(end.date(), skipped);
    EXPECT_EQ(end.time(), QTime(23, 59, 59, 999));
}

} // namespace

// Long translations must widen a part rather than run under its edge: the
// scroll areas ask for their bodies' width, and a tag table's columns for
// the widgets in them, not only for their header texts.
TEST(RuleWidths, ScrollAreasAndTagTablesAskForTheWidthTheirContentNeeds)
{
    useTempSettings();
    // Created without a parent because setWidget hands it to the scroll area, which then deletes
    // it.
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->addWidget(new QCheckBox(QStringLiteral("A check box with a text as long as a German or Dutch one gets")));
    VerticalScrollArea scroll;
    scroll.setWidgetResizable(true);
    scroll.setWidget(body);
    EXPECT_GE(scroll.minimumSizeHint().width(), body->minimumSizeHint().width());

    TagTable table(namedTagFields({QStringLiteral("A tag name much longer than its header")}));
    // Calls the slot directly, since the table is made here without the page and its add button.
    // It supplies the single row the checks below look at.
    table.onAddTag();
    table.show();
    QCoreApplication::processEvents();
    auto *mode = qobject_cast<QComboBox *>(table.cellWidget(0, 1));
    ASSERT_NE(mode, nullptr);
    // Item 1 is the mode a new row starts on. Its text is lengthened after the row exists, so the
    // column has to be measured again to fit it.
    mode->setItemText(1, QStringLiteral("A match mode much longer than its header"));
    table.resizeColumnsToContents();
    EXPECT_GE(table.columnWidth(1), mode->sizeHint().width());
    auto *name = qobject_cast<QComboBox *>(table.cellWidget(0, 0));
    ASSERT_NE(name, nullptr);
    // The text's advance leaves out the combo's frame and arrow, so this is a lower bound: the
    // name as shown plus the other two columns must fit.
    EXPECT_GE(table.minimumSizeHint().width(),
              name->fontMetrics().horizontalAdvance(name->currentText()) + table.columnWidth(1) + table.columnWidth(2));
}
