/*
 * Walks through the main menu as a signed-in player: panels, dialogs, stage lists, settings,
 * guides and leaderboards. A test first stores the preferences and stage records it needs, then
 * calls Open(), because the menu is expected to show them from its start. Input goes in through
 * Tap, Back and Drag, Watch lets frames pass so that transitions can end, and the outcome is read
 * from the objects shown, the stored values, the notices and the active scene. Some tests also
 * reach into components, to feed them data or to measure their layout.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/common/Preferences.h"
#include "game/menu/ContentSelectionButton.h"
#include "game/menu/GuidePanel.h"
#include "game/menu/InnerLeaderboardPanel.h"
#include "game/menu/LeaderboardPanel.h"
#include "game/menu/LoginButton.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MainPanelButton.h"
#include "game/menu/OPTButton.h"
#include "game/menu/PlayPanel.h"
#include "game/menu/SFXButton.h"
#include "game/menu/StageScoreButton.h"
#include "game/menu/StageSelectionList.h"
#include "game/menu/StageSelectionPanel.h"
#include "game/menu/StageStatus.h"
#include "game/presentation/OptimizationManager.h"
#include "game/presentation/UICameraManager.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/StageRecords.h"

namespace game {
namespace {

using engine::Prefs;
constexpr int PANEL_FRAMES = 240;  // any panel transition at the default gaps, with room

// Signs the player in before each test and adds shortcuts for the steps that recur. The lookups
// fetch their component again at each call, so they hold after the menu scene has been loaded
// anew.
class MenuNavigation : public MainMenuScene {
protected:
    void SetUp() override {
        MainMenuScene::SetUp();
        // The sign-in is set both at the services and in the stored flag, so that the two agree
        // when the menu starts.
        services->SetSignedIn(true);
        Prefs::SetInt(SaveAndLoad::LOGGED_IN, 1);
    }
    // Returns after the transition has had its full time, so the next tap meets a panel at rest.
    void OpenPanel(const char* mainButton) {
        Tap(mainButton);
        Watch(PANEL_FRAMES);
    }
    void OpenStoryList() {
        OpenPanel("Play Button");
        Tap("Story Button");
        Watch(PANEL_FRAMES);
    }
    StageSelectionList& StoryList() { return *h.Require("Story List").GetComponent<StageSelectionList>(); }
    bool Interactable(const char* name) {
        return h.Require(name).GetComponent<engine::Button>()->interactable();
    }
    MainMenuManager& Manager() { return *h.Require("Main Menu Manager").GetComponent<MainMenuManager>(); }
    void Drag(engine::Vector2 from, engine::Vector2 to) { finger().Drag(from, from, to, 8); }
};

// The quit question sits at the bottom of the chain: a back press brings it up when no panel is
// open, and the next one takes it away without quitting. From deeper levels each press has to undo
// one level, so the test waits out the transition between presses.
TEST_F(MenuNavigation, TheBackKeyGoesBackOneLevelAndAsksBeforeQuitting) {
    Open();
    Back();
    EXPECT_NE(Shown("Close Panel"), nullptr) << "nothing open: the quit dialog";
    EXPECT_NE(Shown("Close Overlay Panel"), nullptr);
    Back();
    EXPECT_EQ(Shown("Close Panel"), nullptr) << "again: the dialog goes";
    EXPECT_FALSE(engine::Application::quitRequested);

    OpenStoryList();
    ASSERT_NE(Shown("Story List"), nullptr);
    Back();
    Watch(PANEL_FRAMES);
    EXPECT_EQ(Shown("Story List"), nullptr) << "a stage list goes back to the content choice";
    EXPECT_NE(Shown("Story Button"), nullptr);
    Back();
    Watch(PANEL_FRAMES);
    EXPECT_NE(Shown("Main Panel"), nullptr) << "the content choice goes back to the main panel";
    EXPECT_EQ(Shown("Play Panel"), nullptr);

    for (const char* button : {"Leaderboard Button", "Settings Button"}) {
        OpenPanel(button);
        EXPECT_EQ(Shown("Main Panel"), nullptr) << button;
        Back();
        Watch(PANEL_FRAMES);
        EXPECT_NE(Shown("Main Panel"), nullptr) << button;
    }

    // A guide lies two levels below the main panel, so two presses are needed: the first to the
    // sections, the second to the main panel.
    OpenPanel("HowTo Button");
    Tap("Section 1");
    Watch(30);
    ASSERT_NE(Shown("Guide 1"), nullptr);
    Back();
    Watch(30);
    EXPECT_NE(Shown("Sections"), nullptr) << "a guide goes back to its sections";
    Back();
    Watch(PANEL_FRAMES);
    EXPECT_NE(Shown("Main Panel"), nullptr);

    // Back on the main panel the press asks again, and this time the answer is the dialog's own
    // button, which makes the request.
    Back();
    Tap("Quit Button");
    EXPECT_TRUE(engine::Application::quitRequested);
}

// The menu's dialogs share one shade, which a tap takes away with the open one; the back key on the
// language dialog gives way to the quit question, and closes that in turn.
TEST_F(MenuNavigation, TheDialogsGoByTheirShadeAndTheBackKeyGivesWayToTheQuitQuestion) {
    Open();
    // Looks the camera up and reads the flag at each call, so every check sees the state of that
    // moment.
    auto blurred = [&] { return h.Require("UI Camera").GetComponent<UICameraManager>()->blur->enabled(); };
    // A point near the bottom edge that both dialogs leave free, so the tap lands on the shade
    // behind them.
    const engine::Vector2 shade{540, 60};
    Tap("Language Button");
    ASSERT_NE(Shown("Language Panel"), nullptr);
    EXPECT_NE(Shown("Close Overlay Panel"), nullptr);
    EXPECT_TRUE(blurred());
    finger().Tap(shade);
    EXPECT_EQ(Shown("Language Panel"), nullptr);
    EXPECT_EQ(Shown("Close Overlay Panel"), nullptr);
    EXPECT_FALSE(blurred());

    Tap("Language Button");
    // One press has to do both: close the language dialog and raise the question. The blur stays
    // on, since a dialog is still open.
    Back();
    EXPECT_EQ(Shown("Language Panel"), nullptr);
    EXPECT_NE(Shown("Close Panel"), nullptr) << "the quit question instead";
    EXPECT_TRUE(blurred());
    finger().Tap(shade);
    EXPECT_EQ(Shown("Close Panel"), nullptr);
    EXPECT_FALSE(blurred());
    EXPECT_FALSE(engine::Application::quitRequested);
}

// Every panel's sequences lower each raise they make: back on the main panel, with the delayed
// lowerings landed, nothing is counted as animating and the rate rests at 30.
TEST_F(MenuNavigation, EveryPanelLetsTheFrameRateRestBackOnTheMainPanel) {
    Open();
    OpenStoryList();
    // Two levels to climb: from the story list to the content choice, then to the main panel.
    for (int i = 0; i < 2; ++i) {
        Back();
        Watch(PANEL_FRAMES);
    }
    for (const char* button : {"Leaderboard Button", "Settings Button", "HowTo Button"}) {
        OpenPanel(button);
        Back();
        Watch(PANEL_FRAMES);
        ASSERT_NE(Shown("Main Panel"), nullptr) << button;
    }
    Watch(300);  // the banner's and the panels' delayed lowerings
    // A raise without its lowering would leave the count above zero, and one lowering too many
    // would push it below, so exactly zero is asked for.
    EXPECT_EQ(OptimizationManager::Instance->AnimCount, 0);
    EXPECT_EQ(engine::Application::targetFrameRate, OptimizationManager::OPT_FPS_ANDROID);
    EXPECT_TRUE(h.log.Contains(OptimizationManager::AT_REST_LOG));
}

// The logo brings its cube in through its animation and takes it along when a main button closes
// the main panel; after the ending the cube wears the all-clear colour.
TEST_F(MenuNavigation, TheLogoCubeComesAndGoesWithTheMainPanel) {
    Prefs::SetInt(SaveAndLoad::ENDING_PLAYED, 1);
    Open();
    // The pointer is kept through closing and reopening, so the test relies on the cube being
    // hidden and shown again rather than destroyed and rebuilt.
    engine::GameObject* cube = Shown("Logo Cube");
    ASSERT_NE(cube, nullptr) << "the cube shows once the logo has appeared";
    EXPECT_FLOAT_EQ(cube->transform()->localScale().x, 100.0f) << "grown to its full size";
    const engine::Color colour = cube->GetComponent<engine::SpriteRenderer>()->color();
    EXPECT_FLOAT_EQ(colour.r, 0.55f);
    EXPECT_FLOAT_EQ(colour.b, 1.0f);

    Tap("Settings Button");
    // Ten frames let the closing animation begin but not end, so its state can still be read; the
    // longer wait after it sees the cube gone.
    Watch(10);
    EXPECT_EQ(cube->GetComponent<engine::Animator>()->currentStateName(), "Close");
    Watch(PANEL_FRAMES);
    EXPECT_EQ(Shown("Logo Cube"), nullptr);

    Back();
    Watch(PANEL_FRAMES);
    ASSERT_NE(Shown("Logo Cube"), nullptr) << "back on the main panel the cube comes again";
    EXPECT_FLOAT_EQ(cube->transform()->localScale().x, 100.0f);
}

TEST_F(MenuNavigation, TheRateInvitationComesOnceAfterTheStoryAndOpensNothing) {
    Prefs::SetInt(SaveAndLoad::IS_KAV_ALL_CLEARED, 1);
    std::vector<std::string> opened;
    // The handler is global and holds a reference to the local list, which is why it is taken out
    // again before the test returns.
    engine::Application::openUrlHandler = [&](const std::string& url) { opened.push_back(url); };
    Open(60);
    EXPECT_EQ(Shown("Rate Panel"), nullptr) << "it waits two seconds";
    Watch(120);
    ASSERT_NE(Shown("Rate Panel"), nullptr);
    EXPECT_EQ(Prefs::GetInt(SaveAndLoad::RATE_POPPED_UP, -1), 1);
    Tap("Rate Button");
    EXPECT_EQ(Shown("Rate Panel"), nullptr);
    // The streamed part is evaluated just when the check fails, and the list then has a first
    // element to print.
    EXPECT_TRUE(opened.empty()) << opened.front();

    RestartRun();
    // The first run had shown the panel after 60 + 120 = 180 frames, so 240 frames without it mean
    // it stays away, not that it is late.
    Open(240);
    EXPECT_EQ(Shown("Rate Panel"), nullptr);
    engine::Application::openUrlHandler = nullptr;
}

// Takes the list through its pages by drags of chosen length, then checks where a press on an
// entry counts as a swipe and where as a tap. The steps build on each other, as the list keeps its
// page from one drag to the next; curDay counts from zero.
TEST_F(MenuNavigation, SwipesTurnPagesAndTapsOpenStages) {
    Open();
    OpenStoryList();
    StageSelectionList& list = StoryList();
    ASSERT_EQ(list.curDay, 0);
    const float w = static_cast<float>(engine::Screen::width);
    const engine::Vector2 mid = ScreenPointOfRectCentre(*h.Require("Swipe Detecting Area").transform());
    struct Case {
        float dx;
        int day;
    };
    // From day 1: short swipes do nothing, past the first page nothing, a fifth of the width turns.
    for (const Case& c :
         std::vector<Case>{{-(w / 5 - 10), 0}, {w / 5 + 10, 0}, {-(w / 5 + 10), 1}, {w / 5 + 10, 0}}) {
        // Each drag is centred on the middle of the area, half its length to either side. At a
        // width of 1080 the limit is 216: 206 does nothing and 226 turns. A negative dx moves
        // left, to the next page; a positive one goes back.
        Drag(mid - engine::Vector2{c.dx / 2, 0}, mid + engine::Vector2{c.dx / 2, 0});
        Watch(10);
        EXPECT_EQ(list.curDay, c.day) << c.dx;
    }
    auto* first = h.Require("Story List").transform()->Find("Page 1/Entry 1")->gameObject();
    auto* second = h.Require("Story List").transform()->Find("Page 1/Entry 2")->gameObject();
    // The entry has to be open for the next checks to mean anything: a press taken for a tap would
    // load its stage, so staying in the Main Scene shows that it was not.
    ASSERT_EQ(first->GetComponent<StageStatus>()->curStatus, StageCompletionStatus::UNLOCKED);
    // A press on the first entry released over the second is a swipe (too short here), not a tap.
    Drag(ScreenPointOfRectCentre(*first->transform()), ScreenPointOfRectCentre(*second->transform()));
    Watch(30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Main Scene");
    // The abandoned press must leave the entry usable, because the last tap of the test needs it.
    EXPECT_TRUE(first->GetComponent<StageStatus>()->interactable);
    const engine::Vector2 onFirst = ScreenPointOfRectCentre(*first->transform());
    // The finger keeps its height and ends at two hundredths of the width, so the drag runs to the
    // left and turns forward, from page 0 to 1.
    Drag(onFirst, {w * 0.02f, onFirst.y});  // past the entry's left edge
    Watch(10);
    EXPECT_EQ(list.curDay, 1) << "released off the entry and far enough: a swipe";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Main Scene");
    // Six swipes from page 1 reach page 7, the eighth and last.
    for (int day = 2; day < 8; ++day) {
        Drag(mid + engine::Vector2{w / 4, 0}, mid - engine::Vector2{w / 4, 0});
        Watch(5);
    }
    ASSERT_EQ(list.curDay, 7);
    Drag(mid + engine::Vector2{w / 4, 0}, mid - engine::Vector2{w / 4, 0});
    Watch(10);
    EXPECT_EQ(list.curDay, 7) << "past the last page nothing";
    engine::Input::Feed({engine::InputEvent::Kind::SCROLL, 0, {0, 1}, engine::KeyCode::ESCAPE});
    Watch(10);
    EXPECT_EQ(list.curDay, 6) << "the wheel turns back a page";

    // The wheel has left the list at page 6, so six of these seven swipes reach page 0 and the
    // seventh finds nothing before it.
    for (int day = 7; day > 0; --day) {
        Drag(mid - engine::Vector2{w / 4, 0}, mid + engine::Vector2{w / 4, 0});
        Watch(5);
    }
    ASSERT_EQ(list.curDay, 0);
    // Lets the last page turn come to rest before the entry's place on the screen is worked out
    // and tapped.
    Watch(30);
    finger().Tap(ScreenPointOfRectCentre(*first->transform()));
    Watch(120);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "StageM01") << "the day opens with its midnight";
}

// A tap on a locked entry says which stage opens it; a swipe that starts on one says nothing.
TEST_F(MenuNavigation, ATapOnALockedStageSaysWhatOpensIt) {
    Open();
    OpenStoryList();
    auto* second = h.Require("Story List").transform()->Find("Page 1/Entry 2")->gameObject();
    ASSERT_EQ(second->GetComponent<StageStatus>()->curStatus, StageCompletionStatus::LOCKED);
    const engine::Vector2 at = ScreenPointOfRectCentre(*second->transform());
    const float w = static_cast<float>(engine::Screen::width);
    // The start of the menu may have left notices of its own, and the next check asks for none at
    // all.
    notices.clear();
    Drag(at, at + engine::Vector2{w / 4, 0});  // towards the day before the first: turns nothing
    Watch(30);
    EXPECT_TRUE(notices.empty()) << notices.back();
    // The same point as before, now pressed and released in place. As the swipe came first and
    // left the list empty, the notice can be put down to this tap.
    finger().Tap(at);
    Watch(10);
    // The escapes are the UTF-8 bytes of the curly quotes. The literal is split before "Four"
    // because F is a hex digit and would otherwise be read as part of the escape.
    EXPECT_TRUE(
        Noticed("Locked. Clear \xE2\x80\x9C"
                "Four windows\xE2\x80\x9D first to open it."))
        << (notices.empty() ? "no notice" : notices.back());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Main Scene");
}

// The longest pages (the last day, the extra pages: seven stages) end above the lists' back button,
// which is shown with every page.
TEST_F(MenuNavigation, EveryStagePageEndsAboveTheListBackButton) {
    Open();
    OpenStoryList();
    auto& play = *h.Require("Play Panel").GetComponent<PlayPanel>();
    // Corner 1 is taken as the top edge of the button and corner 0 below as the bottom edge of an
    // entry, with y growing upwards.
    const float buttonTop = play.backButton->gameObject()->rectTransform()->GetWorldCorners()[1].y;
    // Goes through the lists that are not open as well: only positions are compared, so none of
    // them has to be shown or paged.
    for (StageSelectionList* list : play.stageSelListList) {
        for (int page = 0; page < list->PageCount(); ++page) {
            for (StageStatus* entry : list->stageSelectionPanelList[static_cast<size_t>(page)]->stageList) {
                EXPECT_GT(entry->gameObject()->rectTransform()->GetWorldCorners()[0].y, buttonTop)
                    << list->gameObject()->name << ", page " << page + 1 << ": " << entry->gameObject()->name;
            }
        }
    }
}

TEST_F(MenuNavigation, TheExtraContentWaitsForTheStory) {
    Open();
    OpenPanel("Play Button");
    auto* extra = h.Require("Extra Button").GetComponent<ContentSelectionButton>();
    EXPECT_FALSE(extra->isInteractive);
    EXPECT_EQ(extra->titleText->color(), extra->disabledColor);
    // Although it is not interactive, the button still answers a tap with a notice; the list
    // staying closed is what shows it locked.
    Tap("Extra Button");
    Watch(5);
    EXPECT_TRUE(Noticed("Finish the story first to open this content."));
    EXPECT_EQ(Shown("Extra List"), nullptr);
}

// In each pair the button for the current state is locked and the other can be pressed. Two
// opposite sets of stored values are opened in turn, so each button is seen both locked and free.
TEST_F(MenuNavigation, EachSettingsPairDisablesTheStateInForce) {
    struct Case {
        int loggedIn;
        int optMode;
        std::string sfx;
        std::string servicesUrl;
        bool loginOn, loginOff, optOn, optOff, sfxOn, sfxOff, onDevice,
            onServer;  // interactable after opening
    };
    // Mind the direction of OPT_MODE: 0 is the mode being on, so the second case locks the On
    // button and leaves Off free.
    const std::vector<Case> cases = {
        {1, 1, "true", "", false, true, true, false, false, true, false, true},
        {0, 0, "false", "http://127.0.0.1:8790", true, false, false, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loggedIn);
        // Each case starts a new run and writes its values before Open(), since the panel is
        // expected to show what was stored by then.
        RestartRun();
        services->SetSignedIn(c.loggedIn == 1);
        Prefs::SetInt(SaveAndLoad::LOGGED_IN, c.loggedIn);
        Prefs::SetInt(SaveAndLoad::OPT_MODE, c.optMode);
        SaveAndLoad::SaveSerialized(SaveAndLoad::ENABLE_SFX, c.sfx);
        prefs::SERVICES_URL.Set(c.servicesUrl);
        Open();
        OpenPanel("Settings Button");
        EXPECT_EQ(Interactable("Login On Button"), c.loginOn);
        EXPECT_EQ(Interactable("Login Off Button"), c.loginOff);
        EXPECT_EQ(Interactable("OPT On Button"), c.optOn);
        EXPECT_EQ(Interactable("OPT Off Button"), c.optOff);
        EXPECT_EQ(Interactable("SFX On Button"), c.sfxOn);
        EXPECT_EQ(Interactable("SFX Off Button"), c.sfxOff);
        EXPECT_EQ(Interactable("Services Device Button"), c.onDevice);
        EXPECT_EQ(Interactable("Services Shared Button"), c.onServer);
        EXPECT_EQ(Shown("SETTINGS_OPT_ON_DESC") != nullptr, c.optMode == 0)
            << "the mode in force is described";
        EXPECT_EQ(Shown("SETTINGS_OPT_OFF_DESC") != nullptr, c.optMode != 0);
    }
    // A press switches where the accounts are kept, from the next start: to the device, then the server.
    Tap("Services Device Button");
    // The presses from here on work on the menu left open by the second case, where the device
    // button was the free one.
    EXPECT_EQ(prefs::SERVICES_URL.Get(), "");
    // Has() tells a value that was stored from one that was never set, which Get() alone may not
    // show.
    EXPECT_TRUE(prefs::SERVICES_URL.Has());
    EXPECT_FALSE(Interactable("Services Device Button"));
    Watch(5);
    EXPECT_TRUE(Noticed("The accounts move there at the next start."));
    Tap("Services Shared Button");
    EXPECT_EQ(prefs::SERVICES_URL.Get(), "http://127.0.0.1:8790");
    EXPECT_TRUE(Interactable("Services Device Button"));
    EXPECT_FALSE(Interactable("Services Shared Button"));
    // Screen effects off, then a sign-in from the settings locks both buttons.
    Tap("SFX On Button");
    // The second case had stored "false", so this value comes from the tap.
    EXPECT_EQ(SaveAndLoad::LoadDeserializedValue<std::string>(SaveAndLoad::ENABLE_SFX), "true");
    EXPECT_FALSE(Interactable("SFX On Button"));
    EXPECT_TRUE(Interactable("SFX Off Button"));
    // The answer is scripted before the tap and stays pending, which keeps the sign-in under way
    // while both buttons are checked.
    services->Script(Call::SIGN_IN, Outcome::Pending());
    Tap("Login On Button");
    EXPECT_FALSE(Interactable("Login On Button"));
    EXPECT_FALSE(Interactable("Login Off Button"));
    auto* on = h.Require("Login On Button").GetComponent<LoginButton>();
    EXPECT_EQ(on->buttonText->color(), on->normalColor) << "pending: both look normal";
}

// The showcases are opened from the settings, and both ways out of them lead back to the menu.
TEST_F(MenuNavigation, ThePreviewOpensTheShowcaseAndTheShowcaseLeadsBackToTheMenu) {
    // Steps one frame at a time until the scene has the wanted name, for at most 240 frames, as
    // the length of a scene change is not fixed here. It then allows 30 frames to settle and reads
    // the name again, so a scene that was left at once does not count.
    auto arrivedIn = [&](const std::string& title) {
        for (int i = 0; i < PANEL_FRAMES && engine::SceneManager::GetActiveScene()->name != title; ++i)
            Watch(1);
        Watch(30);
        return engine::SceneManager::GetActiveScene()->name == title;
    };
    Open();
    OpenPanel("Settings Button");
    Tap("Preview Button");
    ASSERT_TRUE(arrivedIn("Effects Showcase"));
    Tap("Main Menu Button");
    ASSERT_TRUE(arrivedIn("Main Scene"));
    // The menu has been loaded anew, so its main panel gets the time to open before the settings
    // are tapped a second time.
    Watch(PANEL_FRAMES);
    OpenPanel("Settings Button");
    Tap("Preview Button");
    ASSERT_TRUE(arrivedIn("Effects Showcase"));
    Back();
    EXPECT_TRUE(arrivedIn("Main Scene")) << "the back key";
}

TEST_F(MenuNavigation, AGuidePagesThroughItsPagesAndReturnsToItsSections) {
    Open();
    OpenPanel("HowTo Button");
    Tap("Section 1");
    Watch(10);
    struct Page {
        bool prev, next, done, back;
    };
    // The first page has nothing before it, and the last swaps next and the way back for done. The
    // middle page is the one that offers both directions.
    const std::vector<Page> pages = {
        {false, true, false, true}, {true, true, false, true}, {true, false, true, false}};
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(Shown("HOWTO_1_" + std::to_string(p + 1)), nullptr);
        EXPECT_EQ(Shown("Prev Button") != nullptr, pages[p].prev);
        EXPECT_EQ(Shown("Next Button") != nullptr, pages[p].next);
        EXPECT_EQ(Shown("Done Button") != nullptr, pages[p].done);
        EXPECT_EQ(Shown("Guide Back Button") != nullptr, pages[p].back);
        // Next is pressed between pages but not after the last, so the loop ends on page 3 and the
        // Prev press below leads to page 2.
        if (p + 1 < pages.size()) {
            Tap("Next Button");
            Watch(2);
        }
    }
    Tap("Prev Button");
    Watch(2);
    EXPECT_NE(Shown("HOWTO_1_2"), nullptr);
    Tap("Next Button");
    Watch(2);
    Tap("Done Button");
    Watch(10);
    EXPECT_NE(Shown("Section 1"), nullptr);
    EXPECT_EQ(Shown("Guide Area"), nullptr);
}

TEST_F(MenuNavigation, TheScoreboardShowsEveryStoryStage) {
    // Three cleared stages and one opened but not cleared; the stages without a record should read
    // like the one not cleared.
    SaveAndLoad::SaveSerialized(
        SaveAndLoad::STAGE_INFO_LIST_KEY,
        std::vector<StageInfo>{Record("Stage101").Cleared().Best(125.7f, 2).First(125.7f, 2).Total(3),
                               Record("Stage102").Cleared().Best(3600, 4).First(3600, 4).Total(5),
                               Record("Stage103").Total(1),
                               Record("Stage807").Cleared().Best(10, 1).First(10, 1).Total(2)});
    Open();
    OpenPanel("Leaderboard Button");
    struct Case {
        const char* button;
        std::string text;
    };
    // Fractions of a second are dropped, so 125.7 s shows as 2m 5s. A single stage counts its
    // minutes past the hour, so 3600 s is 60m 0s. The last story stage shows its own text instead
    // of a score.
    const std::vector<Case> cases = {{"Day 1 Scores/Stage 01", "2m 5s, 2/3"},
                                     {"Day 1 Scores/Stage 02", "60m 0s, 4/5"},
                                     {"Day 1 Scores/Stage 03", "Not Completed"},
                                     {"Day 8 Scores/Stage 07", "Ending!!"},
                                     {"Day 2 Scores/Stage 01", "Not Completed"}};
    // The buttons are looked up by path, because names such as "Stage 01" occur again under every
    // day.
    engine::Transform* face = h.Require("Scoreboard Face").transform();
    for (const Case& c : cases) {
        auto* button = face->Find(c.button)->gameObject()->GetComponent<StageScoreButton>();
        EXPECT_EQ(button->scoreText->text(), c.text) << c.button;
    }
    // The sum is 125.7 + 3600 + 10 = 3735.7 s, which is 1h 2m 15s, with 2 + 4 + 1 = 7 of 3 + 5 + 2
    // = 10 items. Stage103 is not cleared and adds nothing, while the ending stage counts although
    // its button shows no score.
    EXPECT_EQ(h.Require("Total Score").GetComponent<engine::Text>()->text(), "Total Score: 1h 2m 15s, 7/10");
    // A cleared stage's pop-up opens on a tap and closes at the next press anywhere.
    Tap("Stage 01");
    Watch(2);
    EXPECT_NE(Shown("Score Pop-up"), nullptr);
    finger().Tap({10, 10});
    Watch(2);
    EXPECT_EQ(Shown("Score Pop-up"), nullptr);
}

// The panel's back button shows on both faces; from the online leaderboard it returns to the main
// panel as from the scoreboard, and the panel opens again on the scoreboard, whose taps close pop-ups.
TEST_F(MenuNavigation, BackFromTheOnlineLeaderboardReturnsToTheMainPanel) {
    SaveAndLoad::SaveSerialized(
        SaveAndLoad::STAGE_INFO_LIST_KEY,
        std::vector<StageInfo>{Record("Stage101").Cleared().Best(30, 2).First(30, 2).Total(3)});
    Open();
    OpenPanel("Leaderboard Button");
    auto* panel = h.Require("Leaderboard Panel").GetComponent<LeaderboardPanel>();
    // The panel is already open by now, so its score buttons are set up once more after the mode
    // has been changed.
    panel->testMode = true;
    panel->InitializeScoreButtons();
    Tap("Inner Leaderboard Button");
    Watch(PANEL_FRAMES);
    ASSERT_NE(Shown("Leaderboard Face"), nullptr);
    Tap("Back Button");
    Watch(PANEL_FRAMES);
    EXPECT_NE(Shown("Main Panel"), nullptr);
    EXPECT_EQ(Shown("Leaderboard Panel"), nullptr);
    Watch(300);  // the delayed lowerings
    EXPECT_EQ(OptimizationManager::Instance->AnimCount, 0) << "the closing sequence ran to its end";

    OpenPanel("Leaderboard Button");
    // The panel was left on its other face, so this checks that opening it again does not bring
    // that face back.
    EXPECT_NE(Shown("Scoreboard Face"), nullptr);
    EXPECT_EQ(Shown("Leaderboard Face"), nullptr);
    Tap("Stage 01");
    Watch(2);
    ASSERT_NE(Shown("Score Pop-up"), nullptr);
    finger().Tap({10, 10});
    Watch(2);
    EXPECT_EQ(Shown("Score Pop-up"), nullptr);
    Back();
    Watch(PANEL_FRAMES);
    EXPECT_NE(Shown("Main Panel"), nullptr);
    // The press has to be used up by the panel; if it also reached the quit question, it would
    // have been handled twice.
    EXPECT_EQ(Shown("Close Panel"), nullptr);
}

// Hands a page of scores straight to the panel's callback, so neither the services nor an open
// panel are involved, and then reads the rows it made.
TEST_F(MenuNavigation, LeaderboardRowsLayOutOnePerScoreInRankOrder) {
    Open();
    auto* panel =
        h.Require("Menu Canvas").transform()->Find("Leaderboard Panel/Leaderboard Face")->gameObject();
    auto* inner = panel->GetComponent<InnerLeaderboardPanel>();
    ScorePage page;
    page.valid = true;
    // Out of order, with two players sharing rank 1. Below, profiles are given for a and c but not
    // for b and z, whose rows must read UNKNOWN.
    page.scores = {{3, "c", 480000100}, {1, "a", 470000100}, {1, "b", 469000100}, {9, "z", 490000100}};
    inner->OnUsersLoaded(LeaderboardType::FIRST_PLAY, page,
                         std::vector<PlayerProfile>{{"a", "Ada"}, {"c", "Cy"}});
    engine::Transform* content = inner->fpContent;
    ASSERT_EQ(content->childCount(), 4);
    std::vector<std::string> ranks;
    float lastY = InnerLeaderboardPanel::ROW_HEIGHT;  // the first row at the top
    for (engine::Transform* row : content->children()) {
        ranks.push_back(row->Find("Rank")->gameObject()->GetComponent<engine::Text>()->text() + " " +
                        row->Find("User Name")->gameObject()->GetComponent<engine::Text>()->text());
        const float y = row->gameObject()->rectTransform()->anchoredPosition().y;
        // y falls towards the bottom, so each row has to lie at least one row height below the one
        // before, with half a unit of tolerance. Starting from ROW_HEIGHT makes the limit for the
        // first row 0.5.
        EXPECT_LE(y, lastY - InnerLeaderboardPanel::ROW_HEIGHT + 0.5f) << "rows do not overlap";
        lastY = y;
    }
    EXPECT_EQ(ranks, (std::vector<std::string>{"1 Ada", "1 UNKNOWN", "3 Cy", "9 UNKNOWN"}));
    // Child 1 is player b with 469 items; among equal ranks the rows keep the order of the page.
    EXPECT_TRUE(content->GetChild(1)->Find("UNUSUAL_DATA")->gameObject()->activeSelf())
        << "469 items is unusual";
    ASSERT_TRUE(inner->fpWarningText && inner->fpMyInnerPanel && inner->fpMyRank);
    EXPECT_TRUE(inner->fpWarningText->activeSelf()) << "no score of the player's own: the warning shows";
    EXPECT_FALSE(inner->fpMyInnerPanel->activeSelf());

    // The player's own rank differs on purpose from the 1 in the row of the same player, so the 2
    // below can come only from playerScore. It is a second load on the same panel, and what the
    // first one showed has to be switched over.
    page.playerScore = ScoreEntry{2, "a", 470000100};
    inner->OnUsersLoaded(LeaderboardType::FIRST_PLAY, page, std::vector<PlayerProfile>{{"a", "Ada"}});
    EXPECT_FALSE(inner->fpWarningText->activeSelf()) << "the player's own score replaces the warning";
    EXPECT_TRUE(inner->fpMyInnerPanel->activeSelf());
    EXPECT_EQ(inner->fpMyRank->text(), "2");
}

TEST_F(MenuNavigation, AnAllClearedStoryOpensOnTheLatestPlayedDay) {
    std::vector<StageInfo> all;
    // Stages per day; they add up to 6 + 5 + 3 + 7 + 3 + 7 + 7 + 7 = 45, the figure expected on
    // the story button.
    const int days[] = {6, 5, 3, 7, 3, 7, 7, 7};
    for (int d = 1; d <= 8; ++d)
        for (int e = 1; e <= days[d - 1]; ++e)
            all.push_back(Record("Stage" + std::to_string(d) + "0" + std::to_string(e))
                              .Cleared()
                              .Best(30, 2)
                              .First(30, 2)
                              .Total(3));
    SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, all);
    Prefs::SetString(SaveAndLoad::LATEST_PLAYED_STAGE, "StageM05");
    Open();
    OpenStoryList();
    // Day 5 is index 4, while the object names used below count pages from one.
    EXPECT_EQ(StoryList().curDay, 4);
    // The test stores no such flag itself, so the 1 has to come from the menu working through the
    // records.
    EXPECT_EQ(Prefs::GetInt(SaveAndLoad::IS_KAV_ALL_CLEARED, 0), 1);
    auto* story = h.Require("Play Panel").transform()->Find("Story Button")->gameObject();
    EXPECT_EQ(story->GetComponent<ContentSelectionButton>()->completionRate->text(), "45/45");
    auto* score = StoryList().transform()->Find("Page 5/Entry 2/Score")->gameObject();
    // The leading bytes are the UTF-8 form of a box-drawing corner. The rest is the record: 30 s
    // and 2 of 3 items.
    EXPECT_EQ(score->GetComponent<engine::Text>()->text(), "\xE2\x94\x94 0m 30s, 2/3");
}

}  // namespace
}  // namespace game
