/*
 * Tracks the open dialogs in `open_`, from bottom to top, and routes the back key and shade taps
 * to them. Dialogs of the kept scene stand after the others, so Top is simply the last entry.
 * Opening makes room and inserts, Closed removes, and the lookups call Prune first to drop entries
 * that died or are no longer open. Touch locks go on to the DialogScene, when there is one.
 */
#include "game/ui/DialogStack.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ui/Dialog.h"

namespace game {

namespace {
bool RunWide(const Dialog& dialog) {
    return dialog.gameObject()->scene() == engine::World::Get().keptScene();
}

// Enough for any owner whose close opens another dialog of the same scene.
constexpr int MAX_CLOSES_PER_OPENING = 8;
}  // namespace

DialogStack& DialogStack::Get() {
    if (!instance_) {
        engine::GameObject* go = engine::GameObject::Create("Dialog Stack");
        instance_ = go->AddComponent<DialogStack>();
        engine::DontDestroyOnLoad(go);
    }
    return *instance_;
}

void DialogStack::Opening(Dialog& dialog) {
    const engine::Scene* scene = dialog.gameObject()->scene();
    // Searches afresh on each pass, because a close request runs the owner's code, which may
    // change `open_`.
    auto otherOfScene = [&]() -> Dialog* {
        Prune();
        for (const engine::Ref<Dialog>& open : open_)
            if (open.get() != &dialog && open->gameObject()->scene() == scene)
                return open.get();
        return nullptr;
    };
    for (int i = 0; i < MAX_CLOSES_PER_OPENING; ++i) {
        Dialog* other = otherOfScene();
        if (!other)
            break;
        other->RequestClose();
        // An owner that keeps its dialog through its close is overruled: one dialog per scene.
        if (other->IsOpen())
            other->Close();
    }
    // A dialog opened again keeps its place and is not listed twice.
    if (std::find(open_.begin(), open_.end(), &dialog) != open_.end())
        return;
    if (RunWide(dialog)) {
        open_.emplace_back(&dialog);
        return;
    }
    // Goes below the run-wide dialogs: with V of the kept scene open, opening B of another scene
    // gives B, V, and V stays on top.
    auto firstRunWide = std::find_if(open_.begin(), open_.end(), [](const auto& d) { return RunWide(*d); });
    open_.insert(firstRunWide, engine::Ref<Dialog>(&dialog));
}

void DialogStack::Closed(Dialog& dialog) {
    std::erase_if(open_, [&](const engine::Ref<Dialog>& d) { return !d || d.get() == &dialog; });
}

void DialogStack::LockTouch(bool locked) {
    if (DialogScene* scene = Scene())
        scene->LockTouch(locked);
}

Dialog* DialogStack::Top() {
    Prune();
    return open_.empty() ? nullptr : open_.back().get();
}

Dialog* DialogStack::OpenOver(const engine::GameObject& shade) {
    Prune();
    // Searched from the top, so of several dialogs sharing a shade the highest is chosen.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if ((*it)->shade.get() == &shade)
            return it->get();
    return nullptr;
}

void DialogStack::Back() {
    Dialog* top = Top();
    // A top dialog that refuses the back key passes it to the scene, not to the dialog below.
    if (top && top->closesOnBackKey)
        top->RequestClose();
    else if (DialogScene* scene = Scene())
        scene->OnBackKey();
}

void DialogStack::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::ESCAPE))
        Back();
}

void DialogStack::Prune() {
    std::erase_if(open_, [](const engine::Ref<Dialog>& d) { return !d || !d->IsOpen(); });
}

DialogScene* DialogStack::Scene() {
    return sceneOwner_ ? scene_ : nullptr;
}

}  // namespace game
