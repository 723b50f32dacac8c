/*
 * Builds a complete main window for each test and operates its four search mode tabs: the tag
 * tables, the content choice and the rule check boxes. Most widgets are found by the text they
 * show, passed through trText, so the language has to be set before the window is made. The
 * lookups return null when nothing matches, which is why tests assert on the result before using
 * it. Tag tables are judged mainly by the rules that tagRulesFromTable reads from them.
 */
#include "app/kestro.h"

#include "services/appsettings.h"
#include "services/language.h"
#include "tests/support/tempdatadir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Must run before a window is created, so that the settings are first used when the temporary
// folder and the names are in place.
void useTempSettings()
{
    // A static local is set up on the first call only and lasts until the program ends, so the
    // tests share one folder. The lambda puts the application names in place before the folder
    // object is constructed.
    static TempDataDir home = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("Kestro"));
        QCoreApplication::setApplicationName(QStringLiteral("Kestro"));
        return TempDataDir();
    }();
    // Set again on each call, so a test starts with this language whatever ran before it.
    AppSettings::instance().uiLanguage = QStringLiteral("zh_CN");
}

// Each test gets its own window, which is why the tests can rely on default rows and default check
// states.
class ModePagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useTempSettings();
        window = std::make_unique<Kestro>();
    }

    QTabWidget *tabs() const { return window->findChild<QTabWidget *>(QStringLiteral("SearchModeTabs")); }

    // Returns the first widget of type T whose text equals the translated text, or null. Texts
    // need to be distinct within one widget type for this to find the intended one.
    template <typename T> T *byText(const char *text) const
    {
        for (T *widget : window->findChildren<T *>())
            if (widget->text() == trText(text))
                return widget;
        return nullptr;
    }

    // Finds the group box by its translated title and returns the first table inside it, or null
    // if no title matches.
    QTableWidget *tagTable(const char *groupTitle) const
    {
        for (QGroupBox *box : window->findChildren<QGroupBox *>())
            if (box->title() == trText(groupTitle))
                return box->findChild<QTableWidget *>();
        return nullptr;
    }

    // Column 0 holds the tag name and column 1 the mode. The result is null if the cell holds some
    // other widget or none.
    static QComboBox *cell(QTableWidget *table, int row, int column)
    {
        return qobject_cast<QComboBox *>(table->cellWidget(row, column));
    }

    // The button is wrapped in a holder widget in column 2, so it has to be searched for below the
    // cell widget.
    static QPushButton *removeButton(QTableWidget *table, int row)
    {
        return table->cellWidget(row, 2)->findChild<QPushButton *>();
    }

    // Lists the names as rules, not as cells, so rows that are blank or ignored do not appear in
    // it.
    static QStringList names(QTableWidget *table)
    {
        QStringList result;
        for (const KestroCore::TagRule &rule : tagRulesFromTable(table))
            result << rule.name;
        return result;
    }

    std::unique_ptr<Kestro> window;
};

TEST_F(ModePagesTest, ModeNameFollowsTheTabAndIsEmptyWithoutOne)
{
    ASSERT_NE(tabs(), nullptr);
    ASSERT_EQ(tabs()->count(), 4);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    const char *expected[] = {"常规模式", "图片模式", "音频模式", "视频模式"};
    // Goes from the last tab to the first. Tab 0 is already current, so counting upwards would
    // begin with a step that changes nothing.
    for (int index = 3; index >= 0; --index) {
        tabs()->setCurrentIndex(index);
        EXPECT_EQ(window->currentModeName(), trText(expected[index])) << index;
    }

    QList<QWidget *> pages;
    while (tabs()->count() > 0) {
        // Removing a tab does not delete its page, so the pages are collected here and deleted at
        // the end of the test.
        pages << tabs()->widget(0);
        tabs()->removeTab(0);
    }
    // With no tab left the index is -1, and the mode name must not be looked up with it.
    EXPECT_EQ(tabs()->currentIndex(), -1);
    EXPECT_TRUE(window->currentModeName().isEmpty());
    qDeleteAll(pages);
}

TEST_F(ModePagesTest, DefaultTagRowsBecomeMustMatchRulesInTableOrder)
{
    QTableWidget *image = tagTable("图片标签");
    QTableWidget *audio = tagTable("音频文件标签");
    QTableWidget *video = tagTable("视频文件标签");
    ASSERT_TRUE(image && audio && video);
    EXPECT_EQ(names(image), (QStringList{QStringLiteral("Date/Time taken"), QStringLiteral("Make"),
                                         QStringLiteral("Model"), QStringLiteral("Description"),
                                         QStringLiteral("UserComment")}));
    // Three of the audio names are translated and the last is fixed English text, so only those
    // three go through trText.
    EXPECT_EQ(names(audio),
              (QStringList{trText("艺术家"), trText("标题"), trText("专辑"), QStringLiteral("Track Number")}));
    EXPECT_EQ(names(video),
              (QStringList{QStringLiteral("Title"), QStringLiteral("Recorded Date"), QStringLiteral("Director")}));
    for (const KestroCore::TagRule &rule : tagRulesFromTable(image))
        EXPECT_EQ(rule.mode, KestroCore::TagRuleMode::MustMatch);
    // The combos of the default rows offer ten names, while a row added by the button offers
    // seven, as a later test shows.
    EXPECT_EQ(cell(image, 0, 0)->count(), 10);
    // A null table is allowed and gives an empty list.
    EXPECT_TRUE(tagRulesFromTable(nullptr).isEmpty());
}

