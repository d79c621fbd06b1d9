#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/SystemHandle.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

namespace detail {
class TweenCore;
}

// Runs the top-level tweens and sequences once per frame, in the frame's tween phase.
class TweenManager {
public:
    // The manager of the running Application, which owns it and runs it in its tween phase; each
    // Application starts with no tweens. Without one, a manager that only moves when Update is called.
    static TweenManager& Current();
    // Runs in the tween phase of `app` while this manager lives.
    void AttachTo(Application& app);

    void Add(std::shared_ptr<detail::TweenCore> tween);

    // Advances the tweens that were running when the pass began by the delta of their clock; tweens
    // created during the pass (in callbacks) take their first step in the next one.
    void Update(float scaledDelta, float unscaledDelta);

    // Kills (or completes) the tweens bound to `target`; tweens nested in sequences are dropped.
    void KillTarget(ObjectHandle target, bool complete);
    // Kills every tween (OnKill runs).
    void KillAll();
    // Forgets every tween without any callback (their game is gone).
    void Clear();

    // Top-level tweens that have not ended.
    std::size_t ActiveCount() const;

private:
    class Pass;
    void RemoveEnded();
    void ReleaseEnded();

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    // Tweens that ended, kept until the start of the next update, when none of their callbacks can be
    // running, so that their callbacks can be let go of safely.
    std::vector<std::shared_ptr<detail::TweenCore>> _ended;
    int _depth = 0;
    SystemHandle _frame;
};

}
