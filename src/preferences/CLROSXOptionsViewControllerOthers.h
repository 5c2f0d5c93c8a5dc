#pragma once

#include "preferences/CLRPreferencePane.h"

// The version of this build, feedback by mail, the web site.
class CLROSXOptionsViewControllerOthers : public CLRPreferencePane
{
    Q_OBJECT
public:
    explicit CLROSXOptionsViewControllerOthers(CLROptionsController &options, QWidget *parent = nullptr);

    // "0.3.0 (142)"
    static QString versionText();
    void sendFeedback();
    void rateUs();
    void visitWebsite();
};
