/*
 * Builds the wizard's sidebar and the titled frame around a page. One table supplies the step
 * titles and hints, and its order gives the zero-based index that stepRequested, setActiveStep,
 * setStepsEnabled and stepHint share. A click or key press on a row runs its callback, which only
 * emits stepRequested; the mark moves when setActiveStep is called. Start and Stop are created
 * without connections and handed out through getters.
 */
#include "app/wizardsidebar.h"

#include "app/kestro.h"

#include "services/appsettings.h"
#include "services/language.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

struct WizardStep {
    const char *title;
    const char *hint;
};
// The macros only mark the strings for translation in the context "Kestro"; the table keeps the
// source text, and trText is applied at each use. Adding an entry adds a row and a valid index,
// since the count below is derived from the table.
const WizardStep kWizardSteps[] = {
    { QT_TRANSLATE_NOOP("Kestro", "选择位置"), QT_TRANSLATE_NOOP("Kestro", "请选择要扫描的位置") },
    { QT_TRANSLATE_NOOP("Kestro", "匹配规则"), QT_TRANSLATE_NOOP("Kestro", "配置规则后点击「开始扫描」") },
    { QT_TRANSLATE_NOOP("Kestro", "预览清理"), QT_TRANSLATE_NOOP("Kestro", "勾选重复项并进行清理") },
};
constexpr int kWizardStepCount = int(sizeof(kWizardSteps) / sizeof(kWizardSteps[0]));

// A style sheet rule that selects on a property is not evaluated again when the property changes,
// so the widget has to be unpolished and polished for the new look to show.
void repolish(QWidget *widget)
{
    if (QStyle *style = widget->style()) {
        style->unpolish(widget);
        style->polish(widget);
        widget->update();
    }
}

} // namespace

// One clickable step of the sidebar; the style sheets mark the current one
// through the property "activeStep".
class WizardStepRow : public QFrame
{
public:
    WizardStepRow(int number, const QString &title, QWidget *parent)
        : QFrame(parent)
    {
        setObjectName(QStringLiteral("WizardStepRow"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 8, 10, 8);
        layout->setSpacing(12);
        numberLabel = new QLabel(QString::number(number), this);
        numberLabel->setObjectName(QStringLiteral("WizardStepNum"));
        numberLabel->setFixedSize(30, 30);
        numberLabel->setAlignment(Qt::AlignCenter);
        // Mouse events pass through both labels to the row, which then handles a click anywhere on
        // it, under its own cursor.
        numberLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        titleLabel = new QLabel(title, this);
        titleLabel->setObjectName(QStringLiteral("WizardStepTitle"));
        titleLabel->setWordWrap(true);
        titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(numberLabel, 0, Qt::AlignTop);
        layout->addWidget(titleLabel, 1);
        setActive(false);
    }
    ~WizardStepRow() override = default;

    void setActive(bool active)
    {
        // An unset property reads as false, so a new row counts as inactive. Returning early
        // spares the three repolishes when setActiveStep goes over rows whose state stays the
        // same.
        if (property("activeStep").toBool() == active)
            return;
        setProperty("activeStep", active);
        repolish(this);
        // The labels are restyled as well, since rules for them may depend on the property of the
        // row around them.
        repolish(numberLabel);
        repolish(titleLabel);
    }

    // Set by the sidebar after construction. It may be empty, and calling an empty std::function
    // throws, hence the checks before each call.
    std::function<void()> callback;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && isEnabled()) {
            setFocus(Qt::MouseFocusReason);
            // The base handler still runs after the callback, so the callback must not delete the
            // row directly.
            if (callback)
                callback();
        }
        QFrame::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        // Return and Enter are separate keys: the main one and the one on the keypad. Accepting
        // the event keeps it from going on to the parent widgets.
        if (isEnabled() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            if (callback)
                callback();
            event->accept();
            return;
        }
        QFrame::keyPressEvent(event);
    }

private:
    QLabel *numberLabel = nullptr;
    QLabel *titleLabel = nullptr;
};

