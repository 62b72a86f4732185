// What the shared game services take: simulated players on loopback, each a thread with its own
// kept-alive connection and token, against quadview-services on a PostgreSQL of its own (started
// with scripts/services.sh in a temporary folder and stopped at the end, unless --url names a
// running server).
//
//   build/release/bench/services_load [--players 200] [--rate 5] [--seconds 10] [--rounds 3]
//       [--writers 8] [--url http://127.0.0.1:8790]
//
// Each round: every player makes an account and signs in (Argon2id: slow by design, reported
// apart); then for --seconds each player posts a score --rate times a second on a fixed schedule,
// reads the board's top page every tenth tick and opens and commits its saved game every
// twentieth; meanwhile --writers devices of one account add their own clears to one saved game,
// merging and committing again when a commit is refused as stale. Latencies run from the moment a
// request was due, not when it was sent, so a slow server cannot hide its queue. The players'
// rate stays under the server's limit per token (10 a second), as a real game's does.
//
// Goal on this machine: 1,000 score posts a second with the 99th percentile under 50 ms, and not
// one of the writers' clears lost. The report gives each round, then the median of the rounds with
// their spread (lowest to highest), and the machine's core count; it exits 1 when a goal is missed.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/services/HttpServicesClient.h"
#include "game/storedvalue/Base64.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::HttpReply;
using game::HttpServicesClient;
using json = nlohmann::json;

constexpr double POSTS_GOAL = 1000.0;
constexpr double P99_GOAL_MS = 50.0;
constexpr auto TIMEOUT = std::chrono::seconds(10);

struct Settings {
    int players = 200;
    double rate = 5.0;
    double seconds = 10.0;
    int rounds = 3;
    int writers = 8;
    std::string url;
};

Settings Parse(int argc, char** argv) {
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&] {
            if (i + 1 >= argc)
                throw std::invalid_argument(a + " needs a value");
            return std::string(argv[++i]);
        };
        if (a == "--players") {
            s.players = std::clamp(std::stoi(value()), 1, 1000);
        } else if (a == "--rate") {
            s.rate = std::clamp(std::stod(value()), 0.1, 100.0);
        } else if (a == "--seconds") {
            s.seconds = std::clamp(std::stod(value()), 1.0, 300.0);
        } else if (a == "--rounds") {
            s.rounds = std::clamp(std::stoi(value()), 1, 20);
        } else if (a == "--writers") {
            s.writers = std::clamp(std::stoi(value()), 1, 64);
        } else if (a == "--url") {
            s.url = value();
        } else {
            throw std::invalid_argument("unknown option " + a);
        }
    }
    return s;
}

// PostgreSQL and quadview-services of the build, in a temporary folder, for the whole run.
class LocalServices {
public:
    LocalServices() {
        dir_ = std::filesystem::temp_directory_path() / ("quadview-load-" + std::to_string(getpid()));
        Run("start --temporary --port auto --db-port auto --server " QV_SERVICES_EXE);
        std::ifstream in(dir_ / "url");
        std::getline(in, url_);
        if (url_.empty())
            throw std::runtime_error("the services did not start");
    }
    ~LocalServices() {
        Run("stop");
        std::filesystem::remove_all(dir_);
    }
    const std::string& url() const { return url_; }

private:
    void Run(const std::string& what) {
        const std::string command = "bash '" QV_SOURCE_DIR "/scripts/services.sh' " + what + " --dir '" +
                                    dir_.string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("failed: " + command);
    }
    std::filesystem::path dir_;
    std::string url_;
};

struct Latencies {
    std::vector<double> ms;
    std::map<std::string, int> failures;  // by status and code
    void Add(const HttpReply& reply, Clock::time_point due) {
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
        if (!reply.ok())
            ++failures[std::to_string(reply.httpStatus) + (reply.code.empty() ? "" : " " + reply.code)];
    }
    void Join(const Latencies& other) {
        ms.insert(ms.end(), other.ms.begin(), other.ms.end());
        for (const auto& [what, n] : other.failures) failures[what] += n;
    }
    double Percentile(double p) {
        if (ms.empty())
            return 0.0;
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, static_cast<size_t>(p / 100.0 * static_cast<double>(ms.size())))];
    }
};

struct Player {
    std::string name;
    std::string playerId;
    std::unique_ptr<HttpServicesClient> client;
};

std::string Unique(const std::string& stem, int round, int n) {
    static const unsigned salt = std::random_device{}() % 1000000;
    return stem + " " + std::to_string(salt) + "-" + std::to_string(round) + "-" + std::to_string(n);
}

// Makes the account and signs in to it; returns the sign-in's latency.
double SignUp(Player& p, const std::string& password, Latencies& signIns) {
    const json credentials = {{"displayName", p.name}, {"password", password}};
    HttpReply made = p.client->Post(HttpServicesClient::AccountsPath(), credentials);
    const auto due = Clock::now();
    HttpReply signedIn = p.client->Post(HttpServicesClient::SessionsPath(), credentials);
    signIns.Add(signedIn, due);
    if (!made.ok() || !signedIn.ok())
        throw std::runtime_error("sign-up of " + p.name + " failed: " + std::to_string(signedIn.httpStatus));
    p.playerId = signedIn.body.value("playerId", "");
    p.client->SetToken(signedIn.body.value("token", ""));
    return signIns.ms.back();
}

