/*
 * Pins down which callbacks a component gets, in which order and in which frame. Recorder notes
 * each callback with its object's name, the fixture's harness h advances frames with Step, and
 * TakeCalls returns the notes and empties them, so each expectation covers only what happened
 * since the last one. Hooks such as onUpdate let a test create, destroy or throw in the middle of
 * a frame.
 */
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

using Lifecycle = CoreFixture;

TEST_F(Lifecycle, AddComponentAwakesAtOnceAndStartsBeforeFirstUpdate) {
    Make("A");
    EXPECT_EQ(TakeCalls(), (Calls{"Awake A", "OnEnable A"}));
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Start A", "Update A", "LateUpdate A"}));
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Update A", "LateUpdate A"}));
}

TEST_F(Lifecycle, CallbacksRunInCreationOrderWithinEachPhase) {
    Make("A");
    Make("B");
    TakeCalls();
    h.Step();
    EXPECT_EQ(TakeCalls(),
              (Calls{"Start A", "Start B", "Update A", "Update B", "LateUpdate A", "LateUpdate B"}));
}

TEST_F(Lifecycle, InstantiateRunsAwakeAndOnEnableOfTheCopyBeforeItReturns) {
    Recorder* original = Make("A");
    h.Step();
    TakeCalls();
    GameObject* copy = Instantiate(original->gameObject());
    EXPECT_EQ(copy->name, "A(Clone)");
    EXPECT_EQ(TakeCalls(), (Calls{"Awake A(Clone)", "OnEnable A(Clone)"}));
    h.Step();
    // The original had its Start in the earlier step, so only the copy starts now; after that both
    // share each phase in creation order.
    EXPECT_EQ(TakeCalls(), (Calls{"Start A(Clone)", "Update A", "Update A(Clone)", "LateUpdate A",
                                  "LateUpdate A(Clone)"}));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsNextFrame) {
    Recorder* a = Make("A");
    a->onUpdate = [](Recorder& r) {
        // The counter already reads 1 when the hook runs in the first Update, so B is made once
        // and not again in the second frame.
        if (r.updates == 1)
            Make("B");
    };
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Awake A", "OnEnable A", "Start A", "Update A", "Awake B", "OnEnable B",
                                  "LateUpdate A"}));
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Start B", "Update A", "Update B", "LateUpdate A", "LateUpdate B"}));
}

