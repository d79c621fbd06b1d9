#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace Engine {

namespace detail {
class SequenceCore;
}

// A handle to a timeline of tweens and callbacks. Append puts an entry at the current end, Join starts it
// with the entry (tween, callback or interval) added last, Insert places it at a time; entries that overlap
// run in parallel, and leftover time of one step flows into the next. SetEase bends the whole timeline
// (linear by default); Restart loops replay every step, Yoyo loops play them backwards every second pass
// (callbacks run on forward passes only). Add entries before the first update (later ones are refused
// with a warning); appended tweens belong to the sequence from then on, their own clock no longer counts.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    operator Tween() const { return Tween(_core); }

private:
    detail::SequenceCore* Timeline() const;
};

}
