#pragma once

#include <libpq-fe.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

// A failure of the database: a lost connection, a refused statement. Its text is for the server's
// log only; clients see a plain "internal" error.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& what, std::string state)
        : std::runtime_error(what), sqlState(std::move(state)) {}
    std::string sqlState;  // "23505" for a unique violation, "" when the connection failed
};

// One statement's rows. Values are read as text (libpq's text format); a NULL reads as none.
class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result, PQclear) {}

    int Rows() const { return PQntuples(result_.get()); }
    bool IsNull(int row, int col) const { return PQgetisnull(result_.get(), row, col) != 0; }
    std::string Text(int row, int col) const;
    int64_t Int(int row, int col) const;
    double Real(int row, int col) const;
    // A bytea column, read from libpq's hex text.
    std::vector<uint8_t> Bytes(int row, int col) const;

private:
    std::unique_ptr<PGresult, void (*)(PGresult*)> result_;
};

// A statement parameter: text, or NULL. Bound, never spliced into the SQL.
using PgParam = std::optional<std::string>;

// One libpq connection. Statements are prepared once on it, by name, the first time they run.
class PgConnection {
public:
    explicit PgConnection(const std::string& conninfo);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Runs `sql` with its parameters bound ($1, $2, ...); throws DatabaseError on failure.
    PgResult Exec(const std::string& sql, const std::vector<PgParam>& params = {});
    // The same, through a statement prepared on this connection under `name`.
    PgResult Run(const char* name, const char* sql, const std::vector<PgParam>& params);
    // Runs a script of several statements without parameters (a migration).
    void ExecScript(const std::string& sql);

    bool Healthy() const { return PQstatus(conn_) == CONNECTION_OK; }

private:
    PgResult Check(PGresult* result, const char* what);
    PGconn* conn_ = nullptr;
    std::vector<std::string> prepared_;
};

// A bytea parameter in libpq's hex text form.
std::string ByteaParam(const std::vector<uint8_t>& bytes);

// Runs `body` between BEGIN and COMMIT, rolling back when it throws.
template <typename F>
auto InTransaction(PgConnection& db, F&& body) {
    db.Exec("BEGIN");
    try {
        auto result = body();
        db.Exec("COMMIT");
        return result;
    } catch (...) {
        if (db.Healthy()) {
            try {
                db.Exec("ROLLBACK");
            } catch (const DatabaseError&) {
                // The first failure is the one to report.
            }
        }
        throw;
    }
}

}  // namespace server
