/*
 * Runs the schema migrations against new PostgreSQL databases and then looks into the database
 * itself to see which tables exist and what schema_version records. The cases are a first and a
 * repeated start, a step that fails after a good one, a database ahead of the server, and lists
 * whose versions do not rise. Each test makes its own database, since the checks count on starting
 * without tables.
 */
#include <gtest/gtest.h>

#include "server/Migrations.h"
#include "tests/support/FreshDatabase.h"

namespace server {
namespace {

int64_t Count(PgConnection& db, const std::string& sql) {
    return db.Exec(sql).Int(0, 0);
}

// The table name is pasted into the SQL text, so pass plain literals only. A table outside the
// public schema counts as missing.
bool HasTable(PgConnection& db, const std::string& table) {
    return Count(db, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND tablename = '" + table +
                         "'") == 1;
}

TEST(Migrations, BringAnEmptyDatabaseToTheNewestVersionOnce) {
    testing::FreshDatabase fresh;
    PgConnection db(fresh.conninfo());
    // Taken from the last step's file name, so the test still holds when a step is added.
    const int newest = MigrationVersion(BuiltInMigrations().back().fileName);
    EXPECT_EQ(ApplyMigrations(db, BuiltInMigrations()), newest);
    for (const char* table : {"accounts", "sessions", "saved_games", "scores", "achievements"})
        EXPECT_TRUE(HasTable(db, table)) << table;
    EXPECT_EQ(Count(db, "SELECT count(*) FROM schema_version"),
              static_cast<int64_t>(BuiltInMigrations().size()));
    EXPECT_EQ(db.Exec("SELECT name FROM schema_version WHERE version = 1").Text(0, 0),
              BuiltInMigrations().front().fileName);
    // A second start finds nothing to do.
    EXPECT_EQ(ApplyMigrations(db, BuiltInMigrations()), newest);
    EXPECT_EQ(Count(db, "SELECT count(*) FROM schema_version"),
              static_cast<int64_t>(BuiltInMigrations().size()));
}

TEST(Migrations, AFailingStepLeavesTheDatabaseAsItWas) {
    testing::FreshDatabase fresh;
    PgConnection db(fresh.conninfo());
    // The type integr does not exist, so the second step fails after the valid first one has had
    // its turn.
    const std::vector<Migration> steps = {{"001_first.sql", "CREATE TABLE first (n integer);"},
                                          {"002_broken.sql", "CREATE TABLE second (n integr);"}};
    try {
        ApplyMigrations(db, steps);
        FAIL() << "a broken step must not pass";
    } catch (const MigrationError& e) {
        EXPECT_NE(std::string(e.what()).find("migration 002_broken.sql failed"), std::string::npos)
            << e.what();
    }
    // Neither the first step's table nor schema_version remains: the whole run is undone, not just
    // the step that failed.
    EXPECT_FALSE(HasTable(db, "first"));
    EXPECT_FALSE(HasTable(db, "schema_version"));
    // Mended, both steps go in.
    EXPECT_EQ(ApplyMigrations(db, {steps[0], {"002_broken.sql", "CREATE TABLE second (n integer);"}}), 2);
    EXPECT_TRUE(HasTable(db, "second"));
}

TEST(Migrations, RefuseADatabaseNewerThanTheServerAndStepsOutOfOrder) {
    testing::FreshDatabase fresh;
    PgConnection db(fresh.conninfo());
    ApplyMigrations(db, BuiltInMigrations());
    // Records a version that the built-in steps do not have, as a later server would leave it.
    // Starting on such a database throws.
    db.Exec("INSERT INTO schema_version (version, name) VALUES (999, '999_future.sql')");
    EXPECT_THROW(ApplyMigrations(db, BuiltInMigrations()), MigrationError);

    testing::FreshDatabase other;
    PgConnection db2(other.conninfo());
    // Falling versions (2, then 1) and repeated ones (1 twice) are both refused, and the check at
    // the end shows that neither attempt left even schema_version behind.
    EXPECT_THROW(ApplyMigrations(db2, {{"002_b.sql", "SELECT 1;"}, {"001_a.sql", "SELECT 1;"}}),
                 MigrationError);
    EXPECT_THROW(ApplyMigrations(db2, {{"001_a.sql", "SELECT 1;"}, {"001_b.sql", "SELECT 1;"}}),
                 MigrationError);
    EXPECT_FALSE(HasTable(db2, "schema_version"));
}

}  // namespace
}  // namespace server
