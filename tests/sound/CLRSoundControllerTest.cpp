/*
 * Tests the sound controller's cue table, theme rules, pitch variation and completion sounds
 * against a recording audio engine. SoundFixture builds options, engine and controller together,
 * and feeds the controller its random numbers from a queue, so each test sets exactly which file
 * and pitch get chosen. Parameterised suites run every cue through file, volume, pitch and pan
 * checks, the silent sounds-off case and the theme rules. Other tests cover the five
 * congratulation choices, how community-voice players are replaced and released, and that every
 * file name the controller can produce exists in the sound resources.
 */
#include "sound/CLRSoundController.h"

#include "RecordingAudioEngine.h"
#include "settings/CLROptionsController.h"
#include "sound/SoundResources.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <deque>
#include <ostream>

namespace {

using Cue = void (CLRSoundController::*)();

class SoundFixture
{
public:
    SoundFixture()
        : options(env.path(QStringLiteral("nivra.conf"))), sounds(options, engine, [this] {
              if (randoms.empty())
                  return quint32(0);
              const quint32 next = randoms.front();
              randoms.pop_front();
              return next;
          })
    {
    }

    // Members are built in declaration order: options needs env's path, and the random lambda
    // needs randoms, so all of these come before sounds.
    TestEnvironment env;
    CLROptionsController options;
    RecordingAudioEngine engine;
    std::deque<quint32> randoms;
    // Declared last so it is built after everything it uses.
    CLRSoundController sounds;
};

class SoundControllerTest : public ::testing::Test, public SoundFixture
{
};

struct CueCase
{
    const char *operation;
    Cue cue;
    // For cues that play nothing, the test checks that the engine got no effect at all.
    const char *file; // null: the cue plays nothing
    // Varied cues are played at volume 0.4 and pan 0.5 with a pitch drawn from the random source;
    // the others play at full volume, pitch 1 and no pan.
    bool varied;
};

void PrintTo(const CueCase &cueCase, std::ostream *out)
{
    *out << cueCase.operation;
}

// clang-format off
const CueCase cueCases[] = {
    {"playMoveToList",         &CLRSoundController::playMoveToList,         "Default-MoveBetweenTabs.caf",    false},
    {"playDelete",             &CLRSoundController::playDelete,             "Default-Removed.caf",            false},
    {"playDeleteStart",        &CLRSoundController::playDeleteStart,        "Default-Remove.caf",             false},
    {"playValueChanged",       &CLRSoundController::playValueChanged,       "Default-ChangeValue.caf",        true},
    {"playHabitOn",            &CLRSoundController::playHabitOn,            "Default-HabitOn.caf",            false},
    {"playHabitOff",           &CLRSoundController::playHabitOff,           "Default-HabitOff.caf",           false},
    {"playFocusStart",         &CLRSoundController::playFocusStart,         "Default-Focus.caf",              false},
    {"playFocusPause",         &CLRSoundController::playFocusPause,         "Default-FocusPause.caf",         false},
    {"playFocusEnd",           &CLRSoundController::playFocusEnd,           "Default-Relax.caf",              false},
    {"playDragPickup",         &CLRSoundController::playDragPickup,         "Default-TaskPull.caf",           false},
    {"playDragPutdown",        &CLRSoundController::playDragPutdown,        "Default-TaskPut.caf",            false},
    {"playTabChange",          &CLRSoundController::playTabChange,          "Default-TabChange.caf",          true},
    {"playAddNewTask",         &CLRSoundController::playAddNewTask,         "Default-TaskPut.caf",            false},
    {"playRemoveEmpty",        &CLRSoundController::playRemoveEmpty,        "Default-Remove-Empty.caf",       false},
    {"playPopHierarchy",       &CLRSoundController::playPopHierarchy,       "Default-TaskOut.caf",            false},
    {"playGetIntoList",        &CLRSoundController::playGetIntoList,        "Default-TaskIn.caf",             true},
    {"playStartEditing",       &CLRSoundController::playStartEditing,       "Default-EditStart.caf",          false},
    {"playEndEditing",         &CLRSoundController::playEndEditing,         "Default-EditEnd.caf",            false},
    {"playShowReschedule",     &CLRSoundController::playShowReschedule,     "Default-LaterShow.caf",          false},
    {"playDismiss",            &CLRSoundController::playDismiss,            "Default-Dismiss.caf",            false},
    {"playLaterDateChosen",    &CLRSoundController::playLaterDateChosen,    "Default-ChooseDate.caf",         false},
    {"playInsertOpen",         &CLRSoundController::playInsertOpen,         nullptr,                          false},
    {"playInsertCommit",       &CLRSoundController::playInsertCommit,       "Default-TaskPull.caf",           false},
    {"playOpenDashboard",      &CLRSoundController::playOpenDashboard,      "Default-DashboardOpen.caf",      false},
    {"playHideDashboard",      &CLRSoundController::playHideDashboard,      "Default-DashboardClose.caf",     false},
    {"playCloudSync",          &CLRSoundController::playCloudSync,          "Default-Cloud.caf",              false},
    {"playSuperpowerQuestion", &CLRSoundController::playSuperpowerQuestion, "Default-SuperpowerQuestion.caf", false},
    {"playSuperpowerUse",      &CLRSoundController::playSuperpowerUse,      "Default-SuperpowerConfirm.caf",  false},
    {"playBreatheIn",          &CLRSoundController::playBreatheIn,          "Default-BreatheIn-1.caf",        true},
    {"playBreatheOut",         &CLRSoundController::playBreatheOut,         "Default-BreatheOut-1.caf",       true},
};
// clang-format on

class SoundCueTest : public SoundControllerTest, public ::testing::WithParamInterface<CueCase>
{
};

TEST_P(SoundCueTest, PlaysItsThemedFileOnce)
{
    const CueCase &cueCase = GetParam();
    // 4 picks the first breath file and, for varied cues, the pitch 0.98.
    randoms = {4, 4};
    (sounds.*cueCase.cue)();
    // The one cue without a file must reach the engine not at all.
    if (!cueCase.file) {
        EXPECT_TRUE(engine.effects.empty());
        return;
    }
    ASSERT_EQ(engine.effects.size(), 1u);
    const RecordingAudioEngine::Effect &effect = engine.effects.front();
    EXPECT_EQ(effect.fileName, QLatin1String(cueCase.file));
    EXPECT_FLOAT_EQ(effect.volume, cueCase.varied ? 0.4f : 1.0f);
    EXPECT_FLOAT_EQ(effect.pitch, cueCase.varied ? 0.98f : 1.0f);
    EXPECT_FLOAT_EQ(effect.pan, cueCase.varied ? 0.5f : 0.0f);
    EXPECT_FALSE(effect.loop);
    // No cue uses the long-file player; only completion voices do.
    EXPECT_TRUE(engine.longFiles.isEmpty());
}

TEST_P(SoundCueTest, SilentWhenSoundsAreOff)
{
    options.setSoundsEnabled(false);
    (sounds.*GetParam().cue)();
    EXPECT_TRUE(engine.effects.empty());
}

TEST_P(SoundCueTest, JapaneseThemePlaysTheDefaultFilesAndOtherThemesNone)
{
    (sounds.*GetParam().cue)();
    // The default theme's file names, recorded first so the other themes can be compared with
    // them.
    const QStringList defaultTheme = engine.effectNames();
    // Theme 2 must reuse the default files; 1, 3 and the out-of-range -1 have no files and play
    // nothing.
    for (const int theme : {2, 1, 3, -1}) {
        SCOPED_TRACE(theme);
        engine.effects.clear();
        options.setCurrentSoundTheme(theme);
        (sounds.*GetParam().cue)();
        EXPECT_EQ(engine.effectNames(), theme == 2 ? defaultTheme : QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCue, SoundCueTest, ::testing::ValuesIn(cueCases),
                         [](const auto &info) { return std::string(info.param.operation); });

struct PitchCase
{
    quint32 random;
    float pitch;
};

class VariedPitchTest : public SoundControllerTest, public ::testing::WithParamInterface<PitchCase>
{
};

TEST_P(VariedPitchTest, StepsByTwoHundredthsFromNinetyHundredths)
{
    randoms = {GetParam().random};
    sounds.playTabChange();
    ASSERT_EQ(engine.effects.size(), 1u);
    EXPECT_FLOAT_EQ(engine.effects.front().pitch, GetParam().pitch);
}

// The pitch is 0.90 plus 0.02 times the remainder of the random number divided by 10: 9 gives
// 1.08, 10 wraps back to 0.90, and 4294967295 leaves remainder 5, giving 1.00.
INSTANTIATE_TEST_SUITE_P(Remainders, VariedPitchTest,
                         ::testing::Values(PitchCase{0, 0.90f}, PitchCase{1, 0.92f}, PitchCase{9, 1.08f},
                                           PitchCase{10, 0.90f}, PitchCase{4294967295u, 1.00f}));

TEST_F(SoundControllerTest, BreathingPicksOneOfTwoFilesBeforeThePitch)
{
    // Each breath takes two numbers, file first: 1 picks the second file and 9 gives pitch 1.08;
    // then 2 picks the first file and 0 gives 0.90.
    randoms = {1, 9, 2, 0};
    sounds.playBreatheIn();
    sounds.playBreatheOut();
    ASSERT_EQ(engine.effects.size(), 2u);
    EXPECT_EQ(engine.effects[0].fileName, "Default-BreatheIn-2.caf");
    EXPECT_FLOAT_EQ(engine.effects[0].pitch, 1.08f);
    EXPECT_EQ(engine.effects[1].fileName, "Default-BreatheOut-1.caf");
    EXPECT_FLOAT_EQ(engine.effects[1].pitch, 0.90f);
}

TEST_F(SoundControllerTest, StopAllSoundsStopsEffectsButNotTheCommunityVoice)
{
    // Choice 1 plays a community voice through a long-file player, which stopping must leave
    // alone.
    options.setCommunityCongratulations(1);
    sounds.playComplete();
    sounds.stopAllSounds();
    // One stop call for the effects, and no long file released.
    EXPECT_EQ(engine.stops, 1);
    EXPECT_TRUE(engine.releasedLongFiles.isEmpty());
    EXPECT_NE(sounds.communityPlayer(), nullptr);
}

TEST_F(SoundControllerTest, NotificationNamesFollowTheThemeWhateverTheSoundsSetting)
{
    options.setSoundsEnabled(false);
    // Notification names do not depend on whether sounds are enabled.
    EXPECT_EQ(sounds.focusSoundName(), "Default-Focus.caf");
    EXPECT_EQ(sounds.relaxSoundName(), "Default-Relax.caf");
    EXPECT_EQ(sounds.raportSoundName(), "Default-Raport.caf");
    EXPECT_EQ(sounds.notifSoundName(), "Default-Notif.caf");
    EXPECT_EQ(sounds.hourNotifSoundName(), "Default-HourNotif.caf");
    // The fallback name is fixed and does not come from any theme.
    EXPECT_EQ(CLRNotificationSounds::defaultNotifSoundName(), "message-new-instant");
    options.setCurrentSoundTheme(2);
    // Theme 2 shares the default files; theme 1 has none, so its name is a null string.
    EXPECT_EQ(sounds.notifSoundName(), "Default-Notif.caf");
    options.setCurrentSoundTheme(1);
    EXPECT_TRUE(sounds.notifSoundName().isNull());
    // Asking for names never plays anything.
    EXPECT_TRUE(engine.effects.empty());
}

TEST(SoundNames, ThemesAndCompletionChoices)
{
    EXPECT_EQ(CLRSoundController::soundThemeName(0), "Default");
    EXPECT_EQ(CLRSoundController::soundThemeName(2), "Japanese");
    EXPECT_EQ(CLRSoundController::prefixForSoundTheme(0), "Default");
    // Theme 2 shares the Default prefix, which is why the Japanese theme plays the default files.
    EXPECT_EQ(CLRSoundController::prefixForSoundTheme(2), "Default");
    for (const int theme : {-1, 1, 3}) {
        EXPECT_TRUE(CLRSoundController::soundThemeName(theme).isNull()) << theme;
        EXPECT_TRUE(CLRSoundController::prefixForSoundTheme(theme).isNull()) << theme;
    }
    // Indexes 0 to 4 each have a name; -1 and 5 lie outside and give null strings.
    const QStringList choices = {"Sound", "Community Voices", "Community Voices and Sound", "Siri",
                                 "Siri and Sound"};
    for (int choice = 0; choice < choices.size(); ++choice)
        EXPECT_EQ(CLRSoundController::congratulationsThemeName(choice), choices[choice]);
    EXPECT_TRUE(CLRSoundController::congratulationsThemeName(-1).isNull());
    EXPECT_TRUE(CLRSoundController::congratulationsThemeName(5).isNull());
}

struct CompleteCase
{
    int choice;
    std::deque<quint32> randoms;
    // Voice file names are c- followed by three digits.
    const char *voice;  // file name in the sound folder, or null
    const char *effect; // or null
};

void PrintTo(const CompleteCase &completeCase, std::ostream *out)
{
    *out << "choice " << completeCase.choice;
}

class CompleteTest : public SoundControllerTest, public ::testing::WithParamInterface<CompleteCase>
{
};

TEST_P(CompleteTest, PlaysTheChosenCongratulation)
{
    const CompleteCase &completeCase = GetParam();
    options.setCommunityCongratulations(completeCase.choice);
    randoms = completeCase.randoms;
    sounds.playComplete();

    const QStringList voices =
        completeCase.voice ? QStringList{SoundResources::folder() + "/" + completeCase.voice} : QStringList();
    // longFiles lists the files loaded and playedLongFiles the ones started, so a voice must be
    // both loaded and played.
    EXPECT_EQ(engine.longFiles, voices);
    EXPECT_EQ(engine.playedLongFiles, voices);
    EXPECT_EQ(engine.effectNames(), completeCase.effect ? QStringList{completeCase.effect} : QStringList());
    for (const RecordingAudioEngine::Effect &effect : engine.effects) {
        // Completion effects never get the varied volume or pitch.
        EXPECT_FLOAT_EQ(effect.volume, 1.0f);
        EXPECT_FLOAT_EQ(effect.pitch, 1.0f);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Choices, CompleteTest, ::testing::Values(
    CompleteCase{0, {0},        nullptr,     "Default-Complete-1.caf"},
    CompleteCase{0, {11},       nullptr,     "Default-Complete-6.caf"},
    CompleteCase{1, {141},      "c-141.caf", nullptr},
    CompleteCase{1, {142 + 7},  "c-007.caf", nullptr},
    CompleteCase{2, {0, 5},     "c-000.caf", "Default-Complete-6.caf"},
    CompleteCase{2, {99, 6},    "c-099.caf", "Default-Complete-1.caf"},
    CompleteCase{3, {1, 1},     nullptr,     nullptr},
    CompleteCase{4, {1, 1},     nullptr,     nullptr},
    CompleteCase{5, {1, 1},     nullptr,     nullptr},
    CompleteCase{-1, {1, 1},    nullptr,     nullptr}));
// clang-format on

TEST_F(SoundControllerTest, CompletionIsSilentWhenSoundsAreOff)
{
    options.setSoundsEnabled(false);
    // All three choices that make a sound must stay silent, and no voice player may be created.
    for (const int choice : {0, 1, 2}) {
        options.setCommunityCongratulations(choice);
        sounds.playComplete();
    }
    EXPECT_TRUE(engine.effects.empty());
    EXPECT_TRUE(engine.longFiles.isEmpty());
    EXPECT_EQ(sounds.communityPlayer(), nullptr);
}

TEST_F(SoundControllerTest, EachCommunityVoiceReplacesThePreviousPlayer)
{
    options.setCommunityCongratulations(1);
    // 3 and 4 give two different voices, so the second player can be told apart from the first.
    randoms = {3, 4};
    sounds.playComplete();
    const CLRLongFilePlayer *first = sounds.communityPlayer();
    sounds.playComplete();
    EXPECT_NE(sounds.communityPlayer(), first);
    const QString folder = SoundResources::folder();
    // Starting the second voice releases the first one's file, and only that one.
    EXPECT_EQ(engine.releasedLongFiles, QStringList{folder + "/c-003.caf"});
    EXPECT_EQ(engine.playedLongFiles, (QStringList{folder + "/c-003.caf", folder + "/c-004.caf"}));
}

TEST_F(SoundControllerTest, EveryFileTheCatalogueNamesIsInTheSoundSet)
{
    for (const CueCase &cueCase : cueCases)
        (sounds.*cueCase.cue)();
    // Each breath gets 1 then 0, so the second file of each is played as well; the cue loop above
    // already played the first.
    randoms = {1, 0, 1, 0};
    sounds.playBreatheIn();
    sounds.playBreatheOut();
    options.setCommunityCongratulations(0);
    // Six numbers reach each completion effect once.
    for (quint32 number = 0; number < 6; ++number) {
        randoms = {number};
        sounds.playComplete();
    }
    options.setCommunityCongratulations(1);
    // 142 numbers reach each community voice once.
    for (quint32 voice = 0; voice < 142; ++voice) {
        randoms = {voice};
        sounds.playComplete();
    }
    QStringList names = engine.effectNames();
    names << sounds.focusSoundName() << sounds.relaxSoundName() << sounds.raportSoundName()
          << sounds.notifSoundName() << sounds.hourNotifSoundName();
    // Duplicates are removed because several cues share a file and the notification names repeat
    // cue files.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 38); // 25 cue files, 4 breaths, 6 completions, Raport, Notif, HourNotif
    for (const QString &name : names)
        EXPECT_FALSE(SoundResources::path(name).isEmpty()) << name.toStdString();
    ASSERT_EQ(engine.longFiles.size(), 142);
    // Long files are already full paths, so they are checked directly on disk.
    for (const QString &path : engine.longFiles)
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
}

} // namespace
