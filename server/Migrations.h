#pragma once

#include <string>
#include <vector>

#include "server/Postgres.h"

namespace server {

// One schema step: "server/migrations/NNN_what.sql", its version NNN and its SQL.
struct Migration {
    std::string fileName;
    std::string sql;
};

class MigrationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The migrations built into the server, in file-name order.
const std::vector<Migration>& BuiltInMigrations();

// "012_scores.sql" → 12; throws MigrationError naming the file when the name has no such number.
int MigrationVersion(const std::string& fileName);

// Brings the database to the newest version in one transaction, under an advisory lock so two
// servers starting together apply each step once, and records each step in "schema_version".
// Returns the version the database has afterwards. Throws MigrationError when the database is
// newer than the newest migration, or when versions repeat or go backwards; a failing step leaves
// the database as it was.
int ApplyMigrations(PgConnection& db, const std::vector<Migration>& migrations);

}  // namespace server
