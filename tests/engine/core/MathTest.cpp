#include <gtest/gtest.h>

#include "engine/core/math/FloatRange.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Math, EulerAnglesRoundTripInTheEnginesOrder) {
    for (Vector3 e : {Vector3{30, 45, 60}, Vector3{0, 90, 0}, Vector3{350, 10, 200}, Vector3{0, 0, 0}}) {
        Quaternion q = Quaternion::Euler(e);
        // Compares a turned vector, not the angles: several sets of Euler angles describe the same
        // rotation, so the angles read back may differ from those put in.
        ExpectNear(Quaternion::Euler(q.eulerAngles()) * Vector3{1, 2, 3}, q * Vector3{1, 2, 3});
    }
    // Z first, then X, then Y: a yaw of 90 turns forward (+Z) to right (+X).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), {1, 0, 0});
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});
}

TEST(Math, LookRotationPointsForwardAtTheTarget) {
    // Normalized because a rotation keeps length, and the turned forward vector has length 1.
    Vector3 dir = Vector3{3, -2, 5}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    ExpectNear(Quaternion::LookRotation({0, 0, -1}) * Vector3::forward(), {0, 0, -1});
}

TEST(Math, TrsInverseUndoesTheTransform) {
    // A different scale on each axis, so an inverse that undid scale and rotation in the wrong
    // order would miss the point.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint({5, -6, 7})), {5, -6, 7});
}

// Every number that rounds to a finite float fits one, the largest float's shortest text included.
TEST(Math, FitsFloatIsTheRangeThatRoundsToAFiniteFloat) {
    const double largest = std::numeric_limits<float>::max();
    const double midpoint = 0x1.ffffffp127;  // between the largest float and 2^128
    for (double fits : {0.0, -1e-50, 3.4028235e38, -3.4028235e38, largest, std::nextafter(midpoint, 0.0)}) {
        EXPECT_TRUE(FitsFloat(fits)) << fits;
        EXPECT_TRUE(std::isfinite(static_cast<float>(fits))) << fits;
    }
    for (double over : {midpoint, 3.4028236e38, 1e39, -1e39, HUGE_VAL, std::nan("")})
        EXPECT_FALSE(FitsFloat(over)) << over;
}

}  // namespace
}  // namespace engine
