/*
 * Ties a handle to two markers of an item and holds the give-back step its subclasses share. A
 * binding lasts until it is changed or a marker disappears.
 */
#include "game/input/MarkerPairHandle.h"

#include "engine/core/GameObject.h"
#include "game/input/ScreenTouch.h"
#include "game/puzzle/Item.h"

namespace game {

void MarkerPairHandle::ChangeMaySetActive(bool value, engine::Camera* cam, engine::Transform* pivot1,
                                          engine::Transform* pivot2, Item* item) {
    maySetActive = value;
    curCam = cam;
    curPivot1Trans = pivot1;
    curPivot2Trans = pivot2;
    curItem = item;
    // Without an item the last scaling type stays as it was.
    if (item)
        curItemType = item->scalingType;
}

void MarkerPairHandle::Start() {
    OnScreenHandle::Start();
    if (engine::GameObject* asrcObject = engine::GameObject::Find("UI Close ASRC"))
        UICloseASRC = asrcObject->GetComponent<engine::AudioSource>();
}

void MarkerPairHandle::GiveItemBack() {
    if (UICloseASRC)
        UICloseASRC->Play();
    // The item goes back before the goal check, so that the check runs on the stage without it.
    st->ReturnCurSeletctedItemToShelf();
    CheckGoal();
}

// The markers are tested before the base runs, because the base calls HandlePoint, which
// dereferences both.
void MarkerPairHandle::LateUpdate() {
    // Markers go with their item: a handle whose item is gone unbinds itself.
    if (!curPivot1Trans || !curPivot2Trans)
        maySetActive = false;
    if (maySetActive)
        handlePos = HandlePoint().xy();
    OnScreenHandle::LateUpdate();
}

}  // namespace game
