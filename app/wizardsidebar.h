#pragma once

#include <QFrame>
#include <QList>

#include <functional>

class QPushButton;
class WizardStepRow;

// A wizard page: title and hint above the body. Made without parent.
QWidget *makeWizardPage(QWidget *body, const QString &title, const QString &hint);

// The wizard's sidebar: brand, one row per step, Start and Stop. It knows the
// steps' titles and hints; which page shows is the window's business.
class WizardSidebar : public QFrame
{
    Q_OBJECT

public:
    explicit WizardSidebar(QWidget *parent = nullptr);
    ~WizardSidebar() override;

    // Translated hint of a step; empty outside the steps.
    static QString stepHint(int index);

    void setActiveStep(int index);
    // Every row follows enabled, except the one of keepEnabled.
    void setStepsEnabled(bool enabled, int keepEnabled = -1);

    const QList<WizardStepRow *> &stepRows() const { return rows; }
    QPushButton *startButton() const { return start; }
    QPushButton *stopButton() const { return stop; }

signals:
    void stepRequested(int index);

private:
    QList<WizardStepRow *> rows;
    QPushButton *start = nullptr;
    QPushButton *stop = nullptr;
};
