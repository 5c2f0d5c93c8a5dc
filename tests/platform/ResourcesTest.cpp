/*
 * Resources::path must find a bundled file, return empty for an unknown name, and refuse a name
 * that climbs out with "../".
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, FindsBundledFilesAndRefusesPaths)
{
    EXPECT_FALSE(Resources::path(QStringLiteral("nivra-info"), QStringLiteral("txt")).isEmpty());
    EXPECT_TRUE(Resources::path(QStringLiteral("no-such-resource"), QStringLiteral("txt")).isEmpty());
    EXPECT_TRUE(Resources::path(QStringLiteral("../CMakeLists"), QStringLiteral("txt")).isEmpty());
}
