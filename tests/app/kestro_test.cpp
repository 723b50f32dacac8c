/*
 * Runs the main window under GoogleTest and checks what a user would meet: steps, hints, menus,
 * log entries, closing, restarting and the end of the scan thread. The fixture builds a fresh
 * window over test settings in Chinese; tests that need other conditions while the window is built
 * make their own. Questions, warnings, process starts and tray balloons go through replaceable
 * function members of the window, which lets a test record the call and choose its answer.
 * Settings, log file and interface language outlive a single window, so tests set them before
 * building one and put a changed language back.
 */
#include "app/kestro.h"
#include "app/threadshutdown.h"

#include "services/appsettings.h"
#include "services/language.h"
#include "services/operationlog.h"
#include "tests/support/testsettings.h"
#include "tests/support/windowhelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <QStatusTipEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Gives the same object that the window works on: the tests set values through it before a window
// is built, and read back what the window stored.
AppSettings &settings()
{
    return isolatedSettings();
}

// Holds one window per test and the titles of the questions it asked, in order. The window is a
// pointer so that a test can destroy it early and look at what remains.
class KestroWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language and the empty log have to be in place before the window exists: building it
        // writes the app_start entry, and the log tests count entries from there.
        settings().uiLanguage = QStringLiteral("zh_CN");
        QFile::remove(testLogPath());
        window = std::make_unique<Kestro>();
        // Answering no keeps a language switch from going on to a restart, and no modal box can
        // block the test.
        window->askYesNo = [this](const QString &title, const QString &) {
            questions << title;
            return false;
        };
    }

    // The tests take the position in this list as the step number, so row 1 has to belong to page
    // 1.
    QList<QFrame *> stepRows() const { return window->findChildren<QFrame *>(QStringLiteral("WizardStepRow")); }
    QStackedWidget *pages() const { return window->findChild<QStackedWidget *>(QStringLiteral("WizardPages")); }
    // A row without the property counts as inactive, because an invalid QVariant converts to
    // false.
    static bool isActive(const QWidget *row) { return row->property("activeStep").toBool(); }
    // A missing label gives an empty string, so a test fails in its comparison rather than on a
    // null pointer.
    QString hint() const
    {
        auto *label = window->statusBar()->findChild<QLabel *>(QStringLiteral("StepHintLabel"));
        return label ? label->text() : QString();
    }

    std::unique_ptr<Kestro> window;
    QStringList questions;
};

