/*
 * Adds one to the stored count at each Start and logs it; a key not stored yet reads as 0, so the
 * first run logs 1.
 */
#include "game/demo/LaunchCounter.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace game {

void LaunchCounter::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("key", key);
}

void LaunchCounter::Start() {
    int runs = engine::Prefs::GetInt(key, 0) + 1;
    engine::Prefs::SetInt(key, runs);
    engine::Log("Engine check run " + std::to_string(runs));
}

}  // namespace game
