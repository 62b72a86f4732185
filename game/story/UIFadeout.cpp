#include "game/story/UIFadeout.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/story/EndingManager.h"

namespace game {

void UIFadeout::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("animList", animList);
}

void UIFadeout::Awake() {
    endingManager = &RequireOn<EndingManager>("Ending Manager", *this);
}

void UIFadeout::OnEnable() {
    for (engine::Animator* anim : animList)
        if (anim)
            anim->SetTrigger("Fade-out");
    endingManager->SaveEndingResult();
}

void EndingHomeOverlayPanel::Start() {
    if (engine::GameObject* manager = engine::GameObject::Find("Ending Manager"))
        endingManager = manager->GetComponent<EndingManager>();
}

void EndingHomeOverlayPanel::OnPointerClick(engine::PointerEventData&) {
    if (EndingManager* m = endingManager)
        m->CloseHomePanel(false);
}

}  // namespace game
