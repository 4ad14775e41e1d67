/*
 * Checks the window that covers the app while files are on their way: it shows their progress,
 * blocks what lies beneath and calls back once when all has come. Files plays the part of the
 * page, giving the window a progress, an arrived flag and a count of the callbacks. The tests
 * change these between waits and look at the open windows, the filled bar and the clicks that
 * reached the page.
 */
#include "CoreTest.h"
#include "core/window/WaitWnd.h"
#include "engine/Engine.h"

namespace lumo {
namespace {

/// What a page hands the wait: how much has come, whether all has, and what it does then.
struct Files {
    float progress = 0;
    bool arrived = false;
    int wentOn = 0;

    // The callbacks point into this object, so it has to outlive the wait or the wait has to end
    // first.
    void wait(Owner owner) {
        openWaitWnd(
            owner, [this] { return progress; }, [this] { return arrived; }, [this] { ++wentOn; });
    }
};

class Waiting : public CoreTest {
protected:
    /// A control of the page beneath, and how often it was clicked.
    ObjectRef pageControl() {
        const ObjectRef control = box("GameObj", {0, -700});
        control->add<Button>()->onClick.connect(control, [this] { ++clicks; });
        return control;
    }
    static float filled(const char* path) {
        const ObjectRef fill = windows().getWndObjByName(AlertWndMgr::WAIT_WND)->find(path);
        const Vec4 hidden = fill->component<Wipe>()->hidden;
        // Wipe holds the hidden share of each side. The larger of these two is taken, so either
        // direction of filling works: 0.4 hidden gives 0.6 filled.
        return 1 - std::max(hidden.z, hidden.w);
    }
    void tapEverywhere() {
        // Eighty taps, at 8 places across and 10 down, 100 apart.
        for (float x = 50; x < 768; x += 100) {
            for (float y = 50; y < 1024; y += 100) play.tap({x, y});
        }
    }

