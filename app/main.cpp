// chatty: the game. Without options it opens a window; with --headless it runs
// the same scenes on a simulated clock, driven by a script (see docs/driver.md).
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <system_error>
#include <vector>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/Apps.h"
#include "app/Monkey.h"
#include "app/Startup.h"
#include "engine/platform/Clock.h"
#include "engine/audio/Audio.h"
#include "engine/data/DataFiles.h"
#include "engine/data/Http.h"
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

// The options, one line each, then the apps with their scenes; with `commands`, also every script command.
void Usage(bool commands = false);

// An environment variable that is set but empty counts as unset. With only HOME=/home/kid the
// result is /home/kid/.local/share/chatty; with neither variable it is a folder relative to the
// working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/chatty";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/chatty";
    return ".chatty-data";
}

struct Args {
    Startup::Options start;
    // dataDirGiven tells a folder the user named from the default one, which the path alone cannot
    // show; Parse needs it for --fresh-data and for the soak.
    bool headless = false, window = false, freshData = false, dataDirGiven = false;
    std::string script;
    double frameTime = 1.0 / 60;
    long long monkeyEvents = 0;  // 0: no soak
};

// A whole number of digits only ("-5" and "1e3" are refused) from `low` to `high`.
bool WholeNumber(const std::string& v, unsigned long long low, unsigned long long high, unsigned long long& out) {
    // The largest 64-bit number has 20 digits, so longer text is refused unread. The digit test
    // also stops signs and spaces, which strtoull would accept.
    if (v.empty() || v.size() > 20 || v.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno only on failure, so an old value must be cleared first.
    // 99999999999999999999 passes the length test but overflows, and only errno shows it.
    errno = 0;
    out = std::strtoull(v.c_str(), nullptr, 10);
    return errno == 0 && out >= low && out <= high;
}

// One option: its name, its value's name (empty: none), what it does, and what takes its value
// (returns the error, empty when the value is good).
struct Option {
    const char* name;
    // Parse takes the next argument only when this text is not empty, so it decides how an option
    // is read as well as what the help prints.
    const char* value;
    const char* what;
    std::function<std::string(Args&, const std::string&)> take;
};

constexpr int kMinSide = 64, kMaxSide = 8192;  // screen sides a window or a test can take

// The table is built on the first call and then shared by Parse and Usage. The --help entry calls
// Usage, which reads this same table; that works because an entry runs only after the table is
// complete.
const std::vector<Option>& Options() {
    static const std::vector<Option> table = {
        {"--headless", "", "runs without a window, on the simulated clock",
         [](Args& a, const std::string&) { a.headless = true; return std::string(); }},
        {"--window", "", "opens a window even with a script (the script then drives it)",
         [](Args& a, const std::string&) { a.window = true; return std::string(); }},
        {"--app", "NAME", "the app to run (listed below; default pets)",
         [](Args& a, const std::string& v) { a.start.app = v; return std::string(); }},
        {"--scene", "NAME", "the first scene (default: the app's start scene)",
         [](Args& a, const std::string& v) { a.start.scene = v; return std::string(); }},
        {"--script", "FILE|-", "runs a driver script (docs/driver.md); - reads standard input line by line",
         [](Args& a, const std::string& v) {
             a.script = v;
             if (v == "-") return std::string();
             // With an error code these checks return instead of throwing. A failed file_size
             // gives the largest value, not 0, so such a file passes here and main reports it if
             // it cannot be opened.
             std::error_code ec;
             if (!std::filesystem::exists(v, ec)) return "the script " + v + " does not exist";
             if (!std::filesystem::is_regular_file(v, ec)) return "the script " + v + " is not a file";
             if (std::filesystem::file_size(v, ec) == 0) return "the script " + v + " is empty";
             return std::string();
         }},
        {"--data-dir", "DIR", "where progress is saved (default ~/.local/share/chatty)",
         [](Args& a, const std::string& v) {
             a.start.dataDir = v;
             a.dataDirGiven = true;
             return v.empty() ? std::string("--data-dir needs a folder") : std::string();
         }},
        {"--fresh-data", "", "removes the game's own files from --data-dir first (a new player)",
         [](Args& a, const std::string&) { a.freshData = true; return std::string(); }},
        {"--seed", "N", "the random seed, 0 to 18446744073709551615 (0, the default: from the clock)",
         [](Args& a, const std::string& v) {
             unsigned long long n;
             if (!WholeNumber(v, 0, UINT64_MAX, n)) return "bad --seed " + v + " (want a whole number from 0 to 18446744073709551615)";
             a.start.seed = n;
             return std::string();
         }},
        {"--size", "WxH", "the screen size in pixels, each side 64 to 8192 (default: the app's)",
         [](Args& a, const std::string& v) {
             // "1280x720" splits at index 4 into "1280" and "720". A second x, as in "1280x720x2",
             // leaves "720x2", which the digit test refuses.
             size_t x = v.find('x');
             unsigned long long w, h;
             // The test for a missing x must come first: w and h are used only when both numbers
             // were read and lie in range.
             if (x == std::string::npos || !WholeNumber(v.substr(0, x), kMinSide, kMaxSide, w) ||
                 !WholeNumber(v.substr(x + 1), kMinSide, kMaxSide, h))
                 return "bad --size " + v + " (want WxH, each side " + std::to_string(kMinSide) + " to " +
                        std::to_string(kMaxSide) + ", e.g. 1280x720)";
             a.start.width = int(w);
             a.start.height = int(h);
             return std::string();
         }},
        {"--clock", "YYYY-MM-DDTHH:MM:SS", "sets the device clock (or YYYY-MM-DD); it runs on from there",
         [](Args& a, const std::string& v) {
             // Setting the clock serves here only to test the text. What is kept is the text
             // itself, which Startup::Start hands to the runtime.
             bool good = engine::Clock::Set(v);
             engine::Clock::UseSystemClock();  // the run sets it again at its start
             if (!good) return "bad --clock " + v + " (want YYYY-MM-DDTHH:MM:SS, e.g. 2026-12-24T10:00:00)";
             a.start.clock = v;
             return std::string();
         }},
        {"--frame-time", "SECONDS", "seconds per simulated frame, 0.001 to 1 (default 0.0166667)",
         [](Args& a, const std::string& v) {
             char* end = nullptr;
             double t = std::strtod(v.c_str(), &end);
             // Anything left after the number is refused, such as the s in "0.5s". The range is
             // written as a negated test so that "nan", which fails every comparison, is refused
             // too.
             if (v.empty() || !end || *end || !(t >= 0.001 && t <= 1))
                 return "bad --frame-time " + v + " (want seconds from 0.001 to 1)";
             a.frameTime = t;
             return std::string();
         }},
        {"--assets", "DIR", "the assets folder (default: the source tree's assets/)",
         [](Args& a, const std::string& v) { a.start.assets = v; return std::string(); }},
        {"--no-microphone", "", "never listens: the character does not repeat what it hears",
         [](Args&, const std::string&) {
             // This acts at once on the microphone instead of storing a flag in Args, so it is
             // already off when the first scene loads.
             engine::Microphone::TurnOff();
             return std::string();
         }},
        {"--monkey", "EVENTS", "the random-input soak: EVENTS random taps, swipes, keys, sounds and waits (1 to 100000000)",
         [](Args& a, const std::string& v) {
             unsigned long long n;
             // The lower limit of 1 keeps 0 free to mean that no soak was asked for.
             if (!WholeNumber(v, 1, 100000000, n)) return "bad --monkey " + v + " (want a number of events from 1 to 100000000)";
             a.monkeyEvents = (long long)n;
             return std::string();
         }},
        {"--help", "", "prints this and every script command", [](Args&, const std::string&) {
             Usage(true);
             // The program ends in the middle of parsing, so later arguments are not looked at.
             // The return below is never reached; it gives the lambda the string result that the
             // table's function type needs.
             std::exit(0);
             return std::string();
         }},
    };
    return table;
}

void Usage(bool commands) {
    std::cout << "usage: chatty [OPTION]...   (no options: the default app in a window)\n\nOptions:\n";
    auto line = [](const std::string& form, const std::string& what) {
        // Descriptions line up after 36 characters: "--app NAME" has 10 and gets 26 spaces, while
        // a form of 36 or more still gets one.
        std::cout << "  " << form << std::string(form.size() < 36 ? 36 - form.size() : 1, ' ') << what << "\n";
    };
    for (const Option& o : Options()) line(std::string(o.name) + (*o.value ? std::string(" ") + o.value : ""), o.what);
    for (const auto& [form, what] : CommandLine::GameOptionHelp()) line(form, what);
    if (!commands) return;
    std::cout << "\nApps and their scenes (the first is where the app starts; play one with --app NAME):\n";
    // Help is printed during parsing, before Startup::Start has registered the apps, so the list
    // would lack them without this call.
    Apps::RegisterAll();
    for (const std::string& name : engine::SceneManager::AppNames()) {
        const engine::AppDefinition* app = engine::SceneManager::FindApp(name);
        std::string scenes;
        for (const std::string& scene : app->scenes) scenes += (scenes.empty() ? "" : ", ") + scene;
        std::cout << "  " << name << ": " << scenes << "\n";
    }
    std::cout << "\nScript commands (docs/driver.md tells more):\n";
    for (const auto& entry : engine::Driver::CommandTable())
        for (const std::string& form : engine::Driver::CommandForms(entry)) std::cout << "  " << form << "\n";
}

// 0: parsed; 2: bad arguments (already reported in one line).
int Parse(int argc, char** argv, Args& a) {
    auto refuse = [](const std::string& what) {
        std::cerr << "chatty: " << what << "\n";
        return 2;
    };
    // The table above is tried first, then the game's own options. The first error ends parsing;
    // when an option that stores a value is repeated, the last one wins.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h") arg = "--help";
        const Option* option = nullptr;
        for (const Option& o : Options())
            if (arg == o.name) option = &o;
        if (option) {
            std::string v;
            if (*option->value) {
                if (i + 1 >= argc) return refuse(arg + " needs a value: " + arg + " " + option->value);
                // The next argument is taken whatever it looks like, which is how "-" reaches
                // --script. Moving i also keeps the loop from reading the value as an option.
                v = argv[++i];
            }
            if (std::string error = option->take(a, v); !error.empty()) return refuse(error);
            continue;
        }
        bool missing = false;
        // The callback hands over the next argument on request. With none left it sets missing and
        // returns false, which lets the code below tell an absent value from a bad one.
        bool taken = CommandLine::TakeGameOption(arg, [&](std::string& out) {
            if (i + 1 >= argc) return missing = true, false;
            out = argv[++i];
            return true;
        });
        if (taken) continue;
        if (missing) return refuse(arg + " needs a value (chatty --help lists the options)");
        bool known = false;
        for (const auto& [form, what] : CommandLine::GameOptionHelp())
            if (form.rfind(arg + " ", 0) == 0) known = true;
        if (known) return refuse("bad value for " + arg + ": " + argv[i] + " (chatty --help lists the options)");
        return refuse("unknown option " + arg + " (chatty --help lists the options)");
    }
    // These checks wait until the loop is done because options may come in any order.
    if (a.freshData && !a.dataDirGiven)
        return refuse("--fresh-data needs --data-dir DIR (it never empties the default save folder unasked)");
    if (a.monkeyEvents && (a.window || !a.script.empty()))
        return refuse("--monkey runs on its own: without --window or --script");
    // A soak without --data-dir leaves the folder empty on purpose: main sees that and makes a
    // scratch folder.
    if (!a.dataDirGiven) a.start.dataDir = a.monkeyEvents ? "" : DefaultDataDir();
    return 0;
}

