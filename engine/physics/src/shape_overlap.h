#pragma once
// Whether two collision objects' convex shapes really overlap (touching is not overlapping).
// Triggers need only this yes or no, which is far cheaper than the contact points Bullet makes
// for a solid pair.

class btCollisionObject;

namespace qb::physics {

bool shapesOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace qb::physics
