#pragma once

#include <optional>

#include "engine/anim/Tween.h"

namespace lumo {

/// Shakes its object, as after a wrong answer, and puts it back where it stood.
class ObjZhenDong : public Component {
public:
    void ObjShake(float time = 0.5f);
    /// `onComplete` runs after `time`, also if the object is hidden meanwhile.
    void ObjShake(Owner owner, Action onComplete, float time = 0.5f);

    /// How far it is pulled, in world units, and how quickly it follows.
    float fuDu = 1;
    float speed = 2;

    void fields(Fields& field) override;

private:
    void onDisable() override { settle(); }
    Routine shake(float time);
    void settle();

    /// Set while it is away from its place.
    std::optional<Vec2> startPos;
    RoutineRef m_shake;
    Tween m_return;
};

}  // namespace lumo
