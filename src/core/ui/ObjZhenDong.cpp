/*
 * Pulls an object about its resting place frame by frame, then tweens it home. `startPos` links
 * the stages: it stays set through the return tween, so `settle` can snap the object home from
 * either stage.
 */
#include "core/ui/ObjZhenDong.h"

#include <algorithm>

#include "core/app/TimerMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(ObjZhenDong);

constexpr float kReturnTime = 0.05f;

void ObjZhenDong::fields(Fields& field) {
    field("fuDu", fuDu);
    field("speed", speed);
}

void ObjZhenDong::ObjShake(float time) {
    settle();  // Or a second shake would take a displaced position for home.
    m_shake = startRoutine(shake(time));
}

void ObjZhenDong::ObjShake(Owner owner, Action onComplete, float time) {
    ObjShake(time);
    // The callback hangs on the timer, not on the routine, which `onDisable` stops.
    TimerMgr::getInstance().AddTimerTask(owner, std::move(onComplete), time);
}

Routine ObjZhenDong::shake(float time) {
    const ObjectRef obj = object();
    startPos = obj->localPosition;
    Vec2 offset{0, 0};
    for (float elapsed = 0; elapsed < time; elapsed += Time::delta()) {
        const Vec2 pull = Random::insideUnitCircle() * fuDu * kPixelsPerUnit;
        // Covers a share of the gap: at speed 2 and a frame of 0.02 s, 4 %. The clamp keeps a long
        // frame from overshooting.
        offset += (pull - offset) * std::clamp(Time::delta() * speed, 0.f, 1.f);
        obj->localPosition = *startPos + offset;
        co_await nextFrame();
    }
    m_return = Tween::moveLocal(obj, *startPos, kReturnTime).onComplete(this, [this] { startPos.reset(); });
}

void ObjZhenDong::settle() {
    m_shake.stop();
    m_return.kill();
    if (startPos) object()->localPosition = *std::exchange(startPos, {});
}

}  // namespace lumo
