/*
 * Builds the feedback mailto link from the support address, a subject chosen by form and a body
 * holding the version. It hands the link to the desktop through CLRWorkspace. When nothing opened
 * it, it falls back to CLRFeedbackDialog with the same address, subject and body as plain text.
 */
#include "preferences/CLRFeedbackMail.h"

#include "base/Log.h"
#include "preferences/CLRFeedbackDialog.h"
#include "preferences/CLRWorkspace.h"
#include "settings/CLROptionsController.h"

#include <QUrlQuery>

QUrl CLRFeedbackMail::link(const QString &address, const QString &subject, const QString &versionText)
{
    QUrlQuery query;
    // Every delimiter inside a value is encoded, not only the ones QUrlQuery escapes by default.
    const auto encoded = [](const QString &text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    query.setQueryItems({{QStringLiteral("Subject"), encoded(subject)},
                         {QStringLiteral("body"), encoded(body(versionText))}});
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    url.setQuery(query);
    return url;
}

QString CLRFeedbackMail::subject(Form form)
{
    switch (form) {
    case BugReport:
        return tr("Nivra bug report");
    case FeatureRequest:
        return tr("Nivra feature request");
    case GeneralQuestion:
        break;
    }
    // GeneralQuestion, and any value not matched above, ends here with the general subject.
    return tr("Nivra for MAC support");
}

QString CLRFeedbackMail::body(const QString &versionText)
{
    return tr("Nivra version: %1").arg(versionText);
}

void CLRFeedbackMail::send(Form form, CLROptionsController &options, const QString &versionText,
                           QWidget *parent)
{
    const QUrl url = link(options.supportAddress(), subject(form), versionText);
    const bool opened = CLRWorkspace::openURL(url);
    // Logged in fully encoded form whether or not a mail program opened it.
    nivraLog(QStringLiteral("Mailto:%1").arg(url.toString(QUrl::FullyEncoded)));
    // The dialog gets the unencoded texts rather than the link, so the user copies readable text.
    if (!opened)
        CLRFeedbackDialog::showMail(options.supportAddress(), subject(form), body(versionText), parent);
}
