/*
 * Dresses the character with one category's pieces and records which piece is chosen. At scene
 * start the pieces read their flags and the chosen ones are put on; a button press hands this
 * reaction to the panel. Showing a piece and choosing it are separate steps: ShowCurrentTagObj
 * changes only the character, SelectCurrentTag only the flags and the store.
 */
#include "dressup/ReplacFurnitureReaction.h"

#include "dressup/UIFurnitureInfo.h"
#include "engine/core/Templates.h"
#include "engine/render/MaterialSlots.h"
#include "engine/render/MeshRenderer.h"
#include "engine/data/Resources.h"

using namespace engine;

namespace {
void ClearBelow(GameObject& anchor) {
    // Walks a copy of the child list, so that destroying a child cannot disturb the loop.
    for (Transform* child : std::vector<Transform*>(anchor.transform().children())) Destroy(&child->gameObject());
}
}  // namespace

void ReplacFurnitureReaction::SpecificInit() {
    uifurnitureinfo = UIFurnitureInfo::instance.get();
    // Must come before the chosen pieces are shown, because Init loads the flags that
    // ShowSelecttagObj tests.
    for (const auto& piece : furnituredatas)
        if (piece) piece->Init(currentFurnitureType);
    ShowSelecttagObj();
}

void ReplacFurnitureReaction::ImmediateReaction() {
    // shared_from_this needs this reaction to be owned by a shared_ptr; otherwise it throws.
    if (UIFurnitureInfo* info = uifurnitureinfo.get())
        info->ShowFurnitureInfo(std::static_pointer_cast<ReplacFurnitureReaction>(shared_from_this()));
}

void ReplacFurnitureReaction::ShowSelecttagObj() {
    for (int i = 0; i < int(furnituredatas.size()); ++i)
        if (furnituredatas[size_t(i)] && furnituredatas[size_t(i)]->GetFurnitreIsSelect()) ShowCurrentTagObj(i);
}

void ReplacFurnitureReaction::ShowCurrentTagObj(int _current_tag) {
    if (_current_tag < 0 || _current_tag >= int(furnituredatas.size()) || !furnituredatas[size_t(_current_tag)]) return;
    const FurnitureData& piece = *furnituredatas[size_t(_current_tag)];
    GameObject* first = replacefurnitureparent.empty() ? nullptr : replacefurnitureparent.front().get();

    if (auto* material = dynamic_cast<const FurnitureMetialData*>(&piece)) {
        const std::string& path = material->furniture_material;
        switch (currentFurnitureType) {
            case FurnitureType::Face:
            case FurnitureType::Foot:
                if (!first) return;
                // A skinned body takes one slot and is finished; only without MaterialSlots do the
                // plain meshes below get the material.
                if (auto* body = first->GetComponent<MaterialSlots>()) {
                    body->SetMaterialPath(RenderIndex, path);
                    return;
                }
                // Covers pairs such as two shoes; a third anchor is left as it is.
                for (size_t a = 0; a < replacefurnitureparent.size() && a < 2; ++a)
                    if (GameObject* anchor = replacefurnitureparent[a].get())
                        if (auto* mesh = anchor->GetComponent<MeshRenderer>()) mesh->material = Resources::Load<Material>(path);
                return;
            case FurnitureType::Skin:
                for (const auto& weak : replacefurnitureparent)
                    if (GameObject* anchor = weak.get())
                        if (auto* body = anchor->GetComponent<MaterialSlots>()) body->SetMaterialPath(RenderIndex, path);
                return;
            // Hair and ties change through object pieces only, so a material piece has no effect
            // here.
            case FurnitureType::Hair:
            case FurnitureType::Tie:
                return;
        }
        return;
    }
    if (auto* object = dynamic_cast<const FurnitureObjectData*>(&piece)) {
        if (!first) return;
        // The old object goes first, so trying on several hats does not stack them.
        ClearBelow(*first);
        if (GameObject* made = Templates::Instantiate(object->furniture_object, &first->transform())) made->SetActive(true);
    }
}

void ReplacFurnitureReaction::SelectCurrentTag(int _current_tag) {
    if (_current_tag < 0 || _current_tag >= int(furnituredatas.size())) return;
    for (int i = 0; i < int(furnituredatas.size()); ++i) {
        FurnitureData* piece = furnituredatas[size_t(i)].get();
        if (!piece) continue;
        // The category key holds a resource path, while the flags are stored per piece. Going
        // through the whole list leaves exactly one flag set, unless the chosen entry is empty.
        if (i == _current_tag) piece->SetFurnitreState(piece->ResourcePath());
        piece->SetFurnitreIsSelect(i == _current_tag);
    }
}

int ReplacFurnitureReaction::OfferedCount() const {
    const int all = int(furnituredatas.size());
    // Seven pieces outdoors give 3 on offer, the ones at indexes 0 to 2.
    return is_outdoor ? all / 2 : all;
}
