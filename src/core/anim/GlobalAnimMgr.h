#pragma once

#include <string>

#include "core/app/Singleton.h"

namespace lumo {

/// The three full-screen rewards of the topic games. Each calls back when its clip has run its length; a second play
/// of the same reward replaces the callback.
class GlobalAnimMgr : public Tracked, public Singleton<GlobalAnimMgr> {
public:
    void init();

    /// The cheer for a finished information page.
    void playYeYi(Owner owner = {}, Action onPlayOver = {});
    /// The praise for a finished quiz.
    void playWaWo(Owner owner = {}, Action onPlayOver = {});
    void playGetStone(int index, Owner owner = {}, Action onPlayOver = {});
    /// Callbacks that are pending still run.
    void hideAnim();

private:
    struct Reward {
        std::string layout;
        std::string animatorChild;
        std::string clip;
        std::string voice;
        ObjectRef obj;
        Owner owner;
        Action onPlayOver;
    };
    void play(Reward& reward, Owner owner, Action onPlayOver);

    Reward m_yeYi{"yeYi", "YE_S", "Public_YE_S_ Animation", "audio/comm/耶咦"};
    Reward m_waWo{"waWo", "Public_Praise_anim", "PraiseAnimation", "audio/comm/哇哦"};
    Reward m_getStone{"getStone", "award_t", "award_Animation", "audio/comm/哇哦，你有一块新石头咯"};
};

}  // namespace lumo