TEST_F(KestroWindowTest, OpensOnTheFirstStepWithItsHint)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("文件查重 - Kestro"));
    ASSERT_NE(window->findChild<QFrame *>(QStringLiteral("WizardSidebar")), nullptr);
    const QList<QFrame *> rows = stepRows();
    ASSERT_EQ(rows.size(), 3);
    ASSERT_NE(pages(), nullptr);
    EXPECT_EQ(pages()->count(), 3);
    EXPECT_EQ(pages()->currentIndex(), 0);
    EXPECT_TRUE(isActive(rows[0]));
    EXPECT_FALSE(isActive(rows[1]));
    EXPECT_FALSE(isActive(rows[2]));
    // The step hint replaces the mode line.
    EXPECT_EQ(hint(), QStringLiteral("请选择要扫描的位置"));
    // A temporary message can cover the ordinary widgets of a status bar, so none may be showing
    // beside the hint.
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

    auto *title = rows[1]->findChild<QLabel *>(QStringLiteral("WizardStepTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("匹配规则"));
    auto *start = window->findChild<QPushButton *>(QStringLiteral("PrimaryButton"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QStringLiteral("开始扫描"));
    // The button found by its object name and the one the window hands out have to be the same
    // object.
    EXPECT_EQ(start, window->startButton());
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    auto *badge = window->findChild<QLabel *>(QStringLiteral("BrandBadge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->text().isEmpty()); // standard mode
    EXPECT_TRUE(badge->isHidden());

    QStringList menus;
    for (QAction *menu : window->menuBar()->actions())
        menus << menu->text();
    // The order counts as well as the texts: the mnemonic test below takes the File menu at index
    // 0 and the Tools menu at index 1.
    EXPECT_EQ(menus, (QStringList{ QStringLiteral("文件(&F)"), QStringLiteral("工具(&T)"), QStringLiteral("语言(&L)"),
                                   QStringLiteral("帮助(&H)") }));
}

TEST_F(KestroWindowTest, StepRowsSwitchPagesByClickAndKey)
{
    const QList<QFrame *> rows = stepRows();
    ASSERT_EQ(rows.size(), 3);

    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(pages()->currentIndex(), 1);
    EXPECT_TRUE(isActive(rows[1]));
    EXPECT_FALSE(isActive(rows[0]));
    EXPECT_EQ(hint(), QStringLiteral("配置规则后点击「开始扫描」"));
    // A menu's status tip passing by leaves the hint in place.
    QStatusTipEvent tip(QStringLiteral("menu tip"));
    // QMainWindow answers a status tip by showing it as a temporary message, and an empty tip
    // clears that message. The pair is what the pointer sends when it passes over a menu entry and
    // leaves it.
    QCoreApplication::sendEvent(window.get(), &tip);
    QStatusTipEvent cleared{QString()};
    QCoreApplication::sendEvent(window.get(), &cleared);
    EXPECT_EQ(hint(), QStringLiteral("配置规则后点击「开始扫描」"));

    // Had the right button counted, row 2 would have brought up page 2; the index stays at 1.
    QTest::mouseClick(rows[2], Qt::RightButton);
    EXPECT_EQ(pages()->currentIndex(), 1);

    struct KeyCase {
        Qt::Key key;
        int row;
        int expectedPage;
    };
    // The cases build on each other, starting from page 1: Return on row 2 gives page 2, Space on
    // row 0 gives 0, Enter on row 1 gives 1. The letter A on row 2 is no activation key, so it has
    // to leave the 1 of the case before.
    const KeyCase cases[] = {
        { Qt::Key_Return, 2, 2 }, { Qt::Key_Space, 0, 0 }, { Qt::Key_Enter, 1, 1 }, { Qt::Key_A, 2, 1 },
    };
    for (const KeyCase &c : cases) {
        QTest::keyClick(rows[c.row], c.key);
        EXPECT_EQ(pages()->currentIndex(), c.expectedPage) << "key " << c.key << " on row " << c.row;
    }

    // A disabled step ignores clicks and keys.
    rows[0]->setEnabled(false);
    // Page 1 is showing, so a reaction of the disabled row 0 to either event would turn the index
    // to 0.
    QTest::mouseClick(rows[0], Qt::LeftButton);
    QTest::keyClick(rows[0], Qt::Key_Return);
    EXPECT_EQ(pages()->currentIndex(), 1);

    // Steps out of range go to the nearest end: with three pages, 7 becomes 2 and -1 becomes 0.
    // The second call also shows that a disabled row stops the user's input but not a call from
    // code.
    window->goToStep(7);
    EXPECT_EQ(pages()->currentIndex(), 2);
    EXPECT_EQ(hint(), QStringLiteral("勾选重复项并进行清理"));
    window->goToStep(-1);
    EXPECT_EQ(pages()->currentIndex(), 0);
    EXPECT_TRUE(isActive(rows[0])); // still marked while disabled
}

TEST_F(KestroWindowTest, SetupLockFreezesSetupPagesButLeavesTheResultsStep)
{
    const QList<QFrame *> rows = stepRows();
    ASSERT_EQ(rows.size(), 3);
    auto *table = window->findChild<QWidget *>(QStringLiteral("LocationTable"));
    ASSERT_NE(table, nullptr);
    window->setSetupLocked(true);
    EXPECT_FALSE(pages()->widget(0)->isEnabled());
    EXPECT_FALSE(pages()->widget(1)->isEnabled());
    EXPECT_TRUE(pages()->widget(2)->isEnabled());
    // isEnabled is also false when an ancestor is disabled, so this holds whether the lock acts on
    // the table itself or on a widget around it.
    EXPECT_FALSE(table->isEnabled());
    EXPECT_FALSE(rows[0]->isEnabled());
    EXPECT_FALSE(rows[1]->isEnabled());
    EXPECT_TRUE(rows[2]->isEnabled());
    // Unlocking has to bring back the rows and the table too, not just the pages.
    window->setSetupLocked(false);
    for (QFrame *row : rows)
        EXPECT_TRUE(row->isEnabled());
    EXPECT_TRUE(pages()->widget(0)->isEnabled());
    EXPECT_TRUE(table->isEnabled());
}

TEST_F(KestroWindowTest, LogsTheStartButNoQuitOnDestruction)
{
    QList<OperationLogEntry> entries = testLog().readAll();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].action, QStringLiteral("app_start"));
    EXPECT_EQ(entries[0].detail, QStringLiteral("Kestro started"));

    // Destroying the window without closing it adds nothing to the log, so an app_quit entry
    // stands for an exit that was asked for.
    window.reset();
    entries = testLog().readAll();
    ASSERT_EQ(entries.size(), 1);
}

// Offscreen there is no tray, so closing the window quits the program.
TEST_F(KestroWindowTest, ClosingWithoutATrayQuitsAndLogsIt)
{
    window->show();
    EXPECT_TRUE(window->close());
    const QList<OperationLogEntry> entries = testLog().readAll();
    // readAll gives the oldest entry first: the start is at 0 and the quit at 1.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].action, QStringLiteral("app_quit"));
    EXPECT_EQ(entries[1].detail, QStringLiteral("user quit"));
}

// Every real exit ends the program through QCoreApplication::quit inside the
// running event loop, which closes each window before the loop ends. A test
// tray stands in for the desktop's; its balloon is a visible top-level
// widget, as on X11, which keeps the toolkit running when a close is turned
// away to the tray.
TEST(KestroQuit, EveryRealExitEndsTheLoopPastTheTrayWithOneQuitEntry)
{
    // exit runs inside the event loop, and quitEntries is the number of quit entries the log must
    // hold afterwards. A restart expects 0, the other ways out expect 1.
    struct Case {
        const char *name;
        bool tray;
        std::function<void(Kestro &)> exit;
        int quitEntries;
    };
    const Case cases[] = {
        { "file menu", true, [](Kestro &w) { actionNamed(&w, QStringLiteral("一键退出"))->trigger(); }, 1 },
        { "tray menu", true, [](Kestro &w) { actionNamed(&w, QStringLiteral("一键完整退出"))->trigger(); }, 1 },
        { "restart", true,
          [](Kestro &w) {
              // Both answers are yes so that the slot gets as far as quitting. quitApplication
              // keeps its default here, because the real quit is what this test is about.
              w.askYesNo = [](const QString &, const QString &) { return true; };
              w.startDetached = [](const QString &, const QStringList &) { return true; };
              ASSERT_TRUE(QMetaObject::invokeMethod(&w, "onUiLanguageChanged"));
          },
          0 },
        { "closing without a tray", false, [](Kestro &w) { w.close(); }, 1 },
    };
    // With both settings on, an ordinary close goes to the tray when there is one. That is what
    // the first three cases have to get past.
    settings().trayEnabled = true;
    settings().closeToTray = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(testLogPath());
        // The answer is needed while the window is built, and the real check is put back straight
        // after. The lambda refers to the case of this round, so it must not stay behind.
        systemTrayAvailable() = [&c] { return c.tray; };
        auto window = std::make_unique<Kestro>();
        systemTrayAvailable() = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
        // The tray menu's quit action exists exactly when a tray was reported, which shows that
        // the replaced check was really asked.
        ASSERT_EQ(actionNamed(window.get(), QStringLiteral("一键完整退出")) != nullptr, c.tray);
        QStringList balloons;
        std::unique_ptr<QWidget> balloon;
        window->showTrayMessage = [&](const QString &, const QString &text) {
            balloons << text;
            balloon = std::make_unique<QWidget>(nullptr, Qt::ToolTip);
            balloon->show();
        };
        window->show();

        // The zero timer fires once exec is running. A quit called before exec would find no loop
        // to end.
        QTimer::singleShot(0, window.get(), [&] { c.exit(*window); });
        // Only a guard against a hang: a quit that was turned away leaves the
        // loop running, and this ends it with a failure instead.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(20000);
        // The exit code tells the two endings apart: quit gives 0, the guard gives 1.
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_TRUE(balloons.isEmpty());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(quitEntries(), c.quitEntries);
        // The entry is counted before and after the destruction, so a second one written by the
        // destructor would show.
        window.reset();
        EXPECT_EQ(quitEntries(), c.quitEntries);
    }
}

// Closed by the user with a tray in use, the window goes to the tray: no
// quit, no entry.
TEST(KestroQuit, ClosingWithATrayHidesTheWindowAndKeepsRunning)
{
    settings().trayEnabled = true;
    settings().closeToTray = true;
    QFile::remove(testLogPath());
    systemTrayAvailable() = [] { return true; };
    Kestro window;
    systemTrayAvailable() = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    QStringList balloons;
    window.showTrayMessage = [&](const QString &, const QString &text) { balloons << text; };
    window.show();
    // close returns false when the window turns the close event down. The window is hidden all the
    // same, so both results are checked.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(balloons, QStringList{ QStringLiteral("程序仍在托盘运行。可通过托盘菜单一键完整退出。") });
    EXPECT_EQ(quitEntries(), 0);
}

// One notch of the wheel down, over the middle of widget, as the pointer
// delivers it: spontaneous, so that what the widget leaves goes on to its
// parents.
void wheelDown(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    // An angle delta of 120 is one notch of a common wheel, 15 degrees in eighths of a degree; the
    // minus sign turns it down. The pixel delta stays empty, as with a plain mouse.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // sendEvent would reset the spontaneous flag set above, so the event is handed to notify
    // directly.
    qApp->notify(widget, &event);
}

// Climbs from the parent upwards and returns the bar of the nearest scroll area that has something
// to scroll. An area whose content fits has a maximum of 0 and is passed over; if none is left,
// the result is null.
QScrollBar *scrollingBarAbove(QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->verticalScrollBar()->maximum() > 0)
            return area->verticalScrollBar();
    }
    return nullptr;
}

