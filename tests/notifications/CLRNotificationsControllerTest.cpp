/*
 * Tests CLRNotificationsController, the hub that rebuilds reminders, hourly notifications and
 * reports, and hands focus notifications to an installed CLRFocusNotificationScheduling. A stub
 * stands in for the focus part and counts how often it is asked. The tests check that each rebuild
 * replaces the whole schedule, that the focus part joins every rebuild once it is installed, and
 * that nothing is scheduled without a notification service.
 */
#include "NotificationsFixture.h"

#include "notifications/CLRFocusNotificationScheduling.h"

namespace {

// Schedules the one phase end each time it is asked, as the focus part does.
struct FocusStub final : CLRFocusNotificationScheduling
{
    explicit FocusStub(CLRUserNotificationCenter &center) : center(center) {}
    void scheduleFocus() override
    {
        CLRUserNotification focusDone;
        // The identifier is fixed, so scheduling again replaces the pending notification and the
        // center keeps a single entry.
        focusDone.identifier = QStringLiteral("focus-done");
        focusDone.title = QStringLiteral("focus");
        center.scheduleNotification(focusDone);
        ++asked;
    }
    void rescheduleFocus() override { scheduleFocus(); }
    CLRUserNotificationCenter &center;
    int asked = 0;
};

using CLRNotificationsControllerTest = NotificationsFixture;

TEST_F(CLRNotificationsControllerTest, AllPreferencesOffLeaveNothingScheduled)
{
    doTask("Call the bank", at(10, 11));
    hub->rescheduleAll();
    ASSERT_FALSE(center.scheduled.isEmpty());
    options.setNotificationsEnabled(false);
    options.setHourNotifications(false);
    reportsOff();
    hub->rescheduleAll();
    EXPECT_TRUE(center.scheduled.isEmpty()) << "the earlier schedule is thrown away";
}

TEST_F(CLRNotificationsControllerTest, RebuildingTwiceLeavesTheScheduleOfOne)
{
    options.setHourNotifications(true);
    // The morning greeting is picked at random; the evening report stays.
    options.setMorningReports(false);
    doTask("Top", at(10, 9));
    doTask("Call the bank", at(10, 11));
    doTask("Pay rent", at(11, 9));
    hub->askForPermissionsAndRescheduleAll();
    const QList<CLRUserNotification> once = center.withoutHandles();
    // Reminders, the hourly notifications up to the horizon (the 12th, 08:00), a report.
    EXPECT_EQ(once.size(), 2 + 33 + 1);
    hub->rescheduleAll();
    // A second rebuild gives the same list, so the first schedule was replaced, not added to.
    EXPECT_EQ(center.withoutHandles(), once);
}

TEST_F(CLRNotificationsControllerTest, FocusNotificationsJoinEveryRebuildAndReplaceTheirOwn)
{
    reportsOff();
    FocusStub focus(center);
    hub->rescheduleFocus();
    EXPECT_TRUE(center.scheduled.isEmpty()) << "nothing until the focus part is installed";

    hub->setFocusNotifications(&focus);
    hub->rescheduleAll();
    hub->rescheduleAll();
    hub->rescheduleFocus();
    hub->rescheduleFocus();
    // Two full rebuilds and two focus reschedules each ask the stub once.
    EXPECT_EQ(focus.asked, 4);
    EXPECT_EQ(center.scheduled.size(), 1) << "a phase end is one notification, however often it is scheduled";
}

TEST_F(CLRNotificationsControllerTest, WithoutANotificationServiceNothingIsAsked)
{
    FocusStub focus(center);
    // With a null service, canSchedule is false and neither rebuild reaches the center, even with
    // a Do task and the focus stub installed.
    CLRNotificationsController detached(nullptr, context(), sounds, options,
                                        *CLRTimeController::sharedController());
    detached.setFocusNotifications(&focus);
    doTask("Call the bank", at(10, 11));
    EXPECT_FALSE(detached.canSchedule());
    detached.rescheduleAll();
    detached.rescheduleFocus();
    EXPECT_TRUE(center.scheduled.isEmpty());
}

} // namespace
