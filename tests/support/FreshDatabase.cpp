#include "tests/support/FreshDatabase.h"

#include <unistd.h>

#include <atomic>

#include "tests/support/RunningServices.h"

namespace server::testing {

namespace {
// libpq takes the last of a repeated keyword, so this names another database on the same server.
std::string WithDatabase(const std::string& conninfo, const std::string& name) {
    return conninfo + " dbname=" + name;
}
}  // namespace

FreshDatabase::FreshDatabase() {
    static std::atomic<int> made{0};
    name_ = "qv_test_" + std::to_string(getpid()) + "_" + std::to_string(made++);
    const std::string services = engine::testing::FindRunningServices().conninfo;
    PgConnection(WithDatabase(services, "postgres")).Exec("CREATE DATABASE " + name_);
    conninfo_ = WithDatabase(services, name_);
}

FreshDatabase::~FreshDatabase() {
    try {
        PgConnection(WithDatabase(engine::testing::FindRunningServices().conninfo, "postgres"))
            .Exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The server is gone; so is the database with it.
    }
}

std::unique_ptr<PgConnection> ServicesDatabase() {
    return std::make_unique<PgConnection>(engine::testing::FindRunningServices().conninfo);
}

}  // namespace server::testing
