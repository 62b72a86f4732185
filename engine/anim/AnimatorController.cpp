/*
 * Tests transition conditions against parameter values and looks up states and parameters by name.
 * Condition::parameter indexes the values unchecked, so they must run parallel to the controller's
 * parameter list. Lookups scan in order and return the first match.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

bool AnimatorController::Condition::Holds(const std::vector<float>& values) const {
    float v = values[parameter];
    switch (mode) {
        case Mode::IF:
            return v != 0.0f;
        case Mode::IF_NOT:
            return v == 0.0f;
        case Mode::GREATER:
            return v > threshold;
        case Mode::LESS:
            return v < threshold;
        // The reader admits the two equality modes only for int parameters, whose values are
        // whole.
        case Mode::EQUALS:
            return v == threshold;
        case Mode::NOT_EQUAL:
            return v != threshold;
    }
    return false;
}

namespace {
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}
}  // namespace

int AnimatorController::FindState(std::string_view name) const {
    return IndexByName(states, name);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

}  // namespace engine
