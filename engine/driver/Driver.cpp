/*
 * Runs a text script against the engine, one line at a time: it feeds input, steps frames and
 * compares what the app shows with what the line expects. A line is stripped of its comment, split
 * into words and matched to a table entry; the entry's check judges the words, and only then does
 * its run function act, so run functions read their words without testing them again. Expectations
 * sit in a second table reached through the `expect` entry, and modules can add commands of their
 * own. Commands that advance time go through RunFrames, which also notices that the app has quit.
 */
#include "engine/driver/Driver.h"

#include "engine/platform/Network.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdlib>
#include <ostream>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/platform/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/core/Log.h"
#include "engine/audio/MicrophoneFeed.h"
#include "engine/core/Object.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {
using Status = DriverResult::Status;

// The longest `wait` and `frames` a line may ask for (a day of play at 60 frames a second).
constexpr double kMaxWaitSeconds = 86400;
// 86400 * 60 = 5184000, which fits the int that RunFrames takes.
constexpr long long kMaxFrames = 5184000;

DriverResult Ok() { return {}; }
// For a line that was understood while the app is not in the state it asks for.
DriverResult Fail(std::string m) { return {Status::ExpectFailed, std::move(m)}; }
// For a line that cannot be carried out as written: unknown words, numbers out of range, a click
// on a missing object, a file that fails.
DriverResult Bad(std::string m) { return {Status::ScriptError, std::move(m)}; }

// Commands added by engine modules, in the order they were added.
std::vector<Driver::CommandEntry>& Extra() {
    // Created on first use, so modules may add commands during static initialisation. Adding can
    // move the entries, so a pointer into this list must not be kept across an AddCommand.
    static std::vector<Driver::CommandEntry> commands;
    return commands;
}

// The whole word must be a number: "5x" stops at the x and is refused, as are "inf", "nan" and
// values too large for a double. `out` may be written even when the answer is false.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == 0 && std::isfinite(out);
}

// strtoll reports overflow through errno and does not reset it on success, hence the clearing
// first. "2.0" is not an integer here, since reading stops at the dot.
bool ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == 0 && errno == 0;
}

// Numbers compare as numbers ("2" equals "2.0"); everything else as text.
bool SameValue(const std::string& expected, const std::string& found) {
    double a, b;
    // The tolerance grows with the expected value above 1 and is fixed below it: 1000 accepts a
    // difference of 0.1, while 0.5 accepts 0.0001.
    if (ParseDouble(expected, a) && ParseDouble(found, b)) return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a));
    return expected == found;
}

// The words after `first`, joined back with single spaces (quotes already removed).
std::string Rest(const std::vector<std::string>& w, size_t first) {
    // Empty when there is no word at `first`. Blanks between words collapse to one, so a value
    // with two blanks in a row has to be quoted.
    std::string s;
    for (size_t i = first; i < w.size(); ++i) s += (i > first ? " " : "") + w[i];
    return s;
}

// Prints the object, then its components one step further in, then its children by recursion, so
// the indentation shows the tree.
void DumpObject(std::ostream& out, const GameObject& g, int depth) {
    out << std::string(size_t(depth) * 2, ' ') << g.name << (g.activeInHierarchy() ? " [active]" : " [inactive]");
    if (g.tag != "Untagged") out << " tag=" << g.tag;
    out << "\n";
    for (const auto& c : g.components()) {
        // Components no longer alive may still be listed; they are skipped before being asked for
        // their state.
        if (!c->alive()) continue;
        Fields f;
        c->Publish(f);
        out << std::string(size_t(depth) * 2 + 2, ' ') << "- " << c->TypeName();
        if (!c->enabled()) out << " (disabled)";
        for (const auto& [k, v] : f.entries()) out << " " << k << "=" << v;
        out << "\n";
    }
    for (Transform* t : g.transform().children()) DumpObject(out, t->gameObject(), depth + 1);
}

// The published value of COMPONENT.FIELD on an object, or why there is none.
bool FieldOf(GameObject& g, const std::string& component, const std::string& field, std::string& value) {
    Component* c = g.GetComponentByName(component);
    if (!c) return false;
    Fields f;
    c->Publish(f);
    if (const std::string* v = f.Find(field)) {
        value = *v;
        return true;
    }
    // A missing field still counts as an answer, so the failure message shows this text as the
    // value found. False is kept for a missing component.
    value = "<no field " + field + ">";
    return true;
}
// A link opened or a text shared that contains `want`.
DriverResult ExpectRecorded(const std::string& what, const std::vector<std::string>& list, const std::string& want) {
    for (const auto& s : list)
        if (s.find(want) != std::string::npos) return Ok();
    // On failure just the newest entry is quoted.
    return Fail("expected a " + what + " containing \"" + want + "\", found " +
                (list.empty() ? std::string("none") : "\"" + list.back() + "\""));
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char from 0x80 up can be.
    for (char& c : s) c = char(std::tolower((unsigned char)c));
    return s;
}

