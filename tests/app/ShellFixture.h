#pragma once

#include "support/StoreFixture.h"

#include "sound/RecordingAudioEngine.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/lifecycle/CLRMainWindow.h"
#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/outline/CLRTaskOutlineModel.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "app/window/CLRWindowCollaborators.h"
#include "appearance/CLRColorsController.h"
#include "focus/CLRFocusController.h"
#include "model/CLRMoreTimeController.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRRecurringController.h"
#include "model/CLRTaskCollaborators.h"
#include "sound/CLRSoundController.h"
#include "time/CLRTimeController.h"

#include <QTest>

#include <memory>

// The main window with its lists and commands over the fixture's store, shown
// offscreen; keys are real key events sent to the visible list.
class ShellFixture : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        CLRCoreDataController::setSharedController(controller.get());
        focus = std::make_unique<CLRFocusController>(*controller, sounds, nullptr);
    }
    void TearDown() override
    {
        commands.reset();
        window.reset();
        focus.reset();
        CLRCoreDataController::setSharedController(nullptr);
        StoreFixture::TearDown();
    }

    // Builds the window once the fixture's tasks are in place.
    void showWindow()
    {
        context()->save();
        window = std::make_unique<CLRMainWindow>(windowCollaborators());
        commands = std::make_unique<CLRAppMenuController>(
            context(), window.get(),
            CLRAppMenuController::Collaborators{
                *core(), *windowOptions, sounds, *CLRPasteBoardController::sharedController(),
                *CLRTimeController::sharedController(), *CLRMoreTimeController::sharedController()});
        window->coreViewController()->setAppMenuController(commands.get());
        window->resize(440, 680);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }
    // What the composition root hands a main window: the fixture's store, settings, colours and timer.
    CLRWindowCollaborators windowCollaborators()
    {
        return {*controller,
                *windowOptions,
                colors,
                *CLRTimeController::sharedController(),
                *CLRRecurringController::sharedController(),
                *focus,
                controller->collaborators().notifications};
    }
    // Lets queued task work, change batches and short delays run.
    void settle(int ms = 50)
    {
        runQueued();
        QTest::qWait(ms);
        runQueued();
    }

    CLROutlineViewController *outline(int tab) const
    {
        return core()->tabViewController()->mainListViewController(tab)->outlineViewController();
    }
    CLROutlineView *list(int tab) const { return outline(tab)->outlineView(); }
    CLRCoreViewController *core() const { return window->coreViewController(); }
    void press(int tab, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(list(tab), key, modifiers);
        settle();
    }
    void select(int tab, CLRTask *task)
    {
        outline(tab)->selectTask(task);
        settle();
    }
    QStringList cues() const { return engine.effectNames(); }

    RecordingAudioEngine engine;
    // The settings the window reads and writes: the fixture's, unless a test opens another file.
    CLROptionsController *windowOptions = &options;
    CLRSoundController sounds{options, engine};
    CLRColorsController colors{options};
    std::unique_ptr<CLRFocusController> focus;
    std::unique_ptr<CLRMainWindow> window;
    std::unique_ptr<CLRAppMenuController> commands;
};
