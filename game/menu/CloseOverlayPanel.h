#pragma once

#include "game/ui/Dialog.h"

namespace game {

// The full-screen overlay behind the menu's quit, rate and language dialogs: a tap on it closes
// whichever is open.
class CloseOverlayPanel final : public DialogShade {};

}  // namespace game
