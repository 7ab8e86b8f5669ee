#pragma once
// The panda's home: the common home with its menu, plus the panda's dance and
// fight buttons, the limb-dragging tutorial's pointing hand and tip, the
// panda's rag-doll body on the layer "Puppet", the drag handle, and the ground
// it falls on and walks back across.
namespace PandaHome {

// The tutorial's tips, one per limb, in the order the limbs are dragged.
inline constexpr const char* Tips[4] = {"Drag my left hand!", "Now my right hand!", "Drag my left foot!",
                                        "Last one: my right foot!"};

void Build();

}  // namespace PandaHome
