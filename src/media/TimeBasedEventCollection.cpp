/*
 * Compares each cue with the time and raises a begin on entry and an end on exit, with `_active`
 * as the memory between calls.
 */
#include "media/TimeBasedEventCollection.h"

#include <algorithm>

namespace Brambly::Media {

void TimeBasedEventCollection::SetTime(float time) {
    for (const TimeBasedMetaData& cue : _entries) {
        const bool inside = cue.startTime <= time && time <= cue.endTime;
        // Matched by value, so equal cues count as one and raise one begin.
        const auto active = std::find(_active.begin(), _active.end(), cue);
        if (inside && active == _active.end()) {
            _active.push_back(cue);
            TimeBasedEventChanged.Invoke(TimeBasedEventInfo::CreateBeginInfo(cue));
        } else if (!inside && active != _active.end()) {
            _active.erase(active);
            TimeBasedEventChanged.Invoke(TimeBasedEventInfo::CreateEndInfo(cue));
        }
    }
}

}  // namespace Brambly::Media
