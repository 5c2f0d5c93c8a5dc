#pragma once

#include <QString>

class SqliteDatabase;

// The store's tables and their history. PRAGMA user_version records the
// version; older stores are migrated forward step by step, newer ones refused.
namespace CLRStoreSchema {

inline constexpr int currentVersion = 6;

enum class Outcome { Ready, NewerVersion, Failed };

// Brings the database to the current version inside one transaction.
Outcome migrate(SqliteDatabase &db, QString *error);

// The random identity the store was given when it was created (or first
// migrated to it); empty when the database has none or cannot be read.
QString identity(SqliteDatabase &db);

// Runs the steps up to and including the given version (tests build old stores with it).
bool migrateTo(SqliteDatabase &db, int version, QString *error);

} // namespace CLRStoreSchema
