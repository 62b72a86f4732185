/*
 * Compares what the player has placed in each goal world with the goal grids of the stage and
 * shows the result by colour, sound and calls to the stage controller. Start gathers the helper
 * components, greys out disabled worlds, loads the goals and runs a first silent-to-the-controller
 * check for the win. Later checks enter through CheckGoalAchieved, which judges and recolours each
 * enabled world and combines the results. The last result of each world is kept in resultArray, so
 * sounds and single-goal calls follow a change and not every check.
 */
#include "game/puzzle/GoalManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/puzzle/GoalCheck.h"
#include "game/puzzle/GridFileReader.h"
#include "game/puzzle/Item.h"
#include "game/puzzle/PuzzleSeams.h"

namespace game {

namespace {
// Gives null for any other world, and the callers then leave the label untinted.
const char* DirectionLabelOf(int worldNum) {
    switch (worldNum) {
        case 2:
            return "Direction Top";
        case 3:
            return "Direction Left";
        case 4:
            return "Direction Front";
    }
    return nullptr;
}

// Accepts a null object or one without a sprite renderer and does nothing, so callers can pass a
// lookup result straight in.
void Tint(engine::GameObject* go, engine::Color color) {
    if (auto* renderer = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr)
        renderer->SetColor(color);
}

// Passes a found component through and throws for a missing one, so a wrongly built scene stops in
// Start with a message naming the part, not later at a null pointer.
template <typename T>
T* Require(const GoalManager& self, T* found, const char* what) {
    if (!found) {
        throw std::runtime_error(self.DebugName() + ": \"Game Manager\" has no " + what +
                                 "; add it to the object beside the goal manager");
    }
    return found;
}

engine::GameObject* RequireWorld(int worldNum) {
    engine::GameObject* world = engine::GameObject::Find(WorldObjectName(worldNum));
    if (!world) {
        throw std::runtime_error("Goal check: the scene has no active object \"" + WorldObjectName(worldNum) +
                                 "\"");
    }
    return world;
}
}  // namespace

// The idle colours are not listed because Start sets them from constants.
void GoalManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("stageName", stageName);
    v("achievedGridColor", achievedGridColor);
    v("achievedItemColor", achievedItemColor);
    v("achievedDirectionColor", achievedDirectionColor);
    v("disabledBackgroundColor", disabledBackgroundColor);
    v("disabledGridColor", disabledGridColor);
    v("disabledDirectionColor", disabledDirectionColor);
}

void GoalManager::Start() {
    idleGridColor = IDLE_GRID_COLOR;
    idleItemColor = IDLE_ITEM_COLOR;
    idleDirectionColor = IDLE_DIRECTION_COLOR;
    // These three are used without a null check later, so they must exist; the listener and the
    // audio source below are optional and are tested before each use.
    sm = Require(*this, gameObject()->GetComponent<PuzzleHooks>(), "stage controller (a StageManager)");
    st = Require(*this, gameObject()->GetComponent<ItemSelection>(), "touch controller");
    vp = Require(*this, gameObject()->GetComponent<GoalWorldSwitches>(), "viewports");
    hbm = gameObject()->GetComponent<SingleGoalListener>();
    if (engine::GameObject* sound = engine::GameObject::Find("Goal Manager ASRC")) {
        asrc = sound->GetComponent<engine::AudioSource>();
    }
    SOUND_GOAL_ACHIEVED = engine::Resources::Load<engine::AudioClip>(SOUND_GOAL_ACHIEVED_PATH);
    SOUND_GOAL_FAILED = engine::Resources::Load<engine::AudioClip>(SOUND_GOAL_FAILED_PATH);
    // Needs `vp` from above. CheckGoalAchieved skips disabled worlds, so its recolouring does not
    // undo these colours.
    for (int w = FIRST_GOAL_WORLD; w < FIRST_GOAL_WORLD + GOAL_WORLD_COUNT; ++w) {
        if (!vp->IsWorldEnabled(w))
            ShowWorldDisabled(w);
    }
    // The goals are cleared before loading, and both steps come before the check, which reads
    // them.
    InitializeStage();
    LoadFileAsStage(stageName);
    // Colours the worlds for the starting state without reporting a win; a world that already
    // matches is still recorded as achieved.
    CheckGoalAchieved(false, false);
}

void GoalManager::InitializeStage() {
    GoalICCArray = {};
}

void GoalManager::LoadFileAsStage(const std::string& fileName) {
    const std::string path = "Stages/" + fileName;
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    // Without a stage text the goals stay as InitializeStage left them, that is empty.
    if (!text)
        return;
    GridFileReader::Read(text->text, GridFileKind::STAGE, GoalICCArray, path,
                         GridFileReader::LoadComponentTexture);
}

bool GoalManager::CheckGoalAchieved(bool isGameOnGoing, bool shouldReport) {
    std::array<bool, GOAL_WORLD_COUNT> results{};
    for (int w = FIRST_GOAL_WORLD; w < FIRST_GOAL_WORLD + GOAL_WORLD_COUNT; ++w) {
        bool& result = results[static_cast<size_t>(GoalIndexOfWorld(w))];
        if (!vp->IsWorldEnabled(w)) {
            // A disabled world counts as achieved, so with only world 3 enabled its result alone
            // decides the win.
            result = true;
            continue;
        }
        result = CheckGoalAchievedByWorld(w, isGameOnGoing);
        // Runs on every check, not just on a change, so items placed since the last one also get
        // the world's present colour.
        ChangeColorOfWorld(w, result);
        // The listener is called at each check while the goal is met, so it can hear of the same
        // goal repeatedly.
        if (result && hbm)
            hbm->SingleGoalAchieved(GoalIndexOfWorld(w));
    }
    bool all = results[0] && results[1] && results[2];
    // The win is reported once: after it the stage is over, whatever check comes later.
    if (all && shouldReport && !st->IsGameOver())
        sm->AfterGoalAchieved();
    return all;
}

