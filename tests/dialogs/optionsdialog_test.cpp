/*
 * Drives the options dialog through its child widgets and checks what reaches the live settings,
 * the settings file and the engine. Each test starts from a fresh data folder, sets fields on the
 * shared settings object where it needs to, and only then opens the dialog, because the controls
 * take their state when it is built. Clicks then stand in for the user, while replaced callbacks
 * answer or record the message boxes that would otherwise wait for someone. Saving is judged by
 * loading a second settings object from the same folder, not by trusting the one in memory.
 */
#include "dialogs/optionsdialog.h"

#include "core/enginesettings.h"
#include "core/imagefeaturecache.h"
#include "services/appsettings.h"
#include "tests/support/tempdatadir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps each test's data folder below a temporary home and collects the texts of the message boxes
// in three lists, so a test can tell which kind was shown and how often.
class OptionsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dataDir = home.root() + QStringLiteral("/data");
        settings = std::make_unique<AppSettings>(dataDir);
        // Fixed to true so that the results do not depend on whether the desktop running the tests
        // has a tray.
        OptionsDialog::systemTrayAvailable = [] { return true; };
    }
    // The hook is static and outlives the fixture, so the real query is put back here; otherwise
    // one test's answer would leak into the next.
    void TearDown() override { OptionsDialog::systemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); }; }

    // The dialog on the test's settings, with the message boxes answered.
    std::unique_ptr<OptionsDialog> open()
    {
        auto dialog = std::make_unique<OptionsDialog>(*settings);
        // The callbacks capture the fixture, so the dialog must not outlive it. answerYes is read
        // when the question is asked, which lets a test change its answer between two clicks on
        // the same dialog.
        dialog->askYesNo = [this](const QString &, const QString &text) {
            questions << text;
            return answerYes;
        };
        dialog->inform = [this](const QString &, const QString &text) { informed << text; };
        dialog->warn = [this](const QString &, const QString &text) { warned << text; };
        return dialog;
    }

    // Looks a widget up by type and object name. ASSERT macros cannot be used in a function that
    // returns a value, so a missing widget is recorded as a failure together with the name that
    // was sought.
    template <typename T>
    static T *child(const OptionsDialog &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // No test writes the settings file itself, so its existence means that the dialog has saved
    // something.
    bool saved() const { return QFileInfo::exists(settings->settingsFilePath()); }
    // What a fresh start would read.
    std::unique_ptr<AppSettings> reread() const { return std::make_unique<AppSettings>(dataDir); }

    TempDataDir home;
    QString dataDir;
    std::unique_ptr<AppSettings> settings;
    bool answerYes = false;
    QStringList questions;
    QStringList informed;
    QStringList warned;
};

TEST_F(OptionsDialogTest, ControlsShowTheSettingsAndBuildingSavesNothing)
{
    settings->closeToTray = false;
    settings->scanDoneBeep = true;
    settings->skipScanConfirm = true;
    settings->contentHashAlgorithm = ContentHashAlgorithm::Blake3;
    settings->appTheme = QStringLiteral("dark");
    auto dialog = open();

    EXPECT_TRUE(child<QRadioButton>(*dialog, "exitRadio")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*dialog, "trayRadio")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*dialog, "beepCheck")->isChecked());
    // The box has the opposite sense to the setting: skipping the confirmation is true, so the box
    // that asks for it is unticked.
    EXPECT_FALSE(child<QCheckBox>(*dialog, "confirmCheck")->isChecked());
    // Index 1 stands for Blake3 and index 0 for MD5; the order of the entries is part of what the
    // tests rely on.
    EXPECT_EQ(child<QComboBox>(*dialog, "hashAlgorithmCombo")->currentIndex(), 1);
    EXPECT_TRUE(child<QRadioButton>(*dialog, "darkRadio")->isChecked());
    EXPECT_FALSE(saved());

    bool cacheFolderShown = false;
    // Several labels may share this object name, so one that ends with the cache folder is enough.
    for (const QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("SecondaryHintLabel")))
        cacheFolderShown |= label->text().endsWith(KestroCore::imageFeatureCacheDir(dataDir));
    EXPECT_TRUE(cacheFolderShown);
}

