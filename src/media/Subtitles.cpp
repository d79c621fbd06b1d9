/*
 * Finds the subtitle for a playback time and raises SubtitleChanged when it differs from the last
 * one. SetTime remembers the window of the last result and calls Lookup only when the time leaves
 * it, searching onwards from the current index or, after a jump back, from the start.
 */
#include "media/Subtitles.h"

#include <limits>

namespace Brambly::Media {

void Subtitles::SetEntries(std::vector<Subtitle> entries) {
    _entries = std::move(entries);
    // Must not outlive the replaced entries, since it may point into them.
    _currentSubtitle = nullptr;
    _currentSubtitleIndex = -1;
    _lastTimespanStartTime = -1.0f;
    _lastTimespanEndTime = -1.0f;
    _emptySubtitle = Subtitle{};
}

const Subtitle* Subtitles::Lookup(float time, int from) {
    const int count = int(_entries.size());
    for (int i = from < 0 ? 0 : from; i < count; ++i) {
        const Subtitle& entry = _entries[std::size_t(i)];
        if (entry.startTime > time) {
            _emptySubtitle.startTime = i > 0 ? _entries[std::size_t(i - 1)].endTime : 0.0f;
            _emptySubtitle.endTime = entry.startTime;
            // In a gap the index names the entry before it, so a forward search resumes at the
            // next: with [1, 2) and [3, 4), time 2.5 stores 0.
            _lookupIndex = i - 1;
            return &_emptySubtitle;
        }
        if (entry.startTime <= time && time < entry.endTime) {
            _lookupIndex = i;
            return &entry;
        }
    }
    _emptySubtitle.startTime = count > 0 ? _entries.back().endTime : 0.0f;
    _emptySubtitle.endTime = std::numeric_limits<float>::max();
    _lookupIndex = count - 1;
    return &_emptySubtitle;
}

void Subtitles::SetTime(float time) {
    if (_entries.empty()) return;
    const Subtitle* found = nullptr;
    if (time < _lastTimespanStartTime)
        found = Lookup(time, 0);
    else if (time >= _lastTimespanEndTime)
        found = Lookup(time, _currentSubtitleIndex + 1);
    else
        return;
    // From one gap to another the text stays empty, but the window moves with it.
    _currentSubtitleIndex = _lookupIndex;
    _lastTimespanStartTime = found->startTime;
    _lastTimespanEndTime = found->endTime;
    // All gaps share one object, so this comparison also holds from gap to gap.
    if (found == _currentSubtitle) return;
    _currentSubtitle = found;
    SubtitleChanged.Invoke(found->text);
}

}  // namespace Brambly::Media
