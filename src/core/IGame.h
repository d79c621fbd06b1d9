/*
 * Declares the abstract control surface of a mini-game: callbacks go in for setup, pending start,
 * score and timer changes, and the calls that begin, pause, resume and end a round drive it.
 */
#pragma once

#include "core/GameCallback.h"
#include "core/GameInfo.h"
#include "engine/core/Vec3.h"

#include <cstdint>
#include <memory>

namespace Quillet::Games {

// What the game service knows of a mini-game controller.
class IGame {
public:
    // Lets an implementation be destroyed through an IGame pointer.
    virtual ~IGame() = default;

    virtual void RegisterGameInitializedCallback(GameCallback<> callback) = 0;
    virtual void RegisterGamePendingStartCallback(GameCallback<> callback) = 0;
    virtual void RegisterScoreCallback(GameCallback<std::int32_t> callback) = 0;
    virtual void RegisterScoreAtPositionCallback(GameCallback<std::int32_t, Engine::Vec3> callback) = 0;
    virtual void RegisterTimerChangedCallback(GameCallback<float> callback) = 0;
    // Drops every callback registered with this owner.
    virtual void UnregisterCallbacks(const void* owner) = 0;
    // Shares ownership of the record, so an implementation may keep it.
    virtual void InitGame(std::shared_ptr<GameInfo> info) = 0;
    virtual void StartGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void FinishGame() = 0;
};

}
