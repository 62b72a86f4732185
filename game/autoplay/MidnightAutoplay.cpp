#include "game/autoplay/MidnightAutoplay.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"
#include "game/midnight/MidnightManager.h"
#include "game/midnight/WipeablePanel.h"

namespace game {

namespace {

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

std::string ActiveTitle() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name : "";
}

engine::Vector2 OnScreen(const engine::Transform& t) {
    engine::GameObject* camera = engine::GameObject::Find("Midnight Camera");
    return camera->GetComponent<engine::Camera>()->WorldToScreenPoint(t.position()).xy();
}

// The live components of type T on active objects, in creation order.
template <typename T>
std::vector<T*> ActiveOf() {
    std::vector<T*> out;
    engine::World::Get().ForEachObject([&](engine::GameObject& go) {
        if (go.activeInHierarchy())
            if (T* c = go.GetComponent<T>())
                out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace

bool IsMidnightScene() {
    return MidnightManager::Find() != nullptr;
}

std::string MidnightAutoplay::Play() {
    manager_ = MidnightManager::Find();
    if (!manager_)
        throw std::runtime_error("not a midnight scene: no \"Midnight Manager\"");
    title_ = ActiveTitle();
    finger_.Step();  // the manager's start: phrases and panels are placed
    while (ActiveTitle() == title_) {
        bool acted = false;
        if (manager_->isWipeable)
            acted = FlingOne();
        for (InteractableTextShelf* shelf : ActiveOf<InteractableTextShelf>())
            acted = ArrangeShelf(*shelf) || acted;
        if (!acted)
            finger_.Step();
    }
    return ActiveTitle();
}

// One resting panel, grabbed once, taken to one side and flung across to leave by the other.
bool MidnightAutoplay::FlingOne() {
    std::vector<WipeablePanel*> panels = ActiveOf<WipeablePanel>();
    for (WipeablePanel* p : panels)
        if (!p->outOfBounds() && !p->isBeingDragged() &&
            p->velocity().magnitude() > WipeablePanel::velThreshold)
            return false;  // one is still flying: wait for it
    for (WipeablePanel* panel : panels) {
        if (panel->outOfBounds() || panel->velocity().magnitude() > WipeablePanel::velThreshold)
            continue;
        const engine::Vector2 at = OnScreen(*panel->transform());
        const float w = static_cast<float>(engine::Screen::width);
        const engine::Vector2 side{w * 0.82f, at.y};
        const engine::Vector2 far{w * 0.08f, at.y};
        Say("fling the panel at (" + std::to_string(static_cast<int>(at.x)) + ", " +
            std::to_string(static_cast<int>(at.y)) + ")");
        finger_.Press(at);
        finger_.MoveTo(at + engine::Vector2{24.0f, 0.0f});
        for (int i = 1; i <= 8; ++i)
            finger_.MoveTo(engine::Vector2::Lerp(at, side, static_cast<float>(i) / 8.0f));
        for (int i = 1; i <= 3; ++i)
            finger_.MoveTo(engine::Vector2::Lerp(side, far, static_cast<float>(i) / 3.0f));
        finger_.Release();
        return true;
    }
    return false;
}

// Once every hanger is out and every word has appeared: the file's last accepted order, word by word.
bool MidnightAutoplay::ArrangeShelf(InteractableTextShelf& shelf) {
    const auto& hangers = shelf.hangerArray();
    if (hangers.empty())
        return false;  // the shelf has not started yet
    for (const auto& h : hangers)
        if (!h || !h->gameObject()->activeInHierarchy() || !h->CheckPanelEmpty())
            return false;
    std::vector<InteractablePanel*> words;
    for (InteractablePanel* p : ActiveOf<InteractablePanel>())
        if (p->gameObject()->activeInHierarchy() && p->IsAvailable)
            words.push_back(p);
    if (words.size() != hangers.size())
        return false;
    const InteractableTextGroup& group = shelf.textGroup;
    const std::vector<int>& order = group.indexArrList.back();
    std::string said = "arrange";
    for (int place : order)
        for (const InteractableTextInfo& info : group.textInfoArr)
            if (info.Index == place)
                said += " " + info.Text;
    Say(said);
    for (size_t k = 0; k < hangers.size(); ++k) {
        InteractablePanel* word = nullptr;
        for (InteractablePanel* p : words)
            if (p->Index == order[k])
                word = p;
        if (!word)
            throw std::runtime_error("no word panel of entry place " + std::to_string(order[k]));
        const engine::Vector2 from = OnScreen(*word->transform());
        const engine::Vector2 to = OnScreen(*hangers[k]->transform());
        finger_.Drag(from, from + engine::Vector2{0.0f, 24.0f}, to, 10);
    }
    return true;
}

int RunMidnightAutoplay(engine::Engine& engine, int frameBudget) {
    try {
        MidnightAutoplay autoplay(engine,
                                  frameBudget < 0 ? MidnightAutoplay::DEFAULT_FRAME_BUDGET : frameBudget);
        Say("next scene " + autoplay.Play() + " started");
        return 0;
    } catch (const std::exception& e) {
        Say(std::string("failed: ") + e.what());
        return 1;
    }
}

}  // namespace game
