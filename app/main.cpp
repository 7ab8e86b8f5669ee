// chatty: the game. Without options it opens a window; with --headless it runs
// the same scenes on a simulated clock, driven by a script (see docs/driver.md).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "engine/data/DataFiles.h"
#include "engine/platform/Application.h"
#include "engine/driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/core/Random.h"
#include "shell/CommandLine.h"
#include "shell/GameData.h"


namespace {

// The options; with `commands`, also every script command.
void Usage(bool commands = false) {
    std::cout << "usage: chatty [--headless | --window] [--app NAME] [--scene NAME] [--script FILE|-]\n"
                 "              [--data-dir DIR] [--fresh-data] [--seed N] [--size WxH]\n"
                 "              [--clock 2026-12-24T10:00:00] [--frame-time SECONDS] [--assets DIR]\n"
                 "              [--catalog-url URL] [--image-server URL] [--pipes-storage prefs|binary|xml]\n";
    if (!commands) return;
    std::cout << "\nScript commands (docs/driver.md tells more):\n";
    for (const auto& entry : engine::Driver::CommandTable())
        for (const std::string& form : engine::Driver::CommandForms(entry)) std::cout << "  " << form << "\n";
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/chatty";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/chatty";
    return ".chatty-data";
}

struct Args {
    Startup::Options start;
    bool headless = false, window = false, freshData = false, dataDirGiven = false;
    std::string script;
    double frameTime = 1.0 / 60;
};

// 0: parsed; 2: bad arguments (already reported).
int Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") a.headless = true;
        else if (arg == "--window") a.window = true;
        else if (arg == "--fresh-data") a.freshData = true;
        else if (arg == "--help" || arg == "-h") { Usage(true); std::exit(0); }
        else if (arg == "--app" && value(v)) a.start.app = v;
        else if (arg == "--scene" && value(v)) a.start.scene = v;
        else if (arg == "--script" && value(v)) a.script = v;
        else if (arg == "--data-dir" && value(v)) { a.start.dataDir = v; a.dataDirGiven = true; }
        else if (arg == "--assets" && value(v)) a.start.assets = v;
        else if (arg == "--clock" && value(v)) a.start.clock = v;
        else if (arg == "--seed" && value(v)) {
            char* end = nullptr;
            a.start.seed = std::strtoull(v.c_str(), &end, 10);
            if (!end || *end) { std::cerr << "chatty: bad --seed " << v << "\n"; return 2; }
        } else if (arg == "--size" && value(v)) {
            int w = 0, h = 0;
            if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                std::cerr << "chatty: bad --size " << v << " (want WxH)\n";
                return 2;
            }
            a.start.width = w;
            a.start.height = h;
        } else if (arg == "--frame-time" && value(v)) {
            char* end = nullptr;
            a.frameTime = std::strtod(v.c_str(), &end);
            if (!end || *end || !(a.frameTime > 0 && a.frameTime <= 1)) {
                std::cerr << "chatty: bad --frame-time " << v << "\n";
                return 2;
            }
        } else if (CommandLine::TakeGameOption(arg, [&](std::string& out) { return value(out); })) {
        } else {
            std::cerr << "chatty: unknown or incomplete option " << arg << "\n";
            Usage();
            return 2;
        }
    }
    if (!a.dataDirGiven) a.start.dataDir = DefaultDataDir();
    return 0;
}

// Runs a script through the driver; returns the exit status.
int RunScript(engine::Driver& driver, std::istream& in, bool interactive) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        engine::DriverResult r = driver.RunLine(line);
        using S = engine::DriverResult::Status;
        if (r.status == S::ExpectFailed) {
            std::cout << "line " << number << ": " << line << "\n  " << r.message << std::endl;
            return 1;
        }
        if (r.status == S::ScriptError) {
            std::cout << "line " << number << ": " << line << "\n  script error: " << r.message << std::endl;
            return 2;
        }
        if (r.status == S::Quit) break;
        if (interactive) std::cout << "ok " << number << std::endl;
    }
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (int rc = Parse(argc, argv, args)) return rc;

    engine::Log::SetSink([](const engine::LogLine& l) {
        if (l.level == engine::LogLevel::Info)
            std::cout << l.text << "\n";
        else
            std::cout << engine::Log::LevelName(l.level) << ": " << l.text << "\n";
    });

    // --fresh-data removes only what the game itself wrote, never the user's other files.
    if (args.freshData && args.dataDirGiven) {
        std::string error;
        if (!engine::DataFiles::RemoveOwnFiles(args.start.dataDir, GameData::OwnFiles(args.start.dataDir), &error)) {
            std::cerr << "chatty: --fresh-data: " << error << "\n";
            return 2;
        }
    }
    if (!args.start.dataDir.empty()) {
        std::string error;
        if (!engine::DataFiles::CreateFolder(args.start.dataDir, &error)) {
            std::cerr << "chatty: the data folder cannot be created: " << error << "\n";
            return 2;
        }
    }

    std::string error;
    if (!Startup::Start(args.start, &error)) {
        std::cerr << "chatty: " << error << "\n";
        return 2;
    }

    // The desktop window unless told otherwise (and when a display is there); else headless.
    engine::BackendOptions bo;
    bo.width = engine::Screen::width();
    bo.height = engine::Screen::height();
    bo.title = engine::Application::productName();
    if (bo.title.empty()) bo.title = engine::SceneManager::app().name;
    bo.frameTime = args.frameTime;
    std::unique_ptr<engine::Backend> backend;
    bool wantWindow = args.window || (!args.headless && args.script.empty());
#ifdef CHATTY_DESKTOP_BACKEND
    if (wantWindow) {
        backend = engine::CreateDesktopBackend();
        if (backend && !backend->Open(bo)) backend.reset();
        if (!backend) {
            if (args.window) return 2;  // the error is in the log
            engine::Log::Warning("No window could be opened; running headless");
        }
    }
#else
    if (wantWindow && args.window) {
        std::cerr << "chatty: this build has no desktop backend\n";
        return 2;
    }
#endif
    if (!backend) {
        backend = engine::CreateHeadlessBackend();
        backend->Open(bo);
    }

    // One run loop over either backend: a script's lines decide each frame's time (the
    // simulated clock, also in a window), otherwise the backend's clock does.
    engine::Backend* b = backend.get();
    engine::Driver driver(std::cout);
    driver.frameTime = args.frameTime;
    driver.afterFrame = [b] {
        b->Present();
        return b->PumpEvents();
    };

    int status = 0;
    if (!args.script.empty()) {
        if (args.script == "-") {
            status = RunScript(driver, std::cin, true);
        } else {
            std::ifstream in(args.script);
            if (!in) {
                std::cerr << "chatty: cannot read script " << args.script << "\n";
                return 2;
            }
            status = RunScript(driver, in, false);
        }
    } else {
        bool open = b->PumpEvents();
        while (open && !engine::Application::quitRequested()) {
            engine::Runtime::Get().Step(b->NextFrameSeconds());
            open = driver.afterFrame();
        }
    }

    backend->Close();
    std::cout.flush();
    engine::Runtime::Shutdown();
    return status;
}
