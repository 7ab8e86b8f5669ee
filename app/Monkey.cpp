/*
 * Drives the running app with random input drawn from a seed and checks its state after every
 * event, so that a failure can be replayed. Run settles the seed, installs the crash hooks and
 * hands over to Soak, which splits the events into legs, each begun by a fresh StartAt.
 * RandomEvent feeds input and runs frames through the driver; Check then looks at the log, the
 * active scene and the stored preferences. Failures are collected and reported at the end, and
 * decide the result: 0 for none, 1 for some, 2 when a leg could not be started.
 */
#include "app/Monkey.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <unistd.h>
#include <vector>

#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/driver/Driver.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Network.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"

#if defined(__SANITIZE_ADDRESS__)
#define CHATTY_MONKEY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a compiler without __has_feature could not parse it in the same
// condition as the `defined`.
#define CHATTY_MONKEY_ASAN 1
#endif
#endif
#ifdef CHATTY_MONKEY_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace Monkey {

namespace {
using Clock = std::chrono::steady_clock;

// Error lines a game writes by design when one of its scenes is opened directly, without the
// choice its menu makes first (the pipe puzzle's board without a mission); only such a start accepts them.
const char* const kDirectStartErrors[] = {"Null MissionData", "Invalid Mission Name"};

constexpr long long kLongestLeg = 5000;  // events before the app is opened afresh

// The event under way, written where a crash handler can print it without allocating.
char g_current[320] = "monkey: before the first event";

// Runs inside a signal handler, so it uses only write and strlen on a fixed buffer. The results of
// write are taken only to be dropped, as nothing could be done about a failure here.
void PrintCurrent() {
    ssize_t ignored = write(2, g_current, std::strlen(g_current));
    (void)ignored;
    ignored = write(2, "\n", 1);
    (void)ignored;
}

void OnCrash(int signal) {
    PrintCurrent();
    // With the default action restored, raising the signal again ends the process by that same
    // signal, so the caller sees the true cause of death.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Says, should the run die, which event it died in (the sanitizers print their report first).
void WatchForCrashes() {
#ifdef CHATTY_MONKEY_ASAN
    __sanitizer_set_death_callback(PrintCurrent);
#endif
    // SIGABRT and SIGILL get this handler with the address sanitizer too; the three skipped below
    // reach PrintCurrent through the death callback.
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
#ifdef CHATTY_MONKEY_ASAN
        if (s == SIGSEGV || s == SIGBUS || s == SIGFPE) continue;  // the sanitizer's own handler reports those
#endif
        std::signal(s, OnCrash);
    }
}

// Event 0 means the first start, before any event ran. A failure found while restarting carries
// the number of the last event before it.
struct Failure {
    long long event;    // the event after which it was seen (1 is the first)
    std::string scene;  // where
    std::string what;
};

// One whole run. The random generator, the event count and the failures last across restarts,
// while the driver is replaced at each start. As the generator is seeded just once, an event
// depends on all the draws before it, and a replay has to begin at the first event.
class Soak {
public:
    Soak(const Settings& s, std::ostream& out, std::ostream& errors) : _s(s), _out(out), _errors(errors), _rng(s.start.seed) {}

