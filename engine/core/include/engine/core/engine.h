#pragma once
// Engine: owns the scenes, the frame loop, time, randomness, routines and the module systems.
//
// One frame (Engine::frame):
//   1. time advances (real time capped, then scaled); systems' beforeFrame (input, UI)
//   2. start() of components enabled since the last frame
//   3. fixed steps from an accumulator of scaled time (0.02 s each, none at time scale 0):
//      fixedUpdate hooks, systems' fixedStep (physics and contact hooks), nextFixedStep waits
//   4. update hooks
//   5. routines and delayed calls that are due
//   6. systems' afterRoutines (tweens, animation, particles)
//   7. lateUpdate hooks, systems' afterLateUpdate (then the platform renders)
//   8. end of frame: destroyed objects are freed, a requested scene change happens
// Objects created during a frame exist at once and join the walk from the next frame;
// reparenting is immediate (the walk is flat, not by hierarchy).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace qb {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running now (one at a time); null when none.
    static Engine* current();

    Time& time() { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }

    // Systems, looked up by their type.
    template <class S>
    S& addSystem(std::unique_ptr<S> system) {
        S& ref = *system;
        systemsByType_[std::type_index(typeid(S))] = system.get();
        frameSystems_.add<S>(ref);
        systems_.push_back(std::move(system));
        systemsStamp_ = newSystemsStamp();
        return ref;
    }
    // Components ask for systems at every frame: each type's answer is kept until the systems
    // change or another engine asks, rather than hashing the type at every call.
    template <class S>
    S* findSystem() const {
        struct Found {
            std::uint64_t stamp = 0;
            S* system = nullptr;
        };
        static thread_local Found found;
        if (found.stamp != systemsStamp_) {
            auto it = systemsByType_.find(std::type_index(typeid(S)));
            found = {systemsStamp_,
                     it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second)};
        }
        return found.system;
    }

    void frame(float realSeconds);
    // Calls onApplicationPause / onApplicationQuit hooks and the systems' counterparts.
    void applicationPause(bool paused);
    void applicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    void loadScene(std::string_view name);  // at the end of this frame
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    Scene& activeScene() { return *activeScene_; }
    const std::string& activeSceneName() const { return activeScene_->name(); }
    Scene& persistentScene() { return *persistent_; }
    int addSceneLoadedListener(std::function<void(Scene&)> listener);
    void removeSceneLoadedListener(int id);
    // Builds the first scene at once (before any frame); unknown names keep the empty scene.
    void loadFirstScene(std::string_view name);

    // Objects.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const GameObject& original);
    GameObject& instantiate(const GameObject& original, const glm::vec3& position,
                            const glm::quat& rotation);
    GameObject& instantiate(const GameObject& original, Transform& parent);
    void destroy(GameObject& object, double delaySeconds = 0.0);
    void destroy(Component& component);
    void dontDestroyOnLoad(GameObject& object);

    // Searches active objects of the active and the persistent scene, in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    // Both searched once for each change to the objects (see objectsChanged): the interface
    // asks for its canvases at every frame, and props for the hero or the cake.
    template <class T>
    T* findObjectOfType() const {
        const std::vector<void*>& found = keptSearch<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        const std::vector<void*>& kept = keptSearch<T>();
        std::vector<T*> found;
        found.reserve(kept.size());
        for (void* t : kept) found.push_back(static_cast<T*>(t));
        return found;
    }

    // Changes whenever an object is created, destroyed, activated, deactivated or moved
    // between scenes, or a component added or destroyed: what was worked out from the live
    // objects and their components still holds while it stays the same.
    std::uint64_t objectsStamp() const { return objectsStamp_; }

    // Awake of components added now waits until the matching endDeferAwake (used while a
    // scene is built or a template copied, so that fields are set before awake runs).
    void beginDeferAwake() { ++deferAwake_; }
    void endDeferAwake();
    bool awakeDeferred() const { return deferAwake_ > 0; }

  private:
    friend class GameObject;
    friend class Component;
    // Every T on the active objects, in the order of the objects. Where each type's search is
    // kept is itself kept, as for systems.
    template <class T>
    const std::vector<void*>& keptSearch() const {
        struct Place {
            std::uint64_t stamp = 0;
            KeptSearch* kept = nullptr;
        };
        static thread_local Place place;
        if (place.stamp != systemsStamp_)
            place = {systemsStamp_, &keptSearches_[std::type_index(typeid(T))]};
        KeptSearch& kept = *place.kept;
        if (kept.stamp != objectsStamp_) {
            kept.stamp = objectsStamp_;
            kept.found.clear();
            forEachActiveObject([&](GameObject& o) {
                for (T* t : o.getComponents<T>()) kept.found.push_back(t);
                return true;
            });
        }
        return kept.found;
    }
    void forEachActiveObject(const std::function<bool(GameObject&)>& visit) const;
    // Calls hook on every started, enabled component of an active object; with onlyWith set,
    // only on those that override that frame hook.
    template <class Hook>
    void walkComponents(std::uint8_t onlyWith, Hook hook);
    void runPendingStarts();
    void runFixedSteps();
    void endFrame();
    void switchScene(const std::string& name);
    void advanceLoads();
    void wake(GameObject& root);   // awake + onEnable through an activated subtree
    void sleep(GameObject& root);  // onDisable through a deactivated subtree
    void wakeComponent(Component& c);
    void disableComponent(Component& c);
    void freeDestroyed();
    void destroyNow(GameObject& object);
    void adoptIntoParentScene(GameObject& object);
    void setSceneOfSubtree(GameObject& root, Scene& scene);
    void relocateObjects();         // moves ownership to each object's scene, between walks
    void frameComponentsChanged();  // a component came or went: rebuild the walk lists
    // The live objects or their components may differ: one created, destroyed, activated,
    // deactivated or moved between scenes, a component added or destroyed. Kept searches
    // are made again.
    void objectsChanged() { ++objectsStamp_; }
    GameObject& copySubtree(const GameObject& original, Transform* parent, Scene& into);

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    // The systems that override each per-frame hook, in the order they were added: most
    // systems have two or three of the five, and the frame calls no empty ones. A system added
    // as a base class of its own type is listed for every hook.
    struct FrameSystems {
        std::vector<EngineSystem*> beforeFrame, fixedStep, afterRoutines, afterLateUpdate,
            endOfFrame;
        template <class S>
        void add(S& system) {
            using Hook = void (EngineSystem::*)(Engine&);
            const bool exact = typeid(system) == typeid(S);
            const auto hears = [exact](bool declared) { return !exact || declared; };
            if (hears(!std::is_same_v<decltype(&S::beforeFrame), Hook>))
                beforeFrame.push_back(&system);
            if (hears(!std::is_same_v<decltype(&S::fixedStep),
                                      void (EngineSystem::*)(Engine&, float)>))
                fixedStep.push_back(&system);
            if (hears(!std::is_same_v<decltype(&S::afterRoutines), Hook>))
                afterRoutines.push_back(&system);
            if (hears(!std::is_same_v<decltype(&S::afterLateUpdate), Hook>))
                afterLateUpdate.push_back(&system);
            if (hears(!std::is_same_v<decltype(&S::endOfFrame), Hook>))
                endOfFrame.push_back(&system);
        }
    };
    FrameSystems frameSystems_;
    // Differs between any two engines and changes with every system added.
    static std::uint64_t newSystemsStamp();
    std::uint64_t systemsStamp_ = newSystemsStamp();
    std::unordered_map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneLoadedListeners_;
    int nextListenerId_ = 1;
    std::vector<Ref<Component>> pendingStarts_;  // may die before their first frame
    std::vector<GameObject*> awakeQueue_;
    std::vector<std::pair<double, Ref<GameObject>>> delayedDestroys_;
    bool destroysPending_ = false;
    bool relocationsPending_ = false;  // an object changed scenes since the last relocation
    double fixedAccumulator_ = 0.0;
    int deferAwake_ = 0;
    bool quitRequested_ = false;
    struct KeptSearch {
        std::uint64_t stamp = 0;
        std::vector<void*> found;
    };
    std::uint64_t objectsStamp_ = 1;
    mutable std::unordered_map<std::type_index, KeptSearch> keptSearches_;
};

// The running engine; asserts that one exists.
Engine& engine();

}  // namespace qb
