#pragma once
// One complete clown outfit: its price and name, its stored identity, and for
// each of the five pieces the piece's key prefix and resource path.
#include <string>

struct ClownDressItems {
    int Price = 0;                 // coins; 0 = free
    std::string ItemName;          // its name on its button
    std::string ItemSaveName;      // stored under "ClownFullDress" when chosen; "HaveBuy" + it when bought
    std::string HairSaveName, HairPath;
    std::string FaceSaveName, FacePath;
    std::string TieSaveName, TiePath;
    std::string BodySaveName, BodyPath;
    std::string FeetSaveName, FeetPath;
};
