#pragma once

#include <memory>
#include <string>

#include "server/Postgres.h"

namespace server::testing {

// A database of its own on the test command's PostgreSQL, dropped with everything in it at the end.
class FreshDatabase {
public:
    FreshDatabase();
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    const std::string& conninfo() const { return conninfo_; }

private:
    std::string name_;
    std::string conninfo_;
};

// A connection to the running server's own database.
std::unique_ptr<PgConnection> ServicesDatabase();

}  // namespace server::testing
