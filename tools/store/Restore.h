#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// quadview-store restore KEY.unreadable-TIME [--as KEY]: puts back what the game set aside because
// it could not read it. The repaired stored text comes on standard input (as `encode` prints it);
// with none, the set-aside copy itself is tried. It must read as a stored value, of the kind the
// game keeps under the target.
// - A value of the preference file: it replaces the target key and the copy goes.
// - Else a cloud saved game kept as KEY.unreadable-VERSION in the services file (of `account`, or
//   of the one account that has one): it is committed over the saved game KEY, which the game then
//   merges with its records, and the copy goes.
// Both files must open whole: a damaged one is refused, never set aside or replaced. `args` are the
// words after "restore". Throws std::runtime_error naming what is wrong.
int Restore(const std::filesystem::path& prefsPath, const std::filesystem::path& servicesPath,
            const std::string& account, const std::vector<std::string>& args);

}  // namespace tools
