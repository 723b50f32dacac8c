/*
 * Builds the framed sections of the rule pages from plain Qt widgets. A section starts with
 * makeSectionBody, is filled through addRuleGroup and indentedRow, and ends with finishSection,
 * which hands the body to makeRuleSection for its header and scroll area. Widgets are often made
 * without a parent and get their owner when a layout or the scroll area takes them, so a body that
 * never reaches finishSection stays with its caller. The help controls all show their text through
 * showHelpTip, whether reached by mouse or by key.
 */
#include "app/rulesection.h"

#include "services/language.h"

#include <algorithm>

#include <QFrame>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>
#include <QToolButton>
#include <QVBoxLayout>

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    // With no horizontal bar, whatever is wider than the viewport cannot be reached, so
    // minimumSizeHint has to reserve the full width.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    if (const QWidget *body = widget()) {
        // The vertical bar's width is counted even while the bar is hidden, so its appearing
        // covers nothing. A body of 300 with a bar of 14 and no frame needs 314. Only the width is
        // raised; the height may still shrink, because that direction scrolls.
        const int needed = body->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        hint.setWidth(std::max(hint.width(), needed));
    }
    return hint;
}

QFrame *makeRuleSection(const QString &title, const QString &iconText, const QString &helpText, QWidget *body)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("SearchRuleSection"));
    frame->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QWidget(frame);
    header->setObjectName(QStringLiteral("SearchRuleSectionHeader"));
    header->setFixedHeight(34);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(10, 0, 8, 0);
    auto *icon = new QLabel(iconText, header);
    icon->setObjectName(QStringLiteral("SearchRuleHeaderIcon"));
    headerLayout->addWidget(icon);
    auto *titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("SearchRuleHeaderTitle"));
    headerLayout->addWidget(titleLabel, 1);
    auto *help = new QToolButton(header);
    help->setObjectName(QStringLiteral("SearchRuleSectionHelp"));
    help->setText(QStringLiteral("?"));
    help->setFixedSize(22, 22);
    help->setToolTip(helpText);
    // The button is sender and context at once, so the connection ends together with the pointer
    // the lambda holds.
    QObject::connect(help, &QToolButton::clicked, help, [help] { showHelpTip(help); });
    headerLayout->addWidget(help);

    body->setObjectName(QStringLiteral("SearchRuleSectionBody"));
    auto *scroll = new VerticalScrollArea(frame);
    scroll->setObjectName(QStringLiteral("SearchRuleSectionScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of body here; as it is resizable, the body follows the
    // viewport's width.
    scroll->setWidget(body);

    layout->addWidget(header, 0);
    layout->addWidget(scroll, 1);
    return frame;
}

void showHelpTip(QWidget *anchor)
{
    // The point (0, height) is the anchor's lower left corner, so the tip opens under the control
    // and not at the pointer.
    QToolTip::showText(anchor->mapToGlobal(QPoint(0, anchor->height())), anchor->toolTip(), anchor);
}

namespace {

// Gives a link label its keyboard handling. The filter casts what it watches to QWidget, so
// install it on widgets only.
class HelpKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        showHelpTip(static_cast<QWidget *>(watched));
        // True consumes the key; every other event returns false and goes on to the label.
        return true;
    }
};

} // namespace

void makeHelpLink(QLabel *link)
{
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Must follow setTextInteractionFlags, which resets the label's focus policy and would take it
    // out of the Tab order again.
    link->setFocusPolicy(Qt::TabFocus);
    QObject::connect(link, &QLabel::linkActivated, link, [link] { showHelpTip(link); });
    // The label is the filter's parent, so both are deleted together.
    link->installEventFilter(new HelpKeys(link));
}

QLabel *makeGroupIcon(QWidget *parent, const QString &iconText, const QString &toolTip)
{
    auto *icon = new QLabel(iconText, parent);
    icon->setFixedSize(42, 42);
    icon->setAlignment(Qt::AlignCenter);
    icon->setToolTip(toolTip);
    icon->setObjectName(QStringLiteral("SearchRuleGroupIcon"));
    return icon;
}

void addRuleGroup(QVBoxLayout *body, QLabel *icon, QWidget *content)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    // Top alignment keeps the icon beside the first row of a tall content widget instead of at its
    // middle.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(content, 1);
    body->addLayout(row);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setObjectName(QStringLiteral("SearchRuleDivider"));
    body->addWidget(divider);
}

QVBoxLayout *makeSectionBody(QWidget **body)
{
    *body = new QWidget;
    // The layout belongs to the new body, which has no parent until makeRuleSection puts it into
    // the scroll area.
    auto *layout = new QVBoxLayout(*body);
    layout->setContentsMargins(4, 2, 8, 8);
    layout->setSpacing(0);
    return layout;
}

QFrame *finishSection(const char *title, const QString &iconText, const QString &help, QWidget *body,
                      QVBoxLayout *bodyLayout)
{
    // The stretch takes the spare height and keeps the groups at the top, so add every group
    // before this call.
    bodyLayout->addStretch();
    QFrame *section = makeRuleSection(trText(title), iconText, help, body);
    section->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return section;
}

QHBoxLayout *indentedRow(std::initializer_list<QWidget *> widgets, int stretchIndex)
{
    auto *row = new QHBoxLayout;
    row->addSpacing(kRuleIndent);
    int index = 0;
    // The default stretchIndex of -1 matches no position and leaves each widget at stretch 0; an
    // index of 1 with three widgets gives 0, 1, 0.
    for (QWidget *widget : widgets)
        row->addWidget(widget, index++ == stretchIndex ? 1 : 0);
    if (widgets.size() == 1 && qobject_cast<QCheckBox *>(*widgets.begin()))
        row->addStretch();
    return row;
}

QSpinBox *makeRangeSpin(int minimum, int maximum, int value, const QString &suffix)
{
    auto *spin = new QSpinBox;
    // The range goes first because setValue clamps to the range in force: with the default 0 to
    // 99, a value of 500 would become 99.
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

void enableAll(std::initializer_list<QWidget *> widgets, bool enabled)
{
    // Null entries are skipped, so a caller may list a widget it did not create.
    for (QWidget *widget : widgets)
        if (widget)
            widget->setEnabled(enabled);
}
