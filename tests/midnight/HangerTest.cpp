/*
 * Drags words onto hangers with a simulated finger in a midnight scene and checks where they end
 * up and what the shelf makes of the order. The table cases give a list of moves and the expected
 * seats; Play turns the moves into presses, stepped drags and releases. The tests after the table
 * use Play to complete a right or a wrong order and then watch timing, sounds, shaking and the
 * next group. Ready must have succeeded before Play, because it also sets the shelf pointer that
 * the targets are read from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/autoplay/MidnightPointer.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"
#include "game/ui/UITextManager.h"
#include "tests/midnight/MidnightFixture.h"

namespace game {
namespace {

using testing::MidnightFixture;

constexpr int FREE = -1;  // over empty canvas, away from every hanger

// With release false the finger stays down, and a following move of the same word in the same Play
// goes on with that drag instead of pressing again.
struct Move {
    int word;  // the word's entry place (Index)
    int to;    // a hanger, or FREE
    bool release;
};

struct HangerCase {
    const char* name;
    std::vector<Move> moves;
    std::vector<int> occupants;  // per hanger: the Index of its word, or FREE
    int following;               // the word still held and off every hanger, or FREE
};

// GoogleTest finds this overload by its argument type and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const HangerCase& c, std::ostream* os) {
    *os << c.name;
}

class Hangers : public ::testing::TestWithParam<HangerCase> {
protected:
    // StageM03's first group, with its hangers out and its three words shown.
    void SetUp() override {
        f.Load("StageM03");
        // Waits at most 2400 frames and stops at the first ready one; the assertion after it turns
        // a timeout into a failure before any test uses the shelf.
        for (int i = 0; i < 60 * 40 && !Ready(); ++i) f.h.Step();
        ASSERT_TRUE(Ready());
    }
    // Looks the shelf up afresh on each call, so after a group has closed, calling it again moves
    // the pointer on to the next group's shelf. The pointer is null while no shelf is active.
    bool Ready() {
        auto shelves = ActiveComponents<InteractableTextShelf>();
        shelf = shelves.empty() ? nullptr : shelves[0];
        return shelf && WordsShown(*shelf);
    }
    // Fixed words too: the accepted group's are looked at after it closed.
    InteractablePanel* Word(int index) { return WordAtPlace(ActiveComponents<InteractablePanel>(), index); }
    engine::Vector2 Target(int to) {
        // Straight above or below the shelf's own position, at the fixed screen height that the
        // test later expects a held word to have.
        if (to == FREE)
            return {MidnightScreenPoint(*shelf->transform()).x, 1500.0f};
        return MidnightScreenPoint(*shelf->hangerArray()[static_cast<size_t>(to)]->transform());
    }
    void Play(const std::vector<Move>& moves) {
        // Starts as not held on each call, so a drag left open by one Play is not carried on by
        // the next, which would press again.
        bool held = false;
        int heldWord = FREE;
        for (const Move& m : moves) {
            if (!held || heldWord != m.word) {
                const engine::Vector2 from = MidnightScreenPoint(*Word(m.word)->transform());
                f.finger.Press(from);
                f.finger.MoveTo(from + engine::Vector2{0, 24});
            }
            // Read after the press and its first short move, so the drag starts from where the
            // word is now; for a word still held, that is where the last move left it.
            const engine::Vector2 start = MidnightScreenPoint(*Word(m.word)->transform());
            // Eight equal steps, from one eighth of the way to the full distance, so the word
            // passes over what lies between and the last step ends on the target.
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
            ASSERT_FALSE(h.CheckPanelEmpty());
            // The seat is checked from both sides: the hanger names the word, and the word names
            // the hanger as its last one.
            EXPECT_EQ(h.panel()->Index, want);
            EXPECT_EQ(h.state(), HangerState::IDLE);
            EXPECT_EQ(Word(want)->lastHanger(), &h);
        }
    }
    if (GetParam().following != FREE) {
        InteractablePanel& w = *Word(GetParam().following);
        EXPECT_EQ(w.lastHanger(), nullptr);
        EXPECT_NEAR(MidnightScreenPoint(*w.transform()).y, 1500.0f, 2.0f) << "follows the finger";
    }
    // No two words lie on one another, on a hanger or off.
    const std::vector<InteractablePanel*> words = ActiveComponents<InteractablePanel>();
    // Takes each pair once. Two words count as stacked only when they are close on both axes, so
    // neighbours in a row, level with each other, pass if they are at least 100 apart.
    for (size_t a = 0; a < words.size(); ++a)
        for (size_t b = a + 1; b < words.size(); ++b) {
            const engine::Vector2 d =
                MidnightScreenPoint(*words[a]->transform()) - MidnightScreenPoint(*words[b]->transform());
            EXPECT_FALSE(std::abs(d.x) < 100.0f && std::abs(d.y) < 60.0f)
                << "words " << words[a]->Index << " and " << words[b]->Index << " are stacked";
        }
}

// A seated word gives way on release, not while another is held over it: in the fourth case word 0
// passes over hanger 1 and word 1 stays. In the last case word 2 leaves hanger 2, is dropped on
// hanger 1 and takes it, and word 1 goes to hanger 2, the seat that word 2 came from.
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
        HangerCase{"moved between hangers", {{1, 1, true}, {1, 2, true}}, {FREE, FREE, 1}, FREE},
        HangerCase{"dropped on another word swaps the two",
                   {{1, 1, true}, {0, 0, true}, {0, 1, true}},
                   {1, 0, FREE},
                   FREE},
        HangerCase{"a free word dropped on a seated one sends it where the free one was",
                   {{1, 1, true}, {0, 1, true}},
                   {FREE, 0, FREE},
                   FREE},
        HangerCase{"a word lifted off its hanger and dropped on another takes it and the other goes back",
                   {{1, 1, true}, {2, 2, true}, {2, FREE, false}, {2, 1, true}},
                   {FREE, 2, 1},
                   FREE}),
    [](const auto& row) {
        // GoogleTest accepts only letters, digits and underscores in these names, and no
        // duplicates. Spaces are the one thing replaced here, so a new case name must do without
        // other punctuation.
        std::string n = row.param.name;
        for (char& c : n)
            if (c == ' ')
                c = '_';
        return n;
    });

// The last word of an accepted order: the shelf closes, hands back after 1.6 s and its words go at 2 s.
TEST_F(Hangers, AcceptanceHandsBackAfterCloseTimeAndRemovesTheWords) {
    Play({{2, 2, true}, {1, 1, true}});
    EXPECT_EQ(shelf->hangerArray()[2]->panel()->Index, 2);
    Play({{0, 0, true}});
    // The word is locked as soon as the last one is seated, before the next frame is stepped here.
    EXPECT_FALSE(Word(0)->IsAvailable);
    f.h.Step();
    EXPECT_TRUE(f.Manager().accepetedASRC->isPlaying());
    // A Ref tests false once its object is gone, which a plain pointer could not show after the
    // words are removed.
    const std::vector<engine::Ref<InteractablePanel>> words{Word(0), Word(1), Word(2)};
    // The waits add up to 1.45, 1.65 and 2.0 s, with the single step above on top, so the first
    // two lie on either side of the hand-back and the third reaches the removal.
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

// A complete arrangement in no accepted order: the error sound, and the row shakes with its words
// on their lines, then rests where it was; the words can still be moved, and the scene's
// arrangement achievement is lost.
TEST_F(Hangers, AWrongCompleteOrderSoundsAndShakes) {
    const engine::Vector3 rest = shelf->transform()->localPosition();
    // Words 0 and 1 sit on each other's hangers and word 2 on its own, so the row is full but out
    // of order.
    Play({{0, 1, true}, {1, 0, true}, {2, 2, true}});
    f.h.Step();
    EXPECT_TRUE(f.Manager().wrongASRC->isPlaying());
    EXPECT_FALSE(f.Manager().accepetedASRC->isPlaying());
    EXPECT_FALSE(f.Manager().arrangingSuccess);
    float widest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        f.h.Step();
        // Keeps the largest shift over 20 frames, since any single frame may catch the row near
        // its rest position.
        widest = std::max(widest, std::abs(shelf->transform()->localPosition().x - rest.x));
        for (const auto& hanger : shelf->hangerArray())
            EXPECT_EQ(MidnightScreenPoint(*hanger->panel()->transform()),
                      MidnightScreenPoint(*hanger->transform()))
                << "a word keeps to its line while the row shakes";
    }
    EXPECT_GT(widest, 10.0f) << "the row shook";
    // Waits the whole shake time although 20 frames of it have already passed, so the row must
    // have come to rest by now.
    f.Seconds(shelf->shakeTime);
    EXPECT_EQ(shelf->transform()->localPosition(), rest);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Word(i)->IsAvailable);
    Play({{0, 0, true}});  // a swap puts 0 and 1 in order
    EXPECT_FALSE(Word(0)->IsAvailable) << "then accepted";
}

// Every group's row says what to do, not only the first.
TEST_F(Hangers, EachGroupsRowSaysWhatToDo) {
    const std::string said = shelf->instructionText->text();
    EXPECT_EQ(said,
              UITextManager::LoadUITextFromFile("ENG", "Midnight_UI_Text").texts.at("MIDNIGHT_WORDS_HINT"));
    Play({{0, 0, true}, {1, 1, true}, {2, 2, true}});
    for (int i = 0; i < 60 * 20 && !Ready(); ++i) f.h.Step();
    ASSERT_TRUE(Ready()) << "the second group";
    // A count of 1 shows that the first group has handed back, so the text below is read from the
    // second row and not from the first one still closing.
    ASSERT_EQ(f.Manager().interactableTextCount(), 1);
    EXPECT_EQ(shelf->instructionText->text(), said);
}

}  // namespace
}  // namespace game
