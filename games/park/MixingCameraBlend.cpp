/*
 * Steps the blend value per frame, not per second, and passes it on as two camera weights.
 */
#include "games/park/MixingCameraBlend.h"

#include "engine/camera/MixingCamera.h"
#include "engine/core/Fields.h"

namespace Park {

void MixingCameraBlend::Update() {
    if (CurrentCamera == 1) {
        // Tested before the step, so from 20 by 0.5 it comes to rest at -0.5.
        if (CameraValue >= 0) CameraValue -= ChangeValue;
    } else if (CameraValue <= kRange) {
        CameraValue += ChangeValue;
    }
    if (!vcam) return;
    vcam->SetWeight(0, CameraValue);
    vcam->SetWeight(1, kRange - CameraValue);
}

void MixingCameraBlend::Publish(engine::Fields& f) const {
    f.Add("CameraValue", CameraValue);
    f.Add("CurrentCamera", CurrentCamera);
}

}  // namespace Park
