#pragma once
// The clown's complete outfits in his dress scene: one tap chooses (or buys) a
// set of five pieces, shows it on him, and records it as the chosen outfit and as
// the chosen piece of each category, so that the piece shop and the home agree.
// Recording also brings the piece shop's in-memory choices up to date, so that
// opening a category afterwards keeps the outfit on the clown.
#include <memory>
#include <string>
#include <vector>

#include "dressup/ClownDressItems.h"
#include "dressup/DressShop.h"
#include "engine/core/Object.h"

namespace engine {
class MaterialSlots;
}
class ReactionCollection;
class ReplacFurnitureReaction;

class ClownSelectControl : public engine::Component {
    ENGINE_TYPE(ClownSelectControl)
public:
    static constexpr const char* FullDressKey = "ClownFullDress";
    static constexpr const char* DefaultDress = "ClownSave_1";

    // content
    std::vector<ClownDressItems> DressSet;              // the outfits, in button order
    engine::GameObject* Panel_Select = nullptr;         // the outfit panel
    engine::GameObject* Panel_Dress = nullptr;          // the piece categories' buttons
    engine::GameObject* Panel_FurnitureInfo = nullptr;  // the piece panel
    engine::GameObject* BackButton = nullptr;           // back to the categories
    engine::ui::Label* ItemNameLabel = nullptr;         // not used
    DressShop Shop;                                     // sounds, coin label, not-enough-coins panel
    engine::MaterialSlots* ClownRender = nullptr;       // the clown's body
    engine::Transform* TiePoint = nullptr;
    engine::Transform* HairPoint = nullptr;
    ReactionCollection* HairReaction = nullptr;
    ReactionCollection* FaceReaction = nullptr;
    ReactionCollection* BodyReaction = nullptr;
    ReactionCollection* TieReaction = nullptr;
    ReactionCollection* FeetReaction = nullptr;
    ButtonState Buttons;                                // the outfit buttons' markers, locks and prices
    // state
    int CurrentIndex = 0;

    ClownSelectControl();
    void Start() override;
    void Publish(engine::Fields& f) const override;

    // Opens the outfit panel on the stored outfit, shown on the clown (nothing is written).
    void ShowSelect();
    // An outfit button (decimal text): the select-or-buy rule; a number naming no outfit is warned about.
    void ClickButton(const std::string& index);
    // Back to the piece categories, the chosen pieces on the clown again.
    void ClickHideSelect();

    void InitPlayerDress();
    void InitDressState();
    // Shows outfit CurrentIndex on the clown; records it when `SetData`.
    void SetPlayerDress(bool SetData);
    bool HaveBuy(int saveIndex) const;

private:
    struct Category {
        const char* name;
        std::shared_ptr<ReplacFurnitureReaction> reaction;  // none when its collection has no category reaction
    };
    void Record(const ClownDressItems& outfit);
    static void PlaceObject(engine::Transform* anchor, const std::string& path);
    Category _hair{"hair", nullptr}, _face{"face", nullptr}, _body{"skin", nullptr}, _tie{"tie", nullptr},
        _feet{"feet", nullptr};
};
