/*
 * Passes the base class's fields and then the eight pivot handle references to a visitor, each
 * under its member name.
 */
#include "game/puzzle/MainCanvas.h"

#include "engine/core/GameObject.h"

namespace game {

void MainCanvas::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("pivotLT", pivotLT);
    v("pivotLB", pivotLB);
    v("pivotRT", pivotRT);
    v("pivotRB", pivotRB);
    v("pivotL", pivotL);
    v("pivotR", pivotR);
    v("pivotT", pivotT);
    v("pivotB", pivotB);
}

}  // namespace game
