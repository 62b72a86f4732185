/*
 * Shows a text on a single reusable banner and tracks how long it is held. GetInstance builds the
 * banner from its prefab; DisplayNotification restarts the panel, colours and fills it, then uses
 * HoldFor to pick the animation, the length of the frame-rate raise and the end time that
 * IsShowing compares with the clock. Texts by key are fetched from CloudNotification.
 */
#include "game/ui/CloudCanvas.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "game/common/FrameRateRequests.h"
#include "game/ui/CloudNotification.h"

namespace game {

namespace {
struct Hold {
    const char* trigger;
    float seconds;
};

// The animation trigger and hold time of each length; none for a value outside them.
const Hold* HoldFor(CloudNotificationLength length) {
    static constexpr Hold holds[] = {{"Open", 3.5f}, {"Long", 5.0f}, {"Longer", 9.0f}};
    // A negative value becomes a huge size_t, so the one upper-bound test rejects it too.
    auto i = static_cast<size_t>(length);
    return i < std::size(holds) ? &holds[i] : nullptr;
}
}  // namespace

CloudCanvas* CloudCanvas::GetInstance() {
    if (!Instance) {
        auto prefab = engine::Resources::Load<engine::Prefab>("prefabs/Cloud Canvas");
        if (!prefab)
            throw std::runtime_error("The banner template prefabs/Cloud Canvas is not in the content");
        engine::GameObject* go = engine::Instantiate(*prefab);
        go->name = "Cloud Canvas";
        CloudCanvas* canvas = go->GetComponent<CloudCanvas>();
        if (!canvas)
            throw std::runtime_error("prefabs/Cloud Canvas has no CloudCanvas component");
        // Set only after the component is found, so a failed attempt leaves it unset and the next
        // call tries again.
        Instance = canvas;
        engine::DontDestroyOnLoad(go);
    }
    return Instance;
}

void CloudCanvas::DisplayNotification(CloudNotificationType type, const std::string& context,
                                      CloudNotificationLength length) {
    // Returns before the panel is touched, so a notice already on screen stays.
    if (context.empty())
        return;
    panelParent->SetActive(false);  // ends a notice on screen and rewinds its animation
    const engine::Color* tint = type == CloudNotificationType::POSITIVE   ? &positiveColor
                                : type == CloudNotificationType::IDLE     ? &idleColor
                                : type == CloudNotificationType::NEGATIVE ? &negativeColor
                                                                          : nullptr;
    // A type outside the three keeps the colours already set.
    if (tint) {
        panelImage->SetColor(*tint);
        notificationText->SetColor(*tint);
    }
    notificationText->SetText(context);
    panelParent->SetActive(true);
    // An unknown length shows the banner with no animation; it then asks for no raise either, so
    // that no raise is left without its release.
    const Hold* hold = HoldFor(length);
    if (!hold)
        return;
    FrameRateRaise notice(FramerateMode::SMOOTH);
    // Must follow the off and on above, since switching the panel off rewinds its animation.
    panelParentAnim->SetTrigger(hold->trigger);
    notice.Lower(hold->seconds);
    // The newest notice sets the end even when that is sooner: 9 seconds from time 20 gives 29,
    // then 3.5 seconds from 21 gives 24.5.
    heldUntil_ = engine::Time::unscaledTime + hold->seconds;
}

bool CloudCanvas::IsShowing() const {
    return engine::Time::unscaledTime < heldUntil_;
}

std::string CloudCanvas::GetNotiString(const std::string& key) {
    return CloudNotification::GetInstance()->GetNotiString(key);
}

void CloudCanvas::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("positiveColor", positiveColor);
    v("idleColor", idleColor);
    v("negativeColor", negativeColor);
    v("panelImage", panelImage);
    v("notificationText", notificationText);
    v("panelParent", panelParent);
    v("panelParentAnim", panelParentAnim);
}

}  // namespace game
