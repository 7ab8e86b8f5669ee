#pragma once
// The girl's dress scene menu: the category buttons (ClickClothes_n), the clothes
// panel with previous, next, the wear toggle (a slider: 0 worn, 1 not worn) and
// buy, the coin counter, the not-enough-coins panel with its ad offer, and the
// way home through an ad (the button and the back key). Each press clicks.
#include <string>

#include "dressup/DressMenu.h"
#include "dressup/DressShop.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

class Swapper;

class UIDressGirl : public engine::Component {
    ENGINE_TYPE(UIDressGirl)
public:
    static constexpr const char* WornSprite = "Confirm-Cloakroom";
    static constexpr const char* NotWornSprite = "Cancel-Cloakroom";

    // content
    Swapper* DressControl = nullptr;              // the girl's swapper
    DressShop Shop;                               // the coin label, the coin panel, the sounds
    engine::GameObject* SelectPanel = nullptr;    // the category buttons
    engine::GameObject* ClothesPanel = nullptr;   // previous, next, toggle, buy
    engine::ui::Slider* ToggleSlider = nullptr;   // the wear toggle
    engine::ui::Image* ToggleSprite = nullptr;    // its picture
    // state
    int CurrentClothesType = -1;  // the open category; -1: none

    UIDressGirl();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void ClickClothes(const std::string& clothesType);
    void ChangePrevious();
    void ChangeNext();
    void ClickConfirm();
    void ClickBuy();
    void ClickAddCoin();
    void CloseAddCoin();
    void WatchAds();
    void ClickBackToHome();
    // true: the worn position (slider 0, "Confirm-Cloakroom"); false: not worn (1, "Cancel-Cloakroom").
    void ChangeSliderStatus(bool isSelect);

private:
    DressMenu _menu;
};
