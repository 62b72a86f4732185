#pragma once

#include <stdexcept>
#include <string>

namespace server {

// A request the server refuses: the HTTP status, a stable code clients act on ("stale_version")
// and a message for people. Nothing of the server's inside (SQL, a stack) goes in either.
class ApiError : public std::runtime_error {
public:
    ApiError(int httpStatus, std::string errorCode, const std::string& message)
        : std::runtime_error(message), status(httpStatus), code(std::move(errorCode)) {}
    int status;
    std::string code;
};

}  // namespace server
