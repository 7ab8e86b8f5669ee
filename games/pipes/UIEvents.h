/*
 * Declares the component that receives the puzzle's button presses. Handlers with a string
 * parameter get the pressed button's name or a link, and those with a pointer get the item that
 * was pressed.
 */
#pragma once
// The puzzle screens' buttons: scene changes, selections, dialogs, and leaving.
#include <string>

#include "engine/core/Object.h"

namespace Pipes {

// Only pointers to these types appear below, so declaring them is enough and their headers stay
// out.
class Mission;
class TableLevel;
class Pointer;

class UIEvents : public engine::Component {
    ENGINE_TYPE(UIEvents)
public:
    // Held by the first component to wake and cleared only when that same one is destroyed.
    static inline UIEvents* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void LoadMainScene();
    void LoadMissionsScene();
    void LoadLevelsScene();
    void LoadGameScene();
    void LoadOptionsScene();
    void LoadHowToPlayScene();
    void LoadAboutScene();
    void MissionButtonEvent(Mission* mission);
    void LevelButtonEvent(TableLevel* tableLevel);
    void PointerButtonEvent(Pointer* pointer);
    void GameNextButtonEvent();
    void GameBackButtonEvent();
    void PauseButtonEvent();
    void ResumeGameButtonEvent();
    void TimeIncButtonEvent();
    void WinDialogNextButtonEvent();
    void CloseLockedDialog();
    void ShowResetGameConfirmDialog();
    void ShowExitConfirmDialog();
    void ResetGameConfirmDialogEvent(const std::string& value);
    void ExitConfirmDialogEvent(const std::string& value);
    void IncreaseTimeDialogEvent(const std::string& value);
    void CloseNoConnectionDialog();
    void OpenLink(const std::string& link);
    void ExitGames();
    void ExitToGameScene();
    // Static so that the video ad's callback can call it without a UIEvents object.
    static void DestroyAll();

private:
    void Load(const char* scene);
};

}  // namespace Pipes
