#include "platform/programmodule.h"

#include <gtest/gtest.h>

using namespace KestroPlatform;

TEST(ProgramModule, OpensTheProgramsModuleAndNamesWhatIsMissing)
{
    // The image codec module of the build tree, where every test runs.
    EXPECT_NE(programModuleSymbol(QStringLiteral("kestro-imagecodec.so"), "kestro_imagecodec_version"), nullptr);

    QString error;
    EXPECT_EQ(programModuleSymbol(QStringLiteral("kestro-imagecodec.so"), "no_such_symbol", &error), nullptr);
    EXPECT_TRUE(error.contains(QLatin1String("no_such_symbol"))) << error.toStdString();

    error.clear();
    EXPECT_EQ(programModuleSymbol(QStringLiteral("kestro-none.so"), "anything", &error), nullptr);
    // Every place looked in is named; none is the working folder.
    EXPECT_TRUE(error.contains(QLatin1String("kestro-none.so"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("/lib/kestro/kestro-none.so"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QLatin1String(", kestro-none.so"))) << error.toStdString();
}