    int Run() {
        // The first start comes before the list of starts is made, because it tells which scene
        // the app opens in. When a scene was asked for, it stays the only one in the list.
        if (!StartAt(_s.start.scene, true)) return 2;
        std::vector<std::string> starts = {_startScene};
        if (_s.start.scene.empty())
            for (const std::string& scene : engine::SceneManager::app().scenes)
                if (scene != _startScene) starts.push_back(scene);
        // Half the events wander from the start scene, the rest start in each scene in turn; a long run
        // goes round them again, opening the app afresh every few thousand events.
        const long long others = (long long)starts.size() - 1;
        // With 5 scenes, 10000 events give 5000 from the start scene and 1250 from each of the
        // other four. 100000 events give 50000 first, then legs capped at 5000 that go round all
        // five scenes until the events are used up. The lower bound of 1 matters when there are
        // fewer events than scenes: a leg of 0 would never bring _event forward.
        const long long firstLeg = others ? std::max(1LL, _s.events / 2) : std::min(_s.events, kLongestLeg);
        const long long leg = others ? std::clamp((_s.events - firstLeg) / others, 1LL, kLongestLeg) : kLongestLeg;
        for (size_t i = 0; _event < _s.events; ++i) {
            const std::string& scene = starts[i % starts.size()];
            // Leg 0 uses the start already made above.
            if (i > 0 && !StartAt(scene, false)) return 2;
            const long long end = std::min(_s.events, _event + (i == 0 ? firstLeg : leg));
            while (_event < end) {
                if (!_running) StartAt(scene, false);  // the app quit: the child opens it again
                ++_event;
                std::string what = RandomEvent();
                std::snprintf(g_current, sizeof g_current, "monkey: died in event %lld (%s in %s); replay: --seed %llu",
                              _event, what.c_str(), engine::SceneManager::ActiveSceneName().c_str(),
                              (unsigned long long)_s.start.seed);
                Check(what);
            }
        }
        // No later start follows the last leg, so its store is checked here, ahead of the report
        // and the result that count the failures.
        CheckStoreSurvivesARestart();
        Report();
        return _failures.empty() ? 0 : 1;
    }

private:
    // A fresh start of the app in `scene` (empty: its start scene), as a child opening it.
    bool StartAt(const std::string& scene, bool first) {
        // Also shuts the running app down, which has to happen before the next start.
        if (!first) CheckStoreSurvivesARestart();
        Startup::Options o = _s.start;
        o.scene = scene;
        if (o.clock.empty()) o.clock = "2026-06-15T10:00:00";  // a fixed clock, so a seed replays
        // Each start gets its own seed, yet the same one in a replay: 100, 101, 102 and so on for
        // seed 100.
        o.seed = _s.start.seed + _starts;
        std::string error;
        if (!Startup::Start(o, &error)) {
            _errors << "chatty: " << error << "\n";
            return false;
        }
        // Kept from the first start only, since later legs begin in other scenes and are compared
        // with this one.
        if (first) _startScene = engine::SceneManager::ActiveSceneName(), _appName = engine::SceneManager::app().name;
        _legScene = engine::SceneManager::ActiveSceneName();
        ++_starts;
        // Back to the first line, so the check below also judges what the start itself logged.
        _seenLog = 0;
        _driver = std::make_unique<engine::Driver>(_out);
        _driver->frameTime = _s.frameTime;
        // Measures from the end of one frame to the end of the next, so work done between events,
        // such as Check, counts towards the following frame. The mark is set again after each
        // start, which keeps the loading time out of the first frame.
        _driver->afterFrame = [this] {
            auto now = Clock::now();
            double took = std::chrono::duration<double>(now - _frameMark).count();
            if (took > _s.slowFrameSeconds)
                Fail("a frame took " + std::to_string(took) + " s of machine time");
            _frameMark = now;
            return true;
        };
        _running = true;
        _frameMark = Clock::now();
        Check("the start");
        _stored = engine::PlayerPrefs::All();
        return true;
    }

