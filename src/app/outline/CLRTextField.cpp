#include "app/outline/CLRTextField.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextCursor>

CLRTextField::CLRTextField(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    document()->setDocumentMargin(0);
    setCursorWidth(2);
}

void CLRTextField::setText(const QString &text)
{
    setPlainText(text);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

void CLRTextField::keyPressEvent(QKeyEvent *event)
{
    // A title is one paragraph: Return ends the edit instead of starting a line.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit returnPressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CLRTextField::focusInEvent(QFocusEvent *event)
{
    setBackgroundVisible(true);
    QPlainTextEdit::focusInEvent(event);
}

void CLRTextField::focusOutEvent(QFocusEvent *event)
{
    setBackgroundVisible(false);
    QPlainTextEdit::focusOutEvent(event);
}

void CLRTextField::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    // The insertion point is drawn red over the default one, so it shows on every theme.
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    painter.fillRect(cursorRect().adjusted(0, 0, 1, 0), QColor(220, 40, 40));
}
