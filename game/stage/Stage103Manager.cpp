/*
 * Lets a drop open the second guide only when its object's name matches exactly.
 */
#include "game/stage/Stage103Manager.h"

#include "game/puzzle/Item.h"

namespace game {

bool Stage103Manager::OpensSecondGuide(const Item& item) const {
    return item.gameObject()->name == GUIDED_ITEM_NAME;
}

}  // namespace game
