#include "shape_overlap.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace qb::physics {

namespace {

// Separating axes of two oriented boxes: their 3 + 3 face normals and 9 edge cross products.
bool sameBasis(const btMatrix3x3& a, const btMatrix3x3& b) {
    for (int i = 0; i < 3; ++i)
        if (a[i].x() != b[i].x() || a[i].y() != b[i].y() || a[i].z() != b[i].z()) return false;
    return true;
}

// Parallel edges make a zero cross product: a little slack keeps that axis harmless.
constexpr btScalar kSlack = 1e-6f;

bool boxesOverlap(const btBoxShape& boxA, const btTransform& a, const btBoxShape& boxB,
                  const btTransform& b) {
    const btVector3 ea = boxA.getHalfExtentsWithMargin(), eb = boxB.getHalfExtentsWithMargin();
    const btMatrix3x3& ra = a.getBasis();
    const btMatrix3x3& rb = b.getBasis();
    // The centre offset in A's frame.
    const btVector3 t = (b.getOrigin() - a.getOrigin()) * ra;
    // Turned alike (most level pieces are not turned at all): the face axes decide alone, with
    // the answer of the full test below up to rounding.
    if (sameBasis(ra, rb)) {
        const btScalar slack = kSlack * std::min(ea[0] + ea[1] + ea[2], eb[0] + eb[1] + eb[2]);
        for (int i = 0; i < 3; ++i)
            if (std::abs(t[i]) >= ea[i] + eb[i] + slack) return false;
        return true;
    }
    // B's axes in A's frame.
    const btMatrix3x3 r = ra.transposeTimes(rb);
    btMatrix3x3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = std::abs(r[i][j]) + kSlack;

    for (int i = 0; i < 3; ++i) {
        const btScalar rB = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) >= ea[i] + rB) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar rA = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const btScalar d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(d) >= rA + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar rA = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const btScalar rB = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const btScalar d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(d) >= rA + rB) return false;
        }
    }
    return true;
}

}  // namespace

bool shapesOverlap(const btCollisionObject& a, const btCollisionObject& b) {
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    const btTransform& ta = a.getWorldTransform();
    const btTransform& tb = b.getWorldTransform();
    if (sa->getShapeType() == BOX_SHAPE_PROXYTYPE && sb->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return boxesOverlap(*static_cast<const btBoxShape*>(sa), ta,
                            *static_cast<const btBoxShape*>(sb), tb);
    if (sa->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar reach = static_cast<const btSphereShape*>(sa)->getRadius() +
                               static_cast<const btSphereShape*>(sb)->getRadius();
        return (ta.getOrigin() - tb.getOrigin()).length2() < reach * reach;
    }
    // Any other pair of convex shapes: GJK on the shapes' cores, whose margins then add up.
    const auto* ca = static_cast<const btConvexShape*>(sa);
    const auto* cb = static_cast<const btConvexShape*>(sb);
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(ca, ta, cb, tb, tb.getOrigin() - ta.getOrigin(), result))
        return result.distance < ca->getMargin() + cb->getMargin();
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

}  // namespace qb::physics
