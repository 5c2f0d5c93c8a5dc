#pragma once

#include "notifications/CLRNotificationSounds.h"

#include "sound/CLRLongFilePlayer.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class CLRAudioEngine;
class CLROptionsController;

// Maps each user action to a file of the current sound theme and plays it,
// honouring the sounds setting. Some cues vary their pitch a little so that
// repeats do not sound mechanical; completing a task plays a completion sound,
// a community voice, or both, as the user chose.
class CLRSoundController final : public CLRNotificationSounds
{
    Q_DECLARE_TR_FUNCTIONS(CLRSoundController)

public:
    // Any number, uniformly spread; only its remainders are used.
    using Random = std::function<quint32()>;

    // A null random draws from the system's generator.
    CLRSoundController(CLROptionsController &options, CLRAudioEngine &engine, Random random = {});
    ~CLRSoundController();
    CLRSoundController(const CLRSoundController &) = delete;
    CLRSoundController &operator=(const CLRSoundController &) = delete;

    // Themes 0 ("Default", localised) and 2 ("Japanese", which shares theme 0's files);
    // any other theme has no name and no prefix (null strings).
    static QString soundThemeName(int theme);
    static QString prefixForSoundTheme(int theme);
    // The completion-sound choices 0 to 4; null outside.
    static QString congratulationsThemeName(int choice);

    // "<prefix>-<baseName>" for the current theme; null for a theme without a prefix.
    QString currentSoundForName(const QString &baseName);

    // Plays fileName at default volume, pitch and pan when sounds are on.
    void playNotification(const QString &fileName);
    // Plays fileName quietly, slightly right, at one of ten pitches from 0.90 to 1.08.
    void playVariedNotification(const QString &fileName);

    void playMoveToList();
    void playDelete();
    void playDeleteStart();
    void playValueChanged();
    void playHabitOn();
    void playHabitOff();
    void playFocusStart();
    void playFocusPause();
    void playFocusEnd();
    void playDragPickup();
    void playDragPutdown();
    void playTabChange();
    void playAddNewTask();
    void playRemoveEmpty();
    void playPopHierarchy();
    void playGetIntoList();
    void playStartEditing();
    void playEndEditing();
    void playShowReschedule();
    void playDismiss();
    void playLaterDateChosen();
    // Inserting has a sound only when committed.
    void playInsertOpen() {}
    void playInsertCommit();
    void playOpenDashboard();
    void playHideDashboard();
    void playCloudSync();
    void playSuperpowerQuestion();
    void playSuperpowerUse();
    void playBreatheIn();
    void playBreatheOut();
    void playComplete();
    // Stops every effect; a community voice plays on.
    void stopAllSounds();
    // Effects load on first play and stay cached, so there is nothing to load ahead.
    void preloadSounds() {}

    // Names handed to notifications, whatever the sounds setting.
    QString focusSoundName() override;
    QString relaxSoundName() override;
    QString raportSoundName() override;
    QString notifSoundName() override;
    QString hourNotifSoundName();

    // The player of the last community voice; it is replaced by the next one.
    CLRLongFilePlayer *communityPlayer() const { return m_communityPlayer.get(); }

private:
    void playThemed(const char *baseName);
    void playThemedVaried(const char *baseName);
    void playBreathe(const char *direction);
    void playCommunityVoice();

    CLROptionsController &m_options;
    CLRAudioEngine &m_engine;
    Random m_random;
    std::unique_ptr<CLRLongFilePlayer> m_communityPlayer;
};
