#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace server::testing {

// A loopback port nobody listens on, from QV_PORT_RANGE ("55000-55199" unless set).
int FreePort();

// A quadview-services of the build of its own, on the database `conninfo`, on a free loopback port;
// ready when made (its health answers) and stopped when gone.
class ServicesServer {
public:
    // `https` names the certificate and key in `extraArgs` too: readiness is then not waited for.
    ServicesServer(const std::string& conninfo, std::vector<std::string> extraArgs = {},
                   bool waitReady = true);
    ~ServicesServer();
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = 0;
    pid_t pid_ = 0;
};

}  // namespace server::testing
