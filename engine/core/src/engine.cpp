// The frame loop. Sections: construction, the frame, application events.
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>

#include "engine/core/log.h"

namespace qb {

namespace {
// The running engine. The constructor sets it after both scenes are built, and the destructor
// clears it last, so goodbye hooks can still reach engine().
Engine* g_current = nullptr;
// Fixed steps compare a double accumulator of float frame times against a float step.
constexpr double kStepSlack = 1e-7;
}  // namespace

// ---- construction

std::uint64_t Engine::newSystemsStamp() {
    // Raised before it is returned, so the first stamp is 1; atomic, so callers on different
    // threads get different stamps.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Engine::Engine()
    : activeScene_(std::make_unique<Scene>(*this, "")),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {
    assert(!g_current && "only one Engine may exist at a time");
    g_current = this;
}

Engine::~Engine() {
    // Objects say goodbye (onDisable, onDestroy) while the systems they talk to still exist.
    // Index loop: an onDestroy may create objects, which grows the list under the walk.
    for (Scene* scene : {activeScene_.get(), persistent_.get()})
        for (std::size_t i = 0; i < scene->objects_.size(); ++i)
            if (!scene->objects_[i]->transform().parent()) destroyNow(*scene->objects_[i]);
    // The scenes, and the components they own, are freed before the systems, so a component's
    // destructor does not outlive a system it uses.
    activeScene_.reset();
    persistent_.reset();
    systems_.clear();
    g_current = nullptr;
}

Engine* Engine::current() {
    return g_current;
}

Engine& engine() {
    // The assert is gone in release builds, so callers must know an engine exists; current() is
    // the one that may answer null.
    assert(g_current && "no Engine is running");
    return *g_current;
}

// ---- the frame

template <class Hook>
void Engine::walkComponents(std::uint8_t onlyWith, Hook hook) {
    // Asked right before each hook, so a component that an earlier hook in the same walk disabled
    // or doomed is passed over.
    const auto live = [](const Component& c) {
        const GameObject& o = *c.owner_;
        return c.started_ && c.enabledCalled_ && !c.destroyPending_ && o.activeInHierarchy_ &&
               !o.destroyPending_;
    };
    for (Scene* scene : {persistent_.get(), activeScene_.get()}) {
        // Zero means every live component, as the application events want. Otherwise the mask
        // holds one hook bit, whose position picks the list: mask 4 walks list 2.
        if (onlyWith) {
            // Frame hooks walk the scene's short list. Components added meanwhile have not
            // started, so they would be skipped anyway; the list is rebuilt before the next walk.
            auto& lists = scene->frameComponents_;
            if (scene->frameComponentsStale_) {
                for (auto& list : lists) list.clear();
                // A component with several hooks goes into several lists: bits 101 put it in lists
                // 0 and 2.
                for (const auto& o : scene->objects_)
                    for (const auto& c : o->components_)
                        for (std::size_t k = 0; k < lists.size(); ++k)
                            if (c->frameHooks_ & (1u << k)) lists[k].push_back(c.get());
                scene->frameComponentsStale_ = false;
            }
            const auto& walk = lists[static_cast<std::size_t>(std::countr_zero(onlyWith))];
            for (std::size_t i = 0; i < walk.size(); ++i)
                if (live(*walk[i])) hook(*walk[i]);
            continue;
        }
        auto& objects = scene->objects_;
        // Index loops: hooks may create objects and components, which join at the end.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            GameObject* object = objects[i].get();
            for (std::size_t j = 0; j < object->components_.size(); ++j) {
                // A plain pointer, since the hook may add components and so move the vector's
                // elements while it runs.
                Component* c = object->components_[j].get();
                if (live(*c)) hook(*c);
            }
        }
    }
}

void Engine::frameComponentsChanged() {
    objectsChanged();
    activeScene_->frameComponentsStale_ = true;
    persistent_->frameComponentsStale_ = true;
}

void Engine::frame(float realSeconds) {
    // A long hitch is cut for the game but not for the real clock: 0.5 s with a maximum of 0.1
    // gives a delta of 0.1, while realtimeSinceStartup gains 0.5.
    time_.unscaledDeltaTime = std::min(realSeconds, time_.maximumDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += realSeconds;
    ++time_.frameCount;

    for (EngineSystem* s : frameSystems_.beforeFrame) s->beforeFrame(*this);
    // Starts come before any walk, since a walk skips components that have not started; one
    // started here gets its first update in this same frame.
    runPendingStarts();
    runFixedSteps();
    walkComponents(kUpdateHook, [](Component& c) { c.update(); });
    routines_.resumeFrame(time_);
    for (EngineSystem* s : frameSystems_.afterRoutines) s->afterRoutines(*this);
    walkComponents(kLateUpdateHook, [](Component& c) { c.lateUpdate(); });
    for (EngineSystem* s : frameSystems_.afterLateUpdate) s->afterLateUpdate(*this);
    endFrame();
}

void Engine::runPendingStarts() {
    std::vector<Ref<Component>> starting;
    // Swapped out, so a component queued by a start() waits for the next frame and does not grow
    // the list being walked.
    starting.swap(pendingStarts_);
    for (Ref<Component>& ref : starting) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->enabledCalled_ || c->destroyPending_ ||
            c->owner_->destroyPending_)
            continue;  // gone, disabled again, or doomed: no first frame
        c->started_ = true;
        c->start();
    }
}

void Engine::runFixedSteps() {
    // Time left over carries to the next frame: 0.05 s with a step of 0.02 runs two steps and
    // keeps 0.01.
    fixedAccumulator_ += time_.deltaTime;
    const float step = time_.fixedDeltaTime;
    // A step of zero would never drain the accumulator, and the loop below would not end.
    if (step <= 0.f) return;
    const float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + kStepSlack >= step) {
        fixedAccumulator_ -= step;
        time_.inFixedStep = true;
        // Within a fixed step deltaTime reads as the step; the frame's own value is put back after
        // each one, before update() sees it.
        time_.deltaTime = step;
        walkComponents(kFixedUpdateHook, [](Component& c) { c.fixedUpdate(); });
        for (EngineSystem* s : frameSystems_.fixedStep) s->fixedStep(*this, step);
        routines_.resumeAfterFixedStep(time_);
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
}

void Engine::endFrame() {
    for (auto& [due, object] : delayedDestroys_)
        if (object && time_.time + kStepSlack >= due) destroy(*object);
    // Drops the entries handled above, by the same test, and those whose object is already gone.
    std::erase_if(delayedDestroys_,
                  [&](const auto& d) { return !d.second || time_.time + kStepSlack >= d.first; });
    freeDestroyed();
    relocateObjects();
    advanceLoads();
    if (!pendingScene_.empty()) {
        // The name is taken out before the switch, so a scene asked for while switching is not
        // wiped afterwards.
        const std::string name = std::exchange(pendingScene_, {});
        switchScene(name);
    }
    for (EngineSystem* s : frameSystems_.endOfFrame) s->endOfFrame(*this);
}

// ---- application events

void Engine::applicationPause(bool paused) {
    for (auto& s : systems_) s->applicationPause(*this, paused);
    walkComponents(0, [paused](Component& c) { c.onApplicationPause(paused); });
}

void Engine::applicationQuit() {
    // The reverse of a pause: components hear of the quit first, before the systems are told.
    walkComponents(0, [](Component& c) { c.onApplicationQuit(); });
    for (auto& s : systems_) s->applicationQuit(*this);
}

}  // namespace qb
