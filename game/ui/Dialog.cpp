/*
 * Opens and closes a panel together with its shade, blur and touch lock, and keeps the DialogStack
 * informed. Open and Close share Apply, which switches the effects either way. Outside requests
 * come in through RequestClose, which prefers the owner's close and otherwise calls Close.
 */
#include "game/ui/Dialog.h"

#include <stdexcept>

#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/presentation/UICameraManager.h"
#include "game/ui/DialogStack.h"

namespace game {

namespace {
void Show(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown)
        go->SetActive(shown);
}
}  // namespace

Dialog& Dialog::Of(engine::GameObject* panel, const engine::Component& who) {
    if (!panel)
        throw std::runtime_error(who.DebugName() + " has no dialog panel set");
    Dialog* dialog = panel->GetComponent<Dialog>();
    if (!dialog)
        ThrowMissingComponent(panel->name, "Dialog", who);
    return *dialog;
}

// Once the owner is gone a request does nothing; it does not fall back to Close().
void Dialog::CloseThrough(engine::Behaviour& owner, std::function<void()> close) {
    onCloseRequest = [owner = engine::Ref<engine::Behaviour>(&owner), close = std::move(close)] {
        if (owner)
            close();
    };
}

void Dialog::Open() {
    // Comes first because it closes the scene's other dialog, whose Close would otherwise take
    // away the blur and touch lock set here.
    DialogStack::Get().Opening(*this);
    open_ = true;
    Apply(true);
}

void Dialog::Close() {
    open_ = false;
    Apply(false);
    if (DialogStack* stack = DialogStack::Existing())
        stack->Closed(*this);
}

void Dialog::RequestClose() {
    // The owner's close may end this object (an answered sign-in goes): hold the call, not the member.
    const std::function<void()> request = onCloseRequest;
    if (request)
        request();
    else
        Close();
}

// Reads `blur` and `locksTouch` on closing as well as on opening, so they must not change while
// the dialog is open or an effect could be left behind.
void Dialog::Apply(bool open) {
    Show(gameObject(), open);
    Show(shade, open);
    if (blur)
        if (auto* cameraEffects = FindOn<UICameraManager>(UI_CAMERA))
            open ? cameraEffects->EnableBlur() : cameraEffects->DisableBlur();
    if (locksTouch)
        if (DialogStack* stack = DialogStack::Existing())
            stack->LockTouch(open);
}

void Dialog::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("shade", shade);
    v("blur", blur);
    v("locksTouch", locksTouch);
    v("closesOnBackKey", closesOnBackKey);
    v.Method("Open", [this] { Open(); });
    v.Method("Close", [this] { Close(); });
}

void DialogShade::OnPointerClick(engine::PointerEventData&) {
    if (DialogStack* stack = DialogStack::Existing())
        if (Dialog* dialog = stack->OpenOver(*gameObject()))
            dialog->RequestClose();
}

}  // namespace game
