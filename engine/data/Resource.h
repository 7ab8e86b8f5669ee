#pragma once
// The base of everything found by resource path (see Resources.h): a name and a
// virtual destructor, so one table can hold textures, materials, clips and texts.
#include <string>

namespace engine {

// Any resource.
class Resource {
public:
    virtual ~Resource() = default;
    std::string name;
};

}  // namespace engine
