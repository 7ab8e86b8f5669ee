#pragma once
// Starting a run of the game: the same steps for the program and for tests.
#include <cstdint>
#include <string>

namespace Startup {

struct Options {
    std::string app;        // app name; empty: the default app
    std::string scene;      // first scene; empty: the app's start scene
    std::string dataDir;    // private data folder; empty: in memory only
    uint64_t seed = 0;      // random seed; 0: from the clock
    int width = 0;          // screen size; 0: the app's preferred size
    int height = 0;
    std::string clock;      // device clock "2026-12-24T10:00:00"; empty: the real clock
    std::string assets;     // assets folder; empty: the source tree's assets/
};

// Registers the apps, starts a fresh runtime and loads the first scene.
// False (with an error on `error`) for an unknown app or scene, or an assets folder that is not there.
bool Start(const Options& options, std::string* error);

// The assets folder of the source tree.
std::string DefaultAssetsFolder();

}  // namespace Startup
