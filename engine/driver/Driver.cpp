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
constexpr long long kMaxFrames = 5184000;

DriverResult Ok() { return {}; }
DriverResult Fail(std::string m) { return {Status::ExpectFailed, std::move(m)}; }
DriverResult Bad(std::string m) { return {Status::ScriptError, std::move(m)}; }

// Commands added by engine modules, in the order they were added.
std::vector<Driver::CommandEntry>& Extra() {
    static std::vector<Driver::CommandEntry> commands;
    return commands;
}

bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == 0 && std::isfinite(out);
}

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
    if (ParseDouble(expected, a) && ParseDouble(found, b)) return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a));
    return expected == found;
}

// The words after `first`, joined back with single spaces (quotes already removed).
std::string Rest(const std::vector<std::string>& w, size_t first) {
    std::string s;
    for (size_t i = first; i < w.size(); ++i) s += (i > first ? " " : "") + w[i];
    return s;
}

void DumpObject(std::ostream& out, const GameObject& g, int depth) {
    out << std::string(size_t(depth) * 2, ' ') << g.name << (g.activeInHierarchy() ? " [active]" : " [inactive]");
    if (g.tag != "Untagged") out << " tag=" << g.tag;
    out << "\n";
    for (const auto& c : g.components()) {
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
    value = "<no field " + field + ">";
    return true;
}
// A link opened or a text shared that contains `want`.
DriverResult ExpectRecorded(const std::string& what, const std::vector<std::string>& list, const std::string& want) {
    for (const auto& s : list)
        if (s.find(want) != std::string::npos) return Ok();
    return Fail("expected a " + what + " containing \"" + want + "\", found " +
                (list.empty() ? std::string("none") : "\"" + list.back() + "\""));
}

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower((unsigned char)c));
    return s;
}