std::set<std::string> Items(const std::string& text) {
    std::set<std::string> items;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            items.insert(line);
    return items;
}

// The saved game is opaque to the server: lines of text do.
std::string Base64Text(const std::set<std::string>& items) {
    std::string text;
    for (const std::string& i : items) text += i + "\n";
    return game::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string FromBase64Text(const std::string& b64) {
    const std::vector<uint8_t> bytes = game::Base64Decode(b64);
    return std::string(bytes.begin(), bytes.end());
}

struct Round {
    double postsPerSecond = 0;
    Latencies posts, pages, saves, signIns, commits;
    int writerClears = 0, clearsKept = 0, staleRefusals = 0;
    int64_t finalVersion = 0;
};

Round RunRound(const Settings& s, int round) {
    Round r;
    const std::string board = "load" + std::to_string(std::random_device{}() % 100000000);
    const std::string password = "load test password";
    std::vector<Player> players(static_cast<size_t>(s.players));
    {
        // Sign-ups a few at a time: the server hashes four passwords at once.
        std::vector<std::thread> threads;
        std::mutex joined;
        for (int t = 0; t < 16; ++t) {
            threads.emplace_back([&, t] {
                Latencies mine;
                for (int i = t; i < s.players; i += 16) {
                    players[static_cast<size_t>(i)] = {Unique("Load", round, i), "",
                                                       std::make_unique<HttpServicesClient>(s.url, TIMEOUT)};
                    SignUp(players[static_cast<size_t>(i)], password, mine);
                }
                std::lock_guard lock(joined);
                r.signIns.Join(mine);
            });
        }
        for (auto& t : threads) t.join();
    }

    // The writers: devices of one account, all on one saved game.
    const std::string shared = Unique("Shared", round, 0);
    std::vector<Player> devices(static_cast<size_t>(s.writers));
    {
        Latencies ignored;
        devices[0] = {shared, "", std::make_unique<HttpServicesClient>(s.url, TIMEOUT)};
        SignUp(devices[0], password, ignored);
        for (size_t d = 1; d < devices.size(); ++d) {
            devices[d] = {shared, "", std::make_unique<HttpServicesClient>(s.url, TIMEOUT)};
            HttpReply in = devices[d].client->Post(HttpServicesClient::SessionsPath(),
                                                   {{"displayName", shared}, {"password", password}});
            devices[d].playerId = in.body.value("playerId", "");
            devices[d].client->SetToken(in.body.value("token", ""));
        }
    }

    std::atomic<int> postsDone{0};
    const auto start = Clock::now() + std::chrono::milliseconds(200);
    const auto tick =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / s.rate));
    const int ticks = static_cast<int>(s.seconds * s.rate);
    std::mutex joined;
    std::vector<std::thread> threads;
    for (int i = 0; i < s.players; ++i) {
        threads.emplace_back([&, i] {
            Player& p = players[static_cast<size_t>(i)];
            Round mine;
            std::mt19937 random(static_cast<unsigned>(i));
            // Each player's schedule starts at its own offset inside the first tick.
            const auto offset = tick * i / s.players;
            const std::string save = HttpServicesClient::SavedGamePath(p.playerId, "STAGE_INFO_PACKAGE_2");
            int64_t version = 0;
            for (int k = 0; k < ticks; ++k) {
                const auto due = start + offset + tick * k;
                std::this_thread::sleep_until(due);
                const int64_t score = 470000000 + static_cast<int64_t>(random() % 60000000);
                HttpReply posted = p.client->Post(HttpServicesClient::ScoresPath(board), {{"score", score}});
                mine.posts.Add(posted, due);
                if (posted.ok())
                    ++postsDone;
                if (k % 10 == 5)
                    mine.pages.Add(p.client->Get(HttpServicesClient::ScoresPath(board) + "?limit=50"), due);
                if (k % 20 == 15) {
                    HttpReply opened = p.client->Get(save);
                    version = opened.body.value("version", version);
                    HttpReply committed =
                        p.client->Put(save, {{"baseVersion", version},
                                             {"bytes", Base64Text({"clear " + std::to_string(k)})},
                                             {"description", "Saved game"},
                                             {"playedSeconds", 1.0 * k}});
                    mine.saves.Add(committed, due);
                    version = committed.body.value("version", version);
                }
            }
            std::lock_guard lock(joined);
            r.posts.Join(mine.posts);
            r.pages.Join(mine.pages);
            r.saves.Join(mine.saves);
        });
    }
    const int clearsEach = static_cast<int>(s.seconds * 4);  // four a second per device
    for (int d = 0; d < s.writers; ++d) {
        threads.emplace_back([&, d] {
            Player& device = devices[static_cast<size_t>(d)];
            const std::string save = HttpServicesClient::SavedGamePath(device.playerId, "SHARED_SAVE");
            Latencies mine;
            int refused = 0;
            HttpReply current = device.client->Get(save);
            int64_t version = current.body.value("version", int64_t{0});
            std::set<std::string> items = Items(FromBase64Text(current.body.value("bytes", "")));
            for (int c = 0; c < clearsEach;) {
                const auto due =
                    start + std::chrono::milliseconds(250) * c + std::chrono::milliseconds(31) * d;
                std::this_thread::sleep_until(due);
                items.insert("device " + std::to_string(d) + " clear " + std::to_string(c));
                HttpReply committed = device.client->Put(save, {{"baseVersion", version},
                                                                {"bytes", Base64Text(items)},
                                                                {"description", "d"},
                                                                {"playedSeconds", 0.0}});
                if (committed.httpStatus == 409) {
                    // Merge with the current one and commit again.
                    ++refused;
                    version = committed.body["current"].value("version", version);
                    for (const std::string& item :
                         Items(FromBase64Text(committed.body["current"].value("bytes", ""))))
                        items.insert(item);
                    continue;
                }
                mine.Add(committed, due);
                if (!committed.ok())
                    continue;  // try the same clear again
                version = committed.body.value("version", version);
                ++c;
            }
            std::lock_guard lock(joined);
            r.commits.Join(mine);
            r.staleRefusals += refused;
        });
    }
    for (auto& t : threads) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    r.postsPerSecond = postsDone / elapsed;

    HttpReply final =
        devices[0].client->Get(HttpServicesClient::SavedGamePath(devices[0].playerId, "SHARED_SAVE"));
    r.writerClears = s.writers * clearsEach;
    r.clearsKept = static_cast<int>(Items(FromBase64Text(final.body.value("bytes", ""))).size());
    r.finalVersion = final.body.value("version", int64_t{0});
    return r;
}

