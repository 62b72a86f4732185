/*
 * Opens the sign-in dialog with different numbers of accounts, measures its parts by their world
 * corners, and answers it by a row button or by the back key. The answer comes through the
 * callback given to Ask, which writes into a local optional of the test. That local has to outlive
 * the dialog, so each pass closes its dialog and steps a frame before the next one opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/SignInDialog.h"
#include "tests/support/EngineHarness.h"

namespace game {
namespace {

using engine::testing::EngineHarness;
using engine::testing::SourceDir;

// The vertical extent of a rect in world units, with y growing upwards.
struct Span {
    float bottom, top;
};
Span VerticalSpan(engine::GameObject& go) {
    // Starts inside out, so the first corner replaces both ends.
    Span s{1e9f, -1e9f};
    for (const engine::Vector3& corner : go.rectTransform()->GetWorldCorners()) {
        s.bottom = std::min(s.bottom, corner.y);
        s.top = std::max(s.top, corner.y);
    }
    return s;
}

// The box holds what it shows: every account row shown, then the two buttons, with no empty rows
// on a first start; more accounts than rows show the latest ones.
TEST(SignInDialog, TheBoxFitsTheAccountsItShows) {
    RegisterGameTypes();
    EngineHarness h{SourceDir() / "content"};
    std::vector<float> heights;
    for (size_t count : {0u, 1u, 4u, 6u}) {
        SCOPED_TRACE(count);
        std::vector<LocalServiceDb::Account> accounts;
        for (size_t i = 1; i <= count; ++i)
            accounts.push_back(
                {"local-" + std::to_string(i), "P" + std::to_string(i), "P" + std::to_string(i)});
        std::optional<std::string> chosen;
        SignInDialog* dialog = SignInDialog::Ask(accounts, [&](auto choice) { chosen = choice; });
        h.Step();
        const Span panel = VerticalSpan(*dialog->panel);
        heights.push_back(panel.top - panel.bottom);
        // The lower edge of the last thing passed on the way down: first the body text, then each
        // shown row. A row whose top is higher than this overlaps its neighbour.
        float above = VerticalSpan(h.Require("SIGN_IN_BODY")).bottom;
        size_t shown = 0;
        for (engine::Button* row : dialog->accountButtons) {
            if (!row->gameObject()->activeSelf())
                continue;
            const Span s = VerticalSpan(*row->gameObject());
            EXPECT_LE(s.top, above) << row->gameObject()->name << " overlaps what is above it";
            above = s.bottom;
            ++shown;
        }
        // With more accounts than buttons, every button is in use and the surplus accounts get no
        // row.
        EXPECT_EQ(shown, std::min<size_t>(count, dialog->accountButtons.size()));
        // The edge is not moved on in this loop, so both buttons are measured from the last row
        // and not from each other. Each must start below it, by less than 60 units, and end above
        // the panel's lower edge.
        for (const char* button : {"New Account Button", "Refuse Button"}) {
            const Span s = VerticalSpan(h.Require(button));
            EXPECT_LT(s.top, above) << button;
            EXPECT_GT(s.bottom, panel.bottom) << button;
            EXPECT_LT(above - s.top, 60.0f) << button << " leaves an empty gap above it";
        }
        // Pressing the first row answers with the newest account, so 6 accounts give "P6" and not
        // the id "local-6". With no accounts there is no row to press, and the dialog is destroyed
        // by hand.
        if (count > 0) {
            dialog->accountButtons[0]->onClick.Invoke();
            EXPECT_EQ(chosen, "P" + std::to_string(count)) << "the latest account comes first";
        } else {
            engine::Destroy(dialog->gameObject());
        }
        h.Step();
    }
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_LT(heights[1], heights[2]);
    EXPECT_EQ(heights[2], heights[3]) << "as many rows as it has";
}

// The back key is "not now": the dialog goes, answering nothing, and the scene under it keeps the key.
TEST(SignInDialog, TheBackKeyAnswersNotNow) {
    RegisterGameTypes();
    EngineHarness h{SourceDir() / "content"};
    // Starts with a value, so an empty optional at the end proves that the callback ran. Left
    // empty from the start, it would pass even without an answer.
    std::optional<std::string> chosen = "unanswered";
    SignInDialog::Ask({{"local-1", "P1", "P1"}}, [&](auto choice) { chosen = choice; });
    h.Step();
    // Key down and key up are fed in separate frames, as a real press would arrive.
    engine::Input::Feed({engine::InputEvent::Kind::KEY_DOWN, 0, {}, engine::KeyCode::ESCAPE});
    h.Step();
    engine::Input::Feed({engine::InputEvent::Kind::KEY_UP, 0, {}, engine::KeyCode::ESCAPE});
    h.Step(2);
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(engine::GameObject::Find("Sign In Dialog"), nullptr);
}

}  // namespace
}  // namespace game
