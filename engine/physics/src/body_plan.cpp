#include "body_plan.h"

namespace qb::physics {

bool shouldPair(const BodyPlan& a, const BodyPlan& b) {
    if (a.group != 0 && a.group == b.group) return false;  // parts of one rigid body
    if (a.role == BodyRole::Dynamic || b.role == BodyRole::Dynamic) return true;
    if (a.role == BodyRole::Static && b.role == BodyRole::Static) return false;
    // A kinematic body meets static and kinematic colliders only as a trigger pair: neither side
    // answers the contact, so a solid pair would be work for nothing.
    return a.trigger || b.trigger;
}

}  // namespace qb::physics
