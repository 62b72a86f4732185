#include "game/presentation/FPSCounter.h"

#include <cmath>
#include <numeric>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/presentation/OptimizationManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/ui/CloudCanvas.h"
#include "game/ui/CloudNotification.h"

namespace game {

void FPSCounter::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("fpsText", fpsText);
    v("animCountText", animCountText);
    v("AACountText", AACountText);
    v("displayText", displayText);
    v("fpsArrSize", fpsArrSize);
    v("fpsStandard", fpsStandard);
    v("frequency", frequency);
}

void FPSCounter::Start() {
    alertDisplayed = engine::Prefs::GetInt(SaveAndLoad::FRAME_DROP_ALERT, 0) == 1;
    if (obj || (alertDisplayed && !displayText)) {
        engine::Destroy(gameObject());
        return;
    }
    obj = gameObject();
    engine::DontDestroyOnLoad(gameObject());
    for (engine::Text* t : {fpsText.get(), animCountText.get(), AACountText.get()}) {
        if (t) t->gameObject()->SetActive(displayText);
    }
    fpsArr.assign(static_cast<size_t>(std::max(fpsArrSize, 1)), 0);
    StartCoroutine(CountFPS());
}

engine::Coroutine FPSCounter::CountFPS() {
    for (;;) {
        if (alertDisplayed && !displayText) co_return;
        if (displayText) {
            animCountText->SetText(std::to_string(OptimizationManager::GetInstance(false)->AnimCount));
            AACountText->SetText(std::to_string(engine::Application::antiAliasing));
        }
        int64_t frames = engine::Time::frameCount;
        double since = engine::Time::realtimeSinceStartup;
        co_await engine::WaitForSeconds(frequency);
        double elapsed = engine::Time::realtimeSinceStartup - since;
        if (elapsed <= 0.0) continue;  // no real time passed: nothing to measure
        int fps = static_cast<int>(std::lround(static_cast<double>(engine::Time::frameCount - frames) / elapsed));
        if (displayText) fpsText->SetText(std::to_string(fps));
        if (!alertDisplayed && !isLastStage) {
            fpsArr[static_cast<size_t>(index)] = fps;
            index = (index + 1) % static_cast<int>(fpsArr.size());
            if (index == static_cast<int>(fpsArr.size()) - 1) AverageFPS(fpsArr);
        }
    }
}

void FPSCounter::AverageFPS(const std::vector<int>& readings) {
    int sum = std::accumulate(readings.begin(), readings.end(), 0);
    if (sum >= static_cast<int>(readings.size()) * fpsStandard) return;
    engine::Prefs::SetInt(SaveAndLoad::FRAME_DROP_ALERT, 1);
    alertDisplayed = true;
    CloudCanvas::GetInstance()->DisplayNotification(CloudNotificationType::NEGATIVE,
                                                    CloudNotification::GetInstance()->GetNotiString("FRAME_DROP"),
                                                    CloudNotificationLength::LONG);
}

}  // namespace game
