#include "game/autoplay/MidnightPointer.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "game/autoplay/AutoplayFinger.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"

namespace game {

engine::Vector2 MidnightScreenPoint(const engine::Transform& t) {
    return RequireOn<engine::Camera>(MIDNIGHT_CAMERA, "Autoplay").WorldToScreenPoint(t.position()).xy();
}

void FlingAcross(AutoplayFinger& finger, engine::Vector2 at) {
    const float w = static_cast<float>(engine::Screen::width);
    const engine::Vector2 side{w * 0.82f, at.y};
    const engine::Vector2 far{w * 0.08f, at.y};
    finger.Press(at);
    finger.MoveTo(at + engine::Vector2{24.0f, 0.0f});
    for (int i = 1; i <= 8; ++i) finger.MoveTo(engine::Vector2::Lerp(at, side, static_cast<float>(i) / 8.0f));
    for (int i = 1; i <= 3; ++i)
        finger.MoveTo(engine::Vector2::Lerp(side, far, static_cast<float>(i) / 3.0f));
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
    return MovableWords().size() == hangers.size();
}

}  // namespace game
