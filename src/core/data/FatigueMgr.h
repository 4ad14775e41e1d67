#pragma once

#include "core/app/Singleton.h"

namespace lumo {

/// The rest reminder: counts the seconds of play, and covers the app with the rest window once they are used up.
class FatigueMgr : public ComponentSingleton<FatigueMgr> {
public:
    /// Starts counting. Later calls do nothing.
    void init();
    /// Holds the reminder back for `waitTime` seconds, which are added to the play time afterwards.
    void showRestWndAfter(float waitTime);
    void resetShowRest() { m_canShowWnd = true; }

private:
    Routine heartBeat();
    void beat();
    void playBeat();
    void restBeat();

    bool m_isInit = false;
    bool m_canShowWnd = true;
    int m_storeTime = 0;
};

}  // namespace lumo
