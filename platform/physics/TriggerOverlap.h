#pragma once

#include <btBulletCollisionCommon.h>

namespace sw {

// Whether two shapes overlap where they stand now, one wholly inside the other included: the test a trigger
// pair is decided by, so that a body deep in a zone never reads as outside it for want of contact points.
class TriggerOverlap {
public:
    // `slack` metres of gap still count as overlapping.
    static bool meets(const btCollisionShape& a, const btTransform& atA, const btCollisionShape& b,
                      const btTransform& atB, float slack);

private:
    static bool convexMeets(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                            const btTransform& atB, float slack);
    static bool meetsPlane(const btConvexShape& shape, const btTransform& at, const btStaticPlaneShape& plane,
                           const btTransform& atPlane, float slack);
};

} // namespace sw
