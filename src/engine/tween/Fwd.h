#pragma once

// Forward declarations of the tween module, for headers that only pass tweens along.
namespace Engine {

enum class EaseCurve;
enum class EaseMode;
enum class TimeMode;
enum class LoopType;
struct Easing;
class Tween;
class Sequence;
class TweenManager;

}
