// Prints the interface language a first start picks: the settings of a
// fresh data folder, read in the locale of the environment it was started
// with. The language tests run it once per locale.

#include "services/appsettings.h"
#include "tests/support/tempdatadir.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kestro"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestro"));
    QCoreApplication app(argc, argv);
    TempDataDir home;
    std::fputs(AppSettings::instance().uiLanguage.toUtf8().constData(), stdout);
    return 0;
}
