// Every committed fuzzing input (fuzz/corpus/NAME/*) goes through its harness's function in
// the ordinary test run, so an input that once crashed a loader or broke one of its checks
// stays mended. New crash inputs are added to the corpus folder as they are fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzCorpus, EveryCommittedInputPassesItsHarness) {
    engine::RuntimeOptions options;
    options.seed = 1;
    engine::Runtime::Start(options);  // no data folder: stored files stay in memory, as in the fuzzers
    for (const fuzz::Target& target : fuzz::kTargets) {
        fs::path folder = fs::path(CHATTY_SOURCE_DIR) / "fuzz" / "corpus" / target.name;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        int files = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(target.run(bytes.data(), bytes.size()), "") << entry.path();
            ++files;
        }
        EXPECT_GT(files, 0) << "an empty corpus for " << target.name;
    }
    engine::Runtime::Shutdown();
}

}  // namespace
