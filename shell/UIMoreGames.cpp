/*
 * Opens app addresses and closes the panel in two steps: CloseMoreApp schedules CloseNow by its
 * bound name, and CloseNow brings back the menu's ads before it switches the panel off.
 */
#include "shell/UIMoreGames.h"

#include "engine/platform/Application.h"
#include "shell/UIOutDoor.h"

UIMoreGames::UIMoreGames() {
    Bind("ClickMoreApp", &UIMoreGames::ClickMoreApp);
    Bind("CloseMoreApp", &UIMoreGames::CloseMoreApp);
    Bind("CloseNow", &UIMoreGames::CloseNow);
}

void UIMoreGames::ClickMoreApp(const std::string& AppUrl) { engine::Application::OpenURL(AppUrl); }

void UIMoreGames::CloseMoreApp() { Invoke("CloseNow", 0.5f); }

void UIMoreGames::CloseNow() {
    if (UIOutDoor* menu = UIOutDoor::instance.get()) menu->ShowAds();
    gameObject().SetActive(false);
}
