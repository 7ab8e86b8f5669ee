/*
 * One process-wide flag, true at first, which SetReachable overwrites.
 */
#include "engine/platform/Network.h"

namespace engine {

namespace {
bool g_reachable = true;
}

bool Network::reachable() { return g_reachable; }
void Network::SetReachable(bool on) { g_reachable = on; }

}  // namespace engine
