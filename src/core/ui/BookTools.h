#pragma once

#include <span>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Object.h"

namespace lumo {

class Animator;
class Toggle;

/// The picture books' tool set, which windows and home pages use too. A binding lives as long as its object.
namespace BookTools {

/// Runs `action` on a one-finger touch. `isAwake` first drops the earlier bindings and switches the trigger on.
void TriggerAddAction(ObjectRef obj, Action action, PointerEventType type = PointerEventType::Down,
                      bool isAwake = false);
/// The same with the press bounce (`isPlay`), after which the action runs, and the shared click.
void ButtonAddScaleAction(ObjectRef obj, Action action, PointerEventType type = PointerEventType::Down,
                          bool isPlay = true, bool playSound = true);
/// Bounces only if the toggle is on now.
void ButtonAddScaleAction(Ref<Toggle> toggle, Action action, PointerEventType type = PointerEventType::Down,
                          bool playSound = true);
Action ButtonActionAddScale(ObjectRef obj, Action action);

Ref<EventTrigger> AddTriggerComp(ObjectRef obj);
void setObjListEventTriggerEnable(std::span<const ObjectRef> objs, bool enabled);

/// Pulses about the present scale `count` times and restores it; -1 pulses until the object is hidden. Pulsed again
/// before it has ended, it pulses about the same scale, which the last pulse to end restores.
void ObjScaleAnim(ObjectRef obj, float minScale, float maxScale, float time, int count);
/// Stops every such pulse.
void StopScaleAnim();

/// Freezes the animators at and below `parentNode`, which may be null, and pauses all audio events.
void stopAllAnimAndSound(ObjectRef parentNode);
void resumeAllAnimAndSound(ObjectRef parentNode);
void setAllAnimSpeed(ObjectRef parentNode, float speed);
/// 0 without such an animator or clip.
float GetClipLength(Ref<Animator> animator, std::string_view clip);

/// A point between `insideRadius` and `insideRadius + radius` from `center`.
Vec2 RandomPos(Vec2 center, float insideRadius, float radius);
/// Seconds since 1970 on the user's wall clock.
std::int64_t getUnixtime();
void openSysSettingWnd();

}  // namespace BookTools
}  // namespace lumo
