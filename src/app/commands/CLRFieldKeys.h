#pragma once

#include <QObject>
#include <QPointer>

class CLRAppMenuController;
class QKeyEvent;
class QWidget;

// Keys typed while a text field of the main window has the focus (a title being
// edited, the dashboards' fields, the date panel's boxes). The keys that edit or
// move through text stay with the field: characters, Space, Delete, Backspace,
// Home, End, the arrows, Ctrl+A, Ctrl+Z and the clipboard keys. The window's keys
// that cannot edit text win over it: its shortcuts (Ctrl+Q, Ctrl+comma,
// Ctrl+Shift+Z, F10, ...) and the lists' Alt keys (Alt+1/2/3); no other key held
// with Ctrl or Alt types into it. Return and Escape end the edit of a field
// above a list and give the keyboard back to the list. In a pop-up (the date
// panel) the window's keys stay outside; only no Ctrl or Alt key types.
class CLRFieldKeys : public QObject
{
    Q_OBJECT
public:
    // Watches the whole application's key events for the fields of window.
    CLRFieldKeys(QWidget *window, CLRAppMenuController &commands);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A field of the window itself, or of one of its pop-ups; null for anything else.
    QWidget *fieldOfWindow(QObject *object, bool *inPopup) const;
    bool keyPressed(QWidget *field, bool inPopup, QKeyEvent *event);

    QPointer<QWidget> m_window;
    CLRAppMenuController &m_commands;
};
