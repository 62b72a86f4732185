/*
 * Plays the ending in two stretches: scripts are tapped until the manager reports that the
 * cut-scenes began, then the scene is watched until it gives way to another. The manager's fields
 * are polled between the finger's actions to follow the progress, and the finger's frame budget
 * bounds both waits.
 */
#include "game/autoplay/EndingAutoplay.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/AutoplayStageFlow.h"
#include "game/stage/StageManager.h"
#include "game/story/EndingManager.h"

namespace game {

namespace {

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

EndingManager* FindEnding() {
    engine::GameObject* go = engine::GameObject::Find("Ending Manager");
    return go ? go->GetComponent<EndingManager>() : nullptr;
}

}  // namespace

bool IsEndingScene() {
    return engine::SceneManager::ActiveSceneName() == StageManager::ENDING_STAGE_NAME;
}

std::string EndingAutoplay::Play(bool skip) {
    WaitForStageToShow(finger_);  // the e-mail comes first
    EndingManager* ending = FindEnding();
    if (!ending)
        throw std::runtime_error("the scene has no \"Ending Manager\": not the ending");
    int taps = 0;
    while (!ending->cutsceneStarted) {
        if (TapScript(finger_))
            ++taps;
        else
            finger_.Step();
    }
    Say("read the last script with " + std::to_string(taps) + " taps; the cut-scenes began");
    int lastSeen = 0;
    for (;;) {
        // Looked up afresh every round, since the manager goes away with its scene; its absence
        // ends the watch too.
        ending = FindEnding();
        if (!ending || engine::SceneManager::ActiveSceneName() != StageManager::ENDING_STAGE_NAME)
            break;
        // Counting starts from 0, so an index seen going 0, 1, 2 logs parts 1 and 2 once each.
        if (ending->lastIndex != lastSeen) {
            lastSeen = ending->lastIndex;
            Say("part " + std::to_string(lastSeen) + " of the ending ended");
        }
        if (DeclineSignIn(finger_))
            continue;
        // Without `skip` the button is not even looked for, and one frame passes.
        if (!(skip && PressButton(finger_, "Ending Skip Button", "skip")))
            finger_.Step();
    }
    const std::string next = engine::SceneManager::ActiveSceneName();
    Say("the ending led to " + next);
    return next;
}

}  // namespace game
