/*
 * Works out where on the screen to press for things in two spaces: goal worlds, seen through each
 * world's own camera, and UI objects, seen through the UI camera. It keeps no state and reads the
 * scene on each call, so a point is good only until its object or camera moves.
 */
#include "game/autoplay/StagePoints.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/common/SceneNames.h"
#include "game/common/SceneObjects.h"
#include "game/input/SceneLookup.h"
#include "game/puzzle/GridGeometry.h"
#include "game/puzzle/Item.h"

namespace game {

namespace {
engine::Camera& CameraOf(int worldNum) {
    engine::Camera* cam = FindWorldCamera(worldNum);
    if (!cam)
        throw std::runtime_error("Stage points: \"" + WorldObjectName(worldNum) + "/Camera\" has no Camera");
    return *cam;
}

engine::Camera& UICamera() {
    return RequireOn<engine::Camera>(UI_CAMERA, "Stage points");
}

engine::Vector2 Screen(engine::Camera& cam, engine::Vector3 world) {
    return cam.WorldToScreenPoint(world).xy();
}

// Writes worldNum only on a match; a null transform, as for an item without a parent, matches
// nothing.
bool IsWorldNamed(const engine::Transform* t, int& worldNum) {
    for (int n = 1; n <= 4; ++n) {
        if (t && t->gameObject()->name == WorldObjectName(n)) {
            worldNum = n;
            return true;
        }
    }
    return false;
}
}  // namespace

engine::Vector2 ScreenPointInWorld(int worldNum, engine::Vector2 local) {
    engine::GameObject& world = *engine::GameObject::Find(WorldObjectName(worldNum));
    const engine::Vector3 origin = world.transform()->position();
    return Screen(CameraOf(worldNum), {origin.x + local.x, origin.y + local.y, 0.0f});
}

engine::Vector2 ScreenPointOfUI(const engine::Transform& ui) {
    return Screen(UICamera(), ui.position());
}

engine::Vector2 ScreenPointOfRectCentre(const engine::Transform& ui) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&ui);
    if (!rt)
        return ScreenPointOfUI(ui);
    const auto corners = rt->GetWorldCorners();
    // Opposite corners average to the centre wherever the pivot lies.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // An overlay canvas lays its rectangles out in screen pixels already.
    auto* canvas = ui.gameObject()->GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->rootCanvas()->renderMode == engine::RenderMode::SCREEN_SPACE_OVERLAY)
        return {centre.x, centre.y};
    return Screen(UICamera(), centre);
}

std::optional<engine::Vector2> ScreenPointOnItem(const Item& item) {
    int worldNum = 0;
    engine::Transform* t = item.transform();
    // The item's direct parent must be a world, since the world's number picks the camera.
    if (!IsWorldNamed(t->parent(), worldNum))
        return std::nullopt;
    const engine::Vector2 size = item.gameObject()->rectTransform()->rect().size();
    // The rectangle is taken to extend right and up from the transform's position.
    const engine::Vector3 corner = t->position();
    // Candidates on a quarter-unit lattice over the rectangle and its edges, nearest the centre first:
    // the strokes of a corner piece lie on its right or top edge, drawn a little beyond it.
    std::vector<engine::Vector2> candidates;
    // For a width of 1, x runs through -0.125, 0.125, 0.375, 0.625, 0.875 and 1.125, so the
    // lattice reaches an eighth of a unit past both sides.
    for (float x = -0.125f; x < size.x + 0.25f; x += 0.25f) {
        for (float y = -0.125f; y < size.y + 0.25f; y += 0.25f)
            candidates.push_back({corner.x + x, corner.y + y});
    }
    const engine::Vector2 centre{corner.x + size.x / 2.0f, corner.y + size.y / 2.0f};
    // Points equally far from the centre keep their lattice order, left before right and then
    // bottom before top, which makes the choice repeatable.
    std::stable_sort(candidates.begin(), candidates.end(), [&](engine::Vector2 a, engine::Vector2 b) {
        return engine::Vector2::Distance(a, centre) < engine::Vector2::Distance(b, centre);
    });
    const auto colliders = item.gameObject()->GetComponents<engine::Collider2D>();
    for (engine::Vector2 p : candidates) {
        for (const engine::Collider2D* c : colliders) {
            // One enabled collider of the item is enough. Other items lying over the point are not
            // considered, so a tap there may hit one of them.
            if (c->enabled() && c->OverlapPoint(p))
                return Screen(CameraOf(worldNum), {p.x, p.y, 0.0f});
        }
    }
    return std::nullopt;
}

}  // namespace game
