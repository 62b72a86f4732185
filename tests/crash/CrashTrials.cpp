// Crash trials: the real game plays stages (their clears saved in the record list and committed to
// the cloud saved game) and is killed with SIGKILL at a random moment of the play. After every trial
// both files must open whole, nothing in them may be torn or set aside, and no clear may be lost:
// a clear the game logged as saved stays in the record list, and one that a completed commit carried
// stays in the cloud saved game.
//
//   crash_trials [--trials N] [--seed S] [--quadview PATH] [--keep DIR]
//
// The trials come in rounds of one play of each stage and one opening of the menu. The files live
// through a round, so each trial starts from what the kills before it left, and a round starts
// with no files, so every round makes first clears (and first files) for the kills to fall on.
// Prints the counts, and exits 1 naming each failed check.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/SaveAndLoad.h"
#include "game/services/LocalServiceDb.h"
#include "game/storedvalue/StoredValue.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using game::SaveAndLoad;
using Clock = std::chrono::steady_clock;

const std::string ACCOUNT = "Crash";
// Stages played by --scene; the last trial of a round only opens the menu, which merges on its start.
const std::vector<std::string> STAGES{"Stage101", "Stage102", "Stage103", "Stage104", "Stage105", "Stage106"};

struct Options {
    int trials = 50;
    unsigned seed = static_cast<unsigned>(std::random_device{}());
    fs::path quadview;
    fs::path keep;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--trials")
            o.trials = std::stoi(value());
        else if (a == "--seed")
            o.seed = static_cast<unsigned>(std::stoul(value()));
        else if (a == "--quadview")
            o.quadview = value();
        else if (a == "--keep")
            o.keep = value();
        else
            throw std::invalid_argument("unknown option " + a);
    }
    if (o.quadview.empty())
        o.quadview = QV_QUADVIEW;
    if (o.trials < 1)
        throw std::invalid_argument("--trials needs at least 1");
    return o;
}

std::set<std::string> Cleared(const std::vector<game::StageInfo>& records) {
    std::set<std::string> names;
    for (const game::StageInfo& r : records)
        if (r.GetIsCleared() && r.GetStageName())
            names.insert(*r.GetStageName());
    return names;
}

std::string Joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

// What the trials learned from the game's own log lines: the clears it saved, and the clears a
// completed commit carried (those saved before the merge that the commit wrote).
struct Confirmed {
    std::set<std::string> local;
    std::set<std::string> cloud;

    // Reads one trial's log; answers where in the play it ended: before its clear was saved, before
    // a commit carried it, or after.
    std::string Read(const fs::path& log) {
        std::ifstream in(log);
        std::string line, scene, clearedHere;
        std::set<std::string> merged;  // the saved clears when the running merge read the records
        bool committed = false;
        while (std::getline(in, line)) {
            if (line.rfind("Scene loaded: ", 0) == 0) {
                scene = line.substr(14);
            } else if (line.rfind("Local stage info updated: ", 0) == 0) {
                local.insert(scene);
                clearedHere = scene;
            } else if (line.rfind("CompareAndUpdate - cloudData len: ", 0) == 0) {
                merged = local;
            } else if (line == "OnSavedGameWritten: Success") {
                cloud.insert(merged.begin(), merged.end());
                committed = committed || merged.count(clearedHere) > 0;
            }
        }
        return clearedHere.empty() ? "before the clear"
               : committed         ? "after the commit"
                                   : "between the clear and the commit";
    }
};

// Checks the two files as the next start would find them; each failed check is one line.
std::vector<std::string> Check(const fs::path& prefs, const fs::path& services, const Confirmed& confirmed) {
    std::vector<std::string> failures;
    auto fail = [&](const std::string& what) { failures.push_back(what); };
    for (const fs::path& kept : engine::StoreFile::KeptAside(prefs))
        fail("the preference file was set aside: " + kept.string());
    for (const fs::path& kept : engine::StoreFile::KeptAside(services))
        fail("the services file was set aside: " + kept.string());
    std::set<std::string> local, cloud;
    try {
        // A private copy, read as the next start would (a hot journal rolled back, a file killed
        // before its first commit empty); a damaged file is reported, never set aside.
        engine::Prefs::Open(prefs, engine::Prefs::Access::READ_ONLY);
        for (const engine::Prefs::Entry& entry : engine::Prefs::All())
            if (entry.key.find(SaveAndLoad::UNREADABLE_MARK) != std::string::npos)
                fail("a torn value was set aside: " + entry.key);
        const std::string list = engine::Prefs::GetString(SaveAndLoad::STAGE_INFO_LIST_KEY);
        if (!list.empty())  // none before the first save
            local = Cleared(game::DecodeStoredTextAs<std::vector<game::StageInfo>>(list));
        engine::Prefs::Close();
    } catch (const std::exception& e) {
        engine::Prefs::Close();
        if (fs::exists(prefs))  // a game killed before it made the file lost nothing
            fail(std::string("the preference file: ") + e.what());
    }
    try {
        game::LocalServiceDb db(services, engine::StoreFile::Access::READ_ONLY);
        for (const auto& saved : db.SavedGames()) {
            if (saved.name.find(SaveAndLoad::UNREADABLE_MARK) != std::string::npos)
                fail("a torn saved game was kept aside: " + saved.name);
            else if (saved.name == SaveAndLoad::STAGE_INFO_PACKAGE)
                cloud = Cleared(std::get<game::StageInfoPackage>(
                                    game::DeserializeStoredValue(saved.bytes, game::StoredKind::PACKAGE))
                                    .GetStageInfoList());
        }
    } catch (const std::exception& e) {
        if (fs::exists(services))  // as above
            fail(std::string("the services file: ") + e.what());
    }
    for (const std::string& stage : confirmed.local)
        if (!local.count(stage))
            fail(stage + ", saved, is not in the record list (" + Joined(local) + ")");
    for (const std::string& stage : confirmed.cloud)
        if (!cloud.count(stage))
            fail(stage + ", committed, is not in the cloud saved game (" + Joined(cloud) + ")");
    return failures;
}

