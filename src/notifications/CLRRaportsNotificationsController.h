#pragma once

class CLRNotificationSounds;
class CLRRaportController;
class CLRUserNotificationCenter;

// Schedules the morning and evening reports that the preferences turn on.
class CLRRaportsNotificationsController
{
public:
    CLRRaportsNotificationsController(CLRUserNotificationCenter *center, CLRNotificationSounds &sounds,
                                      const CLRRaportController &raports);

    void scheduleRaports();

private:
    // A report (CLRReportType) at its next time, worded now.
    void scheduleRaport(unsigned type);

    CLRUserNotificationCenter *m_center;
    CLRNotificationSounds &m_sounds;
    const CLRRaportController &m_raports;
};
