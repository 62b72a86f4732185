/*
 * Plays timelines by sweeping a time window over their tracks. Play pins the asset, records the
 * activation targets and runs a first Evaluate with an empty window; after that UpdateAll calls
 * Advance, which moves the window on by the frame's time. Evaluate switches objects, samples clips
 * and starts sounds, and all of these can run other code that stops or restarts the director. So
 * each step remembers serial_ and gives up once Playing(serial) turns false. Each playback ends in
 * Finish, which clears the state before it touches any object.
 */
#include "engine/anim/PlayableDirector.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
InstanceList<PlayableDirector>& Instances() {
    static InstanceList<PlayableDirector> list;
    return list;
}
}  // namespace

PlayableDirector::PlayableDirector() {
    Instances().Add(this);
}

PlayableDirector::~PlayableDirector() {
    Instances().Remove(this);
}

void PlayableDirector::Reflect(FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("playableAsset", playableAsset);
    v("playOnAwake", playOnAwake);
}

void PlayableDirector::UpdateAll(float deltaTime) {
    Instances().ForEach([deltaTime](PlayableDirector& d) {
        if (d.state_ == PlayState::PLAYING && d.isActiveAndEnabled()) {
            World::Guarded(&d, "PlayableDirector", [&] { d.Advance(deltaTime); });
        }
    });
}

void PlayableDirector::OnEnable() {
    if (playOnAwake && playableAsset)
        Play();
}

void PlayableDirector::OnDisable() {
    if (state_ == PlayState::PLAYING)
        Finish(false);
}

GameObject* PlayableDirector::Bound(const std::string& path) const {
    Transform* t = path.empty() ? transform() : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void PlayableDirector::Play() {
    if (state_ == PlayState::PLAYING)
        return;
    if (!playableAsset)
        throw std::logic_error("Play on " + DebugName() + ": no playableAsset is set");
    playing_ = playableAsset;
    state_ = PlayState::PLAYING;
    uint64_t serial = ++serial_;
    activationTargets_.clear();
    activeBefore_.clear();
    // Every track adds an entry to both vectors, even when its object is not found, because
    // Evaluate and Finish index them by track number. The active flags must be read before
    // Evaluate switches anything.
    for (const auto& track : playing_->activationTracks) {
        GameObject* go = Bound(track.path);
        activationTargets_.emplace_back(go);
        activeBefore_.push_back(go && go->activeSelf());
    }
    startedSources_.clear();
    // `time` is a public field and may hold anything: 20 on a 12 second timeline becomes 12, so
    // the tracks are evaluated once at the end and Finish follows at once.
    time = std::clamp(time, 0.0, static_cast<double>(playing_->duration));
    Evaluate(time, time, true);
    if (Playing(serial) && time >= playing_->duration)
        Finish(true);
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::PLAYING)
        Finish(true);
    time = 0.0;
}

void PlayableDirector::Advance(float deltaTime) {
    double end = playing_->duration;
    double from = time;
    // A negative step counts as 0 and the last step is cut short: from 11.9 with a step of 0.5, a
    // 12 second timeline goes to exactly 12, which ends it below.
    double to = std::min(from + static_cast<double>(std::max(0.0f, deltaTime)), end);
    uint64_t serial = serial_;
    // Set before Evaluate, so a listener reads the new time and the 0 written by a Stop from
    // inside Evaluate is not overwritten.
    time = to;
    Evaluate(from, to, false);
    if (Playing(serial) && to >= end)
        Finish(true);
}

void PlayableDirector::Evaluate(double from, double to, bool first) {
    std::shared_ptr<TimelineAsset> timeline = playing_;  // a listener or event may replace it
    uint64_t serial = serial_;
    auto playing = [this, serial] { return Playing(serial); };

    for (size_t i = 0; i < timeline->activationTracks.size(); ++i) {
        GameObject* go = activationTargets_[i];
        if (!go)
            continue;
        const auto& intervals = timeline->activationTracks[i].intervals;
        // An interval that runs to the timeline's end holds there, for "leaveAsIs" to leave it shown.
        const double duration = timeline->duration;
        go->SetActive(std::any_of(intervals.begin(), intervals.end(), [to, duration](const auto& in) {
            return in.start <= to && (to < in.end || (to >= duration && in.end >= duration));
        }));
        // Finish moves activationTargets_ away, so going on after a stop would index an empty
        // vector.
        if (!playing())
            return;
    }
    for (const auto& track : timeline->animationTracks) {
        // Window in clip time. For a track starting at 1, a step from 0.9 to 1.1 gives t0 = -0.1
        // and t1 = 0.1; the negative t0 marks the clip's start, so events at its time 0 are
        // included.
        double t0 = from - track.start;
        double t1 = to - track.start;
        const AnimationClip& clip = *track.clip;
        // Not started yet, or done and holding its last frame.
        if (t1 < 0.0 || (!first && !clip.loop && t0 >= clip.length))
            continue;
        GameObject* go = Bound(track.path);
        if (!go)
            continue;
        clip.Sample(*go, clip.ClipTime(t1));
        if (!clip.FireEvents(*go, std::max(t0, 0.0), t1, first || t0 < 0.0, playing))
            return;
    }
    for (const auto& track : timeline->audioTracks) {
        // The first window includes its own start, or a track at 0 would never play. Starting at 5
        // skips a track at 0 altogether.
        bool starts =
            first ? from <= track.start && track.start <= to : from < track.start && track.start <= to;
        if (!starts)
            continue;
        GameObject* go = Bound(track.path);
        if (!go)
            continue;
        auto* source = go->GetComponent<AudioSource>();
        if (!source) {
            Log(timeline->path + ": the audio track of \"" + track.path + "\" finds no AudioSource on " +
                go->path());
            continue;
        }
        startedSources_.emplace_back(source);
        if (track.clip)
            source->clip = track.clip;
        source->Play();
        if (!playing())
            return;
    }
}

void PlayableDirector::Finish(bool settle) {
    state_ = PlayState::PAUSED;
    time = 0.0;
    // Makes any Evaluate still on the call stack return at its next check.
    ++serial_;
    // Taken out first: a callback below may Play again and fill them anew.
    std::shared_ptr<TimelineAsset> timeline = std::move(playing_);
    std::vector<Ref<GameObject>> targets = std::move(activationTargets_);
    std::vector<bool> before = std::move(activeBefore_);
    std::vector<Ref<AudioSource>> sources = std::move(startedSources_);
    if (settle) {
        for (size_t i = 0; i < targets.size(); ++i) {
            GameObject* go = targets[i];
            if (!go)
                continue;
            switch (timeline->activationTracks[i].postPlayback) {
                case TimelineAsset::PostPlayback::REVERT:
                    go->SetActive(before[i]);
                    break;
                case TimelineAsset::PostPlayback::ACTIVE:
                    go->SetActive(true);
                    break;
                case TimelineAsset::PostPlayback::INACTIVE:
                    go->SetActive(false);
                    break;
                case TimelineAsset::PostPlayback::LEAVE_AS_IS:
                    break;
            }
        }
        for (const Ref<AudioSource>& source : sources) {
            if (AudioSource* s = source)
                s->Stop();
        }
    }
    // Last, so that listeners find the objects settled and can call Play again.
    stopped.InvokeGuarded(this, "stopped listener", this);
}

}  // namespace engine