bool GoalManager::CheckGoalAchievedByWorld(int worldNum, bool isGameOnGoing) {
    engine::GameObject* world = RequireWorld(worldNum);
    const int index = GoalIndexOfWorld(worldNum);
    if (index < 0 || index >= GOAL_WORLD_COUNT) {
        throw std::out_of_range("CheckGoalAchievedByWorld(" + std::to_string(worldNum) +
                                "): goal worlds are 2, 3 and 4");
    }

    // What the placed items show, cell by cell: an item's whole position plus its sprite's.
    ItemComponentCoombination built;
    engine::Transform* worldTrans = world->transform();
    // With two children or fewer the scan is skipped and the built grid stays empty, which meets
    // only an empty goal.
    if (worldTrans->childCount() > 2) {
        // Objects destroyed this frame (a resize's old sprites, a deleted item) are already gone.
        for (engine::Transform* itemTrans : worldTrans->children()) {
            if (!itemTrans->gameObject()->alive() || itemTrans->gameObject()->tag != "ITEM")
                continue;
            engine::Vector3 ip = itemTrans->localPosition();
            for (engine::Transform* icTrans : itemTrans->children()) {
                if (!icTrans->gameObject()->alive() || icTrans->gameObject()->tag != "IC")
                    continue;
                engine::Vector3 cp = icTrans->localPosition();
                // Each part is cut towards zero before adding: an item at 2.6 with a sprite at 1.7
                // gives 2 + 1 = 3, while cutting the sum 4.3 would give 4.
                int x = static_cast<int>(std::trunc(ip.x)) + static_cast<int>(std::trunc(cp.x));
                int y = static_cast<int>(std::trunc(ip.y)) + static_cast<int>(std::trunc(cp.y));
                // GridMeetsGoal compares names alone, so the object's name must be the component
                // name and the first field can stay null.
                built.ICBPArray(x, y).ICList.emplace_back(nullptr, icTrans->gameObject()->name);
            }
        }
    }
    const bool result = GridMeetsGoal(GoalICCArray[static_cast<size_t>(index)], built);

    // A reference into resultArray, so a nested check for this world changes the same value that
    // is written at the end.
    bool& recorded = resultArray[static_cast<size_t>(index)];
    if (result != recorded) {
        engine::AudioSource* source = asrc.get();
        if (result) {
            // Outside play the achieved clip is not chosen, though the match is still handled as a
            // change.
            if (isGameOnGoing && source)
                source->clip = SOUND_GOAL_ACHIEVED;
            // Deselecting runs a goal check of its own, before this one records the change.
            if (engine::GameObject* selected = st->CurSelectedItem()) {
                Item* item = selected->GetComponent<Item>();
                if (item && item->isSelected)
                    item->SetIsSelected(false, true);
            }
            sm->AfterSingleGoalAchieved(worldNum);
        } else if (source) {
            source->clip = SOUND_GOAL_FAILED;
        }
        // Plays whatever the source holds: an unannounced match replays its last clip.
        if (source)
            source->Play();
        // Once stored, another check with the same result skips the sound, the deselection and the
        // stage call.
        recorded = result;
    }
    return result;
}

// Recolours the grid, the placed items and the direction label of one world. The label is looked
// up by name in the scene, not among the world's children.
void GoalManager::ChangeColorOfWorld(int worldNum, bool isGoalAchieved) {
    const engine::Color grid = isGoalAchieved ? achievedGridColor : idleGridColor;
    const engine::Color item = isGoalAchieved ? achievedItemColor : idleItemColor;
    const engine::Color direction = isGoalAchieved ? achievedDirectionColor : idleDirectionColor;
    engine::GameObject* world = RequireWorld(worldNum);
    for (engine::Transform* child : world->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (!go->alive())
            continue;
        if (go->name == "Grid") {
            Tint(go, grid);
        } else if (go->tag == "ITEM") {
            Item* placed = go->GetComponent<Item>();
            if (!placed)
                continue;
            // The default colour is set even for a selected item; only the tinting of its sprites
            // is skipped, so its present look stays while it is selected.
            placed->SetDefaultItemColor(item);
            if (placed->isSelected)
                continue;
            for (engine::Transform* ic : child->children()) {
                if (ic->gameObject()->tag == "IC")
                    Tint(ic->gameObject(), item);
            }
        }
    }
    if (const char* label = DirectionLabelOf(worldNum))
        Tint(engine::GameObject::Find(label), direction);
}

// Camera, grid and label are each optional here, but the world object itself must exist or
// RequireWorld throws.
void GoalManager::ShowWorldDisabled(int worldNum) {
    engine::Transform* world = RequireWorld(worldNum)->transform();
    if (engine::Transform* camera = world->Find("Camera")) {
        if (auto* view = camera->gameObject()->GetComponent<engine::Camera>())
            view->SetBackgroundColor(disabledBackgroundColor);
    }
    if (engine::Transform* grid = world->Find("Grid"))
        Tint(grid->gameObject(), disabledGridColor);
    if (const char* label = DirectionLabelOf(worldNum))
        Tint(engine::GameObject::Find(label), disabledDirectionColor);
}

}  // namespace game
