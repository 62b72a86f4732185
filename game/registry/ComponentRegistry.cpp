/*
 * Connects the game's classes to the engine at one point: it supplies four services with the
 * objects that answer them, then binds component classes to names. Code that needs a service can
 * depend on its small interface, while the concrete classes are known here, which is why so many
 * headers are included. The services go first, as pairs of functions that look their object up
 * when called; the type names follow in one long run. The include list and the registrations
 * belong together, since a class has to be declared before it can be registered.
 */
#include "game/registry/ComponentRegistry.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/FrameRateRequests.h"
#include "game/common/GameServiceRequests.h"
#include "game/common/Notices.h"
#include "game/common/SceneChange.h"
#include "game/demo/Blinker.h"
#include "game/demo/LaunchCounter.h"
#include "game/demo/ServicesCheck.h"
#include "game/input/DeleteHandle.h"
#include "game/input/GuideGrid.h"
#include "game/input/MoveHandle.h"
#include "game/input/OverviewPeek.h"
#include "game/input/Pivot.h"
#include "game/input/ScreenTouch.h"
#include "game/input/SetMouseStatusOnDown.h"
#include "game/input/ViewLabel.h"
#include "game/input/Viewport.h"
#include "game/input/ViewportCenter.h"
#include "game/input/ViewportPanel.h"
#include "game/input/World1Camera.h"
#include "game/menu/CloseOverlayPanel.h"
#include "game/menu/ContentSelectionButton.h"
#include "game/menu/DayScrollView.h"
#include "game/menu/DaySelectionButton.h"
#include "game/menu/GuidePanel.h"
#include "game/menu/HowToPanel.h"
#include "game/menu/InnerLeaderboardButton.h"
#include "game/menu/InnerLeaderboardPanel.h"
#include "game/menu/LanguagePanel.h"
#include "game/menu/LanguageSelectionButton.h"
#include "game/menu/LboardWarningContainer.h"
#include "game/menu/LeaderboardPanel.h"
#include "game/menu/LoginButton.h"
#include "game/menu/Logo.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MainPanel.h"
#include "game/menu/MainPanelButton.h"
#include "game/menu/OPTButton.h"
#include "game/menu/PlayPanel.h"
#include "game/menu/PlayerRankPanel.h"
#include "game/menu/SFXButton.h"
#include "game/menu/ScoreboardButton.h"
#include "game/menu/SectionButton.h"
#include "game/menu/ServicesButton.h"
#include "game/menu/SettingsPanel.h"
#include "game/menu/StageButton.h"
#include "game/menu/StageScoreButton.h"
#include "game/menu/StageScoreButtonHolder.h"
#include "game/menu/StageScorePanelContainer.h"
#include "game/menu/StageSelectionList.h"
#include "game/menu/StageSelectionPanel.h"
#include "game/menu/StageStatus.h"
#include "game/menu/SwipeDetection.h"
#include "game/midnight/DayText.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"
#include "game/midnight/MidnightEvents.h"
#include "game/midnight/MidnightManager.h"
#include "game/midnight/MidnightMist.h"
#include "game/midnight/MidnightStageManager.h"
#include "game/midnight/WipeablePanel.h"
#include "game/midnight/ZoomInText.h"
#include "game/presentation/AudioMixerManager.h"
#include "game/presentation/BlackCanvas.h"
#include "game/presentation/ColorManager.h"
#include "game/presentation/FPSCounter.h"
#include "game/presentation/ImageEffectManager.h"
#include "game/presentation/OptimizationManager.h"
#include "game/presentation/RelativePositionedRect.h"
#include "game/presentation/RelativeSizedRect.h"
#include "game/presentation/RelativeSizedText.h"
#include "game/presentation/ResolutionRelativeBlur.h"
#include "game/presentation/SceneFramerate.h"
#include "game/presentation/SetActiveByOS.h"
#include "game/presentation/UICameraManager.h"
#include "game/presentation/VolumeSlider.h"
#include "game/presentation/WideScreenRescaler.h"
#include "game/progress/Achievement.h"
#include "game/progress/GPGSManager.h"
#include "game/progress/KillPrefButton.h"
#include "game/progress/LogButton.h"
#include "game/progress/SocialManager.h"
#include "game/progress/Stage803Achievement.h"
#include "game/puzzle/BoxColliderItem.h"
#include "game/puzzle/CircleColliderItem.h"
#include "game/puzzle/DiamondItem.h"
#include "game/puzzle/GoalManager.h"
#include "game/puzzle/IsoscelesTriangleItem.h"
#include "game/puzzle/MainCanvas.h"
#include "game/puzzle/ParallelogramItem.h"
#include "game/puzzle/RectangularCornerItem.h"
#include "game/puzzle/RightTriangleItem.h"
#include "game/shelf/ItemOnShelf.h"
#include "game/shelf/ItemShelf.h"
#include "game/stage/BlinkingManager.h"
#include "game/stage/BlinkingStageManager.h"
#include "game/stage/HintButtonManager.h"
#include "game/stage/HintCanvas.h"
#include "game/stage/HintManager.h"
#include "game/stage/HomeManager.h"
#include "game/stage/NormalStageManager.h"
#include "game/stage/SandboxStageManager.h"
#include "game/stage/ScriptManager.h"
#include "game/stage/SettingManager.h"
#include "game/stage/Stage101Manager.h"
#include "game/stage/Stage102Manager.h"
#include "game/stage/Stage103Manager.h"
#include "game/stage/Stage104Manager.h"
#include "game/stage/Stage105Manager.h"
#include "game/stage/Stage106Manager.h"
#include "game/stage/Stage201Manager.h"
#include "game/stage/Stage203Manager.h"
#include "game/stage/Stage301Manager.h"
#include "game/stage/Stage702Manager.h"
#include "game/stage/Stage802Event.h"
#include "game/stage/Stage802Manager.h"
#include "game/stage/Stage807Manager.h"
#include "game/stage/StageManager.h"
#include "game/stage/StagePanelButtons.h"
#include "game/story/BackgroundMusic.h"
#include "game/story/EmailContextText.h"
#include "game/story/EmailEventManager.h"
#include "game/story/EndingInsertionManager.h"
#include "game/story/EndingManager.h"
#include "game/story/HeartbeatSound.h"
#include "game/story/IngameCamera.h"
#include "game/story/LastDayCameraManager.h"
#include "game/story/PaperBoard.h"
#include "game/story/SmallEffects.h"
#include "game/story/Subtitles.h"
#include "game/story/TimelineManager.h"
#include "game/story/UIFadeout.h"
#include "game/ui/AchievementView.h"
#include "game/ui/CloudCanvas.h"
#include "game/ui/Dialog.h"
#include "game/ui/SceneLoadButton.h"
#include "game/ui/SceneLoadingCanvas.h"
#include "game/ui/SignInDialog.h"
#include "game/ui/UITextManager.h"

