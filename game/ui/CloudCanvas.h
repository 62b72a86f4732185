#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CloudNotificationType.h"
#include "game/common/Notices.h"

namespace game {

// The one notification banner: shows a notice over any scene, tinted by its type, for one of three
// lengths. Made from the "prefabs/Cloud Canvas" template on first use and kept for the whole run.
// The floors below reach it as their Notices, with the texts of CloudNotification.
class CloudCanvas : public engine::Behaviour, public Notices {
public:
    static inline engine::Ref<CloudCanvas> Instance;

    engine::Color positiveColor = engine::Color::white();
    engine::Color idleColor = engine::Color::white();
    engine::Color negativeColor = engine::Color::white();
    engine::Ref<engine::Image> panelImage;
    engine::Ref<engine::Text> notificationText;
    engine::Ref<engine::GameObject> panelParent;
    engine::Ref<engine::Animator> panelParentAnim;

    static CloudCanvas* GetInstance();

    // Shows `context` at once, replacing any notice on screen; an empty text shows nothing. The
    // frame rate is raised while the notice is held.
    void DisplayNotification(CloudNotificationType type, const std::string& context,
                             CloudNotificationLength length) override;
    // CloudNotification's text for `key`.
    std::string GetNotiString(const std::string& key) override;
    // Whether a notice is held on screen now (by unscaled time).
    bool IsShowing() const;

    void Reflect(engine::FieldVisitor& v) override;

private:
    double heldUntil_ = 0.0;
};

}  // namespace game
