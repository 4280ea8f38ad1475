#pragma once
// AnimationSystem: advances animators, skeletons and particle systems once per frame, in game
// time, after routines (Engine::frame step 6), and lists what the renderer draws. The platform
// (or a test) adds it to the engine:
//     engine.addSystem(std::make_unique<qb::AnimationSystem>());
// Without it those components stand still, and the first one to be enabled says so in the log.

#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"

namespace qb {

class Animator;
class Engine;
class ParticleSystem;
class Skeleton;

class AnimationSystem : public EngineSystem {
  public:
    void afterRoutines(Engine& engine) override;

    // Enabled components on active objects, in the order they were enabled; read them while
    // drawing a frame, do not keep the pointers.
    const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
    const std::vector<Skeleton*>& skeletons() const { return skeletons_; }

    // The components join in onEnable and leave in onDisable.
    void add(Animator& animator) { animators_.push_back(&animator); }
    void add(ParticleSystem& particles) { particles_.push_back(&particles); }
    void add(Skeleton& skeleton) { skeletons_.push_back(&skeleton); }
    void remove(Animator& animator);
    void remove(ParticleSystem& particles);
    void remove(Skeleton& skeleton);

    // The engine's system, or null (logged once per run) when it has none.
    static AnimationSystem* of(Engine& engine);

  private:
    std::vector<Animator*> animators_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Skeleton*> skeletons_;
    // Weak copies of the lists for the walk under way, kept so that a frame allocates none.
    std::vector<Ref<Animator>> animatorWalk_;
    std::vector<Ref<ParticleSystem>> particleWalk_;
    std::vector<Ref<Skeleton>> skeletonWalk_;
};

}  // namespace qb
