/*
 * Finds the surface under each opaque mesh that casts a shadow, and works out the size and
 * strength of the dark spot to lay there. Each caster is tested against the whole item list, so
 * the cost grows with the square of its length. MeshItem::inView plays no part: a caster outside
 * the view still gets its spot.
 */
#include "shadow_blobs.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace qb::platform {

namespace {

constexpr float kRestingSlack = 0.05f;  // a caster this far into its support still rests on it
constexpr float kFadeHeight = 4.f;      // gone when this high above the surface
constexpr float kStrength = 0.55f;

bool holds(const Bounds& surface, const glm::vec3& point) {
    return point.x >= surface.min.x && point.x <= surface.max.x && point.z >= surface.min.z &&
           point.z <= surface.max.z;
}

}  // namespace

std::vector<ShadowBlob> findShadowBlobs(const std::vector<MeshItem>& items) {
    std::vector<ShadowBlob> blobs;
    for (const MeshItem& caster : items) {
        if (!caster.renderer->castShadow || caster.transparent) continue;
        const Transform& casterTransform = caster.renderer->transform();
        const glm::vec3 centre = caster.world.center();
        const float bottom = caster.world.min.y;
        const MeshItem* support = nullptr;
        for (const MeshItem& other : items) {
            if (&other == &caster || other.transparent) continue;
            // Without this a part parented to the caster could catch the caster's own shadow.
            if (other.renderer->transform().isChildOf(casterTransform)) continue;
            if (other.world.max.y > bottom + kRestingSlack || !holds(other.world, centre)) continue;
            if (!support || other.world.max.y > support->world.max.y) support = &other;
        }
        if (!support) continue;
        // A caster sunk into its support, by kRestingSlack at most, counts as height 0.
        const float height = std::max(0.f, bottom - support->world.max.y);
        const float strength = kStrength * (1.f - height / kFadeHeight);
        if (strength <= 0.02f) continue;
        const glm::vec3 size = caster.world.size();
        // At height 1, a caster 2 wide and 1 deep gets radius 0.62 * 2 * 1.2 = 1.488 and strength
        // 0.55 * 0.75 = 0.4125.
        const float radius = 0.62f * std::max(size.x, size.z) * (1.f + 0.2f * height);
        blobs.push_back({{centre.x, support->world.max.y, centre.z}, radius, strength});
    }
    return blobs;
}

}  // namespace qb::platform
