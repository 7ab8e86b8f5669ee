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
    // Reads a line as RunLine does before it runs anything: the comment cut off, the quotes
    // paired, the words split (into `words` when given), the command found and its arguments
    // checked against their forms and ranges (`wait` 0 to 86400, `frames` 0 to 5184000, `set pref`
    // within the stored integers and numbers, points within a million pixels, ...). A script error
    // says what is wrong; Ok when the line may run (what needs the game, such as the object a
    // `click` names or the file of `mic wav`, is found out only when it runs).
    static DriverResult Check(const std::string& line, std::vector<std::string>* words = nullptr);

    // A command's handler: it gets the words of the line (command first) and returns the result.
    using Command = std::function<DriverResult(Driver&, const std::vector<std::string>& words)>;
    // A command's reading of its words without running: "" when they fit, else what is wrong.
    using Arguments = std::string (*)(const std::vector<std::string>& words);
    // One line of the command table: the command ("expect scene" for an expectation), its
    // arguments ("back | down NAME" for alternatives), what it does, the check of its words
    // (none: the handler takes any) and its handler, which runs only on words that passed.
    struct CommandEntry {
        std::string name;
        std::string arguments;
        std::string what;
        Arguments check = nullptr;
        Command run;
    };
    // Every command and expectation in the order docs/driver.md lists them (`--help` prints it).
    static std::vector<CommandEntry> CommandTable();
    // Every way to write a command: its name with each alternative of its arguments.
    static std::vector<std::string> CommandForms(const CommandEntry& entry);
    // Extra commands added by engine modules (listed after the built-in ones).
    static void AddCommand(const std::string& name, Command command, const std::string& arguments = "",
                           const std::string& what = "");

private:
    // The command of words `w` in the built-in table or among the extras; nullptr when none.
    static const CommandEntry* FindCommand(const std::vector<std::string>& w);
    static const std::vector<CommandEntry>& BuiltIn();
    static const std::vector<CommandEntry>& Expectations();
    bool Tap(Vector2 p);
    // Presses, holds for a frame and lets go (the back key, an on-screen button).
    bool Pulse(const std::function<void(bool down)>& set);
    std::ostream& _out;
    bool _running = true;
};

}  // namespace engine
