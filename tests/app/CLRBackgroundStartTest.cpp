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
    const QString store = env.path(QStringLiteral("data/org.nivra.Nivra/Nivra.sqlite"));
    CLRSingleInstance running(store);
    ASSERT_EQ(running.claim(), CLRSingleInstance::Claim::Alone);
    QSignalSpy activations(&running, &CLRSingleInstance::activationRequested);

    CLRSingleInstance background(store);
    EXPECT_EQ(background.claim(CLRSingleInstance::Request::Background), CLRSingleInstance::Claim::Forwarded);
    QTest::qWait(200);
    EXPECT_EQ(activations.size(), 0);

    CLRSingleInstance plain(store);
    EXPECT_EQ(plain.claim(), CLRSingleInstance::Claim::Forwarded);
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.size() == 1; }, 2000));
}

// The desktop entry's "New Task" action started a second time asks for a new task, which
// brings the window forward by itself.
TEST(CLRBackgroundStartTest, ANewTaskStartAsksTheRunningNivraForANewTask)
{
    TestEnvironment env;
    const QString store = env.path(QStringLiteral("data/org.nivra.Nivra/Nivra.sqlite"));
    CLRSingleInstance running(store);
    ASSERT_EQ(running.claim(), CLRSingleInstance::Claim::Alone);
    QSignalSpy activations(&running, &CLRSingleInstance::activationRequested);
    QSignalSpy newTasks(&running, &CLRSingleInstance::newTaskRequested);

    CLRSingleInstance second(store);
    EXPECT_EQ(second.claim(CLRSingleInstance::Request::NewTask), CLRSingleInstance::Claim::Forwarded);
    EXPECT_TRUE(QTest::qWaitFor([&] { return newTasks.size() == 1; }, 2000));
    EXPECT_EQ(activations.size(), 0);
}
