/*
 * Owns the game objects and scenes and drives behaviour callbacks through activation, the frame
 * phases and destruction. Callbacks may change the lists being walked, so loops that run them go
 * by index or over a copy, and removal has two steps: things are marked dead, finished or
 * cancelled at once and erased later. FlushDestroys carries out the queued destroys and then lets
 * FreeDead release the memory, so raw pointers to dead objects hold until then. Callbacks run
 * through Guarded, so one that throws is logged and the others still get their turn.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
bool inEndOfFramePass = false;  // read by coroutine waits as they suspend
}

// Held by unique_ptr because the root promise keeps a pointer to state, and Step keeps a reference
// to the runner while the resumed code may add more runners to the vector.
struct World::CoroutineRunner {
    uint64_t id;
    Ref<Behaviour> owner;
    Coroutine root;
    CoroutineState state;
    bool finished = false;
};

// due is in game seconds, on the scale of Time::time. seq grows with each call added and settles
// the order of calls due at the same moment.
struct World::TimedCall {
    Ref<Behaviour> owner;
    std::string method;
    double due;
    float repeatRate;
    uint64_t seq;
    bool cancelled = false;
};

World& World::Get() {
    // Never destroyed: an exit() (SDL's on a lost display, say) leaves main without ending the
    // engine, and the statics then go in the reverse order of their making. The registries that
    // components leave in their destructors (animators, canvases, cameras...) were made after the
    // world, so they would go first. The world ends only through Reset, while everything lives.
    static auto* world = new World();
    return *world;
}

void World::Reset() {
    // Sequences first: their frames may hold references to the objects.
    coroutines_.clear();
    timedCalls_.clear();
    newTimedCalls_.clear();
    delayedDestroys_.clear();
    pendingDestroys_.clear();
    // Only roots are destroyed here, as each takes its hierarchy along. The size is read again
    // each round, so roots created by an OnDestroy callback are reached too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go->alive() && go->transform()->parent() == nullptr)
            DestroyObjectNow(go);
    }
    hasDead_ = true;
    FreeDead();
    objects_.clear();
    behaviours_.clear();
    scenes_.clear();
    deadScenes_.clear();
    activeScene_ = nullptr;
    keptScene_ = nullptr;
    constructionDepth_ = 0;
}

Scene* World::CreateScene(std::string name, std::string path, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(Scene{std::move(name), std::move(path), buildIndex}));
    return scenes_.back().get();
}

Scene* World::keptScene() {
    if (!keptScene_)
        keptScene_ = CreateScene("DontDestroyOnLoad", "", -1);
    return keptScene_;
}

void World::MoveToScene(GameObject* root, Scene* scene) {
    if (root->transform()->parent()) {
        throw std::logic_error("MoveToScene: " + root->path() + " is not a root object");
    }
    // Only the root's own field is written. UnloadScene likewise compares it on roots alone and
    // takes the children along through DestroyObjectNow.
    root->scene_ = scene;
}

void World::UnloadScene(Scene* scene) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        if (go->alive() && go->transform()->parent() == nullptr && go->scene_ == scene)
            DestroyObjectNow(go);
    }
    // With no active scene left, the next NewObject makes an "Untitled" one unless SetActiveScene
    // is called first.
    if (activeScene_ == scene)
        activeScene_ = nullptr;
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) {
        deadScenes_.push_back(std::move(*it));  // dead objects still point at it until they are freed
        scenes_.erase(it);
    }
}

GameObject* World::NewObject(std::string name, GameObject::TransformKind kind) {
    if (!activeScene_)
        activeScene_ = CreateScene("Untitled", "", -1);
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), kind)));
    GameObject* go = objects_.back().get();
    go->scene_ = activeScene_;
    ChangeTracker::Touch();
    return go;
}

World::ConstructionScope::ConstructionScope() {
    // A counter rather than a flag, so scopes can nest: Awake stays held back until the outermost
    // one ends.
    ++World::Get().constructionDepth_;
}
World::ConstructionScope::~ConstructionScope() {
    --World::Get().constructionDepth_;
}

bool World::Guarded(const Component* component, std::string_view callback, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        LogError("Exception in " + std::string(callback) + " of " +
                 (component ? component->DebugName() : "?") + ": " + e.what());
    } catch (...) {
        LogError("Exception in " + std::string(callback) + " of " +
                 (component ? component->DebugName() : "?") + ": unknown exception");
    }
    return false;
}

void World::RunAwake(Behaviour* b) {
    // Set before the call, so an Awake that toggles its own enabled state or active object does
    // not get Awake a second time.
    b->awoken_ = true;
    if (Guarded(b, "Awake", [b] { b->Awake(); }))
        return;
    // Its later callbacks would run on a half-set-up component: it gets none.
    b->failed_ = true;
    // Awake may have started coroutines or timed calls before it threw. They must be stopped here,
    // since the passes that run them do not look at failed_.
    StopAllCoroutines(b);
    CancelTimedCalls(b, nullptr);
    Log(b->DebugName() + ": Awake failed, so it gets no further callbacks");
}

// ---- activation -------------------------------------------------------------------------------

void World::OnComponentAdded(Component* component) {
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b)
        return;
    // Listed even when Awake has to wait, because the frame phases find behaviours only through
    // this list. The position taken here is also the callback order.
    behaviours_.push_back(b);
    if (constructing() || !component->gameObject()->activeInHierarchy())
        return;
    RunAwake(b);
    // Awake may have destroyed, disabled or deactivated the component, or already brought on
    // OnEnable by toggling it, so every condition is tested afresh. The pointer still holds, as
    // destruction only marks it dead.
    if (b->enabled_ && b->alive() && b->gameObject()->activeInHierarchy() && !b->enableCalled_)
        EnableBehaviour(b);
}

void World::OnActiveChanged(GameObject* object, bool wasActiveInHierarchy) {
    ChangeTracker::Touch();
    if (constructing())
        return;
    // What counts is the effective state: switching a child on under an inactive parent gives
    // false before and after, so no callback runs.
    bool now = object->activeInHierarchy();
    if (now == wasActiveInHierarchy)
        return;
    if (now) {
        ActivateHierarchy(object);
    } else {
        DeactivateHierarchy(object);
    }
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    ChangeTracker::Touch();
    if (constructing() || !b->gameObject()->activeInHierarchy())
        return;
    // enabled_ is what was asked for and enableCalled_ is what the behaviour was last told. Acting
    // only when they differ keeps OnEnable and OnDisable from repeating when the same value is set
    // again.
    if (b->enabled_ && !b->enableCalled_) {
        // An earlier component's callback can enable this one before the activation walk gets to
        // it, so its Awake may still be due.
        if (!b->awoken_)
            RunAwake(b);
        if (b->enabled_ && b->alive())
            EnableBehaviour(b);
    } else if (!b->enabled_ && b->enableCalled_) {
        DisableBehaviour(b);
    }
}

void World::Awaken(GameObject* root) {
    // Catches up on what construction held back. The walk skips behaviours already awoken and
    // enabled, so a second call on an unchanged hierarchy runs nothing new.
    if (root->alive() && root->activeInHierarchy())
        ActivateHierarchy(root);
}

void World::EnableBehaviour(Behaviour* b) {
    if (b->failed_)
        return;
    // Set before the callback, so if OnEnable disables its own behaviour,
    // OnBehaviourEnabledChanged sees a change and runs the matching OnDisable.
    b->enableCalled_ = true;
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void World::DisableBehaviour(Behaviour* b) {
    b->enableCalled_ = false;
    Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void World::ActivateHierarchy(GameObject* go) {
    // Index loops: a callback may add components or children while we walk.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b || !b->alive())
            continue;
        // A callback of an earlier component switched the object off. The rest of the walk,
        // children included, is dropped and left to the next activation.
        if (!go->activeInHierarchy())
            return;
        if (!b->awoken_)
            RunAwake(b);
        if (b->alive() && b->enabled_ && !b->enableCalled_ && go->activeInHierarchy())
            EnableBehaviour(b);
    }
    // Works on a copy, since callbacks may reparent or add children. Each child is then checked to
    // be alive, switched on and still under this parent before going down into it.
    std::vector<Transform*> kids = go->transform_->children();
    for (Transform* t : kids) {
        GameObject* child = t->gameObject();
        if (child->alive() && child->activeSelf_ && child->transform_->parent() == go->transform_ &&
            go->activeInHierarchy()) {
            ActivateHierarchy(child);
        }
    }
}

void World::DeactivateHierarchy(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (!b || !b->alive())
            continue;
        // Deactivating an object ends its coroutines, even those of disabled behaviours, whereas
        // disabling a behaviour alone leaves them running. Timed calls are not touched and still
        // come due on an inactive object.
        StopAllCoroutines(b);
        if (b->enableCalled_)
            DisableBehaviour(b);
    }
    std::vector<Transform*> kids = go->transform_->children();
    for (Transform* t : kids) {
        GameObject* child = t->gameObject();
        // A child switched off by itself was already inactive, so its behaviours have had their
        // OnDisable.
        if (child->alive() && child->activeSelf_)
            DeactivateHierarchy(child);
    }
}

// ---- destruction ------------------------------------------------------------------------------

void World::Destroy(Object* object, float delay) {
    if (!object || !object->alive())
        return;
    if (delay > 0.0f) {
        // The due time is on the game clock: a delay of 2.5 asked for at 10.0 falls due at 12.5.
        // The Ref reads as null if the object is gone by then, and FlushDestroys drops the entry.
        delayedDestroys_.push_back({Ref<Object>(object), Time::time + static_cast<double>(delay)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyPending_)
            return;
        go->destroyPending_ = true;
    }
    // Raw pointers will do here because FreeDead runs only after this queue is drained. A
    // component may be queued twice; the alive() test in FlushDestroys skips the second entry.
    pendingDestroys_.push_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->alive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

void World::DestroyObjectNow(GameObject* root) {
    if (!root->alive())
        return;
    // OnDisable runs for the whole hierarchy before the first OnDestroy, while the links and
    // components are still in place.
    if (root->activeInHierarchy())
        DeactivateHierarchy(root);
    // Gather the hierarchy first: OnDestroy callbacks may reparent or destroy objects.
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        all.push_back(go);
        const auto& kids = go->transform_->children();
        // Pushed in reverse so that the first child is popped first: for children A and B, A and
        // all below it come before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (GameObject* go : all) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
            if (!b || !b->alive())
                continue;
            StopAllCoroutines(b);
            CancelTimedCalls(b, nullptr);
            // A behaviour that never had Awake, or whose Awake threw, has nothing set up to take
            // down and gets no OnDestroy.
            if (b->awoken_ && !b->failed_)
                Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    }
    root->transform_->DetachFromParent();
    // Marking waits until the OnDestroy calls are over, so during them the callbacks still find
    // the rest of the hierarchy alive.
    for (GameObject* go : all) {
        for (auto& c : go->components_) c->MarkDead();
        go->lookups_.clear();
        go->MarkDead();
    }
    hasDead_ = true;
    ChangeTracker::Touch();
}

void World::DestroyComponentNow(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        throw std::logic_error("Destroy: the transform of " + c->gameObject()->path() +
                               " cannot be removed; destroy the object instead");
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopAllCoroutines(b);
        CancelTimedCalls(b, nullptr);
        if (b->enableCalled_)
            DisableBehaviour(b);
        if (b->awoken_ && !b->failed_)
            Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    c->MarkDead();
    c->gameObject_->lookups_.clear();
    hasDead_ = true;
    ChangeTracker::Touch();
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive())
        return;
    // The scene is set on the root, so passing a child keeps the whole hierarchy it belongs to.
    object->transform_->root()->gameObject()->scene_ = keptScene();
}

void World::FreeDead() {
    if (!hasDead_)
        return;
    hasDead_ = false;
    // Must come before components and objects are freed: these are raw pointers to components the
    // objects own, and alive() would otherwise read freed memory.
    std::erase_if(behaviours_, [](Behaviour* b) { return !b->alive(); });
    for (auto& o : objects_) {
        if (o->alive())
            std::erase_if(o->components_, [](const auto& c) { return !c->alive(); });
    }
    std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
    deadScenes_.clear();
}

void World::FlushDestroys() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (Time::time >= delayedDestroys_[i].due) {
            if (Object* o = delayedDestroys_[i].object.get())
                Destroy(o, 0.0f);
            // The next entry moves into slot i, so i advances only when nothing is erased.
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more: keep going until nothing is pending.
    while (!pendingDestroys_.empty()) {
        // Swapped out so that a Destroy called from OnDestroy appends to the emptied queue and not
        // to the vector being walked; the outer loop then picks it up.
        std::vector<Object*> batch;
        batch.swap(pendingDestroys_);
        for (Object* o : batch) {
            if (o->alive())
                DestroyImmediate(o);
        }
    }
    // Coroutine frames go before the objects, because they may hold references to them.
    std::erase_if(coroutines_, [](const auto& r) { return r->finished; });
    FreeDead();
}

// ---- per-frame phases -------------------------------------------------------------------------

template <typename Fn>
void World::ForEachBehaviour(std::string_view, Fn&& fn) {
    // Behaviours added during the phase wait for the next frame.
    size_t n = behaviours_.size();
    // Nothing is erased from the list during a phase, so the first n slots stay valid. Indexing is
    // still needed, as an added behaviour can make the vector reallocate.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->alive() && b->started_ && b->enableCalled_)
            fn(b);
    }
}

void World::RunStarts() {
    // Re-read the size: objects made in Start get their own Start before this frame's updates.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->alive() && !b->started_ && b->enableCalled_) {
            // Set before the call, so Start runs once even when it throws. A disabled behaviour
            // keeps the flag clear and gets Start in the first pass after it is enabled.
            b->started_ = true;
            Guarded(b, "Start", [b] { b->Start(); });
        }
    }
}

void World::RunFixedUpdate() {
    ForEachBehaviour("FixedUpdate",
                     [](Behaviour* b) { Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
}

void World::RunUpdate() {
    ForEachBehaviour("Update", [](Behaviour* b) { Guarded(b, "Update", [b] { b->Update(); }); });
}

void World::RunLateUpdate() {
    ForEachBehaviour("LateUpdate", [](Behaviour* b) { Guarded(b, "LateUpdate", [b] { b->LateUpdate(); }); });
}

void World::RunApplicationQuit() {
    ForEachBehaviour("OnApplicationQuit",
                     [](Behaviour* b) { Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

size_t World::objectCount() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->alive(); }));
}

GameObject* World::FindActive(std::string_view name) const {
    for (const auto& o : objects_) {
        // When several active objects share the name, the oldest one is returned.
        if (o->alive() && o->name == name && o->activeInHierarchy())
            return o.get();
    }
    return nullptr;
}

// ---- coroutines -------------------------------------------------------------------------------

CoroutineHandle World::StartCoroutine(Behaviour* owner, Coroutine routine) {
    // Only the object has to be active: a disabled behaviour may still start a coroutine.
    if (!owner->alive() || !owner->gameObject()->activeInHierarchy()) {
        throw std::logic_error("StartCoroutine: " + owner->DebugName() +
                               " is inactive; a coroutine can start only on an active object");
    }
    if (!routine.handle())
        throw std::invalid_argument("StartCoroutine: empty coroutine");
    auto runner = std::make_unique<CoroutineRunner>(
        CoroutineRunner{nextCoroutineId_++, Ref<Behaviour>(owner), std::move(routine), {}, false});
    // The leaf is the coroutine that gets resumed, and at the start that is the root itself.
    runner->state.leaf = runner->root.handle();
    runner->root.handle().promise().state = &runner->state;
    CoroutineRunner& r = *runner;
    coroutines_.push_back(std::move(runner));
    // The first stretch runs inside this call, up to the first wait. A routine that never waits is
    // finished before its handle is returned.
    Step(r);
    return {r.id};
}

void World::Step(CoroutineRunner& r) {
    Behaviour* owner = r.owner.get();
    Guarded(owner, "coroutine", [&r] {
        r.state.leaf.resume();
        auto root = r.root.handle();
        // The leaf is what was resumed, but the sequence ends only when the root is done. An
        // exception kept in the root's promise is thrown again here so that Guarded logs it under
        // the owner's name.
        if (root.done()) {
            r.finished = true;
            if (auto e = root.promise().exception)
                std::rethrow_exception(e);
        }
    });
}

void World::StepOnClock(CoroutineRunner& r) {
    // A sequence resumed from a timed wait runs on its own clock and catches up within the frame
    // on every wait that is already due (the rule is told at WaitForSeconds).
    for (int steps = 0; !r.finished && r.owner; ++steps) {
        // Suppose waits of 0.03 s count from the clock, the first is due at 1.03 and the frame is
        // at 1.10. The sequence resumes with the clock at 1.03, 1.06 and 1.09, then stops, as 1.12
        // is still ahead. Counting from the frame time instead would give one resume and lose the
        // rest.
        const CoroutineWait& w = r.state.leaf.promise().wait;
        const bool timed = IsTimed(w.kind);
        r.state.onClock = timed && w.seconds > 0.0;
        r.state.clockKind = w.kind;
        r.state.clock = w.until;
        // w must not be read after this: resuming can overwrite the wait or end the coroutine that
        // holds it. That is why timed is copied out beforehand.
        Step(r);
        if (r.finished || !timed || steps + 1 >= MAX_CATCH_UP_STEPS)
            return;
        const CoroutineWait& next = r.state.leaf.promise().wait;
        // A zero or negative wait ends the catching up, so it always costs a frame and cannot spin
        // here.
        if (!IsTimed(next.kind) || next.seconds <= 0.0 || next.until > ClockNow(next.kind))
            return;
    }
}

void World::StopCoroutine(Behaviour* owner, CoroutineHandle handle) {
    for (auto& r : coroutines_) {
        // Only flagged, because a coroutine may stop itself and its frame cannot be destroyed
        // while it runs. An id paired with the wrong owner is ignored.
        if (r->id == handle.id && r->owner == owner)
            r->finished = true;
    }
}

void World::StopAllCoroutines(const Behaviour* owner) {
    for (auto& r : coroutines_) {
        if (r->owner.get() == owner)
            r->finished = true;
    }
}

void World::ResumeCoroutines(bool endOfFrame) {
    detail::inEndOfFramePass = endOfFrame;
    auto frame = static_cast<uint64_t>(Time::frameCount);
    // Coroutines started during this pass already had their first step in StartCoroutine, so they
    // are left for a later pass.
    size_t n = coroutines_.size();
    for (size_t i = 0; i < n; ++i) {
        CoroutineRunner& r = *coroutines_[i];
        if (r.finished)
            continue;
        if (!r.owner) {
            r.finished = true;
            continue;
        }
        const CoroutineWait& w = r.state.leaf.promise().wait;
        bool ready = false;
        if (endOfFrame) {
            // A wait begun in an earlier phase of frame 7 resumes at the end of frame 7. One begun
            // during that end-of-frame pass has the flag set and 7 < 7 fails, so it resumes at the
            // end of frame 8.
            ready = w.kind == CoroutineWait::Kind::END_OF_FRAME &&
                    (w.suspendedFrame < frame || !w.suspendedAtEndOfFrame);
        } else if (w.suspendedFrame < frame) {
            switch (w.kind) {
                case CoroutineWait::Kind::NEXT_FRAME:
                    ready = true;
                    break;
                case CoroutineWait::Kind::GAME_SECONDS:
                    ready = Time::time >= w.until;
                    break;
                case CoroutineWait::Kind::REAL_SECONDS:
                    ready = Time::realtimeSinceStartup >= w.until;
                    break;
                case CoroutineWait::Kind::UNTIL: {
                    // If the predicate throws, ready stays false and the predicate is asked again
                    // next frame.
                    Guarded(r.owner.get(), "WaitUntil", [&] { ready = w.predicate(); });
                    break;
                }
                case CoroutineWait::Kind::END_OF_FRAME:
                    break;
            }
        }
        // The predicate may itself have stopped this coroutine, so finished is tested again.
        if (ready && !r.finished)
            StepOnClock(r);
    }
    detail::inEndOfFramePass = false;
    std::erase_if(coroutines_, [](const auto& c) { return c->finished; });
}

void World::RunCoroutines() {
    ResumeCoroutines(false);
}

void World::RunEndOfFrame() {
    ResumeCoroutines(true);
}

// ---- timed calls ------------------------------------------------------------------------------

void World::AddTimedCall(Behaviour* owner, std::string method, float delay, float repeatRate) {
    // Goes into a separate list, so timedCalls_ does not grow while RunTimedCalls is walking it.
    newTimedCalls_.push_back({Ref<Behaviour>(owner), std::move(method),
                              Time::time + static_cast<double>(delay), repeatRate, nextTimedCallSeq_++});
}

void World::CancelTimedCalls(const Behaviour* owner, const std::string* method) {
    auto cancel = [&](TimedCall& c) {
        // A null method matches every call of the owner. Calls are flagged and not erased, since
        // this may be reached from a timed call while RunTimedCalls is still indexing the list.
        if (c.owner.get() == owner && (!method || c.method == *method))
            c.cancelled = true;
    };
    std::for_each(timedCalls_.begin(), timedCalls_.end(), cancel);
    std::for_each(newTimedCalls_.begin(), newTimedCalls_.end(), cancel);
}

bool World::HasTimedCall(const Behaviour* owner, const std::string& method) const {
    auto match = [&](const TimedCall& c) {
        return !c.cancelled && c.owner.get() == owner && c.method == method;
    };
    return std::any_of(timedCalls_.begin(), timedCalls_.end(), match) ||
           std::any_of(newTimedCalls_.begin(), newTimedCalls_.end(), match);
}

void World::RunTimedCalls() {
    // Calls made before this phase take part; calls made by a timed call wait for the next frame.
    timedCalls_.insert(timedCalls_.end(), std::make_move_iterator(newTimedCalls_.begin()),
                       std::make_move_iterator(newTimedCalls_.end()));
    newTimedCalls_.clear();
    std::stable_sort(timedCalls_.begin(), timedCalls_.end(), [](const TimedCall& a, const TimedCall& b) {
        // Calls run in the order they fell due, not the order they were made: one due at 1.2 goes
        // before one due at 1.3 even if it was added later.
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    size_t n = timedCalls_.size();
    for (size_t i = 0; i < n; ++i) {
        if (timedCalls_[i].cancelled || timedCalls_[i].due > Time::time)
            continue;
        Behaviour* owner = timedCalls_[i].owner.get();
        if (!owner) {
            timedCalls_[i].cancelled = true;
            continue;
        }
        std::string method =
            timedCalls_[i].method;  // the vector may not move, but the call may cancel itself
        if (timedCalls_[i].repeatRate > 0.0f) {
            // Counts from the last due time and not from now, so lateness does not add up: due at
            // 1.0 with a rate of 0.5 and run at 1.1, the next is due at 1.5. There is one call per
            // frame at most, so after a stall the missed repeats follow over the next frames.
            timedCalls_[i].due += timedCalls_[i].repeatRate;
        } else {
            timedCalls_[i].cancelled = true;
        }
        // The entry is rescheduled or cancelled before the call, so the method can cancel its own
        // repeat, and HasTimedCall no longer counts a one-shot that is running.
        Guarded(owner, "Invoke(\"" + method + "\")", [owner, &method] { owner->CallMethod(method); });
    }
    std::erase_if(timedCalls_, [](const TimedCall& c) { return c.cancelled; });
}

// ---- free functions ---------------------------------------------------------------------------

void Destroy(Object* object, float delay) {
    World::Get().Destroy(object, delay);
}
void DestroyImmediate(Object* object) {
    World::Get().DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Get().DontDestroyOnLoad(object);
}

}  // namespace engine
