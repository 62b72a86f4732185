/*
 * Steps the ending through the first cut-scene, the credits and the second cut-scene, then records
 * it and leaves for the main scene. StartCutScene1 opens the sequence, and both timeline ends and
 * the skip button move it on through OnTimelineEnd, with lastIndex as the shared position. Leaving
 * goes through OnHomeButtonClicked, which saves the result before loading the scene. The flags
 * homeButtonClicked and resultSaved keep leaving and saving from happening twice.
 */
#include "game/story/EndingManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/presentation/FPSCounter.h"
#include "game/presentation/OptimizationManager.h"
#include "game/progress/Achievement.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/SaveAndLoad.h"
#include "game/records/StageInfo.h"
#include "game/stage/StageManager.h"
#include "game/story/Subtitles.h"
#include "game/ui/Dialog.h"
#include "game/ui/SceneLoadingCanvas.h"

namespace game {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetFog(bool on) {
    // The current fog is read and written back with one field changed, so its other settings stay
    // as they are.
    engine::Fog fog = engine::RenderSettings::fog();
    fog.enabled = on;
    engine::RenderSettings::SetFog(fog);
}

void RequestFramerate(FramerateMode mode) {
    OptimizationManager::GetInstance(false)->ChangeFramerate(mode, -1, true);
}

void SetLastStage(bool isLast) {
    // The counter is reached through a static reference and may be absent, in which case nothing
    // is marked.
    if (engine::GameObject* counter = FPSCounter::obj)
        if (auto* fps = counter->GetComponent<FPSCounter>())
            fps->isLastStage = isLast;
}

void StopTakingClicks(engine::GameObject* object) {
    if (object)
        if (auto* button = object->GetComponent<engine::Button>())
            button->SetInteractable(false);
}

}  // namespace

void EndingManager::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("inGame", inGame);
    v("cutSceneHead", cutSceneHead);
    v("cutScene1", cutScene1);
    v("cutScene2", cutScene2);
    v("endingCredits", endingCredits);
    v("subtitlesObj1", subtitlesObj1);
    v("subtitlesObj2", subtitlesObj2);
    v("whitePanelAnim", whitePanelAnim);
    v("homeButton", homeButton);
    v("skipButton", skipButton);
    v("homePanel", homePanel);
    v("buttonASRC", buttonASRC);
    v("cutscene1Director", cutscene1Director);
    v("achievement", achievement);
    v.Method("OpenHomePanel", [this] { ChangeHomePanelStatus(true); });
    v.Method("CloseHomePanel", [this] { CloseHomePanel(true); });
    // Passing false marks an exit before the natural end, which takes the loading cover.
    // OnTimelineEnd passes true.
    v.Method("OnHomeOkButtonClicked", [this] { OnHomeButtonClicked(false); });
    v.Method("OnSkipButtonClicked", [this] { OnSkipButtonClicked(); });
}

void EndingManager::Start() {
    SetShown(inGame, true);
    SetShown(endingCredits, false);
    SetShown(cutScene1, false);
    SetShown(cutScene2, false);
    SetShown(homeButton, false);
    SetShown(skipButton, false);
    SetFog(false);
    PrepareSubtitleFont();
    SetShown(subtitlesObj1, false);
    SetShown(subtitlesObj2, false);
    SetLastStage(true);
    // The dialog's own way of closing is routed through ChangeHomePanelStatus, so
    // isHomePanelActive stays in step and the next back key opens rather than closes.
    Dialog::Of(homePanel, *this).CloseThrough(*this, [this] { ChangeHomePanelStatus(false); });
}

