#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// Records every log line while it lives, and keeps them off standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view part) const;
    size_t Count(std::string_view part) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int sink_;
};

}  // namespace engine::testing
