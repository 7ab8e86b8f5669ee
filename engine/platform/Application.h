#pragma once
// The app as the system sees it: quitting, links, sharing and the private data folder.
#include <string>
#include <vector>

namespace engine {

// The kind of device the program runs on.
enum class RuntimePlatform { Desktop, Android, IPhone };

class Application {
public:
    // Where the program runs: Desktop on the desktop and headless backends alike.
    static RuntimePlatform platform();
    // True on a phone or tablet (never on the desktop).
    static bool isMobilePlatform() { return platform() != RuntimePlatform::Desktop; }
    // Asks the program to end after this frame.
    static void Quit();
    static bool quitRequested();
    // Opens a link with the system (a store link on a desktop is only recorded).
    static void OpenURL(const std::string& url);
    // Shares a text, optionally with an image file, through the system's chooser.
    static void Share(const std::string& text, const std::string& imagePath = "");
    // Links opened and texts shared in this run, oldest first.
    static const std::vector<std::string>& openedLinks();
    static const std::vector<std::string>& sharedTexts();
    // The app's private data folder ("" when the run keeps everything in memory).
    static const std::string& persistentDataPath();
    // The app's identity, from the build's app definition.
    static std::string productName();
    static std::string identifier();

    // Backends set how links and shares leave the program (default: only recorded).
    struct Handlers {
        void (*openUrl)(const std::string&) = nullptr;
        void (*share)(const std::string& text, const std::string& image) = nullptr;
    };
    static void SetHandlers(const Handlers& handlers);
};

}  // namespace engine