// The first subtitle of each style is drawn in the middle of a cut-scene: its glyphs are made now.
void EndingManager::PrepareSubtitleFont() {
    engine::GameObject* object = subtitlesObj1;
    Subtitles* subtitles = object ? object->GetComponent<Subtitles>() : nullptr;
    if (!subtitles)
        return;
    // Index 0 is the first normal string and index 1 the first italic one.
    const std::array<std::string, 2> first = subtitles->GetFirstString();
    const std::shared_ptr<engine::Font> font = subtitles->GetFont();
    auto pixels = [](const engine::Ref<engine::Text>& text) {
        const engine::Text* t = text;
        return t ? t->pixelSize() : 0;
    };
    // Glyphs are requested for a given size and style, so both must match what the subtitles will
    // be drawn with.
    font->RequestCharactersInTexture(first[0], pixels(subtitles->subtitlesTextNormal),
                                     engine::FontStyle::NORMAL);
    const engine::Text* italic = subtitles->subtitlesTextItalic;
    // Without a separate italic text, the normal text's size is used for the italic glyphs.
    font->RequestCharactersInTexture(first[1],
                                     italic ? italic->pixelSize() : pixels(subtitles->subtitlesTextNormal),
                                     engine::FontStyle::ITALIC);
}

void EndingManager::OnBackKey() {
    // The key is ignored before the first cut-scene and once the scene is being left. In between
    // it toggles the dialog.
    if (cutsceneStarted && !homeButtonClicked)
        ChangeHomePanelStatus(!isHomePanelActive);
}

void EndingManager::OnApplicationQuit() {
    // Makes OnTimelineEnd ignore timelines that stop because the application is closing.
    applicationQuit = true;
}

void EndingManager::StartCutScene1() {
    RequestFramerate(FramerateMode::SMOOTH);
    SetShown(inGame, false);
    SetShown(cutScene1, true);
    if (engine::Animator* white = whitePanelAnim)
        white->SetTrigger("Fade-out");
    SetShown(homeButton, true);
    SetShown(skipButton, true);
    SetFog(true);
    // OnTimelineEnd and OnBackKey do nothing until this is set, so it is raised before the
    // director plays.
    cutsceneStarted = true;
    // The back key is the ending's from now on, no longer the in-game stage's.
    DialogStack::Get().SetScene(*this);
    if (engine::PlayableDirector* director = cutscene1Director)
        director->Play();
}

void EndingManager::OnTimelineEnd(int index) {
    // Skipping the credits with lastIndex at 1 handles part 2 and sets lastIndex to 2. If the
    // hidden credits then report their own end, 2 is not 3 and the report is dropped.
    if (homeButtonClicked || applicationQuit || !cutsceneStarted || index != lastIndex + 1)
        return;
    // Stored before the switch hides anything, because hiding a part can stop its timeline and
    // call back in here with the same index.
    lastIndex = index;
    switch (index) {
        case 1:
            SetShown(cutScene1, false);
            // The head is hidden for the credits and shown again for the second cut-scene. Fog
            // follows the same pattern, on in the cut-scenes and off in the credits.
            SetShown(cutSceneHead, false);
            SetShown(endingCredits, true);
            SetShown(subtitlesObj1, false);
            SetFog(false);
            RequestFramerate(FramerateMode::BALANCED);
            break;
        case 2:
            SetShown(endingCredits, false);
            SetShown(cutSceneHead, true);
            SetShown(cutScene2, true);
            SetFog(true);
            RequestFramerate(FramerateMode::SMOOTH);
            break;
        case 3:
            OptimizationManager::GetInstance(true);
            OnHomeButtonClicked(true);
            break;
        default:
            break;
    }
}

void EndingManager::OnSkipButtonClicked() {
    // One skip is enough to forgo the achievement, unless the result has been saved by then. The
    // flag is not cleared again.
    skipUsed = true;
    // Positions 0, 1 and 2 end parts 1, 2 and 3. At 3 no part is left to skip.
    if (lastIndex <= 2)
        OnTimelineEnd(lastIndex + 1);
}

