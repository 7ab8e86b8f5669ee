/*
 * Formats numbers to six significant digits, with negative zero shown as plain 0.
 */
#include "engine/core/Fields.h"

#include <cstdio>

namespace engine {

std::string Fields::Format(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

}  // namespace engine