// The wheel over a spin or combo box of the rules page scrolls the page; the
// box takes the wheel only once it has the focus.
TEST_F(KestroWindowTest, TheWheelScrollsTheRulesPageUntilABoxHasTheFocus)
{
    // A widget has the focus only while its window is the active one, so the window must be active
    // before setFocus can be tested.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->goToStep(1);
    auto *spin = window->findChild<QSpinBox *>(QStringLiteral("pathDepthSpin"));
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("sizeToleranceUnitCombo"));
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(combo, nullptr);
    spin->setValue(spin->minimum() + 2); // room to step down
    for (QWidget *box : { static_cast<QWidget *>(spin), static_cast<QWidget *>(combo) }) {
        SCOPED_TRACE(box->objectName().toStdString());
        // A disabled widget can't take the focus, so the box and its parent are enabled whatever
        // the current rules have set.
        box->parentWidget()->setEnabled(true);
        box->setEnabled(true);
        const auto value = [&] { return spin == box ? spin->value() : combo->currentIndex(); };
        const int before = value();
        QScrollBar *bar = scrollingBarAbove(box);
        ASSERT_NE(bar, nullptr);
        // Starting at the top leaves the page room to move down, so a scroll shows as a value
        // above 0.
        bar->setValue(0);
        // The pointer over a spin box is really over its inner line edit, so the event starts
        // there and climbs to the spin box. The combo box gets it directly.
        QWidget *under = spin == box ? spin->findChild<QLineEdit *>() : box;
        wheelDown(under);
        EXPECT_EQ(value(), before);
        EXPECT_GT(bar->value(), 0);
        EXPECT_FALSE(box->hasFocus());

        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        const int scrolled = bar->value();
        wheelDown(under);
        // Checked as a difference, not a direction: a notch down lowers the spin box's value but
        // moves the combo box on to a higher index.
        EXPECT_NE(value(), before);
        EXPECT_EQ(bar->value(), scrolled);
    }
}

