#include "platform/pathrules.h"

#include <gtest/gtest.h>

namespace {

TEST(PathRules, SamePathComparesCleanFormsCaseSensitively)
{
    const struct {
        const char *a;
        const char *b;
        bool same;
    } cases[] = {
        {"/x/photos", "/x/photos", true},
        {"/x/photos", "/x/photos/", true},
        {"/x//photos/./", "/x/photos", true},
        {"/x/a/../photos", "/x/photos", true},
        {"/x/photos", "/x/Photos", false},
        {"/x\\photos", "/x/photos", false},
        {"", "", true},
        {"/x/photos", "/x/photos2", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KestroPlatform::samePath(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " " << c.b;
        EXPECT_EQ(KestroPlatform::pathKey(QString::fromUtf8(c.a)) == KestroPlatform::pathKey(QString::fromUtf8(c.b)),
                  c.same);
    }
    EXPECT_EQ(KestroPlatform::pathKey(QStringLiteral("/x//Photos/")), QStringLiteral("/x/Photos"));
}

} // namespace
