/*
 * Shows the rest time that is left and lets a grown-up end the rest early. The close button of
 * `RestWnd` leads through the parental gate to `RestResultWnd`, which resets the counters, closes
 * the rest window and then closes itself after a countdown.
 */
#include "core/window/RestWnd.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"

namespace lumo {
namespace {

constexpr int kResultSeconds = 10;

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void RestWnd::initSelf() {
    BookTools::ButtonAddScaleAction(child("bg/btnClose"), AlertWndTools::openRestResultWnd);
    // The child cannot read why the game has stopped.
    speak("audio/comm/restTime");
    onUpdate();
}

void RestWnd::onUpdate() {
    const UserData& data = DataManager::Ins().userData;
    // Widened to 64 bits before the subtraction and held at zero: 605 s rested out of 600 shows
    // 00:00:00.
    const auto left = std::max<std::int64_t>(0, std::int64_t{data.restTime} - data.alreadyRestTime);
    // With 3725 s left, the parts are 1, 125 / 60 = 2 and 5, shown as 01:02:05.
    setText("bg/timeBg/txtTime",
            twoDigits(left / 3600) + ":" + twoDigits(left % 3600 / 60) + ":" + twoDigits(left % 60));
}

void RestResultWnd::initSelf() {
    BookTools::ButtonAddScaleAction(child("bg/btnClose"), [this] { AlertWndMgr::getInstance().closeWnd(getName()); });
    BookTools::ButtonAddScaleAction(child("bg/btnMore"), [this] { onMoreBtnClick(); });
    DataManager::Ins().resetAlreadyPlayAndRestTime();
    // This window is listed already, so the list does not run empty and the book stays paused.
    AlertWndMgr::getInstance().closeWnd(AlertWndMgr::REST_WND);
    startRoutine(countDown());
}

Routine RestResultWnd::countDown() {
    // Writes 10 down to 0 with ten waits between, so the window closes after about 10 s, right
    // after the 0.
    for (int left = kResultSeconds; left >= 0; --left) {
        setText("bg/btnCloseBg/txtClose", "关闭休息界面（" + std::to_string(left) + "s）");
        if (left > 0) co_await seconds(1);
    }
    AlertWndMgr::getInstance().closeWnd(getName());
}

void RestResultWnd::onMoreBtnClick() {
    Log::info("qvtest onMoreBtnClick ");
    AlertWndMgr::getInstance().closeWnd(getName());
    BookTools::openSysSettingWnd();
}

}  // namespace lumo
