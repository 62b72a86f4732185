/*
 * Takes the camera's position in Start and compares against it in each Update, setting cameraMoved
 * once the distance exceeds limit.
 */
#include "game/progress/Stage803Achievement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void Stage803Achievement::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("world1Camera", world1Camera);
    v("limit", limit);
}

void Stage803Achievement::Start() {
    firstPos = world1Camera->transform()->position();
}

void Stage803Achievement::Update() {
    if (cameraMoved)
        return;
    // Strictly greater: a distance equal to limit does not count as a move.
    if ((world1Camera->transform()->position() - firstPos).magnitude() > limit)
        cameraMoved = true;
}

}  // namespace game
