#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <netinet/in.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "game/services/HttpServicesClient.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunningServices.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace server::testing {
namespace {

using game::HttpServicesClient;
using engine::testing::TempDir;

// A loopback port nobody listens on, from QV_PORT_RANGE (55000-55199 unless set).
int FreePort() {
    const char* range = std::getenv("QV_PORT_RANGE");
    const std::string text = range ? range : "55000-55199";
    const int low = std::stoi(text.substr(0, text.find('-')));
    const int high = std::stoi(text.substr(text.find('-') + 1));
    for (int port = high; port >= low; --port) {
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

// quadview-services of the build, on the test command's database, stopped at the end.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), {(engine::testing::BinaryDir() / "server" / "quadview-services").string(),
                                   "--database", engine::testing::FindRunningServices().conninfo});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start quadview-services");
    }
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

private:
    pid_t pid_ = 0;
};

TEST(Tls, ServesHttpsWithTheGivenCertificateAndNothingInTheClear) {
    TempDir dir;
    const std::string cert = (dir.path() / "cert.pem").string(), key = (dir.path() / "key.pem").string();
    auto made = engine::testing::RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days",
                                             "2", "-subj", "/CN=127.0.0.1", "-addext",
                                             "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    ASSERT_EQ(made.status, 0) << made.err;
    const int port = FreePort();
    ServerProcess tls({"--port", std::to_string(port), "--tls-cert", cert, "--tls-key", key});
    // The client trusts that certificate alone (OpenSSL's default store follows SSL_CERT_FILE).
    setenv("SSL_CERT_FILE", cert.c_str(), 1);
    HttpServicesClient https("https://127.0.0.1:" + std::to_string(port), std::chrono::seconds(5));
    game::HttpReply health;
    for (int i = 0; i < 100 && !health.ok(); ++i) {
        health = https.Get("/v1/health");
        if (!health.ok())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(health.ok()) << health.httpStatus;
    EXPECT_EQ(health.body.value("status", ""), "ok");
    HttpServicesClient plain("http://127.0.0.1:" + std::to_string(port), std::chrono::seconds(5));
    EXPECT_EQ(plain.Get("/v1/health").httpStatus, 0) << "no answer in the clear";
    unsetenv("SSL_CERT_FILE");
    HttpServicesClient untrusting("https://127.0.0.1:" + std::to_string(port), std::chrono::seconds(5));
    EXPECT_FALSE(untrusting.Get("/v1/health").ok()) << "a certificate nobody vouches for is refused";
}

}  // namespace
}  // namespace server::testing
