#pragma once
// A start panel's hint worded for the device it runs on: a click on a computer,
// a tap on a phone (the zigzag runner's and the road crossing's "… TO START").
#include <string>

namespace engine::ui {
class Label;
}

namespace PlatformText {
// Sets `label` (when there is one) to `computer` on a desktop, else to `mobile`.
void Show(engine::ui::Label* label, const std::string& computer, const std::string& mobile);
}  // namespace PlatformText
