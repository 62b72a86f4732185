/*
 * Turns midnight scene objects into finger moves and tells when a shelf's words are ready to be
 * played. A fling is a Flick, spread over frames by the engine's unscaled time, followed by a
 * Release. The word queries keep no state: each call to MovableWords scans the active panels
 * again, so its result describes only that moment.
 */
#include "game/autoplay/MidnightPointer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"

namespace game {

namespace {
constexpr float FLICK_WIDTHS = 0.6f;
constexpr float FLICK_SECONDS = 0.15f;
}  // namespace

engine::Vector2 MidnightScreenPoint(const engine::Transform& t) {
    return RequireOn<engine::Camera>(MIDNIGHT_CAMERA, "Autoplay").WorldToScreenPoint(t.position()).xy();
}

void Flick(AutoplayFinger& finger, engine::Vector2 at, engine::Vector2 offset, float seconds,
           float frameSeconds) {
    // At 1/60 s a frame, 0.15 s gives 9 moves, each a ninth of the offset further. The minimum of
    // one keeps the division below valid and still reaches the full offset when a frame outlasts
    // the flick.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    finger.Press(at);
    for (int i = 1; i <= moves; ++i)
        finger.MoveTo(at + offset * (static_cast<float>(i) / static_cast<float>(moves)));
}

void FlingAcross(AutoplayFinger& finger, engine::Vector2 at) {
    const float w = static_cast<float>(engine::Screen::width);
    // A press exactly on the middle goes left.
    const float towards = at.x < w * 0.5f ? 1.0f : -1.0f;
    // The frame time of the loop that plays: a flick lasts the same at any frame rate.
    const float frame =
        engine::Time::unscaledDeltaTime > 0.0f ? engine::Time::unscaledDeltaTime : 1.0f / 60.0f;
    Flick(finger, at, {towards * w * FLICK_WIDTHS, 0.0f}, FLICK_SECONDS, frame);
    finger.Release();
}

void DragWordTo(AutoplayFinger& finger, engine::Vector2 from, engine::Vector2 to) {
    finger.Drag(from, from + engine::Vector2{0.0f, 24.0f}, to, 10);
}

std::vector<InteractablePanel*> MovableWords() {
    std::vector<InteractablePanel*> words;
    for (InteractablePanel* p : ActiveComponents<InteractablePanel>())
        if (p->IsAvailable)
            words.push_back(p);
    return words;
}

InteractablePanel* WordAtPlace(const std::vector<InteractablePanel*>& words, int index) {
    for (InteractablePanel* p : words)
        if (p->Index == index)
            return p;
    return nullptr;
}

bool WordsShown(const InteractableTextShelf& shelf) {
    const auto& hangers = shelf.hangerArray();
    if (hangers.empty())
        return false;  // the shelf has not started yet
    for (const auto& h : hangers)
        if (!h || !h->gameObject()->activeInHierarchy())
            return false;
    // MovableWords covers the whole scene, so a word still movable elsewhere also keeps this
    // false: the counts must match exactly.
    return MovableWords().size() == hangers.size();
}

}  // namespace game
