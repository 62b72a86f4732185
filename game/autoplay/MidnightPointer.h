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

// Grabs the wipeable panel at `at` and moves it by `offset` pixels in `seconds` (one move a frame
// of `frameSeconds`); the finger stays down until its Release().
void Flick(AutoplayFinger& finger, engine::Vector2 at, engine::Vector2 offset, float seconds,
           float frameSeconds);
// An ordinary flick that throws the panel at `at` off the screen: 0.6 of the screen's width towards
// its farther side in 0.15 s (330 px in a 540 px wide window).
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
