/*
 * Forwards the free functions to the current manager; a new sequence is shared between that
 * manager and the returned handle, so either keeps it alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/SequenceCore.h"

namespace Engine::Tweens {

Sequence NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Current().Add(core);
    return Sequence(std::move(core));
}

void Kill(const Object& target, bool complete) { TweenManager::Current().KillTarget(target.handle(), complete); }

void KillAll() { TweenManager::Current().KillAll(); }

std::size_t ActiveCount() { return TweenManager::Current().ActiveCount(); }

}
