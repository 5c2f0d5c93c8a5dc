#pragma once

#include <QStringList>

class QWidget;

// The controls under the widget that the keyboard reaches and that a screen reader
// finds no name for (none of its own, no text, no label pointing at it), as
// "class objectName".
QStringList namelessControls(const QWidget *root);
