#pragma once
// The piece panel of the piece shop: one category open at a time, browsed piece
// by piece with the piece shown on the character at once, then taken (owned) or
// bought. Closing it in any way puts the category's chosen pieces back on. One
// per scene, reachable as `instance`, which reads as absent once its scene is gone.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

class FurnitureData;
class ReplacFurnitureReaction;

class UIFurnitureInfo : public engine::Component {
    ENGINE_TYPE(UIFurnitureInfo)
public:
    // content
    engine::GameObject* panel = nullptr;               // the panel root
    engine::GameObject* panelfurniture = nullptr;      // the piece panel
    engine::ui::Label* label_name = nullptr;           // the piece's name
    engine::GameObject* label_current = nullptr;       // marks the chosen piece
    engine::GameObject* buttonbuy = nullptr;           // with the child labels "Label" (price) and "SpriteBg" (too dear)
    engine::GameObject* buttonselect = nullptr;
    engine::GameObject* buttonlock = nullptr;          // with the child label "LabelNum" (the lock's level)
    engine::GameObject* scenebuttonpanel = nullptr;    // not used
    engine::GameObject* panelgoldnotenough = nullptr;  // the not-enough-coins panel
    engine::GameObject* panelgoldnotunlock = nullptr;  // the not-unlocked panel
    engine::AudioSource* audioSource = nullptr;
    std::shared_ptr<engine::AudioClip> clickClip;
    std::shared_ptr<engine::AudioClip> buyClip;        // after a purchase
    // state
    std::shared_ptr<ReplacFurnitureReaction> replacefurniture;  // the open category, or none
    int current_tag = 0;                                        // the piece shown

    static engine::Weak<UIFurnitureInfo> instance;

    UIFurnitureInfo();
    void Awake() override;
    void Publish(engine::Fields& f) const override;

    // Shows the panel root; nothing when there is no panel in the scene.
    static void Show();
    // Hides the panel root and closes the piece panel; nothing when there is no panel in the scene.
    static void Hide();

    // Opens `category` on its last chosen piece among the offered ones (0 when none).
    void ShowFurnitureInfo(std::shared_ptr<ReplacFurnitureReaction> category);
    // Closes the piece panel, putting the open category's chosen pieces back.
    void HideFurnitureInfo();
    // Shows the current piece: its buttons, lock, price and choice marker, and it on the character.
    void ReplaceFurniture();

    void ButtonLeft();
    void ButtonRight();
    void ButtonOk();
    void ButtonBuy();
    void Buttonback();
    void ButtonCloseNotEnoughGold();
    void ButtonCloseNotUnlock();

private:
    void Browse(int step);
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    // The current piece when a category is open and offers it.
    FurnitureData* Current() const;
};