// For a click on a name that is not there: the object of that name in another case, a button
// whose caption is that word, or the active buttons there are.
std::string DidYouMean(const std::string& path) {
    std::string name = path.rfind("//", 0) == 0 ? path.substr(2) : path.substr(path.rfind('/') + 1);
    name = Lower(name.substr(0, name.find('#')));
    std::vector<std::string> buttons;
    for (GameObject* g : AllObjects()) {
        if (!g->alive()) continue;
        if (Lower(g->name) == name) return " (did you mean //" + g->name + "?)";
        if (!g->activeInHierarchy() || !g->GetComponent<ui::Button>()) continue;
        if (auto* label = g->GetComponentInChildren<ui::Label>(); label && Lower(label->text) == name)
            return " (did you mean //" + g->name + ", the button \"" + label->text + "\"?)";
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
    for (auto& e : Extra())
        if (e.name == name) {
            e = {name, arguments, what, std::move(command)};
            return;
        }
    Extra().push_back({name, arguments, what, std::move(command)});
}

std::vector<std::string> Driver::Split(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuote = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            inQuote = !inQuote;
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

GameObject* Driver::Resolve(const std::string& path, bool activeFirst) {
    if (path.rfind("//", 0) == 0) {
        std::string name = path.substr(2);
        int k = 0;
        size_t hash = name.rfind('#');
        if (hash != std::string::npos) {
            long long n;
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
        if (root->name != rootName) continue;
        if (slash == std::string::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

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
    if (s.z <= 0) {
        if (error) *error = g.name + " is behind the camera";
        return false;
    }
    out = {s.x, s.y};
    return true;
}

bool Driver::RunFrames(int count) {
    for (int i = 0; i < count && _running; ++i) {
        Runtime::Get().Step(frameTime);
        if (afterFrame && !afterFrame()) _running = false;
        if (Application::quitRequested()) _running = false;
    }
    return _running;
}

bool Driver::RunSeconds(double seconds) {
    int frames = int(std::llround(seconds / frameTime));
    return RunFrames(std::max(0, frames));
}

bool Driver::Tap(Vector2 p) {
    InputFeed::Press(0, p);
    RunFrames(1);
    InputFeed::Release(0, p);
    return RunFrames(1);
}

namespace {
using Words = std::vector<std::string>;
const DriverResult kQuit{Status::Quit, "the app quit"};

bool Number(const Words& w, size_t i, double& v) { return i < w.size() && ParseDouble(w[i], v); }

bool Point(const Words& w, size_t i, Vector2& p) {
    double x, y;
    if (!Number(w, i, x) || !Number(w, i + 1, y)) return false;
    p = {float(x), float(y)};
    return true;
}

// The entry named `name` in `table`, or nullptr.
const Driver::CommandEntry* Find(const std::vector<Driver::CommandEntry>& table, const std::string& name) {
    for (const auto& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

// One pointer event (finger 0) and then one frame.
Driver::Command PointerCommand(void (*feed)(int, Vector2)) {
    return [feed](Driver& d, const Words& w) {
        Vector2 p;
        if (w.size() != 3 || !Point(w, 1, p)) return Bad("usage: " + w[0] + " X Y");
        feed(0, p);
        return d.RunFrames(1) ? Ok() : kQuit;
    };
}
}  // namespace

bool Driver::Pulse(const std::function<void(bool down)>& set) {
    set(true);
    if (!RunFrames(1)) return false;
    set(false);
    return RunFrames(1);
}

const std::vector<Driver::CommandEntry>& Driver::BuiltIn() {
    static const std::vector<CommandEntry> table = {
        {"wait", "SECONDS", "runs frames for that many seconds",
         [](Driver& d, const Words& w) {
             double s;
             if (w.size() != 2 || !Number(w, 1, s) || s < 0 || s > kMaxWaitSeconds)
                 return Bad("usage: wait SECONDS (0 to " + std::to_string(int(kMaxWaitSeconds)) + ")");
             return d.RunSeconds(s) ? Ok() : kQuit;
         }},
        {"frames", "N", "runs N frames",
         [](Driver& d, const Words& w) {
             long long n;
             if (w.size() != 2 || !ParseInt(w[1], n) || n < 0 || n > kMaxFrames)
                 return Bad("usage: frames N (0 to " + std::to_string(kMaxFrames) + ")");
             return d.RunFrames(int(n)) ? Ok() : kQuit;
         }},
        {"tap", "X Y", "press, one frame, release, one frame",
         [](Driver& d, const Words& w) {
             Vector2 p;
             if (w.size() != 3 || !Point(w, 1, p)) return Bad("usage: tap X Y");
             return d.Tap(p) ? Ok() : kQuit;
         }},
        {"press", "X Y", "one pointer event, then one frame", PointerCommand(InputFeed::Press)},
        {"move", "X Y", "one pointer event, then one frame", PointerCommand(InputFeed::Move)},
        {"release", "X Y", "one pointer event, then one frame", PointerCommand(InputFeed::Release)},
        {"swipe", "X1 Y1 X2 Y2 SECONDS", "press, move in a straight line over SECONDS, release",
         [](Driver& d, const Words& w) {
             Vector2 a, b;
             double s;
             if (w.size() != 6 || !Point(w, 1, a) || !Point(w, 3, b) || !Number(w, 5, s) || s < 0 || s > 60)
                 return Bad("usage: swipe X1 Y1 X2 Y2 SECONDS (0 to 60)");
             InputFeed::Press(0, a);
             if (!d.RunFrames(1)) return kQuit;
             int steps = std::max(1, int(std::llround(s / d.frameTime)));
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
         [](Driver& d, const Words& w) {
             if (w.size() == 2 && w[1] == "back")
                 return d.Pulse([](bool down) { InputFeed::Key(KeyCode::Escape, down); }) ? Ok() : kQuit;
             KeyCode key;
             if (w.size() != 3 || (w[1] != "down" && w[1] != "up")) return Bad("usage: key back | down NAME | up NAME");
             if (!KeyCodeFromName(w[2], key)) return Bad("key " + w[1] + ": no key named " + w[2]);
             InputFeed::Key(key, w[1] == "down");
             return d.RunFrames(1) ? Ok() : kQuit;
         }},
        {"network", "on | off", "whether the device reports the network as reachable",
         [](Driver&, const Words& w) {
             if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return Bad("usage: network on | off");
             Network::SetReachable(w[1] == "on");
             return Ok();
         }},
        {"stick", "X Y", "holds the on-screen stick at X, Y (each -1 to 1) until the next `stick`; `stick 0 0` lets go; then one frame",
         [](Driver& d, const Words& w) {
             Vector2 p;
             if (w.size() != 3 || !Point(w, 1, p) || std::fabs(p.x) > 1 || std::fabs(p.y) > 1)
                 return Bad("usage: stick X Y");
             TouchControlsFeed::SetStick(p);
             return d.RunFrames(1) ? Ok() : kQuit;
         }},
        {"button", "N", "presses on-screen button N (1 jump, 2, 3) for one frame, lets go, one frame",
         [](Driver& d, const Words& w) {
             long long n;
             if (w.size() != 2 || !ParseInt(w[1], n) || n < 1 || n > TouchControls::kButtonCount)
                 return Bad("usage: button N (1 to " + std::to_string(TouchControls::kButtonCount) + ")");
             return d.Pulse([n](bool down) { TouchControlsFeed::Button(int(n), down); }) ? Ok() : kQuit;
         }},
        {"click", "PATH", "a tap on the centre of the widget, or of the scene object as the main camera sees it",
         [](Driver& d, const Words& w) {
             if (w.size() != 2) return Bad("usage: click PATH");
             GameObject* g = Resolve(w[1], true);
             if (!g) return Bad("click " + w[1] + ": no such object" + DidYouMean(w[1]));
             if (!g->activeInHierarchy()) return Fail("click " + w[1] + ": the object is not active");
             Vector2 p;
             std::string error;
             if (!ScreenPoint(*g, p, &error)) return Fail("click " + w[1] + ": " + error);
             return d.Tap(p) ? Ok() : kQuit;
         }},
        {"set", "pref KEY VALUE", "stores an integer, a float or a string (as the value reads)",
         [](Driver&, const Words& w) {
             if (w.size() < 4 || w[1] != "pref") return Bad("usage: set pref KEY VALUE");
             std::string value = Rest(w, 3);
             long long i;
             double v;
             if (ParseInt(value, i)) {
                 if (i < INT32_MIN || i > INT32_MAX)
                     return Bad("set pref " + w[2] + ": " + value + " is outside the stored integers (-2147483648 to 2147483647)");
                 PlayerPrefs::SetInt(w[2], int(i));
             } else if (ParseDouble(value, v)) {
                 if (std::fabs(v) > std::numeric_limits<float>::max())
                     return Bad("set pref " + w[2] + ": " + value + " is outside the stored numbers");
                 PlayerPrefs::SetFloat(w[2], float(v));
             }
             else
                 PlayerPrefs::SetString(w[2], value);
             return Ok();
         }},
        {"clock", "ISO-TIME", "sets the device clock; it runs on from there with the simulated time",
         [](Driver&, const Words& w) {
             if (w.size() != 2 || !Clock::Set(w[1])) return Bad("usage: clock YYYY-MM-DDTHH:MM:SS");
             return Ok();
         }},
        {"mic", "wav FILE | tone FREQ AMPLITUDE SECONDS | silence SECONDS | none",
         "what the microphone hears next (AMPLITUDE 0 to 1); `mic none`: the device has none",
         [](Driver&, const Words& w) {
             double f, a, s;
             if (w.size() == 3 && w[1] == "wav") {
                 std::string error = MicrophoneFeed::QueueWav(w[2]);
                 return error.empty() ? Ok() : Bad("mic wav: " + error);
             }
             if (w.size() == 5 && w[1] == "tone" && Number(w, 2, f) && Number(w, 3, a) && Number(w, 4, s) &&
                 MicrophoneFeed::QueueTone(f, a, s))
                 return Ok();
             if (w.size() == 3 && w[1] == "silence" && Number(w, 2, s) && MicrophoneFeed::QueueSilence(s)) return Ok();
             if (w.size() == 2 && w[1] == "none") {
                 MicrophoneFeed::SetAvailable(false);
                 return Ok();
             }
             return Bad("usage: mic wav FILE | mic tone FREQ AMPLITUDE(0-1) SECONDS | mic silence SECONDS | mic none");
         }},
        {"screenshot", "FILE.png", "writes what the screen shows",
         [](Driver&, const Words& w) {
             if (w.size() != 2) return Bad("usage: screenshot FILE.png");
             std::string error;
             return SaveScreenshot(w[1], &error) ? Ok() : Bad("screenshot: " + error);
         }},
        {"expect", "WHAT ...", "checks what a player or a stored file would see (one of the expectations)",
         [](Driver& d, const Words& w) {
             if (w.size() < 3) return Bad("usage: expect WHAT ...");
             const CommandEntry* e = Find(Expectations(), "expect " + w[1]);
             return e ? e->run(d, w) : Bad("unknown expectation: " + w[1]);
         }},
        {"dump", "scene | prefs | log",
         "print the object tree with each component's state, the stored keys, the log",
         [](Driver& d, const Words& w) {
             if (w.size() != 2) return Bad("usage: dump scene|prefs|log");
             if (w[1] == "scene") {
                 d._out << "scene " << SceneManager::ActiveSceneName() << "\n";
                 for (GameObject* g : Runtime::Get().roots()) DumpObject(d._out, *g, 0);
             } else if (w[1] == "prefs") {
                 for (const auto& e : PlayerPrefs::All()) d._out << e.key << " (" << e.type << ") = " << e.value << "\n";
             } else if (w[1] == "log") {
                 for (const auto& l : Log::Lines()) d._out << Log::LevelName(l.level) << ": " << l.text << "\n";
             } else {
                 return Bad("usage: dump scene|prefs|log");
             }
             d._out.flush();
             return Ok();
         }},
    };
    return table;
}

const std::vector<Driver::CommandEntry>& Driver::Expectations() {
    static const std::vector<CommandEntry> table = {
        {"expect scene", "NAME", "the active scene",
         [](Driver&, const Words& w) {
             std::string name = Rest(w, 2);
             const std::string& found = SceneManager::ActiveSceneName();
             return found == name ? Ok() : Fail("expected scene " + name + ", found " + found);
         }},
        {"expect active", "PATH true|false", "the object is (not) active in the hierarchy; a missing object is not active",
         [](Driver&, const Words& w) {
             if (w.size() != 4 || (w[3] != "true" && w[3] != "false")) return Bad("usage: expect active PATH true|false");
             GameObject* g = Resolve(w[2], true);
             bool want = w[3] == "true";
             bool found = g && g->activeInHierarchy();
             if (found == want) return Ok();
             return Fail("expected " + w[2] + " active " + w[3] + ", found " +
                         (g ? (found ? "true" : "false") : "no such object"));
         }},
        {"expect text", "PATH TEXT", "the label's text",
         [](Driver&, const Words& w) {
             GameObject* g = Resolve(w[2], true);
             if (!g) return Fail("expected text on " + w[2] + ", found no such object");
             auto* label = g->GetComponent<ui::Label>();
             std::string found;
             if (label) {
                 found = label->text;
             } else {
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
        {"expect pref", "KEY VALUE", "the stored value (numbers compare as numbers)",
         [](Driver&, const Words& w) {
             if (w.size() < 4) return Bad("usage: expect pref KEY VALUE");
             auto v = PlayerPrefs::ValueText(w[2]);
             std::string want = Rest(w, 3);
             if (v && SameValue(want, *v)) return Ok();
             return Fail("expected pref " + w[2] + " = " + want + ", found " + (v ? *v : "no such key"));
         }},
        {"expect nopref", "KEY", "the key is not stored",
         [](Driver&, const Words& w) {
             if (w.size() != 3) return Bad("usage: expect nopref KEY");
             auto v = PlayerPrefs::ValueText(w[2]);
             return v ? Fail("expected no pref " + w[2] + ", found " + *v) : Ok();
         }},
        {"expect log", "TEXT", "a line containing TEXT was logged since the start",
         [](Driver&, const Words& w) {
             std::string want = Rest(w, 2);
             return Log::Contains(want) ? Ok() : Fail("expected a log line containing \"" + want + "\", found none");
         }},
        {"expect link", "TEXT", "a link opened contains TEXT",
         [](Driver&, const Words& w) { return ExpectRecorded("link", Application::openedLinks(), Rest(w, 2)); }},
        {"expect share", "TEXT", "a text shared contains TEXT",
         [](Driver&, const Words& w) { return ExpectRecorded("share", Application::sharedTexts(), Rest(w, 2)); }},
        {"expect field", "PATH COMPONENT.FIELD VALUE",
         "a component's published state (`dump scene` shows them all); PATH `*` is the first object with that "
         "component",
         [](Driver&, const Words& w) {
             if (w.size() < 5) return Bad("usage: expect field PATH COMPONENT.FIELD VALUE");
             size_t dot = w[3].find('.');
             if (dot == std::string::npos) return Bad("usage: expect field PATH COMPONENT.FIELD VALUE");
             std::string comp = w[3].substr(0, dot), field = w[3].substr(dot + 1);
             std::string want = Rest(w, 4);
             GameObject* g = nullptr;
             if (w[2] == "*") {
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
        {"expect count", "//NAME N", "N active objects have that name",
         [](Driver&, const Words& w) {
             long long n;
             if (w.size() != 4 || w[2].rfind("//", 0) != 0 || !ParseInt(w[3], n))
                 return Bad("usage: expect count //NAME N");
             std::string name = w[2].substr(2);
             int found = 0;
             for (GameObject* g : AllObjects())
                 if (g->activeInHierarchy() && g->name == name) ++found;
             return found == n ? Ok()
                               : Fail("expected " + std::to_string(n) + " active " + name + ", found " + std::to_string(found));
         }},
    };
    return table;
}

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

std::vector<std::string> Driver::CommandForms(const CommandEntry& e) {
    std::vector<std::string> forms;
    size_t from = 0;
    while (true) {
        size_t bar = e.arguments.find(" | ", from);
        std::string alt = e.arguments.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        forms.push_back(alt.empty() ? e.name : e.name + " " + alt);
        if (bar == std::string::npos) break;
        from = bar + 3;
    }
    return forms;
}

DriverResult Driver::RunLine(const std::string& rawLine) {
    // '#' starts a comment at the start of a line or after a blank ("//NAME#K" keeps its '#').
    std::string line = rawLine;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line.resize(i);
            break;
        }
    if (std::count(line.begin(), line.end(), '"') % 2) return Bad("unterminated quote: a \" has no closing \"");
    auto w = Split(line);
    if (w.empty()) return Ok();
    const CommandEntry* e = Find(BuiltIn(), w[0]);
    if (!e) e = Find(Extra(), w[0]);
    if (!e) return Bad("unknown command: " + w[0]);
    return e->run(*this, w);
}

}  // namespace engine
