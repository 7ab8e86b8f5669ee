/*
 * Switches the home between its choice buttons and the open wardrobe, and leaves for another
 * scene. The handlers are bound by name in the constructor. SelectDress and HideDress mirror each
 * other and keep ButtonBack and SelectButtons opposite, so Publish can read the wardrobe's state
 * from ButtonBack alone.
 */
#include "character/UICrocodile.h"

#include "character/RewardedUnlock.h"
#include "dressup/DressShop.h"
#include "dressup/DressControl3.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"

UICrocodile::UICrocodile() {
    Bind("SelectDress", &UICrocodile::SelectDress);
    Bind("HideDress", &UICrocodile::HideDress);
    Bind("LoadPipesScene", &UICrocodile::LoadPipesScene);
}

void UICrocodile::Start() { SetShown(ButtonBack, false); }

void UICrocodile::SelectDress() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    if (DressControl) DressControl->ShowDress();
    SetShown(ButtonBack, true);
    SetShown(SelectButtons, false);
}

void UICrocodile::HideDress() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    if (DressControl) DressControl->HideDress();
    SetShown(ButtonBack, false);
    SetShown(SelectButtons, true);
}

void UICrocodile::LoadPipesScene() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
    // A repeated press still clicks, but only the first one loads: nothing here clears the flag.
    if (_leaving) return;
    _leaving = true;
    RewardedUnlock::HideBanner();
    engine::SceneManager::LoadScene(PipesScene);
}

void UICrocodile::Publish(engine::Fields& f) const {
    f.Add("dressOpen", ButtonBack && ButtonBack->activeSelf());
}
