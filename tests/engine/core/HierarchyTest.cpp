/*
 * Builds small hierarchies of GameObjects and checks what lookups, parenting and copying make of
 * them. Each test runs on CoreFixture under the name Hierarchy; Recorder components stand as
 * things to find, and where callbacks matter their calls are collected and read back with
 * TakeCalls. Lookups are asked before and after a change, since activity, component lifetime and
 * parentage all alter the answers. The last tests copy whole objects with Instantiate and compare
 * the copy's references, flags and placement with the original's.
 */
#include "engine/core/World.h"
#include "tests/engine/core/CoreFixture.h"

namespace engine::testing {
namespace {

using Hierarchy = CoreFixture;

TEST_F(Hierarchy, GetComponentFindsDerivedTypesInAllThreeDirections) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid");
    GameObject* leaf = GameObject::Create("Leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    // Mid holds no Recorder of its own, so an answer given to Mid must have come from Leaf below
    // or Root above.
    auto* derived = leaf->AddComponent<DerivedRecorder>();
    auto* base = root->AddComponent<Recorder>();

    EXPECT_EQ(leaf->GetComponent<Recorder>(), derived);
    EXPECT_EQ(leaf->GetComponent<DerivedRecorder>(), derived);
    EXPECT_EQ(root->GetComponent<DerivedRecorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), derived);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), base) << "the object itself comes first";
    EXPECT_EQ(leaf->GetComponentInParent<DerivedRecorder>(), derived);
    EXPECT_EQ(mid->GetComponentInParent<Recorder>(), base);
    // Counts base on Root and derived on Leaf: a DerivedRecorder is a Recorder too.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);

    leaf->SetActive(false);
    // With Leaf inactive the search from Mid passes over it and ends with null, unless the
    // argument true lets inactive objects in.
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), derived);
}

// GetComponent remembers its answers per type; each change to the object's components must show.
TEST_F(Hierarchy, GetComponentAnswersFollowEveryChange) {
    // One way to change the components of an object that starts with two plain Recorders, and what
    // the lookups must answer after it.
    struct Case {
        const char* change;
        void (*apply)(GameObject*, Recorder* first);
        bool firstSurvives;
        bool derivedFound;  // what GetComponent<DerivedRecorder> answers afterwards
    };
    const Case cases[] = {
        {"a derived component added after a miss",
         [](GameObject* go, Recorder*) { go->AddComponent<DerivedRecorder>(); }, true, true},
        {"the first destroyed at once",
         [](GameObject*, Recorder* first) { World::Get().DestroyImmediate(first); }, false, false},
        {"the first destroyed at the end of the frame",
         [](GameObject*, Recorder* first) {
             // Destroy only queues the component, even with a delay of 0; FlushDestroys carries
             // the queue out. Without the flush the lookup would still find the first one.
             World::Get().Destroy(first, 0.0f);
             World::Get().FlushDestroys();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameObject* go = GameObject::Create("Holder");
        auto* first = go->AddComponent<Recorder>();
        // These two lookups come before the change on purpose: they leave a hit for Recorder and a
        // miss for DerivedRecorder to be remembered, so a stale answer would show below.
        ASSERT_EQ(go->GetComponent<Recorder>(), first);
        ASSERT_EQ(go->GetComponent<DerivedRecorder>(), nullptr);
        // The second Recorder is what the lookup must fall back to once the first is destroyed;
        // while the first lives, it keeps its place as the answer.
        auto* second = go->AddComponent<Recorder>();
        ASSERT_EQ(go->GetComponent<Recorder>(), first);
        c.apply(go, first);
        EXPECT_EQ(go->GetComponent<Recorder>(), c.firstSurvives ? first : second);
        EXPECT_EQ(go->GetComponent<DerivedRecorder>() != nullptr, c.derivedFound);
    }
}

TEST_F(Hierarchy, FindSeesActiveObjectsAndTransformFindSeesInactiveChildren) {
    GameObject* world = GameObject::Create("World1");
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetParent(world->transform());
    GameObject* grid = GameObject::Create("Grid");
    grid->transform()->SetParent(cam->transform());

    EXPECT_EQ(GameObject::Find("Camera"), cam);
    EXPECT_EQ(GameObject::Find("World1/Camera/Grid"), grid);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), cam);
    // Only the camera's own flag changes. Grid becomes inactive through its parent, so the
    // searches over the scene lose both, while the path lookup from World1's transform still
    // reaches them.
    cam->SetActive(false);
    EXPECT_EQ(GameObject::Find("Camera"), nullptr);
    EXPECT_EQ(GameObject::Find("Grid"), nullptr) << "inactive in hierarchy";
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), nullptr);
    EXPECT_EQ(world->transform()->Find("Camera/Grid"), grid->transform());
    EXPECT_EQ(world->transform()->Find("Camera/Nope"), nullptr);
    EXPECT_EQ(grid->path(), "World1/Camera/Grid");
}