void EndingManager::OnHomeButtonClicked(bool isFinished) {
    if (homeButtonClicked)
        return;  // one way out: the scene change has begun
    StopTakingClicks(homeButton);
    StopTakingClicks(skipButton);
    // Raised before the saving and loading below, so a second click, a back key or a late timeline
    // end finds the exit already taken.
    homeButtonClicked = true;
    Dialog::Of(homePanel, *this).closesOnBackKey = false;  // the scene is leaving: the key does nothing
    SetLastStage(false);
    engine::Prefs::SetInt(SaveAndLoad::FIRST_TIME_OPENING_MAIN_SCENE, 0);
    // A record that cannot be saved is logged; the player still leaves.
    engine::World::Guarded(this, "SaveEndingResult", [this] { SaveEndingResult(); });
    if (isFinished)
        engine::SceneManager::LoadScene(StageManager::MAIN_SCENE_NAME);
    else
        SceneLoadingCanvas::LoadScene(StageManager::MAIN_SCENE_NAME);
}

void EndingManager::SaveEndingResult() {
    if (resultSaved)
        return;
    // Set before the work starts, so a save that fails partway is not tried again when the scene
    // is left.
    resultSaved = true;
    engine::Prefs::SetInt(SaveAndLoad::ENDING_PLAYED, 1);
    // The scene's name serves as both the record's stage name and the achievement's title.
    const std::string title = engine::SceneManager::ActiveSceneName();
    StageInfo record;
    record.SetIsCleared(true);
    record.SetStageName(title);
    record.SetTotalItemNum(0);
    record.SetUsedItemNum(0);
    record.SetClearTime(0);
    if (!skipUsed)
        if (Achievement* a = achievement)
            a->UnlockAchievement(title, 0, 0);
    // Stays empty unless the transaction writes a record, which is how the code after it tells the
    // two cases apart.
    std::string stamp;
    // Read, changed and written back in one transaction, so a clear another game writes meanwhile
    // is kept.
    engine::Prefs::WriteTransaction([&] {
        std::vector<StageInfo> list =
            SaveAndLoad::LoadDeserializedList<StageInfo>(SaveAndLoad::STAGE_INFO_LIST_KEY);
        if (auto existing = std::find(list.begin(), list.end(), record); existing != list.end()) {
            // This return leaves the lambda, not SaveEndingResult. An ending already cleared keeps
            // its record, and neither the list nor the stamp is written.
            if (existing->GetIsCleared())
                return;
            // An uncleared record gives way to the new one, which goes to the end of the list, so
            // the stage is not listed twice.
            list.erase(existing);
        }
        list.push_back(record);
        SaveAndLoad::SaveSerialized(SaveAndLoad::STAGE_INFO_LIST_KEY, list);
        stamp = SaveAndLoad::GetCurrentTime();
        // Written in the same transaction as the list, so the stamp and the records it dates
        // change together.
        engine::Prefs::SetString(SaveAndLoad::LATEST_UPDATE_TIME, stamp);
    });
    if (stamp.empty())
        return;  // the ending was already on record
    engine::Log("Local stage info updated: " + stamp);
    // LOGGED_IN defaults to 1, so a player with no stored value counts as logged in. The cloud is
    // reached after the transaction has ended, and an offline player keeps the local record alone.
    if (engine::Application::internetReachable && engine::Prefs::GetInt(SaveAndLoad::LOGGED_IN, 1) == 1)
        GPGSManager::GetInstance()->OpenSavedGame(SaveAndLoad::STAGE_INFO_PACKAGE, false, nullptr);
}

void EndingManager::ChangeHomePanelStatus(bool open) {
    Dialog& dialog = Dialog::Of(homePanel, *this);
    // The dialog and isHomePanelActive change together here. Opening or closing the dialog
    // elsewhere would leave the flag that OnBackKey toggles out of date.
    open ? dialog.Open() : dialog.Close();
    isHomePanelActive = open;
}

void EndingManager::CloseHomePanel(bool makeSound) {
    // The click belongs to the button's path. The back key calls ChangeHomePanelStatus directly
    // and plays no click here.
    if (makeSound)
        if (engine::AudioSource* click = buttonASRC)
            click->Play();
    ChangeHomePanelStatus(false);
}

}  // namespace game
