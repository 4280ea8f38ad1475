#pragma once
// Scene: the objects that one scene builder made, plus what was created in it since.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace qb {

class Engine;

class Scene {
  public:
    Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // Created active, at the root or under `parent` (local pose identity).
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> rootObjects() const;
    // First object with this name in creation order, active or not.
    GameObject* findByName(std::string_view name) const;

  private:
    friend class Engine;
    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The components that override update, fixedUpdate and lateUpdate, one list for each, in
    // walk order; rebuilt after structural changes.
    std::array<std::vector<Component*>, 3> frameComponents_;
    bool frameComponentsStale_ = true;
};

// Builds a scene's objects. Awake and onEnable of everything it creates run after it returns.
using SceneBuilder = std::function<void(Scene&)>;

// A scene loading in the background. Progress runs from 0 to 0.9 while loading; the switch
// happens at the end of a frame, after which isDone is true and progress 1.
struct SceneLoad {
    std::string sceneName;
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;  // false holds the load at 0.9
    bool failed = false;               // no scene of that name: done at once, nothing loads
};

}  // namespace qb
