#include "app/kestro.h"
#include "services/appsettings.h"
#include "services/language.h"
#include "services/theme.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Kestro"));
    QApplication::setOrganizationDomain(QStringLiteral("kestro.app"));
    QApplication::setApplicationName(QStringLiteral("Kestro"));
    // Lets the desktop match the window to the installed entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("app.kestro.Kestro"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRO_VERSION));
    QApplication app(argc, argv);
    ensureFusionStyle();
    installShowCaptionHook();
    // Closing the window may leave the program in the tray; only quit ends it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(makeAppIcon());

    // Before the settings exist, so that they land in the folder it chooses.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--portable")) || arguments.contains(QStringLiteral("-portable"))) {
        portableOverride().decided = true;
        portableOverride().value = true;
    }
    AppSettings &settings = AppSettings::instance();
    applyUiLanguage(currentUiLanguage(), settings.uiLanguage);

    Kestro window;
    window.show();
    return app.exec();
}
