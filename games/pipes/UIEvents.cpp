/*
 * Turns button presses into scene changes, stored selections, dialog switches and calls on the
 * running game. A mission or level press saves the choice in a static value before the next scene
 * is requested, so the choice outlives the button that made it. Game and timer buttons pass on to
 * the GameManager and Timer instances and do nothing when these are absent. Leaving the puzzle
 * goes through ExitGames, where each way out calls DestroyAll.
 */
#include "games/pipes/UIEvents.h"

#include "ads/MobileAdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "games/pipes/AudioClips.h"
#include "games/pipes/AudioSources.h"
#include "games/pipes/BlackArea.h"
#include "games/pipes/Bubbles.h"
#include "games/pipes/DataManager.h"
#include "games/pipes/Dialog.h"
#include "games/pipes/GameManager.h"
#include "games/pipes/Group.h"
#include "games/pipes/LevelsTable.h"
#include "games/pipes/Mission.h"
#include "games/pipes/PipesManager.h"
#include "games/pipes/ScrollSlider.h"
#include "games/pipes/TableLevel.h"
#include "games/pipes/Timer.h"
#include "games/pipes/WinDialog.h"

using engine::Log;

namespace Pipes {

// Registers the handlers under text names, so a renamed method needs its string kept in step with
// whatever uses it. The handlers that take a Mission, TableLevel or Pointer are not registered
// here.
void UIEvents::Awake() {
    if (!instance) instance = this;
    Bind("LoadMainScene", &UIEvents::LoadMainScene);
    Bind("LoadMissionsScene", &UIEvents::LoadMissionsScene);
    Bind("LoadLevelsScene", &UIEvents::LoadLevelsScene);
    Bind("LoadGameScene", &UIEvents::LoadGameScene);
    Bind("LoadOptionsScene", &UIEvents::LoadOptionsScene);
    Bind("LoadHowToPlayScene", &UIEvents::LoadHowToPlayScene);
    Bind("LoadAboutScene", &UIEvents::LoadAboutScene);
    Bind("GameNextButtonEvent", &UIEvents::GameNextButtonEvent);
    Bind("GameBackButtonEvent", &UIEvents::GameBackButtonEvent);
    Bind("PauseButtonEvent", &UIEvents::PauseButtonEvent);
    Bind("ResumeGameButtonEvent", &UIEvents::ResumeGameButtonEvent);
    Bind("TimeIncButtonEvent", &UIEvents::TimeIncButtonEvent);
    Bind("WinDialogNextButtonEvent", &UIEvents::WinDialogNextButtonEvent);
    Bind("CloseLockedDialog", &UIEvents::CloseLockedDialog);
    Bind("ShowResetGameConfirmDialog", &UIEvents::ShowResetGameConfirmDialog);
    Bind("ShowExitConfirmDialog", &UIEvents::ShowExitConfirmDialog);
    Bind("ResetGameConfirmDialogEvent", &UIEvents::ResetGameConfirmDialogEvent);
    Bind("ExitConfirmDialogEvent", &UIEvents::ExitConfirmDialogEvent);
    Bind("IncreaseTimeDialogEvent", &UIEvents::IncreaseTimeDialogEvent);
    Bind("CloseNoConnectionDialog", &UIEvents::CloseNoConnectionDialog);
    Bind("OpenLink", &UIEvents::OpenLink);
    Bind("ExitGames", &UIEvents::ExitGames);
}

void UIEvents::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Every scene button comes through here, so the click sound starts before the load is requested.
void UIEvents::Load(const char* scene) {
    PlayClick();
    engine::SceneManager::LoadSceneAsync(scene);
}

void UIEvents::LoadMainScene() { Load("Main"); }
void UIEvents::LoadMissionsScene() { Load("Missions"); }
void UIEvents::LoadLevelsScene() { Load("Levels"); }
void UIEvents::LoadGameScene() { Load("Game"); }
void UIEvents::LoadOptionsScene() { Load("Options"); }
void UIEvents::LoadHowToPlayScene() { Load("HowToPlay"); }
void UIEvents::LoadAboutScene() { Load("About"); }

void UIEvents::MissionButtonEvent(Mission* mission) {
    if (!mission) {
        Log::Info("Mission event parameter is undefined");
        return;
    }
    if (mission->isLocked) return;
    // Stored before loading because later code depends on it: Timer::Run takes its star period
    // from this selection.
    Mission::selectedMission = mission->Selection();
    LoadLevelsScene();
}

void UIEvents::LevelButtonEvent(TableLevel* tableLevel) {
    if (!tableLevel) {
        Log::Info("TableLevel Event parameter is undefined");
        return;
    }
    // A locked level explains itself with a dialog, whereas a locked mission ignores the press
    // silently.
    if (tableLevel->isLocked) {
        if (auto* d = FindDialog("LockedDialog")) d->Show(true);
        return;
    }
    // Copies the two values instead of keeping the pointer, since the button belongs to the screen
    // being left.
    TableLevel::selectedLevel = {tableLevel->ID, tableLevel->starsNumber};
    LoadGameScene();
}

void UIEvents::PointerButtonEvent(Pointer* pointer) {
    auto* slider = ScrollSlider::instance;
    if (!pointer || !pointer->group || !slider) return;
    // The old pointer is switched off before currentGroupIndex moves on, while the slider still
    // holds the old group's index.
    slider->DisableCurrentPointer();
    slider->currentGroupIndex = pointer->group->Index;
    slider->GoToCurrentGroup();
}

void UIEvents::GameNextButtonEvent() {
    if (GameManager::instance) GameManager::instance->NextLevel();
}
void UIEvents::GameBackButtonEvent() {
    if (GameManager::instance) GameManager::instance->PreviousLevel();
}
void UIEvents::PauseButtonEvent() {
    if (GameManager::instance) GameManager::instance->Pause();
}
void UIEvents::ResumeGameButtonEvent() {
    if (GameManager::instance) GameManager::instance->Resume();
}
void UIEvents::TimeIncButtonEvent() {
    if (Timer::instance) Timer::instance->IncreaseTime();
}

void UIEvents::WinDialogNextButtonEvent() {
    // Level IDs count from 1, so an ID equal to the number of levels is the last one: of 24
    // levels, 24 returns to the level list and 23 goes on to the next level.
    if (TableLevel::selectedLevel.ID == int(LevelsTable::levels.size())) return LoadLevelsScene();
    // Called directly as well as inside WinDialog::Hide, so the dark area goes away even when
    // there is no dialog instance.
    BlackArea::Hide();
    if (WinDialog::instance) WinDialog::instance->Hide();
    if (GameManager::instance) GameManager::instance->NextLevel();
}

void UIEvents::CloseLockedDialog() {
    if (auto* d = FindDialog("LockedDialog")) d->Hide(true);
}
void UIEvents::ShowResetGameConfirmDialog() {
    if (auto* d = FindDialog("ResetGameConfirmDialog")) d->Show(true);
}
void UIEvents::ShowExitConfirmDialog() {
    if (auto* d = FindDialog("ExitConfirmDialog")) d->Show(true);
}

void UIEvents::ResetGameConfirmDialogEvent(const std::string& value) {
    // An empty answer leaves the dialog open; any other text closes it, but only "YesButton"
    // resets the data.
    if (value.empty()) return;
    if (value == "YesButton") {
        if (DataManager::instance) DataManager::instance->ResetGameData();
    } else if (value == "NoButton") {
        Log::Info("Reset Game Confirm Dialog : No button clicked");
    }
    if (auto* d = FindDialog("ResetGameConfirmDialog")) d->Hide(true);
}

void UIEvents::ExitConfirmDialogEvent(const std::string& value) {
    if (value.empty()) return;
    if (value == "YesButton") {
        Log::Info("Exit Confirm Dialog : Yes button clicked");
        // ExitGames returns here once it has started the exit, so the dialog is hidden after a yes
        // too.
        ExitGames();
    } else if (value == "NoButton") {
        Log::Info("Exit Confirm Dialog : No button clicked");
    }
    if (auto* d = FindDialog("ExitConfirmDialog")) d->Hide(true);
}

namespace {
// Undoes what Timer::IncreaseTime does before it opens a dialog: it clears isRunning and pauses
// the timer. Both have to be restored, or the game or its clock would stay stopped.
void ResumePlay() {
    if (GameManager::instance) GameManager::instance->isRunning = true;
    if (Timer::instance) Timer::instance->Resume();
}
}  // namespace

void UIEvents::IncreaseTimeDialogEvent(const std::string& value) {
    PlayClick();
    if (value == "YesButton") {
        Log::Info("Increase Time Dialog : Yes button clicked");
        // Yes only refills the uses to 3 and adds no time; the player has to press the time button
        // again to spend one.
        if (Timer::instance) Timer::instance->ResetIncCounter();
    } else if (value == "NoButton") {
        Log::Info("Increase Time : No button clicked");
    }
    // Runs for every answer, even an empty one, so play continues however the dialog is closed.
    ResumePlay();
    if (GameManager::instance && GameManager::instance->increaseTimeDialog)
        GameManager::instance->increaseTimeDialog->Hide(false);
}

void UIEvents::CloseNoConnectionDialog() {
    PlayClick();
    ResumePlay();
    if (GameManager::instance && GameManager::instance->noConnectionDialog)
        GameManager::instance->noConnectionDialog->Hide(false);
}

void UIEvents::OpenLink(const std::string& link) {
    PlayClick();
    if (!link.empty()) engine::Application::OpenURL(link);
}

// Tries the two kinds of ad in random order and leaves directly when neither is ready. Each
// attempt returns false before changing anything if its ad is not available, which lets the other
// one be tried.
void UIEvents::ExitGames() {
    auto* ads = MobileAdsManager::Instance.get();
    const bool interstitialFirst = engine::Random::Range(0, 2) == 1;
    auto interstitial = [&] {
        if (!ads || !ads->IsInterstitialReady()) return false;
        // The shared objects go before the interstitial is shown, whereas the video keeps them
        // until its callback runs.
        DestroyAll();
        ads->ShowInterstitialAds("GameScene");
        return true;
    };
    auto video = [&] {
        if (!ads || !ads->IsVideoAdReady()) return false;
        // The result is ignored, so the player leaves however the video ended. The callback
        // captures nothing and uses static calls, so it does not need this component to be alive
        // by then.
        ads->ShowVideoAd([](ShowResult) { UIEvents::DestroyAll(), engine::SceneManager::LoadScene("GameScene"); });
        return true;
    };
    // The short-circuit stops at the first ad that is shown, so at most one appears per exit.
    if (interstitialFirst ? (interstitial() || video()) : (video() || interstitial())) return;
    ExitToGameScene();
}

// Removes the five objects that PuzzleSingletons describes, each with all its components. An
// object added to that list needs a line here too, or it would stay behind after the puzzle is
// left.
void UIEvents::DestroyAll() {
    if (DataManager::instance) engine::Destroy(&DataManager::instance->gameObject());
    if (AudioClips::instance) engine::Destroy(&AudioClips::instance->gameObject());
    if (AudioSources::instance) engine::Destroy(&AudioSources::instance->gameObject());
    if (PipesManager::instance) engine::Destroy(&PipesManager::instance->gameObject());
    if (Bubbles::instance) engine::Destroy(&Bubbles::instance->gameObject());
}

void UIEvents::ExitToGameScene() {
    DestroyAll();
    engine::SceneManager::LoadScene("GameScene");
}

}  // namespace Pipes
