#pragma once
// A body's material list: a shape made of many renderers (a torso, a head, two
// ears...) is dressed through named slots, each a group of its parts. Putting a
// material into a slot gives it to every part of the group; putting one in by
// path loads it from the resources first. A path that names no material leaves
// the parts with no material (their own colour shows). Each slot publishes the
// path last put in ("slot.<name>"), so scripts can see what a body wears.
// It is the renderer of a skinned body: code that must tell a character's body
// from a plain shape looks for a MaterialSlots, which a plain shape (a lone
// MeshRenderer with one material) does not carry.
//
//   auto& skin = cat.AddComponent<MaterialSlots>();
//   skin.AddSlot("Body", {torso, head, earL, earR});
//   skin.SetMaterialPath(0, "Skins/Cat_3");
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class MaterialSlots : public Component {
    ENGINE_TYPE(MaterialSlots)
public:
    // One slot: a group of parts dressed together.
    struct Slot {
        std::string name;                     // content: what the slot dresses ("Body", "Wings")
        std::vector<Weak<MeshRenderer>> parts;  // content: the renderers of the group
        std::string path;                     // state: the path last put in (empty: none, or put in directly)
        std::shared_ptr<Material> material;   // state: what the parts wear
    };

    // Adds a slot dressing `parts`; returns its index.
    int AddSlot(const std::string& name, const std::vector<MeshRenderer*>& parts);
    // The index of the slot called `name`, -1 when there is none.
    int IndexOf(const std::string& name) const;
    int count() const { return int(_slots.size()); }
    const Slot* slot(int index) const;

    // Gives `material` (null: none) to every part of slot `index`; false when there is no such slot.
    bool SetMaterial(int index, std::shared_ptr<Material> material);
    // Loads the material at `path` and puts it into slot `index`; false when there is no such slot.
    // A path naming no material leaves the slot with none (and records the path).
    bool SetMaterialPath(int index, const std::string& path);
    // The material of slot `index`, null when none.
    std::shared_ptr<Material> material(int index) const;
    // The path last put into slot `index`, empty when none.
    std::string path(int index) const;

    void Publish(Fields& f) const override;

private:
    std::vector<Slot> _slots;
};

}  // namespace engine
