/*
 * Loads the ending's phrases from text files and lays them out over the cut-scenes.
 * EndingInsertionManager::Start parses the files into one list per file, and
 * EndingInsertion::OnEnable takes the list at its index and makes a prefab copy for each phrase.
 * The manager's Start must come first, because until then GetZoomInText finds no lists and nothing
 * is laid out.
 */
#include "game/story/EndingInsertionManager.h"

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/StoryTextFile.h"

namespace game {

void EndingInsertionManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("fileNameList", fileNameList);
    v("zoomInTextPrefab", zoomInTextPrefab);
}

void EndingInsertionManager::Start() {
    endingInsertionTextList.clear();
    // Lists keep the order of fileNameList, so EndingInsertion's index is a position in that list.
    for (const std::string& file : fileNameList)
        endingInsertionTextList.push_back(LoadEndingInsertionText(file));
}

const std::vector<EndingInsertionTextInfo>& EndingInsertionManager::GetZoomInText(int index) const {
    // The empty list is static because the method returns a reference, which must outlive the
    // call.
    static const std::vector<EndingInsertionTextInfo> none;
    if (index < 0 || index >= static_cast<int>(endingInsertionTextList.size()))
        return none;
    return endingInsertionTextList[static_cast<size_t>(index)];
}

std::vector<EndingInsertionTextInfo> EndingInsertionManager::LoadEndingInsertionText(
    const std::string& fileName) {
    std::string path;
    const std::string text = ReadStoryText(fileName, path);
    return ParseEndingInsertionText(text, path);
}

void EndingInsertion::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("manager", manager);
    v("insertionCanvas", insertionCanvas);
    v("index", index);
}

engine::Vector2 EndingInsertion::GetRelativePosition(engine::Vector2 originalPos) const {
    // The canvas's own size is the screen's in its units, also on a canvas scaled to the screen.
    engine::Vector2 size{static_cast<float>(engine::Screen::width),
                         static_cast<float>(engine::Screen::height)};
    if (const engine::GameObject* canvas = insertionCanvas)
        if (const engine::RectTransform* rt = canvas->rectTransform())
            size = {rt->rect().width, rt->rect().height};
    // On a 1920 by 1080 canvas, (0.25, -0.5) becomes (480, -540).
    return {originalPos.x * size.x, originalPos.y * size.y};
}

void EndingInsertion::OnEnable() {
    EndingInsertionManager* m = manager;
    engine::GameObject* canvas = insertionCanvas;
    if (!m || !canvas || !m->zoomInTextPrefab)
        return;
    for (const EndingInsertionTextInfo& info : m->GetZoomInText(index)) {
        engine::GameObject* phrase = engine::Instantiate(*m->zoomInTextPrefab, canvas->transform());
        // The true lets the search reach inactive objects, which the copies still are here.
        auto* text = phrase->GetComponentInChildren<engine::Text>(true);
        if (text) {
            text->SetText(info.Text);
            // The cast drops the fraction: a size of 15 with multiplier 1.5 gives 22.
            text->SetFontSize(static_cast<int>(static_cast<float>(text->fontSize()) * info.SizeMultiplier));
        }
        // The delays run side by side from this moment: start times 1 and 3 show phrases at 1 s
        // and 3 s, not 1 s and 4 s.
        StartCoroutine(ActivateAfter(phrase, info.StartTime));
        const engine::Vector2 at = GetRelativePosition(info.Position);
        phrase->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        // The count is not reset, so it adds up over repeated enablings.
        ++count;
    }
}

engine::Coroutine EndingInsertion::ActivateAfter(engine::Ref<engine::GameObject> phrase, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The Ref reads null if the phrase was destroyed during the wait.
    if (engine::GameObject* shown = phrase)
        shown->SetActive(true);
}

}  // namespace game
