/*
 * Short sequences that pages share: a clip that settles into an idle loop, a cue timed against a
 * clip, and a wait or spoken line that holds input. The locked variants take the lock when they
 * are called and pass its release on as the timer's or the sound's completion callback.
 */
#include "book/kit/Kit.h"

#include "core/app/TimerMgr.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/ObjZhenDong.h"
#include "engine/scene/Object.h"

namespace lumo::Kit {
namespace {

constexpr float kEarlyCueLead = 1;

/// Locks input now; the result gives it back and runs `then`.
Action lockUntilCalled(Owner owner, Action then) {
    // The capture itself disables input, so the lock is held before the timer or sound starts.
    // Input returns before `then`, which may therefore start another locked step.
    return [handle = GameApp::getInstance()->disableInput(owner), then = std::move(then)] {
        GameApp::getInstance()->enableInput(handle);
        if (then) then();
    };
}

}  // namespace

void playThenLoop(SkelAnim& anim, const std::string& clip, const std::string& idle, Action then) {
    anim.play(clip, [&anim, idle, then = std::move(then)] {
        // The finished one-shot has hidden its object; the loop shows it again before `then` runs.
        // `anim` is held by reference and must outlive the clip.
        anim.playLoop(idle);
        if (then) then();
    });
}

void loopOr(SkelAnim& anim, const std::string& clip, const std::string& fallback) {
    anim.playLoop(anim.findAnim(clip) ? clip : fallback);
}

void earlyCue(SkelAnim& anim, const std::string& clip, Action cue) {
    const float length = anim.getAnimDuration(clip);
    // A clip of 3 s cues at 2 s, one of 0.6 s at 0.6 s.
    after(&anim, length < kEarlyCueLead ? length : length - kEarlyCueLead, std::move(cue));
}

void after(Owner owner, double delay, Action action) {
    TimerMgr::getInstance().AddTimerTask(owner, std::move(action), delay);
}

void afterLocked(Owner owner, double delay, Action action) {
    after(owner, delay, lockUntilCalled(owner, std::move(action)));
}

void playSound(const std::string& path) {
    AAudioMgr::getInstance().playSound(path);
}

void sayLocked(Owner owner, const std::string& path, Action then) {
    AAudioMgr::getInstance().playSound(path, AAudioMgr::SOUND_TYPE_ONLY, owner,
                                       lockUntilCalled(owner, std::move(then)));
}

void shakeAsWrong(ObjectRef obj) {
    SoundUtils::playAnswerError();
    obj->getOrAdd<ObjZhenDong>()->ObjShake();
}

}  // namespace lumo::Kit
