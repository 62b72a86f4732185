/*
 * Runs one coroutine from Start that switches the target off and on, logging each round, and
 * afterwards instantiates the optional template under this object.
 */
#include "game/demo/Blinker.h"

#include "engine/core/Log.h"

namespace game {

void Blinker::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v("target", target);
    v("interval", interval);
    v("blinks", blinks);
    v("spawn", spawn);
}

void Blinker::Start() {
    StartCoroutine(Blink());
}

engine::Coroutine Blinker::Blink() {
    // Each round lasts two intervals, so the defaults take 3 * 2 * 0.25 = 1.5 seconds. The target
    // ends switched on; with zero blinks the template is placed at once.
    for (int i = 0; i < blinks; ++i) {
        target->SetActive(false);
        co_await engine::WaitForSeconds(interval);
        target->SetActive(true);
        co_await engine::WaitForSeconds(interval);
        engine::Log("Blink " + std::to_string(i + 1) + " of " + target->name);
    }
    if (spawn) {
        engine::GameObject* copy = engine::Instantiate(*spawn, transform());
        engine::Log("Placed " + copy->path());
    }
}

}  // namespace game
