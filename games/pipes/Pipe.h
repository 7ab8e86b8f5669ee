#pragma once
// A piece placed in a cell. A tap turns its openings a quarter clockwise at
// once; the piece jumps to `clickScale` and eases back while its rotation eases
// to the target. Its picture is the kind's, or the "connected" one while the
// flow reaches it, drawn turned as the piece turns.
#include <string>

#include "engine/core/Object.h"
#include "games/pipes/PipesManager.h"

namespace Pipes {

class Pipe : public engine::Component {
    ENGINE_TYPE(Pipe)
public:
    using Path = PipesManager::Pipe::Path;
    // state: current openings, turned with the piece
    Path leftPath, topPath, rightPath, bottomPath;
    std::string normalSprite, connectSprite;     // the two pictures (from the kind)
    engine::Quaternion targetRotation;           // where the turn is heading
    engine::Vector3 clickScale{1.5f, 1.5f, 1};   // scale a tap jumps to
    float lerpSpeed = 10;                        // easing speed of scale and rotation
    engine::Vector3 tempVector;
    engine::Vector3 initialScale{1, 1, 1};
    bool lockSprite = false;                     // the picture never changes (sources)
    static inline bool tempLeftEnabled = false, tempTopEnabled = false, tempRightEnabled = false,
                       tempBottomEnabled = false;

    void Init();
    void Update() override;
    // A tap: jump, turn the openings, finish an earlier turn, aim the next.
    void DelayedRotation();
    void RotatePaths();
    // The target a quarter turn clockwise from the current rotation.
    engine::Quaternion GetClockWiseRotation() const;
    void SetClickScale();
    void SetConnectSprite();
    void SetNormalSprite();
    bool connected() const { return _connected; }
    // The openings as bits: left 1, top 2, right 4, bottom 8.
    int openings() const;
    void Publish(engine::Fields& f) const override;

private:
    void ShowPicture();
    bool _connected = false;
};

}  // namespace Pipes
