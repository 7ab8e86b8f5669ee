/*
 * Runs the piece panel, from opening a category through previewing its pieces to taking or buying
 * one. ShowFurnitureInfo sets replacefurniture and current_tag, and ReplaceFurniture redraws the
 * buttons and the preview from these two; Browse moves the tag and redraws. ButtonOk and ButtonBuy
 * end with SelectCurrentTag and then HideFurnitureInfo, in that order, because closing puts the
 * chosen pieces back on and drops the category.
 */
#include "dressup/UIFurnitureInfo.h"

#include "dressup/DressShop.h"
#include "dressup/ReplacFurnitureReaction.h"
#include "engine/core/Runtime.h"
#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace {
// The comma expression gives the registration a value to initialise a constant with, so it runs
// once at program start.
const bool registered = (Runtime::OnReset([] { UIFurnitureInfo::instance.reset(); }), true);

void SetChildText(GameObject* parent, const char* child, const std::string& text) {
    if (!parent) return;
    if (Transform* t = parent->transform().Find(child))
        if (auto* label = t->gameObject().GetComponent<ui::Label>()) label->text = text;
}

void ShowChild(GameObject* parent, const char* child, bool on) {
    if (!parent) return;
    if (Transform* t = parent->transform().Find(child)) SetShown(&t->gameObject(), on);
}
}  // namespace

Weak<UIFurnitureInfo> UIFurnitureInfo::instance;

UIFurnitureInfo::UIFurnitureInfo() {
    Bind("ButtonLeft", &UIFurnitureInfo::ButtonLeft);
    Bind("ButtonRight", &UIFurnitureInfo::ButtonRight);
    Bind("ButtonOk", &UIFurnitureInfo::ButtonOk);
    Bind("ButtonBuy", &UIFurnitureInfo::ButtonBuy);
    Bind("Buttonback", &UIFurnitureInfo::Buttonback);
    Bind("ButtonCloseNotEnoughGold", &UIFurnitureInfo::ButtonCloseNotEnoughGold);
    Bind("ButtonCloseNotUnlock", &UIFurnitureInfo::ButtonCloseNotUnlock);
}

void UIFurnitureInfo::Awake() { instance = this; }

void UIFurnitureInfo::Show() {
    if (UIFurnitureInfo* info = instance.get()) SetShown(info->panel, true);
}

void UIFurnitureInfo::Hide() {
    if (UIFurnitureInfo* info = instance.get()) {
        SetShown(info->panel, false);
        info->HideFurnitureInfo();
    }
}

// Null when no category is open, when the tag is outside the offered range or when the entry
// itself is empty, so callers check the result first.
FurnitureData* UIFurnitureInfo::Current() const {
    if (!replacefurniture || current_tag < 0 || current_tag >= replacefurniture->OfferedCount()) return nullptr;
    return replacefurniture->furnituredatas[size_t(current_tag)].get();
}

void UIFurnitureInfo::ShowFurnitureInfo(std::shared_ptr<ReplacFurnitureReaction> category) {
    if (!category) return;
    // The root too: a category button opens the panel wherever the child closed it last.
    SetShown(panel, true);
    SetShown(panelfurniture, true);
    // A different category still open gets its chosen pieces back before its pointer is replaced;
    // otherwise its preview would stay on the character.
    if (replacefurniture && replacefurniture != category) replacefurniture->ShowSelecttagObj();
    replacefurniture = std::move(category);
    current_tag = 0;
    // There is no break, so the last match wins: with pieces 1 and 3 selected the tag ends at 3,
    // and with none it stays 0.
    for (int i = 0; i < replacefurniture->OfferedCount(); ++i)
        if (const auto& piece = replacefurniture->furnituredatas[size_t(i)]; piece && piece->GetFurnitreIsSelect())
            current_tag = i;
    ReplaceFurniture();
}

void UIFurnitureInfo::HideFurnitureInfo() {
    SetShown(panelfurniture, false);
    if (replacefurniture) {
        // Must come before the reset, which lets go of the category.
        replacefurniture->ShowSelecttagObj();
        replacefurniture.reset();
    }
    SetShown(buttonbuy, false);
    SetShown(buttonselect, false);
}

