/*
 * Builds the form for the extra duplicate criteria and turns its state into a DuplicateCriteria.
 * The constructor creates the controls group by group in display order, sets their starting
 * values, ties the size tolerance to its check box and wraps the lot in one section. After that
 * the widgets are the only state: collectCriteria reads them afresh at each call, so there is no
 * cached copy to keep in step.
 */
#include "app/criteriasection.h"

#include "app/rulesection.h"
#include "services/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Maps a row of the unit combo to its factor, so the rows have to stay in the order B, KB, MB, GB.
// Row 0 and the -1 of a combo with nothing selected both fall to the default, plain bytes.
qint64 sizeUnitBytes(int index)
{
    switch (index) {
    case 1:
        return 1024;
    case 2:
        return 1048576;
    case 3:
        return 1073741824;
    default:
        return 1;
    }
}

} // namespace

CriteriaSection::CriteriaSection(QWidget *parent)
    : QWidget(parent)
{
    QWidget *body = nullptr;
    QVBoxLayout *bodyLayout = makeSectionBody(&body);

    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and hands it on
    // unchanged; it does no translating itself.
    auto *names = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "文件名"), QStringLiteral("📝"), 2, 4);
    sameNameCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相同文件名"), false);
    sameExtensionCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相同文件扩展名"), false);
    similarNameCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相似文件名"), false);
    // The only box in this section that starts ticked, so collectCriteria reports ignoreCopyWords
    // as true until the user clears it.
    ignoreCopyWordsCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "忽略文件名中「副本」字样"), true);
    for (QCheckBox *check : {sameNameCheck, sameExtensionCheck, similarNameCheck, ignoreCopyWordsCheck})
        names->addWidget(check);

    auto *size = addGroup<QHBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "文件大小"), QStringLiteral("⚖"), 6, -1);
    sameSizeCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相同文件大小"), false);
    sizeToleranceSpin = makeRangeSpin(0, 1048576, 0);
    sizeToleranceUnitCombo = new QComboBox;
    sizeToleranceUnitCombo->addItems(
        {QStringLiteral("B"), QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB")});
    size->addWidget(sameSizeCheck);
    size->addWidget(new QLabel(trText("容差")));
    size->addWidget(sizeToleranceSpin, 1);
    size->addWidget(sizeToleranceUnitCombo);
    // The toggled signal fires only on a change, so the starting state, with the tolerance off
    // while same size is unticked, has to be set by hand.
    enableAll({sizeToleranceSpin, sizeToleranceUnitCombo}, false);
    connect(sameSizeCheck, &QCheckBox::toggled, sizeToleranceSpin, &QWidget::setEnabled);
    connect(sameSizeCheck, &QCheckBox::toggled, sizeToleranceUnitCombo, &QWidget::setEnabled);

    auto *dates = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "日期"), QStringLiteral("📅"), 2, 2);
    sameCreatedCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相同创建日期"), false);
    createdDateOnlyCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "仅匹配日期"), false);
    sameModifiedCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相同修改日期"), false);
    modifiedDateOnlyCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "仅匹配日期"), false);
    // Both date-only boxes carry the same text; only the indented place under the box they belong
    // to tells them apart.
    dates->addWidget(sameCreatedCheck);
    dates->addLayout(indentedRow({createdDateOnlyCheck}));
    dates->addWidget(sameModifiedCheck);
    dates->addLayout(indentedRow({modifiedDateOnlyCheck}));

    auto *drive = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "磁盘"), QStringLiteral("💾"), 8, -1);
    sameDriveCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相同磁盘"), false);
    drive->addWidget(sameDriveCheck);

    auto *folders = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "文件夹与路径"), QStringLiteral("📁"), 2, 2);
    sameFolderNameCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "相同的文件夹名称"), false);
    matchFullPathCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "匹配完整路径"), false);
    // The depth runs from 1 to 20 and starts at 1, which is also the fallback in collectCriteria.
    pathDepthSpin = makeRangeSpin(1, 20, 1);
    matchPathUnderRootCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "匹配扫描位置以下路径"), false);
    ignoreSameFolderGroupsCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "忽略在同一文件夹的重复组别"), false);
    folders->addWidget(sameFolderNameCheck);
    folders->addLayout(indentedRow({matchFullPathCheck}));
    folders->addLayout(indentedRow({new QLabel(trText("匹配文件夹路径深度")), pathDepthSpin}, 1));
    folders->addLayout(indentedRow({matchPathUnderRootCheck}));
    folders->addSpacing(4);
    folders->addWidget(ignoreSameFolderGroupsCheck);

    auto *text = addGroup<QVBoxLayout>(body, bodyLayout, QT_TRANSLATE_NOOP("Kestro", "文本匹配"), QStringLiteral("⚙"), 2, 4);
    auto *subTitle = new QLabel(trText("文本匹配选项"));
    subTitle->setObjectName(QStringLiteral("SearchRuleSubTitle"));
    caseSensitiveCheck = makeCheck(QT_TRANSLATE_NOOP("Kestro", "大小写敏感"), false);
    textToleranceSpin = makeRangeSpin(0, 100, 3);
    text->addWidget(subTitle);
    text->addWidget(caseSensitiveCheck);
    text->addLayout(indentedRow({new QLabel(trText("相似文本 - 容差")), textToleranceSpin}, 1));

    // Each line is translated on its own and joined afterwards, so the three strings stay separate
    // entries for translators.
    const QString help = QStringList{trText("勾选后参与分组："), trText("• 忽略内容：作为主分组条件"),
                                     trText("• 相同/相似内容：在内容匹配成功后进一步细分")}
                             .join(QLatin1Char('\n'));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // finishSection is called after the last group has been added. The frame it returns is the
    // single item in this widget's own layout, which makes it a child of this widget.
    layout->addWidget(finishSection(QT_TRANSLATE_NOOP("Kestro", "更多判断重复的选项"), QStringLiteral("🔍"), help, body, bodyLayout));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Findable by the names the scan run knows them by.
    sameNameCheck->setObjectName(QStringLiteral("sameNameCheck"));
    sameExtensionCheck->setObjectName(QStringLiteral("sameExtensionCheck"));
    similarNameCheck->setObjectName(QStringLiteral("similarNameCheck"));
    ignoreCopyWordsCheck->setObjectName(QStringLiteral("ignoreCopyWordsCheck"));
    sameSizeCheck->setObjectName(QStringLiteral("sameSizeCheck"));
    sizeToleranceSpin->setObjectName(QStringLiteral("sizeToleranceSpin"));
    sizeToleranceUnitCombo->setObjectName(QStringLiteral("sizeToleranceUnitCombo"));
    sameCreatedCheck->setObjectName(QStringLiteral("sameCreatedCheck"));
    createdDateOnlyCheck->setObjectName(QStringLiteral("createdDateOnlyCheck"));
    sameModifiedCheck->setObjectName(QStringLiteral("sameModifiedCheck"));
    modifiedDateOnlyCheck->setObjectName(QStringLiteral("modifiedDateOnlyCheck"));
    sameDriveCheck->setObjectName(QStringLiteral("sameDriveCheck"));
    sameFolderNameCheck->setObjectName(QStringLiteral("sameFolderNameCheck"));
    matchFullPathCheck->setObjectName(QStringLiteral("matchFullPathCheck"));
    pathDepthSpin->setObjectName(QStringLiteral("pathDepthSpin"));
    matchPathUnderRootCheck->setObjectName(QStringLiteral("matchPathUnderRootCheck"));
    ignoreSameFolderGroupsCheck->setObjectName(QStringLiteral("ignoreSameFolderGroupsCheck"));
    caseSensitiveCheck->setObjectName(QStringLiteral("caseSensitiveCheck"));
    textToleranceSpin->setObjectName(QStringLiteral("textToleranceSpin"));
}

