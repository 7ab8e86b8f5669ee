#include "engine/platform/SdlLinks.h"

#include <SDL.h>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A link is passed on only when it is a web address without control characters.
bool IsWebLink(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (!StartsWith(lower, "http://") && !StartsWith(lower, "https://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// Runs `xdg-open URL` with the link as its one argument, without a shell, and does not wait for it.
void Launch(const std::string& url) {
    pid_t child = fork();
    if (child < 0) {
        Log::Warning("Desktop: cannot start xdg-open for " + url);
        return;
    }
    if (child == 0) {
        // A grandchild does the work so that the game never has to reap it.
        if (fork() != 0) _exit(0);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        const char* argv[] = {"xdg-open", url.c_str(), nullptr};
        execvp("xdg-open", const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

void OpenLink(const std::string& url) {
    if (StartsWith(url, "market://")) {
        Log::Info("Desktop: no store on this machine; store link recorded: " + url);
        return;
    }
    if (!IsWebLink(url)) {
        Log::Warning("Desktop: not opening a link that is not a web address: " + url);
        return;
    }
    Launch(url);
}

void ShareText(const std::string& text, const std::string& image) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("Desktop: cannot put the shared text on the clipboard: ") + SDL_GetError());
    else
        Log::Info("Desktop: shared text put on the clipboard" + (image.empty() ? "" : " (picture: " + image + ")"));
}
}  // namespace

void InstallDesktopLinks() { Application::SetHandlers({OpenLink, ShareText}); }

void RemoveDesktopLinks() { Application::SetHandlers({}); }

}  // namespace engine
