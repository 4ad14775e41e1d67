#pragma once

#include "engine/physics/Physics.h"

namespace lumo {

enum class DragState { Ones, Realy, Ing, Disable };

/// On a dragged piece with a collider: tells the page what the piece lies over when it is dropped.
class DragCollider : public ContactListener {
public:
    ObjectRef now_collider;

    void onContactEnter(ObjectRef other) override { now_collider = other; }
    void onContactStay(ObjectRef other) override { now_collider = other; }
    void onContactExit(ObjectRef other) override;
};

}  // namespace lumo
