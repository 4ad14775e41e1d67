/*
 * Drives the play-and-rest reminder through whole cycles and checks the open windows, the
 * countdown text and the saved play time. Each test starts the reminder with begin() and then
 * moves time on. The clock stands half a second past a beat, so whole-second waits do not end on
 * one. comeBackAfter() moves the platform clock and restarts the app, as an absence would.
 */
#include "CoreTest.h"
#include "core/data/FatigueMgr.h"

namespace lumo {
namespace {

class Rest : public CoreTest {
protected:
    /// Starts the reminder, and leaves the clock half-way between its first two beats.
    void begin(int playTime, int restTime) {
        store().SetPlayTime(playTime);
        store().SetRestTime(restTime);
        store().setPlayAndRestState(true);
        // The second init must not add a second beat: 900 seconds are counted after 899.5, one for
        // each beat from 0 to 899.
        FatigueMgr::getInstance()->init();
        FatigueMgr::getInstance()->init();
        play.wait(0.5f);
    }
    void comeBackAfter(double seconds) {
        play.platform().clock().advance(seconds);
        restart();
        FatigueMgr::getInstance()->init();
    }
    static std::string timeLeft() { return textIn("RestWnd", "bg/timeBg/txtTime"); }
};

TEST_F(Rest, AFullCycleOfPlayRestAndRestart) {
    begin(900, 300);
    play.wait(899);
    EXPECT_EQ(saved()["alreadyPlayTime"], 900);
    AlertWndTools::openSysSettingWnd();
    play.wait(1);
    EXPECT_THAT(open(), ElementsAre("RestWnd"));
    EXPECT_EQ(timeLeft(), "00:04:59");

    play.wait(60);
    // The rest goes on while the app is away: 299 seconds less 60 waited and 120 absent leaves
    // 119.
    comeBackAfter(120);
    EXPECT_EQ(timeLeft(), "00:01:59");
    play.wait(119.5f);
    EXPECT_EQ(timeLeft(), "00:00:00");
    play.wait(1);
    EXPECT_THAT(open(), IsEmpty());
    play.wait(3);
    EXPECT_EQ(saved()["alreadyPlayTime"], 3);
}

TEST_F(Rest, ALongAbsenceIsARestAndAClockPutBackDoesNotLengthenOne) {
    begin(2, 300);
    play.wait(5);
    // With the clock two hours back, the rest starts again at its full 300 seconds instead of
    // growing by 7200.
    comeBackAfter(-7200);
    EXPECT_EQ(timeLeft(), "00:04:59");
    comeBackAfter(3600);
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(saved()["alreadyPlayTime"], 0);
}

TEST_F(Rest, HeldSecondsCountLaterAndNoneCountWhileItIsOff) {
    begin(3, 300);
    FatigueMgr::getInstance()->showRestWndAfter(5);
    play.wait(5);
    EXPECT_THAT(open(), IsEmpty());
    play.wait(1);
    // Beats at 0 to 6 seconds make 7, those during the hold included.
    EXPECT_EQ(saved()["alreadyPlayTime"], 7);
    store().setPlayAndRestState(false);
    play.wait(10);
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Rest, AGrownUpEndsItThroughTheGate) {
    begin(20, 300);
    play.tap("RestWnd/bg/btnClose");
    play.wait(1);
    EXPECT_THAT(open(), ElementsAre("RestWnd", "VerifyWnd"));
    EXPECT_FALSE(play.target("RestWnd"));
    answerGate(false);
    EXPECT_THAT(open(), ElementsAre("RestWnd"));
    play.tap("RestWnd/bg/btnClose");
    play.wait(1);
    answerGate(true);
    EXPECT_THAT(open(), ElementsAre("RestResultWnd"));
    EXPECT_EQ(textIn("RestResultWnd", "bg/btnCloseBg/txtClose"), "关闭休息界面（10s）");
    play.wait(9.5f);
    EXPECT_THAT(open(), ElementsAre("RestResultWnd"));
    // The 10-second countdown runs out before the button's bounce ends, and input must still come
    // back.
    play.tap("btnMore");  // The window closes in the middle of the bounce.
    play.wait(1);
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_TRUE(play.inputOn());

    windows().showWnd(AlertWndMgr::RESTRESULT_WND);
    play.tap("btnMore");
    play.wait(1);
    EXPECT_THAT(open(), ElementsAre("SysSettingWnd"));
}

}  // namespace
}  // namespace lumo