WizardSidebar::WizardSidebar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("WizardSidebar"));
    setFixedWidth(180);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 16, 14, 16);
    layout->setSpacing(10);

    auto *brandRow = new QHBoxLayout;
    auto *logo = new QLabel(this);
    logo->setFixedSize(36, 36);
    const QPixmap logoPixmap = makeAppIcon().pixmap(36, 36);
    if (!logoPixmap.isNull())
        logo->setPixmap(logoPixmap);
    brandRow->addWidget(logo, 0);
    auto *brandTitle = new QLabel(QStringLiteral("Kestro"), this);
    brandTitle->setObjectName(QStringLiteral("BrandTitle"));
    brandRow->addWidget(brandTitle, 1);
    layout->addLayout(brandRow);

    auto *badge = new QLabel(this);
    badge->setObjectName(QStringLiteral("BrandBadge"));
    badge->setAlignment(Qt::AlignCenter);
    if (AppSettings::instance().portable)
        badge->setText(trText(" · 便携"));
    // The style sheet frames the badge; an empty frame would look broken.
    badge->setVisible(!badge->text().isEmpty());
    layout->addWidget(badge, 0);
    layout->addSpacing(8);

    auto *sectionTitle = new QLabel(trText("重复文件清理"), this);
    sectionTitle->setObjectName(QStringLiteral("WizardSectionTitle"));
    // The sidebar's width is fixed; a longer name takes a second line.
    sectionTitle->setWordWrap(true);
    layout->addWidget(sectionTitle);

    // Rows count from 1 for the reader and from 0 in code: the third shows "3", takes its title
    // from kWizardSteps[2] and emits stepRequested(2). The number is captured by value because the
    // loop variable is gone by the time of a click.
    for (int number = 1; number <= kWizardStepCount; ++number) {
        auto *row = new WizardStepRow(number, trText(kWizardSteps[number - 1].title), this);
        row->callback = [this, number] { emit stepRequested(number - 1); };
        rows.append(row);
        layout->addWidget(row, 0);
    }
    // The stretch takes the spare height, which keeps the two buttons at the bottom.
    layout->addStretch(1);

    start = new QPushButton(trText("开始扫描"), this);
    start->setObjectName(QStringLiteral("PrimaryButton"));
    start->setMinimumHeight(40);
    layout->addWidget(start);
    stop = new QPushButton(trText("停止"), this);
    stop->setObjectName(QStringLiteral("stopButton"));
    // Nothing has been started yet; enabling it is up to the holder of stopButton().
    stop->setEnabled(false);
    stop->setMinimumHeight(36);
    layout->addWidget(stop);
}

WizardSidebar::~WizardSidebar() = default;

QString WizardSidebar::stepHint(int index)
{
    // With three steps, 0 to 2 give a hint, while -1 and 3 give an empty string.
    return index >= 0 && index < kWizardStepCount ? trText(kWizardSteps[index].hint) : QString();
}

// An index outside the rows clears every mark and moves no focus. No stepRequested is emitted, so
// a handler of that signal can call this without a loop.
void WizardSidebar::setActiveStep(int index)
{
    for (int k = 0; k < rows.size(); ++k) {
        WizardStepRow *row = rows.at(k);
        row->setActive(k == index);
        if (k == index && row->isEnabled())
            row->setFocus(Qt::OtherFocusReason);
    }
}

void WizardSidebar::setStepsEnabled(bool enabled, int keepEnabled)
{
    // The default of -1 matches no row. With (false, 1) only the second row stays usable; with
    // (true, 1) all of them are.
    for (int k = 0; k < rows.size(); ++k)
        rows.at(k)->setEnabled(enabled || k == keepEnabled);
}

QWidget *makeWizardPage(QWidget *body, const QString &title, const QString &hint)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(8);
    auto *titleLabel = new QLabel(title, page);
    titleLabel->setObjectName(QStringLiteral("WizardPageTitle"));
    auto *hintLabel = new QLabel(hint, page);
    hintLabel->setObjectName(QStringLiteral("WizardPageHint"));
    hintLabel->setWordWrap(true);
    layout->addWidget(titleLabel, 0);
    layout->addWidget(hintLabel, 0);
    // Adding the body to the layout makes the page its parent, so it is deleted with the page. Its
    // stretch of 1 gives it the height that title and hint leave.
    layout->addWidget(body, 1);
    return page;
}
