/*
 * Forwards each builder call to the SequenceCore that copies of the handle share, then returns the
 * handle for chaining.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace Engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenControl(std::move(core)) {}

// The cast is unchecked; it holds because the constructor accepts only a SequenceCore.
detail::SequenceCore* Sequence::Timeline() const { return static_cast<detail::SequenceCore*>(_core.get()); }

Sequence& Sequence::Append(const Tween& tween) {
    // An empty Tween passes a null core, which SequenceCore::Insert ignores.
    if (_core) Timeline()->Append(tween._core);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (_core) Timeline()->Join(tween._core);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (_core) Timeline()->Insert(at, tween._core);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_core) Timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (_core) Timeline()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    // A time past the current end lengthens the sequence up to it.
    if (_core) Timeline()->InsertCallback(at, std::move(callback));
    return *this;
}

}
