/*
 * Moves the clown between single pieces and complete outfits. Start looks up the five category
 * reactions that the piece shop also uses, ShowSelect previews the stored outfit, and ClickButton
 * runs the shop's rule first and then dresses the clown and records the outfit. CurrentIndex is
 * the state they share: it picks the outfit SetPlayerDress puts on and the frame InitDressState
 * shows, so it has to be set before either runs.
 */
#include "dressup/ClownSelectControl.h"

#include "dressup/ReactionCollection.h"
#include "dressup/ReplacFurnitureReaction.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MaterialSlots.h"

using namespace engine;

namespace {
constexpr const char* kWho = "ClownSelectControl";

// Gives null for a missing or empty collection, and also when the first reaction is of another
// kind, so users of the result must check it.
std::shared_ptr<ReplacFurnitureReaction> FirstCategoryReaction(const ReactionCollection* c) {
    if (!c || c->reactions.empty()) return nullptr;
    return std::dynamic_pointer_cast<ReplacFurnitureReaction>(c->reactions.front());
}
}  // namespace

ClownSelectControl::ClownSelectControl() {
    // Buttons name these calls as text, so the strings must match those given when the buttons are
    // made.
    Bind("ShowSelect", &ClownSelectControl::ShowSelect);
    Bind("ClickButton", &ClownSelectControl::ClickButton);
    Bind("ClickHideSelect", &ClownSelectControl::ClickHideSelect);
}

void ClownSelectControl::Start() {
    Shop.ShowCoins();
    std::vector<int> prices;
    for (const ClownDressItems& d : DressSet) prices.push_back(d.Price);
    Buttons.ShowPrices(prices);
    _hair.reaction = FirstCategoryReaction(HairReaction);
    _face.reaction = FirstCategoryReaction(FaceReaction);
    _body.reaction = FirstCategoryReaction(BodyReaction);
    _tie.reaction = FirstCategoryReaction(TieReaction);
    _feet.reaction = FirstCategoryReaction(FeetReaction);
}

void ClownSelectControl::ShowSelect() {
    if (Panel_Select && !Panel_Select->activeSelf()) {
        Panel_Select->SetActive(true);
        SetShown(BackButton, true);
    }
    SetShown(Panel_Dress, false);
    SetShown(Panel_FurnitureInfo, false);
    InitPlayerDress();
    InitDressState();
    SetPlayerDress(false);
}

void ClownSelectControl::InitPlayerDress() {
    const std::string stored = PlayerPrefs::GetString(FullDressKey, DefaultDress);
    // When no outfit has the stored name, CurrentIndex keeps its earlier value.
    for (int i = 0; i < int(DressSet.size()); ++i)
        if (DressSet[size_t(i)].ItemSaveName == stored) {
            CurrentIndex = i;
            return;
        }
}

void ClownSelectControl::InitDressState() {
    for (int i = 0; i < int(Buttons.SelectState.size()); ++i) SetShown(Buttons.SelectState[size_t(i)], i == CurrentIndex);
    for (int i = 0; i < int(Buttons.BuyState.size()) && i < int(DressSet.size()); ++i) {
        const ClownDressItems& d = DressSet[size_t(i)];
        // Ownership is stored per outfit, under a key such as HaveBuyClownSave_1.
        const bool locked = DressShop::Locked(d.Price, "HaveBuy" + d.ItemSaveName);
        SetShown(Buttons.BuyState[size_t(i)], locked);
        if (locked && i < int(Buttons.BuyPrice.size()) && Buttons.BuyPrice[size_t(i)])
            Buttons.BuyPrice[size_t(i)]->text = std::to_string(d.Price);
    }
}

bool ClownSelectControl::HaveBuy(int saveIndex) const {
    if (saveIndex < 0 || saveIndex >= int(DressSet.size())) return false;
    const ClownDressItems& d = DressSet[size_t(saveIndex)];
    return DressShop::HaveBuy(d.Price, "HaveBuy" + d.ItemSaveName);
}

