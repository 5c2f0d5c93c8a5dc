#pragma once

#include "cli/CLRTaskListing.h"

#include <QJsonArray>
#include <QTextStream>

// A listing for people (one task per line, sections as headings, subtasks
// indented) or for programs (JSON).
namespace CLRListingFormat {
// Written row by row: a listing of the whole store is never held twice.
void writeText(QTextStream &out, const CLRListingSections &sections);
QJsonArray json(const CLRListingSections &sections);
} // namespace CLRListingFormat
