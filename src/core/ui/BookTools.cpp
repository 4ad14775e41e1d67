/*
 * Offers short calls for touch bindings, pulses, freezing and small helpers, most of which forward
 * to `UITools` or an engine service. The pulses are the part with state: each runs as a routine
 * owned by the `Pulses` singleton, calls `begin` before it scales the object and `end` when it
 * finishes. The two must stay paired, because the count between them decides who restores the
 * scale.
 */
#include "core/ui/BookTools.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/app/Singleton.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UITools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/base/Ranges.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Toggle.h"

namespace lumo {
namespace {

/// Owns the running pulses, so that they can be stopped together, and the scale at which each pulsing object rests.
/// A pulse begun while another runs on the same object pulses about that rest, not about a scale half-way through
/// the other, and only the last of them to end restores it: an object pulsed again and again keeps its size.
struct Pulses : Tracked, Singleton<Pulses> {
    struct Resting {
        ObjectRef obj;
        Vec2 scale;
        // The pulses now running on the object. With two of them it goes 1, 2, then 1 as the first
        // ends, and at 0 the entry is removed.
        int running = 0;
    };
    std::vector<Resting> resting;

    // Registers a pulse and returns the rest scale to pulse about. The object must exist, as its
    // scale is read if it has no entry yet.
    Vec2 begin(ObjectRef obj) {
        // Entries whose object has been destroyed are dropped here, since their pulses may never
        // get to remove them.
        std::erase_if(resting, [](const Resting& rest) { return !rest.obj; });
        for (Resting& rest : resting) {
            if (rest.obj != obj) continue;
            ++rest.running;
            return rest.scale;
        }
        return resting.emplace_back(Resting{obj, obj->localScale, 1}).scale;
    }

    /// Whether no other pulse runs on the object.
    bool end(ObjectRef obj) {
        const auto found = ranges::find_if(resting, [&](const Resting& rest) { return rest.obj == obj; });
        // An object without an entry has no pulse left to wait for.
        if (found == resting.end()) return true;
        if (--found->running > 0) return false;
        resting.erase(found);
        return true;
    }
};

// Each pulse scales up and back down in `time` seconds each, so three pulses of 0.5 take 3 seconds
// and a frame. Visibility is checked between pulses, so one that has begun runs to its end.
Routine IEObjScaleAnim(ObjectRef obj, float minScale, float maxScale, float time, int count) {
    const Vec2 start = Pulses::getInstance().begin(obj);
    for (int pulse = 0; count < 0 || pulse < count; ++pulse) {
        if (!obj || !obj->activeInHierarchy()) {
            Pulses::getInstance().end(obj);
            co_return;
        }
        for (const float scale : {maxScale, minScale}) {
            // The factors apply to the rest scale, not to the present one: a rest of 2 with 1.2
            // and 0.9 goes to 2.4, then 1.8, and does not drift. The object may have been
            // destroyed during the wait, hence the check.
            if (obj) Tween::scale(obj, start * scale, time);
            co_await seconds(time);
        }
    }
    // The last tween ends later in this frame than the wait does.
    co_await nextFrame();
    // `end` stands first so that the count falls even if the object has gone. While another pulse
    // runs, the scale is left to that one.
    if (Pulses::getInstance().end(obj) && obj) obj->localScale = start;
}

}  // namespace

void BookTools::TriggerAddAction(ObjectRef obj, Action action, PointerEventType type, bool isAwake) {
    if (isAwake) {
        // The trigger is added if the object has none, so this also works before the first
        // binding.
        const Ref<EventTrigger> trigger = AddTriggerComp(obj);
        trigger->clear();
        trigger->setEnabled(true);
    }
    UITools::TriggerAddAction(obj, std::move(action), {.type = type, .sound = false});
}

void BookTools::ButtonAddScaleAction(ObjectRef obj, Action action, PointerEventType type, bool isPlay, bool playSound) {
    UITools::TriggerAddAction(obj, std::move(action), {.type = type, .sound = playSound, .autoScale = isPlay});
}

void BookTools::ButtonAddScaleAction(Ref<Toggle> toggle, Action action, PointerEventType type, bool playSound) {
    // The toggle is read once, when the action is bound; flipping it later does not change whether
    // it bounces.
    ButtonAddScaleAction(toggle->object(), std::move(action), type, toggle->isOn(), playSound);
}

Action BookTools::ButtonActionAddScale(ObjectRef obj, Action action) {
    return UITools::ButtonActionAddScale(obj, std::move(action));
}

Ref<EventTrigger> BookTools::AddTriggerComp(ObjectRef obj) {
    return obj->getOrAdd<EventTrigger>();
}

void BookTools::setObjListEventTriggerEnable(std::span<const ObjectRef> objs, bool enabled) {
    for (const ObjectRef& obj : objs) UITools::enableInput(obj, enabled);
}

void BookTools::ObjScaleAnim(ObjectRef obj, float minScale, float maxScale, float time, int count) {
    // Naming the singleton as owner is what lets `StopScaleAnim` find all pulses at once.
    Routines::start(&Pulses::getInstance(), IEObjScaleAnim(obj, minScale, maxScale, time, count));
}

void BookTools::StopScaleAnim() {
    Routines::stopAllOf(&Pulses::getInstance());
    // A stopped routine never reaches its `end`. Were its entry kept, the count would not return
    // to 0 and no later pulse on that object would restore the scale.
    Pulses::getInstance().resting.clear();
}

void BookTools::stopAllAnimAndSound(ObjectRef parentNode) {
    setAllAnimSpeed(parentNode, 0);
    // This pauses the events of `SoundManager` only; sounds started through `AAudioMgr` are not in
    // its map.
    SoundManager::Ins->PauseAll();
}

void BookTools::resumeAllAnimAndSound(ObjectRef parentNode) {
    // Every animator gets speed 1, whatever speed it had before the freeze.
    setAllAnimSpeed(parentNode, 1);
    SoundManager::Ins->GoOnAll();
}

void BookTools::setAllAnimSpeed(ObjectRef parentNode, float speed) {
    if (!parentNode) return;
    for (const Ref<Animator>& animator : parentNode->components<Animator>(true)) animator->speed = speed;
}

float BookTools::GetClipLength(Ref<Animator> animator, std::string_view clip) {
    return UITools::getAnimDuration(animator, clip);
}

Vec2 BookTools::RandomPos(Vec2 center, float insideRadius, float radius) {
    // A random point in a disc gives both the direction and the extra distance. With radii 100 and
    // 50, a unit point (0.6, 0) becomes (30, 0) and lands 130 from the centre.
    const Vec2 point = Random::insideUnitCircle() * radius;
    const float distance = glm::length(point);
    // A point almost at the middle has no usable direction, and dividing by its length could give
    // an invalid position, so the centre itself is returned.
    return distance > 1e-5f ? center + point / distance * (insideRadius + distance) : center;
}

std::int64_t BookTools::getUnixtime() {
    return Engine::get().platform().clock().localSeconds();
}

void BookTools::openSysSettingWnd() {
    AlertWndMgr::getInstance().showWnd(AlertWndMgr::SYSSETTING_WND);
}

}  // namespace lumo