// Runs a script through the driver; returns the exit status.
int RunScript(engine::Driver& driver, std::istream& in, bool interactive) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Every line counts, blank ones too, so a reported number matches the line in the script
        // file.
        ++number;
        engine::DriverResult r = driver.RunLine(line);
        using S = engine::DriverResult::Status;
        // The script stops at its first failure. A failed expectation gives status 1 and a line
        // that is itself wrong gives 2, so a caller can tell them apart.
        if (r.status == S::ExpectFailed) {
            std::cout << "line " << number << ": " << line << "\n  " << r.message << std::endl;
            return 1;
        }
        if (r.status == S::ScriptError) {
            std::cout << "line " << number << ": " << line << "\n  script error: " << r.message << std::endl;
            return 2;
        }
        // A quit ends the script with status 0, and leaves the loop before an "ok" is printed for
        // it.
        if (r.status == S::Quit) break;
        // endl flushes at once, so a program that feeds lines through standard input can wait for
        // each answer before it sends the next.
        if (interactive) std::cout << "ok " << number << std::endl;
    }
    std::cout.flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    // Only a refused argument gives a nonzero result here, and it becomes the exit status before
    // any folder is touched.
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
    // The folder is empty at this point only for a soak without --data-dir, which makes its own
    // further down.
    if (!args.start.dataDir.empty()) {
        std::string error;
        if (!engine::DataFiles::CreateFolder(args.start.dataDir, &error)) {
            std::cerr << "chatty: the data folder cannot be created: " << error << "\n";
            return 2;
        }
    }

    if (args.monkeyEvents) {
        // The soak keeps a player's saves out of it: a scratch folder unless --data-dir says otherwise.
        std::string scratch;
        if (args.start.dataDir.empty()) {
            // mkdtemp writes the final name over the X's, so this must be a writable array and not
            // a pointer to a literal.
            char name[] = "/tmp/chatty-monkey-XXXXXX";
            if (!mkdtemp(name)) {
                std::cerr << "chatty: --monkey cannot make a scratch data folder in /tmp\n";
                return 2;
            }
            // scratch stays empty when the user named a folder, so the clean-up after the run
            // deletes only a folder made here.
            args.start.dataDir = scratch = name;
        }
        engine::Log::SetSink([](const engine::LogLine&) {});  // the soak reports what matters
        engine::Http::SetDownloadsTakeNoTime(true);
        Monkey::Settings settings;
        settings.start = args.start;
        settings.events = args.monkeyEvents;
        settings.frameTime = args.frameTime;
        int status = Monkey::Run(settings, std::cout, std::cerr);
        std::error_code ec;
        // The error code form keeps a failed clean-up from throwing, and the soak's own status is
        // still returned.
        if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
        return status;
    }

    std::string error;
    if (!Startup::Start(args.start, &error)) {
        std::cerr << "chatty: " << error << "\n";
        return 2;
    }

    // The desktop window unless told otherwise (and when a display is there); else headless.
    engine::BackendOptions bo;
    // The size is read back from the screen because Startup::Start has already replaced zeros with
    // the app's preferred size. The app's name below also depends on that call.
    bo.width = engine::Screen::width();
    bo.height = engine::Screen::height();
    bo.title = engine::Application::productName();
    if (bo.title.empty()) bo.title = engine::SceneManager::app().name;
    bo.frameTime = args.frameTime;
    std::unique_ptr<engine::Backend> backend;
    // --window wins over both --headless and a script. Without it, either of those two means no
    // window, and a plain start asks for one.
    bool wantWindow = args.window || (!args.headless && args.script.empty());
