/*
 * Parses JSON text with nlohmann::json and serves it through light views. A successful parse puts
 * the value tree in one shared Document; each view holds a share of it, a pointer to its node and
 * the path that led there. Lookups return further views of the same tree, copying no values, and
 * the typed reads check the node's type, using the path in their error text. Failed lookups give a
 * null node instead of throwing, so chained lookups need no checks in between.
 */
#include "engine/data/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {

struct Json::Document {
    nlohmann::json root;
};

namespace {
using Value = nlohmann::json;

// The header keeps nodes as void pointers so that its users need not include nlohmann; this
// restores the type, and null stays null.
const Value* Node(const void* p) { return static_cast<const Value*>(p); }

const char* KindName(const Value* v) {
    if (!v) return "nothing";
    switch (v->type()) {
        case Value::value_t::null: return "null";
        case Value::value_t::boolean: return "a boolean";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float: return "a number";
        case Value::value_t::string: return "a string";
        case Value::value_t::array: return "an array";
        case Value::value_t::object: return "an object";
        default: return "another kind of value";
    }
}

std::string Where(const std::string& path) { return path.empty() ? "document" : path; }

// True when no array or object in `text` sits deeper than `maxDepth` (brackets inside strings
// do not count). Malformed text passes here and fails in the parser.
bool WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so a \" does not end the string and expose later
            // brackets to the count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 1, "[[1]]" is refused at the second bracket, where depth becomes 2.
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}
}  // namespace

bool Json::Parse(std::string_view text, Json& out, std::string* error, const JsonLimits& limits) {
    // Reset first, so every refusal below leaves a Missing view rather than the previous document.
    out = Json();
    if (text.size() > limits.maxBytes) {
        if (error)
            *error = "JSON document too large: " + std::to_string(text.size()) + " bytes (at most " +
                     std::to_string(limits.maxBytes) + ")";
        return false;
    }
    if (!WithinDepth(text, limits.maxDepth)) {
        if (error) *error = "JSON document nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return false;
    }
    auto doc = std::make_shared<Document>();
    try {
        doc->root = Value::parse(text.begin(), text.end());
    } catch (const Value::exception& e) {
        if (error) *error = e.what();
        out = Json();
        return false;
    }
    out._doc = doc;
    // The node lies inside the Document that _doc keeps alive, so a child view outlives its parent
    // view.
    out._node = &doc->root;
    out._path.clear();
    return true;
}

Json::Kind Json::kind() const {
    const Value* v = Node(_node);
    if (!v) return Kind::Missing;
    switch (v->type()) {
        case Value::value_t::null: return Kind::Null;
        case Value::value_t::boolean: return Kind::Bool;
        case Value::value_t::string: return Kind::String;
        case Value::value_t::array: return Kind::Array;
        case Value::value_t::object: return Kind::Object;
        default: return Kind::Number;
    }
}

Json Json::operator[](std::string_view key) const {
    Json child;
    child._doc = _doc;
    // The path grows even when the lookup fails, so a later read can name the absent place, as in
    // "games[2].icon".
    child._path = _path.empty() ? std::string(key) : _path + "." + std::string(key);
    const Value* v = Node(_node);
    if (v && v->is_object()) {
        auto it = v->find(key);
        if (it != v->end()) child._node = &*it;
    }
    return child;
}

Json Json::operator[](std::size_t index) const {
    Json child;
    child._doc = _doc;
    child._path = _path + "[" + std::to_string(index) + "]";
    const Value* v = Node(_node);
    // The bounds check must come first: nlohmann's const operator[] does not check the index.
    if (v && v->is_array() && index < v->size()) child._node = &(*v)[index];
    return child;
}

std::size_t Json::size() const {
    const Value* v = Node(_node);
    // The type test matters because nlohmann reports size 1 for a plain number or string.
    return v && (v->is_array() || v->is_object()) ? v->size() : 0;
}

bool Json::GetInt(int& out, std::string* error) const {
    const Value* v = Node(_node);
    // True for signed and unsigned integers but not for floats, so 2.0 is refused; `out` is
    // written only on success.
    if (v && v->is_number_integer()) {
        // Clamps large unsigned values, which would otherwise wrap: 18446744073709551615 would
        // turn into -1 and pass the range test below.
        std::int64_t n = v->is_number_unsigned() && v->get<std::uint64_t>() > std::uint64_t(INT64_MAX)
                             ? INT64_MAX
                             : v->get<std::int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) {
            out = int(n);
            return true;
        }
        if (error) *error = Where(_path) + ": the number does not fit 32 bits";
        return false;
    }
    if (error) *error = Where(_path) + ": expected a whole number, found " + KindName(v);
    return false;
}

bool Json::GetString(std::string& out, std::string* error) const {
    const Value* v = Node(_node);
    if (v && v->is_string()) {
        out = v->get<std::string>();
        return true;
    }
    if (error) *error = Where(_path) + ": expected a string, found " + KindName(v);
    return false;
}

}  // namespace engine
