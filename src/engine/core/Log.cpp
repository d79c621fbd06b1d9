/*
 * Filters log lines and passes them to the active captures and to stderr. The minimum level, the
 * echo switch and the list of captures sit in one shared state, which Log::Write reads for each
 * line. A LogCapture adds itself to that list when constructed and removes itself when destroyed,
 * storing copies of the lines in between.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

#include "engine/core/LogCapture.h"

namespace Engine {

namespace {

struct LogState {
    LogLevel minimum = LogLevel::Info;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

// Created on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
        case LogLevel::None:
            return "None";
    }
    return "?";
}

void Log::Exception(const std::exception& e) { Write(LogLevel::Exception, e.what()); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Levels compare by number: with a minimum of Warning (1), Info (0) is dropped and Error (2)
    // passes. A minimum of None (4) drops everything, as Exception is 3.
    if (level == LogLevel::None || static_cast<int>(level) < static_cast<int>(s.minimum)) return;
    bool echo = s.echo;
    if (!s.captures.empty()) {
        echo = false;
        // Copy: a capture may be created or destroyed by code reacting to the line.
        std::vector<LogCapture*> captures = s.captures;
        for (LogCapture* c : captures) {
            c->Receive(level, message);
            // One capture that asks for echo is enough, but the global switch can still veto it.
            echo = echo || (c->echo() && s.echo);
        }
    }
    // The length is passed explicitly because a string_view need not end in a null character.
    if (echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::minimumLevel() { return State().minimum; }
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

LogCapture::LogCapture(bool echo) : _echo(echo) { State().captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(State().captures, this); }

void LogCapture::Receive(LogLevel level, std::string_view message) {
    _entries.push_back({level, std::string(message)});
}

std::vector<std::string> LogCapture::Lines(std::optional<LogLevel> level) const {
    std::vector<std::string> lines;
    for (const auto& e : _entries)
        if (!level || e.level == *level) lines.push_back(e.message);
    return lines;
}

// The level must match exactly and is no lower bound. An empty text matches any line of that
// level.
bool LogCapture::Contains(std::string_view text, std::optional<LogLevel> level) const {
    for (const auto& e : _entries)
        if ((!level || e.level == *level) && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const auto& e : _entries) n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace Engine