// On a screen with less room than 1280 x 800 (the offscreen one is 800 x
// 600) the window fits the screen, and at its smallest every page scrolls
// where it needs more room: nothing is cut.
TEST_F(KestroWindowTest, OnASmallScreenTheWindowFitsAndThePagesScroll)
{
    // Shown before anything is measured, because the size of the frame is known only once the
    // window is on the screen.
    window->show();
    // The room of the screen, less the frame round the window.
    const QSize room = window->screen()->availableGeometry().size()
        - (window->frameGeometry().size() - window->geometry().size());
    // On a large screen the checks below would prove little, so the test insists on a small one.
    ASSERT_TRUE(room.width() < 1280 || room.height() < 800) << room.width() << "x" << room.height();
    // boundedTo takes the smaller value of each side: with a room of 800 x 600 the minimum is 800
    // x 600, with 1400 x 700 it would be 1280 x 700.
    EXPECT_EQ(window->minimumSize(), QSize(1280, 800).boundedTo(room));
    EXPECT_LE(window->frameGeometry().width(), window->screen()->availableGeometry().width());
    EXPECT_LE(window->frameGeometry().height(), window->screen()->availableGeometry().height());
    window->resize(window->minimumSize());
    for (int i = 0; i < pages()->count(); ++i) {
        SCOPED_TRACE(i);
        window->goToStep(i);
        // Lets the layout of the page just shown settle before its sizes are read.
        QCoreApplication::processEvents();
        auto *scroll = qobject_cast<QScrollArea *>(pages()->widget(i));
        ASSERT_NE(scroll, nullptr);
        const QWidget *content = scroll->widget();
        const QSize needed = content->minimumSizeHint();
        // Content at least as large as its own minimum is not squeezed. If that minimum is higher
        // than the viewport, the bar must have a range, or the rest would be out of reach.
        EXPECT_GE(content->width(), needed.width());
        EXPECT_GE(content->height(), needed.height());
        if (needed.height() > scroll->viewport()->height()) {
            EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
        }
    }
    const auto *sidebar = window->findChild<QFrame *>(QStringLiteral("WizardSidebar"));
    ASSERT_NE(sidebar, nullptr);
    EXPECT_GE(sidebar->height(), sidebar->minimumSizeHint().height());
}

