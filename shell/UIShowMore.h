#pragma once
// A prompt to look at one of the maker's other apps, shown when a story ends,
// paced so that it comes less and less often in a run.
#include <string>

#include "engine/core/Object.h"

class UIShowMore : public engine::Component {
    ENGINE_TYPE(UIShowMore)
public:
    static engine::Weak<UIShowMore> Instance;

    // content
    engine::GameObject* MorePanel = nullptr;        // the prompt
    std::string AppId = "com.chatty.puppy";        // the app its yes button opens

    UIShowMore();
    void Awake() override;
    // Counts a request and shows the prompt when it is due.
    void ShowMore();
    void ClickYes();
    void Later();
};
