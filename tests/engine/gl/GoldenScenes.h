#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Camera;
}

namespace engine::testing {

// Small scenes drawn by the golden-image tests, built in code over the world (no content files).
// Layers 8..11 are "World1".."World4", as the game's project settings name them.
void DefineWorldLayers();
// Removes what a scene left: its objects, the clock, the layer names and the render settings.
void ClearScene();

// A 16 x 16 white disc with a darker rim, and an arrow pointing right (to see flips).
std::shared_ptr<Sprite> RingSprite();
std::shared_ptr<Sprite> ArrowSprite();

// An orthographic camera at the origin looking along +Z, showing `halfHeight` world units up.
Camera& MakeOrthoCamera(const std::string& name, float halfHeight);

// Sixteen tinted rings in a grid, three overlapping squares whose sorting orders run against their
// creation order, and a flipped arrow beside an unflipped one.
void BuildSpriteGrid();
// Four cameras in the four quarters of the screen, each showing one world layer: sprites,
// a perspective vertex-coloured cube in linear fog, a closed line, and a particle burst.
void BuildFourCameraSplit();
// An overlay canvas scaled from 1080 x 1920: a panel, English and Korean texts in several sizes,
// styles and alignments wrapping in their rects, a normal and a disabled button, a slider at 0.6.
void BuildUiText();
// BuildUiText's canvas drawn by its camera instead of over everything, as the game's UI is.
void ShowUiTextThroughCamera();
// Small changes to BuildUiText's scene, of the kind a waiting game makes.
struct UiTextChange {
    const char* what;
    void (*apply)();
};
const std::vector<UiTextChange>& UiTextChanges();
// Bright and dark shapes for the image effects to work on; returns the camera to put them on.
Camera& BuildEffectStage();
// A camera over all the others that draws nothing and blurs what they drew, as a menu's blur
// behind a dialog does.
Camera& AddBlurCamera();

}  // namespace engine::testing
