/*
 * Awake picks one animal, switches it on and then either points the follow rig at it or shows its
 * buttons. LateUpdate moves a plain camera instead when IsMove is set and there is no rig. The two
 * share _target, which stays null when no animal could be shown.
 */
#include "shell/UIInitPlayers.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

void UIInitPlayers::Awake() {
    int index = TestIndex >= 0 ? TestIndex : engine::PlayerPrefs::GetInt(PrefKeys::CurrentPlayer, 0);
    if (index < 0 || index >= int(Animlas.size()) || !Animlas[size_t(index)]) {
        engine::Log::Warning("UIInitPlayers: no animal " + std::to_string(index) + ", showing the first");
        index = 0;
    }
    // Checked again because the fallback 0 may itself be missing, in an empty list or as a null
    // entry.
    if (index < int(Animlas.size()) && Animlas[size_t(index)]) {
        Animlas[size_t(index)]->SetActive(true);
        _target = &Animlas[size_t(index)]->transform();
    }
    if (IsMove) {
        if (FollowRig && _target) {
            FollowRig->SetFollow(_target);
            FollowRig->SetLookAt(_target);
            FollowRig->followOffset = FollowOffset;
            FollowRig->trackedObjectOffset = AimOffset;
            FollowRig->Snap();
        }
        return;
    }
    engine::GameObject* root = engine::GameObject::Find("UIReplace/UI Root");
    if (!root) return;
    // Index 0 and 1 have groups of their own; every higher index gets the third.
    const char* group = index == 0 ? "Panel_Main/LionButtons" : index == 1 ? "Panel_Main/GiraffeButtons"
                                                                           : "Panel_Main/EleButtons";
    if (engine::Transform* buttons = root->transform().Find(group)) buttons->gameObject().SetActive(true);
}

void UIInitPlayers::LateUpdate() {
    if (!IsMove || !_target || FollowRig) return;
    engine::Transform* camera = FollowCamera;
    if (!camera)
        if (engine::Camera* main = engine::Camera::main()) camera = &main->transform();
    if (!camera) return;
    engine::Vector3 at = _target->position();
    // The offset is added along the world axes, so the camera does not swing round when the animal
    // turns: for an animal at (5, 0, 10) it stands at (5, 1.3, 6).
    camera->SetPosition(at + FollowOffset);
    camera->LookAt(at + AimOffset);
}
