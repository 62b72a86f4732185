#pragma once

#include <vector>

#include "game/menu/MainMenuPanel.h"

namespace game {

// The settings panel: seven rows of options (sign-in, screen effects, performance mode, volumes),
// shown row by row and closed from the last row to the first.
class SettingsPanel : public MainMenuPanel {
public:
    static constexpr int ROWS = 7;

    float UIOpeningGap = 0.1f;
    float UIClosingGap = 0.1f;
    std::vector<engine::Ref<engine::GameObject>> UIList1, UIList2, UIList3, UIList4, UIList5, UIList6,
        UIList7;
    std::vector<std::vector<engine::Ref<engine::GameObject>>*> UIListArray;

    engine::Coroutine OpenUIs();
    engine::Coroutine OpenMainPanelCoroutine() override;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override { StartCoroutine(OpenUIs()); }

private:
    void HideRows();
};

}  // namespace game