    // --- the events ---
    float X() { return std::uniform_real_distribution<float>(0, float(engine::Screen::width()))(_rng); }
    float Y() { return std::uniform_real_distribution<float>(0, float(engine::Screen::height()))(_rng); }
    // A braced list is evaluated left to right, so X is always drawn before Y and the sequence of
    // draws stays fixed.
    engine::Vector2 Anywhere() { return {X(), Y()}; }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_rng); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_rng); }
    static std::string At(engine::Vector2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); }

    // Once the driver reports the end of the app, the remaining frames of the event are skipped,
    // and Run opens the app again before the next event.
    bool Frames(int n) {
        if (_running && !_driver->RunFrames(n)) _running = false;
        return _running;
    }

    // A point inside a visible, pressable button on the screen; false when there is none.
    bool OnAButton(engine::Vector2& p, std::string& name) {
        std::vector<std::pair<engine::GameObject*, engine::Rect>> buttons;
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        for (engine::GameObject* g : engine::AllObjects()) {
            if (!g->alive() || !g->activeInHierarchy()) continue;
            auto* b = g->GetComponent<engine::ui::Button>();
            if (!b || !b->enabled() || !b->interactable) continue;
            engine::Rect r = b->ScreenRect();
            engine::Vector2 c = r.center();
            // A button counts when its centre is on the screen, even if part of it sticks out.
            // Whether something else covers it is not looked at.
            if (c.x < 0 || c.y < 0 || c.x > w || c.y > h || r.width <= 0 || r.height <= 0) continue;
            buttons.push_back({g, r});
        }
        if (buttons.empty()) return false;
        auto& [g, r] = buttons[size_t(Int(0, int(buttons.size()) - 1))];
        // Stays in the middle 60 percent each way: on a button 100 wide, between 20 and 80 from
        // its left edge.
        p = {r.x + r.width * float(Real(0.2, 0.8)), r.y + r.height * float(Real(0.2, 0.8))};
        // Copied now, because the tap that follows may destroy the object.
        name = g->name;
        return true;
    }

    // The frame between press and release lets the app see the two in separate frames.
    std::string Tap(engine::Vector2 p) {
        engine::InputFeed::Press(0, p);
        Frames(1);
        engine::InputFeed::Release(0, p);
        Frames(1);
        return "tap " + At(p);
    }

    std::string Drag(bool quick) {
        engine::Vector2 a = Anywhere(), b = Anywhere();
        int steps = quick ? Int(2, 8) : Int(10, 40);
        engine::InputFeed::Press(0, a);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The last step lands exactly on `b`, where the finger is then released: 4 steps from
            // x = 0 to 400 pass 100, 200, 300 and 400.
            engine::InputFeed::Move(0, a + (b - a) * (float(i) / float(steps)));
            Frames(1);
        }
        engine::InputFeed::Release(0, b);
        Frames(1);
        return std::string(quick ? "swipe " : "drag ") + At(a) + " " + At(b) + " over " + std::to_string(steps) + " frames";
    }

    std::string Fingers() {
        int n = Int(2, 5);
        std::vector<engine::Vector2> at;
        for (int f = 0; f < n; ++f) {
            at.push_back(Anywhere());
            engine::InputFeed::Press(f, at.back());
            // Half of the fingers get a frame of their own, so presses fall both in the same frame
            // and in successive ones.
            if (Int(0, 1)) Frames(1);
        }
        Frames(Int(1, 6));
        for (int f = 0; f < n; ++f) engine::InputFeed::Move(f, at[size_t(f)] + engine::Vector2{float(Real(-80, 80)), float(Real(-80, 80))});
        Frames(Int(1, 6));
        // The last finger down is the first one up.
        for (int f = n - 1; f >= 0; --f) engine::InputFeed::Release(f, at[size_t(f)]);
        Frames(1);
        return std::to_string(n) + " fingers at once";
    }

    std::string RandomEvent() {
        using Event = std::function<std::string(Soak&)>;
        // Each entry is a weight and an event. The weights add up to 99, so 40 means about 40
        // percent. Events release the keys, fingers and buttons they press before they return, so
        // none stays held into the next one. Changing a weight or the order changes what a given
        // seed plays.
        static const std::vector<std::pair<int, Event>> events = {
            {40, [](Soak& s) {
                 engine::Vector2 p;
                 std::string name;
                 // A scene without a usable button still gets its tap, at a random point.
                 if (!s.OnAButton(p, name)) return s.Tap(s.Anywhere());
                 return s.Tap(p) + " (button " + name + ")";
             }},
            {12, [](Soak& s) { return s.Tap(s.Anywhere()); }},
            {5, [](Soak& s) {
                 engine::Vector2 p = s.Anywhere();
                 int hold = s.Int(5, 90);
                 engine::InputFeed::Press(0, p);
                 s.Frames(hold);
                 engine::InputFeed::Release(0, p);
                 s.Frames(1);
                 return "press " + At(p) + " for " + std::to_string(hold) + " frames";
             }},
            {6, [](Soak& s) { return s.Drag(false); }},
            {6, [](Soak& s) { return s.Drag(true); }},
            {4, [](Soak& s) { return s.Fingers(); }},
            {5, [](Soak& s) {
                 engine::InputFeed::Key(engine::KeyCode::Escape, true);
                 s.Frames(1);
                 engine::InputFeed::Key(engine::KeyCode::Escape, false);
                 s.Frames(1);
                 return std::string("key back");
             }},
            {3, [](Soak& s) {
                 static const engine::KeyCode keys[] = {engine::KeyCode::Space, engine::KeyCode::Left,
                                                        engine::KeyCode::Right, engine::KeyCode::Up,
                                                        engine::KeyCode::Down, engine::KeyCode::Return};
                 engine::KeyCode k = keys[s.Int(0, 5)];
                 int hold = s.Int(1, 30);
                 engine::InputFeed::Key(k, true);
                 s.Frames(hold);
                 engine::InputFeed::Key(k, false);
                 s.Frames(1);
                 return "a key held " + std::to_string(hold) + " frames";
             }},
            {3, [](Soak& s) {
                 engine::TouchControlsFeed::SetStick({float(s.Real(-1, 1)), float(s.Real(-1, 1))});
                 engine::TouchControlsFeed::Button(s.Int(1, engine::TouchControls::kButtonCount), s.Int(0, 1) == 1);
                 s.Frames(s.Int(1, 30));
                 engine::TouchControlsFeed::SetStick({0, 0});
                 // Releases every button rather than just the one drawn, so the controls are at
                 // rest for the next event.
                 for (int b = 1; b <= engine::TouchControls::kButtonCount; ++b) engine::TouchControlsFeed::Button(b, false);
                 s.Frames(1);
                 return std::string("the on-screen stick and buttons");
             }},
            {4, [](Soak& s) {
                 double seconds = s.Real(0.2, 2.5);
                 if (s.Int(0, 2) == 0)
                     engine::MicrophoneFeed::QueueSilence(seconds);
                 else
                     engine::MicrophoneFeed::QueueTone(s.Real(120, 900), s.Real(0.05, 1), seconds);
                 // Runs about as long as the sound lasts, and at least one frame: 1 s at 0.25 s a
                 // frame is 4 frames.
                 s.Frames(std::max(1, int(seconds / s._s.frameTime)));
                 return "a sound for the microphone, " + std::to_string(seconds) + " s";
             }},
            {2, [](Soak& s) {
                 char iso[32];
                 // Days stop at 28, so the date exists in every month.
                 std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT%02d:%02d:00", s.Int(2024, 2030), s.Int(1, 12),
                               s.Int(1, 28), s.Int(0, 23), s.Int(0, 59));
                 engine::Clock::Set(iso);
                 s.Frames(1);
                 return std::string("the clock jumps to ") + iso;
             }},
            {8, [](Soak& s) {
                 // One wait in six is a long one.
                 double seconds = s.Int(0, 5) == 0 ? s.Real(3, 12) : s.Real(0.05, 1.5);
                 s.Frames(std::max(1, int(seconds / s._s.frameTime)));
                 return "wait " + std::to_string(seconds);
             }},
            {1, [](Soak& s) {
                 engine::Network::SetReachable(s.Int(0, 1) == 1);
                 s.Frames(1);
                 return std::string("the network comes or goes");
             }},
        };
        static const int total = [] {
            int t = 0;
            for (const auto& e : events) t += e.first;
            return t;
        }();
        // Walks the list, taking off each weight passed: 55 becomes 15 after the first entry and 3
        // after the second, which is below the third weight of 5, so a long press is run.
        int pick = Int(0, total - 1);
        for (const auto& [weight, run] : events) {
            if (pick < weight) return run(*this);
            pick -= weight;
        }
        return "nothing";
    }

    // --- the checks ---
    void Fail(const std::string& what) {
        // A failure is the same when both scene and text match. Texts that hold a measured time or
        // the event's description differ from one event to the next and are kept separately, up to
        // the limit of 50.
        const std::string& scene = engine::SceneManager::ActiveSceneName();
        for (const Failure& f : _failures)
            if (f.what == what && f.scene == scene) return;  // once is enough to say
        if (_failures.size() < 50) _failures.push_back({_event, scene, what});
    }

    // Called once per start and once per event; `what` says what had just happened and goes into
    // the text of a logged error.
    void Check(const std::string& what) {
        const std::string& scene = engine::SceneManager::ActiveSceneName();
        ++_visits[scene];
        const auto& log = engine::Log::Lines();
        // _seenLog moves on with each line, so a line is judged only once.
        for (; _seenLog < log.size(); ++_seenLog)
            if (log[_seenLog].level == engine::LogLevel::Error && !ExpectedError(log[_seenLog].text)) Fail("error logged: " + log[_seenLog].text + " (after " + what + ")");
        if (!engine::SceneManager::IsInBuild(scene)) Fail("the active scene \"" + scene + "\" is not one of the app's");
        // A balance not stored yet reads as the default. The upper bound is the largest 32-bit
        // signed integer.
        long long coins = engine::PlayerPrefs::GetInt(PrefKeys::GameCoins, PlayerPrefsKey::DefaultCoins);
        if (coins < 0 || coins > INT32_MAX) Fail("the coin balance is " + std::to_string(coins));
        for (const auto& e : engine::PlayerPrefs::All()) {
            // Looks each listed entry up again by its key, which must give the same text as the
            // listing.
            auto back = engine::PlayerPrefs::ValueText(e.key);
            if (!back || *back != e.value) Fail("the stored key " + e.key + " does not read back");
        }
        // The log and the index are reset together; an index left beyond the end would pass over
        // the new lines.
        if (_seenLog > 20000) engine::Log::Clear(), _seenLog = 0;  // a long leg keeps its memory flat
    }

    // Applies to the whole leg, even after the app has moved on to another scene, and only to
    // lines that match exactly.
    bool ExpectedError(const std::string& text) const {
        if (_legScene.empty() || _legScene == _startScene) return false;
        for (const char* e : kDirectStartErrors)
            if (text == e) return true;
        return false;
    }

    // What was stored before a restart is there after it.
    void CheckStoreSurvivesARestart() {
        if (_starts == 0) return;
        // Taken before the shutdown, as the values to compare with what is then read back from the
        // data folder. Keys that appear only afterwards are not looked for.
        _stored = engine::PlayerPrefs::All();
        engine::Runtime::Shutdown();
        // Without a data folder there is nothing to read back, but the shutdown above is still
        // needed for the next start.
        if (_s.start.dataDir.empty()) return;
        engine::PlayerPrefs::Open(_s.start.dataDir);
        for (const auto& e : _stored) {
            auto back = engine::PlayerPrefs::ValueText(e.key);
            if (!back || *back != e.value)
                Fail("the stored key " + e.key + " = " + e.value + " is " + (back ? *back : "gone") + " after a restart");
        }
        // Leaves the store closed, as the shutdown did, for the next start to open.
        engine::PlayerPrefs::Close();
    }

    void Report() {
        _out << "monkey: " << _event << " events in " << _appName << " (seed " << _s.start.seed
             << ", " << _starts << " starts)\n";
        _out << "scenes visited (checks in each):\n";
        for (const auto& [scene, n] : _visits) _out << "  " << scene << " " << n << "\n";
        std::vector<std::string> never;
        for (const std::string& scene : engine::SceneManager::app().scenes)
            if (!_visits.count(scene)) never.push_back(scene);
        if (!never.empty()) {
            _out << "never reached:";
            for (const auto& s : never) _out << " " << s;
            _out << "\n";
        }
        if (_failures.empty()) {
            _out << "no failure\n";
            return;
        }
        // The same options matter because the number of events sets the length of the legs, and
        // with it the scene each event begins from.
        _out << _failures.size() << " failure(s); replay with the same options and --seed " << _s.start.seed << ":\n";
        for (const Failure& f : _failures) _out << "  event " << f.event << " in " << f.scene << ": " << f.what << "\n";
    }

    Settings _s;
    std::ostream& _out;
    std::ostream& _errors;  // why a start failed
    std::mt19937_64 _rng;
    std::unique_ptr<engine::Driver> _driver;
    // False once the app has quit, until the next start.
    bool _running = true;
    long long _event = 0;
    long long _starts = 0;
    // Index of the first log line not judged yet.
    size_t _seenLog = 0;
    std::string _appName;     // the app started (a family chooser may switch to another)
    std::string _startScene;  // where the app starts
    std::string _legScene;    // where this start began
    Clock::time_point _frameMark;
    // Checks per scene, not entries into it; together they equal the events plus the starts.
    std::map<std::string, long long> _visits;
    std::vector<Failure> _failures;
    std::vector<engine::PlayerPrefs::Entry> _stored;
};
}  // namespace

int Run(Settings settings, std::ostream& out, std::ostream& errors) {
    // Seed 0 means "choose one". The remainder plus 1 lies between 1 and 1000000007, so the seed
    // chosen is never 0 and can be passed back for a replay. It is settled before Soak is made,
    // whose generator and starts both use it.
    if (settings.start.seed == 0)
        settings.start.seed = uint64_t(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007ULL + 1;
    // Comes before the first start, so a crash while the app opens is covered as well.
    WatchForCrashes();
    return Soak(settings, out, errors).Run();
}

}  // namespace Monkey