// The letters of a row of menus or entries that have one; a row with one
// missing, or a letter twice, is named in problems.
void checkMnemonics(const QList<QAction *> &actions, const QString &where, QStringList &problems)
{
    // One set for each call, so a letter may be used again in another menu but not twice in the
    // same row.
    QSet<int> letters;
    for (const QAction *action : actions) {
        if (action->isSeparator())
            continue;
        // Turns the letter after the ampersand into a key sequence, Alt+F for a text with &F. A
        // text without one gives an empty sequence.
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (mnemonic.isEmpty())
            problems << where + QStringLiteral(": no mnemonic in ") + action->text();
        else if (letters.contains(mnemonic[0].toCombined()))
            problems << where + QStringLiteral(": mnemonic taken twice, ") + action->text();
        // For an entry without a letter this adds 0, which does no harm: later entries without one
        // are caught by the first branch before the set is asked.
        letters.insert(mnemonic[0].toCombined());
    }
}

// Alt and a letter open each menu and a letter picks each entry, in every
// language: each menu and entry has a letter of its own.
TEST(KestroMenus, EveryMenuAndEntryHasAMnemonicOfItsOwnInEveryLanguage)
{
    for (const LanguageEntry &language : languageTable()) {
        // Applied before the window is built, so that its menus are made in this language.
        applyUiLanguage(currentUiLanguage(), language.code);
        Kestro window;
        QStringList problems;
        checkMnemonics(window.menuBar()->actions(), language.code + QStringLiteral(" menu bar"), problems);
        for (const QAction *menu : window.menuBar()->actions())
            checkMnemonics(menu->menu()->actions(), language.code + QLatin1Char(' ') + menu->text(), problems);
        EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
        // With a catalogue missing, the menus would show the source texts and still pass the check
        // of the letters. A first menu that reads differently rules that out.
        if (!isSourceLanguage(language.code)) { // the catalogue is in
            EXPECT_NE(window.menuBar()->actions().value(0)->text(), QStringLiteral("文件(&F)"))
                << qPrintable(language.code);
        }
    }
    // The language in force isn't tied to a window, so it is put back for the window below and for
    // later tests.
    applyUiLanguage(currentUiLanguage(), QStringLiteral("zh_CN"));

    // The road itself: Alt+T opens the Tools menu.
    Kestro window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, window.menuBar()->actions().value(1)->menu());
    // An open popup takes the input, so it is closed before the window goes.
    popup->close();
}

