#pragma once

namespace bench {

// A stand-in for a puzzle stage until one exists: the four-world split (four orthographic cameras,
// one world layer each, twelve piece sprites per world) under an overlay canvas with a title,
// a hint and three labelled buttons. With `animate`, one piece turns every frame. Names layers
// 8..11 "World1".."World4" as the game's project settings do.
void BuildFourWorldStage(bool animate);

}  // namespace bench