    int clicks = 0;
};

TEST_F(Waiting, ItCoversEverythingShowsWhatHasComeAndGoesOnByItselfOnce) {
    pageControl();
    windows().showWnd(AlertWndMgr::NOTICE_WND);
    Files files;
    files.wait(&app());
    EXPECT_THAT(open(), ElementsAre("NoticeWnd", "WaitWnd")) << "shown at once";
    // Opened after the wait, yet it must not cover it. closeAllWnd() then removes both ordinary
    // windows and spares the wait.
    windows().showWnd(AlertWndMgr::REST_WND);
    windows().closeAllWnd();
    EXPECT_THAT(open(), ElementsAre("WaitWnd")) << "a window opened meanwhile stays beneath, and only it goes";

    windows().showWnd(AlertWndMgr::NOTICE_WND);
    play.wait(0.5f);
    // Nothing beneath may even be offered as a target, which covers more than the taps and the
    // drag that follow.
    for (const Target& target : play.targets()) EXPECT_THAT(target.path, HasSubstr("WaitWnd"));
    tapEverywhere();
    play.drag({384, 900}, {0, 900});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(play.heard("audio/comm/waitPages"));

    // The bar and the book fill as the files come, and stand where they are while none do.
    EXPECT_EQ(filled("bg/bar/fill"), 0);
    files.progress = 0.6f;
    play.wait(2);
    EXPECT_NEAR(filled("bg/bar/fill"), 0.6f, 0.01f);
    EXPECT_NEAR(filled("bg/book/fill"), 0.6f, 0.01f);
    play.wait(30);
    EXPECT_TRUE(play.heard("audio/comm/waitLonger")) << "a long wait is answered now and then";

    files.arrived = true;
    play.wait(0.2f);
    EXPECT_THAT(open(), Contains("WaitWnd")) << "it closes with a little cheer";
    EXPECT_EQ(files.wentOn, 0);
    play.wait(1.5f);
    EXPECT_THAT(open(), ElementsAre("NoticeWnd"));
    EXPECT_EQ(files.wentOn, 1);
    windows().closeAllWnd();
    play.tap("GameObj");
    // Long enough for a second callback to show, if the closed window still asked whether the
    // files had arrived.
    play.wait(5);
    EXPECT_EQ(files.wentOn, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(Waiting, ANewerCallTakesTheOldersPlaceEvenAsItCloses) {
    // The newer call comes before the older one starts to close, or after 0.5 or 1 second of its
    // closing.
    for (const float closingFor : {0.f, 0.5f, 1.f}) {
        SCOPED_TRACE(closingFor);
        Files older, newer;
        older.wait(&app());
        play.wait(0.5f);
        if (closingFor > 0) {
            older.arrived = true;
            play.wait(closingFor);
        }
        newer.progress = 0.3f;
        newer.wait(&app());
        // The older page is now complete, but it is no longer asked. The bar stays at the newer
        // one's 0.3, and the older callback does not run.
        older.arrived = true;
        older.progress = 1;
        play.wait(3);
        EXPECT_THAT(open(), ElementsAre("WaitWnd"));
        const ObjectRef window = windows().getWndObjByName(AlertWndMgr::WAIT_WND);
        // A window taken over while it closes has to get back its full size and its opaque mask.
        EXPECT_EQ(window->find("bg")->localScale, Vec2(1)) << "it was shrinking away";
        EXPECT_EQ(window->find("WndBgMask")->color.a, 1);
        EXPECT_NEAR(filled("bg/bar/fill"), 0.3f, 0.01f);
        newer.arrived = true;
        play.wait(2);
        EXPECT_THAT(open(), IsEmpty());
        EXPECT_EQ(older.wentOn, 0);
        EXPECT_EQ(newer.wentOn, 1);
    }
}

TEST_F(Waiting, WhatHasArrivedAlreadyGoesOnAtOnceWithoutAPicture) {
    Files files{.progress = 1, .arrived = true};
    files.wait(&app());
    // The callback runs inside the call itself, before any frame has passed.
    EXPECT_EQ(files.wentOn, 1);
    EXPECT_THAT(open(), IsEmpty());
}

TEST_F(Waiting, ItGoesWithItsOwnerAndCallsNothingAfterwards) {
    pageControl();
    const ObjectRef page = box("page");
    int asked = 0;
    bool ownerGone = false;
    openWaitWnd(
        page,
        [&] {
            if (ownerGone) ADD_FAILURE() << "asked after its owner had gone";
            ++asked;
            // Half-way for as long as it is asked, so the wait cannot end by itself while its
            // owner lives.
            return 0.5f;
        },
        [&] { return ownerGone; }, [] { ADD_FAILURE() << "went on for a page that has gone"; });
    play.wait(1);
    EXPECT_GT(asked, 0);
    page->destroy();
    ownerGone = true;
    play.wait(2);
    EXPECT_THAT(open(), IsEmpty());
    // The block on input has to go with the window, or the page beneath would stay dead to the tap
    // below.
    EXPECT_TRUE(play.inputOn());
    play.tap("GameObj");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(takeErrors(), IsEmpty());

    // The same when the app itself ends while it waits.
    Files files;
    files.wait(&app());
    // The app ends with the wait still open. The files have not arrived, and their callback must
    // not run during the shutdown either.
    restart();
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(files.wentOn, 0);
}

TEST_F(Waiting, RandomTouchesReachNothingBeneathAndTheWaitStillEnds) {
    pageControl();
    for (unsigned round = 0; round < 3; ++round) {
        Files files;
        const double start = Time::now();
        // Fills evenly and arrives after 6 seconds: at 3 seconds the progress is 0.5.
        openWaitWnd(
            &app(), [&] { return static_cast<float>((Time::now() - start) / 6); },
            [&] { return Time::now() - start > 6; }, [&] { ++files.wentOn; });
        clicks = 0;
        expectSurvivesMonkey(4, {.seed = round});
        // Checked while the wait is still open, 4 of its 6 seconds in. Once it has closed, touches
        // may reach the control, so the clicks are not checked again.
        EXPECT_EQ(clicks, 0);
        // Brings the time to 10 seconds, which leaves room for the closing cheer. The window has
        // to be gone before this round's files and start time are, since its callbacks refer to
        // them.
        expectSurvivesMonkey(6, {.seed = round});
        EXPECT_EQ(files.wentOn, 1);
        EXPECT_THAT(open(), IsEmpty());
    }
}

}  // namespace
}  // namespace lumo
