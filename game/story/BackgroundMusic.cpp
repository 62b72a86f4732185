/*
 * Moves the music's volume a share of the way each frame toward a full or a lowered level, both
 * based on the volume found at Start.
 */
#include "game/story/BackgroundMusic.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace game {

void BackgroundMusic::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("voiceState", voiceState);
    v("decreasingAmount", decreasingAmount);
    v("decreasingStep", decreasingStep);
    v("ASRC", ASRC);
    v("threshold", threshold);
}

void BackgroundMusic::Start() {
    initialVolume_ = ASRC->volume;
}

void BackgroundMusic::Update() {
    const bool voicePlaying = voiceState && voiceState->activeInHierarchy();
    const float level = voicePlaying ? initialVolume_ * decreasingAmount : initialVolume_;
    // With a full level of 1 and the defaults, ducking goes from 1 to 0.85, then 0.745.
    if (std::abs(ASRC->volume - level) > threshold)
        ASRC->volume += (level - ASRC->volume) * decreasingStep;
}

}  // namespace game
