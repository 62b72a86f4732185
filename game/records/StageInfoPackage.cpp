/*
 * Compares packages by their stamp text, ignoring the records.
 */
#include "game/records/StageInfoPackage.h"

namespace game {

bool StageInfoPackage::Equals(const StageInfoPackage& other) const {
    return latestUpdateTime == other.latestUpdateTime;
}

}  // namespace game
