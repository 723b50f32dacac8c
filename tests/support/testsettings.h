#pragma once

#include "services/appsettings.h"
#include "tests/support/tempdatadir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The process-wide settings, in a data home of their own for the whole run
// (the singleton outlives every test, so its home must too).
inline AppSettings &isolatedSettings()
{
    static TempDataDir home = [] {
        QCoreApplication::setOrganizationName(QStringLiteral("Kestro"));
        QCoreApplication::setApplicationName(QStringLiteral("Kestro"));
        return TempDataDir();
    }();
    AppSettings &s = AppSettings::instance();
    EXPECT_TRUE(s.dataDirectory().startsWith(home.root())) << qPrintable(s.dataDirectory());
    return s;
}
