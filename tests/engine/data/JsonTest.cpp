// The JSON reader's caps: a document too long or nested too deep is refused with a
// message that says which limit it passed, before the parser sees it.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Json.h"

namespace engine {
namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, TheSizeAndDepthCapsRefuseADocumentWithAClearMessage) {
    const JsonLimits limits{100, 4};
    struct Case {
        const char* label;
        std::string text;
        bool accepted;
        const char* error;
    };
    const Case cases[] = {
        {"at the depth cap", Nested(4), true, ""},
        {"one level over", Nested(5), false, "nested deeper than 4 levels"},
        {"objects count as levels", R"({"a":{"b":{"c":{"d":{}}}}})", false, "nested deeper than 4 levels"},
        {"brackets inside strings do not count", R"(["[[[[[[", "{{{{{{"])", true, ""},
        {"an escaped quote does not end the string", R"(["\"[[[[[[\\", 1])", true, ""},
        {"at the size cap", "\"" + std::string(98, 'x') + "\"", true, ""},
        {"one byte over", "\"" + std::string(99, 'x') + "\"", false, "JSON document too large: 101 bytes (at most 100)"},
        {"unbalanced closers are the parser's to refuse", "]]]]]]", false, "parse error"},
    };
    for (const Case& c : cases) {
        Json doc;
        std::string error;
        EXPECT_EQ(Json::Parse(c.text, doc, &error, limits), c.accepted) << c.label << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.label << ": " << error;
        EXPECT_EQ(doc.IsMissing(), !c.accepted) << c.label;
    }
}

// A hostile document a million levels deep costs a scan, not a parse.
TEST(JsonTest, AVeryDeepDocumentIsRefusedUnderTheDefaultCaps) {
    Json doc;
    std::string error;
    EXPECT_FALSE(Json::Parse(Nested(1000000), doc, &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
