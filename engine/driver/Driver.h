#pragma once
// The scripted driver: runs the game on a simulated clock, one script line at a
// time, feeding input, time, the clock and preferences, and checking what a
// player or a stored file would see. The language is described in docs/driver.md.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct DriverResult {
    enum class Status { Ok, ExpectFailed, ScriptError, Quit };
    Status status = Status::Ok;
    std::string message;  // what was expected and what was found, or what is wrong with the line
    bool ok() const { return status == Status::Ok; }
};

class Driver {
public:
    // `out` receives dumps (and nothing else; log lines go through the log's sink).
    explicit Driver(std::ostream& out);

    // Unscaled seconds per simulated frame.
    double frameTime = 1.0 / 60;
    // Called after every frame (the desktop backend presents there); false ends the run.
    std::function<bool()> afterFrame;

    // Runs one line of script ("# ..." and blank lines do nothing).
    DriverResult RunLine(const std::string& line);
    // Runs `count` frames.
    bool RunFrames(int count);
    // Runs frames for `seconds` of unscaled time.
    bool RunSeconds(double seconds);

    // The object at PATH: "Root/Child/Leaf" from a root, "//NAME" (the first of that name, or
    // the first active one with `activeFirst`), "//NAME#K" (the K-th of that name).
    static GameObject* Resolve(const std::string& path, bool activeFirst = false);
    // Where a player would touch the object: a widget's centre, or the main camera's view of it.
    static bool ScreenPoint(GameObject& object, Vector2& out, std::string* error);
    // Splits a line into words; "double quotes" keep spaces inside a word.
    static std::vector<std::string> Split(const std::string& line);

    // Extra commands added by engine modules: the handler gets the words of the line
    // (command first) and returns the result.
    using Command = std::function<DriverResult(Driver&, const std::vector<std::string>& words)>;
    static void AddCommand(const std::string& name, Command command);

private:
    DriverResult Expect(const std::vector<std::string>& w, const std::string& line);
    bool Tap(Vector2 p);
    std::ostream& _out;
    bool _running = true;
};

}  // namespace engine
