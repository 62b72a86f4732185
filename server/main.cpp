/*
 * Starts the game services and runs them until a stop signal. main parses the options and turns
 * exceptions into exit codes; Serve does the rest in a fixed order: block signals, migrate the
 * schema, build the pool, hasher and API, bind the port, then listen. A separate thread waits for
 * the signal and stops the HTTP server, which lets Serve return.
 */
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include "server/Api.h"
#include "server/ConnectionPool.h"
#include "server/Credentials.h"
#include "server/Migrations.h"
#include "server/ServerOptions.h"

namespace {

// How long a request waits for a database connection before it is answered "busy".
constexpr auto POOL_WAIT = std::chrono::seconds(2);
// Requests one kept-alive connection may carry: enough that a client rarely reconnects.
constexpr size_t KEEP_ALIVE_REQUESTS = 10000;

std::unique_ptr<httplib::Server> MakeHttp(const server::ServerOptions& options) {
    // Testing the certificate alone is enough, since option parsing refuses one path without the
    // other.
    if (options.tlsCert.empty())
        return std::make_unique<httplib::Server>();
    auto https = std::make_unique<httplib::SSLServer>(options.tlsCert.c_str(), options.tlsKey.c_str());
    // A certificate that fails to load does not make the constructor throw; the server is just
    // left invalid, so it has to be asked.
    if (!https->is_valid())
        throw std::runtime_error("the TLS certificate " + options.tlsCert.string() + " or key " +
                                 options.tlsKey.string() + " does not load");
    return https;
}

int Serve(const server::ServerOptions& options) {
    // SIGINT and SIGTERM are taken by one thread that stops the server; every other thread,
    // made after this, has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A signal sent during the migrations stays pending until the stopper waits for it, so it does
    // not cut them short.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a client that has gone away then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    int schemaVersion = 0;
    {
        // This connection closes at the end of the block, before the pool is made.
        server::PgConnection db(options.database);
        schemaVersion = server::ApplyMigrations(db, server::BuiltInMigrations());
    }
    server::ConnectionPool pool(options.database, options.dbConnections, POOL_WAIT);
    server::PasswordHasher hasher(options.hashesAtOnce);
    server::Api api(pool, hasher, options.limits, schemaVersion);

    std::unique_ptr<httplib::Server> http = MakeHttp(options);
    const size_t threads = options.threads;
    // The HTTP server takes ownership of the pool. A worker stays with its connection while that
    // is kept alive, so `threads` bounds the connections served at once.
    http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http->set_keep_alive_max_count(KEEP_ALIVE_REQUESTS);
    http->set_tcp_nodelay(true);
    api.Mount(*http);
    // Binding comes before the stopper starts: throwing past a running std::thread would terminate
    // the process. It also means the line below is printed only once the port is held.
    if (!http->bind_to_port(options.host, options.port))
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    std::printf("quadview-services: listening on %s://%s:%d (schema version %d)\n",
                options.tlsCert.empty() ? "http" : "https", options.host.c_str(), options.port,
                schemaVersion);
    // Output to a pipe or file is buffered, and the line would otherwise not show while the server
    // runs.
    std::fflush(stdout);

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        http->stop();
    });
    http->listen_after_bind();
    if (stopper.joinable()) {
        // Stopped by other means than a signal: wake the stopper so it can end.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    std::printf("quadview-services: stopped\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    try {
        options = server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadview-services: %s\nTry 'quadview-services --help'.\n", e.what());
        // Exit code 2 means a bad command line, 1 a failure to start or run, and 0 a normal stop
        // or --help.
        return 2;
    }
    if (options.help) {
        std::fputs(server::ServerUsage(), stdout);
        return 0;
    }
    try {
        return Serve(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quadview-services: %s\n", e.what());
        return 1;
    }
}
