/*
 * Runs a server process for as long as a test holds the object. The constructor finds a port by
 * trial binds, spawns the binary with it, and unless told not to wait polls the health path until
 * it answers or the tries run out. The destructor asks the process to stop and waits for its end.
 */
#include "tests/support/ServicesServer.h"

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "game/services/HttpServicesClient.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace server::testing {

int FreePort() {
    const char* range = std::getenv("QV_PORT_RANGE");
    const std::string text = range ? range : "55000-55199";
    const int low = std::stoi(text.substr(0, text.find('-')));
    // Both ends belong to the range. Text with no dash gives a single port: npos + 1 is 0, so low
    // and high read the same number.
    const int high = std::stoi(text.substr(text.find('-') + 1));
    // From a point of its own, so tests that start servers at once rarely try the same port.
    const int span = high - low + 1;
    // With the default range and process id 12345 the offset is 12345 % 200 = 145, so the search
    // starts at 55145 and wraps from 55199 to 55000.
    const int start = static_cast<int>(getpid() % span);
    for (int i = 0; i < span; ++i) {
        const int port = low + (start + i) % span;
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (free)
            return port;
    }
    throw std::runtime_error("no free port in " + text);
}

ServicesServer::ServicesServer(const std::string& conninfo, std::vector<std::string> extraArgs,
                               bool waitReady)
    : port_(FreePort()) {
    std::vector<std::string> args = {(engine::testing::BinaryDir() / "server" / "quadview-services").string(),
                                     "--database", conninfo, "--port", std::to_string(port_)};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    if (!waitReady)
        return;
    game::HttpServicesClient client(url(), std::chrono::seconds(2));
    for (int i = 0; i < 200; ++i) {
        if (client.Get("/v1/health").ok())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    throw std::runtime_error("quadview-services did not answer on port " + std::to_string(port_));
}

ServicesServer::~ServicesServer() {
    kill(pid_, SIGTERM);
    int status = 0;
    // Reaps the child, which would otherwise stay a zombie until the test process ends.
    waitpid(pid_, &status, 0);
}

}  // namespace server::testing
