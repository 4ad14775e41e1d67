#pragma once

#include <functional>

#include "core/window/BaseAlertWnd.h"

namespace lumo {

/// Covers everything while what a page needs is still on its way: the mascot waits by a book whose picture fills in
/// as the rest comes, and the window closes by itself once all is here. It stays above every other window.
class WaitWnd : public BaseAlertWnd {
public:
    struct Wait {
        Owner owner;
        /// From 0 to 1; it may stand still and then jump.
        std::function<float()> progress;
        std::function<bool()> arrived;
        Action then;
    };

    /// Takes the place of the wait it had, whose `then` is then never called.
    void setWait(Wait wait);

private:
    void initSelf() override;
    void onUpdate() override;
    void show(float fraction);
    Routine cheerAndGo(Wait done);
    Routine remind();

    Wait m_wait;
    /// What the picture shows, which follows the progress at a pace the eye can follow.
    float m_shown = 0;
    float m_target = 0;
    RoutineRef m_closing;
};

/// Shows the wait picture over everything, windows too, and takes every touch until `arrived()`; it shows `progress()`
/// meanwhile, polling both every frame. Then it closes and calls `then`, once. Called again while the picture shows,
/// the newer call takes the older's place. Nothing is called once `owner` is gone, and the picture goes with it. If
/// all has arrived already, `then` runs at once and nothing is shown.
void openWaitWnd(Owner owner, std::function<float()> progress, std::function<bool()> arrived, Action then);

}  // namespace lumo
