#pragma once

#include <string>
#include <vector>

#include "core/app/GameApp.h"

namespace lumo {

class Skeleton;

/// Plays one skeleton's clips on one object, speaks their lines, and keeps input off during a one-shot. A widget holds
/// it as a member; it expires with its page, and its callbacks with it.
class SkelAnim : public Tracked {
public:
    /// Hides `obj` and loads the skeleton onto a new child "animObj". Binding again replaces that child.
    void initFlash(ObjectRef obj, const std::string& animPath);
    /// The same without hiding or loading; `reloadAnim` follows.
    void init(ObjectRef obj);
    /// Hides `obj` and uses the skeleton that its layout has put on it.
    void initSmooth(ObjectRef obj);
    /// Changes the skeleton for the next `play`. A clip that is running is dropped with its lock and its callback.
    void reloadAnim(const std::string& animPath);

    /// Shows the object and plays a clip; the empty name is the first. When a one-shot ends, input comes back, the
    /// object is hidden, and then `onComplete` runs.
    ///
    /// A clip that is missing, or refused because a locking one-shot is running, is logged as an error. Its
    /// `onComplete` still runs: in the next frame, or after that one-shot.
    void play(const std::string& animName = "", Action onComplete = {}, bool unableInput = true, bool loop = false);
    void playLoop(const std::string& animName = "") { play(animName, {}, false, true); }
    /// Hiding releases the lock, and the clip does not complete while it is hidden.
    void setActive(bool active);

    /// In seconds.
    float getAnimDuration(const std::string& animName) const;
    bool findAnim(const std::string& animName) const;
    /// Freezes the clip, which releases its lock.
    void stop();
    void resume();
    /// Stays across reloads.
    void setSkin(const std::string& skinName);

    ObjectRef getObj() const { return m_obj; }

private:
    void bind(ObjectRef obj, Ref<Skeleton> skeleton);
    void lockInput();
    Routine releaseLockWhenStalled();
    void clearInputState();
    void onPlayOver();
    void callNextFrame(Action action);

    ObjectRef m_obj;
    ObjectRef m_objSon;
    Ref<Skeleton> m_sg;
    std::string m_animName;
    bool m_playingOnce = false;
    Action m_playOverAction;
    std::vector<Action> m_refused;
    InputHandle m_inputHandle;
    RoutineRef m_lockWatch;
};

}  // namespace lumo
