/*
 * Presents each field of the pair to a visitor under its name.
 */
#include "game/shelf/ItemMaxCountPair.h"

#include "game/shelf/ItemOnShelf.h"

namespace game {

void ItemMaxCountPair::Reflect(engine::FieldVisitor& v) {
    v("obj", obj);
    v("maxCount", maxCount);
    v("itemOnShelf", itemOnShelf);
}

}  // namespace game
