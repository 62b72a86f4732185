#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// Plays a TimelineAsset once over the objects below its own. PlayableDirector::UpdateAll (through
// AnimationSystem::Update) advances every playing director once a frame, after the animators, so a
// timeline's animation tracks win over an animator on the same object.
//
// `stopped` fires when the timeline reaches its end, when Stop() is called while it plays, and
// when the director is disabled or its object deactivated or destroyed while it plays; only the
// first two also apply the activation tracks' post-playback states and stop the audio tracks'
// sources. In the last case the objects are left as they are: they are usually going away with
// the director, and an AudioSource stops by itself when its object is deactivated.
class PlayableDirector : public Behaviour {
public:
    enum class PlayState { PAUSED, PLAYING };

    PlayableDirector();
    ~PlayableDirector() override;

    std::shared_ptr<TimelineAsset> playableAsset;
    bool playOnAwake = true;  // plays each time the director becomes enabled and active
    double time = 0.0;        // seconds into the timeline; Play starts from here
    Event<PlayableDirector*> stopped;

    // Plays from `time` (0 after a stop). Evaluates the tracks at once, so objects switched on at
    // the start are on when this returns. Does nothing while already playing.
    void Play();
    // Back to time 0, firing `stopped` if it was playing.
    void Stop();
    PlayState state() const { return state_; }
    double duration() const { return playableAsset ? playableAsset->duration : 0.0; }

    // Advances every playing director by deltaTime of game time, in creation order.
    static void UpdateAll(float deltaTime);

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float deltaTime);
    // Applies the tracks to the play interval (from, to] (from itself too on the first evaluation).
    void Evaluate(double from, double to, bool first);
    // Ends the playback: `settle` applies post-playback states and stops the audio sources.
    void Finish(bool settle);
    GameObject* Bound(const std::string& path) const;
    bool Playing(uint64_t serial) const {
        return alive() && state_ == PlayState::PLAYING && serial_ == serial;
    }

    PlayState state_ = PlayState::PAUSED;
    std::shared_ptr<TimelineAsset> playing_;  // the asset being played, even if playableAsset changes
    std::vector<Ref<GameObject>> activationTargets_;
    std::vector<bool> activeBefore_;  // per activation track, for REVERT
    std::vector<Ref<AudioSource>> startedSources_;
    uint64_t serial_ = 0;  // changes on every Play, so a step sees a restart made by an event
};

}  // namespace engine
