#pragma once

#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { SINGLE, ADDITIVE };

// A scene load spread over frames. `progress` runs from 0 to 0.9 while objects are built and
// reaches 1 with `isDone` when the scene is active. `error` is set when the load failed.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string error;
};

// Loads scenes by title ("Scenes/<title>.json") or by build index (Scenes/build.json). A scene
// file is {"kind": "scene", "objects": [...]} with objects as ObjectBuilder reads them.
// The new scene is built whole, inactive, before anything of the old one goes, so a broken file
// leaves the running scene as it was. A single-mode load then destroys every object not kept with
// DontDestroyOnLoad, activates the new objects (Awake, OnEnable) and makes the scene active; their
// Start runs before their first Update.
class SceneManager {
public:
    // At once: the scene is active when this returns. Throws SceneLoadError for a broken file.
    static void LoadScene(const std::string& title, LoadSceneMode mode = LoadSceneMode::SINGLE);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::SINGLE);
    // Over frames, advanced by Update from the frame loop; errors are logged and set on the operation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& title,
                                                          LoadSceneMode mode = LoadSceneMode::SINGLE);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::SINGLE);

    static Scene* GetActiveScene();
    // The active scene's title; empty when no scene is active.
    static std::string ActiveSceneName();
    static int sceneCountInBuildSettings();

    // Top-level objects built per frame by an asynchronous load.
    static inline int rootsPerFrame = 8;

    static void Update();
    // Drops loads in progress (their half-built objects are destroyed).
    static void Reset();
};

}  // namespace engine
