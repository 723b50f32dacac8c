/*
 * Checks the theme service against the running QApplication: the palettes, the two style sheets,
 * the pixels fields are drawn with, the title bar calls and the fonts. The application palette,
 * sheet, style, title bar backend and interface language are shared by the whole process, so a
 * test sets the ones it needs through applyTheme, and the tests that do so end in the light theme.
 * Title bar calls go to a recorder that stands in as backend while it lives and are compared, in
 * order, with a fixed list.
 */
#include "platform/titlebar.h"
#include "services/language.h"
#include "services/theme.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

using Call = std::tuple<quintptr, int, quint32>;

// Stands in for a window system that colours title bars per window.
class RecordingTitleBar : public KestroPlatform::TitleBarBackend
{
public:
    RecordingTitleBar() { KestroPlatform::setTitleBarBackendForTesting(this); }
    // The backend is held by pointer, so it must be taken out before this object dies; otherwise a
    // later theme change would call into a destroyed recorder.
    ~RecordingTitleBar() override { KestroPlatform::setTitleBarBackendForTesting(nullptr); }
    bool wantsAttributes() const override { return true; }
    void setAttribute(quintptr window, int attribute, quint32 value) override
    {
        calls.emplace_back(window, attribute, value);
    }
    // Keeps the order of recording, which matters because the lists are compared element by
    // element. winId() creates a native window when there is none yet, so ask only about widgets
    // that were shown.
    std::vector<Call> callsFor(const QWidget *w) const
    {
        std::vector<Call> out;
        for (const Call &c : calls) {
            if (std::get<0>(c) == quintptr(w->winId()))
                out.push_back(c);
        }
        return out;
    }
    std::vector<Call> calls;
};

// The four calls one window must get, in this order. The dark 0x353535 is the Window colour of the
// dark palette, since 0x35 is 53.
std::vector<Call> expectedFor(const QWidget *w, bool dark)
{
    const quintptr h = quintptr(w->winId());
    if (dark)
        return { { h, 20, 1 }, { h, 19, 1 }, { h, 35, 0x353535 }, { h, 36, 0xFFFFFF } };
    return { { h, 20, 0 }, { h, 19, 0 }, { h, 35, 0xF0F0F0 }, { h, 36, 0 } };
}

// A resource that can't be opened gives an empty string, which callers have to rule out
// themselves. Text mode turns CRLF into LF, so searches that span several lines match either way.
QString resourceText(const char *name)
{
    QFile f(QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()) : QString();
}

// Relative luminance from 0 for black to 1 for white: each sRGB channel is made linear first, then
// weighted. The weights add up to 1.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Contrast ratio, the same whichever colour comes first. Equal colours give 1, and black on white
// gives (1 + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The sheet as applyTheme is expected to install it. The font list depends on the interface
// language at the moment of the call, so compare before the language changes.
QString appliedSheet(const char *name)
{
    return resourceText(name).replace(QLatin1String("@interface-fonts@"), interfaceFontFamilies(currentUiLanguage()));
}

} // namespace

TEST(Theme, DarkPaletteRoles)
{
    const QPalette p = darkPalette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        EXPECT_EQ(p.color(group, QPalette::Window), QColor(53, 53, 53));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(127, 127, 127));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(127, 127, 127));
    // Without a group, color() reads the palette's current group, which is Active in a fresh
    // palette.
    EXPECT_EQ(p.color(QPalette::Base), QColor(35, 35, 35));
    EXPECT_EQ(p.color(QPalette::Highlight), QColor(42, 130, 218));
    EXPECT_EQ(p.color(QPalette::HighlightedText), QColor(0, 0, 0));
    EXPECT_EQ(p.color(QPalette::BrightText), QColor(255, 0, 0));
    EXPECT_EQ(p.color(QPalette::Mid), QColor(80, 80, 80));
    // Disabled fields and labels are told apart from enabled ones.
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText), QColor(127, 127, 127));
    // A disabled field takes the window's 53 instead of the 35 of an enabled one, so it loses its
    // own fill.
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), p.color(QPalette::Window));
    EXPECT_NE(p.color(QPalette::Active, QPalette::Base), p.color(QPalette::Disabled, QPalette::Base));
    // Secondary texts use dark; it must stand out from the window.
    EXPECT_GT(p.color(QPalette::Dark).lightness() - p.color(QPalette::Window).lightness(), 80);
}

