#pragma once

#include "preferences/CLRPreferencePane.h"

// Sync on or off, and whether the main window shows its progress line.
class CLROSXOptionsViewControllerSync : public CLRPreferencePane
{
    Q_OBJECT
public:
    explicit CLROSXOptionsViewControllerSync(CLROptionsController &options, QWidget *parent = nullptr);
};
