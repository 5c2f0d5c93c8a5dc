#include "app/lifecycle/CLRSingleInstance.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

// A second start finds the running Nivra: a plain start brings its window
// forward, a start in the background leaves it as it is.
TEST(CLRBackgroundStartTest, OnlyAPlainSecondStartBringsTheRunningNivraForward)
{
    TestEnvironment env;
    CLRSingleInstance running(env.path(QStringLiteral("data/org.nivra.Nivra")));
    ASSERT_TRUE(running.listen());
    QSignalSpy activations(&running, &CLRSingleInstance::activationRequested);

    CLRSingleInstance background(env.path(QStringLiteral("data/org.nivra.Nivra")));
    EXPECT_TRUE(background.activateRunningInstance(false));
    QTest::qWait(200);
    EXPECT_EQ(activations.size(), 0);

    CLRSingleInstance plain(env.path(QStringLiteral("data/org.nivra.Nivra")));
    EXPECT_TRUE(plain.activateRunningInstance());
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.size() == 1; }, 2000));
}
