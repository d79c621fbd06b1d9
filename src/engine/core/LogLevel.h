#pragma once

namespace Engine {

// How grave a log line is; a minimum level drops the lines below it (None silences everything).
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3, None = 4 };

const char* ToString(LogLevel level);

}  // namespace Engine
