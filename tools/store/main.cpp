// quadview-store: look at and repair the game's stored values.
//
//   quadview-store [--prefs PATH] list     every key of the preference file with its value
//   quadview-store decode                  stored text on standard input → JSON
//   quadview-store encode KIND             JSON on standard input → the stored text the game writes
//   quadview-store restore KEY.unreadable-TIME [--as KEY]   put a set-aside value or saved game back
//   quadview-store services [--services F] the local game services' accounts, saves, scores as JSON
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/storedvalue/Base64.h"
#include "game/storedvalue/NrbfRecords.h"
#include "game/storedvalue/StoredValue.h"
#include "tools/store/Restore.h"
#include "tools/store/ServicesJson.h"
#include "tools/store/StoredValueJson.h"
#include "tools/store/TextJson.h"

namespace {

// Printed on standard output for --help, and on standard error after the message of a usage error.
constexpr const char* USAGE = R"(usage: quadview-store [--prefs PATH] [--services PATH] COMMAND

Commands:
  list                 print every key of the preference file with its kind and value;
                       serialised values are decoded to JSON
  decode               read one stored text (Base64) on standard input, print it as JSON
  encode KIND          read JSON on standard input, print the stored text the game would write;
                       KIND is list, package, string or float. Like the game's (and the .NET
                       formatter's) it holds the serialiser's whole buffer, so it ends in the
                       zero bytes after the stream ("AAAA..."), which readers skip
  restore KEY.unreadable-TIME [--as KEY]
                       put back a value the game set aside because it could not read it:
                       the repaired stored text on standard input (as encode prints it), or
                       else the set-aside text itself; it replaces KEY and the copy goes.
                       A cloud saved game kept as STAGE_INFO_PACKAGE_2.unreadable-VERSION in the
                       services file is put back the same way (encode package for a repair)
  services             print the local game services as JSON: accounts, saved games decoded
                       as the records they hold, scores with ranks, achievements

Options:
  --services PATH      the game-services database (default: services.sqlite beside the
                       preference file)
  --account NAME       the account whose saved game restore puts back, when several keep one
  --prefs PATH         the preference file (default: the game's own)
  --help               print this and exit
)";

// Reads until the input is closed, keeping white space and line ends; at a terminal it waits for
// the end-of-file key.
std::string ReadStandardInput() {
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

// For " QUJD\n" first is 1 and the last kept character is at 4, so 4 characters are taken. Text of
// nothing but white space returns early, because substr would throw on npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Names match exactly, in lower case. An unknown one gives nullopt, which main reports as a usage
// error.
std::optional<game::StoredKind> KindNamed(const std::string& name) {
    if (name == "list")
        return game::StoredKind::RECORD_LIST;
    if (name == "package")
        return game::StoredKind::PACKAGE;
    if (name == "string")
        return game::StoredKind::STRING;
    if (name == "float")
        return game::StoredKind::FLOAT;
    return std::nullopt;
}

std::string KindLabel(game::StoredKind kind) {
    switch (kind) {
        case game::StoredKind::RECORD_LIST:
            return "serialised record list";
        case game::StoredKind::PACKAGE:
            return "serialised record package";
        case game::StoredKind::STRING:
            return "serialised string";
        case game::StoredKind::FLOAT:
            return "serialised float";
    }
    return "serialised value";
}

// A string that reads as a stored value is shown decoded; any other string as itself. A value that
// cannot be shown (invalid UTF-8, a field the decoder refuses) is listed with its bytes.
std::string Describe(const engine::Prefs::Value& value) {
    // The order of the tests does not matter, as a value holds one type; what is neither int nor
    // float is taken to be a string.
    if (const auto* number = std::get_if<int>(&value)) {
        return "int " + std::to_string(*number);
    }
    if (const auto* number = std::get_if<float>(&value)) {
        // The float goes through ToJson to get its shortest digits, so 0.1f prints as 0.1, and a
        // value that is not finite prints as a quoted name.
        return "float " + tools::ToJson(*number).dump();
    }
    const auto& text = std::get<std::string>(value);
    try {
        if (!text.empty()) {
            // The inner handlers catch just the two errors that mean the text is not a serialised
            // value, and control then goes on to the plain string line. Other exceptions, such as
            // dump() refusing bytes that are not UTF-8, reach the outer handler and give the hex
            // form.
            try {
                const game::StoredValue decoded = game::DecodeStoredText(text);
                // The cast relies on the enumerators of StoredKind standing in the same order as
                // the alternatives of StoredValue. Reordering one without the other would put
                // wrong labels on the values.
                return KindLabel(static_cast<game::StoredKind>(decoded.index())) + " " +
                       tools::ToJson(decoded).dump();
            } catch (const game::Base64Error&) {
            } catch (const game::nrbf::NrbfError&) {
            }
        }
        return "string " + nlohmann::ordered_json(text).dump();
    } catch (const std::exception& error) {
        return "undecodable (" + std::string(error.what()) + ") hex " + tools::Hex(text);
    }
}

int List(const std::filesystem::path& prefsPath) {
    // From a private copy: an inspector never creates, writes or moves the file it looks at, and a
    // journal a killed game left is rolled back in the copy only.
    engine::Prefs::Open(prefsPath, engine::Prefs::Access::READ_ONLY);
    // Prefs is used through static calls, so Open above decides which file All() reads, and Close
    // comes after the last entry is printed.
    for (const engine::Prefs::Entry& entry : engine::Prefs::All()) {
        std::cout << entry.key << " = " << Describe(entry.value) << "\n";
    }
    engine::Prefs::Close();
    return 0;
}

// The whole document is built before anything is printed, so a database that fails to open leaves
// standard output empty.
int Services(const std::filesystem::path& databasePath) {
    std::cout << tools::ServicesToJson(databasePath).dump(2) << "\n";
    return 0;
}

// The input is trimmed because text from a pipe or a paste usually ends in a newline that is not
// part of the Base64. Errors go up to main, which prints them and returns 1.
int Decode() {
    std::cout << tools::ToJson(game::DecodeStoredText(Trimmed(ReadStandardInput()))).dump(2) << "\n";
    return 0;
}

// Uses ParseStoredValueJson and not nlohmann's own parse, so that a decimal is rounded once,
// straight to the nearest float. The input needs no trimming, since JSON allows white space around
// a value.
int Encode(game::StoredKind kind) {
    const auto json = tools::ParseStoredValueJson(ReadStandardInput());
    std::cout << game::EncodeStoredText(tools::FromJson(kind, json)) << "\n";
    return 0;
}

// Returns 2, which lets a script tell a wrong command line from a command that failed, which
// returns 1.
int UsageError(const std::string& what) {
    std::cerr << "quadview-store: " << what << "\n" << USAGE;
    return 2;
}

}  // namespace

// Options are picked out wherever they stand, before or after the command, and the rest is
// collected in order as the command's words. An option not known here is kept as such a word; that
// is how --as reaches Restore. The collected words are then matched by name and, except for
// restore, by exact count.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::filesystem::path> prefsPath;
    std::optional<std::filesystem::path> servicesPath;
    std::string account;
    std::vector<std::string> command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (args[i] == "--prefs") {
            // Tests for a following word before args[i + 1] is read. The ++i below then steps over
            // the value, so that it is not collected as a command word.
            if (i + 1 == args.size() || args[i + 1].empty()) {
                return UsageError("--prefs needs a path");
            }
            prefsPath = args[++i];
        } else if (args[i] == "--services") {
            if (i + 1 == args.size()) {
                return UsageError("--services needs a path");
            }
            servicesPath = args[++i];
        } else if (args[i] == "--account") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                return UsageError("--account needs a name");
            }
            account = args[++i];
        } else {
            command.push_back(args[i]);
        }
    }
    try {
        if (command.size() == 1 && command[0] == "list") {
            return List(prefsPath.value_or(engine::Prefs::DefaultPath()));
        }
        const auto prefs = prefsPath.value_or(engine::Prefs::DefaultPath());
        // With --prefs /tmp/a/prefs the default is /tmp/a/services.sqlite, so pointing the tool at
        // a copied folder moves both files together.
        const auto services = servicesPath.value_or(prefs.parent_path() / "services.sqlite");
        if (command.size() == 1 && command[0] == "services") {
            return Services(services);
        }
        if (command.size() == 1 && command[0] == "decode") {
            return Decode();
        }
        // Any number of words is let through, and Restore gets those after the command name.
        if (!command.empty() && command[0] == "restore") {
            return tools::Restore(prefs, services, account,
                                  std::vector<std::string>(command.begin() + 1, command.end()));
        }
        if (command.size() == 2 && command[0] == "encode") {
            const auto kind = KindNamed(command[1]);
            return kind ? Encode(*kind) : UsageError("unknown kind '" + command[1] + "'");
        }
        return UsageError(command.empty() ? "no command" : "unknown command '" + command[0] + "'");
    } catch (const std::exception& error) {
        // Failures of every command end here as one line on standard error, apart from its
        // standard output, which may be piped into another program.
        std::cerr << "quadview-store: " << error.what() << "\n";
        return 1;
    }
}