#ifdef CHATTY_DESKTOP_BACKEND
    if (wantWindow) {
        backend = engine::CreateDesktopBackend();
        // A backend that fails to open is dropped, so a null pointer means "no window" whether
        // creating or opening it failed.
        if (backend && !backend->Open(bo)) backend.reset();
        if (!backend) {
            // A window asked for by name is a must, so its absence ends the program; one that was
            // only the default gives way to the headless backend.
            if (args.window) return 2;  // the error is in the log
            engine::Log::Warning("No window could be opened; running headless");
        }
    }
#else
    // A plain start in a build without a desktop backend goes on headless; only an explicit
    // --window is refused.
    if (wantWindow && args.window) {
        std::cerr << "chatty: this build has no desktop backend\n";
        return 2;
    }
#endif
    if (!backend) {
        backend = engine::CreateHeadlessBackend();
        backend->Open(bo);
        // The simulated clock waits for real downloads, so a script sees what a player would.
        engine::Http::SetDownloadsTakeNoTime(true);
    }

    // One run loop over either backend: a script's lines decide each frame's time (the
    // simulated clock, also in a window), otherwise the backend's clock does.
    engine::Backend* b = backend.get();
    engine::Driver driver(std::cout);
    driver.frameTime = args.frameTime;
    // Shows the finished frame, then collects input for the next; the result says whether to go
    // on. It holds a plain pointer, so the backend must stay alive while the driver runs frames.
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
            // Parse looked at the file earlier, but it may be unreadable or gone by now, so
            // opening it is checked again.
            if (!in) {
                std::cerr << "chatty: cannot read script " << args.script << "\n";
                return 2;
            }
            status = RunScript(driver, in, false);
        }
    } else {
        // Events are collected once before the first frame, so input that is already waiting
        // reaches the first step, and a close request ends the loop before any step.
        bool open = b->PumpEvents();
        while (open && !engine::Application::quitRequested()) {
            // The backend's clock sets the length of each step here, while in a script the
            // driver's frameTime is used.
            engine::Runtime::Get().Step(b->NextFrameSeconds());
            open = driver.afterFrame();
        }
    }

    // The backend closes while the runtime still exists, and the runtime shuts down last. The
    // status is the script's; the plain loop leaves it at 0.
    backend->Close();
    std::cout.flush();
    engine::Runtime::Shutdown();
    return status;
}
