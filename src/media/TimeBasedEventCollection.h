#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Brambly::Media {

// A named time window (a cue), seconds from the start.
struct TimeBasedMetaData {
    std::string id;
    float startTime = 0.0f;
    float endTime = 0.0f;
    friend bool operator==(const TimeBasedMetaData&, const TimeBasedMetaData&) = default;
};

enum class TimeBasedEventType { Unknown = 0, Begin = 1, End = 2 };

struct TimeBasedEventInfo {
    TimeBasedMetaData metaData;
    TimeBasedEventType eventType = TimeBasedEventType::Unknown;

    static TimeBasedEventInfo CreateBeginInfo(const TimeBasedMetaData& cue) { return {cue, TimeBasedEventType::Begin}; }
    static TimeBasedEventInfo CreateEndInfo(const TimeBasedMetaData& cue) { return {cue, TimeBasedEventType::End}; }
};

// Reports when cues begin and end as the time moves; a cue is inside while start <= t <= end.
class TimeBasedEventCollection {
public:
    Engine::Event<const TimeBasedEventInfo&> TimeBasedEventChanged;

    const std::vector<TimeBasedMetaData>& Entries() const { return _entries; }
    // Cues already active stay active (and end when the time leaves them).
    void SetEntries(std::vector<TimeBasedMetaData> entries) { _entries = std::move(entries); }
    void SetTimeBasedEvents(std::vector<TimeBasedMetaData> entries) { SetEntries(std::move(entries)); }
    void SetTime(float time);

    template <class T, class M>
    void AddTimeBasedEventDataChangedListener(T* listener, M method) {
        TimeBasedEventChanged.Remove(listener, method);
        TimeBasedEventChanged.Add(listener, method);
    }
    template <class T, class M>
    void RemoveTimeBasedEventDataChangedListener(T* listener, M method) {
        TimeBasedEventChanged.Remove(listener, method);
    }
    void DiscardAllListeners() { TimeBasedEventChanged.Clear(); }

private:
    std::vector<TimeBasedMetaData> _entries;
    std::vector<TimeBasedMetaData> _active;
};

}  // namespace Brambly::Media
