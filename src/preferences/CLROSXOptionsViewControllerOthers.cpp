/*
 * Builds the Others pane: a selectable label with this build's version, and three buttons wired to
 * member slots by a small local helper. Feedback goes through CLRFeedbackMail as a general
 * question. The web site and rating buttons both open the web site address from the options.
 */
#include "preferences/CLROSXOptionsViewControllerOthers.h"

#include "base/BuildInfo.h"
#include "preferences/CLRFeedbackMail.h"
#include "preferences/CLRWorkspace.h"
#include "settings/CLROptionsController.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

CLROSXOptionsViewControllerOthers::CLROSXOptionsViewControllerOthers(CLROptionsController &options,
                                                                     QWidget *parent)
    : CLRPreferencePane(options, tr("Others"), QStringLiteral("others"), parent)
{
    auto *version = new QLabel(tr("Nivra version: %1").arg(versionText()), this);
    version->setObjectName(QStringLiteral("versionString"));
    // Selectable so that the version text can be copied.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form()->addRow(version);
    const auto addButton = [this](const char *name, const QString &title,
                                  void (CLROSXOptionsViewControllerOthers::*action)()) {
        auto *button = new QPushButton(title, this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, action);
        form()->addRow(button);
    };
    addButton("sendFeedback", tr("Send Feedback..."), &CLROSXOptionsViewControllerOthers::sendFeedback);
    addButton("visitWebsite", tr("Visit the Web Site"), &CLROSXOptionsViewControllerOthers::visitWebsite);
    addButton("rateUs", tr("Rate Nivra"), &CLROSXOptionsViewControllerOthers::rateUs);
}

QString CLROSXOptionsViewControllerOthers::versionText()
{
    return BuildInfo::versionText();
}

void CLROSXOptionsViewControllerOthers::sendFeedback()
{
    // window() makes the top-level window that holds this pane the parent of any fallback dialog.
    CLRFeedbackMail::send(CLRFeedbackMail::GeneralQuestion, options(), versionText(), window());
}

void CLROSXOptionsViewControllerOthers::rateUs()
{
    // Rating has no address of its own: it opens the same web site.
    visitWebsite();
}

void CLROSXOptionsViewControllerOthers::visitWebsite()
{
    CLRWorkspace::openURL(QUrl(options().webSite()));
}
