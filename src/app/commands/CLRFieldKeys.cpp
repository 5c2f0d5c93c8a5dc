#include "app/commands/CLRFieldKeys.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

constexpr Qt::KeyboardModifiers commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Redo is not among them: Ctrl+Shift+Z redoes the last command, also from a field.
constexpr QKeySequence::StandardKey textKeys[] = {
    QKeySequence::Undo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::Backspace,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,
    QKeySequence::SelectPreviousLine,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

bool isField(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget))
        return true;
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    return false;
}

// A title being edited in a list: its delegate ends the edit on Return and Escape.
bool isItemEditor(const QWidget *field)
{
    for (const QWidget *up = field->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(up))
            return true;
    }
    return false;
}

// The keys that edit or move through text.
bool editsText(const QKeyEvent &event)
{
    for (const QKeySequence::StandardKey key : textKeys) {
        if (event.matches(key))
            return true;
    }
    const bool functionKey = event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35;
    return !(event.modifiers() & commandModifiers) && !functionKey;
}

bool endsEdit(const QKeyEvent &event)
{
    if (event.modifiers() & (commandModifiers | Qt::ShiftModifier))
        return false;
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

} // namespace

CLRFieldKeys::CLRFieldKeys(QWidget *window, CLRAppMenuController &commands)
    : QObject(&commands), m_window(window), m_commands(commands)
{
    qApp->installEventFilter(this);
}

QWidget *CLRFieldKeys::fieldOfWindow(QObject *object, bool *inPopup) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!m_window || !widget || !isField(widget))
        return nullptr;
    QWidget *window = widget->window();
    *inPopup = window != m_window;
    for (QWidget *up = window; up; up = up->parentWidget() ? up->parentWidget()->window() : nullptr) {
        if (up == m_window)
            return widget;
    }
    return nullptr;
}

bool CLRFieldKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    bool inPopup = false;
    QWidget *field = fieldOfWindow(watched, &inPopup);
    if (!field)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyPress)
        return keyPressed(field, inPopup, key);
    // The window's shortcuts do not reach into its pop-ups.
    if (inPopup || editsText(*key))
        return false;
    // Unclaimed by the field, the key goes to the window's shortcuts.
    key->ignore();
    return true;
}

bool CLRFieldKeys::keyPressed(QWidget *field, bool inPopup, QKeyEvent *event)
{
    if (endsEdit(*event)) {
        // A pop-up answers Return and Escape itself, a title its list's editor.
        if (inPopup || isItemEditor(field))
            return false;
        if (CLROutlineViewController *outline = m_commands.currentOutlineViewController())
            outline->outlineView()->setFocus(Qt::ShortcutFocusReason);
        else
            field->clearFocus();
        return true;
    }
    if (editsText(*event))
        return false;
    // The lists' Alt keys act from the window's fields as from the lists; a pop-up
    // only keeps them out of its boxes.
    if (!inPopup && (event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier))
        return !m_commands.keyDown(event);
    // No other key held with Ctrl or Alt is text.
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}
