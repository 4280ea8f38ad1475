/*
 * Steps enabled components in a fixed order: animators, then skeletons, then particle systems.
 * Components obtain the system through of(), join its lists with add() and leave with remove(),
 * while each walk goes over weak copies, so the lists may change under it.
 */
#include "engine/anim/animation_system.h"

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace qb {

namespace {

// Advancing may run event handlers that enable, disable or destroy components, which changes
// the lists: walk a snapshot of weak references and skip whatever went away meanwhile.
template <class T, class Step>
void advanceAll(const std::vector<T*>& list, std::vector<Ref<T>>& snapshot, Step step) {
    // Whatever joins this list during the walk waits for the next frame; joining a list walked
    // later still gets a step in this one.
    snapshot.assign(list.begin(), list.end());
    for (const Ref<T>& ref : snapshot)
        if (T* component = ref.get(); component && component->isActiveAndEnabled())
            step(*component);
}

}  // namespace

void AnimationSystem::afterRoutines(Engine& engine) {
    const float dt = engine.time().deltaTime;
    advanceAll(animators_, animatorWalk_, [dt](Animator& a) { a.advance(dt); });
    advanceAll(skeletons_, skeletonWalk_, [dt](Skeleton& s) { s.advance(dt); });
    const float realDt = engine.time().unscaledDeltaTime;
    advanceAll(particles_, particleWalk_,
               [dt, realDt](ParticleSystem& p) { p.simulate(p.realTime ? realDt : dt); });
}

void AnimationSystem::remove(Animator& animator) {
    std::erase(animators_, &animator);
}
void AnimationSystem::remove(ParticleSystem& particles) {
    std::erase(particles_, &particles);
}
void AnimationSystem::remove(Skeleton& skeleton) {
    std::erase(skeletons_, &skeleton);
}

AnimationSystem* AnimationSystem::of(Engine& engine) {
    auto* system = engine.findSystem<AnimationSystem>();
    // The flag is shared by all engines in the process, so a second engine without the system logs
    // nothing.
    static bool reported = false;
    if (!system && !reported) {
        reported = true;
        log::error(
            "No AnimationSystem in the engine: animators, skeletons and particles stand "
            "still");
    }
    return system;
}

}  // namespace qb