// For a click on a name that is not there: the object of that name in another case, a button
// whose caption is that word, or the active buttons there are.
std::string DidYouMean(const std::string& path) {
    // Reduces the path to the bare name: "//Play#2" and "Canvas/Play" both become "play".
    std::string name = path.rfind("//", 0) == 0 ? path.substr(2) : path.substr(path.rfind('/') + 1);
    name = Lower(name.substr(0, name.find('#')));
    std::vector<std::string> buttons;
    for (GameObject* g : AllObjects()) {
        if (!g->alive()) continue;
        // Tested before the activity filter, so an inactive object can be suggested too.
        if (Lower(g->name) == name) return " (did you mean //" + g->name + "?)";
        if (!g->activeInHierarchy() || !g->GetComponent<ui::Button>()) continue;
        if (auto* label = g->GetComponentInChildren<ui::Label>(); label && Lower(label->text) == name)
            return " (did you mean //" + g->name + ", the button \"" + label->text + "\"?)";
        // The list stops at 12 names, but the loop goes on because a later object may still match
        // the name or a caption.
        if (buttons.size() < 12) buttons.push_back(g->name);
    }
    if (buttons.empty()) return " (no button is active in scene " + SceneManager::ActiveSceneName() + ")";
    std::string list;
    for (const auto& b : buttons) list += (list.empty() ? "" : ", ") + b;
    return " (the active buttons: " + list + ")";
}
}  // namespace

Driver::Driver(std::ostream& out) : _out(out) {}

void Driver::AddCommand(const std::string& name, Command command, const std::string& arguments,
                        const std::string& what) {
    // A name already added is replaced in place and keeps its position. Added entries have no
    // check, so the command must judge its own words.
    for (auto& e : Extra())
        if (e.name == name) {
            e = {name, arguments, what, nullptr, std::move(command)};
            return;
        }
    Extra().push_back({name, arguments, what, nullptr, std::move(command)});
}

// Quotes may open in the middle of a word: a"b c"d is the single word "ab cd". There is no escape
// for a quote character. A carriage return counts as a blank, so lines ending in CR LF leave
// nothing behind.
std::vector<std::string> Driver::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuote = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            inQuote = !inQuote;
            // Remembers that quotes were seen, so "" yields an empty word and not nothing.
            any = true;
        } else if (!inQuote && (ch == ' ' || ch == '\t' || ch == '\r')) {
            if (any || !cur.empty()) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += ch;
        }
    }
    if (any || !cur.empty()) words.push_back(cur);
    return words;
}

