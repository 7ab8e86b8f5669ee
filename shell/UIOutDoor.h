#pragma once
// The home scene's menu: keeps the banner shown, forwards the action buttons to
// the character, opens the mini-game selector, the wardrobe and the eating
// scene, shows the more-apps, rate-and-share and exit panels, and handles the
// back key. The rate and exit panels freeze the game while they are open.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

class ScreenShotControl;

class UIOutDoor : public engine::Component {
    ENGINE_TYPE(UIOutDoor)
public:
    static constexpr const char* StoreLinkPrefix = "market://details?id=";
    static constexpr const char* ShareSubject = "Share to Friends";
    static constexpr const char* ShareChooserTitle = "Share via...";
    static constexpr const char* EatScene = "EatScene";

    // The menu of the current home scene.
    static engine::Weak<UIOutDoor> instance;

    // content
    std::function<void(const std::string&)> clickAniButton;  // the character's ClickAniButton; empty: nothing
    ScreenShotControl* ScreenShot = nullptr;                  // the photo; else the first found
    engine::Component* repeatSet = nullptr;                   // the voice repeat; held, not used here
    engine::GameObject* MainPanel = nullptr;
    engine::GameObject* MoreAppPanel = nullptr;               // the built-in more-apps panel
    engine::GameObject* RatePanel = nullptr;
    engine::GameObject* ExitPanel = nullptr;
    engine::GameObject* PromotionPanel = nullptr;             // the three-page promotion screen, when there is one
    bool IsNGUI = true;                                       // presses wait out the guard after the page closed
    std::vector<std::string> moreApp = DefaultMoreApps();     // store link of more-apps button i
    // The home's extra panels (a character's own): each closes its panel when it is open and
    // says whether it was; the back key tries them before it offers to leave.
    std::vector<std::function<bool()>> closeOnBack;

    UIOutDoor();
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowBannerAds();
    void ShowAds();
    void HideAds();
    // `name` is the action number in decimal.
    void ClickPlayerAni(const std::string& name);
    void ShowMoreApp();
    void CloseMoreApp();
    // Opens moreApp[i], i being the decimal number `ButtonName`.
    void ClickMoreApp(const std::string& ButtonName);
    void ClickMoreApp2(const std::string& url);
    void ShowRatePanel();
    void CloseRatePanel();
    void Share();
    void Rate();
    void SmallGames();
    void GoDress();
    // Hides the banner and opens the eating scene.
    void GoEat();
    void ShowExitPanel();
    void HideExitPanel();
    void Exit();
    // The back key closes `panel` (through `close`) while it is open, before it offers to leave.
    void CloseOnBack(engine::GameObject* panel, std::function<void()> close);

    // The text that Share() and the photo's share send.
    static std::string ShareText();
    // The 27 store links of the maker's other apps.
    static std::vector<std::string> DefaultMoreApps();
    // The titles of those apps, in the same order.
    static std::vector<std::string> DefaultMoreAppTitles();

private:
    void ShowModal(engine::GameObject* panel);  // freezes the home, hides the ads, shows the panel
    void HideModal(engine::GameObject* panel);  // and back
};
