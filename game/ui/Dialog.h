#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A dialog, on the object of its panel: opening shows the panel and the full-screen `shade` behind
// it, blurs the UI camera and locks the scene's touch; closing undoes all four, also when it was not
// open. Both go through the DialogStack, which keeps one dialog open per scene and gives the open
// one the back key and the taps on its shade.
class Dialog : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> shade;
    // The dialogs over the game's view blur it; the services' own views and the story's home dialogs
    // are drawn over it as they are.
    bool blur = true;
    bool locksTouch = true;
    // Off, the back key goes to the scene instead: the menu's rate and language dialogs give way to
    // the quit question, and a guide is left only by its own buttons.
    bool closesOnBackKey = true;

    // What a tap on the shade, the back key or another dialog opening does to this one: its owner's
    // close, which keeps the owner's state and plays its sounds. Unset, it is Close().
    std::function<void()> onCloseRequest;

    // The dialog on `panel`; a panel without one is a content error naming `who` asked.
    static Dialog& Of(engine::GameObject* panel, const engine::Component& who);
    // Sets onCloseRequest to `close`, called only while `owner` lives.
    void CloseThrough(engine::Behaviour& owner, std::function<void()> close);

    void Open();
    void Close();
    void RequestClose();
    bool IsOpen() const { return open_; }

    void Reflect(engine::FieldVisitor& v) override;

private:
    void Apply(bool open);
    bool open_ = false;
};

// The full-screen shade behind one or more dialogs: a tap on it closes the one open over it. The
// scenes' own overlay classes are this, under the names their scenes give them.
class DialogShade : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
