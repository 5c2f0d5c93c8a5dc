#pragma once

#include "preferences/CLRPreferencePane.h"

// Interface sound cues and what plays on completing a task.
class CLROSXOptionsViewControllerSounds : public CLRPreferencePane
{
    Q_OBJECT
public:
    explicit CLROSXOptionsViewControllerSounds(CLROptionsController &options, QWidget *parent = nullptr);
};
