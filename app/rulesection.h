#pragma once

#include <QCoreApplication>
#include <QScrollArea>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// Scrolls its widget up and down only, so it asks for the width the widget
// needs: the longest row of a language then widens the area instead of
// running under its edge.
class VerticalScrollArea : public QScrollArea
{
public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;
};

// A titled rule section: header (icon text, title, help button) over the
// body in a scroll area. Made without parent.
QFrame *makeRuleSection(const QString &title, const QString &iconText, const QString &helpText, QWidget *body);

// Shows the tooltip of a "?" help control at the control itself, for a click
// or a key: the pointer's hover is not the only way to read it.
void showHelpTip(QWidget *anchor);
// Makes a "?" link label a control of its own: Tab reaches it, and a click
// on the link or Space, Return or Enter shows its tooltip there.
void makeHelpLink(QLabel *link);

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>

class QLabel;
class QSpinBox;

// Builders shared by the criteria and filter sections.
constexpr int kRuleIndent = 22;
QLabel *makeGroupIcon(QWidget *parent, const QString &iconText, const QString &toolTip);
// Every group, the last one too, is followed by its divider.
void addRuleGroup(QVBoxLayout *body, QLabel *icon, QWidget *content);
QVBoxLayout *makeSectionBody(QWidget **body);
// title is a source text, translated here.
QFrame *finishSection(const char *title, const QString &iconText, const QString &help, QWidget *body,
                      QVBoxLayout *bodyLayout);
// Indented row; a lone check box gets a trailing stretch.
QHBoxLayout *indentedRow(std::initializer_list<QWidget *> widgets, int stretchIndex = -1);
QSpinBox *makeRangeSpin(int minimum, int maximum, int value, const QString &suffix = QString());
// text is a source text, translated here.
QCheckBox *makeCheck(const char *text, bool checked);
void enableAll(std::initializer_list<QWidget *> widgets, bool enabled);

// A group's content widget under body, with its icon, appended to the body;
// title is a source text, translated here.
template <typename Layout>
Layout *addGroup(QWidget *body, QVBoxLayout *bodyLayout, const char *title, const QString &iconText, int top,
                 int spacing)
{
    auto *content = new QWidget(body);
    auto *layout = new Layout(content);
    layout->setContentsMargins(0, top, 0, top);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    addRuleGroup(bodyLayout, makeGroupIcon(body, iconText, QCoreApplication::translate("Kestro", title)), content);
    return layout;
}
