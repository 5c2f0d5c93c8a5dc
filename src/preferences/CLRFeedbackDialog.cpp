/*
 * Shows a prepared feedback mail in a dialog when no mail program took it. Read-only fields hold
 * the address, subject and body, and a Copy button puts the whole text on the clipboard. The
 * constructor builds that text once into m_text, so the copy carries the "To:" and "Subject:"
 * lines as well as the body shown. showMail() is the usual way in: it builds a non-modal dialog
 * that deletes itself once closed.
 */
#include "preferences/CLRFeedbackDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read-only rather than a label, so each value can be selected and copied on its own but not
// edited.
QLineEdit *readOnlyLine(const QString &text, const char *name)
{
    auto *line = new QLineEdit(text);
    line->setObjectName(QLatin1String(name));
    line->setReadOnly(true);
    return line;
}

} // namespace

CLRFeedbackDialog::CLRFeedbackDialog(const QString &address, const QString &subject, const QString &body,
                                     QWidget *parent)
    : QDialog(parent), m_text(tr("To: %1\nSubject: %2\n\n%3").arg(address, subject, body))
{
    setObjectName(QStringLiteral("feedbackDialog"));
    setWindowTitle(subject);
    auto *intro = new QLabel(tr("No mail program opened the message. Copy it into any mail program and send "
                                "it to %1.")
                                 .arg(address));
    intro->setWordWrap(true);
    auto *text = new QPlainTextEdit(body);
    text->setObjectName(QStringLiteral("mailBody"));
    text->setReadOnly(true);
    text->setAccessibleName(tr("Message"));
    auto *fields = new QFormLayout;
    fields->addRow(tr("To:"), readOnlyLine(address, "mailAddress"));
    fields->addRow(tr("Subject:"), readOnlyLine(subject, "mailSubject"));
    fields->addRow(tr("Message:"), text);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton *copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    // As the default button, Copy is what Enter activates, not Close.
    copy->setDefault(true);
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_text); });
    // Close has the reject role, so it dismisses the dialog the same way Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    resize(460, 320);
}

CLRFeedbackDialog *CLRFeedbackDialog::showMail(const QString &address, const QString &subject,
                                               const QString &body, QWidget *parent)
{
    auto *dialog = new CLRFeedbackDialog(address, subject, body, parent);
    // Deleted when closed, so the returned pointer is only good while the dialog is open; raise()
    // and activateWindow() put it in front and give it focus.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}
