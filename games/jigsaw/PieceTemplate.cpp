/*
 * Makes puzzle pieces by hand: Copy rebuilds a template object with its children, and ShowPart
 * cuts one cell out of the picture into a texture for the piece. Both give a piece a material of
 * its own, so changing one piece does not change another.
 */
#include "games/jigsaw/PieceTemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "games/jigsaw/DPPieceController.h"

using namespace engine;

namespace PieceTemplate {

namespace {
// Copies only the component kinds named here, field by field; a new component or field on the
// template must be added here too, or the pieces will lack it.
void CopyParts(const GameObject& from, GameObject& to) {
    to.layer = from.layer;
    to.tag = from.tag;
    to.transform().localPosition = from.transform().localPosition;
    to.transform().localRotation = from.transform().localRotation;
    to.transform().localScale = from.transform().localScale;
    if (const auto* r = from.GetComponent<MeshRenderer>()) {
        auto& c = to.AddComponent<MeshRenderer>();
        c.shape = r->shape;
        c.color = r->color;
        c.visible = r->visible;
        if (r->material) c.material = std::make_shared<Material>(*r->material);
    }
    if (const auto* b = from.GetComponent<BoxCollider>()) {
        auto& c = to.AddComponent<BoxCollider>();
        c.center = b->center;
        c.size = b->size;
        c.isTrigger = b->isTrigger;
    }
    if (const auto* b = from.GetComponent<Rigidbody>()) {
        auto& c = to.AddComponent<Rigidbody>();
        c.isKinematic = b->isKinematic;
        c.useGravity = b->useGravity;
    }
    if (const auto* p = from.GetComponent<DPPieceController>()) {
        auto& c = to.AddComponent<DPPieceController>();
        c.DPPuzzleControllerInstance = p->DPPuzzleControllerInstance;
        c.OrigionalName = p->OrigionalName;
    }
    // The same copying runs down the tree. A child's active state is set after its parts, while
    // the topmost object is switched on by Copy whatever the source's state, so a hidden template
    // still gives visible pieces.
    for (Transform* child : from.transform().children()) {
        GameObject& copy = GameObject::Create(child->gameObject().name, &to.transform());
        CopyParts(child->gameObject(), copy);
        copy.SetActive(child->gameObject().activeSelf());
    }
}
}  // namespace

GameObject& Copy(const GameObject& source, Transform* parent) {
    BuildScope scope;  // the copies wake once their content is set
    GameObject& copy = GameObject::Create(source.name, parent);
    CopyParts(source, copy);
    copy.SetActive(true);
    return copy;
}

void ShowPart(GameObject& piece, const std::shared_ptr<Texture>& picture, const QuadUV& uv) {
    auto* renderer = piece.GetComponent<MeshRenderer>();
    if (!renderer) return;
    // The material is replaced before the picture is checked, so a piece without a valid picture
    // still has its own, untextured material.
    auto material = renderer->material ? std::make_shared<Material>(*renderer->material) : std::make_shared<Material>();
    material->texture = nullptr;
    renderer->material = material;
    if (!picture || !picture->image || !picture->image->Valid()) return;
    const Image& whole = *picture->image;
    // The range starts inverted, so the first corner sets both ends and the order of the corners
    // does not matter.
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (Vector2 c : uv) {
        u0 = std::min(u0, c.x), u1 = std::max(u1, c.x);
        v0 = std::min(v0, c.y), v1 = std::max(v1, c.y);
    }
    // Image rows run from the top, texture coordinates from the bottom.
    const int x0 = int(std::lround(u0 * float(whole.width))), x1 = int(std::lround(u1 * float(whole.width)));
    // Neighbours round their shared edge alike, so no pixels are lost or doubled: three rows of a
    // picture 100 high meet at 33 and 67, giving heights 33, 34 and 33. The top row has v from 2/3
    // to 1, hence y from 0 to 33.
    const int y0 = int(std::lround((1 - v1) * float(whole.height))), y1 = int(std::lround((1 - v0) * float(whole.height)));
    auto part = std::make_shared<Image>(Image::Filled(std::max(1, x1 - x0), std::max(1, y1 - y0)));
    for (int y = 0; y < part->height; ++y)
        for (int x = 0; x < part->width; ++x) part->Set(x, y, whole.Get(x0 + x, y0 + y));
    auto texture = std::make_shared<Texture>();
    texture->name = picture->name;
    texture->image = std::move(part);
    material->texture = std::move(texture);
}

}  // namespace PieceTemplate
