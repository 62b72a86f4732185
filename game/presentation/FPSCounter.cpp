/*
 * Samples the frame rate in an endless coroutine and feeds a ring of readings that decides on the
 * slow-game warning. Start settles whether this counter is needed at all, sizes the ring and only
 * then starts the coroutine. The coroutine ends by itself once the warning has been given and no
 * text is to be shown.
 */
#include "game/presentation/FPSCounter.h"

#include <cmath>
#include <numeric>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/common/Notices.h"
#include "game/common/Preferences.h"
#include "game/presentation/OptimizationManager.h"
#include "game/progress/SaveAndLoad.h"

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
    alertDisplayed = prefs::FRAME_DROP_ALERT.Get() == 1;
    // The stored flag must be read first, since this test uses it. A second counter removes
    // itself, and so does one with neither a warning left to give nor a text to show.
    if (obj || (alertDisplayed && !displayText)) {
        engine::Destroy(gameObject());
        return;
    }
    obj = gameObject();
    engine::DontDestroyOnLoad(gameObject());
    for (engine::Text* t : {fpsText.get(), animCountText.get(), AACountText.get()}) {
        if (t)
            t->gameObject()->SetActive(displayText);
    }
    // At least one slot is kept, because the coroutine takes the index modulo the ring's size.
    fpsArr.assign(static_cast<size_t>(std::max(fpsArrSize, 1)), 0);
    StartCoroutine(CountFPS());
}

engine::Coroutine FPSCounter::CountFPS() {
    for (;;) {
        if (alertDisplayed && !displayText)
            co_return;
        if (displayText) {
            animCountText->SetText(std::to_string(OptimizationManager::GetInstance(false)->AnimCount));
            AACountText->SetText(std::to_string(engine::Application::antiAliasing));
        }
        // Frames and real time are both taken before the wait and compared after it, so a late
        // wake-up doesn't distort the rate: 45 frames in 1.5 s give 30.
        int64_t frames = engine::Time::frameCount;
        double since = engine::Time::realtimeSinceStartup;
        co_await engine::WaitForSeconds(frequency);
        double elapsed = engine::Time::realtimeSinceStartup - since;
        if (elapsed <= 0.0)
            continue;  // no real time passed: nothing to measure
        // Far more real time than the wait: the game was in the background or loading, not slow.
        if (frequency > 0.0f && elapsed > STALL_FACTOR * frequency)
            continue;
        int fps =
            static_cast<int>(std::lround(static_cast<double>(engine::Time::frameCount - frames) / elapsed));
        if (displayText)
            fpsText->SetText(std::to_string(fps));
        if (!alertDisplayed && !isLastStage) {
            fpsArr[static_cast<size_t>(index)] = fps;
            index = (index + 1) % static_cast<int>(fpsArr.size());
            written_ = std::min(written_ + 1, fpsArr.size());
            // With 20 slots the index first reaches 19 after 19 readings, so the first check
            // averages those 19; after that a check comes every 20 readings and covers the whole
            // ring.
            if (index == static_cast<int>(fpsArr.size()) - 1)
                AverageFPS(std::span(fpsArr).first(written_));
        }
    }
}

void FPSCounter::AverageFPS(std::span<const int> readings) {
    int sum = std::accumulate(readings.begin(), readings.end(), 0);
    // Comparing the sum with count times standard avoids rounding a mean: 19 readings against 20
    // need 380, so 379 warns and 380 does not.
    if (sum >= static_cast<int>(readings.size()) * fpsStandard)
        return;
    // The warning is given once per installation, so it counts as given only once it was shown.
    const std::string text = Notices::Get().GetNotiString("FRAME_DROP");
    if (text.empty()) {
        engine::Log(
            "FPSCounter - the notice table has no \"FRAME_DROP\" text; the warning waits for the next check");
        return;
    }
    Notices::Get().DisplayNotification(CloudNotificationType::NEGATIVE, text, CloudNotificationLength::LONG);
    // The stored flag silences later runs; the member stops the collecting in this one.
    prefs::FRAME_DROP_ALERT.Set(1);
    alertDisplayed = true;
}

}  // namespace game
