#pragma once

#include <QByteArray>
#include <QVariantList>

#include <optional>

// Reads a row straight from the image of a table b-tree leaf page in SQLite's
// file format (not page 1, whose first 100 bytes are the file header), for
// pages read around SQLite, such as from a -wal file.
namespace SqliteTableLeaf {

// The values of the page's first row, an INTEGER PRIMARY KEY column reading as
// null; nothing when the page is no table leaf, holds no row, or the row does
// not lie wholly on the page.
std::optional<QVariantList> firstRow(const QByteArray &page);

} // namespace SqliteTableLeaf
