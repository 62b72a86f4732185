/*
 * Enters the game's component classes in the engine's TypeRegistry, pairing each class with a text
 * name, so that scene and template files can name them. The work is one flat run of calls with no
 * conditions and no state kept here. It has to run before a file that uses these names is built;
 * the scene fuzz target, for one, calls it right after RegisterEngineTypes and before it loads
 * anything.
 */
#include "game/ComponentRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "game/demo/Blinker.h"
#include "game/demo/LaunchCounter.h"
#include "game/autoplay/SandboxStageManager.h"
#include "game/input/DeleteHandle.h"
#include "game/input/GuideGrid.h"
#include "game/input/MoveHandle.h"
#include "game/input/Pivot.h"
#include "game/input/ScreenTouch.h"
#include "game/input/SetMouseStatusOnDown.h"
#include "game/input/Viewport.h"
#include "game/input/ViewportCenter.h"
#include "game/input/ViewportPanel.h"
#include "game/input/World1Camera.h"
#include "game/progress/KillPrefButton.h"
#include "game/progress/LogButton.h"
#include "game/presentation/FPSCounter.h"
#include "game/presentation/SceneFramerate.h"
#include "game/puzzle/BoxColliderItem.h"
#include "game/puzzle/CircleColliderItem.h"
#include "game/puzzle/DiamondItem.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/IsoscelesTriangleItem.h"
#include "game/puzzle/ItemOnShelf.h"
#include "game/puzzle/ItemShelf.h"
#include "game/puzzle/MainCanvas.h"
#include "game/puzzle/ParallelogramItem.h"
#include "game/puzzle/RectangularCornerItem.h"
#include "game/puzzle/RightTriangleItem.h"
#include "game/stage/StageManager.h"
#include "game/ui/CloudCanvas.h"

namespace game {

// Registration is an explicit call, so including a component's header is not enough: a new
// component needs both its include above, which gives Register the class, and a line here.
void RegisterGameTypes() {
    using engine::TypeRegistry;
    // The string is a plain literal that the compiler does not compare with the template argument.
    // Each one here spells its class name exactly, and the lines are kept in alphabetical order,
    // which makes a missing or doubled entry easy to spot.
    TypeRegistry::Register<Blinker>("Blinker");
    TypeRegistry::Register<BoxColliderItem>("BoxColliderItem");
    TypeRegistry::Register<CircleColliderItem>("CircleColliderItem");
    TypeRegistry::Register<CloudCanvas>("CloudCanvas");
    TypeRegistry::Register<DeleteHandle>("DeleteHandle");
    TypeRegistry::Register<DiamondItem>("DiamondItem");
    TypeRegistry::Register<FPSCounter>("FPSCounter");
    TypeRegistry::Register<GoalManager>("GoalManager");
    TypeRegistry::Register<GuideGrid>("GuideGrid");
    TypeRegistry::Register<IsoscelesTriangleItem>("IsoscelesTriangleItem");
    // Two different classes with similar names: swapping their strings would still compile, but
    // would tie each name to the other class.
    TypeRegistry::Register<ItemOnShelf>("ItemOnShelf");
    TypeRegistry::Register<ItemShelf>("ItemShelf");
    TypeRegistry::Register<KillPrefButton>("KillPrefButton");
    TypeRegistry::Register<LaunchCounter>("LaunchCounter");
    TypeRegistry::Register<LogButton>("LogButton");
    TypeRegistry::Register<MainCanvas>("MainCanvas");
    TypeRegistry::Register<MoveHandle>("MoveHandle");
    TypeRegistry::Register<ParallelogramItem>("ParallelogramItem");
    TypeRegistry::Register<Pivot>("Pivot");
    TypeRegistry::Register<RectangularCornerItem>("RectangularCornerItem");
    TypeRegistry::Register<RightTriangleItem>("RightTriangleItem");
    TypeRegistry::Register<SandboxStageManager>("SandboxStageManager");
    TypeRegistry::Register<SceneFramerate>("SceneFramerate");
    TypeRegistry::Register<ScreenTouch>("ScreenTouch");
    TypeRegistry::Register<SetMouseStatusOnDown>("SetMouseStatusOnDown");
    TypeRegistry::Register<StageManager>("StageManager");
    TypeRegistry::Register<Viewport>("Viewport");
    TypeRegistry::Register<ViewportCenter>("ViewportCenter");
    TypeRegistry::Register<ViewportPanel>("ViewportPanel");
    TypeRegistry::Register<World1Camera>("World1Camera");
}

}  // namespace game
