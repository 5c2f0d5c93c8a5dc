/*
 * Tests the feedback mail. CLRFeedbackMail::link must percent-encode the subject and body so that
 * reserved characters stay data. The Others pane must open the mail and site links through a
 * substituted CLRWorkspace opener and log the mail link. When the opener fails, send must show a
 * CLRFeedbackDialog whose text can be copied.
 */
#include "PreferencesFixture.h"

#include "base/Log.h"
#include "preferences/CLRFeedbackDialog.h"
#include "preferences/CLRFeedbackMail.h"
#include "preferences/CLROSXOptionsViewControllerOthers.h"
#include "preferences/CLRWorkspace.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

// Texts inside the link are data: "&", "#", "?" and "=" in a version or a subject
// neither end a part early nor add parts of their own.
TEST(CLRFeedbackMailTest, EveryPartIsEncodedSoNoTextCutsOrAddsParameters)
{
    // The version holds &, =, #, ? and %. Any one of them left unencoded would split the query,
    // add a body parameter or start a fragment.
    const QString version = "1.0 & body=evil #2 ?x=y 100%";
    const QString subject = "Help & more #1?";
    const QUrl url = CLRFeedbackMail::link("support@nivra.org", subject, version);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@nivra.org");
    EXPECT_FALSE(url.hasFragment());
    const QString encoded = url.toString(QUrl::FullyEncoded);
    EXPECT_FALSE(encoded.contains(' '));
    // Spaces become %20, not +, and the & # ? in the subject are encoded. This is why &body=
    // follows straight after the subject.
    EXPECT_TRUE(encoded.startsWith("mailto:support@nivra.org?Subject=Help%20%26%20more%20%231%3F&body="))
        << encoded.toStdString();

    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    // Exactly two items proves that no text added a parameter, and decoding them must give back
    // the inputs unchanged.
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0), qMakePair(QString("Subject"), subject));
    EXPECT_EQ(items.at(1), qMakePair(QString("body"), "Nivra version: " + version));
}

using CLRFeedbackOthersPaneTest = PreferencesFixture;

// The Others pane mails the support address set in the settings and logs the link; the
// web site and rating open the site.
TEST_F(CLRFeedbackOthersPaneTest, TheOthersPaneOpensTheMailAndTheSite)
{
    QList<QUrl> opened;
    QStringList lines;
    // The opener records each URL and reports success, so no real program starts. It is reset
    // after the clicks so that it does not leak into later tests.
    CLRWorkspace::setOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    setNivraLogObserver([&lines](const QString &line) { lines << line; });
    options.setSupportAddress("help@example.org");
    CLRPreferencePane *others = showPreferences()->pane("CLROSXOptionsViewControllerOthers");
    ASSERT_TRUE(others);
    EXPECT_EQ(others->findChild<QLabel *>("versionString")->text(),
              "Nivra version: " + CLROSXOptionsViewControllerOthers::versionText());

    others->findChild<QPushButton *>("sendFeedback")->click();
    others->findChild<QPushButton *>("visitWebsite")->click();
    others->findChild<QPushButton *>("rateUs")->click();
    CLRWorkspace::setOpener(nullptr);
    setNivraLogObserver(nullptr);

    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.at(0).path(), "help@example.org");
    EXPECT_EQ(QUrlQuery(opened.at(0)).queryItemValue("Subject", QUrl::FullyDecoded), "Nivra for MAC support");
    EXPECT_EQ(opened.at(1), QUrl("https://nivra.org"));
    EXPECT_EQ(opened.at(2), QUrl("https://nivra.org"));
    // The log line is Mailto: followed by the fully encoded link, so it must match the opened URL
    // exactly.
    EXPECT_TRUE(lines.contains("Mailto:" + opened.at(0).toString(QUrl::FullyEncoded)));
}

// Without a mail program nothing would show: the address and the prepared text are
// shown instead, with a button that copies them.
TEST_F(CLRFeedbackOthersPaneTest, WithoutAMailProgramTheMailIsShownToCopy)
{
    // An opener that returns false makes send fall back to the dialog instead of a mail program.
    CLRWorkspace::setOpener([](const QUrl &) { return false; });
    options.setSupportAddress("help@example.org");
    CLRFeedbackMail::send(CLRFeedbackMail::BugReport, options, "1.2 (7)", nullptr);
    CLRWorkspace::setOpener(nullptr);

    CLRFeedbackDialog *dialog = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<CLRFeedbackDialog *>(window); found && found->isVisible())
            dialog = found;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLineEdit *>("mailAddress")->text(), "help@example.org");
    EXPECT_EQ(dialog->findChild<QLineEdit *>("mailSubject")->text(), "Nivra bug report");
    EXPECT_EQ(dialog->findChild<QPlainTextEdit *>("mailBody")->toPlainText(), "Nivra version: 1.2 (7)");
    dialog->findChild<QPushButton *>("copyButton")->click();
    // Copying joins the address, subject and body in mail-header form, with a blank line before
    // the body.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "To: help@example.org\nSubject: Nivra bug report\n\nNivra version: 1.2 (7)");
    dialog->close();
}
