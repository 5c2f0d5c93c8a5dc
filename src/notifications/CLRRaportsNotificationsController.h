#pragma once

class CLRNotificationSounds;
class CLROptionsController;
class CLRRaportController;
class CLRTimeController;
class CLRUserNotificationCenter;

// Schedules the morning and evening reports that the preferences turn on.
class CLRRaportsNotificationsController
{
public:
    CLRRaportsNotificationsController(CLRUserNotificationCenter *center, CLRNotificationSounds &sounds,
                                      const CLRRaportController &raports, CLROptionsController &options,
                                      const CLRTimeController &time);

    void scheduleRaports();

private:
    // A report (CLRReportType) at its next time, worded now.
    void scheduleRaport(unsigned type);

    CLRUserNotificationCenter *m_center;
    CLRNotificationSounds &m_sounds;
    const CLRRaportController &m_raports;
    CLROptionsController &m_options;
    const CLRTimeController &m_time;
};
