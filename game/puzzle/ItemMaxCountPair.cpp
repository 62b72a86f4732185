/*
 * Hands the pair's three fields to a visitor, each under its own name.
 */
#include "game/puzzle/ItemMaxCountPair.h"

#include "game/puzzle/ItemOnShelf.h"

namespace game {

void ItemMaxCountPair::Reflect(engine::FieldVisitor& v) {
    v("obj", obj);
    v("maxCount", maxCount);
    v("itemOnShelf", itemOnShelf);
}

}  // namespace game
