#pragma once

namespace engine {

// Makes AudioSource known to scene files and loads ".wav" / ".ogg" clips and "mixer" JSON files.
void RegisterAudioTypes();

}  // namespace engine
