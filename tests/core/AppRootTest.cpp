/*
 * Checks the services behind the app's root object: input locks, scene changes, the camera's fit,
 * taps with a press bounce, and timers. The fixture starts in the main scene, and enter moves a
 * test between the two scenes. Time moves only through play, so lock releases and timer runs are
 * checked after a chosen number of frames or seconds. The parsing of a time of day is tested
 * apart, without the app.
 */
#include "CoreTest.h"
#include "core/app/AppHooks.h"
#include "core/app/Sys.h"
#include "core/app/TimerMgr.h"
#include "core/guide/TipsManager.h"
#include "core/ui/UITools.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Camera.h"

namespace lumo {
namespace {

using AppRoot = CoreTest;

TEST_F(AppRoot, LocksNestInTheMainSceneAndDieWithTheirOwners) {
    const ObjectRef owner = box("owner");
    const InputHandle first = app().disableInput(&app());
    app().disableInput(owner);
    app().enableInput(first);
    // An empty handle releases nothing, so the owner's lock still holds.
    app().enableInput(InputHandle{});
    play.frame();
    EXPECT_FALSE(play.inputOn());
    owner->destroy();
    play.frame();
    EXPECT_TRUE(play.inputOn());
}

TEST_F(AppRoot, LocksDoNotNestInTheGameSceneAndNoneOutlastsItsScene) {
    const InputHandle releasedLater = app().disableInput(&app());
    app().disableInput(&app());
    enter(SCENE_TYPE_GAME);
    // This handle belongs to the scene that was left. Releasing it here must not disturb the locks
    // of the new scene.
    app().enableInput(releasedLater);
    app().disableInput(&app());
    const InputHandle second = app().disableInput(&app());
    EXPECT_FALSE(play.inputOn());
    // Two locks were taken in the game scene, yet releasing one handle is enough there.
    app().enableInput(second);
    EXPECT_TRUE(play.inputOn());

    enter(SCENE_TYPE_MAIN);
    // One lock taken and released must leave input on, which it would not if a lock from an
    // earlier scene still counted.
    app().enableInput(app().disableInput(&app()));
    EXPECT_TRUE(play.inputOn());
}

TEST_F(AppRoot, ReturningToTheMainSceneKeepsOneRootAndShowsTheLevelMenu) {
    int shown = 0;
    AppHooks::getInstance().showLevelMenu = [&] { ++shown; };
    const ObjectRef root = app().getRootObj();
    const Ref<TipsManager> oldTips = TipsManager::ins;
    enter(SCENE_TYPE_GAME);
    EXPECT_EQ(GameGloble::Ins().bgmName, BGMType::GamePage);
    enter(SCENE_TYPE_MAIN);

    EXPECT_EQ(shown, 1);
    EXPECT_EQ(app().getRootObj(), root);
    // The main scene's builder has run twice by now, and the count would be higher if the second
    // run had left a duplicate object.
    EXPECT_EQ(Scene::get().roots().size(), 2u);
    EXPECT_FALSE(oldTips);
    EXPECT_EQ(root->components<TipsManager>().size(), 1u);
    EXPECT_FALSE(GameGloble::Ins().inGameScene());
}

TEST_F(AppRoot, TheWholePageIsVisibleOnAnyScreenInBothProjections) {
    // A screen narrower than the page needs more height to keep the page's width in view: 10.25 *
    // 1536 / 2048 is a half width of 7.69, and 7.69 * 2340 / 1080 gives 16.66. A wider screen is
    // bound by the height and stays at 10.25.
    const std::pair<glm::ivec2, float> cases[] = {
        {{1536, 2048}, 10.25f}, {{1080, 2340}, 16.66f}, {{1920, 1080}, 10.25f}};
    for (const auto& [screen, halfHeight] : cases) {
        play.platform().display().size = screen;
        play.frame();
        for (const bool orthographic : {true, false}) {
            GameMgr::getInstance()->setCameraOrthographic(orthographic);
            EXPECT_NEAR(Camera::main().halfView().y, halfHeight, 0.01f);
        }
    }
}

TEST_F(AppRoot, ThePressBounceHoldsInputAndAlwaysGivesItBack) {
    int runs = 0;
    const ObjectRef button = box("button");
    UITools::TriggerAddAction(button, [&] { ++runs; }, {.autoScale = true});
    play.tap("button");
    EXPECT_TRUE(play.heard("UserOnClick"));
    // This second tap hits the button while the bounce holds input, so it must not add a run.
    play.tap(play.toWindow({0, 0}));
    play.wait(0.3f);
    EXPECT_EQ(runs, 0);
    // The action still has to run after its tween is killed, so it cannot depend on the tween
    // reaching its end.
    Tween::killAll(button);
    play.wait(0.3f);
    EXPECT_EQ(runs, 1);

    play.tap("button");
    // With the button gone during its bounce, the lock is released but the pending action is
    // dropped.
    button->destroy();
    play.frame();
    EXPECT_TRUE(play.inputOn());
    play.wait(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(AppRoot, ASecondFingerCancelsATap) {
    UITools::TriggerAddAction(box("button"), [] { FAIL(); });
    play.platform().display().inject({.type = InputEvent::Type::PointerDown, .position = {384, 512}, .touchCount = 2});
    play.frame();
    // Silence shows that the press itself was ignored, and not just the action.
    EXPECT_THAT(play.sounds, IsEmpty());
}

TEST_F(AppRoot, TimersRepeatCatchUpAndEnd) {
    TimerMgr& timers = TimerMgr::getInstance();
    int thrice = 0;
    int forever = 0;
    timers.AddTimerTask(
        &app(), [&] { ++thrice; }, 500, EATimeUnit::Millisecond, 3);
    const int id = timers.AddTimerTask(
        &app(), [&] { ++forever; }, 1, EATimeUnit::Second, 0);
    play.wait(0.45f);
    EXPECT_EQ(thrice, 0);
    // A task runs at most once per frame, however late it is. The jump makes several runs due, and
    // the following frames work them off: 5.65 seconds in total give the one-second task 5 runs.
    play.platform().clock().advance(5);
    play.frame();
    EXPECT_EQ(forever, 1);
    play.wait(0.2f);
    EXPECT_EQ(forever, 5);
    timers.DeleteTimeTask(id);
    play.wait(3);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(forever, 5);
}

TEST_F(AppRoot, ATimerMayThrowAndWhatItAddsWaitsAFrame) {
    TimerMgr& timers = TimerMgr::getInstance();
    std::string order;
    const Action addAndThrow = [&] {
        // So many additions during the scan are likely to make a growing list move its storage.
        // The new tasks must wait for the next frame, and the throw must not keep the task behind
        // from running.
        for (int i = 0; i < 40; ++i)
            timers.AddTimerTask(
                &app(), [&] { order += 'c'; }, 0);
        order += 'a';
        throw std::runtime_error("boom");
    };
    timers.AddTimerTask(&app(), addAndThrow, 0);
    timers.AddTimerTask(
        &app(), [&] { order += 'b'; }, 0);
    play.frame();
    EXPECT_EQ(order, "ab");
    play.frame();
    EXPECT_EQ(order.size(), 42u);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST(Sys, ReadsATimeOfDay) {
    EXPECT_EQ(Sys::getTimpTimeFromStr("7:30"), 27000);
    EXPECT_EQ(Sys::getTimpTimeFromStr("0:05"), 300);
    // The last two would pass a parser that stops at the first bad character or checks the hour
    // alone.
    for (const char* bad : {"730", "7:", "a:30", "7:3x"}) EXPECT_ANY_THROW(Sys::getTimpTimeFromStr(bad)) << bad;
}

}  // namespace
}  // namespace lumo
