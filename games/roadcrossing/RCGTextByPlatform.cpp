#include "games/roadcrossing/RCGTextByPlatform.h"

#include "engine/platform/Application.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace RoadCrossing {

void RCGTextByPlatform::Start() {
    auto* label = GetComponent<ui::Label>();
    if (!label) return;
    switch (Application::platform()) {
        case RuntimePlatform::Desktop: label->text = computerText; break;
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhone: label->text = mobileText; break;
    }
}

}  // namespace RoadCrossing