TEST_F(Hierarchy, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});

    GameObject* kept = GameObject::Create("Kept");
    kept->transform()->SetPosition({1, 2, 3});
    // Passing true keeps the world placement, so the local values must absorb the parent's: under
    // a scale of 2 the local scale becomes 0.5, and lossyScale stays 1.
    kept->transform()->SetParent(parent->transform(), true);
    Vector3 p = kept->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(kept->transform()->lossyScale().x, 1, 1e-4);

    GameObject* local = GameObject::Create("Local");
    local->transform()->SetPosition({1, 0, 0});
    local->transform()->SetParent(parent->transform(), false);
    Vector3 q = local->transform()->position();  // (1,0,0) scaled by 2, turned 90 degrees, moved by 10
    // Step by step: (1,0,0) becomes (2,0,0), then (0,2,0), then (10,2,0).
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.y, 2, 1e-4);

    // Local already hangs under the parent, so this would close a loop in the hierarchy; it is
    // refused with an exception.
    EXPECT_THROW(parent->transform()->SetParent(local->transform()), std::invalid_argument);
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDisablesTheBehaviours) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    Recorder* r = Make("A");
    // Drops the Awake and OnEnable that Make caused, so that the next list holds only what the
    // move brings about.
    TakeCalls();
    r->transform()->SetParent(hidden->transform());
    EXPECT_EQ(TakeCalls(), (Calls{"OnDisable A"}));
    // A null parent makes the object a root again. Its own active flag was never touched, so
    // leaving the inactive parent is enough to enable the behaviour.
    r->transform()->SetParent(nullptr);
    EXPECT_EQ(TakeCalls(), (Calls{"OnEnable A"}));
}

// A component with references, to check that a copy points into the copied hierarchy.
class Linker : public Behaviour {
public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Recorder> recorder;
    std::vector<Ref<GameObject>> list;
    float speed = 1.0f;
    // Hands each field to the visitor under a name. A new field must be added here too, or
    // whatever walks the component through Reflect won't see it.
    void Reflect(FieldVisitor& v) override {
        v("inside", inside);
        v("outside", outside);
        v("recorder", recorder);
        v("list", list);
        v("speed", speed);
    }
};

TEST_F(Hierarchy, InstantiateCopiesFieldsAndMovesInnerReferencesToTheCopy) {
    TypeRegistry::Register<Linker>("Linker");
    GameObject* other = GameObject::Create("Other");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->transform()->SetLocalPosition({0, 3, 0});
    // Inactive on purpose: the copy has to carry the flag over, and the child's components must be
    // copied all the same.
    child->SetActive(false);
    auto* rec = child->AddComponent<Recorder>();
    rec->label = "kept";
    auto* link = root->AddComponent<Linker>();
    link->inside = child;
    link->outside = other;
    link->recorder = rec;
    // One reference into the copied hierarchy and one out of it, so each element of the list has
    // to be decided by itself.
    link->list = {child, other};
    link->speed = 4.5f;

    GameObject* copy = Instantiate(root);
    auto* copyLink = copy->GetComponent<Linker>();
    GameObject* copyChild = copy->transform()->Find("Child")->gameObject();
    EXPECT_NE(copyChild, child);
    // Child lies under the copied root, so references to it move to its counterpart; Other lies
    // outside and stays shared by original and copy.
    EXPECT_EQ(copyLink->inside.get(), copyChild);
    EXPECT_EQ(copyLink->outside.get(), other);
    EXPECT_EQ(copyLink->recorder.get(), copyChild->GetComponent<Recorder>());
    EXPECT_EQ(copyLink->list[0].get(), copyChild);
    EXPECT_EQ(copyLink->list[1].get(), other);
    EXPECT_EQ(copyLink->speed, 4.5f);
    EXPECT_EQ(copyChild->GetComponent<Recorder>()->label, "kept");
    EXPECT_FALSE(copyChild->activeSelf());
    EXPECT_EQ(copyChild->transform()->localPosition(), (Vector3{0, 3, 0}));
}

TEST_F(Hierarchy, InstantiateUnderAParentKeepsLocalValuesByDefault) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* original = GameObject::Create("O");
    original->transform()->SetPosition({1, 0, 0});
    // By default the local x of 1 is kept under a parent at 5, giving 6. With true the world x of
    // 1 is kept instead, which makes the local x -4.
    EXPECT_NEAR(Instantiate(original, parent->transform())->transform()->position().x, 6, 1e-5);
    EXPECT_NEAR(Instantiate(original, parent->transform(), true)->transform()->position().x, 1, 1e-5);
}

}  // namespace
}  // namespace engine::testing
