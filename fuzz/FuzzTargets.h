#pragma once
// The loaders of outside input as functions over bytes, for the fuzzers (fuzz/Fuzz*.cpp)
// and for the test run, which replays every committed corpus file through them. Each
// returns "" when the loader behaved, or what it got wrong; a crash is a crash.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The catalogue "adsMore.json" as downloaded, then as stored in the data folder.
std::string Catalogue(const std::uint8_t* data, std::size_t size);
// A PNG file as an icon and as a texture or photo.
std::string Png(const std::uint8_t* data, std::size_t size);
// One line of a driver script split into words and checked as a command (nothing runs).
std::string DriverLine(const std::uint8_t* data, std::size_t size);
// The preference store "prefs.db" as read back.
std::string PrefsStore(const std::uint8_t* data, std::size_t size);
// The pipe puzzle's progress file in its binary and its XML form.
std::string PipesBinary(const std::uint8_t* data, std::size_t size);
std::string PipesXml(const std::uint8_t* data, std::size_t size);
// A WAV file, as a script's `mic wav FILE` or an asset sound reads it.
std::string Wav(const std::uint8_t* data, std::size_t size);

// One harness: its name (the corpus folder fuzz/corpus/NAME) and its function.
struct Target {
    const char* name;
    std::string (*run)(const std::uint8_t*, std::size_t);
};
inline constexpr Target kTargets[] = {
    {"catalogue", Catalogue},
    {"png", Png},
    {"driver_line", DriverLine},
    {"prefs_store", PrefsStore},
    {"pipes_binary", PipesBinary},
    {"pipes_xml", PipesXml},
    {"wav", Wav},
};

}  // namespace fuzz
