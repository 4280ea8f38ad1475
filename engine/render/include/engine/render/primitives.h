#pragma once
// Mesh generators for the shapes the game's art is built from. Units are world units; every
// shape is centred on its local origin unless its comment says otherwise, and y is the axis
// of the round shapes. Normals are smooth across curved surfaces and split at hard edges.
//
// Winding: triangles are counter-clockwise as seen from outside, with x to the right and y up
// on the screen. In this left-handed world that means cross(c - a, b - a) points outwards for
// a triangle (a, b, c) — see frontNormal(). The left-handed camera matrices keep that order on
// screen, so GL's default front face (counter-clockwise) culls the insides.
//
// Every vertex carries `colour` (white by default), so composites built with Mesh::append can
// be multi-coloured in one mesh. Segment counts below 3 (or 1 for grids) are raised to that.

#include <span>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace qb {

// The outward direction of triangle (a, b, c) under the winding above, not normalised (its
// length is twice the triangle's area).
inline glm::vec3 frontNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return glm::cross(c - a, b - a);
}

// Axis-aligned box with flat faces.
Mesh boxMesh(const glm::vec3& size, const glm::vec4& colour = glm::vec4(1.f));

// Box whose edges and corners are rounded with `radius` (clamped to half the smallest side).
// `segments` is the number of steps around each rounded edge (rounded up to even).
Mesh roundedBoxMesh(const glm::vec3& size, float radius, int segments = 6,
                    const glm::vec4& colour = glm::vec4(1.f));

// Capped cylinder along y, from y = -height/2 to +height/2.
Mesh cylinderMesh(float radius, float height, int sides = 24,
                  const glm::vec4& colour = glm::vec4(1.f));

// Capped cone along y: base at y = -height/2, apex at +height/2.
Mesh coneMesh(float radius, float height, int sides = 24, const glm::vec4& colour = glm::vec4(1.f));

// UV sphere: `rings` bands from pole to pole, `sectors` around y.
Mesh sphereMesh(float radius, int rings = 12, int sectors = 24,
                const glm::vec4& colour = glm::vec4(1.f));

// Ring around the y axis, lying in the xz plane: the tube's centre line has majorRadius.
Mesh torusMesh(float majorRadius, float minorRadius, int majorSegments = 32, int minorSegments = 12,
               const glm::vec4& colour = glm::vec4(1.f));

// Cylinder with hemispherical ends along y; `height` is the full length, caps included
// (at least 2 × radius). `rings` counts the bands of each hemisphere.
Mesh capsuleMesh(float radius, float height, int rings = 6, int sectors = 24,
                 const glm::vec4& colour = glm::vec4(1.f));

// One-sided rectangle in the xz plane facing +y, size.x along x and size.y along z, split
// into subdivisions × subdivisions cells.
Mesh planeMesh(const glm::vec2& size, int subdivisions = 1,
               const glm::vec4& colour = glm::vec4(1.f));

// Surface of revolution around y. `profile` holds (distance from the axis, y) points, walked
// so that the solid lies on the left of the walk seen with +r to the right and +y up (from
// the bottom pole up the outside, over a rim and down an inside, and so on). A point on the
// axis closes the surface there. A point given twice makes a hard edge (split normals).
Mesh latheMesh(std::span<const glm::vec2> profile, int sides = 24,
               const glm::vec4& colour = glm::vec4(1.f));

// Round tube of `radius` along a path (at least two points, neighbours apart), with flat end
// caps unless
// `closedLoop`, in which case the last point joins the first.
Mesh tubeMesh(std::span<const glm::vec3> path, float radius, int sides = 12,
              bool closedLoop = false, const glm::vec4& colour = glm::vec4(1.f));

// Replaces every normal with the area-weighted average of the front normals of the triangles
// that share its vertex (for shapes made by moving vertices of a generated mesh).
void recomputeNormals(Mesh& mesh);

}  // namespace qb
