#pragma once

#include "StoreCollaborators.h"
#include "TestEnvironment.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "settings/CLROptionsController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

// A test with a pinned environment, its own settings and a real store in a
// temp folder. The user has already entered the app, so nothing is seeded
// unless a test asks for a first launch.
class StoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLROptionsController::setSharedController(&options);
        options.userDidEnterTheApp();
        openStore();
    }
    void TearDown() override
    {
        controller.reset();
        CLROptionsController::setSharedController(nullptr);
    }

    // (Re)opens the store in the fixture's folder, as a new launch would: with the
    // settings installed now and the subsystems the test wired into the last one.
    void openStore(int busyTimeoutMs = 5000)
    {
        const CLRTaskCollaborators wired = controller ? controller->collaborators() : CLRTaskCollaborators();
        controller.reset();
        controller = std::make_unique<CLRCoreDataController>(storeFolder());
        controller->collaborators() = wired;
        collaborate(*controller);
        controller->setBusyTimeout(busyTimeoutMs);
        controller->setup();
    }
    QString storeFolder() const { return env.path(QStringLiteral("data/org.nivra.Nivra")); }
    CLRManagedObjectContext *context() const { return controller->managedObjectContext(); }
    // A task placed directly (no queued placement), for building fixtures.
    CLRTask *newTask(const QString &title, CLRTask *parent = nullptr, int position = 0);
    static QStringList titles(const QList<CLRTask *> &tasks);
    // Runs the work that operations queued and ends the action (one commit).
    void runQueued();

    TestEnvironment env;
    CLROptionsController options{env.path(QStringLiteral("config/nivra/nivra.conf"))};
    std::unique_ptr<CLRCoreDataController> controller;
};
