/*
 * Keeps the run's quit flag and a record of links and shared texts, and passes both on to the
 * handlers, if set. Quit only raises the flag; whoever runs the frames has to ask quitRequested.
 * Names and the data folder are read from SceneManager and Runtime on each call.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
struct State {
    bool quit = false;
    std::vector<std::string> links, shares;
    Application::Handlers handlers;
};
// Built on first use, so it is ready even when called during static initialisation.
State& S() {
    static State s;
    return s;
}
struct AppSystem : System {
    // The handlers are left alone, so a backend that installed them keeps them across a reset.
    void Reset() override {
        S().quit = false;
        S().links.clear();
        S().shares.clear();
    }
};
AppSystem appSystem;
// Initialising this constant is what registers the system; appSystem stands above it so that it is
// constructed first.
const bool registered = (Runtime::AddSystem(&appSystem), true);
}  // namespace

RuntimePlatform Application::platform() { return RuntimePlatform::Desktop; }

void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }

void Application::OpenURL(const std::string& url) {
    S().links.push_back(url);
    Log::Info("Open link: " + url);
    if (S().handlers.openUrl) S().handlers.openUrl(url);
}

void Application::Share(const std::string& text, const std::string& imagePath) {
    // Only the text is recorded; the image path goes to the log and the handler.
    S().shares.push_back(text);
    Log::Info("Share: " + text + (imagePath.empty() ? "" : " [" + imagePath + "]"));
    if (S().handlers.share) S().handlers.share(text, imagePath);
}

const std::vector<std::string>& Application::openedLinks() { return S().links; }
const std::vector<std::string>& Application::sharedTexts() { return S().shares; }
const std::string& Application::persistentDataPath() { return Runtime::Get().options().dataDir; }
std::string Application::productName() { return SceneManager::app().productName; }
std::string Application::identifier() { return SceneManager::app().packageId; }
void Application::SetHandlers(const Handlers& handlers) { S().handlers = handlers; }

}  // namespace engine
