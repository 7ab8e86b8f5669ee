#pragma once
// Whether the device can reach the network, as the game asks before offering
// something that needs it. Reachable unless a backend or the driver
// (`network on|off`) says otherwise.
namespace engine {

class Network {
public:
    // True when the network is reachable.
    static bool reachable();
    // Sets what `reachable` reports (backends, the driver, tests).
    static void SetReachable(bool on);
};

}  // namespace engine
