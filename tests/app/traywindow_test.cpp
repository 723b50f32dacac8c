// The real window with a real system tray on a real X server: the tray is
// the test's own, an owner of the tray selection, which is all the toolkit
// looks for. Closing the window goes to the tray with the toolkit's balloon;
// every real exit ends the event loop all the same.

#include "app/kestro.h"
#include "dialogs/hashtooldialog.h"
#include "services/operationlog.h"
#include "tests/support/heldread.h"
#include "tests/support/temptree.h"
#include "tests/support/testsettings.h"
#include "tests/support/windowhelpers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QDropEvent>
#include <QThreadPool>
#include <QUrl>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Owns _NET_SYSTEM_TRAY_S<screen> on a connection of its own, as a panel's
// tray does, and announces itself to the clients as the tray's MANAGER.
class TestTray
{
public:
    TestTray()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        const xcb_screen_t *screen = it.data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber));
        xcb_set_selection_owner(m_connection, m_window, selection, XCB_CURRENT_TIME);

        xcb_client_message_event_t manager;
        std::memset(&manager, 0, sizeof manager);
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = m_window;
        xcb_send_event(m_connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&manager));
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr);
        m_owned = owner && owner->owner == m_window;
        std::free(owner);
    }
    ~TestTray()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    TestTray(const TestTray &) = delete;
    TestTray &operator=(const TestTray &) = delete;

    bool isOwner() const { return m_owned; }

private:
    xcb_atom_t atom(const std::string &name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.c_str()), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
    bool m_owned = false;
};

bool aBalloonShows()
{
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "QBalloonTip") == 0)
            return true;
    }
    return false;
}

} // namespace

TEST(TrayWindow, ClosingGoesToTheTrayAndEveryRealExitEndsTheProgram)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TestTray tray;
    ASSERT_TRUE(tray.isOwner());
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));
    AppSettings &settings = isolatedSettings();
    settings.uiLanguage = QStringLiteral("zh_CN");
    settings.trayEnabled = true;
    settings.closeToTray = true;

    struct Case {
        const char *name;
        std::function<void(Kestro &)> exit;
        int quitEntries;
    };
    const Case cases[] = {
        { "restart",
          [](Kestro &w) {
              w.askYesNo = [](const QString &, const QString &) { return true; };
              w.startDetached = [](const QString &, const QStringList &) { return true; };
              QMetaObject::invokeMethod(&w, "onUiLanguageChanged");
          },
          0 },
        { "file menu", [](Kestro &w) { actionNamed(&w, QStringLiteral("一键退出"))->trigger(); }, 1 },
        { "tray menu", [](Kestro &w) { actionNamed(&w, QStringLiteral("一键完整退出"))->trigger(); }, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(testLogPath());
        Kestro window;
        ASSERT_NE(actionNamed(&window, QStringLiteral("一键完整退出")), nullptr); // the tray is in use
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        QTimer::singleShot(0, &window, [&] { c.exit(window); });
        // Only a guard against a hang: a quit turned away by the tray leaves
        // the loop running, and this ends it with a failure instead.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(20000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(aBalloonShows());
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(quitEntries(), c.quitEntries);
    }

    // Closed by the user, the window goes to the tray with the balloon.
    QFile::remove(testLogPath());
    Kestro window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(aBalloonShows());
    EXPECT_EQ(quitEntries(), 0);
}

// The tray's exit while the hash tool reads a large file: the loop ends, and
// the read stops at its next chunk, so the program's end (which waits for the
// shared pool) is not held up by the rest of the file.
TEST(TrayWindow, ExitStopsTheHashToolsReadInFlight)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TestTray tray;
    ASSERT_TRUE(tray.isOwner());
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000));
    AppSettings &settings = isolatedSettings();
    settings.trayEnabled = true;
    settings.closeToTray = true;

    TempTree t;
    const QString held = t.write(QStringLiteral("held"));
    constexpr qint64 kSize = qint64(256) * 1024 * 1024;
    ASSERT_TRUE(makeSparseFile(held, kSize));
    auto window = std::make_unique<Kestro>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onOpenHashTool"));
    auto *tool = window->findChild<HashToolDialog *>();
    ASSERT_NE(tool, nullptr);

    HeldRead hold;
    QMimeData mime;
    mime.setUrls({ QUrl::fromLocalFile(held) });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tool, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tool, &drop);
    ASSERT_TRUE(tool->isComputing());
    ASSERT_TRUE(hold.waitOpened());

    QTimer::singleShot(0, window.get(), [&] { actionNamed(window.get(), QStringLiteral("一键完整退出"))->trigger(); });
    QTimer guard; // only against a hang, as above
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    window.reset(); // as main's end does

    const qint64 before = bytesReadByProcess();
    ASSERT_GE(before, 0);
    hold.release();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_LT(bytesReadByProcess() - before, kSize / 4);
}
