#pragma once
// The time bar: empties over 4T and drops a star at T, 2T and 4T used; past
// 4T it ends play once and, 2 s later, sends `finishCallBack` to its holder.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace Pipes {

class Progress : public engine::Component {
    ENGINE_TYPE(Progress)
public:
    // content
    std::string starOff, starOn;                         // star pictures
    std::array<engine::ui::Image*, 3> levelStars{};      // index 0 drops first
    engine::ui::FilledImage* fill = nullptr;             // the bar
    engine::Component* finishCallBackHolder = nullptr;
    std::string finishCallBack;                          // message sent when the time is up
    // The push and the twist act once, as impulses on a unit mass: the copy leaves at (40, 400)
    // canvas units per second and spins at 360 degrees per second while gravity pulls it down.
    float starForce[2] = {40, 400};                      // push on a dropped star, canvas units per second
    float starTorque = 360;                              // twist, degrees per second
    float starGravity = -1800;                           // canvas units per second squared
    // state
    std::array<bool, 3> dropedStar{};
    int starsCount = 3;
    static inline Progress* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetProgress(float currentTime);
    void SetUIThreeStars();
    void SetUITwoStars();
    void SetUIOneStar();
    void SetUIZeroStars();
    void DropFirstStar() { Drop(0); }
    void DropSecondStar() { Drop(1); }
    void DropThirdStar() { Drop(2); }
    void DropStarEffect(engine::ui::Image* star);
    void FinishCallBack();
    void Publish(engine::Fields& f) const override;

private:
    void Drop(int i);
    void SetStars(int on);
};

}  // namespace Pipes
