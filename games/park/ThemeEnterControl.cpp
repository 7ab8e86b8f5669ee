/*
 * Runs one ride from the moment the character walks into its zone until it is back in the park.
 * The trigger callbacks offer or withdraw the park's enter button, Enter hands sound, camera and
 * controls to the ride, and Exit, ExitLater and Leave give them back in that order. IsPlay guards
 * the whole ride and exitPending the stretch from the exit press to Leave, so repeated calls fall
 * through.
 */
#include "games/park/ThemeEnterControl.h"

#include "ads/MobileAdsManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "games/park/ParkTags.h"
#include "games/park/PlayerMove.h"
#include "games/park/UIThemePark.h"

using namespace engine;

namespace Park {

namespace {
void SetShown(const Weak<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}
void Replay(Animation* a) {
    if (!a) return;
    a->Rewind();
    a->Play();
}
}  // namespace

ThemeEnterControl::ThemeEnterControl() {
    Bind("Enter", &ThemeEnterControl::Enter);
    Bind("Exit", &ThemeEnterControl::Exit);
    Bind("ExitLater", &ThemeEnterControl::ExitLater);
    Bind("Leave", &ThemeEnterControl::Leave);
}

void ThemeEnterControl::OnTriggerEnter(Collider& other) {
    GameObject* player = PlayerOf(other);
    if (!player || IsPlay) return;
    MoveSet = player->GetComponent<PlayerMove>();
    if (UIThemePark* park = UIThemePark::Instance.get()) park->ShowEnterButton(this);
}

// The button is withdrawn only while it is still this ride's; another ride's zone may have claimed
// it since.
void ThemeEnterControl::OnTriggerExit(Collider& other) {
    if (!PlayerOf(other) || IsPlay) return;
    if (UIThemePark* park = UIThemePark::Instance.get())
        if (park->EnterControl == this) park->HideEnterButton();
}

void ThemeEnterControl::Enter() {
    if (IsPlay) return;
    IsPlay = true;
    SetShown(Sounds, true);
    SetShown(PlayCamera, true);
    SetShown(ExitPanel, true);
    Replay(AniSet);
    // The ride's camera is already on here and may itself be the main one; storing it as
    // MainCamera would switch it off just below.
    if (Camera* main = Camera::main(); main && (!PlayCamera.get() || &main->gameObject() != PlayCamera.get()))
        MainCamera = &main->gameObject();
    SetShown(MainCamera, false);
    if (MoveSet) MoveSet->Hide(IsHideControl);
    exitPending = false;
    // Timed to the clip's length; Exit then adds its own delay, so the ride ends kExitDelay
    // seconds after its animation.
    if (IsAutoExit && AniSet) Invoke("Exit", AniSet->ClipLength(AniSet->clip));
    if (EnterCall) EnterCall(true);
}

void ThemeEnterControl::Exit() {
    // A second tap (or the ride's own end) while an exit is under way would draw for a second ad.
    if (!IsPlay || exitPending) return;
    exitPending = true;
    if (ButtonAni) ButtonAni->SetTrigger("Press");
    if (UIThemePark* park = UIThemePark::Instance.get()) park->PlayClickAudio();
    Invoke("ExitLater", kExitDelay);
}

// Draws 0, 1 or 2 and tries an ad only on 1, one exit in three. An interstitial goes before a
// video, and with neither ready the ride ends at once.
void ThemeEnterControl::ExitLater() {
    if (!IsPlay) return;
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    if (Random::Range(0, 3) == 1 && ads) {
        if (ads->IsInterstitialReady()) {
            ads->InterstitialClosed.Add(this, "Leave", [this] {
                // Unhooked first, or a later interstitial closing would call Leave for this ride
                // again.
                if (MobileAdsManager* a = MobileAdsManager::Instance.get()) a->InterstitialClosed.Remove(this, "Leave");
                Leave();
            });
            ads->ShowInterstitial();
            return;
        }
        if (ads->IsVideoAdReady()) {
            // The ride may be gone when the ad ends, hence the weak handle; whatever the ad's
            // result, the ride is left.
            Weak<ThemeEnterControl> self(this);
            ads->ShowVideoAd([self](ShowResult) {
                if (ThemeEnterControl* ride = self.get()) ride->Leave();
            });
            return;
        }
    }
    Leave();
}

void ThemeEnterControl::Leave() {
    if (!IsPlay) return;
    IsPlay = false;
    exitPending = false;
    // An automatic exit still waiting after an early press would otherwise cut the next ride
    // short.
    CancelInvoke("Exit");
    CancelInvoke("ExitLater");
    SetShown(Sounds, false);
    SetShown(PlayCamera, false);
    SetShown(ExitPanel, false);
    // The animation plays again from its start on leaving, as it did on entering.
    Replay(AniSet);
    SetShown(MainCamera, true);
    if (MoveSet) MoveSet->Show();
    if (UIThemePark* park = UIThemePark::Instance.get()) park->ShowEnterButton(this);
    if (EnterCall) EnterCall(false);
}

void ThemeEnterControl::Publish(Fields& f) const {
    f.Add("IsPlay", IsPlay);
    f.Add("IsAutoExit", IsAutoExit);
    f.Add("exitPending", exitPending);
}

}  // namespace Park
