/*
 * Runs one beat per second and lets the saved counters decide what it does. Below the play limit a
 * beat adds play time; from the limit on, beats add rest time and keep the rest window up until
 * the rest is over and both counters return to zero. While the reminder is held back, seconds
 * collect in `m_storeTime` instead.
 */
#include "core/data/FatigueMgr.h"

#include "core/data/DataManager.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"

namespace lumo {

constexpr int HEART_BEAT_TIME_SEC = 1;

void FatigueMgr::init() {
    // A second routine would count each second twice.
    if (!std::exchange(m_isInit, true)) startRoutine(heartBeat());
}

void FatigueMgr::showRestWndAfter(float waitTime) {
    Log::info("qvtest showRestWndAfter waitTime=" + std::to_string(waitTime));
    m_canShowWnd = false;
    after(waitTime, [this] { resetShowRest(); });
}

Routine FatigueMgr::heartBeat() {
    for (;;) {
        guarded([this] { beat(); });
        co_await seconds(HEART_BEAT_TIME_SEC);
    }
}

void FatigueMgr::beat() {
    const UserData& data = DataManager::Ins().userData;
    // With the reminder switched off, neither play nor rest is counted.
    if (data.playRestTimeUI <= 0) return;
    if (!m_canShowWnd) {
        Log::info("qvtest m_storeTime = " + std::to_string(m_storeTime));
        m_storeTime += HEART_BEAT_TIME_SEC;
        return;
    }
    data.alreadyPlayTime < data.playTime ? playBeat() : restBeat();
}

void FatigueMgr::playBeat() {
    UserData& data = DataManager::Ins().userData;
    // After a delay of 60 beats, the next play beat adds 1 + 60 and empties the store.
    data.alreadyPlayTime += HEART_BEAT_TIME_SEC + std::exchange(m_storeTime, 0);
    data.alreadyRestTime = 0;
    // Should the app end now, the time away counts as rest from here.
    data.beginRestTime = BookTools::getUnixtime();
    DataManager::Ins().SaveJson();
}

void FatigueMgr::restBeat() {
    DataManager& store = DataManager::Ins();
    UserData& data = store.userData;
    AlertWndMgr& windows = AlertWndMgr::getInstance();
    if (data.alreadyRestTime >= data.restTime) {
        store.resetAlreadyPlayAndRestTime();
        if (windows.isShowWnd(AlertWndMgr::REST_WND)) windows.closeWnd(AlertWndMgr::REST_WND);
        return store.EndRest();
    }

    // Set on the first rest beat only. If the app closes during the rest, `ReadPlayDate` measures
    // from here: reopened 250 seconds into a rest of 300, it has 50 left.
    if (data.alreadyRestTime == 0) data.beginRestTime = BookTools::getUnixtime();
    data.alreadyRestTime += HEART_BEAT_TIME_SEC;
    store.SaveJson();
    if (!windows.isShowWnd(AlertWndMgr::REST_WND)) {
        // Closed only when the rest window is about to open, so a verify window opened while the
        // rest window shows is left alone.
        if (windows.isShowWnd(AlertWndMgr::VERIFY_WND)) windows.closeWnd(AlertWndMgr::VERIFY_WND);
        windows.showWnd(AlertWndMgr::REST_WND);
    }
}

}  // namespace lumo
