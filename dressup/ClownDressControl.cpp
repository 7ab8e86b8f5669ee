/*
 * Reads the five stored paths each time the object is enabled and hands each to one of two
 * helpers: one swaps an object under an anchor, the other sets a material in a body slot. Both
 * helpers compare the path with the one remembered for that piece and return early when nothing
 * has changed. A missing key falls back to the first piece of its kind.
 */
#include "dressup/ClownDressControl.h"

#include "engine/core/Templates.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MaterialSlots.h"

using namespace engine;

void ClownDressControl::OnEnable() {
    InitHair(PlayerPrefs::GetString("PlayerHair", "Hair/Hair_1"));
    InitFace(PlayerPrefs::GetString("PlayerFace", "Face/Face_1"));
    InitTie(PlayerPrefs::GetString("PlayerTie", "Neck/Tie_1"));
    InitBody(PlayerPrefs::GetString("PlayerSkin", "Skin/Body_1"));
    InitFeet(PlayerPrefs::GetString("PlayerFeet", "Feet/Feet_1"));
}

void ClownDressControl::InitObject(Transform* anchor, std::string& last, const std::string& path) {
    if (path == last || !anchor) return;
    // Loops over a copy of the child list, so that destroying children can't disturb the
    // iteration.
    for (Transform* child : std::vector<Transform*>(anchor->children())) Destroy(&child->gameObject());
    if (path.empty()) return;
    last = path;
    if (GameObject* piece = Templates::Instantiate(path, anchor)) piece->SetActive(true);
}

void ClownDressControl::InitSlot(int slot, std::string& last, const std::string& path) {
    // Returning before `last` is set matters: while BodyRender is absent nothing is remembered, so
    // a later call with the same path still applies it.
    if (!BodyRender || path == last || path.empty()) return;
    last = path;
    BodyRender->SetMaterialPath(slot, path);
}

void ClownDressControl::InitHair(const std::string& path) { InitObject(HairPoint, HairName, path); }
void ClownDressControl::InitTie(const std::string& path) { InitObject(TiePoint, TieName, path); }
void ClownDressControl::InitFace(const std::string& path) { InitSlot(FaceSlot, FaceName, path); }
void ClownDressControl::InitBody(const std::string& path) { InitSlot(SkinSlot, SkinName, path); }
void ClownDressControl::InitFeet(const std::string& path) { InitSlot(FeetSlot, FeetName, path); }

void ClownDressControl::Publish(Fields& f) const {
    f.Add("HairName", HairName);
    f.Add("FaceName", FaceName);
    f.Add("TieName", TieName);
    f.Add("SkinName", SkinName);
    f.Add("FeetName", FeetName);
}
