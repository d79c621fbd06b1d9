#pragma once

#include "engine/core/Event.h"

namespace Engine {

// Progress of an asynchronous scene load or unload; done a frame or more after it was requested.
class AsyncOperation {
public:
    bool isDone() const { return _done; }
    // 0 until the work starts, 0.9 while a finished load waits for allowSceneActivation, 1 when done.
    float progress() const { return _progress; }
    // A load with this switched off stops at 0.9 (the scene is not built) until it is switched on again.
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    // Raised once, right after the operation is done (after the scene's loaded / unloaded event).
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    bool _done = false;
    bool _allowSceneActivation = true;
    float _progress = 0.0f;
};

}  // namespace Engine
