/*
 * Turns the argument list into a ServerOptions, starting from its defaults and overwriting fields
 * as options are met. ParseServerOptions walks the list once; its `value` helper steps onto an
 * option's value, and Number parses and range-checks the numeric ones. Input it refuses ends in
 * std::invalid_argument with text meant for the user.
 */
#include "server/ServerOptions.h"

#include <charconv>

namespace server {

namespace {

template <typename T>
T Number(const std::string& option, const std::string& text, T least, T most) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "80x" leaves `end` short and
    // is refused. A number too large for T sets `error`, as does "-1" for an unsigned T.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        throw std::invalid_argument(option + " takes a number from " + std::to_string(least) + " to " +
                                    std::to_string(most) + ", not \"" + text + "\"");
    return value;
}

}  // namespace

ServerOptions ParseServerOptions(const std::vector<std::string>& args) {
    ServerOptions options;
    // An option given twice keeps its last value. Parsing goes on after --help, so a later unknown
    // option still throws.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` onto the value, so the loop's ++i then lands on the next option. `arg` stays
        // bound to the option itself, which keeps its name right in the messages.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--host") {
            options.host = value();
        } else if (arg == "--port") {
            options.port = Number<int>(arg, value(), 1, 65535);
        } else if (arg == "--database") {
            options.database = value();
        } else if (arg == "--tls-cert") {
            options.tlsCert = value();
        } else if (arg == "--tls-key") {
            options.tlsKey = value();
        } else if (arg == "--threads") {
            options.threads = Number<size_t>(arg, value(), 2, 4096);
        } else if (arg == "--db-connections") {
            options.dbConnections = Number<size_t>(arg, value(), 1, 1000);
        } else if (arg == "--hashes-at-once") {
            options.hashesAtOnce = Number<size_t>(arg, value(), 1, 64);
        } else if (arg == "--rate-limit") {
            options.limits.requestsPerSecond = Number<int>(arg, value(), 1, 100000);
            // The burst follows the rate: 20 a second allows 60 at once. The largest rate gives
            // 300000, well inside an int.
            options.limits.requestBurst = 3 * options.limits.requestsPerSecond;
        } else if (arg == "--token-days") {
            // 30 days become 86400 * 30 = 2592000 seconds.
            options.limits.tokenLifetimeSeconds = int64_t{24 * 3600} * Number<int>(arg, value(), 1, 3650);
        } else if (arg == "--max-body") {
            options.limits.maxBodyBytes = Number<size_t>(arg, value(), 1024, 64 * 1024 * 1024);
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    // Tested after the loop so that the two may come in either order. An empty path counts as not
    // given.
    if (options.tlsCert.empty() != options.tlsKey.empty())
        throw std::invalid_argument("--tls-cert and --tls-key go together");
    return options;
}

// The defaults in this text are written by hand; a changed default in the options needs the same
// change here.
const char* ServerUsage() {
    return "Usage: quadview-services [options]\n"
           "The Quadview game services (accounts, saved games, leaderboards, achievements) over HTTP,\n"
           "kept in PostgreSQL. The schema is brought up to date at start.\n"
           "\n"
           "  --database CONNINFO   libpq connection string (default: the PG* environment)\n"
           "  --host ADDRESS        address to listen on (default 127.0.0.1)\n"
           "  --port N              port (default 8790)\n"
           "  --tls-cert FILE       serve HTTPS with this certificate chain (PEM)...\n"
           "  --tls-key FILE        ...and this private key (PEM)\n"
           "  --threads N           connections served at once (default 256)\n"
           "  --db-connections N    database connections (default 16)\n"
           "  --hashes-at-once N    password hashes computed at once, 64 MiB each (default 4)\n"
           "  --rate-limit N        requests a second per token, bursts of 3 N (default 10)\n"
           "  --token-days N        days a sign-in token lasts (default 30)\n"
           "  --max-body BYTES      largest request body (default 262144)\n"
           "  --help                this text\n";
}

}  // namespace server
