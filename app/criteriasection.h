/*
 * Declares a self-contained form widget that the user fills in and that is read out through one
 * const method.
 */
#pragma once

#include "core/scanrecords.h"

#include <QWidget>

// Forward declarations are enough because only pointers are held here.
class QCheckBox;
class QComboBox;
class QSpinBox;

// The "more duplicate criteria" section of the rules page.
class CriteriaSection : public QWidget
{
    Q_OBJECT

public:
    explicit CriteriaSection(QWidget *parent = nullptr);
    ~CriteriaSection() override;

    // Reads the controls at the moment of the call and overwrites the matching fields of criteria.
    void collectCriteria(KestroCore::DuplicateCriteria &criteria) const;

private:
    // These are set in the constructor and owned by the widget tree; collectCriteria still tests
    // them for null.
    QCheckBox *sameNameCheck = nullptr;
    QCheckBox *sameExtensionCheck = nullptr;
    QCheckBox *similarNameCheck = nullptr;
    QCheckBox *ignoreCopyWordsCheck = nullptr;
    QCheckBox *sameSizeCheck = nullptr;
    QSpinBox *sizeToleranceSpin = nullptr;
    QComboBox *sizeToleranceUnitCombo = nullptr;
    QCheckBox *sameCreatedCheck = nullptr;
    QCheckBox *createdDateOnlyCheck = nullptr;
    QCheckBox *sameModifiedCheck = nullptr;
    QCheckBox *modifiedDateOnlyCheck = nullptr;
    QCheckBox *sameDriveCheck = nullptr;
    QCheckBox *sameFolderNameCheck = nullptr;
    QCheckBox *matchFullPathCheck = nullptr;
    QSpinBox *pathDepthSpin = nullptr;
    QCheckBox *matchPathUnderRootCheck = nullptr;
    QCheckBox *ignoreSameFolderGroupsCheck = nullptr;
    QCheckBox *caseSensitiveCheck = nullptr;
    QSpinBox *textToleranceSpin = nullptr;
};
