/*
 * Builds the achievement screen from a prefab and runs it as a dialog. Show creates the object,
 * has Fill make one row per achievement, then wires the close button and the dialog's close
 * requests to one function before opening. Fill joins three sources: the achievement table sets
 * the rows and their order, the service configuration gives the identifier to look up in
 * `unlocked`, and the text table gives the words.
 */
#include "game/ui/AchievementView.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/progress/Achievement.h"
#include "game/progress/GPGSManager.h"
#include "game/ui/Dialog.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {
// The day depends on the device's time zone: 0 is 1970-01-01 in UTC but 1969-12-31 in a zone
// behind it.
std::string LocalDate(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
    return buffer;
}

// Takes the first match and throws when there is none, so Fill can use the result without a test.
engine::Text* ChildText(engine::GameObject* row, const char* name) {
    for (engine::Text* text : row->GetComponentsInChildren<engine::Text>())
        if (text->gameObject()->name == name)
            return text;
    throw std::runtime_error(std::string("prefabs/Achievement Row has no text named ") + name);
}
}  // namespace

AchievementView* AchievementView::Show(const std::map<std::string, int64_t>& unlocked) {
    auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/Achievement View");
    if (!prefab)
        throw std::runtime_error("The achievement view prefabs/Achievement View is not in the content");
    engine::GameObject* go = engine::Instantiate(*prefab);
    // Done before opening, because DialogStack orders a dialog by the scene its object is in at
    // that moment.
    engine::DontDestroyOnLoad(go);
    auto* view = go->GetComponent<AchievementView>();
    if (!view)
        throw std::runtime_error("prefabs/Achievement View has no AchievementView component");
    view->Fill(unlocked);
    engine::Ref<Dialog> shown = &Dialog::Of(go, *view);
    // Closes before destroying, so that the dialog undoes its effects and leaves the stack while
    // it still exists.
    auto close = [go, shown] {
        if (Dialog* dialog = shown) {
            dialog->Close();
            engine::Destroy(go);
        }
    };
    shown->CloseThrough(*view, close);
    view->closeButton->onClick.AddListener(close);
    shown->Open();
    return view;
}

void AchievementView::Fill(const std::map<std::string, int64_t>& unlocked) {
    const UITextTable texts =
        UITextManager::LoadUITextFromFile(UITextManager::CurrentLanguage(), ACHIEVEMENT_TEXT_FILE_NAME);
    const ServiceConfig& config = GPGSManager::GetInstance()->Config();
    const auto& table = AchievementTable();
    const float share = 1.0f / static_cast<float>(table.size());
    int count = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const AchievementRow& achievement = table[i];
        engine::GameObject* row = engine::Instantiate(*rowTemplate, rows->transform());
        auto* rect = row->rectTransform();
        // Splits the height into equal bands from the top: with 20 rows, row 0 spans 0.95 to 1 and
        // row 1 spans 0.9 to 0.95.
        rect->SetAnchorMin({0.0f, 1.0f - share * static_cast<float>(i + 1)});
        rect->SetAnchorMax({1.0f, 1.0f - share * static_cast<float>(i)});
        rect->SetSizeDelta({0.0f, -6.0f});
        auto it = unlocked.find(config.AchievementId(achievement.configName));
        const bool isUnlocked = it != unlocked.end();
        // Counts table rows, not entries of `unlocked`, so an identifier the table lacks cannot
        // push the count past the total.
        count += isUnlocked ? 1 : 0;
        row->GetComponent<engine::Image>()->SetColor(isUnlocked ? unlockedColor : lockedColor);
        ChildText(row, "Name")->SetText(texts.TextOrEmpty(achievement.configName + "_NAME"));
        ChildText(row, "Description")->SetText(texts.TextOrEmpty(achievement.configName + "_DESC"));
        ChildText(row, "State")
            ->SetText(isUnlocked ? texts.TextOrEmpty("ACHIEVEMENT_UNLOCKED") + "\n" + LocalDate(it->second)
                                 : texts.TextOrEmpty("ACHIEVEMENT_LOCKED"));
    }
    countText->SetText(std::to_string(count) + " / " + std::to_string(table.size()));
}

void AchievementView::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("rows", rows);
    v("countText", countText);
    v("closeButton", closeButton);
    v("rowTemplate", rowTemplate);
    v("unlockedColor", unlockedColor);
    v("lockedColor", lockedColor);
}

}  // namespace game
