/*
 * The renderer calls this twice a frame, for the world and then for the interface; each call
 * queues one quad per particle of the systems on its side, then draws through the shared
 * SoftQuads.
 */
#include "particle_pass.h"

#include "engine/anim/animation_system.h"
#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "sprite_batch.h"

namespace qb::platform {

void drawParticles(Engine& engine, const FrameView& view, SoftQuads& quads, bool inInterface) {
    const auto* animation = engine.findSystem<AnimationSystem>();
    if (!animation || (!inInterface && !view.hasCamera)) return;
    const glm::vec3 right = inInterface ? glm::vec3(1.f, 0.f, 0.f) : view.right;
    const glm::vec3 up = inInterface ? glm::vec3(0.f, 1.f, 0.f) : view.up;
    constexpr float kCore = 0.35f;  // a round dot with a soft rim
    for (const ParticleSystem* system : animation->particleSystems()) {
        if (system->particles().empty()) continue;
        // Both sides must differ or match as booleans, so a system is drawn in just one of the two
        // calls.
        if ((system->gameObject().getComponentInParent<Canvas>() != nullptr) != inInterface)
            continue;
        for (const Particle& p : system->particles()) {
            const float half = p.size * 0.5f;
            quads.add(p.position, right * half, up * half, p.colour, {system->additive, kCore});
        }
    }
    // World dots are hidden by nearer meshes; interface dots are in pixels, where the scene's
    // depth means nothing.
    if (inInterface)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    quads.draw(inInterface ? pixelProjection(view.size) : view.viewProjection);
}

}  // namespace qb::platform
