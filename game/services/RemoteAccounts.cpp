/*
 * Holds one JSON document in memory, laid out as servers, then URL, then "accounts" and
 * "signedIn", and rewrites the whole file after each change. The constructor loads and checks it
 * once. Lookups read only the entry of this object's URL; Remember and SetSignedIn edit that entry
 * and then call Save, so entries of other URLs are written back as they were read. Once problem_
 * is set, Save returns at once and changes live only in doc_.
 */
#include "game/services/RemoteAccounts.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace game {

namespace {

RemoteAccounts::Account FromJson(const nlohmann::json& j) {
    RemoteAccounts::Account a;
    a.displayName = j.value("displayName", "");
    a.playerId = j.value("playerId", "");
    a.token = j.value("token", "");
    // The type of the default picks the type read: a plain 0 would read an int and cut off times
    // past 2038.
    a.expiresAt = j.value("expiresAt", int64_t{0});
    a.deviceKey = j.value("deviceKey", "");
    return a;
}

nlohmann::json ToJson(const RemoteAccounts::Account& a) {
    return {{"displayName", a.displayName},
            {"playerId", a.playerId},
            {"token", a.token},
            {"expiresAt", a.expiresAt},
            {"deviceKey", a.deviceKey}};
}

// Checks the shape that the lookups index into without asking again. The order of the tests
// matters: indexing a const document by an absent key is undefined, so contains() comes first.
bool ReadsAsAccounts(const nlohmann::json& doc) {
    if (!doc.is_object() || !doc.contains("servers") || !doc["servers"].is_object())
        return false;
    for (const auto& [url, server] : doc["servers"].items()) {
        // An absent "accounts" reads as null here and fails the array test.
        if (!server.is_object() || !server.value("accounts", nlohmann::json()).is_array())
            return false;
        for (const auto& account : server["accounts"])
            if (!account.is_object() || !account.value("displayName", nlohmann::json()).is_string())
                return false;
    }
    return true;
}

}  // namespace

RemoteAccounts::RemoteAccounts(std::filesystem::path file, std::string serverUrl)
    : file_(std::move(file)), url_(std::move(serverUrl)), doc_({{"servers", nlohmann::json::object()}}) {
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return;  // none yet
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad JSON, an empty file included, comes back as a discarded value.
    nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
    if (read.is_discarded() || !ReadsAsAccounts(read)) {
        problem_ = file_.string() + " is not a file of shared-services accounts; it was left as it is, and " +
                   "this run keeps its sign-ins in memory: move it away to keep them again";
        return;
    }
    doc_ = std::move(read);
}

const nlohmann::json* RemoteAccounts::ServerOrNull() const {
    auto it = doc_["servers"].find(url_);
    return it == doc_["servers"].end() ? nullptr : &*it;
}

// Unlike ServerOrNull, adds the entry when the URL is new: operator[] inserts null, which is then
// filled. The reference points into doc_, so edits through it are what Save writes.
nlohmann::json& RemoteAccounts::Server() {
    nlohmann::json& server = doc_["servers"][url_];
    if (!server.is_object())
        server = {{"accounts", nlohmann::json::array()}, {"signedIn", nullptr}};
    return server;
}

std::vector<RemoteAccounts::Account> RemoteAccounts::Accounts() const {
    std::vector<Account> out;
    if (const nlohmann::json* server = ServerOrNull())
        for (const auto& a : (*server)["accounts"]) out.push_back(FromJson(a));
    return out;
}

std::optional<RemoteAccounts::Account> RemoteAccounts::Find(const std::string& displayName) const {
    for (const Account& a : Accounts())
        if (a.displayName == displayName)
            return a;
    return std::nullopt;
}

// "signedIn" holds a display name, not an account, so a name that Remember has not stored reads as
// nobody signed in.
std::optional<RemoteAccounts::Account> RemoteAccounts::SignedIn() const {
    const nlohmann::json* server = ServerOrNull();
    if (!server || !server->value("signedIn", nlohmann::json()).is_string())
        return std::nullopt;
    return Find((*server)["signedIn"].get<std::string>());
}

void RemoteAccounts::Remember(const Account& account) {
    nlohmann::json& accounts = Server()["accounts"];
    for (auto& a : accounts) {
        if (a.value("displayName", "") == account.displayName) {
            // The whole entry is replaced in its old position; an empty deviceKey in `account`
            // overwrites the stored one.
            a = ToJson(account);
            return Save();
        }
    }
    accounts.push_back(ToJson(account));
    Save();
}

void RemoteAccounts::SetSignedIn(const std::optional<std::string>& displayName) {
    Server()["signedIn"] = displayName ? nlohmann::json(*displayName) : nlohmann::json();
    Save();
}

void RemoteAccounts::Save() {
    if (!problem_.empty())
        return;  // never over a file we could not read
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path());
    // A new file, readable by its owner only, put in place whole: a crash leaves the old one or
    // the new one, never half of either.
    const std::filesystem::path temporary = file_.string() + ".new";
    // Made before the file is opened: dump throws on text that is not UTF-8, and then nothing on
    // disk has changed.
    const std::string text = doc_.dump(2) + "\n";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot write " + temporary.string());
    // A short write counts as a failure, and fsync comes before the rename so that the final name
    // never points to data still unwritten.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written)
        throw std::system_error(errno, std::generic_category(), "cannot write " + temporary.string());
    std::filesystem::rename(temporary, file_);
}

}  // namespace game
