#pragma once

#include "cli/CLRTaskListing.h"

#include <QTextStream>

class QIODevice;

// A listing for people (one task per line, sections as headings, subtasks
// indented) or for programs (JSON: the sections, each row an object with its
// subtasks under "children"). Both are written row by row: a listing of the
// whole store is never held twice.
namespace CLRListingFormat {
void writeText(QTextStream &out, const CLRListingSections &sections);
// Indented as QJsonDocument indents. False when the device refused a write.
bool writeJson(QIODevice &out, const CLRListingSections &sections);
} // namespace CLRListingFormat
