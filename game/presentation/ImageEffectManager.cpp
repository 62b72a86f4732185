/*
 * Gathers the stage's camera managers into fixed slots and applies glitches and the screen-effect
 * setting to those that exist. Start always collects before it starts the glitches, while
 * ChangeSFXSettingOnUITM collects for itself if it is called earlier. A button click stores the
 * choice, applies it to the cameras and then updates the two buttons.
 */
#include "game/presentation/ImageEffectManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "game/common/SceneNames.h"
#include "game/progress/SaveAndLoad.h"

namespace game {

namespace {
UICameraManager* ManagerOf(engine::GameObject* go) {
    return go ? go->GetComponent<UICameraManager>() : nullptr;
}

// The button of the current choice is made non-interactable, which marks it and keeps it from
// being clicked again; the other becomes clickable.
void SetCurrentChoice(const char* buttonName, bool current) {
    engine::GameObject* go = engine::GameObject::Find(buttonName);
    if (auto* button = go ? go->GetComponent<engine::Selectable>() : nullptr)
        button->SetInteractable(!current);
}
}  // namespace

void ImageEffectManager::Start() {
    CollectManagers();
    StartRandomGlitchOnAllUICM();
}

void ImageEffectManager::CollectManagers() {
    collected_ = true;
    UICM.resize(SLOTS);
    UICM[0] = ManagerOf(engine::GameObject::Find(UI_CAMERA));
    // The slot number equals the world number, so "World3" is found in slot 3 even if "World2" is
    // absent. A missing object, camera or component leaves its slot null, and the users of UICM
    // skip it.
    for (int world = 1; world < SLOTS; ++world) {
        engine::GameObject* w = engine::GameObject::Find("World" + std::to_string(world));
        engine::Transform* camera = w ? w->transform()->Find("Camera") : nullptr;
        UICM[static_cast<size_t>(world)] = camera ? ManagerOf(camera->gameObject()) : nullptr;
    }
}

void ImageEffectManager::StartRandomGlitchOnAllUICM() {
    for (size_t i = 0; i < UICM.size(); ++i) {
        // The setting lists may be shorter than UICM: a missing flag means no glitch, and a
        // missing number counts as 0.
        bool wanted = i < doRandomGlitch.size() && doRandomGlitch[i];
        if (!wanted || !UICM[i])
            continue;
        auto at = [i](const std::vector<float>& values) { return i < values.size() ? values[i] : 0.0f; };
        UICM[i]->RandomlyActivateGlitch(at(glitchIntensity), at(glitchActiveTime), at(glitchWaitTime));
    }
}

void ImageEffectManager::OnSFXOnButtonClicked() {
    ChooseSFX(true);
}

void ImageEffectManager::OnSFXOffButtonClicked() {
    ChooseSFX(false);
}

void ImageEffectManager::ChooseSFX(bool sfx) {
    // The setting is stored as the text "true" or "false", not as a bool, so a reader has to
    // expect a string.
    SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, std::string(sfx ? "true" : "false"));
    ChangeSFXSettingOnUITM(sfx);
    SetCurrentChoice("SFX On Button", sfx);
    SetCurrentChoice("SFX Off Button", !sfx);
}

void ImageEffectManager::ChangeSFXSettingOnUITM(bool sfx) {
    if (!collected_)
        CollectManagers();
    for (UICameraManager* manager : UICM) {
        if (!manager)
            continue;
        if (sfx)
            manager->EnableAllSFXs();
        else
            manager->DisableAllSFXs();
    }
}

void ImageEffectManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("doRandomGlitch", doRandomGlitch);
    v("glitchIntensity", glitchIntensity);
    v("glitchActiveTime", glitchActiveTime);
    v("glitchWaitTime", glitchWaitTime);
    v.Method("OnSFXOnButtonClicked", [this] { OnSFXOnButtonClicked(); });
    v.Method("OnSFXOffButtonClicked", [this] { OnSFXOffButtonClicked(); });
}

}  // namespace game
