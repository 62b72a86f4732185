/*
 * Brings the database schema up to date from a list of numbered SQL steps. ApplyMigrations first
 * checks the whole list, then in one transaction takes a lock, reads the version reached and runs
 * the later steps in order, recording each.
 */
#include "server/Migrations.h"

#include <cctype>

namespace server {

namespace {
// Any number the server alone uses, for pg_advisory_xact_lock.
constexpr const char* MIGRATION_LOCK = "7236190413";
}  // namespace

int MigrationVersion(const std::string& fileName) {
    size_t digits = 0;
    while (digits < fileName.size() && std::isdigit(static_cast<unsigned char>(fileName[digits]))) ++digits;
    // "012_scores.sql" has exactly three leading digits and gives 12; "12_scores.sql" and
    // "0123_scores.sql" are refused.
    if (digits != 3 || fileName.size() <= 4 || fileName[3] != '_' || !fileName.ends_with(".sql"))
        throw MigrationError("migration " + fileName + ": a name is NNN_what.sql");
    return std::stoi(fileName.substr(0, 3));
}

int ApplyMigrations(PgConnection& db, const std::vector<Migration>& migrations) {
    int previous = 0;
    // Checks the order before the database is touched. As `previous` starts at 0, a version 000 is
    // refused; afterwards it holds the newest version.
    for (const Migration& m : migrations) {
        const int version = MigrationVersion(m.fileName);
        if (version <= previous)
            throw MigrationError("migration " + m.fileName + ": version " + std::to_string(version) +
                                 " does not follow " + std::to_string(previous));
        previous = version;
    }
    return InTransaction(db, [&] {
        // Must come before the version is read: a second server waits here until the first one's
        // transaction ends, then finds the steps recorded. The lock goes with the transaction, so
        // nothing releases it.
        db.Exec(std::string("SELECT pg_advisory_xact_lock(") + MIGRATION_LOCK + ")");
        db.Exec(
            "CREATE TABLE IF NOT EXISTS schema_version (version integer PRIMARY KEY, name text NOT NULL, "
            "applied_at timestamptz NOT NULL DEFAULT now())");
        PgResult current = db.Exec("SELECT coalesce(max(version), 0) FROM schema_version");
        // An empty table gives 0 through coalesce, so every step runs.
        const int64_t have = current.Int(0, 0);
        if (have > previous)
            throw MigrationError("the database's schema is version " + std::to_string(have) +
                                 ", newer than this server's " + std::to_string(previous) +
                                 ": run a newer quadview-services");
        int reached = static_cast<int>(have);
        for (const Migration& m : migrations) {
            const int version = MigrationVersion(m.fileName);
            if (version <= have)
                continue;
            try {
                db.ExecScript(m.sql);
            } catch (const DatabaseError& e) {
                throw MigrationError("migration " + m.fileName + " failed: " + e.what());
            }
            db.Exec("INSERT INTO schema_version (version, name) VALUES ($1, $2)",
                    {std::to_string(version), m.fileName});
            reached = version;
        }
        return reached;
    });
}

}  // namespace server
