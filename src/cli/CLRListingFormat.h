#pragma once

#include "cli/CLRTaskListing.h"

#include <QJsonArray>
#include <QString>

class CLRShortIdentifiers;

// A listing for people (one task per line, sections as headings, subtasks
// indented) or for programs (JSON).
namespace CLRListingFormat {
QString text(const std::vector<CLRListingSection> &sections, const CLRShortIdentifiers &ids);
QJsonArray json(const std::vector<CLRListingSection> &sections, const CLRShortIdentifiers &ids);
} // namespace CLRListingFormat
