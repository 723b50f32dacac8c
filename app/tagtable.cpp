/*
 * Builds an editable table of tag rules and reads the rules back out of its cell widgets. A row is
 * a name combo, a mode combo and a remove button, with no table items made for them here, so
 * rowOfButton and tagRulesFromTable work by asking each cell for its widget. Edited names, added
 * or removed rows and scroll bar changes call updateGeometry, which makes a layout ask
 * minimumSizeHint again. The two free functions take a plain QTableWidget and accept null.
 */
#include "app/tagtable.h"

#include "services/language.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include <algorithm>

// Key and text are equal here, so tagRulesFromTable gives the same string whether it finds the
// field or takes the text as typed.
QList<TagField> namedTagFields(const QStringList &names)
{
    QList<TagField> fields;
    for (const QString &name : names)
        fields.append({name, name});
    return fields;
}

TagTable::TagTable(const QList<TagField> &addChoices, QWidget *parent)
    : QTableWidget(0, 3, parent)
    , addChoices(addChoices)
{
    setHorizontalHeaderLabels({trText("标签"), trText("匹配"), QString()});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    // Rows beyond the height bring the scroll bar, which takes the width.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGeometry(); });
}

TagTable::~TagTable() = default;

void TagTable::addTagRow(const QList<TagField> &choices, const QString &currentKey)
{
    const int row = rowCount();
    insertRow(row);

    auto *nameCombo = new QComboBox(this);
    nameCombo->setEditable(true);
    for (const TagField &field : choices)
        nameCombo->addItem(field.text, field.key);
    // findData gives -1 for a key that is not among the choices, and max turns that into 0, the
    // first choice. With no choices the index is left alone and the name starts blank, which
    // yields no rule until something is typed.
    const int current = currentKey.isEmpty() ? 0 : nameCombo->findData(currentKey);
    if (!choices.isEmpty())
        nameCombo->setCurrentIndex(std::max(current, 0));
    setCellWidget(row, 0, nameCombo);
    connect(nameCombo, &QComboBox::currentTextChanged, this, [this] { updateGeometry(); });

    auto *modeCombo = new QComboBox(this);
    // The mode is kept as item data, so reading it back does not depend on the translated label.
    modeCombo->addItem(trText("仅显示"), int(KestroCore::TagRuleMode::ShowOnly));
    modeCombo->addItem(trText("必须匹配"), int(KestroCore::TagRuleMode::MustMatch));
    modeCombo->addItem(trText("忽略"), int(KestroCore::TagRuleMode::Ignore));
    // Index 1 is MustMatch, the mode tagRulesFromTable also assumes for a row without a mode
    // combo.
    modeCombo->setCurrentIndex(1);
    setCellWidget(row, 1, modeCombo);

    auto *container = new QWidget(this);
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addStretch();
    auto *removeButton = new QPushButton(QStringLiteral("✕"), container);
    removeButton->setFlat(true);
    removeButton->setFixedWidth(28);
    layout->addWidget(removeButton);
    setCellWidget(row, 2, container);
    // Rows above may go first, so the row is looked up at click time.
    connect(removeButton, &QPushButton::clicked, this, [this, removeButton] {
        const int at = rowOfButton(this, removeButton);
        if (at >= 0)
            removeRow(at);
        updateGeometry();
    });
    updateGeometry();
}

int TagTable::sizeHintForColumn(int column) const
{
    // The match and remove columns fit their contents, which are widgets:
    // the items alone would fit only the header's text.
    int width = QTableWidget::sizeHintForColumn(column);
    for (int row = 0; row < rowCount(); ++row) {
        if (const QWidget *widget = cellWidget(row, column))
            width = std::max(width, widget->sizeHint().width());
    }
    return width;
}

QSize TagTable::minimumSizeHint() const
{
    // The name column stretches into what the match and remove columns
    // leave, so the table asks for room enough to show every name whole.
    int names = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const auto *combo = qobject_cast<const QComboBox *>(cellWidget(row, 0));
        if (!combo)
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        // Only the text is measured here; sizeFromContents adds what the style needs for frame and
        // arrow. The current text counts, not the list of choices, so a long typed name widens the
        // table too.
        const QSize text(combo->fontMetrics().horizontalAdvance(combo->currentText()), combo->fontMetrics().height());
        names = std::max(names, style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width());
    }
    names = std::max(names, horizontalHeader()->sectionSizeHint(0));
    QSize hint = QTableWidget::minimumSizeHint();
    // With a frame of 1, names of 150 and columns of 80 and 40 this is 2 + 150 + 80 + 40 = 272; a
    // visible scroll bar of 14 makes it 286.
    int width = 2 * frameWidth() + names + horizontalHeader()->sectionSize(1) + horizontalHeader()->sectionSize(2);
    if (verticalScrollBar()->isVisible())
        width += verticalScrollBar()->width();
    hint.setWidth(std::max(hint.width(), width));
    return hint;
}

void TagTable::onAddTag()
{
    addTagRow(addChoices);
}

int rowOfButton(const QTableWidget *table, const QObject *button)
{
    if (!table || !button)
        return -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        // A TagTable has its button in column 2; a table with no widget there is searched in
        // column 1.
        QWidget *cell = table->cellWidget(row, 2);
        if (!cell)
            cell = table->cellWidget(row, 1);
        if (!cell)
            continue;
        const QList<QPushButton *> buttons = cell->findChildren<QPushButton *>();
        if (cell == button || std::find(buttons.begin(), buttons.end(), button) != buttons.end())
            return row;
    }
    return -1;
}

QList<KestroCore::TagRule> tagRulesFromTable(const QTableWidget *table)
{
    QList<KestroCore::TagRule> rules;
    if (!table)
        return rules;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto *nameCombo = qobject_cast<QComboBox *>(table->cellWidget(row, 0));
        if (!nameCombo)
            continue;
        const QString text = nameCombo->currentText().trimmed();
        if (text.isEmpty())
            continue;
        // The current index may still point at a field the user typed over.
        const int field = nameCombo->findText(text);
        // A typed name that matches no field has no key, so the text itself becomes the name. A
        // field with key "artist" shown as "Performer" gives "artist", while a typed "Mood" stays
        // "Mood".
        const QString key = field >= 0 ? nameCombo->itemData(field).toString() : QString();
        const QString name = key.isEmpty() ? text : key;
        int mode = KestroCore::TagRuleMode::MustMatch;
        if (auto *modeCombo = qobject_cast<QComboBox *>(table->cellWidget(row, 1)))
            mode = modeCombo->currentData().toInt();
        if (mode == KestroCore::TagRuleMode::Ignore)
            continue;
        rules.append({name, mode});
    }
    return rules;
}
