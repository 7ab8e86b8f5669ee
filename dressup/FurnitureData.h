#pragma once
// One costume piece of the piece shop: its name, the prefix of its stored keys,
// its price and lock level, and whether it is its category's chosen piece at the
// very first start. Pieces live for the run (engine/core/RunAssets.h), so their
// in-memory flags last across scene loads; the store keeps S + "IsFirst" (set up
// once), S + "IsSelect" (the chosen piece of its category) and S + "IsBuy".
// A piece is an object put on an anchor (FurnitureObjectData) or a material put
// on a renderer (FurnitureMetialData).
#include <string>

// The five categories of pieces.
enum class FurnitureType : int { Hair = 0, Face = 1, Tie = 2, Skin = 3, Foot = 4 };

class FurnitureData {
public:
    // content
    std::string furniture_name;          // shown in the panel
    std::string furniture_save_name;     // S, the prefix of its keys; unique per piece
    bool furniture_is_unlock = false;    // set for every piece when its category is set up
    bool furniture_is_buy = false;       // mirror of S + "IsBuy"
    bool furniture_is_mark = false;      // not used
    bool furniture_is_slelect = false;   // the chosen piece; as content, the choice at the very first start
    int furniture_price = 100;           // coins; 0 or less is free
    int furniture_unlocklevel = 0;       // shown on the lock of a piece not unlocked
    FurnitureType type = FurnitureType::Hair;  // set when its category is set up
    std::string s_isfirst = "IsFirst", s_isselect = "IsSelect", s_isbuy = "IsBuy";  // key suffixes

    virtual ~FurnitureData() = default;

    // Takes the category, then SpecificInit.
    void Init(FurnitureType t);
    // The first start stores the asset's choice (and owns a chosen piece); later ones read the store.
    // A free piece is stored as bought every time; the piece is unlocked last.
    virtual void SpecificInit();
    bool GetFurnitreIsSelect() const { return furniture_is_slelect; }
    void SetFurnitreIsSelect(bool is_select);
    // S + "IsBuy" is 1.
    bool GetFurnitreIsBuy();
    // Stores S + "IsBuy" = 1.
    void SetFurntureIsBuy();
    // Stores `fur_name` (the piece's resource path) under its category's key.
    void SetFurnitreState(const std::string& fur_name);
    const std::string& GetFurnitureName() const { return furniture_name; }
    bool GetFurnitreIsUnlock() const { return furniture_is_unlock; }
    int GetFurnitrePrice() const { return furniture_price; }
    // The resource path of the object or the material.
    virtual std::string ResourcePath() const = 0;
    // The stored key of a category ("PlayerHair", "PlayerFace", "PlayerTie", "PlayerSkin", "PlayerFeet").
    static const char* CategoryKey(FurnitureType t);
};

// A piece placed under an anchor (a hat, a tie).
class FurnitureObjectData : public FurnitureData {
public:
    std::string furniture_object;  // content: the object template's path
    std::string ResourcePath() const override { return furniture_object; }
};

// A piece put on a renderer (a face, a skin, shoes).
class FurnitureMetialData : public FurnitureData {
public:
    std::string furniture_material;  // content: the material's path
    std::string ResourcePath() const override { return furniture_material; }
};
