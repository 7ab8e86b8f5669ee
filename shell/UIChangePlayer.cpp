/*
 * Switches between animals by activating one entry across parallel lists: the same index means the
 * same animal in Players, SelectPanels, SelectToggles and DressControl. Start and SelectPlayer
 * both go through Show, which flips the objects and puts the stored hair back on, while the hair
 * setters apply a new choice and store it. The wardrobe methods find their animal through the
 * stored "CurrentPlayer" and not through what is active on screen.
 */
#include "shell/UIChangePlayer.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {
void SetShown(engine::GameObject* g, bool on) {
    // Null objects are skipped, and one already in the wanted state is not switched again.
    if (g && g->activeSelf() != on) g->SetActive(on);
}
// An index outside the list gives null, which SetShown ignores, so the panel and toggle lists may
// be shorter than Players.
engine::GameObject* At(const std::vector<engine::GameObject*>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)] : nullptr;
}
// A button's number; false (with a warning) when `text` is not one.
bool Number(const std::string& text, int& out) {
    // The whole text has to be used up: "2" passes, while "2x", " 2" and an empty text fail. out
    // may already have been written when false is returned, as with "2x", so callers use it only
    // on true.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error == std::errc() && end == text.data() + text.size()) return true;
    Log::Warning("UIChangePlayer: not a number: " + text);
    return false;
}
}  // namespace

UIChangePlayer::UIChangePlayer() {
    Bind("SelectPlayer", &UIChangePlayer::SelectPlayer);
    Bind("SetLionHair", &UIChangePlayer::SetLionHair);
    Bind("SetElephantHair", &UIChangePlayer::SetElephantHair);
    Bind("SelectDress", &UIChangePlayer::SelectDress);
    Bind("HideDress", &UIChangePlayer::HideDress);
}

void UIChangePlayer::Start() {
    if (TestIndex >= 0) {
        // The override is stored like a normal choice when it changes the animal shown.
        Show(TestIndex, true);
        return;
    }
    // Other games store their own choices under "CurrentPlayer": one that is no animal shows the lion.
    int stored = PlayerPrefs::GetInt(PrefKeys::CurrentPlayer, 0);
    if (stored >= 0 && stored < int(Players.size())) {
        Show(stored, true);
    } else {
        Log::Warning("UIChangePlayer: no animal " + std::to_string(stored) + ", showing the first");
        // Not stored, so the number that another game left under this key is kept.
        Show(0, false);
    }
}

void UIChangePlayer::SelectPlayer(const std::string& indexSet) {
    int index;
    if (!Number(indexSet, index)) return;
    Show(index, true);
}

void UIChangePlayer::Show(int index, bool store) {
    engine::GameObject* chosen = At(Players, index);
    if (!chosen) {
        Log::Warning("UIChangePlayer: no animal " + std::to_string(index));
        return;
    }
    if (chosen->activeSelf()) return;
    for (int i = 0; i < int(Players.size()); ++i) {
        bool on = i == index;
        // One pass turns the chosen entry on and the others off: with index 1 of three, 0 and 2 go
        // off and 1 goes on.
        SetShown(At(Players, i), on);
        SetShown(At(SelectPanels, i), on);
        SetShown(At(SelectToggles, i), on);
        // The hair is put back whichever animal was chosen. The default piece 8 needs a list of at
        // least nine; with a shorter one ApplyElephantHair warns and leaves the pieces as they
        // are.
        if (i == 2) ApplyElephantHair(PlayerPrefs::GetInt(PrefKeys::ElephantHairState, 8));
        if (i == 0) ApplyLionHair(PlayerPrefs::GetInt(PrefKeys::LionHairState, 0));
    }
    if (store) PlayerPrefs::SetInt(PrefKeys::CurrentPlayer, index);
}

// Only 0 shows the mane; other numbers hide it.
void UIChangePlayer::ApplyLionHair(int n) { SetShown(LionHair, n == 0); }

bool UIChangePlayer::ApplyElephantHair(int n) {
    if (n < 0 || n >= int(ElephantHair.size())) {
        Log::Warning("UIChangePlayer: no elephant hair piece " + std::to_string(n));
        return false;
    }
    // Exactly one index matches, so the previous piece goes off in the same pass that shows the
    // new one.
    for (int j = 0; j < int(ElephantHair.size()); ++j) SetShown(ElephantHair[size_t(j)], j == n);
    return true;
}

void UIChangePlayer::SetLionHair(const std::string& HairTypeSet) {
    int n;
    if (!Number(HairTypeSet, n)) return;
    ApplyLionHair(n);
    PlayerPrefs::SetInt(PrefKeys::LionHairState, n);
}

void UIChangePlayer::SetElephantHair(const std::string& HairTypeSet) {
    int n;
    // The order matters: n is read only once the text has parsed, and it is stored only if such a
    // piece exists, so a bad number never replaces the saved one.
    if (Number(HairTypeSet, n) && ApplyElephantHair(n)) PlayerPrefs::SetInt(PrefKeys::ElephantHairState, n);
}

engine::Component* UIChangePlayer::CurrentDress() const {
    int index = PlayerPrefs::GetInt(PrefKeys::CurrentPlayer, 0);
    if (index >= 0 && index < int(DressControl.size()) && DressControl[size_t(index)])
        return DressControl[size_t(index)];
    Log::Warning("UIChangePlayer: no wardrobe for animal " + std::to_string(index));
    return nullptr;
}

void UIChangePlayer::SelectDress() {
    engine::Component* dress = CurrentDress();
    // Without a wardrobe the buttons stay as they are, so the selection does not vanish with
    // nothing opened in its place.
    if (!dress) return;
    // The wardrobe is called by operation name, so this class needs no knowledge of its type, but
    // the component must offer "ShowDress" and "HideDress".
    dress->Call("ShowDress");
    SetShown(ButtonBack, true);
    SetShown(SelectButtons, false);
}

void UIChangePlayer::HideDress() {
    engine::Component* dress = CurrentDress();
    if (!dress) return;
    dress->Call("HideDress");
    SetShown(ButtonBack, false);
    SetShown(SelectButtons, true);
}

void UIChangePlayer::Publish(engine::Fields& f) const {
    // Stays -1 when no animal is active; if several are, the highest index is reported.
    int shown = -1;
    for (int i = 0; i < int(Players.size()); ++i)
        if (Players[size_t(i)] && Players[size_t(i)]->activeSelf()) shown = i;
    f.Add("shown", shown);
}