std::string Failures(const Latencies& l) {
    std::string text;
    for (const auto& [what, n] : l.failures) text += " " + std::to_string(n) + "x[" + what + "]";
    return text.empty() ? " none failed" : text;
}

void PrintLatencies(const char* what, Latencies& l) {
    std::printf("  %-10s %7zu requests  p50 %6.2f ms  p90 %6.2f ms  p99 %6.2f ms  max %7.2f ms %s\n", what,
                l.ms.size(), l.Percentile(50), l.Percentile(90), l.Percentile(99), l.Percentile(100),
                Failures(l).c_str());
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Settings s = Parse(argc, argv);
        std::unique_ptr<LocalServices> local;
        if (s.url.empty()) {
            local = std::make_unique<LocalServices>();
            s.url = local->url();
        }
        std::printf(
            "services_load: %s, %u cores (nproc), %d players at %.1f posts/s each for %.0f s, %d writers, "
            "%d rounds\n",
            s.url.c_str(), std::thread::hardware_concurrency(), s.players, s.rate, s.seconds, s.writers,
            s.rounds);
        std::vector<double> rates, p99s, p50s;
        bool lost = false;
        for (int round = 1; round <= s.rounds; ++round) {
            Round r = RunRound(s, round);
            std::printf("round %d: %.0f score posts/s\n", round, r.postsPerSecond);
            PrintLatencies("posts", r.posts);
            PrintLatencies("pages", r.pages);
            PrintLatencies("saves", r.saves);
            PrintLatencies("sign-ins", r.signIns);
            PrintLatencies("commits", r.commits);
            std::printf(
                "  one account, %d devices: %d clears committed, %d kept, %d refused as stale and merged, "
                "version %lld\n",
                s.writers, r.writerClears, r.clearsKept, r.staleRefusals,
                static_cast<long long>(r.finalVersion));
            lost = lost || r.clearsKept != r.writerClears;
            rates.push_back(r.postsPerSecond);
            p99s.push_back(r.posts.Percentile(99));
            p50s.push_back(r.posts.Percentile(50));
        }
        const double rate = Median(rates), p99 = Median(p99s);
        std::printf(
            "median of %d rounds: %.0f score posts/s (%.0f to %.0f), p50 %.2f ms (%.2f to %.2f), "
            "p99 %.2f ms (%.2f to %.2f); %s; %u cores\n",
            s.rounds, rate, *std::min_element(rates.begin(), rates.end()),
            *std::max_element(rates.begin(), rates.end()), Median(p50s),
            *std::min_element(p50s.begin(), p50s.end()), *std::max_element(p50s.begin(), p50s.end()), p99,
            *std::min_element(p99s.begin(), p99s.end()), *std::max_element(p99s.begin(), p99s.end()),
            lost ? "CLEARS LOST" : "no clear lost", std::thread::hardware_concurrency());
        const bool met = rate >= POSTS_GOAL * 0.98 && p99 < P99_GOAL_MS && !lost;
        std::printf("goal (%.0f posts/s, p99 under %.0f ms, nothing lost): %s\n", POSTS_GOAL, P99_GOAL_MS,
                    met ? "met" : "MISSED");
        return met ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "services_load: %s\n", e.what());
        return 2;
    }
}
