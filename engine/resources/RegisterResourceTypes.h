#pragma once

namespace engine {

// Loaders of the kinds this module knows itself: text.
void RegisterResourceTypes();

}  // namespace engine
