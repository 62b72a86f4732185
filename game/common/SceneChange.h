#pragma once

#include <string>

#include "game/common/RunService.h"

namespace game {

// Every scene change goes through the loading cover (SceneLoadingCanvas implements this).
class SceneChange {
public:
    static constexpr const char* SERVICE_NAME = "The scene loading service";

    virtual void LoadScene(const std::string& sceneTitle) = 0;
    virtual void LoadScene(int sceneIndex) = 0;

    using Service = RunService<SceneChange>;
    static SceneChange& Get() { return Service::Get(); }

protected:
    ~SceneChange() = default;
};

}  // namespace game
