/*
 * Builds the 3D pieces of the menu scenes from the helpers child, drawKitchenMesh and tableRim.
 * Each builder except camera hangs its object under the given parent and returns it, so the caller
 * can move or animate the piece as a whole. camera makes a root object in the scene.
 */
#include "kit/menu_props.h"

#include "engine/core/scene.h"
#include "kit/scene_parts.h"

namespace quibbo::menu_props {

namespace {
constexpr glm::vec4 kSkyBottom{1.f, 0.9f, 0.86f, 1.f};
constexpr glm::vec4 kSkyTop{0.74f, 0.88f, 1.f, 1.f};
}  // namespace

qb::GameObject& checkedCloth(qb::Transform& parent, std::string name, int halfX, int halfZ,
                             glm::vec4 colourA, glm::vec4 colourB) {
    qb::GameObject& cloth = child(parent, std::move(name), glm::vec3(0.f));
    for (int x = -halfX; x <= halfX; ++x)
        for (int z = -halfZ; z <= halfZ; ++z) {
            // Tiles sit on whole coordinates, so halfX = 2 gives five columns, from -2 to 2.
            qb::GameObject& tile = child(cloth.transform(), "Tile", {float(x), 0.f, float(z)});
            // An odd negative sum leaves a remainder of -1, which is still not 0, so the checks
            // alternate correctly across the origin.
            drawKitchenMesh(tile, KitchenMesh::TableTile, (x + z) % 2 == 0 ? colourA : colourB)
                .castShadow = false;
        }
    // The rim stands just outside the tiles, with a short piece filling each corner.
    const float outX = halfX + 0.5f + kRimDepth * 0.5f;
    // For halfZ = 2 the tiles end at 2.5, and half the rim's depth more puts its middle at 2.65.
    const float outZ = halfZ + 0.5f + kRimDepth * 0.5f;
    const float lengthX = 2.f * halfX + 1.f;
    const float lengthZ = 2.f * halfZ + 1.f;
    qb::Transform& c = cloth.transform();
    // A piece's outside faces +z at yaw 0, so 180 turns it to -z, 90 to +x and -90 to -x.
    tableRim(c, {0.f, 0.f, outZ}, 0.f, lengthX);
    tableRim(c, {0.f, 0.f, -outZ}, 180.f, lengthX);
    tableRim(c, {outX, 0.f, 0.f}, 90.f, lengthZ);
    tableRim(c, {-outX, 0.f, 0.f}, -90.f, lengthZ);
    // The side pieces are only as long as the tiles, which leaves a square gap of kRimDepth at
    // each corner.
    for (float dx : {-1.f, 1.f})
        for (float dz : {-1.f, 1.f})
            tableRim(c, {dx * outX, 0.f, dz * outZ}, dz > 0.f ? 0.f : 180.f, kRimDepth);
    return cloth;
}

qb::GameObject& hero(qb::Transform& parent, std::string name, glm::vec3 cell, float faceYaw) {
    // The pivot lies at the body's centre, half a unit above the table.
    qb::GameObject& hero = child(parent, std::move(name), cell + glm::vec3(0.f, 0.5f, 0.f));
    qb::GameObject& body = child(hero.transform(), "Body", glm::vec3(0.f));
    body.transform().setLocalEulerAngles({0.f, faceYaw, 0.f});
    drawKitchenMesh(body, KitchenMesh::Hero);
    // The eyes hang under the body, so they follow faceYaw with it.
    for (const glm::vec3& at : kHeroEyePositions)
        drawKitchenMesh(child(body.transform(), "Eye", at), KitchenMesh::HeroEye).castShadow =
            false;
    return hero;
}

qb::GameObject& prop(qb::Transform& parent, std::string name, KitchenMesh mesh, glm::vec3 position,
                     float yawDegrees, float scale) {
    qb::GameObject& o = child(parent, std::move(name), position);
    o.transform().setLocalEulerAngles({0.f, yawDegrees, 0.f});
    o.transform().setLocalScale(glm::vec3(scale));
    drawKitchenMesh(o, mesh);
    return o;
}

qb::Camera& camera(qb::Scene& scene, glm::vec3 position, glm::vec3 target, float fieldOfView) {
    qb::GameObject& o = scene.createObject("Main Camera");
    o.setTag("MainCamera");
    // Position first: lookAt works out the direction from where the camera stands.
    o.transform().setPosition(position);
    o.transform().lookAt(target);
    auto& camera = o.addComponent<qb::Camera>();
    camera.fieldOfView = fieldOfView;
    camera.clearColour = kSkyBottom;
    camera.skyTopColour = kSkyTop;
    return camera;
}

}  // namespace quibbo::menu_props
