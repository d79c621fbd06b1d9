#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogLevel.h"

namespace Engine {

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Records every log line written (after the level filter) while it lives; meant for tests.
// While any capture is active, lines are not echoed to stderr unless echo is requested.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return _entries; }
    std::vector<std::string> Lines(std::optional<LogLevel> level = std::nullopt) const;
    // True when a line (of the given level, if any) contains the text.
    bool Contains(std::string_view text, std::optional<LogLevel> level = std::nullopt) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

    // Called by Log for every line that passed the filter.
    void Receive(LogLevel level, std::string_view message);
    bool echo() const { return _echo; }

private:
    std::vector<LogEntry> _entries;
    bool _echo;
};

}  // namespace Engine
