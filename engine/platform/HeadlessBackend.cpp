// The headless backend: the same frame loop as the window, with no window. Input
// comes from InputFeed (the driver or a test) and frames are one frame time each.
#include "engine/platform/Platform.h"

namespace engine {

namespace {
class HeadlessBackend : public Backend {
public:
    bool Open(const BackendOptions& options) override {
        _frameTime = options.frameTime > 0 ? options.frameTime : 1.0 / 60;
        return true;
    }
    bool PumpEvents() override { return true; }
    void Present() override {}
    double NextFrameSeconds() override { return _frameTime; }
    void Close() override {}

private:
    double _frameTime = 1.0 / 60;
};
}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace engine
