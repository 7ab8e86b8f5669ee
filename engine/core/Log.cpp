/*
 * Keeps log lines in one list for the whole program and passes each new line to a sink if one is
 * set. The level methods share one writer, which stores the line before calling the sink.
 */
#include "engine/core/Log.h"

namespace engine {

namespace {
// Built on first use, so logging also works while other globals are still being constructed.
std::vector<LogLine>& Store() {
    static std::vector<LogLine> lines;
    return lines;
}
std::function<void(const LogLine&)>& Sink() {
    static std::function<void(const LogLine&)> sink;
    return sink;
}
void Write(LogLevel level, std::string_view text) {
    Store().push_back({level, std::string(text)});
    // The sink gets a reference into the list, valid only until the list changes; a sink that
    // needs the line later must copy it.
    if (Sink()) Sink()(Store().back());
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::Lines() { return Store(); }

bool Log::Contains(std::string_view part) {
    for (const auto& line : Store())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

int Log::Count(std::string_view part) {
    int n = 0;
    for (const auto& line : Store())
        if (line.text.find(part) != std::string::npos) ++n;
    return n;
}

void Log::Clear() { Store().clear(); }

void Log::SetSink(std::function<void(const LogLine&)> sink) { Sink() = std::move(sink); }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

}  // namespace engine
