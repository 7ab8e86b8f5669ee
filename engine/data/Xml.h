#pragma once
// Reading and writing small XML documents as a tree of elements. An element
// has a name, its own text and its child elements (attributes, comments and
// processing instructions are not kept). Parse errors never escape as
// exceptions; a document nested deeper than `kMaxDepth` is refused.
//
//   engine::XmlElement root;
//   std::string error;
//   if (!engine::Xml::Parse(bytes, root, &error)) return Fail(error);
//   for (const auto& child : root.children) ... child.name ... child.text ...
//   std::string out = engine::Xml::Write(root);
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::string text;                    // the element's own character data
    std::vector<XmlElement> children;    // child elements in document order

    // The first child named `childName`, or nullptr.
    const XmlElement* Child(std::string_view childName) const;
    // Appends a child with `childName` and `childText`; returns it.
    XmlElement& Add(std::string childName, std::string childText = {});
};

class Xml {
public:
    static constexpr int kMaxDepth = 32;  // deeper documents are refused
    // Parses `bytes` into its root element; false and `error` set when it is not one well-formed document.
    static bool Parse(std::string_view bytes, XmlElement& root, std::string* error);
    // The document as UTF-8 text with an XML declaration, indented.
    static std::string Write(const XmlElement& root);
};

}  // namespace engine
