#pragma once

#include <QDialog>

// The feedback mail when no mail program took it: the address, the subject and
// the prepared text, to copy into any mail program.
class CLRFeedbackDialog : public QDialog
{
    Q_OBJECT
public:
    CLRFeedbackDialog(const QString &address, const QString &subject, const QString &body,
                      QWidget *parent = nullptr);

    // Opens a dialog of its own over parent, gone once closed.
    static CLRFeedbackDialog *showMail(const QString &address, const QString &subject, const QString &body,
                                       QWidget *parent);
    // All of it as one text: "To:", "Subject:", then the body.
    QString mailText() const { return m_text; }

private:
    QString m_text;
};
