#pragma once

#include "TestEnvironment.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

// A test with a pinned environment and a real store in a temp folder.
class StoreFixture : public ::testing::Test
{
protected:
    void SetUp() override { openStore(); }

    // (Re)opens the store in the fixture's folder, as a new launch would.
    void openStore(int busyTimeoutMs = 5000)
    {
        controller.reset();
        controller = std::make_unique<CLRCoreDataController>(storeFolder());
        controller->setBusyTimeout(busyTimeoutMs);
        controller->setup();
    }
    QString storeFolder() const { return env.path(QStringLiteral("data/org.nivra.Nivra")); }
    CLRManagedObjectContext *context() const { return controller->managedObjectContext(); }
    CLRTask *newTask(const QString &title)
    {
        CLRTask *task = context()->insertNewTask();
        task->setTitle(title);
        return task;
    }

    TestEnvironment env;
    std::unique_ptr<CLRCoreDataController> controller;
};
