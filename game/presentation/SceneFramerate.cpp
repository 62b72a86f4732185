/*
 * Requests the OptimizationManager instance as soon as its object awakes.
 */
#include "game/presentation/SceneFramerate.h"

#include "game/presentation/OptimizationManager.h"

namespace game {

void SceneFramerate::Awake() {
    OptimizationManager::GetInstance(true);
}

}  // namespace game
