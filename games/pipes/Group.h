#pragma once
// A page of level buttons, and the indicator button that opens it.
#include "engine/core/Object.h"

namespace Pipes {

class Group : public engine::Component {
    ENGINE_TYPE(Group)
public:
    int Index = 0;   // 0-based page number
    void Publish(engine::Fields& f) const override { f.Add("Index", Index); }
};

class Pointer : public engine::Component {
    ENGINE_TYPE(Pointer)
public:
    Group* group = nullptr;   // its page
};

}  // namespace Pipes