// When a play of one kind saves and commits, in seconds from its start, measured while plays that
// are not killed run; the kills then fall where they matter.
struct Timing {
    double end = 0.0;
    double saving = -1.0;     // the saving began: the clear saved, or the menu's merge
    double committed = -1.0;  // the commit after it completed

    void Watch(engine::testing::StartedProgram& game, const fs::path& log, const std::string& savingLine) {
        const auto start = Clock::now();
        auto now = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        double seenSaving = -1.0, seenCommitted = -1.0;
        while (game.Running()) {
            const std::string text = engine::testing::ReadFile(log);
            const size_t at = text.find(savingLine);
            if (at != std::string::npos && seenSaving < 0)
                seenSaving = now();
            if (at != std::string::npos && seenCommitted < 0 &&
                text.find("OnSavedGameWritten: Success", at) != std::string::npos)
                seenCommitted = now();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        end = now();
        if (seenSaving >= 0 && seenCommitted >= 0)
            saving = seenSaving, committed = seenCommitted;
    }

    // Two kills in five fall while the saving runs, one in three in the last third of the play, the
    // rest anywhere in it.
    double KillMoment(std::mt19937& random) const {
        const double pick = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        auto within = [&](double from, double to) {
            return std::uniform_real_distribution<double>(std::max(from, 0.0), to)(random);
        };
        if (pick < 0.4 && committed >= 0)
            return within(saving - 0.005, committed + 0.005);
        if (pick < 0.73)
            return within(end * 0.65, end * 1.05);
        return within(0.0, end * 1.05);
    }
};

int Run(const Options& o) {
    engine::SetLogToStderr(false);
    std::mt19937 random(o.seed);
    std::optional<engine::testing::TempDir> temp;
    fs::path dir = o.keep;
    if (dir.empty()) {
        temp.emplace();
        dir = temp->path();
    }
    fs::create_directories(dir);
    const fs::path prefs = dir / "prefs.sqlite", services = dir / "services.sqlite";
    std::cout << "crash trials: " << o.trials << " trials, seed " << o.seed << ", files in " << dir.string()
              << std::endl;

    Confirmed confirmed;
    std::map<std::string, int> counts;
    int failed = 0;
    size_t saved = 0, committed = 0;
    std::map<bool, Timing> timings;  // of a stage play, and of a menu opening
    const int round = static_cast<int>(STAGES.size()) + 1;
    for (int trial = 0; trial < o.trials; ++trial) {
        if (trial % round == 0) {
            for (const fs::path& file : {prefs, services})
                for (const char* suffix : {"", "-journal"}) fs::remove(file.string() + suffix);
            confirmed = {};
        }
        const bool fromMenu = trial % round == round - 1;
        const std::string stage = STAGES[static_cast<size_t>(trial % round) % STAGES.size()];
        std::vector<std::string> args{o.quadview.string(), "--headless",      "--prefs",   prefs.string(),
                                      "--services",        services.string(), "--account", ACCOUNT};
        if (fromMenu)
            args.insert(args.end(), {"--scene", "Main Scene", "--frames", "120"});
        else
            args.insert(args.end(), {"--scene", stage, "--autoplay"});
        Timing& timing = timings[fromMenu];
        // The first play of each kind, and every tenth trial, play to the end and are timed.
        const bool measure = timing.end == 0.0 || trial % 10 == 0;
        const fs::path log = dir / ("trial-" + std::to_string(trial) + ".log");
        const auto start = Clock::now();
        engine::testing::StartedProgram game(args, log);
        int status = 0;
        if (measure) {
            timing.Watch(game, log,
                         fromMenu ? "CompareAndUpdate - cloudData len: " : "Local stage info updated: ");
            status = game.Wait();
        } else {
            const auto until = start + std::chrono::duration<double>(timing.KillMoment(random));
            while (Clock::now() < until && game.Running())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const bool ranOut = !game.Running();
            game.Kill();
            status = ranOut ? game.Wait() : -1;
        }
        const size_t savedBefore = confirmed.local.size(), committedBefore = confirmed.cloud.size();
        const std::string when = confirmed.Read(log);
        saved += confirmed.local.size() - savedBefore;
        committed += confirmed.cloud.size() - committedBefore;
        std::vector<std::string> failures = Check(prefs, services, confirmed);
        if (status > 0)
            failures.push_back("the game exited " + std::to_string(status));
        ++counts[status == -1 ? "killed " + when : "finished"];
        if (!failures.empty()) {
            ++failed;
            std::cout << "trial " << trial << " (" << (fromMenu ? "menu" : stage) << ", "
                      << (status == -1 ? "killed " + when : "finished") << ") FAILED; its log is "
                      << log.string() << "\n";
            for (const std::string& f : failures) std::cout << "  " << f << "\n";
            if (temp)
                std::cout << "  (rerun with --keep DIR --seed " << o.seed << " to keep the files)\n";
        } else if (o.keep.empty()) {
            fs::remove(log);
        }
    }
    std::cout << "crash trials: " << o.trials << " trials, " << failed << " failed\n";
    for (const auto& [what, n] : counts) std::cout << "  " << n << " " << what << "\n";
    std::cout << "  " << saved << " first clears saved, " << committed
              << " committed to the cloud; every one found after every later trial"
              << (failed ? " but the failed" : "") << "\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(Parse(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "crash_trials: " << e.what() << "\n";
        return 2;
    }
}
