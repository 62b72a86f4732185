/*
 * Drags words between the hangers of a shelf in StageM03 and checks who sits where, and when an
 * accepted order is cleared away. SetUp steps the stage until the words are shown; Play then turns
 * a list of moves into presses, small finger steps and releases. The parameterised test compares
 * every hanger with its expected occupant, while the last test seats all three words and follows
 * the closing over time. Words and hangers are addressed by index throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/autoplay/MidnightPointer.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"
#include "tests/midnight/MidnightFixture.h"

namespace game {
namespace {

using testing::MidnightFixture;

constexpr int FREE = -1;  // over empty canvas, away from every hanger

struct Move {
    int word;  // the word's entry place (Index)
    int to;    // a hanger, or FREE
    bool release;
};

// A word can end seated, released or still held, and only the last of these sets following; a word
// dropped on empty canvas leaves it at FREE.
struct HangerCase {
    const char* name;
    std::vector<Move> moves;
    std::vector<int> occupants;  // per hanger: the Index of its word, or FREE
    int following;               // the word still held and off every hanger, or FREE
};

// The parameter is read only in the TEST_P body. SetUp and the helpers must not call GetParam,
// because the TEST_F below shares them and has no parameter.
class Hangers : public ::testing::TestWithParam<HangerCase> {
protected:
    // StageM03's first group, with its hangers out and its three words shown.
    void SetUp() override {
        f.Load("StageM03");
        // Waits for at most 2400 steps, so a stage that never shows its words fails at the
        // assertion instead of looping forever.
        for (int i = 0; i < 60 * 40 && !Ready(); ++i) f.h.Step();
        ASSERT_TRUE(Ready());
    }
    // Also refreshes shelf as a side effect, which the helpers below rely on.
    bool Ready() {
        auto shelves = ActiveComponents<InteractableTextShelf>();
        shelf = shelves.empty() ? nullptr : shelves[0];
        return shelf && WordsShown(*shelf);
    }
    // Fixed words too: the accepted group's are looked at after it closed.
    InteractablePanel* Word(int index) { return WordAtPlace(ActiveComponents<InteractablePanel>(), index); }
    engine::Vector2 Target(int to) {
        // Straight up or down from the shelf's own x; the check on a held word expects this same
        // height of 1500.
        if (to == FREE)
            return {MidnightScreenPoint(*shelf->transform()).x, 1500.0f};
        return MidnightScreenPoint(*shelf->hangerArray()[static_cast<size_t>(to)]->transform());
    }
    // Moves on the same word without a release form one drag with a single press. What is held is
    // known only within one call, so a drag cannot be continued by a second Play.
    void Play(const std::vector<Move>& moves) {
        bool held = false;
        int heldWord = FREE;
        for (const Move& m : moves) {
            if (!held || heldWord != m.word) {
                const engine::Vector2 from = MidnightScreenPoint(*Word(m.word)->transform());
                f.finger.Press(from);
                f.finger.MoveTo(from + engine::Vector2{0, 24});
            }
            // Read again after the press and the nudge of 24, because the word may have moved with
            // the finger.
            const engine::Vector2 start = MidnightScreenPoint(*Word(m.word)->transform());
            // Eight steps at fractions 0.125 to 1, so the word travels towards the target and the
            // last step lands exactly on it.
            for (int i = 1; i <= 8; ++i)
                f.finger.MoveTo(engine::Vector2::Lerp(start, Target(m.to), static_cast<float>(i) / 8.0f));
            held = !m.release;
            heldWord = m.word;
            if (m.release)
                f.finger.Release();
        }
    }
    MidnightFixture f;
    InteractableTextShelf* shelf = nullptr;
};

TEST_P(Hangers, SeatAndReleaseWords) {
    Play(GetParam().moves);
    for (size_t k = 0; k < GetParam().occupants.size(); ++k) {
        InteractableTextHanger& h = *shelf->hangerArray()[k];
        const int want = GetParam().occupants[k];
        SCOPED_TRACE("hanger " + std::to_string(k));
        if (want == FREE) {
            EXPECT_TRUE(h.CheckPanelEmpty());
            EXPECT_EQ(h.state(), HangerState::BLINKING);
        } else {
            // Must stop the test on failure, since the next line reads through the panel pointer.
            ASSERT_FALSE(h.CheckPanelEmpty());
            EXPECT_EQ(h.panel()->Index, want);
            EXPECT_EQ(h.state(), HangerState::IDLE);
            // The link has to agree from both sides: the hanger holds the word, and the word names
            // that hanger.
            EXPECT_EQ(Word(want)->lastHanger(), &h);
        }
    }
    if (GetParam().following != FREE) {
        InteractablePanel& w = *Word(GetParam().following);
        EXPECT_EQ(w.lastHanger(), nullptr);
        EXPECT_NEAR(MidnightScreenPoint(*w.transform()).y, 1500.0f, 2.0f) << "follows the finger";
    }
}

// In the occupied case word 1 is seated on hanger 1, then word 0 is dragged over it and on to
// empty canvas without a release. Hanger 1 still holds word 1, and word 0 goes on following the
// finger.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hangers,
    ::testing::Values(
        HangerCase{"snap", {{0, 0, false}}, {0, FREE, FREE}, FREE},
        HangerCase{"released over empty canvas", {{0, 0, false}, {0, FREE, false}}, {FREE, FREE, FREE}, 0},
        HangerCase{"dropped away stays free", {{1, FREE, true}}, {FREE, FREE, FREE}, FREE},
        HangerCase{"occupied hanger keeps its word",
                   {{1, 1, true}, {0, 1, false}, {0, FREE, false}},
                   {FREE, 1, FREE},
                   0},
        HangerCase{"moved between hangers", {{1, 1, true}, {1, 2, true}}, {FREE, FREE, 1}, FREE}),
    [](const auto& row) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the spaces
        // are replaced in a copy.
        std::string n = row.param.name;
        for (char& c : n)
            if (c == ' ')
                c = '_';
        return n;
    });

// The last word of an accepted order: the shelf closes, hands back after 1.6 s and its words go at 2 s.
TEST_F(Hangers, AcceptanceHandsBackAfterCloseTimeAndRemovesTheWords) {
    // Two seated words do not complete the order, so they are still on their hangers; the third,
    // seated by the next Play, does.
    Play({{2, 2, true}, {1, 1, true}});
    EXPECT_EQ(shelf->hangerArray()[2]->panel()->Index, 2);
    Play({{0, 0, true}});
    EXPECT_FALSE(Word(0)->IsAvailable);
    f.h.Step();
    EXPECT_TRUE(f.Manager().accepetedASRC->isPlaying());
    // Collected while the words still exist. The handles turn false once the objects are gone,
    // where plain pointers would dangle.
    const std::vector<engine::Ref<InteractablePanel>> words{Word(0), Word(1), Word(2)};
    // The waits add up to 1.45, 1.65 and 2.0 s on top of the step above, placing the checks before
    // the hand-back, between it and the removal, and just after the removal.
    f.Seconds(1.45f);
    EXPECT_EQ(f.Manager().interactableTextCount(), 0);
    EXPECT_EQ(ActiveComponents<InteractableTextShelf>().size(), 1u);
    f.Seconds(0.2f);
    EXPECT_EQ(f.Manager().interactableTextCount(), 1);
    EXPECT_TRUE(ActiveComponents<InteractableTextShelf>().empty());
    for (const auto& w : words) EXPECT_TRUE(w) << "words are still fading at 1.7 s";
    f.Seconds(0.35f);
    for (const auto& w : words) EXPECT_FALSE(w) << "words are gone after 2 s";
}

}  // namespace
}  // namespace game