TEST_F(OptionsDialogTest, GeneralControlsAreSavedAtOnce)
{
    auto dialog = open();
    child<QRadioButton>(*dialog, "exitRadio")->click();
    EXPECT_FALSE(reread()->closeToTray);
    child<QCheckBox>(*dialog, "beepCheck")->click();
    EXPECT_TRUE(reread()->scanDoneBeep);
    // Unticking the confirmation means the scan starts without asking.
    child<QCheckBox>(*dialog, "confirmCheck")->click();
    EXPECT_TRUE(reread()->skipScanConfirm);
    child<QRadioButton>(*dialog, "trayRadio")->click();
    EXPECT_TRUE(reread()->closeToTray);
}

TEST_F(OptionsDialogTest, HashAlgorithmIsSavedAndPublishedOnlyWhenItChanges)
{
    settings->contentHashAlgorithm = ContentHashAlgorithm::Blake3;
    auto dialog = open();
    auto *combo = child<QComboBox>(*dialog, "hashAlgorithmCombo");

    // Index 1 is already current, so the combo box emits no change and no file is written.
    combo->setCurrentIndex(1);
    EXPECT_FALSE(saved());

    combo->setCurrentIndex(0);
    // A change must arrive in three places: the live object, the file, and the engine's global
    // value.
    EXPECT_EQ(settings->contentHashAlgorithm, int(ContentHashAlgorithm::Md5));
    EXPECT_EQ(reread()->contentHashAlgorithm, int(ContentHashAlgorithm::Md5));
    EXPECT_EQ(KestroCore::EngineSettings::contentHashAlgorithm(), int(ContentHashAlgorithm::Md5));

    combo->setCurrentIndex(1);
    EXPECT_EQ(reread()->contentHashAlgorithm, int(ContentHashAlgorithm::Blake3));
    EXPECT_EQ(KestroCore::EngineSettings::contentHashAlgorithm(), int(ContentHashAlgorithm::Blake3));
}

TEST_F(OptionsDialogTest, ThemeSwitchSavesAndSignalsOnce)
{
    auto dialog = open();
    QSignalSpy spy(dialog.get(), &OptionsDialog::themeChanged);
    auto *light = child<QRadioButton>(*dialog, "lightRadio");
    auto *dark = child<QRadioButton>(*dialog, "darkRadio");
    // The next step relies on this: clicking a radio button that is already checked changes
    // nothing, so neither a signal nor a save may follow.
    ASSERT_TRUE(light->isChecked());

    light->click();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(saved());

    dark->click();
    // Choosing dark toggles two buttons, light off and dark on, yet only one signal may come out.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(reread()->appTheme, QStringLiteral("dark"));

    light->click();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(reread()->appTheme, QStringLiteral("light"));
}

TEST_F(OptionsDialogTest, ThemeOtherThanExactlyDarkShowsLightAndChoosingLightRewritesIt)
{
    // The comparison is case-sensitive, so the capital letter makes this an unknown theme, which
    // is shown as light.
    settings->appTheme = QStringLiteral("Dark");
    auto dialog = open();
    QSignalSpy spy(dialog.get(), &OptionsDialog::themeChanged);
    auto *light = child<QRadioButton>(*dialog, "lightRadio");
    ASSERT_TRUE(light->isChecked());

    // Already checked: toggled does not fire, so the odd value stays.
    light->click();
    EXPECT_EQ(spy.count(), 0);
    child<QRadioButton>(*dialog, "darkRadio")->click();
    light->click();
    // One signal for going to dark and one for coming back; the return trip is what replaces the
    // odd value in the file.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(reread()->appTheme, QStringLiteral("light"));
}

TEST_F(OptionsDialogTest, ClearingTheImageCacheAsksFirst)
{
    const QString image = home.root() + QStringLiteral("/a.png");
    KestroCore::ImageFeatureCacheEntry entry;
    entry.valid = true;
    entry.primaryHash = 42;
    entry.variantHashes = {42};
    entry.width = 4;
    entry.height = 3;
    entry.pixels = 12;
    KestroCore::storeImageFeature(dataDir, image, 10, 1000, entry);
    KestroCore::ImageFeatureCacheEntry read;
    // Shows that the entry can be loaded beforehand, so a failed load later can only come from the
    // clearing.
    ASSERT_TRUE(KestroCore::loadImageFeature(dataDir, image, 10, 1000, read));
    // Stops the test before any deletion unless the cache folder lies within the temporary data
    // folder.
    ASSERT_TRUE(KestroCore::imageFeatureCacheDir(dataDir).startsWith(dataDir));

    auto dialog = open();
    auto *clear = child<QPushButton>(*dialog, "clearImageCacheButton");

    answerYes = false;
    clear->click();
    // After a refusal the question has been asked once and names the folder, no report appears,
    // and the entry still loads.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(KestroCore::imageFeatureCacheDir(dataDir)));
    EXPECT_TRUE(informed.isEmpty());
    EXPECT_TRUE(KestroCore::loadImageFeature(dataDir, image, 10, 1000, read));

    answerYes = true;
    clear->click();
    EXPECT_FALSE(KestroCore::loadImageFeature(dataDir, image, 10, 1000, read));
    EXPECT_FALSE(QFileInfo::exists(KestroCore::imageFeatureCacheDir(dataDir)));
    EXPECT_EQ(informed, QStringList{QStringLiteral("图片特征缓存已清空。")});

    // Nothing left to remove still ends with the same report.
    clear->click();
    EXPECT_EQ(informed.size(), 2);
}

