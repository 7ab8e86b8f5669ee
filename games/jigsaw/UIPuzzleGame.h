#pragma once
// The board's screen: pause, peek at the whole picture, the failed and success
// panels (the success panel names and links the maker's app in which the
// picture's character appears), a restart and the way back to the book.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UI.h"
#include "games/common/LeaveOnce.h"
#include "games/common/ScreenPanels.h"

class UIPuzzleGame : public engine::Component {
    ENGINE_TYPE(UIPuzzleGame)
public:
    // One row of the promotion table: the pictures whose character appears in one app.
    struct Promotion {
        std::vector<std::string> names;  // picture names
        std::string link;                // the app's store page
        int iconId = 0;                  // index into GameIcons
        std::string gameName;            // the app's title
    };

    // content
    engine::GameObject* PausePanel = nullptr;
    engine::GameObject* FailedPanel = nullptr;
    engine::GameObject* SuccessPanel = nullptr;
    engine::GameObject* PeekPanel = nullptr;
    engine::GameObject* FireWorks = nullptr;
    engine::ui::Label* GameNameText = nullptr;          // the app's title on the success panel
    engine::ui::TextureImage* GameIconImage = nullptr;  // its icon
    engine::AudioSource* MusicSource = nullptr;         // the board's music, stopped on success
    std::vector<std::shared_ptr<engine::Texture>> GameIcons;  // the apps' icons
    std::vector<Promotion> Promotions;                  // the promotion table
    std::string DefaultLink;                            // the store page of a picture without a row
    // state
    std::string LinkUrl;                                // the success panel's store page
    int IconId = 0;
    std::string GameName;

    UIPuzzleGame();
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void PauseGame();
    void ResumeGame();
    // Back to play after a restart (the board's Reset reshuffles).
    void ResetGame();
    void ShowPeek();
    void HidePeek();
    // Back to the book, through an interstitial.
    void ExitGame();
    void GameFailed();
    void GameFinished();
    // Opens the success panel's store page.
    void DownLoad();

    // The screens: playing, paused, peeking, failed, solved.
    enum class Screen { Play, Paused, Peek, Failed, Success };
    void SetScreen(Screen screen);
    Screen screen() const { return _panels.current(); }

private:
    ScreenPanels<Screen> _panels;
    LeaveOnce _leave;
};
