/*
 * Carries the game's requests to the shared server and back across two threads. A call on the main
 * loop copies what it needs into a job; the worker runs the job over HTTP and returns a
 * completion, which Pump runs on the main loop. The signed-in account, the opened saves and the
 * sign-in waiters are touched only on the main loop, so they need no lock. Answers known without
 * the server go through Later, which keeps them out of the asking call. Saved games, scores,
 * profiles and achievements share Request, which also renews a refused sign-in.
 */
#include "game/services/HttpGameServices.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/WireBase64.h"

namespace game {

namespace {

using json = nlohmann::json;
using Account = RemoteAccounts::Account;

// Player ids on a page's profile request: the server answers at most this many at once.
constexpr size_t PROFILES_PER_REQUEST = 100;
// The server's largest page.
constexpr int MAX_PAGE_ROWS = 100;
// Names tried when the one asked for is taken: the name, then the name and a number.
constexpr int NAME_TRIES = 5;

// Random bytes as URL-safe text without padding: 24 bytes become 32 characters.
std::string RandomText(size_t bytes) {
    // A negative result is the only failure; a repeated call returns 1 and is harmless, so no
    // caller has to initialise the library first.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    // The encoded length counts the closing NUL that sodium writes, 33 for 24 bytes; the resize
    // below takes it off again, or it would become part of the password.
    std::string text(sodium_base64_ENCODED_LEN(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(text.data(), text.size(), raw.data(), raw.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    text.resize(text.size() - 1);
    return text;
}

// Turns the empty optional into an exception, so the callers handle bad Base64 in the same catch
// as a missing JSON field.
std::vector<uint8_t> FromBase64(const std::string& text) {
    auto bytes = wire::FromBase64(text);
    if (!bytes)
        throw std::invalid_argument("the saved game's bytes are not Base64");
    return *bytes;
}

// An HTTP status of 0 means that no answer came, so only the client's own status can tell the
// reason.
std::string Why(const HttpReply& reply) {
    if (reply.httpStatus == 0)
        return std::string("the server did not answer (") + StatusName(reply.status) + ")";
    return "the server answered " + std::to_string(reply.httpStatus) +
           (reply.code.empty() ? "" : " " + reply.code);
}

// The account of a sign-in's answer, or none when the answer is not one.
std::optional<Account> SessionOf(const HttpReply& reply, const std::string& deviceKey) {
    // A missing field, a field of the wrong type and a body that is no object all throw here, so a
    // half-filled account never gets out.
    try {
        Account a;
        a.displayName = reply.body.at("displayName").get<std::string>();
        a.playerId = reply.body.at("playerId").get<std::string>();
        a.token = reply.body.at("token").get<std::string>();
        a.expiresAt = reply.body.at("expiresAt").get<int64_t>();
        a.deviceKey = deviceKey;
        return a;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// --- on the worker -------------------------------------------------------------------------------

using Outcome = HttpGameServices::SignInOutcome;

// The new token goes onto the worker's client at once, so a request repeated in the same job
// already runs under it.
Outcome Reached(const HttpReply& reply, const std::string& deviceKey, HttpServicesClient& client) {
    auto account = SessionOf(reply, deviceKey);
    if (!account)
        return {SignInResult::FAILED, std::nullopt, "the server's answer is not a sign-in"};
    client.SetToken(account->token);
    return {SignInResult::SIGNED_IN, account, ""};
}

// Signs in by name and password. `deviceKey` is only copied into the resulting account: empty for
// a password the player typed, the key itself for an account of this device.
Outcome WithPassword(HttpServicesClient& client, const std::string& name, const std::string& password,
                     bool makeWhenFree, const std::string& deviceKey) {
    client.SetToken("");
    const json credentials = {{"displayName", name}, {"password", password}};
    HttpReply reply = client.Post(HttpServicesClient::SessionsPath(), credentials);
    if (reply.ok())
        return Reached(reply, deviceKey, client);
    // The refusal alone does not tell an unknown name from a wrong password. Trying to make the
    // account does: success means the name was free, "name_taken" means the password was wrong.
    if (reply.code == "bad_credentials" && makeWhenFree) {
        reply = client.Post(HttpServicesClient::AccountsPath(), credentials);
        if (reply.ok())
            return Reached(reply, deviceKey, client);
        if (reply.code == "name_taken")
            return {SignInResult::FAILED, std::nullopt, "the password is not " + name + "'s"};
    }
    return {SignInResult::FAILED, std::nullopt, Why(reply)};
}

// Makes an account whose password is a random key. The key comes back as the account's deviceKey,
// which later lets Resume and Request sign in again without asking the player.
Outcome MakeOnDevice(HttpServicesClient& client, const std::string& name) {
    const std::string key = RandomText(24);
    client.SetToken("");
    HttpReply reply;
    for (int attempt = 0; attempt < NAME_TRIES; ++attempt) {
        // The bare name goes first, then up to four variants with a number from 1000 to 9999, such
        // as "Ann 4821". All tries share one key, since at most one of them makes an account.
        const std::string candidate =
            attempt == 0 ? name : name + " " + std::to_string(1000 + randombytes_uniform(9000));
        reply =
            client.Post(HttpServicesClient::AccountsPath(), {{"displayName", candidate}, {"password", key}});
        if (reply.ok())
            return Reached(reply, key, client);
        // Only a taken name is worth another try; after any other failure a new name would not
        // help.
        if (reply.code != "name_taken")
            break;
    }
    return {SignInResult::FAILED, std::nullopt, "no account was made for " + name + ": " + Why(reply)};
}

// Tries the stored token first and falls back to the device key only on a 401. Any other failure
// says nothing about the token, so the sign-in just fails and the stored account stays as it was.
Outcome Resume(HttpServicesClient& client, const Account& known) {
    client.SetToken(known.token);
    HttpReply reply = client.Get(HttpServicesClient::CurrentSessionPath());
    if (reply.ok()) {
        Account account = known;
        account.expiresAt = reply.body.value("expiresAt", known.expiresAt);
        return {SignInResult::SIGNED_IN, account, ""};
    }
    // The account is known to exist, so making one when the name is free is switched off: a new
    // account under the old name would not hold this player's saves.
    if (reply.httpStatus == 401 && !known.deviceKey.empty())
        return WithPassword(client, known.displayName, known.deviceKey, false, known.deviceKey);
    if (reply.httpStatus == 401)
        return {SignInResult::FAILED, std::nullopt,
                known.displayName + "'s sign-in has ended: sign in with its password (--account " +
                    known.displayName + " --password-file FILE)"};
    return {SignInResult::FAILED, std::nullopt, Why(reply)};
}

}  // namespace

// Members are initialised in the order they are declared, so accounts_ has been loaded when
// account_ reads it. The server is not asked here: a token that has lapsed shows up as a 401 on
// the first request.
HttpGameServices::HttpGameServices(const std::string& url, const std::filesystem::path& accountsFile)
    : accounts_(accountsFile, url), account_(accounts_.SignedIn()), worker_(url, TIMEOUT) {
    if (!accounts_.problem().empty())
        engine::LogError("Shared game services: " + accounts_.problem());
}

// A switch, not a probe: true does not promise that the server answers. SignIn, SignOut and
// Request look at it before they submit a job.
bool HttpGameServices::IsReachable() const {
    return engine::Application::internetReachable;
}

void HttpGameServices::Pump() {
    // The worker's completions run first. What they add through Later is due a frame later at the
    // earliest, so the queue pumped next does not run it in this frame.
    for (auto& completion : worker_.Finished(engine::Time::frameCount)) completion();
    queue_.Pump();
}

// --- sign-in -------------------------------------------------------------------------------------

void HttpGameServices::StartSignIn(SignInWork work, std::function<void(SignInResult)> done) {
    // The waiter list doubles as the running flag. One entry after the push means that nothing was
    // running, so `work` starts; with more entries `work` is dropped and `done` gets the running
    // sign-in's result.
    signInWaiters_.push_back(std::move(done));
    if (signInWaiters_.size() == 1)
        RunSignIn(std::move(work));
    // Otherwise it joins the sign-in that runs.
}

// Adds no waiter, so at least one should be in the list already. `work` runs on the worker and
// sees only the client; FinishSignIn runs later, from Pump.
void HttpGameServices::RunSignIn(SignInWork work) {
    worker_.Submit(engine::Time::frameCount, [this, work = std::move(work)](HttpServicesClient& client) {
        SignInOutcome outcome = work(client);
        return [this, outcome] { FinishSignIn(outcome); };
    });
}

// Settles a sign-in on the main loop: the account is set before the waiters run, so they already
// find IsSignedIn and PlayerId up to date.
void HttpGameServices::FinishSignIn(const SignInOutcome& outcome) {
    if (outcome.result == SignInResult::SIGNED_IN) {
        account_ = outcome.account;
        // The account is already in memory, so a failed write to the accounts file costs only the
        // memory of it after a restart; the player is still told SIGNED_IN.
        try {
            accounts_.Remember(*account_);
            accounts_.SetSignedIn(account_->displayName);
        } catch (const std::exception& e) {
            engine::LogError(std::string("Shared game services: the sign-in is not kept: ") + e.what());
        }
        engine::Log("Shared game services: signed in as " + account_->displayName);
    } else if (outcome.result == SignInResult::FAILED) {
        engine::Log("Shared game services: sign-in failed: " + outcome.why);
    }
    // The list is emptied before the calls. A waiter that asks for a sign-in again then starts a
    // new one, instead of joining a finished one and growing the vector under the loop.
    auto waiters = std::move(signInWaiters_);
    signInWaiters_.clear();
    for (auto& waiter : waiters) waiter(outcome.result);
}

void HttpGameServices::SignInAs(const std::string& name, const std::optional<std::string>& password) {
    SignInWork work;
    // Three ways in: a given password, an account this device remembers, or a new account. The
    // empty device key in the first means that such a sign-in cannot be renewed once its token is
    // refused.
    if (password) {
        work = [name, password = *password](HttpServicesClient& c) {
            return WithPassword(c, name, password, true, "");
        };
    } else if (auto known = accounts_.Find(name)) {
        work = [known = *known](HttpServicesClient& c) { return Resume(c, known); };
    } else {
        work = [name](HttpServicesClient& c) { return MakeOnDevice(c, name); };
    }
    // From here until the sign-in finishes nobody is signed in, so requests made meanwhile fail as
    // AUTHENTICATION_ERROR instead of going out as the previous player.
    account_.reset();
    StartSignIn(std::move(work), [](SignInResult) {});
}

void HttpGameServices::SignIn(std::function<void(SignInResult)> done) {
    if (account_)
        return Later([done] { done(SignInResult::SIGNED_IN); });
    // Checked before the dialog is opened, so two calls in a row show it once and both get its
    // result.
    if (!signInWaiters_.empty()) {
        signInWaiters_.push_back(std::move(done));
        return;
    }
    // With no connection or no dialog the player was never asked, hence FAILED and not REFUSED.
    if (!IsReachable() || !askPlayer)
        return Later([done] { done(SignInResult::FAILED); });
    std::vector<LocalServiceDb::Account> choices;
    for (const Account& a : accounts_.Accounts())
        choices.push_back({a.playerId, a.displayName, a.displayName});
    // The waiters stay while the dialog asks: a sign-in asked for meanwhile joins this one.
    signInWaiters_.push_back(std::move(done));
    askPlayer(choices, [this](std::optional<std::string> chosen) {
        // The dialog may answer inside this very call, so the refusal takes the way through Later
        // too.
        if (!chosen)
            return Later([this] { FinishSignIn({SignInResult::REFUSED, std::nullopt, ""}); });
        // RunSignIn and not StartSignIn: `done` is already waiting, and StartSignIn would count a
        // second waiter, take a sign-in to be running and start nothing.
        if (auto known = accounts_.Find(*chosen))
            return RunSignIn([known = *known](HttpServicesClient& c) { return Resume(c, known); });
        RunSignIn([name = *chosen](HttpServicesClient& c) { return MakeOnDevice(c, name); });
    });
}

// Signs out on this device first and tells the server afterwards, so the sign-out holds whatever
// becomes of the request.
void HttpGameServices::SignOut() {
    if (!account_)
        return;
    // The copy outlives the reset below: the accounts file and the job on the worker both still
    // need it.
    const Account leaving = *account_;
    account_.reset();
    // Bytes read for this player must not answer a read of the next one, whose save may have the
    // same name and version.
    opened_.clear();
    try {
        // Only the token goes. The device key stays with the entry, so the account can be chosen
        // again and resumed without a password.
        Account kept = leaving;
        kept.token.clear();  // the server forgets it below
        accounts_.Remember(kept);
        accounts_.SetSignedIn(std::nullopt);
    } catch (const std::exception& e) {
        engine::LogError(std::string("Shared game services: the sign-out is not kept: ") + e.what());
    }
    if (!IsReachable())
        return;  // the token lapses on the server by itself
    // The client may hold any token by now, so the job sets the one to be ended and clears it
    // after the delete. Nobody waits for the result, hence the empty completion.
    worker_.Submit(engine::Time::frameCount, [leaving](HttpServicesClient& client) {
        client.SetToken(leaving.token);
        client.Delete(HttpServicesClient::CurrentSessionPath());
        client.SetToken("");
        return [] {};
    });
}

// --- requests ------------------------------------------------------------------------------------

void HttpGameServices::Request(const std::string& label,
                               std::function<HttpReply(HttpServicesClient&, const Account&)> request,
                               std::function<void(const HttpReply&)> finish) {
    HttpReply failed;
    // Being signed out outranks being offline: without an account the reply says
    // AUTHENTICATION_ERROR even when there is no connection.
    if (!IsReachable() || !account_) {
        failed.status = account_ ? ServiceStatus::NETWORK_ERROR : ServiceStatus::AUTHENTICATION_ERROR;
        return Later([finish, failed] { finish(failed); });
    }
    // The account is copied on the main loop, so the job does not depend on account_, which may
    // change or vanish while it runs.
    worker_.Submit(engine::Time::frameCount,
                   [this, label, request, finish,
                    account = *account_](HttpServicesClient& client) -> ServicesWorker::Completion {
                       // One client serves all jobs, and sign-ins and sign-outs change its token,
                       // so each request sets its own.
                       client.SetToken(account.token);
                       Session session;
                       HttpReply reply = request(client, account);
                       // One renewal, then one repeat. `request` may therefore run twice and must
                       // not use up what it captured.
                       if (reply.httpStatus == 401 && !account.deviceKey.empty()) {
                           Outcome renewed = WithPassword(client, account.displayName, account.deviceKey,
                                                          false, account.deviceKey);
                           if (renewed.account) {
                               session.renewed = renewed.account;
                               reply = request(client, *renewed.account);
                           }
                       }
                       // Still 401 when there is no device key, the renewal failed or the new
                       // token was refused as well. Apply then ends the sign-in.
                       session.ended = reply.httpStatus == 401;
                       return [this, label, session, reply, finish, playerId = account.playerId] {
                           // Comes before `finish`, so a callback that looks at IsSignedIn or
                           // sends a further request sees the renewed or ended sign-in.
                           Apply(session, playerId);
                           if (!reply.ok())
                               engine::Log("Shared game services: " + label + ": " + Why(reply));
                           finish(reply);
                       };
                   });
}

// Brings what the worker learned about the sign-in into account_ and the accounts file, provided
// the player the request was made for is still the one signed in.
void HttpGameServices::Apply(const Session& session, const std::string& playerId) {
    if (!account_ || account_->playerId != playerId)
        return;  // signed out or in to another account meanwhile
    try {
        if (session.renewed) {
            account_ = session.renewed;
            accounts_.Remember(*account_);
        }
        // Can follow a renewal in the same call, when the new token was refused too. The account
        // stays in the file; it is only no longer marked as signed in.
        if (session.ended) {
            engine::Log("Shared game services: " + account_->displayName + "'s sign-in has ended");
            account_.reset();
            accounts_.SetSignedIn(std::nullopt);
        }
    } catch (const std::exception& e) {
        engine::LogError(std::string("Shared game services: the sign-in is not kept: ") + e.what());
    }
}

// One GET brings both version and bytes. The bytes are kept in opened_ for ReadSavedGame, and the
// caller gets only the handle.
void HttpGameServices::OpenSavedGame(const std::string& name,
                                     std::function<void(ServiceStatus, SavedGameHandle)> done) {
    Request(
        "OpenSavedGame " + name,
        [name](HttpServicesClient& c, const Account& a) {
            return c.Get(HttpServicesClient::SavedGamePath(a.playerId, name));
        },
        [this, name, done](const HttpReply& reply) {
            if (!reply.ok())
                return done(reply.status, {name, 0});
            // Missing fields and bad Base64 both end as INTERNAL_ERROR: the server did answer, but
            // not with a usable save.
            try {
                const int64_t version = reply.body.at("version").get<int64_t>();
                opened_[name] = {version, FromBase64(reply.body.at("bytes").get<std::string>())};
                done(ServiceStatus::SUCCESS, {name, version});
            } catch (const std::exception& e) {
                engine::Log("Shared game services: OpenSavedGame " + name + ": " + e.what());
                done(ServiceStatus::INTERNAL_ERROR, {name, 0});
            }
        });
}

void HttpGameServices::ReadSavedGame(const SavedGameHandle& handle,
                                     std::function<void(ServiceStatus, std::vector<uint8_t>)> done) {
    // The bytes came with the open: a read of the version opened needs no second request.
    auto it = opened_.find(handle.name);
    // The version has to match as well as the name. Say version 4 was opened and a refused commit
    // then reports 6: a read of 6 must go to the server, not return the bytes of 4.
    if (account_ && it != opened_.end() && it->second.first == handle.version) {
        // Moved out and erased, so the kept bytes serve one read and large saves do not stay in
        // memory; a second read of the same handle asks the server.
        std::vector<uint8_t> bytes = std::move(it->second.second);
        opened_.erase(it);
        return Later([done, bytes = std::move(bytes)] { done(ServiceStatus::SUCCESS, bytes); });
    }
    Request(
        "ReadSavedGame " + handle.name,
        [handle](HttpServicesClient& c, const Account& a) {
            return c.Get(HttpServicesClient::SavedGamePath(a.playerId, handle.name));
        },
        [handle, done](const HttpReply& reply) {
            if (!reply.ok())
                return done(reply.status, {});
            try {
                done(ServiceStatus::SUCCESS, FromBase64(reply.body.at("bytes").get<std::string>()));
            } catch (const std::exception& e) {
                engine::Log("Shared game services: ReadSavedGame " + handle.name + ": " + e.what());
                done(ServiceStatus::INTERNAL_ERROR, {});
            }
        });
}

void HttpGameServices::CommitSavedGame(const SavedGameHandle& handle, std::vector<uint8_t> bytes,
                                       const std::string& description, double playedSeconds,
                                       std::function<void(ServiceStatus, SavedGameHandle)> done) {
    // The server compares baseVersion with the version it stores. With 4 here and 6 there it
    // refuses, and `done` gets CONFLICT with a handle of version 6, ready for the next read and
    // commit.
    const json body = {{"baseVersion", handle.version},
                       {"bytes", wire::ToBase64(bytes)},
                       {"description", description},
                       {"playedSeconds", playedSeconds}};
    Request(
        "CommitSavedGame " + handle.name,
        [handle, body](HttpServicesClient& c, const Account& a) {
            return c.Put(HttpServicesClient::SavedGamePath(a.playerId, handle.name), body);
        },
        [handle, done](const HttpReply& reply) {
            // A commit on a version that is no longer the current one is refused with the current
            // one: the game reads it, merges and commits again.
            int64_t version = handle.version;
            // When the reply names no version, as after a network failure, the handle goes back
            // with the version it came with.
            if (reply.ok())
                version = reply.body.value("version", handle.version);
            if (reply.status == ServiceStatus::CONFLICT && reply.body.contains("current"))
                version = reply.body["current"].value("version", handle.version);
            done(reply.status, {handle.name, version});
        });
}

void HttpGameServices::ReportScore(const std::string& leaderboardId, int64_t score,
                                   std::function<void(bool)> done) {
    // True means that the server accepted the report, not that the score became the player's best.
    Request(
        "ReportScore " + leaderboardId,
        [leaderboardId, score](HttpServicesClient& c, const Account&) {
            return c.Post(HttpServicesClient::ScoresPath(leaderboardId), {{"score", score}});
        },
        [done](const HttpReply& reply) { done(reply.ok()); });
}

void HttpGameServices::LoadScores(const std::string& leaderboardId, int rowCount,
                                  std::function<void(ScorePage)> done) {
    Request(
        "LoadScores " + leaderboardId,
        [leaderboardId, rowCount](HttpServicesClient& c, const Account&) {
            return c.Get(HttpServicesClient::ScoresPath(leaderboardId) +
                         "?limit=" + std::to_string(rowCount));
        },
        [leaderboardId, done](const HttpReply& reply) {
            // The page starts out invalid, so a failed request hands the caller an empty page with
            // `valid` false.
            ScorePage page;
            if (!reply.ok())
                return done(page);
            auto entry = [](const json& j) {
                return ScoreEntry{j.at("rank").get<int64_t>(), j.at("playerId").get<std::string>(),
                                  j.at("value").get<int64_t>()};
            };
            try {
                for (const json& j : reply.body.at("scores")) page.scores.push_back(entry(j));
                // Null stands for a player without an entry on this board. A reply that lacks the
                // field altogether throws and makes the page invalid.
                if (!reply.body.at("player").is_null())
                    page.playerScore = entry(reply.body["player"]);
                page.valid = true;
            } catch (const json::exception& e) {
                engine::Log("Shared game services: LoadScores " + leaderboardId + ": " + e.what());
                // Rows read before the bad one are dropped, so a page is either complete or empty.
                page = ScorePage{};
            }
            done(page);
        });
}

void HttpGameServices::LoadUsers(const std::vector<std::string>& ids,
                                 std::function<void(std::vector<PlayerProfile>)> done) {
    // 250 ids go out as three requests of 100, 100 and 50 within one job. An empty list sends none
    // and ends in an empty answer.
    Request(
        "LoadUsers",
        [ids](HttpServicesClient& c, const Account&) {
            // A hundred ids a request, the answers joined.
            HttpReply joined;
            // This reply is put together here and not received, so its status has to be set by
            // hand.
            joined.status = ServiceStatus::SUCCESS;
            joined.body = {{"players", json::array()}};
            for (size_t start = 0; start < ids.size(); start += PROFILES_PER_REQUEST) {
                std::string list;
                for (size_t i = start; i < std::min(ids.size(), start + PROFILES_PER_REQUEST); ++i)
                    list += (i == start ? "" : ",") + HttpServicesClient::Encode(ids[i]);
                HttpReply part = c.Get(HttpServicesClient::PlayersPath() + "?ids=" + list);
                // A bad part is returned in place of the joined answer and the profiles gathered
                // so far are dropped. If it is a 401, Request renews the sign-in and runs all the
                // parts again.
                if (!part.ok() || !part.body.value("players", json()).is_array())
                    return part;
                for (const json& p : part.body["players"]) joined.body["players"].push_back(p);
            }
            return joined;
        },
        [done](const HttpReply& reply) {
            // A failure ends in an empty list, which the caller cannot tell from ids that nobody
            // has.
            std::vector<PlayerProfile> profiles;
            if (reply.ok() && reply.body.value("players", json()).is_array())
                for (const json& p : reply.body["players"])
                    profiles.push_back({p.value("playerId", ""), p.value("displayName", "")});
            done(profiles);
        });
}

void HttpGameServices::ReportAchievement(const std::string& achievementId, std::function<void(bool)> done) {
    // A PUT on the player's own achievement path with an empty object: the path alone says what
    // was reached.
    Request(
        "ReportAchievement " + achievementId,
        [achievementId](HttpServicesClient& c, const Account& a) {
            return c.Put(HttpServicesClient::AchievementPath(a.playerId, achievementId), json::object());
        },
        [done](const HttpReply& reply) { done(reply.ok()); });
}

void HttpGameServices::ShowAchievements() {
    if (!account_)
        return;
    // Checked before the request, as the answer would have nowhere to go without a view.
    if (!showAchievementView) {
        engine::Log("Shared game services: no achievement view to show");
        return;
    }
    Request(
        "ShowAchievements",
        [](HttpServicesClient& c, const Account& a) {
            return c.Get(HttpServicesClient::AchievementsPath(a.playerId));
        },
        [this](const HttpReply& reply) {
            if (!reply.ok())
                return;  // logged; nothing to show
            std::map<std::string, int64_t> unlocked;
            // Keyed by id, so the view gets the achievements sorted by id and one entry for each;
            // a repeated id keeps the last time. A missing time counts as 0.
            for (const json& a : reply.body.value("achievements", json::array()))
                unlocked[a.value("achievementId", "")] = a.value("unlockedAt", int64_t{0});
            showAchievementView(unlocked);
        });
}

}  // namespace game
