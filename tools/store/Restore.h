#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// quadview-store restore KEY.unreadable-TIME [--as KEY]: puts a value the game set aside back. The
// repaired stored text comes on standard input (as `encode` prints it); with none, the set-aside text
// itself is tried. It must read as a stored value, of the kind the game keeps under the target key
// when that is one of the game's keys; then it replaces the target and the set-aside copy goes.
// `args` are the words after "restore". Throws std::runtime_error naming what is wrong.
int Restore(const std::filesystem::path& prefsPath, const std::vector<std::string>& args);

}  // namespace tools
