/*
 * Settles which of two characters the home uses, then passes that one on in a fixed order:
 * visibility, current, menu, skin and finally the event.
 */
#include "dressup/DressInitDonkey.h"

#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/UIOutDoor.h"

using engine::PlayerPrefs;

void DressInitDonkey::Awake() {
    const std::string path = PlayerPrefs::GetString(PlayerName + "Path", DefaultSkinName);
    const int picked = PlayerPrefs::GetInt(PrefKeys::CurrentPlayer, 0) != 0 ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        if (Players[i]) Players[i]->gameObject().SetActive(i == picked);
    PlayerAniController* character = Players[picked];
    // Set before Picked is raised, so a listener that reads current already finds the new
    // character.
    current = character;
    if (!character) return;
    if (UIOutDoor* menu = UIOutDoor::instance.get()) menu->repeatSet = character->repeatSet.get();
    if (Bodies[picked]) Bodies[picked]->SetMaterialPath(0, path);
    Picked.Raise(character);
}

void DressInitDonkey::Publish(engine::Fields& f) const {
    f.Add("current", current.get() ? current->gameObject().name : std::string());
}
