#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"

namespace game {

class AutoplayFinger;
class InteractablePanel;
class InteractableTextShelf;

// Where a finger goes in a midnight scene and the moves it makes there, so that the autoplay and the
// tests play the panels as a player's hand would.

// The live components of type T on active objects, in creation order.
template <typename T>
std::vector<T*> ActiveComponents() {
    std::vector<T*> out;
    engine::World::Get().ForEachObject([&](engine::GameObject& go) {
        if (go.activeInHierarchy())
            if (T* c = go.GetComponent<T>())
                out.push_back(c);
        return true;
    });
    return out;
}

// A world position in screen pixels through "Midnight Camera"; throws std::runtime_error when the
// scene has none.
engine::Vector2 MidnightScreenPoint(const engine::Transform& t);

// Grabs the wipeable panel at `at`, takes it to the screen's right side and flings it across to the
// left, fast enough to leave the screen.
void FlingAcross(AutoplayFinger& finger, engine::Vector2 at);

// Picks up the word panel at `from` (a first move upwards lets the drag begin) and drops it at `to`.
void DragWordTo(AutoplayFinger& finger, engine::Vector2 from, engine::Vector2 to);

// The shown word panels a finger can still move (a solved group fixes its words).
std::vector<InteractablePanel*> MovableWords();
// The first of `words` at entry place `index` (its Index), or null.
InteractablePanel* WordAtPlace(const std::vector<InteractablePanel*>& words, int index);
// True once every hanger of the shelf is out and as many words can be moved.
bool WordsShown(const InteractableTextShelf& shelf);

}  // namespace game
