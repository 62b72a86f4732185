/*
 * Lets eight threads, each on its own database connection, write to one saved game and checks that
 * no accepted change is lost. A writer reads the game once, adds one line to its items and commits
 * against the version it last saw; a refused commit hands back the current game, and the same line
 * is added to that. The bytes are plain text with one item a line.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>

#include "server/Migrations.h"
#include "server/ServiceStore.h"
#include "tests/support/FreshDatabase.h"

namespace server {
namespace {

std::set<std::string> Items(const std::vector<uint8_t>& bytes) {
    std::set<std::string> items;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) items.insert(line);
    return items;
}

// The inverse of Items. An item must not contain a newline, or it would come back as two.
std::vector<uint8_t> Bytes(const std::set<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += item + "\n";
    return {text.begin(), text.end()};
}

// Several devices of one account each add their own clears to one saved game at the same time,
// each merging and committing again when its commit is refused as stale: every clear is kept.
TEST(SavedGameCommits, ConcurrentWritersToOneAccountLoseNothing) {
    testing::FreshDatabase fresh;
    int64_t account = 0;
    {
        PgConnection db(fresh.conninfo());
        ApplyMigrations(db, BuiltInMigrations());
        account = store::CreateAccount(db, "Devices", "pdevices", "hash")->id;
    }
    constexpr int WRITERS = 8;
    constexpr int CLEARS = 20;
    // One slot for each writer, so the threads count without a lock; the slots are read only after
    // the joins.
    std::vector<int> refusals(WRITERS, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < WRITERS; ++w) {
        // w is captured by value because the loop goes on changing it while the threads run.
        writers.emplace_back([&, w] {
            PgConnection db(fresh.conninfo());
            store::SavedGame game = store::ReadSavedGame(db, account, "SAVE");
            // c moves on only after an accepted commit, so a refused clear is tried again with the
            // same text.
            for (int c = 0; c < CLEARS;) {
                std::set<std::string> items = Items(game.bytes);
                items.insert("writer " + std::to_string(w) + " clear " + std::to_string(c));
                auto result =
                    store::CommitSavedGame(db, account, "SAVE", game.version, Bytes(items), "", 0.0);
                if (auto* stale = std::get_if<store::Stale>(&result)) {
                    game = stale->current;  // merge into the newer one and try again
                    ++refusals[w];
                    continue;
                }
                // The accepted version and bytes become the next base, which saves a read before
                // the next clear.
                game.version = std::get<int64_t>(result);
                game.bytes = Bytes(items);
                ++c;
            }
        });
    }
    for (auto& t : writers) t.join();
    PgConnection db(fresh.conninfo());
    const store::SavedGame final = store::ReadSavedGame(db, account, "SAVE");
    // 8 writers with 20 clears give 160 different lines, since each names its writer and its
    // clear.
    EXPECT_EQ(Items(final.bytes).size(), static_cast<size_t>(WRITERS * CLEARS));
    EXPECT_EQ(final.version, WRITERS * CLEARS) << "one version per accepted commit";
    int refused = 0;
    for (int r : refusals) refused += r;
    EXPECT_GT(refused, 0) << "the writers never met: the test did not test concurrency";
}

}  // namespace
}  // namespace server
