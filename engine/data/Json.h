#pragma once
// Reading JSON documents. A `Json` is a read-only view of one value inside a
// parsed document; looking up a member or an element that is not there gives a
// Missing value, and the typed reads say in their error text where the value
// sits and what was wrong ("games[2].icon: expected a string, found a number").
//
//   engine::Json doc;
//   std::string error;
//   if (!engine::Json::Parse(text, doc, &error)) return Warn(error);
//   int version;
//   if (!doc["Version"].GetInt(version, &error)) return Warn(error);
//   for (size_t i = 0; i < doc["games"].size(); ++i) ... doc["games"][i]["name"] ...
//
// Parse errors never escape as exceptions.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// What Parse accepts at most; a document beyond either is refused before it is parsed.
struct JsonLimits {
    std::size_t maxBytes = 4 * 1024 * 1024;  // length of the text
    int maxDepth = 64;                       // arrays and objects inside one another
};

class Json {
public:
    enum class Kind { Missing, Null, Bool, Number, String, Array, Object };

    // Parses `text`; false and `error` set (the parser's message, or which limit it passes) when
    // it is not one JSON value within `limits`.
    static bool Parse(std::string_view text, Json& out, std::string* error, const JsonLimits& limits = {});

    Kind kind() const;
    bool IsMissing() const { return kind() == Kind::Missing; }
    bool IsArray() const { return kind() == Kind::Array; }
    bool IsObject() const { return kind() == Kind::Object; }
    // Where this value sits in its document: "" for the whole, "games[2].name".
    const std::string& path() const { return _path; }

    // A member of an object; Missing when absent or when this is not an object.
    Json operator[](std::string_view key) const;
    // An element of an array; Missing when out of range or when this is not an array.
    Json operator[](std::size_t index) const;
    // Elements of an array or members of an object; 0 for anything else.
    std::size_t size() const;

    // A whole number that fits 32 bits; false and `error` set otherwise.
    bool GetInt(int& out, std::string* error) const;
    // A string; false and `error` set otherwise.
    bool GetString(std::string& out, std::string* error) const;

    Json() = default;

private:
    struct Document;
    std::shared_ptr<const Document> _doc;
    const void* _node = nullptr;  // a value inside _doc; null: Missing
    std::string _path;
};

}  // namespace engine
