#pragma once

#include "core/scanrecords.h"

#include <QList>
#include <QStringList>
#include <QTableWidget>

// One name a tag row offers: the field's language-independent name, which
// the engine knows, and the text shown for it.
struct TagField {
    QString key;
    QString text;
};
// Fields whose shown text is their name.
QList<TagField> namedTagFields(const QStringList &names);

// A tag-rule table: one row per tag with an editable name, its match mode
// and a remove button. "+ Add" appends a row offering addChoices.
class TagTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit TagTable(const QList<TagField> &addChoices, QWidget *parent = nullptr);
    ~TagTable() override;

    // Appends a row offering choices, starting on the field currentKey (or
    // the first choice).
    void addTagRow(const QList<TagField> &choices, const QString &currentKey = QString());

    QSize minimumSizeHint() const override;

protected:
    int sizeHintForColumn(int column) const override;

public slots:
    void onAddTag();

private:
    QList<TagField> addChoices;
};

// The row whose cells hold the button, or -1.
int rowOfButton(const QTableWidget *table, const QObject *button);

// The rules of a tag table in row order; blank names and Ignore rows are left
// out. A row showing one of its fields gives that field's key, whatever the
// interface language; a typed name is taken as it stands.
QList<KestroCore::TagRule> tagRulesFromTable(const QTableWidget *table);