TEST_F(KestroWindowTest, LogViewerListsTheLogNewestFirst)
{
    OperationLog log = testLog();
    // The details hold a %1 and, below, a path with a space. Both have to come out unchanged, so
    // the viewer may neither fill in the one nor split at the other.
    ASSERT_TRUE(log.append(QStringLiteral("scan_start"), QStringLiteral("count=%1 roots=2")));
    ASSERT_TRUE(log.append(QStringLiteral("scan_done"), QStringLiteral("/tmp/a b/c.txt")));

    // The test owns the dialog and deletes it; it is never shown, just read.
    std::unique_ptr<QDialog> viewer(window->createLogViewer());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("本地操作日志"));
    auto *view = viewer->findChild<QPlainTextEdit *>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    const QString text = view->toPlainText();
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two entries added here and the app_start that the fixture's window wrote make three.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("] scan_done  /tmp/a b/c.txt"))) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("] scan_start  count=%1 roots=2"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("] app_start  Kestro started"))) << qPrintable(lines[2]);
    EXPECT_TRUE(lines[2].startsWith(QLatin1Char('['))) << qPrintable(lines[2]);

    // No log file, or one that can't be read, shows the empty note.
    for (const QByteArray &content : { QByteArray(), QByteArray("not a log at all") }) {
        // The empty content leaves no file at all; the other one puts a file in place that holds
        // no readable entry.
        QFile::remove(testLogPath());
        if (!content.isEmpty()) {
            QFile damaged(testLogPath());
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        std::unique_ptr<QDialog> empty(window->createLogViewer());
        auto *emptyView = empty->findChild<QPlainTextEdit *>();
        ASSERT_NE(emptyView, nullptr);
        EXPECT_EQ(emptyView->toPlainText(), QStringLiteral("暂无日志记录。"));
    }
}

TEST(OperationLogText, EntriesOfTheSameTimeKeepTheReverseOfTheirOrder)
{
    const qint64 t = 1700000000000;
    // Both entries have the same time, so sorting by time alone would not settle their order. The
    // one given last, b, has to come out first.
    const QString text = operationLogText({ { t, QStringLiteral("a"), QStringLiteral("1") },
                                            { t, QStringLiteral("b"), QStringLiteral("2") } });
    const QString stamp = QDateTime::fromMSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The expected stamp is formatted in local time, so the test does not depend on a fixed time
    // zone. The single arg fills both %1 marks.
    EXPECT_EQ(text, QStringLiteral("[%1] b  2\n[%1] a  1\n").arg(stamp));
    // An empty list gives an empty text; the note that the viewer shows for an empty log is not
    // part of it.
    EXPECT_TRUE(operationLogText({}).isEmpty());
}

TEST_F(KestroWindowTest, LanguageSwitchSavesAsksAndSkipsTheCurrentOne)
{
    auto *group = window->findChild<QActionGroup *>();
    ASSERT_NE(group, nullptr);
    QAction *current = nullptr;
    QAction *traditional = nullptr;
    for (QAction *action : group->actions()) {
        if (action->isChecked())
            current = action;
        if (action->data().toString() == QLatin1String("zh_TW"))
            traditional = action;
    }
    ASSERT_NE(current, nullptr);
    ASSERT_NE(traditional, nullptr);
    EXPECT_EQ(current->data().toString(), QStringLiteral("zh_CN"));
    EXPECT_EQ(group->actions().size(), languageTable().size());

    // With the file gone, its return would show that a save took place. Choosing the language
    // already in use must neither save nor ask.
    QFile::remove(settings().settingsFilePath());
    current->trigger();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(QFile::exists(settings().settingsFilePath()));

    traditional->trigger();
    // Asked once, after the new language is applied, so in that language.
    EXPECT_EQ(questions, QStringList{ trText("界面语言") });
    EXPECT_NE(trText("界面语言"), QStringLiteral("界面语言"));
    EXPECT_EQ(settings().uiLanguage, QStringLiteral("zh_TW"));
    // A second AppSettings over the same directory reads the file, which proves that the choice
    // was written and not just kept in memory.
    EXPECT_EQ(AppSettings(settings().dataDirectory()).uiLanguage, QStringLiteral("zh_TW"));
    EXPECT_EQ(currentUiLanguage(), QStringLiteral("zh_TW"));

    // Puts back all three places the switch changed: the settings in memory, their file and the
    // language in force.
    settings().uiLanguage = QStringLiteral("zh_CN");
    settings().save();
    applyUiLanguage(currentUiLanguage(), QStringLiteral("zh_CN"));
}

