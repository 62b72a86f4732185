#pragma once

#include <utility>

#include "engine/core/ChangeTracker.h"

namespace engine {

// Assigns state that the picture shows, telling the change tracker only when the value really
// changes: a script writing the same colour every frame must not force a redraw.
template <typename T>
void SetAndTouch(T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    ChangeTracker::Touch();
}

}  // namespace engine
