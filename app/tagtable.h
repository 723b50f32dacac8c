#pragma once

#include "core/scanrecords.h"

#include <QList>
#include <QStringList>
#include <QTableWidget>

// A tag-rule table: one row per tag with an editable name, its match mode
// and a remove button. "+ Add" appends a row offering addChoices.
class TagTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit TagTable(const QStringList &addChoices, QWidget *parent = nullptr);
    ~TagTable() override;

    // Appends a row offering choices, starting on current (or the first choice).
    void addTagRow(const QStringList &choices, const QString &current = QString());

public slots:
    void onAddTag();

private:
    QStringList addChoices;
};

// The row whose cells hold the button, or -1.
int rowOfButton(const QTableWidget *table, const QObject *button);

// The rules of a tag table in row order; blank names and Ignore rows are left out.
QList<KestroCore::TagRule> tagRulesFromTable(const QTableWidget *table);
