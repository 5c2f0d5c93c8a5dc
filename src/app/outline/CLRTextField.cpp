#include "app/outline/CLRTextField.h"

#include "model/CLRTaskTitle.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <QTextOption>

CLRTextField::CLRTextField(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // As the row draws it: a word too long for the line breaks inside.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    document()->setDocumentMargin(0);
    setCursorWidth(2);
    connect(this, &QPlainTextEdit::textChanged, this, &CLRTextField::alignToDirection);
}

void CLRTextField::alignToDirection()
{
    // A right-to-left title starts at the right, as the row draws it; the layout takes the
    // alignment as it is seen.
    const Qt::Alignment alignment = toPlainText().isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
    QTextOption option = document()->defaultTextOption();
    if (option.alignment() == alignment)
        return;
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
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

void CLRTextField::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    QMimeData oneLine;
    oneLine.setText(CLRTaskTitle::fromOutside(source->text()));
    QPlainTextEdit::insertFromMimeData(&oneLine);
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