// Turns the dark sheet into the light one by swapping the listed literals, then demands equality.
// A rule added to or changed in one sheet alone fails here; a new intended colour difference needs
// its own pair in the list.
TEST(Theme, StyleSheetsAreOnePairWithEverySelector)
{
    const QString light = resourceText(":/resources/theme.qss");
    QString dark = resourceText(":/resources/theme-dark.qss");
    ASSERT_FALSE(light.isEmpty());
    ASSERT_FALSE(dark.isEmpty());
    const std::vector<std::pair<const char *, const char *>> literals = {
        { "#e57373", "#c0392b" },
        { "1px solid #8b4545", "1px solid #e0a5a5" },
        { "rgba(255, 255, 255, 0.12)", "rgba(255, 255, 255, 0.15)" },
        { "rgba(30, 40, 55, 0.92)", "rgba(255, 255, 255, 0.92)" },
        { "background: #3a3a3a", "background: #ffffff" },
        { "1px solid #8a8a8a", "1px solid #808080" },
        { "background: #2a2a2a", "background: #f0f0f0" },
        { "border-color: #4a4a4a", "border-color: #c4c4c4" },
    };
    for (const auto &[d, l] : literals) {
        // Counted before the swap, which replaces every occurrence. A count of 0 means the pair is
        // out of date, and 2 or more that the literal is too short to name one rule.
        EXPECT_EQ(dark.count(QLatin1String(d)), 1) << d;
        dark.replace(QLatin1String(d), QLatin1String(l));
    }
    EXPECT_EQ(dark, light);
    // Indicators get an edge of the text colour, which reads on either base.
    EXPECT_TRUE(light.contains(QLatin1String("QCheckBox::indicator, QGroupBox::indicator, QAbstractItemView::indicator {\n"
                                             "    width: 13px;\n    height: 13px;\n    border: 1px solid palette(text);")));
    for (const char *image : {":/resources/indicator-check.svg", ":/resources/indicator-partial.svg",
                              ":/resources/indicator-dot.svg"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(image))) << image;

    // Searching the light sheet is enough, as the dark one was just shown to match it. The
    // trailing " {" in some entries asks for the plain rule: "#WizardStepRow {" is not satisfied
    // by "#WizardStepRow:focus".
    const char *selectors[] = {
        "* {", "#BrandBadge", "#BrandTitle", "QScrollArea#OptionsScroll", "QWidget#ScanAdvancedOptionsInner",
        "QLabel#ScanAdvancedFormLabel", "#SummaryLabel", "#StatusLabel, #SecondaryHintLabel",
        "QLabel#OptionsPageTitle", "QLabel#OptionsSectionTitle", "QListWidget#OptionsNavList",
        "QPushButton#PrimaryButton {", "QPushButton#PrimaryButton:disabled", "QPushButton#DangerButton {",
        "QPushButton#DangerButton:hover", "QPushButton#AccentButton", "QProgressBar::chunk", "#PreviewCanvas",
        "#WizardSidebar", "#WizardSectionTitle", "#WizardStepRow {", "#WizardStepRow[activeStep=\"true\"] {",
        "#WizardStepNum {", "#WizardStepRow[activeStep=\"true\"] #WizardStepNum",
        "#WizardStepTitle {", "#WizardStepRow[activeStep=\"true\"] #WizardStepTitle", "#WizardStepRow:focus",
        "#WizardStepRow[activeStep=\"true\"]:focus", "#WizardPageTitle", "#WizardPageHint",
        "QStackedWidget#WizardPages", "QPushButton[sidebarLink=\"true\"]", "QFrame[optCard=\"true\"] {",
        "QFrame[optCard=\"true\"][active=\"true\"]", "QFrame#SearchRuleSection", "#SearchRuleSectionHeader",
        "#SearchRuleHeaderIcon, #SearchRuleHeaderTitle", "#SearchRuleSectionHelp {", "#SearchRuleSectionHelp:hover",
        "#SearchRuleSectionScroll > QWidget#qt_scrollarea_viewport", "#SearchRuleSectionBody",
        "QLabel#SearchRuleGroupIcon", "QFrame#SearchRuleDivider", "QLabel#SearchRuleSubTitle", "#SearchRulesWrap",
        "QTabWidget#SearchModeTabs QStackedWidget", "QScrollArea#SearchModeScroll > QWidget#qt_scrollarea_viewport",
        "QWidget#SearchModePage", "QLabel#ModeTabHintLabel", "QTabWidget#SearchModeTabs::pane {",
        "QTreeView#DuplicateFilesTree QHeaderView::section", "QTreeView#DuplicateFilesTree {",
        "#ScanLocationSplitter::handle:horizontal", "QPushButton#LocationTreeAddButton {",
        "QPushButton#LocationTreeAddButton:hover", "#ScanProgressFooter", "@interface-fonts@",
    };
    for (const char *s : selectors)
        EXPECT_TRUE(light.contains(QLatin1String(s))) << s;
}

