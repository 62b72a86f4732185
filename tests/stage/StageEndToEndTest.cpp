#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/StageAutoplay.h"
#include "game/progress/SaveAndLoad.h"
#include "game/shapes/ShapeTable.h"
#include "tests/stage/StageFlowFixture.h"

namespace game::testing {
namespace {

class StageEndToEnd : public StageFlowTest {};

// Stage101 from its boot to the first frame of Stage102, through the pointer: the script read tap
// by tap, both guides read, the cube built, the goal panel's next button pressed.
TEST_F(StageEndToEnd, Stage101FromItsBootToTheNextStage) {
    LoadStage("Stage101");
    StageAutoplay autoplay(*h.engine,
                           ItemLibrary(LoadShapeTable(engine::testing::SourceDir() / "content" / "Shapes")),
                           StageAutoplay::DEFAULT_FRAME_BUDGET);
    autoplay.Play();
    EXPECT_EQ(h.log.Count("Autoplay: close the guide"), 2u) << "after the story and after the first drop";
    autoplay.LeaveForNextScene();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Stage102");

    const auto records = SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(*records[0].GetStageName(), "Stage101");
    EXPECT_TRUE(records[0].GetIsCleared());
    EXPECT_EQ(records[0].GetUsedItemNum(), 3);
    EXPECT_EQ(records[0].GetTotalItemNum(), 3);
    EXPECT_GT(records[0].GetClearTime(), 1.0f);
    EXPECT_EQ(records[0].GetFirstClearTime(), records[0].GetClearTime());
    EXPECT_EQ(*records[1].GetStageName(), "Stage102");
    EXPECT_FALSE(records[1].GetIsCleared());
    EXPECT_EQ(engine::Prefs::GetString(SaveAndLoad::LATEST_PLAYED_STAGE), "Stage102");
}

}  // namespace
}  // namespace game::testing
