#pragma once
// EngineSystem: a module's per-engine state (input, physics, UI, tweens, audio, prefs...)
// and its place in the frame. Systems run in the order they were added.

namespace qb {

class Engine;
class Scene;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void beforeFrame(Engine&) {}                       // input sampling, UI touches
    virtual void fixedStep(Engine&, float /*stepSeconds*/) {}  // after fixedUpdate hooks
    virtual void afterRoutines(Engine&) {}                     // tweens, animation, particles
    virtual void afterLateUpdate(Engine&) {}                   // last look before rendering
    virtual void endOfFrame(Engine&) {}
    virtual void sceneUnloading(Engine&, Scene&) {}
    virtual void sceneLoaded(Engine&, Scene&) {}
    virtual void applicationPause(Engine&, bool /*paused*/) {}
    virtual void applicationQuit(Engine&) {}
};

}  // namespace qb
