#pragma once

namespace game {

// One release of the back key is taken by one handler: the first that acts on it in the frame.
// True when the key was released this frame and nobody has taken the release yet.
bool TakeBackKeyRelease();

}  // namespace game
