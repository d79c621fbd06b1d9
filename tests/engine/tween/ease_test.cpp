/*
 * Compares the easing function with a table of fixed values, one row for each pairing of curve and
 * mode. The first test walks the table at five times, the second reuses its rows only for their
 * curve and mode and feeds in progress outside 0 to 1, and the last pins the default easing. A
 * curve added to the table is thereby covered by both loops.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine {
namespace {

// One row of the table. The position in `expected` is the only link to the time it belongs to, so
// it must keep the order of TIMES in the test below.
struct EaseCase {
    EaseCurve curve;
    EaseMode mode;
    std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values worked out from the textbook formulas of each curve, written out independently of Ease().
constexpr EaseCase CASES[] = {
    {EaseCurve::Linear, EaseMode::In, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {EaseCurve::Linear, EaseMode::Out, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {EaseCurve::Linear, EaseMode::InOut, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {EaseCurve::Sine, EaseMode::In, {0.0f, 0.07612047f, 0.2928932f, 0.6173166f, 1.0f}},
    {EaseCurve::Sine, EaseMode::Out, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {EaseCurve::Sine, EaseMode::InOut, {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {EaseCurve::Quad, EaseMode::In, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {EaseCurve::Quad, EaseMode::Out, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {EaseCurve::Quad, EaseMode::InOut, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {EaseCurve::Cubic, EaseMode::In, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {EaseCurve::Cubic, EaseMode::Out, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {EaseCurve::Cubic, EaseMode::InOut, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {EaseCurve::Quart, EaseMode::In, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {EaseCurve::Quart, EaseMode::Out, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {EaseCurve::Quart, EaseMode::InOut, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {EaseCurve::Quint, EaseMode::In, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {EaseCurve::Quint, EaseMode::Out, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {EaseCurve::Quint, EaseMode::InOut, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {EaseCurve::Expo, EaseMode::In, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {EaseCurve::Expo, EaseMode::Out, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {EaseCurve::Expo, EaseMode::InOut, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {EaseCurve::Circ, EaseMode::In, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {EaseCurve::Circ, EaseMode::Out, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {EaseCurve::Circ, EaseMode::InOut, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {EaseCurve::Back, EaseMode::In, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {EaseCurve::Back, EaseMode::Out, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {EaseCurve::Back, EaseMode::InOut, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
    {EaseCurve::Elastic, EaseMode::In, {0.0f, -0.005524272f, -0.015625f, 0.08838835f, 1.0f}},
    {EaseCurve::Elastic, EaseMode::Out, {0.0f, 0.9116117f, 1.015625f, 1.005524f, 1.0f}},
    {EaseCurve::Elastic, EaseMode::InOut, {0.0f, 0.01196944f, 0.5f, 0.9880306f, 1.0f}},
    {EaseCurve::Bounce, EaseMode::In, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {EaseCurve::Bounce, EaseMode::Out, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {EaseCurve::Bounce, EaseMode::InOut, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
};

// As an example, Quad Out at 0.25 is 1 - 0.75 * 0.75 = 0.4375. For InOut, 0.25 is usually half the
// In value at 0.5, as in 0.25 / 2 = 0.125 for Quad; the Back and Elastic rows do not follow that.
TEST(Ease, MatchesReferenceValuesForEveryCurveAndMode) {
    constexpr float TIMES[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const EaseCase& c : CASES) {
        for (int i = 0; i < 5; ++i) {
            // The tolerance leaves room for float rounding in the formulas and in the table's
            // shortened decimals.
            EXPECT_NEAR(Ease(c.curve, c.mode, TIMES[i]), c.expected[i], 2e-6f)
                << "curve " << static_cast<int>(c.curve) << " mode " << static_cast<int>(c.mode) << " t " << TIMES[i];
        }
    }
}

TEST(Ease, ClampsProgressOutsideTheUnitRange) {
    for (const EaseCase& c : CASES) {
        // The ends must be exact, hence no tolerance. Without clamping, Quad In would give 0.25 at
        // -0.5 and 2.25 at 1.5.
        EXPECT_EQ(Ease(c.curve, c.mode, -0.5f), 0.0f);
        EXPECT_EQ(Ease(c.curve, c.mode, 1.5f), 1.0f);
    }
}

// At 0.25 the three Quad modes differ (0.0625, 0.4375 and 0.125), so a changed default mode would
// show.
TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(Ease(Easing{}, 0.25f), Ease(EaseCurve::Quad, EaseMode::Out, 0.25f)); }

}
}