// The cache folder as a link: the link goes, what it points at stays.
TEST_F(OptionsDialogTest, ClearingALinkedCacheKeepsItsTargetAndReportsTheOutcome)
{
    const QString outside = home.root() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/ab")));
    // One file lies directly in the target and one in a subfolder, so a deletion that followed the
    // link would be noticed at either depth.
    for (const QString &name : {QStringLiteral("/keep.json"), QStringLiteral("/ab/keep.json")}) {
        QFile file(outside + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QString cache = KestroCore::imageFeatureCacheDir(dataDir);
    ASSERT_TRUE(cache.startsWith(dataDir));
    // Creating a link does not create its parent folders, so they are made first, but the cache
    // folder itself must stay absent.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cache).absolutePath()));
    ASSERT_TRUE(QFile::link(outside, cache));

    auto dialog = open();
    answerYes = true;
    child<QPushButton>(*dialog, "clearImageCacheButton")->click();
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.json")));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/ab/keep.json")));
    // Both checks are needed: exists() follows links and would also be false for a link left
    // dangling, while isSymLink() looks at the name itself.
    EXPECT_FALSE(QFileInfo(cache).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(cache));
    EXPECT_EQ(informed, QStringList{QStringLiteral("图片特征缓存已清空。")});
    EXPECT_TRUE(warned.isEmpty());

    // Replaces the deletion with one that reports failure. The count of reports must stay at the
    // one from the first click, and a warning must appear instead.
    dialog->clearImageCache = [] { return false; };
    child<QPushButton>(*dialog, "clearImageCacheButton")->click();
    EXPECT_EQ(informed.size(), 1);
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned.first().startsWith(QStringLiteral("部分图片特征缓存未能删除"))) << qPrintable(warned.first());
}

TEST_F(OptionsDialogTest, WithoutATrayMinimisingToItIsNotOffered)
{
    settings->closeToTray = true;
    // Must be set before open(), as the dialog is expected to show the missing tray as soon as it
    // is built.
    OptionsDialog::systemTrayAvailable = [] { return false; };
    auto dialog = open();
    auto *tray = child<QRadioButton>(*dialog, "trayRadio");
    EXPECT_FALSE(tray->isEnabled());
    EXPECT_FALSE(tray->isChecked());
    EXPECT_FALSE(tray->toolTip().isEmpty());
    // The stored wish is still to close to the tray; only the display falls back to exiting.
    EXPECT_TRUE(child<QRadioButton>(*dialog, "exitRadio")->isChecked());
    EXPECT_FALSE(saved()); // showing the fact stores nothing
}

TEST_F(OptionsDialogTest, PageFollowsTheNavigationRow)
{
    auto dialog = open();
    auto *nav = child<QListWidget>(*dialog, "OptionsNavList");
    auto *stack = dialog->findChild<QStackedWidget *>();
    ASSERT_NE(stack, nullptr);
    // Asserted first, because the rows chosen below exist only if there are three.
    ASSERT_EQ(nav->count(), 3);
    EXPECT_EQ(nav->currentRow(), 0);
    EXPECT_EQ(stack->currentIndex(), 0);
    // Jumps to the last row and then back to the middle, so a page that merely advanced by one
    // would not pass.
    nav->setCurrentRow(2);
    EXPECT_EQ(stack->currentIndex(), 2);
    nav->setCurrentRow(1);
    EXPECT_EQ(stack->currentIndex(), 1);
}

} // namespace
