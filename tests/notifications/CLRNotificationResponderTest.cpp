/*
 * Tests CLRNotificationResponder on two questions: whether a notification is shown, given whether
 * the app is in front, and how clicks and snooze buttons on a reminder or an hourly notification
 * change the task and rebuild the schedule through the hub. SetUp installs the hub as the
 * controller's notifications collaborator, so task changes made by the responder reach it.
 */
#include "NotificationsFixture.h"

#include "model/CLRTaskCollaborators.h"
#include "notifications/CLRNotificationResponder.h"

namespace {

// The responder over the real hub, installed as task operations find it.
class CLRNotificationResponderTest : public NotificationsFixture
{
protected:
    void SetUp() override
    {
        NotificationsFixture::SetUp();
        reportsOff();
        controller->collaborators().notifications = hub.get();
        responder = std::make_unique<CLRNotificationResponder>(
            context(), *hub, [this] { return frontmost; }, [this] { ++broughtForward; });
    }
    void TearDown() override
    {
        // The hub is detached before the responder and the fixture go away, so the controller is
        // left holding no pointer to it.
        controller->collaborators().notifications = nullptr;
        responder.reset();
        NotificationsFixture::TearDown();
    }

    // The scheduled notification with the given title.
    CLRUserNotification scheduled(const QString &title) const
    {
        for (const CLRUserNotification &n : center.scheduled) {
            if (n.title == title)
                return n;
        }
        // When no notification has the title, a default-constructed one is returned, so callers
        // check its fields rather than a pointer.
        return {};
    }

    std::unique_ptr<CLRNotificationResponder> responder;
    bool frontmost = false;
    int broughtForward = 0;
};

TEST_F(CLRNotificationResponderTest, ShownOnlyWhileNivraIsNotInFrontAndDeliveryRebuildsTheSchedule)
{
    frontmost = true;
    EXPECT_FALSE(responder->shouldPresentNotification({}));
    frontmost = false;
    EXPECT_TRUE(responder->shouldPresentNotification({}));
    EXPECT_FALSE(CLRNotificationResponder(context(), *hub).shouldPresentNotification({}))
        << "unknown counts as in front";
    doTask("Call the bank", at(10, 11));
    // Delivery rebuilds the schedule, so the task added just before it gets its reminder.
    responder->didDeliverNotification({});
    EXPECT_EQ(dates(center.scheduled), (QList<QDateTime>{at(10, 11)}));
}

struct ActionCase
{
    const char *action;
    bool onReminder;
    QDateTime laterDate;
    bool bringsForward;
};

TEST_F(CLRNotificationResponderTest, SnoozeButtonsMoveTheRemindersTaskOtherwiseActAsAClick)
{
    options.setHourNotifications(true);
    // Snoozes move only the reminder's own task, and only a click or the default button brings the
    // app forward, once.
    const ActionCase cases[] = {
        {"a", true, at(10, 10, 35), false},  // 15 minutes from now
        {"b", true, at(10, 12, 20), false},  // 2 hours from now
        {"", true, at(10, 11), true},        // a click on the reminder itself
        {"default", true, at(10, 11), true}, // the notification's own button
        {"a", false, at(10, 11), false},     // snooze on an hourly notification
    };
    for (const ActionCase &c : cases) {
        CLRTask *task = doTask("Call the bank", at(10, 11));
        doTask("Top", at(10, 9));
        hub->rescheduleAll();
        const CLRUserNotification reminder = scheduled("Call the bank");
        // "Top" is due at 10:09, before now, so it gets no reminder. The hourly notifications
        // carry its title and name no task.
        const CLRUserNotification hourly = scheduled("Top");
        ASSERT_FALSE(reminder.taskIdentifier.isEmpty());
        ASSERT_TRUE(hourly.taskIdentifier.isEmpty());
        // The schedule is cleared so the check below sees only the schedule rebuilt in answer to
        // the activation.
        center.scheduled.clear();
        broughtForward = 0;

        responder->didActivateNotification(c.onReminder ? reminder : hourly, c.action);
        runQueued();
        EXPECT_EQ(task->laterDate(), c.laterDate) << c.action << c.onReminder;
        EXPECT_EQ(broughtForward, c.bringsForward ? 1 : 0) << c.action << c.onReminder;
        EXPECT_EQ(scheduled("Call the bank").deliveryDate, c.laterDate) << "the schedule follows the task";
        // Every task is deleted so the next case starts from an empty Do list.
        for (CLRTask *t : CLRTask::allTasks(context()))
            context()->deleteObject(t);
    }
}

TEST_F(CLRNotificationResponderTest, SnoozeLeavesATaskThatLeftDoWhereItIs)
{
    CLRTask *task = doTask("Call the bank", at(10, 11));
    hub->rescheduleAll();
    const CLRUserNotification reminder = scheduled("Call the bank");
    // Clearing the later date and completing the task takes it off the Do list before the snooze
    // arrives.
    task->setLaterDate({});
    task->setCompletedDate(at(10, 10));
    responder->didActivateNotification(reminder, "a");
    runQueued();
    EXPECT_TRUE(task->isDone());
    EXPECT_TRUE(center.scheduled.isEmpty()) << "the schedule was rebuilt, as for a click";
}

} // namespace
