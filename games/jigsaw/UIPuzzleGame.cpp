/*
 * Switches the board between its screens and sets what goes with each: panels, time scale, music
 * and the promoted app's details. The button methods and the game's end calls all pass through
 * SetScreen, so a screen's side effects belong there. Start looks up the promotion for the stored
 * picture once, and the success screen and DownLoad use the result later.
 */
#include "games/jigsaw/UIPuzzleGame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "games/jigsaw/PuzzleKeys.h"

using namespace engine;

namespace {
const char* ScreenName(UIPuzzleGame::Screen s) {
    switch (s) {
        case UIPuzzleGame::Screen::Play: return "Play";
        case UIPuzzleGame::Screen::Paused: return "Paused";
        case UIPuzzleGame::Screen::Peek: return "Peek";
        case UIPuzzleGame::Screen::Failed: return "Failed";
        case UIPuzzleGame::Screen::Success: return "Success";
    }
    // Reached only by a value outside the enum, as the switch covers each named screen.
    return "";
}
}  // namespace

UIPuzzleGame::UIPuzzleGame() {
    Bind("PauseGame", &UIPuzzleGame::PauseGame);
    Bind("ResumeGame", &UIPuzzleGame::ResumeGame);
    Bind("ResetGame", &UIPuzzleGame::ResetGame);
    Bind("ShowPeek", &UIPuzzleGame::ShowPeek);
    Bind("HidePeek", &UIPuzzleGame::HidePeek);
    Bind("ExitGame", &UIPuzzleGame::ExitGame);
    Bind("GameFailed", &UIPuzzleGame::GameFailed);
    Bind("GameFinished", &UIPuzzleGame::GameFinished);
    Bind("DownLoad", &UIPuzzleGame::DownLoad);
}

void UIPuzzleGame::Start() {
    _panels.Add(Screen::Paused, PausePanel);
    _panels.Add(Screen::Peek, PeekPanel);
    _panels.Add(Screen::Failed, FailedPanel);
    _panels.Add(Screen::Success, SuccessPanel);
    // Success is registered twice so that the panel and the fireworks belong to the same screen;
    // Play has no panel of its own.
    _panels.Add(Screen::Success, FireWorks);
    _panels.Show(Screen::Play);

    const std::string picture = PlayerPrefs::GetString(PuzzleKeys::PuzzleTextureName, PuzzleKeys::DefaultTexture);
    // Stands when no row lists the picture; IconId and GameName then keep the values they had.
    LinkUrl = DefaultLink;
    for (const Promotion& row : Promotions)
        if (std::find(row.names.begin(), row.names.end(), picture) != row.names.end()) {
            LinkUrl = row.link;
            IconId = row.iconId;
            GameName = row.gameName;
            // The first matching row wins, so the table's order decides when a picture is listed
            // twice.
            break;
        }
}

void UIPuzzleGame::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) ExitGame();
}

void UIPuzzleGame::SetScreen(Screen screen) {
    _panels.Show(screen);
    switch (screen) {
        case Screen::Play:
            Time::SetTimeScale(1);
            // After a solved picture the tune starts again for the next round.
            if (MusicSource && MusicSource->clip && !MusicSource->isPlaying()) MusicSource->Play();
            break;
        case Screen::Peek:
            // Peeking sets normal speed too, so opening it from the pause lets time run again.
            Time::SetTimeScale(1);
            break;
        case Screen::Paused:
            // Time stays stopped until Play, Peek or ExitGame sets the scale back to 1.
            Time::SetTimeScale(0);
            break;
        case Screen::Failed:
            // Time scale and music stay as they were.
            break;
        case Screen::Success: {
            // An icon number outside the list shows the first icon (none when there are none).
            const size_t icon = IconId >= 0 && size_t(IconId) < GameIcons.size() ? size_t(IconId) : 0;
            // The empty check is needed because the fallback index 0 is itself out of range in an
            // empty list.
            if (GameIconImage) GameIconImage->texture = GameIcons.empty() ? nullptr : GameIcons[icon];
            if (GameNameText) GameNameText->text = GameName;
            // SetScreen(Play) later finds the source not playing and starts the tune again.
            if (MusicSource) MusicSource->Stop();
            break;
        }
    }
}

void UIPuzzleGame::PauseGame() { SetScreen(Screen::Paused); }
void UIPuzzleGame::ResumeGame() { SetScreen(Screen::Play); }
void UIPuzzleGame::ResetGame() { SetScreen(Screen::Play); }
void UIPuzzleGame::ShowPeek() { SetScreen(Screen::Peek); }
void UIPuzzleGame::HidePeek() { SetScreen(Screen::Play); }
void UIPuzzleGame::GameFailed() { SetScreen(Screen::Failed); }
void UIPuzzleGame::GameFinished() { SetScreen(Screen::Success); }

void UIPuzzleGame::ExitGame() {
    // The time scale is static, so leaving from the pause without this would carry the 0 along.
    Time::SetTimeScale(1);
    _leave.To("PuzzleMenu");
}

void UIPuzzleGame::DownLoad() {
    if (!LinkUrl.empty()) Application::OpenURL(LinkUrl);
}

void UIPuzzleGame::Publish(Fields& f) const {
    f.Add("screen", ScreenName(_panels.current()));
    f.Add("LinkUrl", LinkUrl);
    f.Add("IconId", IconId);
    f.Add("GameName", GameName);
}
