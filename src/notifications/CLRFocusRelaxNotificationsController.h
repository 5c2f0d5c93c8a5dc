#pragma once

#include "notifications/CLRFocusNotificationScheduling.h"

#include <QDateTime>
#include <QString>

#include <functional>

class CLRNotificationSounds;
class CLROptionsController;
class CLRTask;
class CLRUserNotificationCenter;

// Announces the ends of the focus and relax phases of the running timer, so
// the user hears of them with Nivra in the background. Each phase end is one
// notification, named by its identifier, whatever rebuilds the schedule before it.
class CLRFocusRelaxNotificationsController final : public CLRFocusNotificationScheduling
{
public:
    static const QString focusDoneIdentifier;
    static const QString relaxDoneIdentifier;

    // timedTask: the task the focus timer times (null: none); the settings hold whether to announce.
    CLRFocusRelaxNotificationsController(CLRUserNotificationCenter &center, CLRNotificationSounds &sounds,
                                         CLROptionsController &options,
                                         std::function<const CLRTask *()> timedTask);

    void scheduleFocus() override;
    void rescheduleFocus() override;
    // One notification at the date: the end of the focus phase when isFocus, else of the break.
    void scheduleFocusTimer(const QDateTime &date, bool isFocus);

private:
    CLRUserNotificationCenter &m_center;
    CLRNotificationSounds &m_sounds;
    CLROptionsController &m_options;
    std::function<const CLRTask *()> m_timedTask;
};