void ClownSelectControl::PlaceObject(Transform* anchor, const std::string& path) {
    if (!anchor) return;
    // The loop runs over a copy of the child list, as destroying a child may change the list
    // itself.
    for (Transform* child : std::vector<Transform*>(anchor->children())) Destroy(&child->gameObject());
    if (GameObject* piece = Templates::Instantiate(path, anchor)) piece->SetActive(true);
}

void ClownSelectControl::SetPlayerDress(bool SetData) {
    if (CurrentIndex < 0 || CurrentIndex >= int(DressSet.size())) return;
    const ClownDressItems& d = DressSet[size_t(CurrentIndex)];
    if (ClownRender) {
        // Slot 2, the belly, is left as it is: an outfit sets only slots 0, 1 and 3.
        ClownRender->SetMaterialPath(0, d.FacePath);
        ClownRender->SetMaterialPath(1, d.BodyPath);
        ClownRender->SetMaterialPath(3, d.FeetPath);
    }
    PlaceObject(TiePoint, d.TiePath);
    PlaceObject(HairPoint, d.HairPath);
    if (SetData) Record(d);
}

void ClownSelectControl::Record(const ClownDressItems& outfit) {
    PlayerPrefs::SetString(FullDressKey, outfit.ItemSaveName);
    const std::pair<const Category*, const std::string*> pieces[] = {
        {&_hair, &outfit.HairSaveName}, {&_face, &outfit.FaceSaveName}, {&_body, &outfit.BodySaveName},
        {&_tie, &outfit.TieSaveName},   {&_feet, &outfit.FeetSaveName}};
    for (const auto& [category, saveName] : pieces) {
        const std::string& p = *saveName;
        // Written before the reaction is checked, so the piece is stored as bought even when its
        // category is missing.
        PlayerPrefs::SetInt(p + "IsBuy", 1);
        if (!category->reaction) {
            Log::Warning(std::string(kWho) + ": no " + category->name + " category to record " + p + " in");
            continue;
        }
        for (const auto& piece : category->reaction->furnituredatas) {
            if (!piece) continue;
            // Each piece of the category gets its flag set, so choosing one also clears the one
            // chosen before.
            const bool chosen = piece->furniture_save_name == p;
            // The in-memory flags follow the store, so the piece shop shows the outfit's pieces at once.
            piece->SetFurnitreIsSelect(chosen);
            if (!chosen) continue;
            piece->SetFurntureIsBuy();
            // Only a matching piece gets here; if no save name matches, the category's stored path
            // stays the old one.
            PlayerPrefs::SetString(FurnitureData::CategoryKey(category->reaction->currentFurnitureType),
                                   piece->ResourcePath());
        }
    }
}

void ClownSelectControl::ClickButton(const std::string& index) {
    int i = 0;
    if (!ItemNumber(index, int(DressSet.size()), i, kWho)) return;
    const ClownDressItems& d = DressSet[size_t(i)];
    // Leaving here keeps the clown's look, CurrentIndex and the recorded choice as they were.
    if (Shop.SelectOrBuy(d.Price, "HaveBuy" + d.ItemSaveName) == DressShop::Outcome::TooDear) return;
    CurrentIndex = i;
    SetPlayerDress(true);
    // Runs after the purchase and the new index, so the locks are read again and the frame moves
    // to this outfit.
    InitDressState();
}

void ClownSelectControl::ClickHideSelect() {
    Shop.PlaySound(Shop.ClickAudio);
    SetShown(Panel_Select, false);
    SetShown(BackButton, false);
    SetShown(Panel_Dress, true);
    // Back among the pieces the clown wears the chosen ones again, not the outfit last looked at.
    for (const Category* c : {&_hair, &_face, &_body, &_tie, &_feet})
        if (c->reaction) c->reaction->ShowSelecttagObj();
}

void ClownSelectControl::Publish(Fields& f) const {
    f.Add("CurrentIndex", CurrentIndex);
}
