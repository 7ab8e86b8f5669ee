// The libFuzzer entry point of one harness, chosen when it is built: CHATTY_FUZZ_TARGET names
// an entry of fuzz::kTargets. A loader that misbehaves without crashing aborts here.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzTargets.h"

namespace {
const fuzz::Target& Chosen() {
    for (const fuzz::Target& t : fuzz::kTargets)
        if (std::strcmp(t.name, CHATTY_FUZZ_TARGET) == 0) return t;
    std::fprintf(stderr, "no fuzz target %s\n", CHATTY_FUZZ_TARGET);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target& target = Chosen();
    std::string problem = target.run(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", target.name, problem.c_str());
        std::abort();
    }
    return 0;
}
