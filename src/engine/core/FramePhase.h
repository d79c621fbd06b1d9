#pragma once

namespace Engine {

// Points of the frame where engine modules hook in their systems (Application::AddSystem).
// The frame, in order:
//   1 time advance
//   2 Input          input and pointer events (also polling of finished downloads, audio bookkeeping)
//   3 fixed steps of fixedDeltaTime of game time, each: FixedUpdate, then FixedStep systems (physics
//     step, trigger and collision callbacks)
//   4 pending Starts, then Update, then Update systems
//   5 routines waiting for the next frame, game or real seconds, or a condition
//   6 Tweens         tweens on game and real time
//   7 LateUpdate, then LateUpdate systems
//   8 deferred destroys
//   9 Render         layout, then drawing
//  10 routines waiting for the end of the frame, then EndOfFrame systems (screenshots)
// Scene operations requested asynchronously are carried out at the start of a frame, after step 1.
enum class FramePhase { Input, FixedStep, Update, Tweens, LateUpdate, Render, EndOfFrame };

}  // namespace Engine
