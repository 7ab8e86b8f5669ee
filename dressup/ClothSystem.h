#pragma once
// The outfit swapper's records, set up by the scene: a category of clothes
// (ClothSystem) holds garments (ClothItem), each offered in variants (ClothInfo).
// A category's choices are numbered from 0 across its garments in order: garment
// 0's variants first, then garment 1's, and so on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/render/MaterialSlots.h"

// One variant of a garment.
struct ClothInfo {
    std::shared_ptr<engine::Material> material;  // the variant's material
    std::string clothName;                       // shown for the choice
    int price = 0;                               // coins; 0 = free
};

// One garment: an object shown in one of its variants.
struct ClothItem {
    engine::GameObject* obj = nullptr;           // the garment (may be absent)
    std::vector<engine::GameObject*> objs;       // further objects whose material slots take the same material
    engine::MaterialSlots* renderer = nullptr;   // the material list of `obj`
    int materialsId = 0;                         // the slot the variant goes into
    std::vector<ClothInfo> clothInfos;           // the variants, in order
};

// One category of clothes.
struct ClothSystem {
    std::string name;              // the category's part of the keys
    int allNum = 0;                // number of choices: the variants of all its garments
    bool defaultShow = false;      // worn at the very first start
    std::vector<ClothItem> clothItems;
    std::vector<int> hideCloth;    // categories this one takes off
    std::vector<int> showCloth;    // categories this one brings along
};
