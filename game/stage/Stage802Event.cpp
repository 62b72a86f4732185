/*
 * Shows one memory at a time and switches touch on or off for the script's graphics and the stage
 * together. Stage802Manager calls MemoryOn with a rising index, while SetTouchEnabled reaches back
 * through the manager to its buttons and images.
 */
#include "game/stage/Stage802Event.h"

#include "game/stage/Stage802Manager.h"

namespace game {

void Stage802Event::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("memoryList", memoryList);
    v("scriptTouchImageList", scriptTouchImageList);
    v("scriptTouchTextList", scriptTouchTextList);
    v("eventAnim", eventAnim);
    v("manager", manager);
    v.Method("SetTouchEnabled", [this] { SetTouchEnabled(1); });
    v.Method("SetTouchDisabled", [this] { SetTouchEnabled(0); });
}

void Stage802Event::MemoryOn(int number) {
    if (engine::Animator* anim = eventAnim)
        anim->SetTrigger("Memory On");
    // A number outside the list, such as -1, matches no index and so hides each memory that is
    // set.
    for (size_t i = 0; i < memoryList.size(); ++i)
        if (engine::GameObject* memory = memoryList[i])
            memory->SetActive(static_cast<int>(i) == number);
}

void Stage802Event::SetTouchEnabled(int value) {
    const bool on = value == 1;
    for (engine::Image* image : scriptTouchImageList)
        if (image)
            image->raycastTarget = on;
    for (engine::Text* text : scriptTouchTextList)
        if (text)
            text->raycastTarget = on;
    if (Stage802Manager* m = manager) {
        m->SetButtonInteractable(on);
        m->SetImageRaycast(on);
    }
}

}  // namespace game