TEST(Theme, ApplyingSwitchesPaletteAndSheetOnOneFusionStyle)
{
    ensureFusionStyle();
    // QPointer becomes null when the style is destroyed, which is how a replacement is noticed
    // further down.
    const QPointer<QStyle> fusion = QApplication::style();
    ASSERT_FALSE(fusion.isNull());
    EXPECT_EQ(fusion->objectName().toLower(), QStringLiteral("fusion"));

    applyTheme(QStringLiteral("dark"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(53, 53, 53));
    EXPECT_EQ(qApp->styleSheet(), appliedSheet(":/resources/theme-dark.qss"));

    applyTheme(QStringLiteral("Dark")); // the setting is matched exactly
    // The theme was dark until this call, so a call that merely ignored the unknown name would
    // fail here; it has to fall back to light.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), lightPalette().color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), lightPalette().color(QPalette::Base));
    EXPECT_EQ(qApp->styleSheet(), appliedSheet(":/resources/theme.qss"));

    // Setting a style deletes the one it replaces: a live pointer proves
    // no theme change installed a new Fusion.
    applyTheme(QStringLiteral("dark"));
    ensureFusionStyle();
    EXPECT_FALSE(fusion.isNull());

    QLabel label(QStringLiteral("重复文件"));
    // The sheet's font reaches a widget when it is polished, and this does that without showing
    // the label. families() then gives the fonts asked for, not the one found on the machine.
    label.ensurePolished();
    EXPECT_TRUE(label.font().families().contains(QStringLiteral("Noto Sans CJK SC")));
    applyTheme(QStringLiteral("light"));
}

// Seen in the dark theme: fields of the rule panels were #232323 on #232323
// with a #262626 edge. The pixels as drawn, in a panel as the rule pages
// style it, in both themes.
TEST(Theme, FieldsStandOutFromThePanelAndDisabledOnesLookDisabled)
{
    for (const char *theme : {"dark", "light"}) {
        applyTheme(QLatin1String(theme));
        QFrame panel;
        // The sheet's panel rules select by this object name; without it the frame would be drawn
        // as an ordinary one and the pixels would say nothing about the rule pages.
        panel.setObjectName(QStringLiteral("SearchRuleSection"));
        auto *layout = new QHBoxLayout(&panel);
        // The margins and the spacing leave bare panel around each field, which the samples at (4,
        // 4) and 3 pixels left of a field rely on.
        layout->setContentsMargins(12, 12, 12, 12);
        layout->setSpacing(12);
        auto *edit = new QLineEdit;
        auto *spin = new QSpinBox;
        auto *combo = new QComboBox;
        combo->addItem(QStringLiteral("B"));
        auto *disabled = new QLineEdit;
        disabled->setEnabled(false);
        // The list type is spelled out because the pointers are of different classes and none
        // could be deduced. The layout makes the fields children of the panel, which deletes them
        // at the end of each pass.
        for (QWidget *w : std::initializer_list<QWidget *>{edit, spin, combo, disabled})
            layout->addWidget(w);
        panel.resize(560, 60);
        panel.show();
        // Lets the layout place the fields before the grab; their positions are used to find the
        // pixels.
        QCoreApplication::processEvents();
        const QImage image = panel.grab().toImage();
        // Samples at half the widget's height, dx pixels from its left edge: 0 is the border, 3
        // the fill and -3 the panel outside. Widget coordinates serve as image coordinates, which
        // holds at a device pixel ratio of 1.
        const auto pixel = [&image](const QWidget *w, int dx) {
            return image.pixelColor(w->x() + dx, w->y() + w->height() / 2);
        };
        const QColor background = image.pixelColor(4, 4);
        for (const QWidget *w : std::initializer_list<const QWidget *>{edit, spin, combo}) {
            EXPECT_GE(contrast(pixel(w, 0), background), 3.0)
                << theme << " " << w->metaObject()->className() << " edge " << qPrintable(pixel(w, 0).name());
            // Shows that the border begins exactly at x(), so the contrast above was measured on
            // the field's edge.
            EXPECT_EQ(pixel(w, -3), background) << theme;
        }
        if (QLatin1String(theme) == QLatin1String("dark")) {
            EXPECT_NE(pixel(edit, 3), background) << "a fill of its own on the dark panel";
        }
        EXPECT_NE(pixel(disabled, 3), pixel(edit, 3)) << theme;
        // The edge of a disabled field must be weaker than that of an enabled one, not just
        // different.
        EXPECT_LT(contrast(pixel(disabled, 0), background), contrast(pixel(edit, 0), background)) << theme;
        // Links are text: the "?" of every panel must read on the base.
        EXPECT_GE(contrast(QApplication::palette().color(QPalette::Link), QApplication::palette().color(QPalette::Base)),
                  4.5)
            << theme;
    }
    applyTheme(QStringLiteral("light"));
}

TEST(Theme, TitleBarsFollowTheThemeOnVisibleWindowsOnly)
{
    RecordingTitleBar titleBars;
    QWidget shown;
    QWidget hidden;
    shown.show();
    applyTheme(QStringLiteral("dark"));
    EXPECT_EQ(titleBars.callsFor(&shown), expectedFor(&shown, true));
    // Drops the dark calls, so that the next comparison can cover the whole record: a single call
    // for the hidden window would break it.
    titleBars.calls.clear();
    applyTheme(QStringLiteral("light"));
    EXPECT_EQ(titleBars.calls, expectedFor(&shown, false));

    titleBars.calls.clear();
    QWidget child(&shown);
    // Neither a child widget, which has no title bar, nor a null pointer may lead to a call.
    applyTitleBarTheme(&child, true);
    applyTitleBarTheme(nullptr, true);
    EXPECT_TRUE(titleBars.calls.empty());
    EXPECT_FALSE(hidden.isVisible());
}

// On a window system that draws its own title bars no filter may sit in
// the way of every event of the application.
TEST(Theme, NoHookIsInstalledWhereTheBackendWantsNothing)
{
    // A hook object owned by the application would raise this count. No recorder is registered
    // here, so the platform's own backend is asked.
    const qsizetype before = qApp->children().size();
    installShowCaptionHook();
    EXPECT_EQ(qApp->children().size(), before);
}

TEST(Theme, TheHookColoursEveryWindowWhenShown)
{
    // Must come before the install, because a backend that wants no attributes gets no hook.
    RecordingTitleBar titleBars;
    installShowCaptionHook();
    installShowCaptionHook(); // a second install must not double the calls
    applyTheme(QStringLiteral("dark"));
    // The box does not exist yet, so whatever is recorded from here on comes from showing it. Two
    // filters would give eight calls instead of four.
    titleBars.calls.clear();
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("m"));
    box.show();
    EXPECT_EQ(titleBars.callsFor(&box), expectedFor(&box, true));
    box.hide();
    // The theme changes while the box is hidden, and hidden windows are passed over; showing it
    // again has to bring the new colours.
    applyTheme(QStringLiteral("light"));
    titleBars.calls.clear();
    box.show();
    EXPECT_EQ(titleBars.callsFor(&box), expectedFor(&box, false));
    box.hide();

    // The platform's own backend wants nothing, so no handle is made.
    KestroPlatform::setTitleBarBackendForTesting(nullptr);
    QWidget plain;
    applyTitleBarTheme(&plain, true);
    EXPECT_FALSE(plain.testAttribute(Qt::WA_WState_Created));
    KestroPlatform::setTitleBarBackendForTesting(&titleBars);
}

