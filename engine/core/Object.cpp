/*
 * Gives each new object the next id and its own life token.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<const char>('\0')) {}

Object::~Object() = default;

}  // namespace engine
