#pragma once

#include "core/scanrecords.h"

#include <QWidget>

class CriteriaSection;
class FilterSection;
class SearchModeTabs;

// The rules page: the search-mode tabs above the criteria and filter sections.
class RulesPage : public QWidget
{
    Q_OBJECT

public:
    explicit RulesPage(QWidget *parent = nullptr);
    ~RulesPage() override;

    // Translated name of the current search mode; empty when no tab is current.
    QString currentModeName() const;

    // Copies the criteria section into criteria and the filter section into
    // filter; filter fields the section does not own keep the caller's values.
    void collectCriteriaAndFilters(KestroCore::DuplicateCriteria &criteria, KestroCore::SearchFilter &filter) const;

    SearchModeTabs *searchModeTabs() const { return modeTabs; }
    FilterSection *filterSection() const { return filters; }

public slots:
    void onSearchTabChanged();

private:
    SearchModeTabs *modeTabs = nullptr;
    CriteriaSection *criteria = nullptr;
    FilterSection *filters = nullptr;
};
