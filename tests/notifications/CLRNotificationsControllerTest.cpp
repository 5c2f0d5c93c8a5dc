#include "NotificationsFixture.h"

#include "notifications/CLRFocusNotificationScheduling.h"

namespace {

// Schedules one notification each time it is asked, as the focus part will.
struct FocusStub final : CLRFocusNotificationScheduling
{
    explicit FocusStub(CLRUserNotificationCenter &center) : center(center) {}
    void scheduleFocus(CLRManagedObjectContext *) override
    {
        CLRUserNotification focusDone;
        focusDone.title = QStringLiteral("focus");
        center.scheduleNotification(focusDone);
    }
    CLRUserNotificationCenter &center;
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
    EXPECT_EQ(center.withoutHandles(), once);
}

TEST_F(CLRNotificationsControllerTest, FocusNotificationsJoinEveryRebuildAndAddUpOnTheirOwn)
{
    reportsOff();
    FocusStub focus(center);
    hub->rescheduleFocus();
    EXPECT_TRUE(center.scheduled.isEmpty()) << "nothing until the focus part is installed";

    hub->setFocusNotifications(&focus);
    hub->rescheduleAll();
    hub->rescheduleAll();
    EXPECT_EQ(center.scheduled.size(), 1);
    hub->rescheduleFocus();
    hub->rescheduleFocus();
    EXPECT_EQ(center.scheduled.size(), 3) << "rescheduling the focus removes nothing";
}

TEST_F(CLRNotificationsControllerTest, WithoutANotificationServiceNothingIsAsked)
{
    FocusStub focus(center);
    CLRNotificationsController detached(nullptr, context(), sounds);
    detached.setFocusNotifications(&focus);
    doTask("Call the bank", at(10, 11));
    EXPECT_FALSE(detached.canSchedule());
    detached.rescheduleAll();
    detached.rescheduleFocus();
    EXPECT_TRUE(center.scheduled.isEmpty());
}

} // namespace