// Accepts "//NAME", "//NAME#K" with K from 0, and a path from a root such as "Canvas/Menu/Play".
// Returns nullptr when nothing fits.
GameObject* Driver::Resolve(const std::string& path, bool activeFirst) {
    if (path.rfind("//", 0) == 0) {
        std::string name = path.substr(2);
        int k = 0;
        size_t hash = name.rfind('#');
        if (hash != std::string::npos) {
            long long n;
            // Without a whole number after it, the '#' stays part of the name. With one,
            // `activeFirst` has no say: K picks the object whether active or not.
            if (ParseInt(name.substr(hash + 1), n) && n >= 0) {
                k = int(n);
                name = name.substr(0, hash);
                return GameObject::FindAny(name, k, false);
            }
        }
        if (activeFirst)
            if (GameObject* g = GameObject::FindAny(name, 0, true)) return g;
        return GameObject::FindAny(name, 0, false);
    }
    // A path from a root, inactive objects included.
    size_t slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (GameObject* root : Runtime::Get().roots()) {
        // Several roots may share a name; when the rest of the path is not under one, the next is
        // tried.
        if (root->name != rootName) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// A widget answers with the centre of its own rectangle and needs no camera; other objects are
// projected through the main camera. `out` is left alone when the answer is false.
bool Driver::ScreenPoint(GameObject& g, Vector2& out, std::string* error) {
    if (auto* w = g.GetComponent<ui::Widget>()) {
        out = w->ScreenRect().center();
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) {
        if (error) *error = "no widget on " + g.name + " and no camera to see it";
        return false;
    }
    Vector3 s = cam->WorldToScreenPoint(g.transform().position());
    // A point behind the camera still projects to some x and y, so without this test a click would
    // land at a meaningless place.
    if (s.z <= 0) {
        if (error) *error = g.name + " is behind the camera";
        return false;
    }
    out = {s.x, s.y};
    return true;
}

// Returns whether the app is still running. Once `_running` is false, further calls step nothing
// and return false at once, so callers can pass the result straight on.
bool Driver::RunFrames(int count) {
    for (int i = 0; i < count && _running; ++i) {
        Runtime::Get().Step(frameTime);
        // Both tests come after the step, so the frame in which the app quits has run in full.
        if (afterFrame && !afterFrame()) _running = false;
        if (Application::quitRequested()) _running = false;
    }
    return _running;
}

bool Driver::RunSeconds(double seconds) {
    // Rounded to the nearest frame: with a frameTime of 1/60, 0.5 seconds is 30 frames and 0.04
    // seconds, 2.4 frames, is 2. Cutting off instead could lose a frame to a quotient like
    // 29.9999.
    int frames = int(std::llround(seconds / frameTime));
    return RunFrames(std::max(0, frames));
}

// Press and release fall in separate frames, so code that looks at the input once a frame sees the
// finger down.
bool Driver::Tap(Vector2 p) {
    InputFeed::Press(0, p);
    // The result can be ignored: after a quit here, the last call returns false as well.
    RunFrames(1);
    InputFeed::Release(0, p);
    return RunFrames(1);
}

namespace {
using Words = std::vector<std::string>;
const DriverResult kQuit{Status::Quit, "the app quit"};

// How far off the screen a point may be given, in pixels either way.
constexpr double kMaxPixels = 1000000;

// False when the word is absent, so checks can ask for an index without testing the count first.
bool Number(const Words& w, size_t i, double& v) { return i < w.size() && ParseDouble(w[i], v); }

// The number at word i of words that passed their command's check.
double NumberAt(const Words& w, size_t i) {
    double v = 0;
    Number(w, i, v);
    return v;
}

// The whole-number counterpart of NumberAt: 0 for an absent word, and otherwise dependent on the
// check having passed.
long long WholeAt(const Words& w, size_t i) {
    long long n = 0;
    if (i < w.size()) ParseInt(w[i], n);
    return n;
}

// The limit holds for each axis by itself. A float keeps whole numbers exactly up to 16777216, so
// whole pixels within the million survive the conversion.
bool Point(const Words& w, size_t i, Vector2& p, double limit = kMaxPixels) {
    double x, y;
    if (!Number(w, i, x) || !Number(w, i + 1, y) || std::fabs(x) > limit || std::fabs(y) > limit) return false;
    p = {float(x), float(y)};
    return true;
}

// Tests nothing itself; the command's check must have run Point on the same two words.
Vector2 PointAt(const Words& w, size_t i) { return {float(NumberAt(w, i)), float(NumberAt(w, i + 1))}; }

// The entry named `name` in `table`, or nullptr.
const Driver::CommandEntry* Find(const std::vector<Driver::CommandEntry>& table, const std::string& name) {
    for (const auto& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

// The checks of the commands' words: "" when they fit, else the script error.
std::string PointWords(const Words& w) {
    // Filled only to test the words. The run function parses them again, which lets Check judge a
    // line without acting on it.
    Vector2 p;
    return w.size() == 3 && Point(w, 1, p) ? "" : "usage: " + w[0] + " X Y (pixels, within a million either way)";
}

std::string WaitWords(const Words& w) {
    double s;
    // `||` stops at the first failure, so `s` is compared only after Number has set it; the other
    // checks rely on the same order.
    if (w.size() != 2 || !Number(w, 1, s) || s < 0 || s > kMaxWaitSeconds)
        return "usage: wait SECONDS (0 to " + std::to_string(int(kMaxWaitSeconds)) + ")";
    return "";
}

std::string FramesWords(const Words& w) {
    long long n;
    if (w.size() != 2 || !ParseInt(w[1], n) || n < 0 || n > kMaxFrames)
        return "usage: frames N (0 to " + std::to_string(kMaxFrames) + ")";
    return "";
}

std::string SwipeWords(const Words& w) {
    Vector2 a, b;
    double s;
    // Six words with the command itself: the points start at words 1 and 3, the time is word 5.
    if (w.size() != 6 || !Point(w, 1, a) || !Point(w, 3, b) || !Number(w, 5, s) || s < 0 || s > 60)
        return "usage: swipe X1 Y1 X2 Y2 SECONDS (0 to 60)";
    return "";
}

std::string KeyWords(const Words& w) {
    if (w.size() == 2 && w[1] == "back") return "";
    KeyCode key;
    if (w.size() != 3 || (w[1] != "down" && w[1] != "up")) return "usage: key back | down NAME | up NAME";
    // Reported apart from the usage text, so a misspelt key name is not taken for a wrong form of
    // the command.
    if (!KeyCodeFromName(w[2], key)) return "key " + w[1] + ": no key named " + w[2];
    return "";
}

std::string NetworkWords(const Words& w) {
    return w.size() == 2 && (w[1] == "on" || w[1] == "off") ? "" : "usage: network on | off";
}

std::string StickWords(const Words& w) {
    Vector2 p;
    // A limit of 1 per axis, so the corner "1 1" passes.
    return w.size() == 3 && Point(w, 1, p, 1) ? "" : "usage: stick X Y";
}

std::string ButtonWords(const Words& w) {
    long long n;
    if (w.size() != 2 || !ParseInt(w[1], n) || n < 1 || n > TouchControls::kButtonCount)
        return "usage: button N (1 to " + std::to_string(TouchControls::kButtonCount) + ")";
    return "";
}

// A path with blanks must be quoted, otherwise it counts as several words and gets the usage text.
std::string ClickWords(const Words& w) { return w.size() == 2 ? "" : "usage: click PATH"; }

std::string SetWords(const Words& w) {
    if (w.size() < 4 || w[1] != "pref") return "usage: set pref KEY VALUE";
    std::string value = Rest(w, 3);
    long long i;
    double v;
    // Tries the types in the same order as the run function of `set`, so both agree on what a
    // value is. 3000000000 is a whole number outside 32 bits and is refused here, which keeps the
    // later cast to int exact.
    if (ParseInt(value, i)) {
        if (i < INT32_MIN || i > INT32_MAX)
            return "set pref " + w[2] + ": " + value + " is outside the stored integers (-2147483648 to 2147483647)";
    } else if (ParseDouble(value, v) && std::fabs(v) > std::numeric_limits<float>::max()) {
        // Reached by fractions and by whole numbers too long for 64 bits: 99999999999999999999
        // passes and is stored as a float, while 1e39 is beyond a float and refused.
        return "set pref " + w[2] + ": " + value + " is outside the stored numbers";
    }
    return "";
}

// Counts the words only; whether the time itself is valid is decided by Clock::Set when the line
// runs.
std::string ClockWords(const Words& w) { return w.size() == 2 ? "" : "usage: clock YYYY-MM-DDTHH:MM:SS"; }

const char* const kMicUsage =
    "usage: mic wav FILE | mic tone FREQ AMPLITUDE(0-1) SECONDS | mic silence SECONDS | mic none";

std::string MicWords(const Words& w) {
    double f, a, s;
    // The file is not looked at here; a bad one is reported when the line runs.
    if (w.size() == 3 && w[1] == "wav") return "";
    if (w.size() == 5 && w[1] == "tone" && Number(w, 2, f) && Number(w, 3, a) && Number(w, 4, s) && f > 0 && a >= 0 &&
        a <= 1 && s >= 0)
        return "";
    if (w.size() == 3 && w[1] == "silence" && Number(w, 2, s) && s >= 0) return "";
    if (w.size() == 2 && w[1] == "none") return "";
    return kMicUsage;
}

std::string ScreenshotWords(const Words& w) { return w.size() == 2 ? "" : "usage: screenshot FILE.png"; }

std::string DumpWords(const Words& w) {
    return w.size() == 2 && (w[1] == "scene" || w[1] == "prefs" || w[1] == "log") ? "" : "usage: dump scene|prefs|log";
}

std::string ExpectActiveWords(const Words& w) {
    return w.size() == 4 && (w[3] == "true" || w[3] == "false") ? "" : "usage: expect active PATH true|false";
}

// The value may be several words, which the run function joins, so there is a least count and no
// greatest.
std::string ExpectPrefWords(const Words& w) { return w.size() >= 4 ? "" : "usage: expect pref KEY VALUE"; }

std::string ExpectNoPrefWords(const Words& w) { return w.size() == 3 ? "" : "usage: expect nopref KEY"; }

std::string ExpectFieldWords(const Words& w) {
    // The dot is required because the run function splits the word there.
    return w.size() >= 5 && w[3].find('.') != std::string::npos ? "" : "usage: expect field PATH COMPONENT.FIELD VALUE";
}

std::string ExpectCountWords(const Words& w) {
    long long n;
    // The "//" is required because the run function cuts off the first two characters unseen.
    return w.size() == 4 && w[2].rfind("//", 0) == 0 && ParseInt(w[3], n) ? "" : "usage: expect count //NAME N";
}

// One pointer event (finger 0) and then one frame.
Driver::Command PointerCommand(void (*feed)(int, Vector2)) {
    // Captures the function pointer by value, since the returned command outlives this call.
    return [feed](Driver& d, const Words& w) {
        feed(0, PointAt(w, 1));
        return d.RunFrames(1) ? Ok() : kQuit;
    };
}
}  // namespace

// Down for one frame, then up for one, so the app gets to see both changes. A quit during the
// first frame ends it there.
bool Driver::Pulse(const std::function<void(bool down)>& set) {
    set(true);
    if (!RunFrames(1)) return false;
    set(false);
    return RunFrames(1);
}

// Each row gives the name, arguments, help text, check and run function. The table is built once
// and does not change, so pointers into it stay valid. The row order is the order in which
// CommandTable lists the commands.
const std::vector<Driver::CommandEntry>& Driver::BuiltIn() {
    static const std::vector<CommandEntry> table = {
        {"wait", "SECONDS", "runs frames for that many seconds", WaitWords,
         [](Driver& d, const Words& w) { return d.RunSeconds(NumberAt(w, 1)) ? Ok() : kQuit; }},
        {"frames", "N", "runs N frames", FramesWords,
         [](Driver& d, const Words& w) { return d.RunFrames(int(WholeAt(w, 1))) ? Ok() : kQuit; }},
        {"tap", "X Y", "press, one frame, release, one frame", PointWords,
         [](Driver& d, const Words& w) { return d.Tap(PointAt(w, 1)) ? Ok() : kQuit; }},
        {"press", "X Y", "one pointer event, then one frame", PointWords, PointerCommand(InputFeed::Press)},
        {"move", "X Y", "one pointer event, then one frame", PointWords, PointerCommand(InputFeed::Move)},
        {"release", "X Y", "one pointer event, then one frame", PointWords, PointerCommand(InputFeed::Release)},
        {"swipe", "X1 Y1 X2 Y2 SECONDS", "press, move in a straight line over SECONDS, release", SwipeWords,
         [](Driver& d, const Words& w) {
             Vector2 a = PointAt(w, 1), b = PointAt(w, 3);
             InputFeed::Press(0, a);
             if (!d.RunFrames(1)) return kQuit;
             // At least one step, so a swipe of 0 seconds still moves to its end point. Half a
             // second at 1/60 gives 30 steps, plus one frame each for the press and the release.
             int steps = std::max(1, int(std::llround(NumberAt(w, 5) / d.frameTime)));
             // Starts at 1 because the press already spent a frame at `a`; the last step has t = 1
             // and puts the finger on `b` before it lifts.
             for (int i = 1; i <= steps; ++i) {
                 float t = float(i) / float(steps);
                 InputFeed::Move(0, a + (b - a) * t);
                 if (!d.RunFrames(1)) return kQuit;
             }
             InputFeed::Release(0, b);
             return d.RunFrames(1) ? Ok() : kQuit;
         }},
        {"key", "back | down NAME | up NAME",
         "the device's back key (Escape on a desktop), pressed and let go; or one key held down or let go, "
         "then one frame (NAME: space, return, escape, left, right, up, down, a, d, s, w, e, q)",
         KeyWords,
         [](Driver& d, const Words& w) {
             if (w[1] == "back")
                 return d.Pulse([](bool down) { InputFeed::Key(KeyCode::Escape, down); }) ? Ok() : kQuit;
             KeyCode key;
             // The result needs no test: KeyWords has already accepted this name.
             KeyCodeFromName(w[2], key);
             InputFeed::Key(key, w[1] == "down");
             return d.RunFrames(1) ? Ok() : kQuit;
         }},
        {"network", "on | off", "whether the device reports the network as reachable", NetworkWords,
         [](Driver&, const Words& w) {
             // Runs no frame, so the app first meets the change in a later command that does.
             Network::SetReachable(w[1] == "on");
             return Ok();
         }},
        {"stick", "X Y", "holds the on-screen stick at X, Y (each -1 to 1) until the next `stick`; `stick 0 0` lets go; then one frame",
         StickWords,
         [](Driver& d, const Words& w) {
             TouchControlsFeed::SetStick(PointAt(w, 1));
             return d.RunFrames(1) ? Ok() : kQuit;
         }},
        {"button", "N", "presses on-screen button N (1 jump, 2, 3) for one frame, lets go, one frame", ButtonWords,
         [](Driver& d, const Words& w) {
             int n = int(WholeAt(w, 1));
             return d.Pulse([n](bool down) { TouchControlsFeed::Button(n, down); }) ? Ok() : kQuit;
         }},
        {"click", "PATH", "a tap on the centre of the widget, or of the scene object as the main camera sees it",
         ClickWords,
         [](Driver& d, const Words& w) {
             // Prefers an active object, so a hidden one of the same name does not get in the way.
             GameObject* g = Resolve(w[1], true);
             if (!g) return Bad("click " + w[1] + ": no such object" + DidYouMean(w[1]));
             if (!g->activeInHierarchy()) return Fail("click " + w[1] + ": the object is not active");
             Vector2 p;
             std::string error;
             if (!ScreenPoint(*g, p, &error)) return Fail("click " + w[1] + ": " + error);
             // The tap is fed at a point on the screen, not handed to the object.
             return d.Tap(p) ? Ok() : kQuit;
         }},
        {"set", "pref KEY VALUE", "stores an integer, a float or a string (as the value reads)", SetWords,
         [](Driver&, const Words& w) {
             // The text decides the type: 5 is stored as an integer, 5.0 as a float and 5x as a
             // string. Quotes are gone by now, so "5" in quotes is an integer as well.
             std::string value = Rest(w, 3);
             long long i;
             double v;
             if (ParseInt(value, i))
                 PlayerPrefs::SetInt(w[2], int(i));
             else if (ParseDouble(value, v))
                 PlayerPrefs::SetFloat(w[2], float(v));
             else
                 PlayerPrefs::SetString(w[2], value);
             return Ok();
         }},
        {"clock", "ISO-TIME", "sets the device clock; it runs on from there with the simulated time", ClockWords,
         [](Driver&, const Words& w) { return Clock::Set(w[1]) ? Ok() : Bad("usage: clock YYYY-MM-DDTHH:MM:SS"); }},
        {"mic", "wav FILE | tone FREQ AMPLITUDE SECONDS | silence SECONDS | none",
         "what the microphone hears next (AMPLITUDE 0 to 1); `mic none`: the device has none", MicWords,
         [](Driver&, const Words& w) {
             if (w[1] == "wav") {
                 std::string error = MicrophoneFeed::QueueWav(w[2]);
                 return error.empty() ? Ok() : Bad("mic wav: " + error);
             }
             // What is neither wav nor none must be tone or silence, as MicWords let nothing else
             // through.
             if (w[1] == "none") {
                 MicrophoneFeed::SetAvailable(false);
                 return Ok();
             }
             bool queued = w[1] == "tone" ? MicrophoneFeed::QueueTone(NumberAt(w, 2), NumberAt(w, 3), NumberAt(w, 4))
                                          : MicrophoneFeed::QueueSilence(NumberAt(w, 2));
             return queued ? Ok() : Bad(kMicUsage);
         }},
        {"screenshot", "FILE.png", "writes what the screen shows", ScreenshotWords,
         [](Driver&, const Words& w) {
             std::string error;
             return SaveScreenshot(w[1], &error) ? Ok() : Bad("screenshot: " + error);
         }},
        {"expect", "WHAT ...", "checks what a player or a stored file would see (one of the expectations)",
         [](const Words& w) -> std::string {
             if (w.size() < 3) return "usage: expect WHAT ...";
             // The second table's names hold both words, as in "expect scene", so the key is
             // joined before the search.
             const CommandEntry* e = Find(Expectations(), "expect " + w[1]);
             if (!e) return "unknown expectation: " + w[1];
             // The full word list is passed on, so in an expectation word 0 is "expect", word 1
             // its kind, and the arguments start at 2. A null check accepts what is left.
             return e->check ? e->check(w) : "";
         },
         [](Driver& d, const Words& w) { return Find(Expectations(), "expect " + w[1])->run(d, w); }},
        {"dump", "scene | prefs | log",
         "print the object tree with each component's state, the stored keys, the log", DumpWords,
         [](Driver& d, const Words& w) {
             if (w[1] == "scene") {
                 d._out << "scene " << SceneManager::ActiveSceneName() << "\n";
                 for (GameObject* g : Runtime::Get().roots()) DumpObject(d._out, *g, 0);
             } else if (w[1] == "prefs") {
                 for (const auto& e : PlayerPrefs::All()) d._out << e.key << " (" << e.type << ") = " << e.value << "\n";
             } else {
                 for (const auto& l : Log::Lines()) d._out << Log::LevelName(l.level) << ": " << l.text << "\n";
             }
             // Pushes the dump out now, so a program reading this output has it before the next
             // line runs.
             d._out.flush();
             return Ok();
         }},
    };
    return table;
}

// Expectations look at the present state and run no frame, so a script must let enough frames pass
// first. Something missing is a failed expectation, not a script error.
const std::vector<Driver::CommandEntry>& Driver::Expectations() {
    static const std::vector<CommandEntry> table = {
        {"expect scene", "NAME", "the active scene", nullptr,
         [](Driver&, const Words& w) {
             std::string name = Rest(w, 2);
             const std::string& found = SceneManager::ActiveSceneName();
             return found == name ? Ok() : Fail("expected scene " + name + ", found " + found);
         }},
        {"expect active", "PATH true|false", "the object is (not) active in the hierarchy; a missing object is not active",
         ExpectActiveWords,
         [](Driver&, const Words& w) {
             GameObject* g = Resolve(w[2], true);
             bool want = w[3] == "true";
             // A missing object counts as inactive, so `expect active //Gone false` passes for an
             // object that does not exist.
             bool found = g && g->activeInHierarchy();
             if (found == want) return Ok();
             return Fail("expected " + w[2] + " active " + w[3] + ", found " +
                         (g ? (found ? "true" : "false") : "no such object"));
         }},
        {"expect text", "PATH TEXT", "the label's text", nullptr,
         [](Driver&, const Words& w) {
             GameObject* g = Resolve(w[2], true);
             if (!g) return Fail("expected text on " + w[2] + ", found no such object");
             auto* label = g->GetComponent<ui::Label>();
             std::string found;
             if (label) {
                 found = label->text;
             } else {
                 // Without a label, the first component that publishes a "text" field answers. The
                 // flag tells an empty text, which can be compared, from no text at all.
                 bool any = false;
                 for (const auto& c : g->components()) {
                     Fields f;
                     c->Publish(f);
                     if (const std::string* t = f.Find("text")) {
                         found = *t;
                         any = true;
                         break;
                     }
                 }
                 if (!any) return Fail("expected text on " + w[2] + ", found no label there");
             }
             std::string want = Rest(w, 3);
             return found == want ? Ok() : Fail("expected text \"" + want + "\" on " + w[2] + ", found \"" + found + "\"");
         }},
        {"expect pref", "KEY VALUE", "the stored value (numbers compare as numbers)", ExpectPrefWords,
         [](Driver&, const Words& w) {
             auto v = PlayerPrefs::ValueText(w[2]);
             std::string want = Rest(w, 3);
             // `want` goes first because SameValue takes its tolerance from the first argument.
             if (v && SameValue(want, *v)) return Ok();
             return Fail("expected pref " + w[2] + " = " + want + ", found " + (v ? *v : "no such key"));
         }},
        {"expect nopref", "KEY", "the key is not stored", ExpectNoPrefWords,
         [](Driver&, const Words& w) {
             auto v = PlayerPrefs::ValueText(w[2]);
             return v ? Fail("expected no pref " + w[2] + ", found " + *v) : Ok();
         }},
        {"expect log", "TEXT", "a line containing TEXT was logged since the start", nullptr,
         [](Driver&, const Words& w) {
             std::string want = Rest(w, 2);
             return Log::Contains(want) ? Ok() : Fail("expected a log line containing \"" + want + "\", found none");
         }},
        {"expect link", "TEXT", "a link opened contains TEXT", nullptr,
         [](Driver&, const Words& w) { return ExpectRecorded("link", Application::openedLinks(), Rest(w, 2)); }},
        {"expect share", "TEXT", "a text shared contains TEXT", nullptr,
         [](Driver&, const Words& w) { return ExpectRecorded("share", Application::sharedTexts(), Rest(w, 2)); }},
        {"expect field", "PATH COMPONENT.FIELD VALUE",
         "a component's published state (`dump scene` shows them all); PATH `*` is the first object with that "
         "component",
         ExpectFieldWords,
         [](Driver&, const Words& w) {
             // Splits at the first dot: "Label.text" is component "Label" and field "text", and
             // further dots stay in the field name.
             size_t dot = w[3].find('.');
             std::string comp = w[3].substr(0, dot), field = w[3].substr(dot + 1);
             std::string want = Rest(w, 4);
             GameObject* g = nullptr;
             if (w[2] == "*") {
                 // The first living object in AllObjects order is taken, active or not.
                 for (GameObject* o : AllObjects())
                     if (o->alive() && o->GetComponentByName(comp)) {
                         g = o;
                         break;
                     }
             } else {
                 g = Resolve(w[2], true);
             }
             if (!g) return Fail("expected " + w[3] + " on " + w[2] + ", found no such object");
             std::string found;
             if (!FieldOf(*g, comp, field, found)) return Fail("expected " + w[3] + " on " + w[2] + ", found no " + comp);
             return SameValue(want, found) ? Ok() : Fail("expected " + w[3] + " = " + want + ", found " + found);
         }},
        {"expect count", "//NAME N", "N active objects have that name", ExpectCountWords,
         [](Driver&, const Words& w) {
             long long n = WholeAt(w, 3);
             std::string name = w[2].substr(2);
             // Counts objects active in the hierarchy, so one under an inactive parent is left
             // out.
             int found = 0;
             for (GameObject* g : AllObjects())
                 if (g->activeInHierarchy() && g->name == name) ++found;
             return found == n ? Ok()
                               : Fail("expected " + std::to_string(n) + " active " + name + ", found " + std::to_string(found));
         }},
    };
    return table;
}
// Returns a copy for listing, with the modules' commands last.
std::vector<Driver::CommandEntry> Driver::CommandTable() {
    std::vector<CommandEntry> all;
    for (const auto& e : BuiltIn())
        if (e.name == "expect")  // the expectations stand in for their gateway
            all.insert(all.end(), Expectations().begin(), Expectations().end());
        else
            all.push_back(e);
    for (const auto& e : Extra()) all.push_back(e);
    return all;
}

// Splits on a bar with a blank on both sides: "on | off" gives "network on" and "network off",
// while "PATH true|false" stays one form. An entry without arguments gives just its name.
std::vector<std::string> Driver::CommandForms(const CommandEntry& e) {
    std::vector<std::string> forms;
    size_t from = 0;
    while (true) {
        size_t bar = e.arguments.find(" | ", from);
        std::string alt = e.arguments.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        forms.push_back(alt.empty() ? e.name : e.name + " " + alt);
        if (bar == std::string::npos) break;
        // Skips the three characters of the separator.
        from = bar + 3;
    }
    return forms;
}

// `w` must have at least one word. Built-in commands are searched first, so a module cannot take
// over a name such as "tap".
const Driver::CommandEntry* Driver::FindCommand(const std::vector<std::string>& w) {
    const CommandEntry* e = Find(BuiltIn(), w[0]);
    return e ? e : Find(Extra(), w[0]);
}

// Judges a line without running it, so a script can be checked before anything happens. `words`,
// when given, receives the split line even if the command is then refused.
DriverResult Driver::Check(const std::string& rawLine, std::vector<std::string>* words) {
    // '#' starts a comment at the start of a line or after a blank ("//NAME#K" keeps its '#').
    std::string line = rawLine;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            // "tap 5 5 # middle" is cut to "tap 5 5 ", and the blank at the end adds no word.
            line.resize(i);
            break;
        }
    // Split would otherwise quietly take the rest of the line into the open quote.
    if (std::count(line.begin(), line.end(), '"') % 2) return Bad("unterminated quote: a \" has no closing \"");
    auto w = Split(line);
    if (words) *words = w;
    // A blank line or a pure comment is fine and has no words; RunLine stops on that.
    if (w.empty()) return Ok();
    const CommandEntry* e = FindCommand(w);
    if (!e) return Bad("unknown command: " + w[0]);
    if (e->check)
        if (std::string problem = e->check(w); !problem.empty()) return Bad(problem);
    return Ok();
}

DriverResult Driver::RunLine(const std::string& line) {
    std::vector<std::string> w;
    DriverResult checked = Check(line, &w);
    if (!checked.ok() || w.empty()) return checked;
    // Cannot be null here, because Check has just found the same command.
    return FindCommand(w)->run(*this, w);
}

}  // namespace engine
