/*
 * Stacks the mode tabs above the criteria and filter sections and keeps the filters in step with
 * the current tab. A tab change runs onSearchTabChanged, which passes the mode's index and name on
 * to the filter section; collecting simply asks each section to fill its own structure.
 */
#include "app/rulespage.h"

#include "app/criteriasection.h"
#include "app/filtersection.h"
#include "app/searchmodetabs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

RulesPage::RulesPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchRulesWrap"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);

    modeTabs = new SearchModeTabs(this);
    layout->addWidget(modeTabs, 0);

    auto *sections = new QWidget(this);
    auto *sectionsLayout = new QHBoxLayout(sections);
    sectionsLayout->setContentsMargins(0, 0, 0, 0);
    sectionsLayout->setSpacing(10);
    criteria = new CriteriaSection(sections);
    filters = new FilterSection(sections);
    sectionsLayout->addWidget(criteria, 1);
    sectionsLayout->addWidget(filters, 1);
    layout->addWidget(sections, 1);

    // Called once by hand because the tab that is already current sends no signal; both the tabs
    // and the filters must exist by now.
    onSearchTabChanged();
    connect(modeTabs, &QTabWidget::currentChanged, this, &RulesPage::onSearchTabChanged);
}

RulesPage::~RulesPage() = default;

QString RulesPage::currentModeName() const
{
    return modeTabs->currentModeName();
}

void RulesPage::onSearchTabChanged()
{
    // Without a current tab the index passed on is -1.
    filters->setSearchMode(modeTabs->currentIndex(), currentModeName());
}

void RulesPage::collectCriteriaAndFilters(KestroCore::DuplicateCriteria &criteriaOut,
                                          KestroCore::SearchFilter &filter) const
{
    criteria->collectCriteria(criteriaOut);
    filters->collectFilter(filter);
}
