/*
 * Loads scenes in steps that the blocking and the asynchronous calls share. The first step reads
 * the file and makes an inactive staging root, the next ones build batches of root objects under
 * it, and the last resolves references, unloads the old scenes in single mode and moves the new
 * roots into their scene. A blocking load runs the steps in a loop; asynchronous loads wait in a
 * queue whose front gets one step per Update. A load destroyed before activation removes what it
 * built.
 */
#include "engine/scene/SceneManager.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {

using nlohmann::json;

namespace {

// Throws for an index outside the build list, so a bad index fails at the call even for an
// asynchronous load.
std::string TitleOf(int buildIndex) {
    const auto& scenes = BuildSettings::scenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        throw SceneLoadError("No scene at build index " + std::to_string(buildIndex) +
                             ": Scenes/build.json lists " + std::to_string(scenes.size()));
    }
    return scenes[static_cast<size_t>(buildIndex)];
}

// One load in progress: the file, the scene it fills and the objects built so far under a hidden
// inactive staging root.
class SceneLoad {
public:
    SceneLoad(std::string title, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op)
        : title_(std::move(title)),
          file_("Scenes/" + title_),
          mode_(mode),
          op_(std::move(op)),
          builder_(file_) {}

    // Covers each early end: an exception leaving a blocking load, a failed asynchronous one, and
    // Reset clearing the queue.
    ~SceneLoad() {
        if (!activated_)
            Discard();
    }

    // isDone is set on failure too, so whoever waits for it must look at error to tell the
    // outcomes apart.
    void Fail(const std::string& what) {
        op_->error = what;
        op_->isDone = true;
    }

    // Does the next step; true when the load has finished.
    bool Step() {
        if (!read_) {
            Read();
            op_->progress = 0.1f;
            return false;
        }
        if (next_ < objects_->size()) {
            World::ConstructionScope building;
            for (int n = 0; n < SceneManager::rootsPerFrame && next_ < objects_->size(); ++n, ++next_) {
                builder_.Build((*objects_)[next_], staging_->transform(), "");
            }
            // With 20 roots and a batch of 8, three steps build 8, 8 and 4, and progress goes
            // 0.42, 0.74, 0.9. An empty list never gets here, so the divisor is at least 1.
            op_->progress = 0.1f + 0.8f * static_cast<float>(next_) / static_cast<float>(objects_->size());
            return false;
        }
        op_->progress = 0.9f;
        // The load repeats this step until the caller allows activation, and loads queued behind
        // it wait as well.
        if (!op_->allowSceneActivation)
            return false;
        Activate();
        return true;
    }

private:
    void Read() {
        auto text = Resources::Load<TextAsset>(file_);
        if (!text)
            throw SceneLoadError("No scene \"" + title_ + "\": " + file_ + ".json is not in the content");
        doc_ = ParseJsonFile(text->text, file_ + ".json");
        if (!doc_.is_object() || doc_.value("kind", "") != "scene") {
            throw SceneLoadError(file_ + ".json: not a scene file (expected \"kind\": \"scene\")");
        }
        auto objects = doc_.find("objects");
        if (objects == doc_.end() || !objects->is_array()) {
            throw SceneLoadError(file_ + ".json: expected \"objects\": [...]");
        }
        // Points into doc_, which must stay unchanged until the last root is built.
        objects_ = &*objects;
        scene_ = World::Get().CreateScene(title_, file_, BuildSettings::IndexOf(title_));
        World::ConstructionScope building;
        staging_ = GameObject::Create("(loading " + title_ + ")");
        staging_->SetActive(false);
        World::Get().DontDestroyOnLoad(staging_);  // survives the old scene going while we build
        read_ = true;
    }

    void Activate() {
        World& world = World::Get();
        // Comes before any unloading: a path that names nothing throws here, while the old scene
        // is still whole.
        builder_.ResolveReferences();
        if (mode_ == LoadSceneMode::SINGLE) {
            std::vector<Scene*> old;
            for (const auto& s : world.scenes()) {
                if (s.get() != scene_ && s.get() != world.keptScene())
                    old.push_back(s.get());
            }
            for (Scene* s : old) world.UnloadScene(s);
        }
        std::vector<GameObject*> roots;
        {
            World::ConstructionScope moving;
            // A copy, because SetParent below takes each child away from the staging root while
            // the loop runs.
            std::vector<Transform*> staged = staging_->transform()->children();
            for (Transform* t : staged) {
                t->SetParent(nullptr, false);
                world.MoveToScene(t->gameObject(), scene_);
                roots.push_back(t->gameObject());
            }
            DestroyImmediate(staging_);
        }
        world.SetActiveScene(scene_);
        // Set before Awaken: from here on the destructor leaves the new scene alone, even if
        // waking an object throws.
        activated_ = true;
        for (GameObject* r : roots) world.Awaken(r);
        op_->progress = 1.0f;
        op_->isDone = true;
        Log("Scene loaded: " + title_);
    }

    // Also runs when Read failed early, so the staging root and the scene may both still be null.
    void Discard() {
        builder_.DestroyBuilt();
        if (staging_ && staging_->alive())
            DestroyImmediate(staging_);
        if (scene_)
            World::Get().UnloadScene(scene_);
    }

    std::string title_;
    std::string file_;
    LoadSceneMode mode_;
    std::shared_ptr<AsyncOperation> op_;
    ObjectBuilder builder_;
    json doc_;
    const json* objects_ = nullptr;
    size_t next_ = 0;
    bool read_ = false;
    bool activated_ = false;
    Scene* scene_ = nullptr;
    GameObject* staging_ = nullptr;
};

std::deque<std::unique_ptr<SceneLoad>>& Queue() {
    static std::deque<std::unique_ptr<SceneLoad>> q;
    return q;
}

}  // namespace

void SceneManager::LoadScene(const std::string& title, LoadSceneMode mode) {
    SceneLoad load(title, mode, std::make_shared<AsyncOperation>());
    while (!load.Step()) {
    }
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    LoadScene(TitleOf(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& title, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    Queue().push_back(std::make_unique<SceneLoad>(title, mode, op));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadSceneAsync(TitleOf(buildIndex), mode);
}

Scene* SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

std::string SceneManager::ActiveSceneName() {
    Scene* scene = GetActiveScene();
    return scene ? scene->name : std::string();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(BuildSettings::scenes().size());
}

void SceneManager::Update() {
    // One load at a time, one step a frame, in the order they were asked for.
    auto& q = Queue();
    if (q.empty())
        return;
    bool finished = false;
    try {
        finished = q.front()->Step();
    } catch (const std::exception& e) {
        LogError(std::string("Scene load failed: ") + e.what());
        q.front()->Fail(e.what());
        finished = true;
    }
    // A failed load is popped like a finished one, and its destructor then discards what it had
    // built.
    if (finished)
        q.pop_front();
}

void SceneManager::Reset() {
    Queue().clear();
}

}  // namespace engine