// fontconfig draws Han characters in whichever CJK variant comes first, so
// each CJK language must name its own, or Taiwan's texts get mainland forms.
TEST(Theme, EachInterfaceLanguageDrawsInItsOwnFontVariant)
{
    ensureFusionStyle();
    // A copy, since currentUiLanguage() returns a reference that the loops assign through.
    const QString saved = currentUiLanguage();
    const struct {
        const char *language;
        const char *family;
    } cases[] = {
        {"zh_CN", "Noto Sans CJK SC"},
        {"zh_TW", "Noto Sans CJK TC"},
        {"ja_JP", "Noto Sans CJK JP"},
        {"ko_KR", "Noto Sans CJK KR"},
    };
    for (const auto &c : cases) {
        // The language goes first because applyTheme writes its font list into the sheet. The
        // theme is light on every pass, so the sheet has to be renewed even when only the language
        // changed.
        currentUiLanguage() = QLatin1String(c.language);
        applyTheme(QStringLiteral("light"));
        EXPECT_TRUE(interfaceFontFamilies(currentUiLanguage()).startsWith(u'"' + QLatin1String(c.family) + u'"'));
        QLabel label(QStringLiteral("重複檔案，"));
        label.ensurePolished();
        // QFontInfo reports the font really chosen, so this needs the four CJK families installed;
        // a missing one shows up as its substitute.
        EXPECT_EQ(QFontInfo(label.font()).family(), QLatin1String(c.family)) << c.language;
    }
    for (const char *latin : {"en_US", "de_DE", "pt_BR"}) {
        currentUiLanguage() = QLatin1String(latin);
        applyTheme(QStringLiteral("dark"));
        QLabel label(QStringLiteral("Duplicate files"));
        label.ensurePolished();
        EXPECT_FALSE(QFontInfo(label.font()).family().contains(QLatin1String("CJK"))) << latin;
    }
    // Restored before the theme, so that the sheet left for later tests names the fonts of the
    // original language.
    currentUiLanguage() = saved;
    applyTheme(QStringLiteral("light"));
}
