/*
 * Dresses groups of mesh renderers through slots addressed by index. SetMaterialPath loads a
 * material and hands it to SetMaterial, which stores it in the slot and assigns it to the parts;
 * Publish reports the path kept in each slot.
 */
#include "engine/render/MaterialSlots.h"

#include "engine/core/Log.h"

namespace engine {

int MaterialSlots::AddSlot(const std::string& name, const std::vector<MeshRenderer*>& parts) {
    Slot s;
    s.name = name;
    for (MeshRenderer* p : parts)
        if (p) s.parts.emplace_back(p);
    _slots.push_back(std::move(s));
    return int(_slots.size()) - 1;
}

int MaterialSlots::IndexOf(const std::string& name) const {
    // Names are not checked for duplicates when slots are added; the earliest slot of that name
    // wins.
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return int(i);
    return -1;
}

const MaterialSlots::Slot* MaterialSlots::slot(int index) const {
    return index >= 0 && index < int(_slots.size()) ? &_slots[size_t(index)] : nullptr;
}

bool MaterialSlots::SetMaterial(int index, std::shared_ptr<Material> m) {
    if (index < 0 || index >= int(_slots.size())) {
        Log::Warning("MaterialSlots: no slot " + std::to_string(index) + " on " + gameObject().name);
        return false;
    }
    Slot& s = _slots[size_t(index)];
    s.material = m;
    s.path.clear();
    // The parts all share this one material object, so a later change to it shows on each of them.
    // A part whose weak reference gives null is skipped.
    for (const auto& part : s.parts)
        if (MeshRenderer* r = part.get()) r->material = m;
    return true;
}

bool MaterialSlots::SetMaterialPath(int index, const std::string& path) {
    std::shared_ptr<Material> m = Resources::Load<Material>(path);
    if (!m) Log::Warning("MaterialSlots: no material at \"" + path + "\"");
    if (!SetMaterial(index, m)) return false;
    // Has to follow SetMaterial, which clears the path.
    _slots[size_t(index)].path = path;
    return true;
}

std::shared_ptr<Material> MaterialSlots::material(int index) const {
    const Slot* s = slot(index);
    return s ? s->material : nullptr;
}

std::string MaterialSlots::path(int index) const {
    const Slot* s = slot(index);
    return s ? s->path : std::string();
}

void MaterialSlots::Publish(Fields& f) const {
    for (const Slot& s : _slots) f.Add("slot." + s.name, s.path);
}

}  // namespace engine
