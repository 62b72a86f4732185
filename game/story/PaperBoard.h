#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"

namespace game {

enum class PaperBoardState { IDLE = 0, HAND = 1, HOLD = 2, DROP = 3 };

// A board a hand picks up, holds and drops: while idle it falls and rests by physics; otherwise it
// follows the hand or the holding point, smoothed.
class PaperBoard : public engine::Behaviour {
public:
    PaperBoardState boardState = PaperBoardState::IDLE;
    engine::Ref<engine::Transform> handTrans;
    engine::Ref<engine::Transform> holdTrans;
    float handPosInter = 0.125f;
    float handRotInter = 0.125f;
    float holdPosInter = 0.5f;
    float holdRotInter = 0.5f;
    float dropPosInter = 0.5f;
    float dropRotInter = 0.5f;

    void Reflect(engine::FieldVisitor& v) override;
    void SetState(PaperBoardState state);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Follow(engine::Transform* target, float posInter, float rotInter);

    engine::Ref<engine::BoxCollider> coll_;
    engine::Ref<engine::Rigidbody> rigid_;
};

// Sets its board's state each time its object is shown (an animation or timeline shows it).
class PaperBoardEvent : public engine::Behaviour {
public:
    PaperBoardState state = PaperBoardState::IDLE;
    engine::Ref<PaperBoard> board;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

}  // namespace game

template <>
struct engine::EnumNames<game::PaperBoardState> {
    static constexpr std::array<std::string_view, 4> names{"IDLE", "HAND", "HOLD", "DROP"};
};
