#include "game/progress/KillPrefButton.h"

#include "engine/prefs/Prefs.h"

namespace game {

void KillPrefButton::OnKillPrefButtonClicked() { engine::Prefs::DeleteAll(); }

void KillPrefButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Method("OnKillPrefButtonClicked", [this] { OnKillPrefButtonClicked(); });
}

}  // namespace game
