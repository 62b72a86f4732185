/*
 * Moves a board either by physics or by script, depending on boardState. SetState hands control
 * over by switching the collider and body, and LateUpdate then pulls the board toward its target
 * in the states that follow one. PaperBoardEvent drives SetState from its own object being
 * enabled.
 */
#include "game/story/PaperBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void PaperBoard::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("boardState", boardState);
    v("handTrans", handTrans);
    v("holdTrans", holdTrans);
    v("handPosInter", handPosInter);
    v("handRotInter", handRotInter);
    v("holdPosInter", holdPosInter);
    v("holdRotInter", holdRotInter);
    v("dropPosInter", dropPosInter);
    v("dropRotInter", dropRotInter);
}

void PaperBoard::Awake() {
    coll_ = GetComponent<engine::BoxCollider>();
    rigid_ = GetComponent<engine::Rigidbody>();
}

void PaperBoard::SetState(PaperBoardState state) {
    boardState = state;
    switch (state) {
        case PaperBoardState::IDLE:
        case PaperBoardState::HAND:
        case PaperBoardState::HOLD:
        case PaperBoardState::DROP: {
            // Only IDLE leaves the board to physics; in the other states a kinematic body without
            // gravity keeps the simulation from pulling against Follow.
            const bool free = state == PaperBoardState::IDLE;
            if (coll_)
                coll_->SetEnabled(free);
            if (rigid_) {
                rigid_->useGravity = free;
                rigid_->SetKinematic(!free);
            }
            break;
        }
    }
}

void PaperBoard::Follow(engine::Transform* target, float posInter, float rotInter) {
    if (!target)
        return;
    engine::Transform* t = transform();
    // Each call covers a share of the remaining gap: at 0.125, a gap of 8 becomes 7, then 6.125.
    t->SetPosition(engine::Vector3::Lerp(t->position(), target->position(), posInter));
    t->SetRotation(engine::Quaternion::Lerp(t->rotation(), target->rotation(), rotInter));
}

void PaperBoard::LateUpdate() {
    // Change the state through SetState: writing boardState alone changes what is followed here
    // but leaves the collider and body as they were.
    switch (boardState) {
        case PaperBoardState::HAND:
            Follow(handTrans, handPosInter, handRotInter);
            break;
        case PaperBoardState::HOLD:
            Follow(holdTrans, holdPosInter, holdRotInter);
            break;
        case PaperBoardState::DROP:
            // DROP still follows the hand, with its own factors; the board falls only once the
            // state becomes IDLE.
            Follow(handTrans, dropPosInter, dropRotInter);
            break;
        case PaperBoardState::IDLE:
            break;
    }
}

void PaperBoardEvent::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("state", state);
    v("board", board);
}

void PaperBoardEvent::OnEnable() {
    if (board)
        board->SetState(state);
}

}  // namespace game
