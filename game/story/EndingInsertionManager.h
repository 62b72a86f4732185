#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/story/EndingInsertionTextInfo.h"

namespace game {

// The phrases shown over the ending's cut-scenes, one file of them per insertion object, loaded
// when the scene starts from "Scripts\<language>\<file>".
class EndingInsertionManager : public engine::Behaviour {
public:
    std::vector<std::string> fileNameList;
    std::shared_ptr<engine::Prefab> zoomInTextPrefab;  // a UI text, inactive
    std::vector<std::vector<EndingInsertionTextInfo>> endingInsertionTextList;

    // The phrases of file `index`; none when the index names no file.
    const std::vector<EndingInsertionTextInfo>& GetZoomInText(int index) const;
    static std::vector<EndingInsertionTextInfo> LoadEndingInsertionText(const std::string& fileName);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

// On an object a timeline switches on: each time, it lays out the phrases of its file on its
// canvas, each switched on after its start time. What a phrase does once shown is its template's.
class EndingInsertion : public engine::Behaviour {
public:
    engine::Ref<EndingInsertionManager> manager;
    engine::Ref<engine::GameObject> insertionCanvas;
    int index = 0;
    int count = 0;

    // (x × width, y × height) of the screen in the canvas's units: the phrase's place from the
    // canvas centre.
    engine::Vector2 GetRelativePosition(engine::Vector2 originalPos) const;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    engine::Coroutine ActivateAfter(engine::Ref<engine::GameObject> phrase, float delay);
};

}  // namespace game
