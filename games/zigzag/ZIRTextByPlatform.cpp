#include "games/zigzag/ZIRTextByPlatform.h"

#include "engine/platform/Application.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Zigzag {

void ZIRTextByPlatform::Start() {
    auto* label = GetComponent<ui::Label>();
    if (!label) return;
    switch (Application::platform()) {
        case RuntimePlatform::Desktop: label->text = computerText; break;
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhone: label->text = mobileText; break;
    }
}

}  // namespace Zigzag
