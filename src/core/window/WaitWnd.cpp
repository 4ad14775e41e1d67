#include "core/window/WaitWnd.h"

#include <algorithm>
#include <cmath>

#include "core/sound/AAudioMgr.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"
#include "engine/input/PointerHandler.h"

namespace lumo {
namespace {

/// Of the whole bar a second, so that a jump is seen to fill rather than flicker; faster once all is here.
constexpr float kFillPace = 0.8f;
constexpr float kLastFillPace = 3;
/// A wait that goes on is answered by a line now and then, never more often.
constexpr float kRemindEvery = 25;
constexpr float kCheerTime = 0.9f;
constexpr float kShrinkTime = 0.25f;

const std::string kGreeting = "audio/comm/waitPages";
const std::string kReminder = "audio/comm/waitLonger";

/// The bar's front, in the fill's pixels from its middle.
constexpr float kBarHalf = 400;

float fractionOf(const std::function<float()>& progress) {
    const float fraction = progress();
    return std::isfinite(fraction) ? std::clamp(fraction, 0.f, 1.f) : 0;
}

}  // namespace

void WaitWnd::initSelf() {
    // A child's tap is answered, though it changes nothing.
    BookTools::TriggerAddAction(child("bg"), [this] {
        if (m_closing) return;
        child("bg/cast")->component<Skeleton>()->play("giggle");
        AAudioMgr::getInstance().playSound("audio/anim/common.pop");
    });
    child("bg/cast")->component<Skeleton>()->onComplete.connect(this, [this] {
        if (!m_closing) child("bg/cast")->component<Skeleton>()->play("idle", true);
    });
    child("bg")->setScale(0.6f);
    Tween::scale(child("bg"), 1, 0.35f).ease(Ease::OutBack);
    speak(kGreeting);
    startRoutine(remind());
}

void WaitWnd::setWait(Wait wait) {
    m_wait = std::move(wait);
    m_target = fractionOf(m_wait.progress);
    if (m_closing) {
        // More is wanted after all: the picture waits again, from where it stands.
        m_closing.stop();
        m_closing = {};
        Tween::killAll(child("bg"));
        child("bg")->setScale(1);
        Tween::killAll(child("WndBgMask"));
        child("WndBgMask")->color.a = 1;
        child("bg/cast")->component<Skeleton>()->play("idle", true);
    } else if (m_shown == 0) {
        m_shown = m_target;
    }
    show(m_shown);
}

void WaitWnd::onUpdate() {
    // The page it waited for has gone, and nobody is left to go on.
    if (!m_wait.owner) return AlertWndMgr::getInstance().closeWnd(getName());
    if (!m_closing) {
        m_target = fractionOf(m_wait.progress);
        if (m_wait.arrived()) m_closing = startRoutine(cheerAndGo(std::exchange(m_wait, {m_wait.owner})));
    }
    const float step = (m_closing ? kLastFillPace : kFillPace) * Time::delta();
    m_shown = std::clamp(m_target, m_shown - step, m_shown + step);
    show(m_shown);
}

void WaitWnd::show(float fraction) {
    child("bg/book/fill")->getOrAdd<Wipe>()->hidden.w = 1 - fraction;
    child("bg/bar/fill")->getOrAdd<Wipe>()->hidden.z = 1 - fraction;
    child("bg/bar/front")->localPosition.x = (fraction * 2 - 1) * kBarHalf;
}

Routine WaitWnd::cheerAndGo(Wait done) {
    m_target = 1;
    child("bg/cast")->component<Skeleton>()->play("done");
    AAudioMgr::getInstance().playSound("audio/anim/common.sparkle");
    co_await seconds(kCheerTime);
    Tween::scale(child("bg"), 0, kShrinkTime).ease(Ease::InQuad);
    Tween::fade(child("WndBgMask"), 0, kShrinkTime);
    co_await seconds(kShrinkTime);
    // The window goes before the page goes on, so that what `then` opens comes up free of it.
    AlertWndMgr::getInstance().closeWnd(getName());
    if (done.owner && done.then) done.then();
}

Routine WaitWnd::remind() {
    for (;;) {
        co_await seconds(kRemindEvery);
        if (!m_closing) speak(kReminder);
    }
}

void openWaitWnd(Owner owner, std::function<float()> progress, std::function<bool()> arrived, Action then) {
    AlertWndMgr& windows = AlertWndMgr::getInstance();
    ObjectRef open = windows.getWndObjByName(AlertWndMgr::WAIT_WND);
    if (!open) {
        if (!owner) return;
        if (arrived()) {
            if (then) then();
            return;
        }
        open = windows.showWnd(AlertWndMgr::WAIT_WND);
        if (!open) return;
    }
    open->component<WaitWnd>()->setWait({owner, std::move(progress), std::move(arrived), std::move(then)});
}

}  // namespace lumo
