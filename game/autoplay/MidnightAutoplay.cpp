#include "game/autoplay/MidnightAutoplay.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/MidnightPointer.h"
#include "game/midnight/InteractablePanel.h"
#include "game/midnight/InteractableTextHanger.h"
#include "game/midnight/InteractableTextShelf.h"
#include "game/midnight/MidnightManager.h"
#include "game/midnight/WipeablePanel.h"

namespace game {

namespace {

void Say(const std::string& line) {
    engine::Log("Autoplay: " + line);
}

}  // namespace

bool IsMidnightScene() {
    return MidnightManager::Find() != nullptr;
}

std::string MidnightAutoplay::Play() {
    manager_ = MidnightManager::Find();
    if (!manager_)
        throw std::runtime_error("not a midnight scene: no \"Midnight Manager\"");
    title_ = engine::SceneManager::ActiveSceneName();
    const bool nextInBuild = engine::BuildSettings::IndexOf(manager_->nextScene) >= 0;
    finger_.Step();  // the manager's start: phrases and panels are placed
    while (engine::SceneManager::ActiveSceneName() == title_) {
        // Played to its day panel: a successor built elsewhere is said rather than waited for.
        if (!nextInBuild && !manager_->homeEnabled())
            throw std::runtime_error("the next scene \"" + manager_->nextScene + "\" is not in the build");
        bool acted = false;
        if (manager_->isWipeable)
            acted = FlingOne();
        for (InteractableTextShelf* shelf : ActiveComponents<InteractableTextShelf>())
            acted = ArrangeShelf(*shelf) || acted;
        if (!acted)
            finger_.Step();
    }
    return engine::SceneManager::ActiveSceneName();
}

// One resting panel, grabbed once, taken to one side and flung across to leave by the other.
bool MidnightAutoplay::FlingOne() {
    std::vector<WipeablePanel*> panels = ActiveComponents<WipeablePanel>();
    // One panel is in flight at a time. Panels that have left the screen or are held do not count
    // as flying, and a speed exactly at the threshold counts as resting.
    for (WipeablePanel* p : panels)
        if (!p->outOfBounds() && !p->isBeingDragged() &&
            p->velocity().magnitude() > WipeablePanel::velThreshold)
            return false;  // one is still flying: wait for it
    // Takes the first resting panel and returns straight after its fling, so the next pass judges
    // all panels by their new velocities.
    for (WipeablePanel* panel : panels) {
        if (panel->outOfBounds() || panel->velocity().magnitude() > WipeablePanel::velThreshold)
            continue;
        const engine::Vector2 at = MidnightScreenPoint(*panel->transform());
        Say("fling the panel at (" + std::to_string(static_cast<int>(at.x)) + ", " +
            std::to_string(static_cast<int>(at.y)) + ")");
        FlingAcross(finger_, at);
        return true;
    }
    return false;
}

// Once every hanger is out and every word has appeared: the file's last accepted order, word by word.
bool MidnightAutoplay::ArrangeShelf(InteractableTextShelf& shelf) {
    // False means nothing was touched, and Play steps a frame and asks again. One hanger that does
    // not report empty is enough to leave the shelf alone, so a shelf already filled is not
    // arranged a second time.
    if (!WordsShown(shelf))
        return false;
    const auto& hangers = shelf.hangerArray();
    for (const auto& h : hangers)
        if (!h->CheckPanelEmpty())
            return false;
    const std::vector<InteractablePanel*> words = MovableWords();
    const InteractableTextGroup& group = shelf.textGroup;
    // Entry k of the order names the word for hanger k. With {2, 0, 1}, the word whose Index is 2
    // goes to hanger 0, Index 0 to hanger 1 and Index 1 to hanger 2. The group needs at least one
    // order, with an entry for each hanger.
    const std::vector<int>& order = group.indexArrList.back();
    std::string said = "arrange";
    for (int place : order)
        for (const InteractableTextInfo& info : group.textInfoArr)
            if (info.Index == place)
                said += " " + info.Text;
    Say(said);
    // Both screen points are worked out just before each drag, so they reflect any shift caused by
    // the drags before it.
    for (size_t k = 0; k < hangers.size(); ++k) {
        InteractablePanel* word = WordAtPlace(words, order[k]);
        if (!word)
            throw std::runtime_error("no word panel of entry place " + std::to_string(order[k]));
        DragWordTo(finger_, MidnightScreenPoint(*word->transform()),
                   MidnightScreenPoint(*hangers[k]->transform()));
    }
    return true;
}

}  // namespace game
