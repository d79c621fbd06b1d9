#pragma once

namespace Engine {

enum class EaseCurve { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class EaseMode { In, Out, InOut };

// A curve and a mode together; the default is the library-wide default ease.
struct Easing {
    EaseCurve curve = EaseCurve::Quad;
    EaseMode mode = EaseMode::Out;
};

// Eased progress for t in [0, 1] (clamped). Back and Elastic overshoot [0, 1] between the ends;
// every curve maps 0 to 0 and 1 to 1 exactly.
float Ease(EaseCurve curve, EaseMode mode, float t);

inline float Ease(Easing easing, float t) { return Ease(easing.curve, easing.mode, t); }

}
