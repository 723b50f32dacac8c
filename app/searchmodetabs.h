#pragma once

#include "core/scanrecords.h"

#include <QTabWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QTimeEdit;
class TagTable;

// The four search-mode tabs (general, image, audio, video) with their
// options and tag tables. Its height follows the current page.
class SearchModeTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit SearchModeTabs(QWidget *parent = nullptr);
    ~SearchModeTabs() override;

    // Translated name of the current mode; empty when no tab is current.
    QString currentModeName() const;
    // The search mode of the current tab, General for any other index.
    int currentSearchMode() const;
    // The current item data of the precision combo.
    int imagePrecision() const;
    // The shown texts of the precision and method combos.
    QString imagePrecisionText() const;
    QString audioMethodText() const;
    QString videoMethodText() const;
    // Sets searchMode and the fields of the current tab's mode; the fields
    // of the other modes keep what options holds.
    void collectModeOptions(KestroCore::ScanOptions &options) const;

    TagTable *imageTagTable() const { return imageTags; }
    TagTable *audioTagTable() const { return audioTags; }
    TagTable *videoTagTable() const { return videoTags; }

private:
    QWidget *buildGeneralModePage();
    QWidget *buildImageModePage();
    QWidget *buildAudioModePage();
    QWidget *buildVideoModePage();
    void fitModeTabHeight();

    QButtonGroup *contentMatchGroup = nullptr;
    QCheckBox *sameContentCheck = nullptr;
    QCheckBox *similarContentCheck = nullptr;
    QCheckBox *ignoreContentCheck = nullptr;
    QSpinBox *similarityPercentSpin = nullptr;
    QComboBox *imagePrecisionCombo = nullptr;
    QCheckBox *sameDimensionsCheck = nullptr;
    QSpinBox *dimensionToleranceSpin = nullptr;
    QCheckBox *sameAspectRatioCheck = nullptr;
    QCheckBox *findRotatedCheck = nullptr;
    QCheckBox *findFlippedCheck = nullptr;
    QCheckBox *matchHistogramCheck = nullptr;
    QCheckBox *groupByShotTimeCheck = nullptr;
    QSpinBox *shotTimeWindowSpin = nullptr;
    QCheckBox *groupByGpsCheck = nullptr;
    QSpinBox *gpsDistanceSpin = nullptr;
    QCheckBox *useRawEmbeddedJpegCheck = nullptr;
    QCheckBox *useFeatureCacheCheck = nullptr;
    QGroupBox *imageTagsGroup = nullptr;
    TagTable *imageTags = nullptr;
    QComboBox *audioMethodCombo = nullptr;
    QCheckBox *audioMatchDurationCheck = nullptr;
    QSpinBox *audioDurationToleranceSpin = nullptr;
    QGroupBox *audioTagsGroup = nullptr;
    TagTable *audioTags = nullptr;
    QComboBox *videoMethodCombo = nullptr;
    QCheckBox *videoMatchDurationCheck = nullptr;
    QTimeEdit *videoDurationToleranceEdit = nullptr;
    QGroupBox *videoTagsGroup = nullptr;
    TagTable *videoTags = nullptr;
};
