/*
 * Makes a self-signed certificate with the openssl tool, starts a server with it and checks who
 * can talk to that server: a client that trusts the certificate can, while one speaking plain HTTP
 * and one without that trust cannot. Trust comes from an environment variable of the whole
 * process, so it must be set before the first client is made and cleared before the last.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "game/services/HttpServicesClient.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RunningServices.h"
#include "tests/support/ServicesServer.h"
#include "tests/support/TempDir.h"

namespace server::testing {
namespace {

using engine::testing::TempDir;
using game::HttpServicesClient;

TEST(Tls, ServesHttpsWithTheGivenCertificateAndNothingInTheClear) {
    TempDir dir;
    const std::string cert = (dir.path() / "cert.pem").string(), key = (dir.path() / "key.pem").string();
    // The key is left without a passphrase, so loading it asks for nothing. The IP address goes
    // into the subject alternative name because the clients connect by address, not by host name.
    auto made = engine::testing::RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                             "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                                             "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
    ASSERT_EQ(made.status, 0) << made.err;
    ServicesServer tls(engine::testing::FindRunningServices().conninfo,
                       {"--tls-cert", cert, "--tls-key", key}, false);
    const int port = tls.port();
    // The client trusts that certificate alone (OpenSSL's default store follows SSL_CERT_FILE).
    setenv("SSL_CERT_FILE", cert.c_str(), 1);
    HttpServicesClient https("https://127.0.0.1:" + std::to_string(port), std::chrono::seconds(5));
    game::HttpReply health;
    // The server may not be listening yet, so the request is repeated up to 100 times with 50 ms
    // between tries, about 5 seconds of waiting in all.
    for (int i = 0; i < 100 && !health.ok(); ++i) {
        health = https.Get("/v1/health");
        if (!health.ok())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(health.ok()) << health.httpStatus;
    EXPECT_EQ(health.body.value("status", ""), "ok");
    HttpServicesClient plain("http://127.0.0.1:" + std::to_string(port), std::chrono::seconds(5));
    // HTTPS has already answered on this port, so the missing answer is not that of a server still
    // starting.
    EXPECT_EQ(plain.Get("/v1/health").httpStatus, 0) << "no answer in the clear";
    unsetenv("SSL_CERT_FILE");
    HttpServicesClient untrusting("https://127.0.0.1:" + std::to_string(port), std::chrono::seconds(5));
    EXPECT_FALSE(untrusting.Get("/v1/health").ok()) << "a certificate nobody vouches for is refused";
}

}  // namespace
}  // namespace server::testing
