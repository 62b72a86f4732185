/*
 * Builds the prefab JSON of an item from one row of the shape table. The hit areas become collider
 * components, followed by the audio source and the shape component, and all of them go into a root
 * object wrapped as a prefab. Keys keep the order in which they are added, so the order of the
 * statements is the order in the written file.
 */
#include "tools/itemtemplates/ItemTemplateJson.h"

#include "game/common/MixerGroups.h"
#include "game/shapes/HitAreas.h"

namespace tools {

namespace {
nlohmann::ordered_json Pair(double x, double y) {
    return nlohmann::ordered_json::array({x, y});
}

// Each kind writes its own measure: a size, a radius or a list of points. The offset is common to
// all.
nlohmann::ordered_json ColliderJson(const game::HitArea& area) {
    nlohmann::ordered_json c;
    switch (area.kind) {
        case game::HitArea::Kind::BOX:
            c["type"] = "BoxCollider2D";
            c["size"] = Pair(area.size.x, area.size.y);
            break;
        case game::HitArea::Kind::CIRCLE:
            c["type"] = "CircleCollider2D";
            c["radius"] = area.radius;
            break;
        case game::HitArea::Kind::POLYGON: {
            c["type"] = "PolygonCollider2D";
            nlohmann::ordered_json points = nlohmann::ordered_json::array();
            for (const game::Point2& p : area.points) points.push_back(Pair(p.x, p.y));
            c["points"] = points;
            break;
        }
    }
    c["offset"] = Pair(area.offset.x, area.offset.y);
    // The key appears only for a disabled area; an enabled one gets no such entry.
    if (!area.enabled)
        c["enabled"] = false;
    return c;
}
}  // namespace

nlohmann::ordered_json ItemTemplateJson(const game::ShapeRow& row) {
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    // Hit areas first, in the shape class's order: it takes its colliders by position when the
    // template leaves its collider fields unset.
    for (const game::HitArea& area : game::TemplateHitAreas(row)) components.push_back(ColliderJson(area));
    components.push_back({{"type", "AudioSource"},
                          {"playOnAwake", false},
                          {"outputMixer", game::MAIN_AUDIO_MIXER},
                          {"outputGroup", game::SOUND_EFFECT_GROUP}});
    // The row's name is also the file name quadview-itemgen gives the item file, so both must
    // change together or the template names an item that has no file.
    components.push_back({{"type", row.className}, {"scalingType", row.scalingType}, {"itemName", row.name}});
    nlohmann::ordered_json root{
        {"name", row.name},
        {"tag", "ITEM"},
        {"rectTransform", {{"pivot", Pair(0, 0)}, {"sizeDelta", Pair(row.Width(1), row.Height(1))}}},
        {"components", components},
    };
    return {{"kind", "prefab"}, {"root", root}};
}

}  // namespace tools
