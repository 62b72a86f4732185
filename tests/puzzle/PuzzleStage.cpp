/*
 * Builds the scene in which the puzzle tests run, and the items they place in it. SetUp registers
 * the engine types and fills a temporary content root, StartStage writes the goal file and creates
 * the manager and the worlds, and Place then adds items under a world. BuildItem assembles an item
 * from its shape row and awakens it only when it is complete. The world, the clock and the
 * resource root and cache are global, so TearDown resets what one test could pass on to the next.
 */
#include "tests/puzzle/PuzzleStage.h"

#include <fstream>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/RegisterResourceTypes.h"
#include "engine/resources/Resources.h"
#include "game/puzzle/BoxColliderItem.h"
#include "game/puzzle/CircleColliderItem.h"
#include "game/puzzle/DiamondItem.h"
#include "game/puzzle/IsoscelesTriangleItem.h"
#include "game/puzzle/ParallelogramItem.h"
#include "game/puzzle/RectangularCornerItem.h"
#include "game/puzzle/RightTriangleItem.h"
#include "game/shapes/HitAreas.h"
#include "tools/stagegen/StageDesign.h"

namespace game::testing {

namespace fs = std::filesystem;
using engine::testing::SourceDir;

namespace {
// A few milliseconds of silence as a 16-bit mono WAV.
std::string ShortWav() {
    std::string s;
    // WAV numbers are little-endian, so the low byte goes first on any host; u32 writes its low
    // half first for the same reason.
    auto u16 = [&](uint32_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // At 48000 samples a second, 64 samples last about 1.3 ms. They take 128 bytes, so the RIFF
    // size field holds 36 + 128 = 164, which is the file length without its first 8 bytes.
    const uint32_t samples = 64;
    s += "RIFF";
    u32(36 + samples * 2);
    s += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, followed by one channel, the sample rate, 96000 bytes a second (48000
    // times 2), 2 bytes a frame and 16 bits a sample. These fields depend on each other and have
    // to change together.
    u16(1);
    u16(1);
    u32(48000);
    u32(96000);
    u16(2);
    u16(16);
    s += "data";
    u32(samples * 2);
    s += std::string(samples * 2, '\0');
    return s;
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes as they are on every platform. The temporary stream closes at
    // the end of the statement, so the file is complete before anything reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

engine::GameObject* Child(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

// Maps the class name in a shape row to its component. A new item class needs a branch here, or
// each row that names it throws.
void AddShape(engine::GameObject* go, const std::string& className) {
    if (className == "BoxColliderItem")
        go->AddComponent<BoxColliderItem>();
    else if (className == "CircleColliderItem")
        go->AddComponent<CircleColliderItem>();
    else if (className == "RectangularCornerItem")
        go->AddComponent<RectangularCornerItem>();
    else if (className == "DiamondItem")
        go->AddComponent<DiamondItem>();
    else if (className == "IsoscelesTriangleItem")
        go->AddComponent<IsoscelesTriangleItem>();
    else if (className == "RightTriangleItem")
        go->AddComponent<RightTriangleItem>();
    else if (className == "ParallelogramItem")
        go->AddComponent<ParallelogramItem>();
    else
        throw std::invalid_argument("no shape class " + className);
}

engine::Vector2 V(Point2 p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Adds the collider for one template hit area. Size, radius and points depend on the kind, while
// offset and enabled state belong to the common base and are set once after the switch. Each kind
// must therefore assign collider, which is dereferenced there without a check.
void AddHitArea(engine::GameObject* go, const HitArea& area) {
    engine::Collider2D* collider = nullptr;
    switch (area.kind) {
        case HitArea::Kind::BOX: {
            auto* box = go->AddComponent<engine::BoxCollider2D>();
            box->size = V(area.size);
            collider = box;
            break;
        }
        case HitArea::Kind::CIRCLE: {
            auto* circle = go->AddComponent<engine::CircleCollider2D>();
            circle->radius = static_cast<float>(area.radius);
            collider = circle;
            break;
        }
        case HitArea::Kind::POLYGON: {
            auto* polygon = go->AddComponent<engine::PolygonCollider2D>();
            // The points are appended one by one, so whatever the new component starts with is
            // cleared first.
            polygon->points.clear();
            for (const auto& p : area.points) polygon->points.push_back(V(p));
            collider = polygon;
            break;
        }
    }
    collider->offset = V(area.offset);
    collider->SetEnabled(area.enabled);
}
}  // namespace

Item* BuildItem(const ShapeRow& row, engine::Transform* parent, engine::Vector3 localPosition) {
    engine::GameObject* go = nullptr;
    {
        // While this scope is open the object is only being put together. It ends before Awaken,
        // so the item wakes with its name, scaling type and colliders already in place; the name
        // has to be set by then, because the item loads its file on waking.
        engine::World::ConstructionScope building;
        go = engine::GameObject::Create(row.name, engine::GameObject::TransformKind::RECT);
        go->tag = "ITEM";
        auto* rect = go->rectTransform();
        // With the pivot at the lower left corner, localPosition is that corner, and the shape's
        // own coordinates start from it.
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({static_cast<float>(row.Width(1)), static_cast<float>(row.Height(1))});
        // Without a parent the item stays at the top level and keeps the default layer.
        if (parent) {
            rect->SetParent(parent, false);
            go->SetLayer(parent->gameObject()->layer());
        }
        rect->SetLocalPosition(localPosition);
        for (const HitArea& area : TemplateHitAreas(row)) AddHitArea(go, area);
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        AddShape(go, row.className);
        // The shape component added just above is itself the Item, so this lookup has to come
        // after AddShape.
        Item* item = go->GetComponent<Item>();
        item->itemName = row.name;
        // A scaling type other than "OVERALL" or "VERTICAL" counts as horizontal, with no error
        // for an unknown word.
        item->scalingType = row.scalingType == "OVERALL"    ? ItemScalingType::OVERALL
                            : row.scalingType == "VERTICAL" ? ItemScalingType::VERTICAL
                                                            : ItemScalingType::HORIZONTAL;
    }
    engine::World::Get().Awaken(go);
    return go->GetComponent<Item>();
}

// A delta of 1 grows the item and -1 shrinks it. Only the axes that the scaling type allows
// receive the delta; the other axis gets 0.
void StepSize(Item& item, int delta) {
    switch (item.scalingType) {
        case ItemScalingType::OVERALL:
            item.ResizeItem(delta, delta, PivotType::RT);
            break;
        case ItemScalingType::VERTICAL:
            item.ResizeItem(0, delta, PivotType::T);
            break;
        case ItemScalingType::HORIZONTAL:
            item.ResizeItem(delta, 0, PivotType::R);
            break;
    }
}

// The types are registered before anything is loaded, and the clips are loaded last, because they
// come from the root that has just been filled and set. The shape table is read straight from the
// source tree, while the item files are copied into the test's own root.
void PuzzleStageTest::SetUp() {
    engine::RegisterResourceTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    shapes = LoadShapeTable(SourceDir() / "content" / "Shapes");
    fs::copy(SourceDir() / "content" / "Items", content.path() / "Items", fs::copy_options::recursive);
    Write(content.path() / "Sounds" / "Retro UI Sounds" / "Accept" / "ui_accept_1.wav", ShortWav());
    // Both sound files hold the same bytes, so tests can tell the two clips apart only by the clip
    // object, not by its content.
    Write(content.path() / "Sounds" / "Retro UI Sounds" / "Error" / "ui_error_4.wav", ShortWav());
    engine::Resources::SetRoot(content.path());
    achievedClip = engine::Resources::Load<engine::AudioClip>(GoalManager::SOUND_GOAL_ACHIEVED_PATH);
    failedClip = engine::Resources::Load<engine::AudioClip>(GoalManager::SOUND_GOAL_FAILED_PATH);
}

// Afterwards goals, hooks, touch and the other raw pointers of the fixture no longer point to live
// objects. Clearing the cache keeps clips from this test's temporary root out of the next test.
void PuzzleStageTest::TearDown() {
    engine::World::Get().Reset();
    engine::Time::Reset();
    engine::Resources::ClearCache();
}

void PuzzleStageTest::StartStage(const std::vector<PlacedItem>& goal) {
    ItemLibrary items(shapes);
    StartStageWithGoalText(tools::GoalFileText(goal, items));
}

// The goal file is written first, under the name that stageName gives, so it is there when the
// goal manager wants it.
void PuzzleStageTest::StartStageWithGoalText(const std::string& goalText) {
    Write(content.path() / "Stages" / "Test.txt", goalText);
    engine::GameObject* manager = nullptr;
    {
        engine::World::ConstructionScope building;
        manager = engine::GameObject::Create("Game Manager");
        hooks = manager->AddComponent<HookRecorder>();
        touch = manager->AddComponent<FakeTouch>();
        viewports = manager->AddComponent<FakeViewports>();
        // The switches are copied here, so a test sets worldsEnabled before starting the stage and
        // changes viewports->enabled after that.
        viewports->enabled = worldsEnabled;
        hints = manager->AddComponent<FakeHints>();
        goals = manager->AddComponent<GoalManager>();
        goals->stageName = "Test";
    }
    engine::World::Get().Awaken(manager);
    engine::GameObject::Create("Goal Manager ASRC")->AddComponent<engine::AudioSource>()->playOnAwake = false;
    for (int w = 2; w <= 4; ++w) {
        auto* world = engine::GameObject::Create("World" + std::to_string(w));
        // Worlds 2, 3 and 4 stand at x 40, 60 and 80, far enough apart that small items in one do
        // not overlap those in another.
        world->transform()->SetPosition({static_cast<float>(20 * w), 0, 0});
        Child("Camera", world->transform())->AddComponent<engine::Camera>();
        Child("Grid", world->transform())->AddComponent<engine::SpriteRenderer>();
    }
    for (const char* label : {"Direction Top", "Direction Left", "Direction Front"}) {
        engine::GameObject::Create(label)->AddComponent<engine::SpriteRenderer>();
    }
    // The starts run last, when the cameras, grids, labels and the sound source all exist, since
    // the goal manager makes its first check in them.
    engine::World::Get().RunStarts();
}

// The name must match exactly. The reference points into shapes and holds only as long as that
// vector is not changed.
const ShapeRow& PuzzleStageTest::Row(const std::string& itemName) const {
    for (const auto& row : shapes) {
        if (row.name == itemName)
            return row;
    }
    throw std::invalid_argument("no shape row " + itemName);
}

// Throws for a number outside 2 to 4, and also when no stage has been started yet.
engine::GameObject& PuzzleStageTest::World(int worldNum) const {
    auto* go = engine::GameObject::Find("World" + std::to_string(worldNum));
    if (!go)
        throw std::logic_error("no world " + std::to_string(worldNum));
    return *go;
}

// Needs a started stage: the result of Find is dereferenced without a check.
engine::AudioSource& PuzzleStageTest::Sound() const {
    return *engine::GameObject::Find("Goal Manager ASRC")->GetComponent<engine::AudioSource>();
}

Item* PuzzleStageTest::Place(const std::string& itemName, int world, int x, int y, int size) {
    Item* item =
        BuildItem(Row(itemName), World(world).transform(), {static_cast<float>(x), static_cast<float>(y), 0});
    item->GetComponent<engine::AudioSource>()->clip = achievedClip;  // any clip, so that its plays show
    // A new item has size 1, so size 3 takes two steps. The item reaches its size through the same
    // ResizeItem path that the tests examine.
    for (int s = 1; s < size; ++s) StepSize(*item, 1);
    return item;
}

}  // namespace game::testing
