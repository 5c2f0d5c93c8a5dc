#pragma once

#include <QString>

#include <optional>

class SqliteDatabase;

// The row every commit of Nivra's rewrites (table commit_marker, one row on a
// page of its own): the store's identity, and a random nonce that each commit
// replaces while keeping the one before it. Read from a -wal file, the row of
// each committed transaction must name this store and follow on from the one
// before, the first from the row in the main file; so a -wal file left by
// another program, another store, or an older or other copy of this store shows
// a gap in the chain.
struct CLRCommitMarker
{
    QString identity;
    qint64 previous = 0;
    qint64 nonce = 0;

    // The schema version that brought the marker.
    static constexpr int sinceVersion = 6;
    // Moves the chain one link on, inside the write transaction about to commit.
    static QString stampSql();
    // The marker as the database shows it; nothing without one.
    static std::optional<CLRCommitMarker> read(SqliteDatabase &db);
    // The marker's page in the database file; 0 without one.
    static quint32 page(SqliteDatabase &db);
    // The marker from an image of its page, such as a -wal file holds.
    static std::optional<CLRCommitMarker> fromPage(const QByteArray &image);
};