TEST_F(ModePagesTest, BlankAndIgnoredRowsGiveNoRuleAndShowOnlyKeepsItsMode)
{
    QTableWidget *table = tagTable("视频文件标签");
    ASSERT_NE(table, nullptr);
    // Names are trimmed before use: three blanks leave nothing and give no rule, and "  My tag "
    // becomes "My tag". With row 1 ignored, one of the three rows remains.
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
    // The inserted row pushes the others down by one, so the valid rule now comes from row 3 and
    // must still be found.
    table->setCellWidget(0, 0, new QLabel(QStringLiteral("Title")));
    EXPECT_EQ(tagRulesFromTable(table).size(), 1);
}

TEST_F(ModePagesTest, AddAndRemoveButtonsChangeExactlyTheirRow)
{
    QTableWidget *table = tagTable("图片标签");
    ASSERT_NE(table, nullptr);
    QPushButton *add = nullptr;
    // The search starts at the table's parent, which keeps it near this table and away from the
    // other tag groups.
    for (QPushButton *button : table->parentWidget()->findChildren<QPushButton *>())
        if (button->text() == trText("+ 添加"))
            add = button;
    ASSERT_NE(add, nullptr);
    add->click();
    // The five default rows plus the new one, which is appended at the end.
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(cell(table, 5, 0)->count(), 7);
    EXPECT_EQ(cell(table, 5, 0)->currentText(), QStringLiteral("Date/Time taken"));
    EXPECT_EQ(cell(table, 5, 1)->currentIndex(), 1);

    removeButton(table, 0)->click(); // Date/Time taken
    // Widgets released with deleteLater only go away when their deferred events are handled.
    // Sending them here does so without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After the first removal the rows are Make, Model, Description, UserComment and the added
    // one, so number 2 is Description. A button that remembered its original row, 3, would remove
    // UserComment instead.
    removeButton(table, 2)->click(); // Description, after a row above it went
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(names(table), (QStringList{QStringLiteral("Make"), QStringLiteral("Model"),
                                         QStringLiteral("UserComment"), QStringLiteral("Date/Time taken")}));

    // A button in no row removes nothing.
    QPushButton stray;
    EXPECT_EQ(rowOfButton(table, &stray), -1);
    // A button that sits in another table counts as not found, even though it has a row there.
    EXPECT_EQ(rowOfButton(tagTable("音频文件标签"), removeButton(table, 0)), -1);
}

// The three boxes act as one choice. Two things depend on it separately: whether the percentage
// can be edited and whether the card is marked.
TEST_F(ModePagesTest, SimilarContentEnablesTheSimilaritySpinAndMarksTheCard)
{
    auto *same = byText<QCheckBox>("相同内容");
    auto *similar = byText<QCheckBox>("相似内容");
    auto *ignore = byText<QCheckBox>("忽略内容");
    ASSERT_TRUE(same && similar && ignore);
    QSpinBox *spin = nullptr;
    // The percentage field has no text of its own to search for, so it is recognised by its
    // suffix.
    for (QSpinBox *box : window->findChildren<QSpinBox *>())
        if (box->suffix() == QStringLiteral(" %"))
            spin = box;
    ASSERT_NE(spin, nullptr);
    QWidget *card = similar->parentWidget();
    EXPECT_TRUE(card->property("optCard").toBool());

    EXPECT_TRUE(same->isChecked());
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_FALSE(card->property("active").toBool());
    EXPECT_EQ(spin->value(), 90);

    // click() goes through the same path as a user's click, so the box that was checked before is
    // released.
    similar->click();
    EXPECT_FALSE(same->isChecked());
    EXPECT_TRUE(spin->isEnabled());
    EXPECT_TRUE(card->property("active").toBool());

    similar->click(); // the checked one stays checked
    EXPECT_TRUE(similar->isChecked());

    ignore->click();
    // The card is marked for either choice other than "same", but the percentage is editable only
    // for "similar".
    EXPECT_TRUE(card->property("active").toBool());
    EXPECT_FALSE(spin->isEnabled());

    same->click();
    EXPECT_FALSE(card->property("active").toBool());
    EXPECT_FALSE(spin->isEnabled());
}

TEST_F(ModePagesTest, RuleChecksEnableTheirValueWidget)
{
    auto *check = byText<QCheckBox>("按摄制时间分组");
    ASSERT_NE(check, nullptr);
    QSpinBox *spin = nullptr;
    // The field is recognised by its maximum, since a spin box has no label text of its own.
    for (QSpinBox *box : window->findChildren<QSpinBox *>())
        if (box->maximum() == 86400)
            spin = box;
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 25);
    EXPECT_FALSE(spin->isEnabled());
    check->setChecked(true);
    EXPECT_TRUE(spin->isEnabled());
}

TEST_F(ModePagesTest, TabHeightIsClampedToItsBounds)
{
    // Lets pending timers and layout events run first, so that the heights are measured after the
    // window has settled.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    for (int index = 0; index < 4; ++index) {
        tabs()->setCurrentIndex(index);
        EXPECT_GE(tabs()->height(), 88) << index;
        EXPECT_LE(tabs()->height(), 420) << index;
        // Equal minimum and maximum mean that the height is fixed for the current page and cannot
        // be stretched by the layout.
        EXPECT_EQ(tabs()->minimumHeight(), tabs()->maximumHeight()) << index;
    }
}

} // namespace
