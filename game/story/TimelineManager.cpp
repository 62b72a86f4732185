/*
 * Links a director's stop to the ending: OnEnable finds the ending, subscribes and may start
 * playback, and OnDisable unsubscribes.
 */
#include "game/story/TimelineManager.h"

#include "game/common/SceneObjects.h"
#include "game/story/EndingManager.h"

namespace game {

void TimelineManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("director", director);
    v("timelineIndex", timelineIndex);
}

void TimelineManager::OnEnable() {
    endingManager = &RequireOn<EndingManager>("Ending Manager", *this);
    engine::PlayableDirector* d = director;
    if (!d)
        return;
    engine::Ref<TimelineManager> self = this;
    // Captures a Ref and tests it at each stop, rather than relying on a raw `this`.
    listener_ = d->stopped.AddListener([self](engine::PlayableDirector* stopped) {
        TimelineManager* m = self;
        if (m && stopped == m->director.get())
            if (EndingManager* ending = m->endingManager)
                ending->OnTimelineEnd(m->timelineIndex);
    });
    // The first cut-scene is played by the ending itself; the parts after it play when shown.
    if (endingManager->cutsceneStarted && d->state() != engine::PlayableDirector::PlayState::PLAYING)
        d->Play();
}

// Each OnEnable with a director adds a listener, so without this removal showing the part again
// would report its end twice.
void TimelineManager::OnDisable() {
    if (engine::PlayableDirector* d = director)
        d->stopped.RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace game
