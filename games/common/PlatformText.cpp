/*
 * Chooses between two wordings by the platform found at run time; Android and IPhone share the
 * mobile one, and a null label is skipped.
 */
#include "games/common/PlatformText.h"

#include "engine/platform/Application.h"
#include "engine/ui/UI.h"

namespace PlatformText {

void Show(engine::ui::Label* label, const std::string& computer, const std::string& mobile) {
    if (!label) return;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Desktop: label->text = computer; break;
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::IPhone: label->text = mobile; break;
    }
}

}  // namespace PlatformText
