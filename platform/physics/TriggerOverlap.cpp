/*
 * Decides overlap from the shapes and their transforms alone, keeping no state. Two convex shapes
 * are compared by the distance between them, a convex shape and a plane by the convex shape's
 * deepest point, in either argument order.
 */
#include "platform/physics/TriggerOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace sw {

bool TriggerOverlap::meets(const btCollisionShape& a, const btTransform& atA, const btCollisionShape& b,
                           const btTransform& atB, float slack) {
    if (a.isConvex() && b.isConvex()) {
        return convexMeets(static_cast<const btConvexShape&>(a), atA, static_cast<const btConvexShape&>(b),
                           atB, slack);
    }
    if (a.isConvex() && b.getShapeType() == STATIC_PLANE_PROXYTYPE) {
        return meetsPlane(static_cast<const btConvexShape&>(a), atA,
                          static_cast<const btStaticPlaneShape&>(b), atB, slack);
    }
    if (b.isConvex() && a.getShapeType() == STATIC_PLANE_PROXYTYPE) {
        return meetsPlane(static_cast<const btConvexShape&>(b), atB,
                          static_cast<const btStaticPlaneShape&>(a), atA, slack);
    }
    return false; // the site has no other shapes
}

bool TriggerOverlap::convexMeets(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                                 const btTransform& atB, float slack) {
    // The distance between the shapes' cores, without their margins; cores that meet report no distance.
    btGjkEpaSolver2::sResults results;
    // Only a starting direction for the search, from a's origin to b's.
    const btVector3 guess = atB.getOrigin() - atA.getOrigin();
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, guess, results)) {
        return true;
    }
    // The margins are added back here. A sphere's core is its centre and its margin the radius, so
    // two of radius 0.5 with centres 1.2 apart leave a gap of 0.2 and meet only if slack is at
    // least that.
    return results.distance <= a.getMargin() + b.getMargin() + slack;
}

bool TriggerOverlap::meetsPlane(const btConvexShape& shape, const btTransform& at,
                                const btStaticPlaneShape& plane, const btTransform& atPlane, float slack) {
    // Normal and offset are brought into world space: a floor with constant 0 whose object stands
    // at y = 2 gets offset 2.
    const btVector3 normal = atPlane.getBasis() * plane.getPlaneNormal();
    const btScalar offset = plane.getPlaneConstant() + normal.dot(atPlane.getOrigin());
    // The shape's deepest point below the plane.
    const btVector3 local = at.getBasis().transpose() * -normal;
    // This support point includes the margin, so none is added below. Over that floor, a sphere of
    // radius 0.5 at y = 2.4 has its deepest point at 1.9, giving -0.1: it meets at zero slack, as
    // it would at greater depth.
    const btVector3 deepest = at * shape.localGetSupportingVertex(local);
    return normal.dot(deepest) - offset <= slack;
}

} // namespace sw
