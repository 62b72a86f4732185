#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/Api.h"

namespace server {

// The command line of quadview-services.
struct ServerOptions {
    std::string host = "127.0.0.1";  // loopback unless told otherwise
    int port = 8790;
    std::string database;  // a libpq connection string; empty: libpq's PG* environment
    std::filesystem::path tlsCert;
    std::filesystem::path tlsKey;
    size_t threads = 256;       // connections served at once (one thread each while open)
    size_t dbConnections = 16;  // enough for the load goal; more only queue inside PostgreSQL
    size_t hashesAtOnce = 4;    // Argon2id hashes in flight, 64 MiB each
    ApiLimits limits;
    bool help = false;
};

// Throws std::invalid_argument with a message for the user.
ServerOptions ParseServerOptions(const std::vector<std::string>& args);
const char* ServerUsage();

}  // namespace server
