#pragma once

// Forward declarations of the core types, for headers that only pass them around.
namespace Engine {
class Object;
class GameObject;
class Component;
class RectTransform;
class Scene;
class SceneManager;
class AsyncOperation;
class Application;
class DiContainer;
class Routine;
class RoutineHandle;
class RoutineScheduler;
struct ObjectHandle;
struct Vec2;
struct Vec3;
struct Color;
struct Rect;
struct Affine2D;
template <class T>
class Ref;
template <class... Args>
class Event;
enum class LoadSceneMode;
enum class FramePhase;
enum class LogLevel;
}  // namespace Engine
