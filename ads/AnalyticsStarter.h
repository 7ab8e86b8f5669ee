#pragma once
// Starts an analytics session once per run, with the key of the app that is
// running: the first row of `titleKeys` whose title fragment the product name
// contains replaces the Android key set in the scene.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

class AnalyticsStarter : public engine::Component {
    ENGINE_TYPE(AnalyticsStarter)
public:
    // content
    std::string _iosApiKey, _androidApiKey;
    // Title fragment -> Android key (a setting; shipped empty).
    static inline std::vector<std::pair<std::string, std::string>> titleKeys;
    // state
    bool started = false;

    void Awake() override;
    // Writes `message` as an error when `condition` is false.
    static void Assert(bool condition, const std::string& message, const engine::Object* context = nullptr);
    static void AssertNull(const void*) {}
    void Publish(engine::Fields& f) const override;
};
