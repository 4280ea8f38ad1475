// Scenes: registration, loading at once and in the background, the switch at the end of a frame.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace qb {

namespace {
// A background load shows progress over a few frames, as a real one would, before it switches.
constexpr float kLoadProgressPerFrame = 0.3f;
// Progress stops here until activation: from 0 it goes 0.3, 0.6, 0.9, and a following frame may
// switch.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void Engine::registerScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
    return builders_.count(std::string(name)) > 0;
}

std::vector<std::string> Engine::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        log::error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name");
        return;
    }
    // Only noted; endFrame does the switch, so running hooks keep their objects. A later call in
    // the same frame wins, while an unknown name leaves an earlier request standing.
    pendingScene_ = std::string(name);
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = std::string(name);
    if (!hasScene(name)) {
        log::error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name");
        // A failed load is also marked done, so code waiting on isDone does not wait forever.
        load->failed = true;
        load->isDone = true;
        return load;
    }
    loads_.push_back(load);
    return load;
}

void Engine::advanceLoads() {
    for (auto& load : loads_) {
        if (load->progress < kLoadedProgress) {
            load->progress = std::min(kLoadedProgress, load->progress + kLoadProgressPerFrame);
        } else if (load->allowSceneActivation && pendingScene_.empty()) {
            // One scene can be pending at a time. Of two ready loads the first switches this frame
            // and the other stays listed; a loadScene request also goes ahead of both.
            pendingScene_ = load->sceneName;
            load->progress = 1.f;
            load->isDone = true;
        }
    }
    std::erase_if(loads_, [](const auto& l) { return l->isDone; });
}

void Engine::loadFirstScene(std::string_view name) {
    if (!hasScene(name)) {
        log::error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name");
        return;
    }
    // Switches at once instead of at the frame's end, so it must not be called from a hook: the
    // walk would continue over freed objects.
    switchScene(std::string(name));
}

int Engine::addSceneLoadedListener(std::function<void(Scene&)> listener) {
    sceneLoadedListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Engine::removeSceneLoadedListener(int id) {
    std::erase_if(sceneLoadedListeners_, [id](const auto& l) { return l.first == id; });
}

void Engine::switchScene(const std::string& name) {
    Scene& old = *activeScene_;
    for (auto& s : systems_) s->sceneUnloading(*this, old);
    // Objects marked to persist may still sit in the old scene's list and would be destroyed with
    // it.
    relocateObjects();
    for (std::size_t i = 0; i < old.objects_.size(); ++i)
        if (!old.objects_[i]->transform().parent()) destroyNow(*old.objects_[i]);
    freeDestroyed();  // whatever the goodbyes destroyed elsewhere
    // Loads started by the old scene's objects stay valid: they switch after this one.
    activeScene_ = std::make_unique<Scene>(*this, name);

    // The builder finishes the whole scene before any awake() runs, so hooks can find objects
    // built after their own.
    beginDeferAwake();
    builders_.at(name)(*activeScene_);
    endDeferAwake();
    // Applies scene changes made by the awake() hooks before systems and listeners see the scene.
    relocateObjects();

    for (auto& s : systems_) s->sceneLoaded(*this, *activeScene_);
    // A copy, because a listener may add or remove listeners; one removed during this round is
    // still called.
    const auto listeners = sceneLoadedListeners_;
    for (const auto& [id, listener] : listeners) listener(*activeScene_);
}

}  // namespace qb
