#pragma once

#include "support/TestEnvironment.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "settings/CLROptionsController.h"
#include "sync/CLRCloudFileSystem.h"
#include "sync/CLRSyncEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// Several devices, each with its own store, syncing through one back end (a
// shared vdir folder unless a test gives another). Every edit is stamped a
// minute after the one before, so "later" is well defined.
class SyncDevices : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CLRCoreDataController &device(int number);
    CLRManagedObjectContext *context(int number) { return device(number).managedObjectContext(); }
    // The back end a device syncs through; the shared folder by default.
    virtual std::unique_ptr<CLRCloudFileSystem> cloud();
    CLRSyncEngine::Summary sync(int number);

    CLRTask *add(int number, const QString &title, CLRTask *parent = nullptr);
    CLRTask *find(int number, const QString &uid);
    // Changes a task the way an operation does: the change and a new modifiedDate.
    void edit(int number, const QString &uid, const std::function<void(CLRTask *)> &change);
    void remove(int number, const QString &uid);
    // The whole store, as a backup holds it (identities by UID), as text to
    // compare and show.
    std::string dumpOf(int number);
    // The root titles in Organize's order.
    std::string titles(int number);
    QString folder() const { return env.path(QStringLiteral("cloud")); }

    TestEnvironment env;
    CLROptionsController options{env.path(QStringLiteral("config/nivra/nivra.conf"))};
    std::map<int, std::unique_ptr<CLRCoreDataController>> devices;
};
