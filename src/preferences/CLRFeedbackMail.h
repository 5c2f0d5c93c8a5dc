#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class CLROptionsController;
class QWidget;

// Feedback is a mail to the support address, composed in the user's own mail
// program: a general question, a bug report or a feature request. Without a mail
// program the address and the prepared text are shown to copy instead.
class CLRFeedbackMail
{
    Q_DECLARE_TR_FUNCTIONS(CLRFeedbackMail)
public:
    enum Form { GeneralQuestion, BugReport, FeatureRequest };

    // "mailto:<address>?Subject=<subject>&body=Nivra version: <version>", every part
    // percent-encoded, so no text can end a part early or add one of its own.
    static QUrl link(const QString &address, const QString &subject, const QString &versionText);
    static QString subject(Form form);
    static QString body(const QString &versionText);
    // Opens the form's mail with the desktop's mail handler and logs the link;
    // when no mail program takes it, shows it in a CLRFeedbackDialog over parent.
    static void send(Form form, CLROptionsController &options, const QString &versionText, QWidget *parent);
};
