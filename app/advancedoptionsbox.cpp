/*
 * Builds a checkable group box whose tick folds and unfolds a scroll area holding the keep rule,
 * three switches and the backup folder. The constructor does all the work: it reads the settings
 * once for the starting values, lays the fields out in a four-column grid and names the widgets.
 * Later changes stay in the widgets, which callers reach through the accessors in the header. The
 * browse button only emits a signal, so choosing a folder is left to whoever connects to it.
 */
#include "app/advancedoptionsbox.h"

#include "app/rulesection.h"
#include "core/scanrecords.h"
#include "services/appsettings.h"
#include "services/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *makeAdvancedFormLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("ScanAdvancedFormLabel"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A field with its label to the left of it.
void addLabelledField(QGridLayout *grid, const QString &label, QWidget *field, int row, int column)
{
    // The label takes the given column and the field the next one, so a pair placed at column 2
    // fills columns 2 and 3.
    grid->addWidget(makeAdvancedFormLabel(label), row, column);
    grid->addWidget(field, row, column + 1);
}

} // namespace

// Folded away at first.
AdvancedOptionsBox::AdvancedOptionsBox(QWidget *parent)
    : QGroupBox(parent)
{
    const AppSettings &settings = AppSettings::instance();
    setTitle(trText("高级选项（保留规则、备份等）"));
    setObjectName(QStringLiteral("ScanAdvancedOptionsBox"));
    setCheckable(true);
    // A checkable group box starts ticked, so it is unticked here. The scroll area isn't connected
    // yet at this point, which is why it is also hidden by hand further down.
    setChecked(false);
    auto *advancedLayout = new QVBoxLayout(this);
    advancedLayout->setContentsMargins(8, 16, 8, 8);
    advancedLayout->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("OptionsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->hide();
    connect(this, &QGroupBox::toggled, scroll, &QWidget::setVisible);
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("ScanAdvancedOptionsInner"));
    auto *grid = new QGridLayout(inner);
    grid->setContentsMargins(8, 4, 10, 12);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    // Fields sit in columns 1 and 3 and share the spare width by equal stretch. Only rows 0 and 1
    // are in use, so the stretch on the empty row 4 takes the spare height and keeps the fields at
    // the top.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);

    keepRule = new QComboBox;
    keepRule->addItem(trText("保留最新文件"), int(KestroCore::KeepRule::Newest));
    keepRule->addItem(trText("保留最旧文件"), int(KestroCore::KeepRule::Oldest));
    keepRule->addItem(trText("保留最上层目录"), int(KestroCore::KeepRule::ShallowestPath));
    keepRule->addItem(trText("保留最深路径"), int(KestroCore::KeepRule::DeepestPath));
    // The saved number is used as a row index, so the order of the items above matters. Clamping
    // keeps a row selected whatever the settings hold: with four rows, 7 becomes 3 and -1 becomes
    // 0.
    keepRule->setCurrentIndex(std::clamp(settings.keepRule, 0, keepRule->count() - 1));
    keepRule->setMinimumHeight(26);
    addLabelledField(grid, trText("保留规则"), keepRule, 0, 0);

    auto *options = new QWidget;
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->setSpacing(6);
    skipHidden = makeCheck(QT_TRANSLATE_NOOP("Kestro", "跳过隐藏文件"), settings.skipHidden);
    skipSystemDirs = makeCheck(QT_TRANSLATE_NOOP("Kestro", "排除系统目录"), settings.skipSystemDirs);
    autoBackup = makeCheck(QT_TRANSLATE_NOOP("Kestro", "删除前自动备份"), settings.autoBackupBeforeDelete);
    optionsLayout->addWidget(skipHidden);
    optionsLayout->addWidget(skipSystemDirs);
    optionsLayout->addWidget(autoBackup);
    addLabelledField(grid, trText("选项"), options, 1, 0);

    auto *backupRow = new QWidget;
    auto *backupLayout = new QHBoxLayout(backupRow);
    backupLayout->setContentsMargins(0, 0, 0, 0);
    backupLayout->setSpacing(6);
    backupRoot = new QLineEdit(settings.backupRoot);
    backupRoot->setMinimumHeight(26);
    auto *browseBackup = new QPushButton(QStringLiteral("..."));
    browseBackup->setFixedWidth(32);
    browseBackup->setMinimumHeight(26);
    connect(browseBackup, &QPushButton::clicked, this, &AdvancedOptionsBox::browseBackupRootRequested);
    backupLayout->addWidget(backupRoot, 1);
    backupLayout->addWidget(browseBackup);
    addLabelledField(grid, trText("备份目录"), backupRow, 1, 2);

    // The scroll area takes ownership of the inner widget, whose layout has to be in place before
    // this call.
    scroll->setWidget(inner);
    advancedLayout->addWidget(scroll);
    keepRule->setObjectName(QStringLiteral("keepRuleCombo"));
    skipHidden->setObjectName(QStringLiteral("skipHiddenCheck"));
    skipSystemDirs->setObjectName(QStringLiteral("skipSystemDirsCheck"));
    autoBackup->setObjectName(QStringLiteral("autoBackupCheck"));
    backupRoot->setObjectName(QStringLiteral("backupRootEdit"));
}

AdvancedOptionsBox::~AdvancedOptionsBox() = default;
