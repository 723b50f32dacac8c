#pragma once

#include "core/scanrecords.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

// The "search filters" section of the rules page: file types and extension
// lists, sizes, dates, dimensions and hard links. Starts from the stored
// extension lists and sizes.
class FilterSection : public QWidget
{
    Q_OBJECT

public:
    explicit FilterSection(QWidget *parent = nullptr);
    ~FilterSection() override;

    // The search-mode tab changed: the RAW check is for images only, and the
    // all-types check names the mode.
    void setSearchMode(int mode, const QString &modeName);

    // Filter fields the section does not own keep the caller's values.
    void collectFilter(KestroCore::SearchFilter &filter) const;

    QString includedExtsText() const;
    QString excludedExtsText() const;
    bool allTypes() const;
    bool includeRaw() const;
    bool anySize() const;
    int minSizeMb() const;
    int maxSizeMb() const;

private:
    void applyExtensionPreset(const QString &extensions, bool allTypes);

    QCheckBox *allTypesCheck = nullptr;
    QCheckBox *includeRawCheck = nullptr;
    QLineEdit *includedExtsEdit = nullptr;
    QLineEdit *excludedExtsEdit = nullptr;
    QCheckBox *excludeFolderNamesCheck = nullptr;
    QCheckBox *anySizeCheck = nullptr;
    QSpinBox *minSizeSpin = nullptr;
    QSpinBox *maxSizeSpin = nullptr;
    QCheckBox *skipZeroBytesCheck = nullptr;
    QCheckBox *anyDateCheck = nullptr;
    QDateEdit *createdFromEdit = nullptr;
    QDateEdit *createdToEdit = nullptr;
    QDateEdit *modifiedFromEdit = nullptr;
    QDateEdit *modifiedToEdit = nullptr;
    QCheckBox *anyDimensionsCheck = nullptr;
    QSpinBox *minWidthSpin = nullptr;
    QSpinBox *minHeightSpin = nullptr;
    QSpinBox *maxWidthSpin = nullptr;
    QSpinBox *maxHeightSpin = nullptr;
    QCheckBox *countHardLinksCheck = nullptr;
    QCheckBox *excludeHardLinkedCheck = nullptr;
};