void UIFurnitureInfo::ReplaceFurniture() {
    FurnitureData* piece = Current();
    if (!piece) return;
    // Stays false for a locked piece, which therefore shows its price and the buy button beside
    // the lock; pressing buy then opens the not-unlocked panel.
    bool bought = false;
    if (piece->GetFurnitreIsUnlock()) {
        SetShown(buttonlock, false);
        bought = piece->GetFurnitreIsBuy();
    } else {
        SetShown(buttonlock, true);
        SetChildText(buttonlock, "LabelNum", std::to_string(piece->furniture_unlocklevel));
    }
    if (bought) {
        SetShown(buttonbuy, false);
        SetShown(buttonselect, true);
        SetShown(label_current,
                 PlayerPrefs::GetInt(piece->furniture_save_name + piece->s_isselect, 0) == 1);
    } else {
        SetShown(buttonbuy, true);
        SetChildText(buttonbuy, "Label", std::to_string(piece->GetFurnitrePrice()));
        // Having exactly the price is enough: at price 30 the mark shows with 29 coins and is
        // hidden with 30.
        ShowChild(buttonbuy, "SpriteBg", PlayerPrefsKey::GetGameCoins() < piece->GetFurnitrePrice());
        SetShown(buttonselect, false);
        SetShown(label_current, false);
    }
    replacefurniture->ShowCurrentTagObj(current_tag);
    if (label_name) label_name->text = piece->GetFurnitureName();
}

void UIFurnitureInfo::Browse(int step) {
    PlaySound(clickClip);
    const int offered = replacefurniture ? replacefurniture->OfferedCount() : 0;
    if (offered <= 0) return;
    // In C++ the remainder of a negative number is negative, so `offered` is added before the
    // second %. With 5 pieces, left from 0 gives -1, then 4; right from 4 gives 0. The check above
    // also keeps the divisor from being 0.
    current_tag = ((current_tag + step) % offered + offered) % offered;
    ReplaceFurniture();
}

void UIFurnitureInfo::ButtonLeft() { Browse(-1); }
void UIFurnitureInfo::ButtonRight() { Browse(1); }

void UIFurnitureInfo::ButtonOk() {
    PlaySound(clickClip);
    FurnitureData* piece = Current();
    // Only an owned piece is taken: the select button shows for nothing else.
    if (!piece || !piece->GetFurnitreIsUnlock() || !piece->GetFurnitreIsBuy()) return;
    replacefurniture->SelectCurrentTag(current_tag);
    HideFurnitureInfo();
}

void UIFurnitureInfo::ButtonBuy() {
    PlaySound(clickClip);
    // An open category with nothing offered ends here without a message. With no category open,
    // Current() is null and the press shows the not-unlocked panel instead.
    if (replacefurniture && replacefurniture->OfferedCount() <= 0) return;  // nothing offered to buy
    FurnitureData* piece = Current();
    if (!piece || !piece->GetFurnitreIsUnlock()) {
        SetShown(panelgoldnotunlock, true);
        return;
    }
    if (!piece->GetFurnitreIsBuy()) {  // an owned piece is taken without paying again
        if (PlayerPrefsKey::GetGameCoins() < piece->GetFurnitrePrice()) {
            SetShown(panelgoldnotenough, true);
            return;
        }
        // Reached only with enough coins for a piece not yet owned. An owned one skips this block,
        // so it costs nothing and plays no purchase sound.
        piece->SetFurntureIsBuy();
        PlayerPrefsKey::AddGameCoins(-piece->GetFurnitrePrice());
        PlaySound(buyClip);
    }
    replacefurniture->SelectCurrentTag(current_tag);
    HideFurnitureInfo();
}

void UIFurnitureInfo::Buttonback() { Hide(); }

void UIFurnitureInfo::ButtonCloseNotEnoughGold() { SetShown(panelgoldnotenough, false); }
void UIFurnitureInfo::ButtonCloseNotUnlock() { SetShown(panelgoldnotunlock, false); }

void UIFurnitureInfo::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    if (!audioSource || !clip) return;
    // One source plays both clips, so the purchase sound cuts off the click started by the same
    // press.
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->Play();
}

void UIFurnitureInfo::Publish(Fields& f) const {
    f.Add("current_tag", current_tag);
    f.Add("replacefurniture", replacefurniture ? int(replacefurniture->currentFurnitureType) : -1);
    f.Add("offered", replacefurniture ? replacefurniture->OfferedCount() : 0);
}
