/*
 * Lends database connections under one mutex: Acquire reuses an idle one or opens another while
 * fewer than `size_` exist, and the Lease's destructor passes it to Return, which wakes one
 * waiter.
 */
#include "server/ConnectionPool.h"

namespace server {

ConnectionPool::ConnectionPool(std::string conninfo, size_t size, std::chrono::milliseconds wait)
    : conninfo_(std::move(conninfo)), size_(size), wait_(wait) {}

ConnectionPool::Lease::~Lease() {
    // A moved-from lease holds null and returns nothing.
    if (connection_)
        pool_->Return(std::move(connection_));
}

ConnectionPool::Lease ConnectionPool::Acquire() {
    std::unique_lock lock(mutex_);
    if (!freed_.wait_for(lock, wait_, [this] { return !idle_.empty() || open_ < size_; }))
        throw PoolExhausted("every database connection stayed busy");
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // The place is counted before the lock is dropped, so the slow connect blocks nobody and the
    // limit still holds. A failed connect gives the place back.
    ++open_;
    lock.unlock();
    try {
        return Lease(*this, std::make_unique<PgConnection>(conninfo_));
    } catch (...) {
        lock.lock();
        --open_;
        freed_.notify_one();
        throw;
    }
}

void ConnectionPool::Return(std::unique_ptr<PgConnection> connection) {
    std::lock_guard lock(mutex_);
    if (connection->Healthy()) {
        idle_.push_back(std::move(connection));
    } else {
        --open_;  // lost: the next request opens a new one
    }
    freed_.notify_one();
}

}  // namespace server