// The controls belong to the widget tree, so Qt deletes them and nothing is left to do here.
CriteriaSection::~CriteriaSection() = default;

// Overwrites the fields named below, whatever they held before. Options that depend on another are
// copied as they stand: createdDateOnly can be true while sameCreated is false, and the tolerance
// is passed on even when sameSize is off. A dependent value alone therefore doesn't say whether
// its criterion is on.
void CriteriaSection::collectCriteria(KestroCore::DuplicateCriteria &criteria) const
{
    // A missing box counts as unticked, and a missing spin box gives the fallback.
    const auto checked = [](const QCheckBox *check) { return check && check->isChecked(); };
    const auto value = [](const QSpinBox *spin, int fallback) { return spin ? spin->value() : fallback; };

    criteria.sameName = checked(sameNameCheck);
    criteria.sameExtension = checked(sameExtensionCheck);
    criteria.similarName = checked(similarNameCheck);
    criteria.ignoreCopyWords = checked(ignoreCopyWordsCheck);
    criteria.sameSize = checked(sameSizeCheck);
    // The product is worked out in 64 bits: 5 with MB gives 5242880, and the largest entry,
    // 1048576 GB, is 2^50 bytes, far beyond an int.
    criteria.sizeToleranceBytes = qint64(value(sizeToleranceSpin, 0))
        * sizeUnitBytes(sizeToleranceUnitCombo ? sizeToleranceUnitCombo->currentIndex() : 0);
    criteria.sameCreated = checked(sameCreatedCheck);
    criteria.createdDateOnly = checked(createdDateOnlyCheck);
    criteria.sameModified = checked(sameModifiedCheck);
    criteria.modifiedDateOnly = checked(modifiedDateOnlyCheck);
    criteria.sameDrive = checked(sameDriveCheck);
    criteria.sameFolderName = checked(sameFolderNameCheck);
    criteria.matchFullPath = checked(matchFullPathCheck);
    criteria.pathDepth = value(pathDepthSpin, 1);
    criteria.matchPathUnderRoot = checked(matchPathUnderRootCheck);
    criteria.ignoreSameFolderGroups = checked(ignoreSameFolderGroupsCheck);
    criteria.caseSensitive = checked(caseSensitiveCheck);
    // The fallback of 3 matches the starting value set in the constructor, so change the two
    // together.
    criteria.textTolerance = value(textToleranceSpin, 3);
}
