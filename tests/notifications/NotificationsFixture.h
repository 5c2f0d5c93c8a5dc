#pragma once

#include "FakeNotificationSounds.h"
#include "FakeUserNotificationCenter.h"

#include "notifications/CLRNotificationsController.h"
#include "support/StoreFixture.h"
#include "time/CLRTimeController.h"

#include <QTimeZone>

#include <ostream>

// Failures show what the user would see.
inline void PrintTo(const CLRUserNotification &n, std::ostream *os)
{
    *os << n.deliveryDate.toString(Qt::ISODate).toStdString() << " \"" << n.title.toStdString() << "\" \""
        << n.informativeText.toStdString() << "\"";
}

// A store, a notification service in memory and the hub over both. Now is
// Tuesday 2026-03-10 10:20 in UTC; the day starts at 08:00 and the night runs
// from 03:00 to 08:00.
class NotificationsFixture : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        hub = std::make_unique<CLRNotificationsController>(&center, context(), sounds, options,
                                                           *CLRTimeController::sharedController());
    }
    void TearDown() override
    {
        hub.reset();
        StoreFixture::TearDown();
    }

    static QDateTime at(int day, int hour, int minute = 0)
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
    }
    // A Do task; tasks due at one moment keep the order they were made in.
    CLRTask *doTask(const QString &title, const QDateTime &laterDate)
    {
        CLRTask *task = newTask(title);
        task->setLaterDate(laterDate);
        task->setModifiedDate(at(1, 0).addSecs(++m_made));
        return task;
    }
    void reportsOff()
    {
        options.setMorningReports(false);
        options.setEveningReports(false);
    }
    QList<CLRUserNotification> reminders() const { return filtered(true); }
    QList<CLRUserNotification> hourly() const { return filtered(false); }
    QList<QDateTime> dates(const QList<CLRUserNotification> &notifications) const
    {
        QList<QDateTime> result;
        for (const CLRUserNotification &n : notifications)
            result << n.deliveryDate;
        return result;
    }

    FakeUserNotificationCenter center;
    FakeNotificationSounds sounds;
    std::unique_ptr<CLRNotificationsController> hub;

private:
    // Task reminders name their task; hourly notifications do not.
    QList<CLRUserNotification> filtered(bool withTask) const
    {
        QList<CLRUserNotification> result;
        for (const CLRUserNotification &n : center.scheduled) {
            if (n.taskIdentifier.isEmpty() != withTask)
                result << n;
        }
        return result;
    }

    int m_made = 0;
};
