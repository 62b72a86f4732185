/*
 * Shares type registration and file writing between the scene tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/TypeRegistry.h"
#include "tests/engine/scene/AllKinds.h"
#include "tests/support/EngineHarness.h"

namespace engine::testing {

inline void RegisterSceneTestTypes() {
    TypeRegistry::Register<Recorder>("Recorder");
    TypeRegistry::Register<AllKinds>("AllKinds");
}

// Creates missing parent folders and replaces an existing file, so a test can write a default
// first and overwrite it.
inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace engine::testing
