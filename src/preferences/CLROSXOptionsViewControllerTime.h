#pragma once

#include "preferences/CLRPreferencePane.h"

// The user's day: week and weekend starts, the offsets of "Later Today" and
// "Someday", and the day start, day end, afternoon and evening times.
class CLROSXOptionsViewControllerTime : public CLRPreferencePane
{
    Q_OBJECT
public:
    explicit CLROSXOptionsViewControllerTime(CLROptionsController &options, QWidget *parent = nullptr);
};
