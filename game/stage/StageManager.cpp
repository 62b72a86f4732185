#include "game/stage/StageManager.h"

namespace game {

void StageManager::AfterSingleGoalAchieved(int /*worldNum*/) {}
void StageManager::AfterGoalAchieved() {}
void StageManager::AfterSingleLineDisplayed(std::string /*scriptFile*/, int /*lineIndex*/) {}
void StageManager::AfterLastLineReached(std::string /*scriptFile*/) {}
void StageManager::AfterLastLineDisplayed(std::string /*scriptFile*/) {}
void StageManager::AfterItemDropped(Item* /*item*/) {}
void StageManager::AfterGameObjectBlinked(int /*eventIndex*/) {}
void StageManager::SetOnEvent(bool /*onEvent*/) {}

}  // namespace game
