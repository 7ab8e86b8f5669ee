#pragma once
// The outfit swapper on a character: its categories of clothes and the stored
// outfit under the key prefix SavePath (P): P + name = the worn choice (-1:
// nothing of it), P + name + c = choice c owned (non-zero), P + "Unlock" + name =
// choices bought. Whenever its scene starts it sets up the very first start
// ("FirstLoadGirl", once for the app) and dresses the character from the store.
// In the dress scene the menu (UIDressGirl) opens categories, browses them as a
// preview, buys, and wears or takes off through it; only wearing and buying write.
// A choice number outside its category shows nothing, with the labels of garment
// 0's first variant.
#include <string>
#include <vector>

#include "dressup/ClothSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

class UIDressGirl;

class Swapper : public engine::Component {
    ENGINE_TYPE(Swapper)
public:
    static constexpr const char* FirstLoadKey = "FirstLoadGirl";

    // content
    std::vector<ClothSystem> Cloths;              // the categories, from 0
    engine::ui::Label* ShowLabel = nullptr;       // the choice's name
    engine::GameObject* ConfirmButton = nullptr;  // the wear toggle, for owned choices
    engine::GameObject* BuyButton = nullptr;      // for choices not owned
    engine::ui::Label* CoinLabel = nullptr;       // the choice's price
    std::string SavePath = "SweetGirl";           // key prefix of this character
    UIDressGirl* SelectSet = nullptr;             // the menu (absent at home)
    // state
    int CurrentClothesType = 0;  // the category being edited
    int CurrentIndex = 0;        // the choice being shown

    void Awake() override;
    void Publish(engine::Fields& f) const override;

    void Begin();
    void Init(int type);
    void ChangePrevious();
    void ChangeNext();
    void ClickConfirm();
    void ClickDefault();
    void ClickBuy();
    void SetClothesVisible(int type, int index);
    void UpdateRelateCloth(int clothType);
    void SetUIState();
    void UpdateUIState(bool owned);
    // The variant of choice `index` among `items`: garment 0's first when there is no such choice.
    static const ClothInfo* GetClothInfo(const std::vector<ClothItem>& items, int index);
    void Jump() {}

    // Stored keys.
    std::string WornKey(int type) const { return SavePath + Cloths[size_t(type)].name; }
    std::string OwnedKey(int type, int choice) const { return WornKey(type) + std::to_string(choice); }
    std::string UnlockKey(int type) const { return SavePath + "Unlock" + Cloths[size_t(type)].name; }

private:
    void FirstStart();
    void HideAll(int type);
    void ShowStored(int type);  // its stored choice, -1 counting as 0
    bool Valid(int type) const { return type >= 0 && type < int(Cloths.size()); }
};
