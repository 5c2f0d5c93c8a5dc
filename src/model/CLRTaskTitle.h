#pragma once

#include <QString>

// The one rule for a title that comes from outside the app's own editing (the
// command line, a file, a backup, a sync server or folder, the clipboard): a
// title is one line. Each run of line breaks (those that end a line of the
// indented text, CLRIndentedText::isLineBreak), together with the spaces and
// tabs around it, becomes one space; at the start or the end of the title it
// goes. Every other character stays as it is. Only the title a task takes is
// cleaned: where it came from is left as it was.
namespace CLRTaskTitle {

QString fromOutside(const QString &title);

} // namespace CLRTaskTitle
