#pragma once
// The back key: closes every open dialog of the screen ("PauseDialog" by
// resuming play, the extra-time and no-connection dialogs by their own buttons'
// operations); with none open it runs `escapeEvent`.
#include <functional>

#include "engine/core/Object.h"

namespace Pipes {

class EscapeEvent : public engine::Component {
    ENGINE_TYPE(EscapeEvent)
public:
    std::function<void()> escapeEvent;   // what the back key does with no dialog open
    void Update() override;
};

}  // namespace Pipes
