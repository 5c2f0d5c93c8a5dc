/*
 * Turns each user action into a file name of the current sound theme and hands it to the audio
 * engine, reading the theme, the sounds switch and the completion choice from the options on every
 * call. Plain cues go through playNotification at default settings; varied cues and breaths go
 * through playVariedNotification with a pitch drawn from the random source. A theme without a
 * prefix yields a null name, which both play paths treat as silence. Community voices skip the
 * themes: they come from numbered files in the sounds folder and play through a long-file player
 * the controller keeps until the next voice.
 */
#include "sound/CLRSoundController.h"

#include "settings/CLROptionsController.h"
#include "sound/CLRAudioEngine.h"
#include "sound/SoundResources.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {
// Both counts are used as moduli: voices run from c-000.caf to c-141.caf and completion sounds
// from Complete-1.caf to Complete-6.caf, so a file beyond these is reached only by raising its
// count.
constexpr int communityVoiceCount = 142;
constexpr int completionSoundCount = 6;

QString latin1(const char *text)
{
    return QString::fromLatin1(text);
}
} // namespace

CLRSoundController::CLRSoundController(CLROptionsController &options, CLRAudioEngine &engine, Random random)
    : m_options(options), m_engine(engine), m_random(std::move(random))
{
    // Filled once here so every draw below can call m_random without a null check.
    if (!m_random)
        m_random = [] { return QRandomGenerator::global()->generate(); };
}

CLRSoundController::~CLRSoundController() = default;

QString CLRSoundController::soundThemeName(int theme)
{
    switch (theme) {
    case 0:
        return tr("Default");
    case 2:
        return QStringLiteral("Japanese");
    default:
        return {};
    }
}

QString CLRSoundController::prefixForSoundTheme(int theme)
{
    // The Japanese theme has no files of its own.
    return theme == 0 || theme == 2 ? QStringLiteral("Default") : QString();
}

QString CLRSoundController::congratulationsThemeName(int choice)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("CLRSoundController", "Sound"),
        QT_TRANSLATE_NOOP("CLRSoundController", "Community Voices"),
        QT_TRANSLATE_NOOP("CLRSoundController", "Community Voices and Sound"),
        QT_TRANSLATE_NOOP("CLRSoundController", "Siri"),
        QT_TRANSLATE_NOOP("CLRSoundController", "Siri and Sound"),
    };
    // tr looks the English name up under the CLRSoundController context, the same context
    // QT_TRANSLATE_NOOP marked it with.
    return choice >= 0 && choice < int(std::size(names)) ? tr(names[choice]) : QString();
}

QString CLRSoundController::currentSoundForName(const QString &baseName)
{
    const QString prefix = prefixForSoundTheme(m_options.currentSoundTheme());
    // Theme 2 gives the prefix "Default", so "Focus.caf" becomes "Default-Focus.caf"; theme 1
    // gives a null name.
    return prefix.isNull() ? QString() : QStringLiteral("%1-%2").arg(prefix, baseName);
}

void CLRSoundController::playNotification(const QString &fileName)
{
    // A theme without a prefix names no file: silence.
    if (m_options.soundsEnabled() && !fileName.isNull())
        m_engine.playEffect(fileName);
}

void CLRSoundController::playVariedNotification(const QString &fileName)
{
    if (!m_options.soundsEnabled() || fileName.isNull())
        return;
    // m_random() % 10 picks a step from 0 to 9: a draw of 7 gives 0.9 + 0.14 = 1.04. Volume 0.4
    // and pan 0.5 make the quiet, slightly right cue.
    const float pitch = 0.9f + 0.02f * float(m_random() % 10);
    m_engine.playEffect(fileName, 0.4f, pitch, 0.5f, false);
}

void CLRSoundController::playThemed(const char *baseName)
{
    playNotification(currentSoundForName(latin1(baseName)));
}

void CLRSoundController::playThemedVaried(const char *baseName)
{
    playVariedNotification(currentSoundForName(latin1(baseName)));
}

