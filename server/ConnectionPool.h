#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Postgres.h"

namespace server {

// Every connection of the pool was busy for the whole wait.
class PoolExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A fixed number of database connections shared by the request threads. A connection is opened
// when first needed and replaced when it was lost; a request waits for a free one up to `wait`.
class ConnectionPool {
public:
    ConnectionPool(std::string conninfo, size_t size, std::chrono::milliseconds wait);

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<PgConnection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        PgConnection& operator*() { return *connection_; }
        PgConnection* operator->() { return connection_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<PgConnection> connection_;
    };

    // Throws PoolExhausted after the wait, DatabaseError when a new connection fails.
    Lease Acquire();
    size_t size() const { return size_; }

private:
    void Return(std::unique_ptr<PgConnection> connection);

    const std::string conninfo_;
    const size_t size_;
    const std::chrono::milliseconds wait_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
    size_t open_ = 0;  // connections that exist, idle or leased
};

}  // namespace server
