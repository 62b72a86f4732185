#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class Behaviour;
class Component;

// Every live game object, in creation order, and the per-frame dispatch over their behaviours.
// The frame loop (engine/runtime) calls the Run* phases in the frame order; within a phase,
// callbacks run in creation order, which for loaded content is scene-file order.
//
// Structural changes made by callbacks are safe: objects created during a phase join the next
// one, destroyed objects are skipped at once and freed at the end of the frame.
class World {
public:
    static World& Get();

    // Destroys every object and scene: a fresh world (tests, shutdown).
    void Reset();

    // Scenes. The active scene receives new root objects; the kept scene holds DontDestroyOnLoad ones.
    Scene* CreateScene(std::string name, std::string path, int buildIndex);
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* keptScene();
    // Makes a root object (and so its hierarchy) part of the scene.
    void MoveToScene(GameObject* root, Scene* scene);
    // Destroys at once every object of the scene and forgets the scene.
    void UnloadScene(Scene* scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    GameObject* NewObject(std::string name, GameObject::TransformKind kind);
    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);

    // While held, new objects and components get no Awake/OnEnable: a loader builds a whole
    // hierarchy, resolves references, then calls Awaken on its root.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };
    bool constructing() const { return constructionDepth_ > 0; }
    // Runs Awake and OnEnable over the active part of the hierarchy, parents before children.
    void Awaken(GameObject* root);

    // Frame phases.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunCoroutines();
    void RunTimedCalls();
    void RunLateUpdate();
    void RunApplicationQuit();
    void FlushDestroys();
    void RunEndOfFrame();

    // Runs fn, logging an exception (as an error) with the object's path and the callback's name;
    // false when it threw.
    static bool Guarded(const Component* component, std::string_view callback,
                        const std::function<void()>& fn);
    void RunAwake(Behaviour* b);

    // Lookup over live objects in creation order.
    GameObject* FindActive(std::string_view name) const;
    template <typename Pred>
    void ForEachObject(Pred&& pred) const {
        for (const auto& o : objects_) {
            if (o->alive() && !pred(*o))
                return;
        }
    }
    size_t objectCount() const;

    // Called by GameObject, Behaviour and Transform.
    void OnComponentAdded(Component* component);
    void OnActiveChanged(GameObject* object, bool wasActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour* behaviour);
    CoroutineHandle StartCoroutine(Behaviour* owner, Coroutine routine);
    void StopCoroutine(Behaviour* owner, CoroutineHandle handle);
    void StopAllCoroutines(const Behaviour* owner);
    void AddTimedCall(Behaviour* owner, std::string method, float delay, float repeatRate);
    void CancelTimedCalls(const Behaviour* owner, const std::string* method);
    bool HasTimedCall(const Behaviour* owner, const std::string& method) const;

private:
    struct CoroutineRunner;
    struct TimedCall;

    void ActivateHierarchy(GameObject* object);
    void DeactivateHierarchy(GameObject* object);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    // Frees the memory of destroyed objects and components: only between callbacks.
    void FreeDead();
    void ResumeCoroutines(bool endOfFrame);
    void Step(CoroutineRunner& runner);
    void StepOnClock(CoroutineRunner& runner);
    // Bounds one frame's work for a sequence that waits far less than a frame (a millionth of a
    // second after a long frame); what is left of its catching up goes on in the next frame.
    static constexpr int MAX_CATCH_UP_STEPS = 10000;
    template <typename Fn>
    void ForEachBehaviour(std::string_view callback, Fn&& fn);

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* keptScene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::vector<Object*> pendingDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<CoroutineRunner>> coroutines_;
    std::vector<TimedCall> timedCalls_;
    std::vector<TimedCall> newTimedCalls_;
    uint64_t nextCoroutineId_ = 1;
    uint64_t nextTimedCallSeq_ = 0;
    int constructionDepth_ = 0;
    bool hasDead_ = false;
};

// Free functions as the mainstream engines spell them.
void Destroy(Object* object, float delay = 0.0f);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);
// A copy of the object and its hierarchy (name + "(Clone)"), placed under parent; its Awake and
// OnEnable have run when this returns. References inside the copied hierarchy point into the copy.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);

}  // namespace engine
