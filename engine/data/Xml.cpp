/*
 * Turns XML bytes into a tree of elements and back, using a pugixml document that lives only for
 * the call. Reading copies nodes recursively from the root element down; writing appends them in
 * the same order.
 */
#include "engine/data/Xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine {

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

// The returned reference holds until the next Add to the same parent, which may move its children.
XmlElement& XmlElement::Add(std::string childName, std::string childText) {
    children.push_back({std::move(childName), std::move(childText), {}});
    return children.back();
}

namespace {
bool Convert(const pugi::xml_node& node, XmlElement& out, int depth, std::string* error) {
    // The root is depth 1, so 32 levels pass and a 33rd is refused.
    if (depth > Xml::kMaxDepth) {
        if (error) *error = "document nested too deeply";
        return false;
    }
    out.name = node.name();
    for (pugi::xml_node child : node.children()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        // Pieces around child elements are joined: "a<b/>c" gives the text "ac".
        case pugi::node_cdata: out.text += child.value(); break;
        case pugi::node_element:
            out.children.emplace_back();
            if (!Convert(child, out.children.back(), depth + 1, error)) return false;
            break;
        default: break;
        }
    }
    return true;
}

void Emit(pugi::xml_node parent, const XmlElement& e) {
    pugi::xml_node node = parent.append_child(e.name.c_str());
    // Text goes before the children, wherever it stood in a parsed document.
    if (!e.text.empty()) node.append_child(pugi::node_pcdata).set_value(e.text.c_str());
    for (const auto& c : e.children) Emit(node, c);
}
}  // namespace

bool Xml::Parse(std::string_view bytes, XmlElement& root, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return false;
    }
    pugi::xml_node top = doc.document_element();
    if (!top) {
        if (error) *error = "no root element";
        return false;
    }
    // Replaced only once the bytes have parsed; after a depth refusal it holds the part converted
    // so far.
    root = {};
    return Convert(top, root, 1, error);
}

std::string Xml::Write(const XmlElement& root) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    Emit(doc, root);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace engine
