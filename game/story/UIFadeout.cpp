/*
 * Starts the closing fade and then has the ending saved, through the EndingManager that Awake
 * looks up.
 */
#include "game/story/UIFadeout.h"

#include "engine/core/GameObject.h"
#include "game/common/SceneObjects.h"
#include "game/story/EndingManager.h"

namespace game {

void UIFadeout::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("animList", animList);
}

// OnEnable uses this result untested, so it must be found first.
void UIFadeout::Awake() {
    endingManager = &RequireOn<EndingManager>("Ending Manager", *this);
}

void UIFadeout::OnEnable() {
    for (engine::Animator* anim : animList)
        if (anim)
            anim->SetTrigger("Fade-out");
    endingManager->SaveEndingResult();
}

}  // namespace game
