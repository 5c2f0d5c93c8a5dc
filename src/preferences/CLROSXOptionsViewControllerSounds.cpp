/*
 * Builds the Sounds pane from two controls: a switch bound to the interface-sound setting, and a
 * pop-up of completion sounds whose selected index is stored as the community congratulations
 * setting.
 */
#include "preferences/CLROSXOptionsViewControllerSounds.h"

#include "settings/CLROptionsController.h"
#include "time/CLRCompletionSoundValueTransformer.h"

CLROSXOptionsViewControllerSounds::CLROSXOptionsViewControllerSounds(CLROptionsController &options,
                                                                     QWidget *parent)
    : CLRPreferencePane(options, tr("Sounds"), QStringLiteral("sounds"), parent)
{
    addSwitch("soundsEnabled", tr("Interface sounds"), &CLROptionsController::soundsEnabled,
              &CLROptionsController::setSoundsEnabled);
    // Five titles for indexes 0 to 4; the index is stored unchanged, so the third title is saved
    // as 2.
    addChoice("completionSound", tr("On completing a task:"), titlesOf<CLRCompletionSoundValueTransformer>(5),
              options.communityCongratulations(),
              [&options](int index) { options.setCommunityCongratulations(index); });
}
