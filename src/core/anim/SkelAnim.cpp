/*
 * Wraps a skeleton so that a one-shot can hold input while it runs and report its end once. An
 * init method binds the skeleton and its signals, and `play` records the clip, callback and lock.
 * `onPlayOver` then undoes them in a fixed order. Completion, reloading, hiding, stopping and the
 * stall watch all release the lock through `clearInputState`, which also lets refused callbacks
 * go.
 */
#include "core/anim/SkelAnim.h"

#include "core/app/TimerMgr.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/anim/Skeleton.h"

namespace lumo {

void SkelAnim::initFlash(ObjectRef obj, const std::string& animPath) {
    if (animPath.empty()) return Log::error("qvtest initFlash: the animation path must be given");
    init(obj);
    obj->setActive(false);
    reloadAnim(animPath);
}

void SkelAnim::init(ObjectRef obj) {
    // A skeleton that the layout has left here only stood in for this one.
    if (const Ref<Skeleton> standIn = obj->component<Skeleton>()) {
        standIn->destroy();
        obj->destroyChildren();
    }
    if (m_objSon) m_objSon->destroy();
    m_objSon = Object::create("animObj", obj);
    bind(obj, m_objSon->add<Skeleton>());
}

void SkelAnim::initSmooth(ObjectRef obj) {
    obj->setActive(false);
    const Ref<Skeleton> skeleton = obj->component<Skeleton>();
    if (!skeleton) return Log::error("qvtest initEvent failed: no skeleton on " + obj->path());
    bind(obj, skeleton);
}

void SkelAnim::bind(ObjectRef obj, Ref<Skeleton> skeleton) {
    clearInputState();
    m_playingOnce = false;
    m_obj = obj;
    UIMgr::getInstance().tieToPage(*this, obj);
    // Binding the same skeleton again, as a second `initSmooth` does, must not connect twice, or
    // each event would play its sound twice.
    if (skeleton == m_sg) return;
    m_sg = skeleton;
    m_sg->onComplete.connect(this, [this] { onPlayOver(); });
    m_sg->onEvent.connect(this, [](const std::string&, const std::string& soundKey) {
        if (!soundKey.empty()) AAudioMgr::getInstance().playSound(soundKey);
    });
}

void SkelAnim::reloadAnim(const std::string& animPath) {
    clearInputState();
    // This drops the callback: `onPlayOver` returns early without the flag, and the next `play`
    // overwrites the stored action.
    m_playingOnce = false;
    if (!m_sg->load(animPath)) Log::error("SkelAnim 该路径无法找到动画资源:" + animPath);
}

void SkelAnim::play(const std::string& animName, Action onComplete, bool unableInput, bool loop) {
    // The handle doubles as the sign of a locking one-shot. Loops and unlocked clips hold none, so
    // a new clip simply replaces them, along with their callback.
    if (m_inputHandle) {
        Log::error("qvtest disable input anim=" + m_animName + " is playing, can not play cur anim=" + animName);
        m_refused.push_back(std::move(onComplete));
        return;
    }

    m_obj->setActive(true);
    const std::vector<std::string> names = m_sg->clipNames();
    const std::string name = animName.empty() && !names.empty() ? names.front() : animName;
    if (!m_sg->play(name, loop)) {
        Log::error("qvtest can not find animName=" + name + " in anim=" + m_sg->key());
        return callNextFrame(std::move(onComplete));
    }
    // Undoes an earlier `stop`. At time scale 0 the new clip would stand still and the watch would
    // give up its lock.
    resume();
    m_animName = name;
    m_playingOnce = !loop;
    m_playOverAction = std::move(onComplete);
    // A loop has no end at which to return input, so it takes no lock even when asked to.
    if (unableInput && !loop) lockInput();
}

void SkelAnim::lockInput() {
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    m_lockWatch = Routines::start(this, releaseLockWhenStalled());
}

// A clip that cannot reach its end must not keep the child waiting for it.
Routine SkelAnim::releaseLockWhenStalled() {
    // Waits for the skeleton to go, to stop running or to be frozen; in these cases no completion
    // can be relied on to release the lock.
    co_await until([this] { return !m_sg || !m_sg->running() || m_sg->timeScale == 0; });
    clearInputState();
}

void SkelAnim::clearInputState() {
    if (!m_inputHandle) return;
    m_lockWatch.stop();
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    // Refused callbacks go through the timer, so they run after the finished clip's own callback,
    // which `onPlayOver` calls directly.
    for (Action& refused : std::exchange(m_refused, {})) callNextFrame(std::move(refused));
}

void SkelAnim::callNextFrame(Action action) {
    if (action) TimerMgr::getInstance().AddTimerTask(this, std::move(action), 0);
}

void SkelAnim::onPlayOver() {
    // The lock goes first because `onComplete` may call `play`, which refuses while the handle is
    // held.
    clearInputState();
    // The flag is false for a loop, so its completions change nothing here.
    if (!m_playingOnce || !m_obj->activeSelf()) return;
    m_playingOnce = false;
    m_obj->setActive(false);
    // Moved out first: it may play the next clip, or destroy this wrapper.
    if (const Action onComplete = std::exchange(m_playOverAction, {})) onComplete();
}

void SkelAnim::setActive(bool active) {
    m_obj->setActive(active);
    // Showing the object again does not take the lock back.
    if (!active) clearInputState();
}

float SkelAnim::getAnimDuration(const std::string& animName) const {
    if (findAnim(animName)) return m_sg->duration(animName);
    Log::error("qvtest can not find animName=" + animName + " in anim=" + m_sg->key());
    return 0;
}

bool SkelAnim::findAnim(const std::string& animName) const {
    return m_sg && m_sg->hasClip(animName);
}

void SkelAnim::stop() {
    m_sg->timeScale = 0;
    clearInputState();
}

void SkelAnim::resume() {
    m_sg->timeScale = 1;
}

void SkelAnim::setSkin(const std::string& skinName) {
    m_sg->setSkin(skinName);
}

}  // namespace lumo