// The window quits for a restart only once the new instance is running.
TEST_F(KestroWindowTest, RestartQuitsOnlyWhenTheNewProcessStarted)
{
    for (const bool started : {true, false}) {
        QStringList launched, warnings;
        int quits = 0;
        window->askYesNo = [](const QString &, const QString &) { return true; };
        window->startDetached = [&](const QString &program, const QStringList &) {
            launched << program;
            return started;
        };
        // Counts in place of quitting, so the same window serves for the second round.
        window->quitApplication = [&] { ++quits; };
        window->showWarning = [&](const QString &, const QString &text) { warnings << text; };
        // The slot is called by its name, and the result is false if no such slot can be called,
        // so a renamed slot fails here.
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onUiLanguageChanged"));
        EXPECT_EQ(launched, QStringList{QCoreApplication::applicationFilePath()});
        EXPECT_EQ(quits, started ? 1 : 0) << started;
        EXPECT_EQ(warnings.size(), started ? 0 : 1) << started;
    }

    // Declined: nothing is launched.
    bool launchedAny = false;
    window->askYesNo = [](const QString &, const QString &) { return false; };
    // The assignment is also the return value: the stub notes the call and reports success.
    window->startDetached = [&](const QString &, const QStringList &) { return launchedAny = true; };
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onUiLanguageChanged"));
    EXPECT_FALSE(launchedAny);
}

TEST_F(KestroWindowTest, DestructionStopsTheScanThread)
{
    QPointer<QThread> thread = window->findChild<QThread *>();
    ASSERT_FALSE(thread.isNull());
    EXPECT_TRUE(thread->isRunning());
    window.reset();
    // The pointer goes null when the thread object is destroyed. Qt aborts on destroying a QThread
    // that still runs, so getting here also means it had stopped.
    EXPECT_TRUE(thread.isNull());
}

// A stage that does not look at the cancel flag in time must not bring the
// program down when its window goes: the thread is let go instead.
TEST(StopOrDetachThread, LetsARunningThreadGoAndItDeletesItselfLater)
{
    // Stands in for the window: as the parent of the thread it would delete it along with itself.
    auto owner = std::make_unique<QObject>();
    QPointer<QThread> thread = new QThread(owner.get());
    // Made without a parent, because moveToThread refuses an object that has one.
    QPointer<KestroCore::ScanWorker> worker = new KestroCore::ScanWorker;
    std::atomic<bool> started{ false }, release{ false };
    worker->setScanFunction([&](const KestroCore::ScanOptions &, const KestroCore::ProgressCallback &,
                                const KestroCore::CancelPredicate &) {
        started = true;
        // Ignores the cancel predicate on purpose and holds the thread until release is set.
        while (!release)
            QThread::msleep(5);
        return KestroCore::ScanResult();
    });
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    // A queued call copies its arguments through the type system, which has to know the type by
    // this name.
    qRegisterMetaType<KestroCore::ScanOptions>("KestroCore::ScanOptions");
    QMetaObject::invokeMethod(worker, "start", Qt::QueuedConnection,
                              Q_ARG(KestroCore::ScanOptions, KestroCore::ScanOptions()));
    // Until the scan function runs, the thread is idle and could be stopped in time, which would
    // test the other case.
    while (!started)
        QThread::msleep(1);

    // 50 ms is too short, as the scan function holds on until release is set. The answer is false
    // and the thread has lost its parent.
    EXPECT_FALSE(stopOrDetachThread(thread, 50));
    EXPECT_EQ(thread->parent(), nullptr);
    owner.reset(); // would abort the process had the thread stayed its child
    ASSERT_FALSE(thread.isNull());

    release = true;
    // Nothing in this test tells the thread to quit, so the wait can succeed only if that was
    // asked for before. It also keeps started and release alive until the thread has finished with
    // them.
    ASSERT_TRUE(thread->wait(10000));
    // Deletions posted to a finishing thread are carried out before it ends, so the worker is gone
    // once wait returns.
    EXPECT_TRUE(worker.isNull());
    // The thread object belongs to the test's own thread, so its deletion needs events to be
    // processed here, which qWaitFor does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull(); }, 5000));
}

TEST(StopOrDetachThread, StopsAnIdleThread)
{
    QObject owner;
    QPointer<QThread> thread = new QThread(&owner);
    thread->start();
    // An idle event loop ends well within the timeout, so the thread is stopped, stays with its
    // parent and is deleted by it.
    EXPECT_TRUE(stopOrDetachThread(thread, 3000));
    EXPECT_TRUE(thread->isFinished());
    EXPECT_EQ(thread->parent(), &owner);
    // No thread at all counts as stopped.
    EXPECT_TRUE(stopOrDetachThread(nullptr, 0));
}

} // namespace