namespace game {

namespace {
// Gives each service two functions: the first returns a reference and so must end with an object,
// the second returns a pointer and may report that there is none. None of the lambdas captures
// anything; each asks the concrete class again when it is called. No instance pointer is therefore
// stored here that could go stale when an object is replaced.
void ProvideRunServices() {
    // The only service whose first function takes an argument: init is handed on unchanged to
    // OptimizationManager::GetInstance. The result is dereferenced without a test, so GetInstance
    // has to return an object for either value of init. The second function does not go through
    // GetInstance; it passes on what Instance holds at that moment, null included.
    FrameRateRequests::Service::Provide(
        [](bool init) -> FrameRateRequests& { return *OptimizationManager::GetInstance(init); },
        []() -> FrameRateRequests* { return OptimizationManager::Instance.get(); });
    // The returned reference and pointer are converted to Notices, so CloudCanvas must keep
    // deriving from that interface or this stops compiling. Callers that can do without a notice
    // have the pointer form, which reads Instance and does not call GetInstance.
    Notices::Service::Provide([]() -> Notices& { return *CloudCanvas::GetInstance(); },
                              []() -> Notices* { return CloudCanvas::Instance.get(); });
    // Same pairing as for the notices: GetInstance must yield an object because it is dereferenced
    // at once, while the Instance form lets a caller find out that there is none.
    GameServiceRequests::Service::Provide(
        []() -> GameServiceRequests& { return *GPGSManager::GetInstance(); },
        []() -> GameServiceRequests* { return GPGSManager::Instance.get(); });
    // Differs from the other three: both functions go through SceneLoadingCanvas::Service(), which
    // returns a reference. The pointer form takes the address of that reference, so it is never
    // null, and a null test on it cannot be used to learn whether a loading canvas exists.
    SceneChange::Service::Provide([]() -> SceneChange& { return SceneLoadingCanvas::Service(); },
                                  []() -> SceneChange* { return &SceneLoadingCanvas::Service(); });
}
}  // namespace

// Supplies the services, then binds one class per line to a name. The string is separate from the
// template argument: the compiler checks that the class exists, but a misspelt string would still
// compile and bind the class to the wrong name. Each string here spells its class name exactly,
// without the namespace. To add a component, include the header that declares it and add its line;
// to rename one, remember that the string does not follow the class by itself.
void RegisterGameTypes() {
    using engine::TypeRegistry;
    // Can come before the registrations because the functions it hands over name their classes
    // directly and need no type name. Of the classes behind the services, CloudCanvas and
    // SceneLoadingCanvas also get a name below; OptimizationManager and GPGSManager get none here.
    ProvideRunServices();
    TypeRegistry::Register<Achievement>("Achievement");
    TypeRegistry::Register<CloseOverlayPanel>("CloseOverlayPanel");
    TypeRegistry::Register<ContentSelectionButton>("ContentSelectionButton");
    TypeRegistry::Register<DayScrollView>("DayScrollView");
    TypeRegistry::Register<DaySelectionButton>("DaySelectionButton");
    TypeRegistry::Register<GuidePanel>("GuidePanel");
    TypeRegistry::Register<HowToPanel>("HowToPanel");
    TypeRegistry::Register<InnerLeaderboardButton>("InnerLeaderboardButton");
    TypeRegistry::Register<InnerLeaderboardPanel>("InnerLeaderboardPanel");
    TypeRegistry::Register<LanguagePanel>("LanguagePanel");
    TypeRegistry::Register<LanguageSelectionButton>("LanguageSelectionButton");
    TypeRegistry::Register<LboardWarningContainer>("LboardWarningContainer");
    TypeRegistry::Register<LeaderboardPanel>("LeaderboardPanel");
    TypeRegistry::Register<LoginButton>("LoginButton");
    TypeRegistry::Register<Logo>("Logo");
    TypeRegistry::Register<MainMenuManager>("MainMenuManager");
    TypeRegistry::Register<MainPanel>("MainPanel");
    TypeRegistry::Register<MainPanelButton>("MainPanelButton");
    TypeRegistry::Register<OPTButton>("OPTButton");
    TypeRegistry::Register<PlayPanel>("PlayPanel");
    TypeRegistry::Register<PlayerRankPanel>("PlayerRankPanel");
    TypeRegistry::Register<SFXButton>("SFXButton");
    TypeRegistry::Register<ServicesButton>("ServicesButton");
    TypeRegistry::Register<ScoreboardButton>("ScoreboardButton");
    TypeRegistry::Register<SectionButton>("SectionButton");
    TypeRegistry::Register<SettingsPanel>("SettingsPanel");
    TypeRegistry::Register<StageButton>("StageButton");
    TypeRegistry::Register<StageScoreButton>("StageScoreButton");
    TypeRegistry::Register<StageScoreButtonHolder>("StageScoreButtonHolder");
    TypeRegistry::Register<StageScorePanelContainer>("StageScorePanelContainer");
    TypeRegistry::Register<StageSelectionList>("StageSelectionList");
    TypeRegistry::Register<StageSelectionPanel>("StageSelectionPanel");
    TypeRegistry::Register<StageStatus>("StageStatus");
    TypeRegistry::Register<SwipeDetection>("SwipeDetection");
    TypeRegistry::Register<AchievementView>("AchievementView");
    TypeRegistry::Register<Dialog>("Dialog");
    TypeRegistry::Register<AudioMixerManager>("AudioMixerManager");
    TypeRegistry::Register<BlackCanvas>("BlackCanvas");
    // Three similar names that are easy to mix up: Blinker comes from the demo headers,
    // BlinkingManager and BlinkingStageManager from two separate stage headers. Each needs its own
    // line.
    TypeRegistry::Register<Blinker>("Blinker");
    TypeRegistry::Register<BlinkingManager>("BlinkingManager");
    TypeRegistry::Register<BlinkingStageManager>("BlinkingStageManager");
    // The item shapes are spread through the list, not kept together: box, circle, diamond,
    // isosceles triangle, parallelogram, rectangular corner and right triangle. The shared base
    // Item has no line, so a new shape needs one of its own.
    TypeRegistry::Register<BoxColliderItem>("BoxColliderItem");
    TypeRegistry::Register<CircleColliderItem>("CircleColliderItem");
    // This binds the class to a name and nothing more. It is apart from the Notices service above,
    // which reaches the canvas through GetInstance and Instance and not by this string.
    TypeRegistry::Register<CloudCanvas>("CloudCanvas");
    TypeRegistry::Register<ColorManager>("ColorManager");
    TypeRegistry::Register<DeleteHandle>("DeleteHandle");
    TypeRegistry::Register<DiamondItem>("DiamondItem");
    TypeRegistry::Register<FPSCounter>("FPSCounter");
    TypeRegistry::Register<GoalManager>("GoalManager");
    TypeRegistry::Register<GuideGrid>("GuideGrid");
    TypeRegistry::Register<HintButtonManager>("HintButtonManager");
    TypeRegistry::Register<HintCanvas>("HintCanvas");
    TypeRegistry::Register<HintManager>("HintManager");
    // No header is named after this class, nor after HomeOverlayPanel, ScriptOverlayPanel,
    // ScriptPanel or SettingOverlayPanel further down. They are declared by way of other included
    // headers, so an include whose file name matches no registered class may still be needed.
    TypeRegistry::Register<HintOverlayPanel>("HintOverlayPanel");
    TypeRegistry::Register<HomeManager>("HomeManager");
    TypeRegistry::Register<HomeOverlayPanel>("HomeOverlayPanel");
    TypeRegistry::Register<ImageEffectManager>("ImageEffectManager");
    TypeRegistry::Register<IsoscelesTriangleItem>("IsoscelesTriangleItem");
    TypeRegistry::Register<ItemOnShelf>("ItemOnShelf");
    TypeRegistry::Register<ItemShelf>("ItemShelf");
    TypeRegistry::Register<KillPrefButton>("KillPrefButton");
    TypeRegistry::Register<LaunchCounter>("LaunchCounter");
    // Not the same class as SceneLoadingCanvas, which has its own line below and also answers the
    // SceneChange service. LoadingCanvas has no header of its own name in the include list.
    TypeRegistry::Register<LoadingCanvas>("LoadingCanvas");
    TypeRegistry::Register<LogButton>("LogButton");
    // MainCanvas refers to its eight handles as ItemHandle, a base class that is not registered
    // here. The concrete handle classes are what carry names, so a new kind of handle needs its
    // own line even though MainCanvas itself would not change.
    TypeRegistry::Register<MainCanvas>("MainCanvas");
    TypeRegistry::Register<MoveHandle>("MoveHandle");
    TypeRegistry::Register<NormalStageManager>("NormalStageManager");
    // Numbered stage managers are separate classes, listed one by one; no name is built from a
    // stage number. The numbers have gaps, with no line for 202 for example, so code must not
    // assume that a manager class exists for every stage.
    TypeRegistry::Register<Stage101Manager>("Stage101Manager");
    TypeRegistry::Register<Stage102Manager>("Stage102Manager");
    TypeRegistry::Register<Stage103Manager>("Stage103Manager");
    TypeRegistry::Register<Stage104Manager>("Stage104Manager");
    TypeRegistry::Register<Stage105Manager>("Stage105Manager");
    TypeRegistry::Register<Stage106Manager>("Stage106Manager");
    TypeRegistry::Register<Stage201Manager>("Stage201Manager");
    TypeRegistry::Register<Stage203Manager>("Stage203Manager");
    TypeRegistry::Register<Stage301Manager>("Stage301Manager");
    TypeRegistry::Register<Stage702Manager>("Stage702Manager");
    // Stage 802 has two classes, this one and Stage802Manager, each from its own header and under
    // its own name. Stage807Manager is not in this run but further down, after
    // SandboxStageManager.
    TypeRegistry::Register<Stage802Event>("Stage802Event");
    TypeRegistry::Register<Stage802Manager>("Stage802Manager");
    TypeRegistry::Register<ParallelogramItem>("ParallelogramItem");
    TypeRegistry::Register<Pivot>("Pivot");
    // Unlike ParallelogramItem and RightTriangleItem, this shape adds reflected fields of its own,
    // the two bar colliders, so its name stands for a class with more data to fill in than those
    // two.
    TypeRegistry::Register<RectangularCornerItem>("RectangularCornerItem");
    TypeRegistry::Register<RelativePositionedRect>("RelativePositionedRect");
    TypeRegistry::Register<RelativeSizedRect>("RelativeSizedRect");
    TypeRegistry::Register<RelativeSizedText>("RelativeSizedText");
    TypeRegistry::Register<ResolutionRelativeBlur>("ResolutionRelativeBlur");
    TypeRegistry::Register<RightTriangleItem>("RightTriangleItem");
    TypeRegistry::Register<SandboxStageManager>("SandboxStageManager");
    TypeRegistry::Register<Stage807Manager>("Stage807Manager");
    TypeRegistry::Register<SceneFramerate>("SceneFramerate");
    TypeRegistry::Register<SceneLoadButton>("SceneLoadButton");
    TypeRegistry::Register<SceneLoadingCanvas>("SceneLoadingCanvas");
    TypeRegistry::Register<ScreenTouch>("ScreenTouch");
    TypeRegistry::Register<ScriptManager>("ScriptManager");
    TypeRegistry::Register<ScriptOverlayPanel>("ScriptOverlayPanel");
    TypeRegistry::Register<ScriptPanel>("ScriptPanel");
    TypeRegistry::Register<ServicesCheck>("ServicesCheck");
    TypeRegistry::Register<SetActiveByOS>("SetActiveByOS");
    TypeRegistry::Register<SetMouseStatusOnDown>("SetMouseStatusOnDown");
    TypeRegistry::Register<SettingManager>("SettingManager");
    TypeRegistry::Register<SettingOverlayPanel>("SettingOverlayPanel");
    TypeRegistry::Register<SignInDialog>("SignInDialog");
    TypeRegistry::Register<SocialManager>("SocialManager");
    TypeRegistry::Register<Stage803Achievement>("Stage803Achievement");
    TypeRegistry::Register<StageManager>("StageManager");
    // This class and the two after it, SwitchPanelButton and TransportButton, also come in without
    // a header of their own name.
    TypeRegistry::Register<StaticNamedObject>("StaticNamedObject");
    TypeRegistry::Register<SwitchPanelButton>("SwitchPanelButton");
    TypeRegistry::Register<TransportButton>("TransportButton");
    TypeRegistry::Register<UICameraManager>("UICameraManager");
    TypeRegistry::Register<UITextManager>("UITextManager");
    TypeRegistry::Register<Viewport>("Viewport");
    TypeRegistry::Register<ViewportCenter>("ViewportCenter");
    TypeRegistry::Register<ViewLabel>("ViewLabel");
    TypeRegistry::Register<ViewportPanel>("ViewportPanel");
    TypeRegistry::Register<VolumeSlider>("VolumeSlider");
    TypeRegistry::Register<WideScreenRescaler>("WideScreenRescaler");
    TypeRegistry::Register<World1Camera>("World1Camera");
    TypeRegistry::Register<OverviewPeek>("OverviewPeek");
    // From here on, several more classes are declared in headers with other names:
    // AudioSourceTrigger, DestroyByItself, FogController, ObeyShaderQueue and PaperBoardEvent
    // among them. Before dropping a story or midnight include as unused, check these lines as well
    // as the ones that match its file name.
    TypeRegistry::Register<AudioSourceTrigger>("AudioSourceTrigger");
    TypeRegistry::Register<BackgroundMusic>("BackgroundMusic");
    TypeRegistry::Register<DayText>("DayText");
    TypeRegistry::Register<DestroyByItself>("DestroyByItself");
    TypeRegistry::Register<FogController>("FogController");
    TypeRegistry::Register<HeartbeatSound>("HeartbeatSound");
    TypeRegistry::Register<EndingManager>("EndingManager");
    TypeRegistry::Register<TimelineManager>("TimelineManager");
    TypeRegistry::Register<IngameCamera>("IngameCamera");
    TypeRegistry::Register<UIFadeout>("UIFadeout");
    // A class apart from HomeOverlayPanel and MidnightHomeOverlayPanel. All three are registered
    // separately, so the string decides which of them is meant.
    TypeRegistry::Register<EndingHomeOverlayPanel>("EndingHomeOverlayPanel");
    TypeRegistry::Register<EndingInsertionManager>("EndingInsertionManager");
    TypeRegistry::Register<EndingInsertion>("EndingInsertion");
    TypeRegistry::Register<EmailEventManager>("EmailEventManager");
    TypeRegistry::Register<EmailContextText>("EmailContextText");
    TypeRegistry::Register<Subtitles>("Subtitles");
    TypeRegistry::Register<InteractablePanel>("InteractablePanel");
    TypeRegistry::Register<InteractableTextHanger>("InteractableTextHanger");
    TypeRegistry::Register<InteractableTextShelf>("InteractableTextShelf");
    TypeRegistry::Register<LastDayCameraManager>("LastDayCameraManager");
    TypeRegistry::Register<MidnightHomeOverlayPanel>("MidnightHomeOverlayPanel");
    TypeRegistry::Register<MidnightManager>("MidnightManager");
    TypeRegistry::Register<MidnightStageManager>("MidnightStageManager");
    TypeRegistry::Register<MidnightMist>("MidnightMist");
    TypeRegistry::Register<ObeyShaderQueue>("ObeyShaderQueue");
    TypeRegistry::Register<PaperBoard>("PaperBoard");
    TypeRegistry::Register<PaperBoardEvent>("PaperBoardEvent");
    // The StageM classes cover 03, 04, 05, 06 and 08, with no line for 07. StageM05 appears twice,
    // as an Event and as a Memory, so the stage part of a name is not enough to pick one class.
    TypeRegistry::Register<StageM03Event>("StageM03Event");
    TypeRegistry::Register<StageM04Event>("StageM04Event");
    TypeRegistry::Register<StageM05Event>("StageM05Event");
    TypeRegistry::Register<StageM05Memory>("StageM05Memory");
    TypeRegistry::Register<StageM06Event>("StageM06Event");
    TypeRegistry::Register<StageM08Event>("StageM08Event");
    // Registered beside MidnightManager and MidnightStageManager as a third, separate name; none
    // of the three lines stands in for another.
    TypeRegistry::Register<Trailer06MidnightManager>("Trailer06MidnightManager");
    TypeRegistry::Register<WipeablePanel>("WipeablePanel");
    TypeRegistry::Register<ZoomInText>("ZoomInText");
}

}  // namespace game
