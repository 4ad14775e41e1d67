#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Object.h"

namespace lumo {

class Animator;

/// How `UITools::TriggerAddAction` binds: `{.sound = false, .autoScale = true}`.
struct TriggerOptions {
    PointerEventType type = PointerEventType::Down;
    /// The shared click.
    bool sound = true;
    /// The press bounce, after which the action runs.
    bool autoScale = false;
    /// The seconds that each half of the bounce takes, and its peak.
    float minScale = 0.3f;
    float maxScale = 1.1f;
    /// Takes the touch in place of the object that bounces.
    ObjectRef clickObj;
};

/// Helpers for the main book's pages and widgets.
namespace UITools {

/// Depth first. A name that is not found is logged.
ObjectRef FindObjectInChild(ObjectRef parent, std::string_view childName, bool findInactive = true);

/// Runs `action` on a one-finger touch for as long as the object lives. Earlier bindings stay.
void TriggerAddAction(ObjectRef obj, Action action, const TriggerOptions& options = {});
/// `action` after the press bounce, during which the scene's input is off.
Action ButtonActionAddScale(ObjectRef obj, Action action, float minScale = 0.3f, float maxScale = 1.1f);
/// Switches the bindings of this one object.
void enableInput(ObjectRef obj, bool enabled);

/// Pulses about the present scale, `loops` times (-1 is forever). `Tween::killAll` stops it, by object or by `id`.
void autoScale(ObjectRef obj, float scaleMin, float scaleMax, float time, int loops = -1, std::string_view id = "");
/// Swells and settles within `time`, `loops` times. `onComplete` dies with the object.
void playScale(ObjectRef obj, float scaleMax, float time, int loops = 1, Action onComplete = {});

/// Shows that picture at its own size, if the object has an `Image`.
void setImage(ObjectRef obj, std::string_view imgPath);
/// 0 without such an animator or clip.
float getAnimDuration(Ref<Animator> animator, std::string_view clip);

/// Whether a screen point lies strictly inside the object's box. A positive `area` width or height, in design pixels,
/// replaces the box's own.
bool pointInObject(Vec2 screenPoint, ObjectRef obj, Vec2 area = {0, 0});

}  // namespace UITools
}  // namespace lumo
