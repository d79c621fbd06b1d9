#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Brambly::Media {

// Shown while startTime <= t < endTime (seconds from the start of the video).
struct Subtitle {
    std::string text;
    float startTime = -1.0f;
    float endTime = -1.0f;
};

// Subtitles in time order; fed with the playback time, it reports each change of the current text (the
// empty text for a gap between subtitles).
class Subtitles {
public:
    Engine::Event<const std::string&> SubtitleChanged;

    const std::vector<Subtitle>& Entries() const { return _entries; }
    // This function completely overwrites the previous entries and forgets the current subtitle.
    void SetEntries(std::vector<Subtitle> entries);
    void SetSubtitles(std::vector<Subtitle> entries) { SetEntries(std::move(entries)); }
    void SetTime(float time);

    // Registers once: adding the same (object, method) again leaves one registration.
    template <class T, class M>
    void AddSubtitleChangedListener(T* listener, M method) {
        SubtitleChanged.Remove(listener, method);
        SubtitleChanged.Add(listener, method);
    }
    template <class T, class M>
    void RemoveSubtitleChangedListener(T* listener, M method) {
        SubtitleChanged.Remove(listener, method);
    }
    void DiscardAllListeners() { SubtitleChanged.Clear(); }

private:
    // The subtitle containing `time` from entry `from` on, or the gap object set to the gap around it.
    const Subtitle* Lookup(float time, int from);

    const Subtitle* _currentSubtitle = nullptr;
    int _currentSubtitleIndex = -1;
    float _lastTimespanStartTime = -1.0f;
    float _lastTimespanEndTime = -1.0f;
    std::vector<Subtitle> _entries;
    // Stands for every gap between subtitles.
    Subtitle _emptySubtitle;
    int _lookupIndex = -1;
};

}  // namespace Brambly::Media
