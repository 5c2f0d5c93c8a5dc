#include <gtest/gtest.h>

#include <QCoreApplication>

// A test program of the core: an event loop and GoogleTest, no display.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