// clang-format off
void CLRSoundController::playMoveToList()         { playThemed("MoveBetweenTabs.caf"); }
void CLRSoundController::playDelete()             { playThemed("Removed.caf"); }
void CLRSoundController::playDeleteStart()        { playThemed("Remove.caf"); }
void CLRSoundController::playValueChanged()       { playThemedVaried("ChangeValue.caf"); }
void CLRSoundController::playHabitOn()            { playThemed("HabitOn.caf"); }
void CLRSoundController::playHabitOff()           { playThemed("HabitOff.caf"); }
// Focus and relax cues use the names handed to notifications, so the in-app cue and the
// notification name the same file.
void CLRSoundController::playFocusStart()         { playNotification(focusSoundName()); }
void CLRSoundController::playFocusPause()         { playThemed("FocusPause.caf"); }
void CLRSoundController::playFocusEnd()           { playNotification(relaxSoundName()); }
void CLRSoundController::playDragPickup()         { playThemed("TaskPull.caf"); }
void CLRSoundController::playDragPutdown()        { playThemed("TaskPut.caf"); }
void CLRSoundController::playTabChange()          { playThemedVaried("TabChange.caf"); }
// Adding a task and committing an insert reuse the put-down and pick-up sounds.
void CLRSoundController::playAddNewTask()         { playDragPutdown(); }
void CLRSoundController::playRemoveEmpty()        { playThemed("Remove-Empty.caf"); }
void CLRSoundController::playPopHierarchy()       { playThemed("TaskOut.caf"); }
void CLRSoundController::playGetIntoList()        { playThemedVaried("TaskIn.caf"); }
void CLRSoundController::playStartEditing()       { playThemed("EditStart.caf"); }
void CLRSoundController::playEndEditing()         { playThemed("EditEnd.caf"); }
void CLRSoundController::playShowReschedule()     { playThemed("LaterShow.caf"); }
void CLRSoundController::playDismiss()            { playThemed("Dismiss.caf"); }
void CLRSoundController::playLaterDateChosen()    { playThemed("ChooseDate.caf"); }
void CLRSoundController::playInsertCommit()       { playDragPickup(); }
void CLRSoundController::playOpenDashboard()      { playThemed("DashboardOpen.caf"); }
void CLRSoundController::playHideDashboard()      { playThemed("DashboardClose.caf"); }
void CLRSoundController::playCloudSync()          { playThemed("Cloud.caf"); }
void CLRSoundController::playSuperpowerQuestion() { playThemed("SuperpowerQuestion.caf"); }
void CLRSoundController::playSuperpowerUse()      { playThemed("SuperpowerConfirm.caf"); }
void CLRSoundController::playBreatheIn()          { playBreathe("BreatheIn"); }
void CLRSoundController::playBreatheOut()         { playBreathe("BreatheOut"); }
void CLRSoundController::stopAllSounds()          { m_engine.stopAllEffects(); }

QString CLRSoundController::focusSoundName()      { return currentSoundForName(QStringLiteral("Focus.caf")); }
QString CLRSoundController::relaxSoundName()      { return currentSoundForName(QStringLiteral("Relax.caf")); }
QString CLRSoundController::raportSoundName()     { return currentSoundForName(QStringLiteral("Raport.caf")); }
QString CLRSoundController::notifSoundName()      { return currentSoundForName(QStringLiteral("Notif.caf")); }
QString CLRSoundController::hourNotifSoundName()  { return currentSoundForName(QStringLiteral("HourNotif.caf")); }
// clang-format on

void CLRSoundController::playBreathe(const char *direction)
{
    // A draw of 5 gives 5 % 2 + 1 = 2, so playBreatheIn plays "<prefix>-BreatheIn-2.caf" at a
    // varied pitch.
    const quint32 number = m_random() % 2 + 1;
    playVariedNotification(
        currentSoundForName(QStringLiteral("%1-%2.caf").arg(latin1(direction)).arg(number)));
}

void CLRSoundController::playComplete()
{
    // This one check covers both the voice and the completion sound, since playCommunityVoice does
    // not read the setting itself.
    if (!m_options.soundsEnabled())
        return;
    // 3 and 4 spoke through a system voice, which this desktop does not have.
    const int choice = m_options.communityCongratulations();
    // Choice 1 plays only a voice, 0 only a sound and 2 both; 3 and 4 reach neither branch and
    // stay silent.
    if (choice == 1 || choice == 2)
        playCommunityVoice();
    if (choice == 0 || choice == 2) {
        const quint32 number = m_random() % completionSoundCount + 1;
        playNotification(currentSoundForName(QStringLiteral("Complete-%1.caf").arg(number)));
    }
}

void CLRSoundController::playCommunityVoice()
{
    // A draw of 7 gives "<sounds folder>/c-007.caf": the number is zero-padded to three digits.
    const quint32 voice = m_random() % communityVoiceCount;
    const QString path =
        QStringLiteral("%1/c-%2.caf").arg(SoundResources::folder()).arg(voice, 3, 10, QLatin1Char('0'));
    // Assigning destroys the previous player, which stops its voice; holding the new one in the
    // member lets it outlive this call. The engine never returns null, so play needs no check.
    m_communityPlayer = m_engine.makeLongFilePlayer(path);
    m_communityPlayer->play();
}
