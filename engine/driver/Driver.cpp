#include "engine/driver/Driver.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/platform/Clock.h"
#include "engine/input/Input.h"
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

DriverResult Ok() { return {}; }
DriverResult Fail(std::string m) { return {Status::ExpectFailed, std::move(m)}; }
DriverResult Bad(std::string m) { return {Status::ScriptError, std::move(m)}; }

std::map<std::string, Driver::Command>& Commands() {
    static std::map<std::string, Driver::Command> commands;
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
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == 0;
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
}  // namespace

Driver::Driver(std::ostream& out) : _out(out) {}

void Driver::AddCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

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

DriverResult Driver::RunLine(const std::string& rawLine) {
    // '#' starts a comment at the start of a line or after a blank ("//NAME#K" keeps its '#').
    std::string line = rawLine;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line.resize(i);
            break;
        }
    auto w = Split(line);
    if (w.empty()) return Ok();
    const std::string& cmd = w[0];
    auto number = [&](size_t i, double& v) { return i < w.size() && ParseDouble(w[i], v); };
    auto point = [&](size_t i, Vector2& p) {
        double x, y;
        if (!number(i, x) || !number(i + 1, y)) return false;
        p = {float(x), float(y)};
        return true;
    };
    DriverResult quit{Status::Quit, "the app quit"};

    if (cmd == "wait") {
        double s;
        if (w.size() != 2 || !number(1, s) || s < 0) return Bad("usage: wait SECONDS");
        return RunSeconds(s) ? Ok() : quit;
    }
    if (cmd == "frames") {
        long long n;
        if (w.size() != 2 || !ParseInt(w[1], n) || n < 0) return Bad("usage: frames N");
        return RunFrames(int(n)) ? Ok() : quit;
    }
    if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") {
        Vector2 p;
        if (w.size() != 3 || !point(1, p)) return Bad("usage: " + cmd + " X Y");
        if (cmd == "tap") return Tap(p) ? Ok() : quit;
        if (cmd == "press") InputFeed::Press(0, p);
        if (cmd == "move") InputFeed::Move(0, p);
        if (cmd == "release") InputFeed::Release(0, p);
        return RunFrames(1) ? Ok() : quit;
    }
    if (cmd == "swipe") {
        Vector2 a, b;
        double s;
        if (w.size() != 6 || !point(1, a) || !point(3, b) || !number(5, s) || s < 0)
            return Bad("usage: swipe X1 Y1 X2 Y2 SECONDS");
        InputFeed::Press(0, a);
        if (!RunFrames(1)) return quit;
        int steps = std::max(1, int(std::llround(s / frameTime)));
        for (int i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            InputFeed::Move(0, a + (b - a) * t);
            if (!RunFrames(1)) return quit;
        }
        InputFeed::Release(0, b);
        return RunFrames(1) ? Ok() : quit;
    }
    if (cmd == "key") {
        if (w.size() != 2 || w[1] != "back") return Bad("usage: key back");
        InputFeed::Key(KeyCode::Escape, true);
        if (!RunFrames(1)) return quit;
        InputFeed::Key(KeyCode::Escape, false);
        return RunFrames(1) ? Ok() : quit;
    }
    if (cmd == "click") {
        if (w.size() != 2) return Bad("usage: click PATH");
        GameObject* g = Resolve(w[1], true);
        if (!g) return Fail("click " + w[1] + ": no such object");
        if (!g->activeInHierarchy()) return Fail("click " + w[1] + ": the object is not active");
        Vector2 p;
        std::string error;
        if (!ScreenPoint(*g, p, &error)) return Fail("click " + w[1] + ": " + error);
        return Tap(p) ? Ok() : quit;
    }
    if (cmd == "set") {
        if (w.size() < 4 || w[1] != "pref") return Bad("usage: set pref KEY VALUE");
        std::string value = Rest(w, 3);
        long long i;
        double d;
        if (ParseInt(value, i))
            PlayerPrefs::SetInt(w[2], int(i));
        else if (ParseDouble(value, d))
            PlayerPrefs::SetFloat(w[2], float(d));
        else
            PlayerPrefs::SetString(w[2], value);
        return Ok();
    }
    if (cmd == "clock") {
        if (w.size() != 2 || !Clock::Set(w[1])) return Bad("usage: clock YYYY-MM-DDTHH:MM:SS");
        return Ok();
    }
    if (cmd == "mic") {
        double f, a, s;
        if (w.size() == 3 && w[1] == "wav") {
            std::string error = MicrophoneFeed::QueueWav(w[2]);
            return error.empty() ? Ok() : Bad("mic wav: " + error);
        }
        if (w.size() == 5 && w[1] == "tone" && number(2, f) && number(3, a) && number(4, s) &&
            MicrophoneFeed::QueueTone(f, a, s))
            return Ok();
        if (w.size() == 3 && w[1] == "silence" && number(2, s) && MicrophoneFeed::QueueSilence(s)) return Ok();
        if (w.size() == 2 && w[1] == "none") {
            MicrophoneFeed::SetAvailable(false);
            return Ok();
        }
        return Bad("usage: mic wav FILE | mic tone FREQ AMPLITUDE(0-1) SECONDS | mic silence SECONDS | mic none");
    }
    if (cmd == "screenshot") {
        if (w.size() != 2) return Bad("usage: screenshot FILE.png");
        std::string error;
        return SaveScreenshot(w[1], &error) ? Ok() : Bad("screenshot: " + error);
    }
    if (cmd == "expect") return Expect(w, line);
    if (cmd == "dump") {
        if (w.size() != 2) return Bad("usage: dump scene|prefs|log");
        if (w[1] == "scene") {
            _out << "scene " << SceneManager::ActiveSceneName() << "\n";
            for (GameObject* g : Runtime::Get().roots()) DumpObject(_out, *g, 0);
        } else if (w[1] == "prefs") {
            for (const auto& e : PlayerPrefs::All()) _out << e.key << " (" << e.type << ") = " << e.value << "\n";
        } else if (w[1] == "log") {
            for (const auto& l : Log::Lines()) _out << Log::LevelName(l.level) << ": " << l.text << "\n";
        } else {
            return Bad("usage: dump scene|prefs|log");
        }
        _out.flush();
        return Ok();
    }
    auto extra = Commands().find(cmd);
    if (extra != Commands().end()) return extra->second(*this, w);
    return Bad("unknown command: " + cmd);
}

