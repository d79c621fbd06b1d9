#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double BACK_OVERSHOOT = 1.70158;

double Power(double t, int n) {
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// Each curve is written once as its "In" form; Out and InOut derive from it by reflection.
double EaseIn(EaseCurve curve, double t) {
    switch (curve) {
        case EaseCurve::Linear:
            return t;
        case EaseCurve::Sine:
            return 1.0 - std::cos(t * PI / 2.0);
        case EaseCurve::Quad:
            return Power(t, 2);
        case EaseCurve::Cubic:
            return Power(t, 3);
        case EaseCurve::Quart:
            return Power(t, 4);
        case EaseCurve::Quint:
            return Power(t, 5);
        case EaseCurve::Expo:
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case EaseCurve::Circ:
            return 1.0 - std::sqrt(1.0 - t * t);
        case EaseCurve::Back:
            return (BACK_OVERSHOOT + 1.0) * t * t * t - BACK_OVERSHOOT * t * t;
        case EaseCurve::Elastic:
            if (t <= 0.0 || t >= 1.0) return t;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * PI / 3.0));
        case EaseCurve::Bounce:
            break;
    }
    // Bounce is defined by its Out form: four parabolic arcs of falling height.
    const double u = 1.0 - t;
    constexpr double N = 7.5625, D = 2.75;
    double out;
    if (u < 1.0 / D)
        out = N * u * u;
    else if (u < 2.0 / D)
        out = N * (u - 1.5 / D) * (u - 1.5 / D) + 0.75;
    else if (u < 2.5 / D)
        out = N * (u - 2.25 / D) * (u - 2.25 / D) + 0.9375;
    else
        out = N * (u - 2.625 / D) * (u - 2.625 / D) + 0.984375;
    return 1.0 - out;
}

// Back and Elastic have InOut forms of their own, not the mirrored In curve.
double EaseInOut(EaseCurve curve, double t) {
    switch (curve) {
        case EaseCurve::Back: {
            constexpr double C = BACK_OVERSHOOT * 1.525;
            const double u = 2.0 * t;
            return t < 0.5 ? u * u * ((C + 1.0) * u - C) / 2.0
                           : ((u - 2.0) * (u - 2.0) * ((C + 1.0) * (u - 2.0) + C) + 2.0) / 2.0;
        }
        case EaseCurve::Elastic: {
            if (t <= 0.0 || t >= 1.0) return t;
            const double s = std::sin((20.0 * t - 11.125) * (2.0 * PI / 4.5));
            return t < 0.5 ? -std::pow(2.0, 20.0 * t - 10.0) * s / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * s / 2.0 + 1.0;
        }
        default:
            return t < 0.5 ? EaseIn(curve, 2.0 * t) / 2.0 : 1.0 - EaseIn(curve, 2.0 - 2.0 * t) / 2.0;
    }
}

}

float Ease(EaseCurve curve, EaseMode mode, float t) {
    // The ends are exact so that a finished tween lands on its end value, not a rounding error away.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const double x = t;
    switch (mode) {
        case EaseMode::In:
            return static_cast<float>(EaseIn(curve, x));
        case EaseMode::Out:
            return static_cast<float>(1.0 - EaseIn(curve, 1.0 - x));
        case EaseMode::InOut:
            return static_cast<float>(EaseInOut(curve, x));
    }
    return static_cast<float>(x);
}

}
