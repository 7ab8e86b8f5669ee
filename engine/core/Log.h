#pragma once
// The engine's log: info, warning and error lines with the system's own texts.
// Every line is kept for the run so that tests and the driver can read it back,
// and is handed to the sink (standard output in the programs, nothing in tests).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // Every line written since the last Clear(), oldest first.
    static const std::vector<LogLine>& Lines();
    // True when a line containing `part` was written since the last Clear().
    static bool Contains(std::string_view part);
    // How many lines contain `part`.
    static int Count(std::string_view part);
    static void Clear();

    // Where lines go as they are written; empty: nowhere.
    static void SetSink(std::function<void(const LogLine&)> sink);
    // "info", "warning" or "error".
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