TEST_F(Lifecycle, SetActiveRunsEnableAndDisableAtOnceThroughTheHierarchy) {
    Recorder* parent = Make("P");
    Make("C", parent->gameObject());
    h.Step();
    TakeCalls();
    parent->gameObject()->SetActive(false);
    // The parent's callbacks come before the child's, both when disabling and when enabling.
    EXPECT_EQ(TakeCalls(), (Calls{"OnDisable P", "OnDisable C"}));
    h.Step();
    EXPECT_TRUE(TakeCalls().empty()) << "inactive objects get no updates";
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"OnEnable P", "OnEnable C"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnlyWhenFirstActivated) {
    GameObject* go = GameObject::Create("A");
    // Has to come before AddComponent, which on an active object would run Awake at once.
    go->SetActive(false);
    go->AddComponent<Recorder>();
    h.Step();
    EXPECT_TRUE(TakeCalls().empty());
    go->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"Awake A", "OnEnable A"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"OnDisable A", "OnEnable A"})) << "Awake runs once";
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButGetsNoEnableStartOrUpdate) {
    GameObject* go = GameObject::Create("A");
    {
        // While this scope lives, AddComponent holds Awake back, which leaves time to disable the
        // behaviour first. The scope must close before Awaken is called.
        World::ConstructionScope building;
        go->AddComponent<Recorder>()->SetEnabled(false);
    }
    World::Get().Awaken(go);
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"Awake A"}));
    go->GetComponent<Recorder>()->SetEnabled(true);
    h.Step();
    EXPECT_EQ(TakeCalls(), (Calls{"OnEnable A", "Start A", "Update A", "LateUpdate A"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    h.Step();
    TakeCalls();
    // Destroy only marks B here, in the middle of A's Update, so B still gets its own Update and
    // LateUpdate before the frame ends.
    a->onUpdate = [b](Recorder&) { Destroy(b->gameObject()); };
    Ref<GameObject> bObject = b->gameObject();
    h.Step();
    EXPECT_EQ(TakeCalls(),
              (Calls{"Update A", "Update B", "LateUpdate A", "LateUpdate B", "OnDisable B", "OnDestroy B"}));
    EXPECT_EQ(bObject.get(), nullptr);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateEndsTheObjectAtOnce) {
    Recorder* a = Make("A");
    Recorder* b = Make("B");
    Make("Child", b->gameObject());
    h.Step();
    TakeCalls();
    // B is gone before its turn comes, so neither it nor its child gets an Update in this frame.
    // The hook would run again on the same b with each further Update of A, so only one step
    // follows.
    a->onUpdate = [b](Recorder&) { DestroyImmediate(b->gameObject()); };
    h.Step();
    // The whole subtree is disabled before any part of it gets OnDestroy, parent first in both
    // rounds.
    EXPECT_EQ(TakeCalls(), (Calls{"Update A", "OnDisable B", "OnDisable Child", "OnDestroy B",
                                  "OnDestroy Child", "LateUpdate A"}));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(Lifecycle, AnObjectCanDestroyItselfInItsOwnCallback) {
    Recorder* a = Make("A");
    a->onUpdate = [](Recorder& r) { DestroyImmediate(r.gameObject()); };
    Make("B");
    // The second step shows that the frame loop carries on after A vanished during its own Update.
    h.Step(2);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndOtherObjectsKeepUpdating) {
    // The parent is there for the log: the message must name the thrower by its full path,
    // Parent/A.
    Recorder* a = Make("A", Make("Parent")->gameObject());
    Recorder* b = Make("B");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("broken item file"); };
    h.Step(3);
    EXPECT_EQ(b->updates, 3);
    EXPECT_EQ(a->updates, 3) << "the thrower is called again next frame";
    EXPECT_EQ(h.log.Count("Exception in Update of Parent/A (Recorder): broken item file"), 3u);
}

TEST_F(Lifecycle, AComponentWhoseAwakeThrewGetsNoFurtherCallbacks) {
    GameObject* go = GameObject::Create("A");
    Recorder* broken = nullptr;
    {
        World::ConstructionScope building;
        broken = go->AddComponent<Recorder>();
        // The hook has to be in place before Awake runs, so the component is added inside a
        // construction scope and awakened afterwards.
        broken->onAwake = [](Recorder&) { throw std::logic_error("no"); };
    }
    World::Get().Awaken(go);
    Make("B");
    h.Step(2);
    EXPECT_FALSE(broken->isActiveAndEnabled());
    EXPECT_EQ(broken->updates, 0);
    Destroy(go);
    h.Step();
    EXPECT_TRUE(h.log.Contains("Exception in Awake of A (Recorder): no"));
    EXPECT_EQ(h.log.Count("A (Recorder): Awake failed, so it gets no further callbacks"), 1u);
    Calls calls = TakeCalls();
    // B's calls are mixed in with A's; only entries ending in " A" are kept. Awake A is among them
    // because the call is noted before the hook throws.
    std::erase_if(calls, [](const std::string& c) { return !c.ends_with(" A"); });
    EXPECT_EQ(calls, (Calls{"Awake A"})) << "no OnEnable, Start, Update, OnDisable or OnDestroy";
}

TEST_F(Lifecycle, DestroyedComponentIsGoneForLookupsAndRefs) {
    Recorder* a = Make("A");
    Ref<Recorder> ref = a;
    // Destroys the component alone; its object lives on and can still be found by name.
    Destroy(a);
    EXPECT_EQ(a->gameObject()->GetComponent<Recorder>(), a) << "still there until the frame ends";
    h.Step();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(GameObject::Find("A")->GetComponent<Recorder>(), nullptr);
    // A Ref to a destroyed component reads as null through get(), but throws when it is followed.
    EXPECT_THROW((void)ref->updates, MissingReferenceError);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    Recorder* a = Make("A");
    Destroy(a->gameObject(), 0.1f);
    // At 1/60 s a frame, five frames make 0.083 s and seven make 0.117 s, either side of the 0.1 s
    // delay. The sixth lands on the limit itself, where rounding could decide, so it isn't
    // checked.
    h.Step(5);  // 5/60 s
    EXPECT_NE(GameObject::Find("A"), nullptr);
    h.Step(2);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

}  // namespace
}  // namespace engine::testing
