#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/LogLevel.h"

namespace Engine {

// The engine log. Messages below the minimum level are dropped; the rest go to stderr and to every
// active LogCapture. With arguments, the message is a Format pattern: Log::Warning("Fehlt: {0}", name).
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Exception(std::string_view message) { Write(LogLevel::Exception, message); }
    static void Exception(const std::exception& e);

    template <class A, class... Args>
    static void Info(std::string_view pattern, const A& a, const Args&... args) {
        Write(LogLevel::Info, Format(pattern, a, args...));
    }
    template <class A, class... Args>
    static void Warning(std::string_view pattern, const A& a, const Args&... args) {
        Write(LogLevel::Warning, Format(pattern, a, args...));
    }
    template <class A, class... Args>
    static void Error(std::string_view pattern, const A& a, const Args&... args) {
        Write(LogLevel::Error, Format(pattern, a, args...));
    }

    static void Write(LogLevel level, std::string_view message);

    // This function completely overwrites the previous filter. LogLevel::None silences everything.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
    // False keeps stderr quiet (captures still receive lines); on by default.
    static void SetEchoToStderr(bool echo);
};

}  // namespace Engine
