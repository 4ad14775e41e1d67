/*
 * Finds objects by name, binds touches to actions, plays scale tweens and tests screen points. A
 * binding made with `autoScale` has its action wrapped by `ButtonActionAddScale`, which turns
 * input off, plays the bounce and only then runs the action. `autoScale` and `playScale` take the
 * object's scale at the moment of the call as their base.
 */
#include "core/ui/UITools.h"

#include "core/app/GameApp.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/ResMgr.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

namespace lumo {

ObjectRef UITools::FindObjectInChild(ObjectRef parent, std::string_view childName, bool findInactive) {
    // A null parent or an empty name gives null without a log line.
    if (!parent || childName.empty()) return {};
    if (!findInactive && parent->name == childName) return parent;
    const ObjectRef found = parent->findDeep(childName, findInactive);
    if (!found) Log::error("没有在" + parent->name + "中找到" + std::string(childName) + "子物体！");
    return found;
}

void UITools::TriggerAddAction(ObjectRef obj, Action action, const TriggerOptions& options) {
    // The wrapped action only starts the bounce, so the click sounds at the touch while the
    // caller's action waits for the bounce to end.
    if (options.autoScale) action = ButtonActionAddScale(obj, std::move(action), options.minScale, options.maxScale);
    const ObjectRef receiver = options.clickObj ? options.clickObj : obj;
    receiver->getOrAdd<EventTrigger>()->add(options.type, obj, [action, sound = options.sound](const PointerEvent&) {
        if (Input::get().touchCount() > 1) return;
        if (action) action();
        if (sound) PublickSoundsController::Ins->PlayUserOnClick();
    });
}

Action UITools::ButtonActionAddScale(ObjectRef obj, Action action, float minScale, float maxScale) {
    return [=] {
        const Ref<GameApp> app = GameApp::getInstance();
        const InputHandle lock = app->disableInput(obj);
        // With the defaults the object reaches 1.1 after 0.3 s and is back at 1 after 0.6 s, which
        // is when the wait below ends.
        Tween::sequence(obj).append(Tween::scale(obj, maxScale, minScale)).append(Tween::scale(obj, 1, minScale));
        // Timed apart from the object's own tweens, which its page may kill meanwhile.
        Tween::wait(app, 2 * minScale).onComplete(obj, [=] {
            // Input returns before the action runs, so input that the action itself turns off
            // stays off.
            app->enableInput(lock);
            app->enableInput(true);
            if (action) action();
        });
    };
}

void UITools::enableInput(ObjectRef obj, bool enabled) {
    obj->getOrAdd<EventTrigger>()->setEnabled(enabled);
}

void UITools::autoScale(ObjectRef obj, float scaleMin, float scaleMax, float time, int loops, std::string_view id) {
    const Vec2 start = obj->localScale;
    // Runs once to reach the low end, so that the loop starts and ends there without a jump: from
    // scale 1 with 0.9 and 1.1 it goes 1 to 0.9, then 0.9 to 1.1 to 0.9 over and over. The loop
    // repeats the `id`, so it can be stopped by it in both stages.
    Tween::scale(obj, start * scaleMin, time).id(id).onComplete(obj, [=, id = std::string(id)] {
        Tween::sequence(obj)
            .append(Tween::scale(obj, start * scaleMax, time))
            .append(Tween::scale(obj, start * scaleMin, time))
            .loops(loops)
            .id(id);
    });
}

void UITools::playScale(ObjectRef obj, float scaleMax, float time, int loops, Action onComplete) {
    const Vec2 start = obj->localScale;
    const Tween bounce = Tween::sequence(obj)
                             .append(Tween::scale(obj, start * scaleMax, time / 2))
                             .append(Tween::scale(obj, start, time / 2))
                             .loops(loops);
    if (onComplete) bounce.onComplete(obj, std::move(onComplete));
}

void UITools::setImage(ObjectRef obj, std::string_view imgPath) {
    const Ref<Image> image = obj->component<Image>();
    if (!image) return;
    image->picture = ResMgr::loadRes(imgPath);
    // A missing picture still replaces the old one with null, but the object keeps its size.
    if (image->picture) image->setNativeSize();
}

float UITools::getAnimDuration(Ref<Animator> animator, std::string_view clip) {
    return animator ? animator->clipLength(clip) : 0;
}

bool UITools::pointInObject(Vec2 screenPoint, ObjectRef obj, Vec2 area) {
    const Rect box = obj->worldBox();
    // The box is in world units, so design pixels are divided down. Each axis falls back by
    // itself: an `area` of {200, 0} is 200 design pixels wide and as high as the box.
    const Vec2 size{area.x > 0 ? area.x / kPixelsPerUnit : box.size().x,
                    area.y > 0 ? area.y / kPixelsPerUnit : box.size().y};
    return Camera::main().worldToScreen(Rect::around(box.centre(), size)).contains(screenPoint);
}

}  // namespace lumo