DriverResult Driver::Expect(const std::vector<std::string>& w, const std::string& line) {
    (void)line;
    if (w.size() < 3) return Bad("usage: expect WHAT ...");
    const std::string& what = w[1];
    if (what == "scene") {
        std::string name = Rest(w, 2);
        const std::string& found = SceneManager::ActiveSceneName();
        return found == name ? Ok() : Fail("expected scene " + name + ", found " + found);
    }
    if (what == "active") {
        if (w.size() != 4 || (w[3] != "true" && w[3] != "false")) return Bad("usage: expect active PATH true|false");
        GameObject* g = Resolve(w[2], true);
        bool want = w[3] == "true";
        bool found = g && g->activeInHierarchy();
        if (found == want) return Ok();
        return Fail("expected " + w[2] + " active " + w[3] + ", found " + (g ? (found ? "true" : "false") : "no such object"));
    }
    if (what == "text") {
        if (w.size() < 3) return Bad("usage: expect text PATH TEXT");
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
    }
    if (what == "pref") {
        if (w.size() < 4) return Bad("usage: expect pref KEY VALUE");
        auto v = PlayerPrefs::ValueText(w[2]);
        std::string want = Rest(w, 3);
        if (v && SameValue(want, *v)) return Ok();
        return Fail("expected pref " + w[2] + " = " + want + ", found " + (v ? *v : "no such key"));
    }
    if (what == "nopref") {
        if (w.size() != 3) return Bad("usage: expect nopref KEY");
        auto v = PlayerPrefs::ValueText(w[2]);
        return v ? Fail("expected no pref " + w[2] + ", found " + *v) : Ok();
    }
    if (what == "log") {
        std::string want = Rest(w, 2);
        return Log::Contains(want) ? Ok() : Fail("expected a log line containing \"" + want + "\", found none");
    }
    if (what == "link" || what == "share") {
        std::string want = Rest(w, 2);
        const auto& list = what == "link" ? Application::openedLinks() : Application::sharedTexts();
        for (const auto& s : list)
            if (s.find(want) != std::string::npos) return Ok();
        return Fail("expected a " + what + " containing \"" + want + "\", found " +
                    (list.empty() ? std::string("none") : "\"" + list.back() + "\""));
    }
    if (what == "field") {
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
    }
    if (what == "count") {
        long long n;
        if (w.size() != 4 || w[2].rfind("//", 0) != 0 || !ParseInt(w[3], n)) return Bad("usage: expect count //NAME N");
        std::string name = w[2].substr(2);
        int found = 0;
        for (GameObject* g : AllObjects())
            if (g->activeInHierarchy() && g->name == name) ++found;
        return found == n ? Ok() : Fail("expected " + std::to_string(n) + " active " + name + ", found " + std::to_string(found));
    }
    return Bad("unknown expectation: " + what);
}

}  // namespace engine
