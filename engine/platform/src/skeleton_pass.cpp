/*
 * Draws the skeletons of one kind per call, those in the world or those of the interface, through
 * the shared sprite batch. drawSkeletons picks the depth state and projection and passes each
 * matching skeleton to drawBones, which turns every visible bone into a bar and two discs. All of
 * them use the one shape texture, so the batch need not break between bones. World skeletons need
 * a camera; interface ones do not.
 */
#include "skeleton_pass.h"

#include "engine/anim/animation_system.h"
#include "engine/anim/skeleton.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace qb::platform {

namespace {

constexpr float kThinLinePixels = 2.f;
constexpr float kThinLineWorld = 0.03f;

void drawBones(const Skeleton& skeleton, const glm::mat4& toTarget, float thinLine,
               SpriteBatch& batch, const ShapeTexture& shapes) {
    const auto& bones = skeleton.data->bones;
    const auto& pose = skeleton.pose();
    const auto place = [&toTarget](glm::vec2 p) {
        return glm::vec3(toTarget * glm::vec4(p, 0.f, 1.f));
    };
    // Bones and pose are matched by index, and the shorter list ends the loop.
    for (std::size_t i = 0; i < bones.size() && i < pose.size(); ++i) {
        const BonePose& bone = pose[i];
        const float half = 0.5f * (bones[i].width > 0.f ? bones[i].width : thinLine);
        const glm::vec4 colour = premultiplied(bones[i].colour * skeleton.colour);
        if (colour.a <= 0.f) continue;
        const glm::vec2 along = bone.tip - bone.position;
        const float length = glm::length(along);
        // A bone without length has no direction to divide by, so it gets no bar and shows as
        // discs alone.
        if (length > 1e-5f) {
            // The bone's direction turned a quarter to the left and cut to half the width: along
            // (3, 4) with half 0.5 gives (-0.4, 0.3).
            const glm::vec2 side = glm::vec2(-along.y, along.x) / length * half;
            batch.add(shapes.texture,
                      {place(bone.position - side), place(bone.position + side),
                       place(bone.tip + side), place(bone.tip - side)},
                      shapes.solid, colour);
        }
        // Round ends make the bars read as limbs rather than sticks.
        for (glm::vec2 end : {bone.position, bone.tip})
            batch.add(shapes.texture,
                      {place(end + glm::vec2(-half, -half)), place(end + glm::vec2(-half, half)),
                       place(end + glm::vec2(half, half)), place(end + glm::vec2(half, -half))},
                      shapes.disc, colour);
    }
}

}  // namespace

void drawSkeletons(Engine& engine, const FrameView& view, SpriteBatch& batch,
                   const ShapeTexture& shapes, bool inInterface) {
    const auto* animation = engine.findSystem<AnimationSystem>();
    if (!animation || (!inInterface && !view.hasCamera)) return;
    if (inInterface)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    // Depth state counts when the batch draws, not when quads are added, so it has to stay as set
    // above until the flush at the end.
    batch.begin(inInterface ? pixelProjection(view.size) : view.viewProjection);
    for (const Skeleton* skeleton : animation->skeletons()) {
        if (!skeleton->data || skeleton->inInterface != inInterface) continue;
        const glm::mat4 toTarget = skeleton->transform().localToWorld();
        // A thin line keeps its width on screen whatever the object's scale.
        const float scale = std::max(glm::length(glm::vec3(toTarget[0])), 1e-6f);
        // At scale 0.5 an interface line is 2 / 0.5 = 4 local units wide, which the transform
        // brings back to 2 pixels.
        const float thinLine = (inInterface ? kThinLinePixels : kThinLineWorld) / scale;
        drawBones(*skeleton, toTarget, thinLine, batch, shapes);
    }
    batch.flush();
}

}  // namespace qb::platform
