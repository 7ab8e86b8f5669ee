#pragma once
// Became-visible and became-invisible calls. A component that also derives
// from VisibilityListener hears when its object's renderers (MeshRenderer,
// SpriteRenderer) start or stop being seen by any camera: at the end of each
// frame, headless too. "Seen" means drawn and enabled on an active object, on
// a layer a camera draws, and inside that camera's view (by a ball around the
// shape). Switching the renderer off or leaving every view makes it invisible.
//
//   class Block : public engine::Component, public engine::VisibilityListener {
//       void OnBecameInvisible() override { BlockIsDestroyed = true; }
//   };
namespace engine {

class VisibilityListener {
public:
    VisibilityListener();
    virtual ~VisibilityListener();
    VisibilityListener(const VisibilityListener&) = delete;
    VisibilityListener& operator=(const VisibilityListener&) = delete;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    // Whether a camera saw its renderers at the last frame's end.
    bool isVisible() const { return _visible; }

private:
    friend struct VisibilityPass;
    bool _visible = false;
};

}  // namespace engine
