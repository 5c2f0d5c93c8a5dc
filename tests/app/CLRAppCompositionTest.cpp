/*
 * Checks how the application delegate wires the store controller's collaborators. SetUp makes the
 * fixture's controller the shared one before any delegate exists. TearDown destroys the delegate
 * while that controller is still shared, then clears it. The test launches the delegate, waits
 * until the Do list exists, and checks the collaborator pointers. It checks them again after the
 * delegate is destroyed; options and time are not checked after the reset.
 */
#include "support/StoreFixture.h"

#include "app/lifecycle/CLRMainWindow.h"
#include "app/lifecycle/CLROSXAppDelegate.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "model/CLRTaskCollaborators.h"

#include <QTest>

// What the application delegate hands the store's task operations once the app runs,
// and takes back when it goes.
class CLRAppCompositionTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        CLRCoreDataController::setSharedController(controller.get());
    }
    void TearDown() override
    {
        delegate.reset();
        CLRCoreDataController::setSharedController(nullptr);
        StoreFixture::TearDown();
    }

    std::unique_ptr<CLROSXAppDelegate> delegate;
};

TEST_F(CLRAppCompositionTest, TaskOperationsReachTheRunningPartsAndNothingOnceTheAppIsGone)
{
    delegate = std::make_unique<CLROSXAppDelegate>();
    delegate->applicationWillFinishLaunching();
    delegate->applicationDidFinishLaunching(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(delegate->window()));
    CLRTabViewController *tabs = delegate->window()->coreViewController()->tabViewController();
    // The Do view controller appears only after the window is exposed, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([tabs] { return tabs->doViewController() != nullptr; }));

    // A reference, so the reads after delegate.reset() see the fields as the teardown left them.
    const CLRTaskCollaborators &with = controller->collaborators();
    EXPECT_NE(with.options, nullptr);
    EXPECT_NE(with.time, nullptr);
    EXPECT_NE(with.notifications, nullptr);
    EXPECT_NE(with.focus, nullptr);
    EXPECT_NE(with.sync, nullptr);
    // A reschedule after a sync merge reloads the Do list the window shows.
    EXPECT_EQ(with.doList, static_cast<CLRDoListDisplay *>(tabs->doViewController()->outlineViewController()));

    delegate.reset();
    EXPECT_EQ(with.notifications, nullptr);
    EXPECT_EQ(with.focus, nullptr);
    EXPECT_EQ(with.sync, nullptr);
    EXPECT_EQ(with.doList, nullptr);
}
