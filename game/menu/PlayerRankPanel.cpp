/*
 * Copies a prepared RankRow into the row's text fields, skipping those that are not set, and greys
 * the row out when its score is flagged as unusual.
 */
#include "game/menu/PlayerRankPanel.h"

#include "engine/core/GameObject.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuSteps.h"
#include "game/menu/RankRows.h"
#include "game/ui/UITextManager.h"

namespace game {

void PlayerRankPanel::Fill(const RankRow& row) {
    if (rank)
        rank->SetText(std::to_string(row.rank));
    if (usedItemNum)
        usedItemNum->SetText(row.usedItemNum);
    if (clearTime)
        clearTime->SetText(row.clearTime);
    if (row.unusual)
        SetAsUnusualData();
    if (userName)
        userName->SetText(row.userName);
}

void PlayerRankPanel::SetAsUnusualData() {
    // The marker's object name is the key of its text. If the manager or its text table is
    // missing, the marker is still shown, with whatever text it already has.
    if (unusualDataText) {
        engine::GameObject* go = engine::GameObject::Find(MainMenuManager::OBJECT_NAME);
        MainMenuManager* mm = go ? go->GetComponent<MainMenuManager>() : nullptr;
        if (mm && mm->UITM)
            unusualDataText->SetText(
                mm->UITM->GetSingleUIText(unusualDataText->gameObject()->name).value_or(""));
        menu::SetShown(unusualDataText->gameObject(), true);
    }
    // The raw pointers give the list one element type and allow the null check; the marker itself
    // keeps its own colour.
    for (engine::Text* text : {rank.get(), userName.get(), clearTime.get(), usedItemNum.get()})
        if (text)
            text->SetColor(darkTextColor);
}

void PlayerRankPanel::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("rank", rank);
    v("userName", userName);
    v("clearTime", clearTime);
    v("usedItemNum", usedItemNum);
    v("unusualDataText", unusualDataText);
    v("darkTextColor", darkTextColor);
}

}  // namespace game
