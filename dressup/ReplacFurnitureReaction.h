#pragma once
// One category of the piece shop (hair, face, tie, skin or feet) as a reaction:
// its pieces in display order and the anchors on the character they go on. When
// the scene starts it sets its pieces up and puts the chosen ones on the
// character; when its button is pressed it opens the piece panel on itself.
//
// A material piece goes on the anchors by category: a face or feet piece into
// slot RenderIndex of the first anchor's skinned body (its MaterialSlots), or,
// when the first anchor is a plain shape, as the whole material of the first and
// the second anchor's mesh renderers; a skin piece into slot RenderIndex of each
// anchor's skinned body. An object piece replaces whatever is below the first
// anchor. Anchors gone with their scene are skipped.
#include <memory>
#include <string>
#include <vector>

#include "dressup/FurnitureData.h"
#include "dressup/Reaction.h"
#include "engine/core/Object.h"

class UIFurnitureInfo;

class ReplacFurnitureReaction : public Reaction {
public:
    using FurnitureType = ::FurnitureType;

    // content
    std::vector<engine::Weak<engine::GameObject>> replacefurnitureparent;  // the anchors, set by each scene
    int RenderIndex = 0;                                     // slot of a skinned body a material goes into
    FurnitureType currentFurnitureType = FurnitureType::Hair;
    std::string AddHat, AddGlasses;                          // not used
    std::vector<std::shared_ptr<FurnitureData>> furnituredatas;  // the pieces in display order
    bool is_outdoor = false;                                 // offer only the first half, rounded down
    // state
    engine::Weak<UIFurnitureInfo> uifurnitureinfo;           // the scene's piece panel

    // Finds the panel, sets every piece up with the category, puts the chosen ones on.
    void SpecificInit() override;
    // Opens the piece panel on this category.
    void ImmediateReaction() override;
    // Puts every chosen piece on the character, in list order.
    void ShowSelecttagObj();
    // Puts piece `_current_tag` on the character (a preview until chosen); no such piece: nothing.
    void ShowCurrentTagObj(int _current_tag);
    // Makes piece `_current_tag` the category's choice: its path under the category's key, its
    // flag set and the others' cleared (in memory and in the store).
    void SelectCurrentTag(int _current_tag);
    // How many pieces the panel offers: all, or the first half with is_outdoor.
    int OfferedCount() const;
};
