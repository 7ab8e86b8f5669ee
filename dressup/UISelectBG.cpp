/*
 * Three entry points share one display step. Start, SelectBG and ChangeState react to the scene
 * and the buttons; a background number is checked against Count() before Show sets the pictures.
 * SelectBG stores the number before showing it, while Start only reads the store.
 */
#include "dressup/UISelectBG.h"

#include <algorithm>

#include "dressup/DressShop.h"
#include "engine/anim/Animator.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "shell/PlayerPrefsKey.h"

UISelectBG::UISelectBG() {
    Bind("SelectBG", &UISelectBG::SelectBG);
    Bind("ChangeState", &UISelectBG::ChangeState);
}

// Counts the list that Show will read, so a checked index is in range in either mode.
int UISelectBG::Count() const { return int(IsDynamicLoading ? SpritePath.size() : SpriteSet.size()); }

void UISelectBG::Start() {
    if (engine::GameObject* bg = engine::GameObject::FindWithTag("BG"))
        if (auto* r = bg->GetComponent<engine::SpriteRenderer>()) SpriteBG = r;
    // Other scenes write "BGIndex" too: one that names no background shows the default
    // background, backdrop and walk picture alike, and is left in the store as it is.
    int index = engine::PlayerPrefs::GetInt(PrefKeys::BGIndex, DefaultIndex);
    if (!StoredNumberInRange(index, Count(), PrefKeys::BGIndex, "UISelectBG")) index = DefaultIndex;
    // With an empty list DefaultIndex fails too: nothing is shown and Index stays -1.
    if (Valid(index)) Show(index);
}

void UISelectBG::SelectBG(const std::string& text) {
    int index = 0;
    if (!ItemNumber(text, Count(), index, "UISelectBG")) return;  // silent: nothing was chosen
    Click();
    engine::PlayerPrefs::SetInt(PrefKeys::BGIndex, index);
    Show(index);
}

void UISelectBG::Show(int index) {
    Index = index;
    if (SpriteBG) {
        if (IsDynamicLoading) {
            SpriteBG->texture = engine::Resources::Load<engine::Texture>(SpritePath[size_t(index)]);
        } else {
            // Clears the texture so that only the sprite's name is set in this mode.
            SpriteBG->texture = nullptr;
            SpriteBG->sprite = SpriteSet[size_t(index)];
        }
    }
    // An index past the end of a shorter list leaves the button's picture unchanged.
    if (WalkButton && index < int(WalkButtonSprites.size())) WalkButton->sprite = WalkButtonSprites[size_t(index)];
}

void UISelectBG::ChangeState() {
    Click();
    IsDown = !IsDown;
    if (DownButton && TextureSet.size() >= 2) DownButton->sprite = TextureSet[IsDown ? 1 : 0];
    if (UIMove) UIMove->SetTrigger(IsDown ? "Move" : "Back");
}

void UISelectBG::Click() {
    if (AudioSet && ClickAudio) AudioSet->PlayOneShot(ClickAudio);
}

void UISelectBG::Publish(engine::Fields& f) const {
    f.Add("BGIndex", Index);
    f.Add("IsDown", IsDown);
}
