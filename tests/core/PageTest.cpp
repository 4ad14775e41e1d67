/*
 * Tests how pages, clips, rewards, shakes and the guide's hand behave when they overlap, fail or
 * lose their owner. The Pages fixture adds one page with an animated widget and passes count() as
 * the callback, so the number of calls shows which deferred work arrived. Much of that work holds
 * an input lock as well, and the tests check that it is given back even if the callback is not
 * run. The Guide fixture compares the hand with world positions instead.
 */
#include "CoreTest.h"
#include "core/anim/GlobalAnimMgr.h"
#include "core/anim/SkelAnim.h"
#include "core/app/TimerMgr.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "core/ui/UIMgr.h"
#include "engine/anim/Skeleton.h"
#include "engine/draw/Picture.h"

namespace lumo {
namespace {

constexpr char kSkeleton[] = "anim/wnd/gate";
// Seconds that the clip of this skeleton takes. Waits a little shorter or longer than this look at
// either side of its end.
constexpr float kClipLength = 2.8f;

struct Widget : UIWidget {
    void init(ObjectRef obj) {
        baseInit(obj);
        anim.initFlash(obj, kSkeleton);
    }
    SkelAnim anim;
};

struct TestPage : BaseUI {
    ResModel getModel() override { return {"Prefab/AlertWnd/WndBgMask"}; }
    void onInit(ObjectRef root) override {
        BaseUI::onInit(root);
        widget.init(Object::create("widget", m_bindingObj));
    }
    void onEvent(EUIEvent, const EventArgs& objs) override { hear(objs); }

    Widget widget;
    // Does nothing by default, so a page without a handler of its own takes no part in an event
    // test.
    std::function<void(const EventArgs&)> hear = [](const EventArgs&) {};
};

class Pages : public CoreTest {
protected:
    static Ref<TestPage> addPage() { return UIMgr::getInstance().add(std::make_unique<TestPage>()); }
    Action count() {
        return [this] { ++calls; };
    }

    int calls = 0;
    Ref<TestPage> page = addPage();
    // Refers into the page above, so it must be declared after it and must not be used once that
    // page is deleted.
    SkelAnim& anim = page->widget.anim;
};

TEST_F(Pages, ADeletedPageTakesEveryDeferredCallAndItsLockAlong) {
    Widget& widget = page->widget;
    const ObjectRef object = page->getBindingObj();
    TimerMgr::getInstance().AddTimerTask(
        &app(), [&] { EXPECT_TRUE(UIMgr::getInstance().del(page)); }, 0);
    TimerMgr::getInstance().AddTimerTask(&widget, count(), 0);  // Due in the very same scan.
    AAudioMgr::getInstance().playSound("audio/comm/拖动", AAudioMgr::SOUND_TYPE_OVERLAP, &widget, count());
    GlobalAnimMgr::getInstance().init();
    GlobalAnimMgr::getInstance().playYeYi(page, count());
    anim.play("idle", count());
    EXPECT_FALSE(play.inputOn());

    play.frame();
    EXPECT_TRUE(play.inputOn());
    EXPECT_FALSE(object);
    EXPECT_FALSE(UIMgr::getInstance().del(page));
    // Longer than the clip of 2.8 seconds, so a callback that had survived the page would have
    // come by now.
    play.wait(6);
    EXPECT_EQ(calls, 0);
}

TEST_F(Pages, ADispatchSurvivesListenersThatComeGoAndFail) {
    const Ref<TestPage> removed = addPage();
    const Ref<TestPage> clumsy = addPage();
    const Ref<TestPage> last = addPage();
    // Changes the listeners while they are being called: this page goes, a later one goes before
    // its turn, and a new one joins too late for this event.
    page->hear = [&](const EventArgs&) {
        UIMgr::getInstance().del(page);
        UIMgr::getInstance().del(removed);
        addPage()->hear = [](const EventArgs&) { FAIL() << "added during the dispatch"; };
    };
    removed->hear = [](const EventArgs&) { FAIL() << "removed before its turn"; };
    // The first argument is a number, so asking for a string fails. That costs one logged error,
    // and the dispatch must still reach the last page.
    clumsy->hear = [](const EventArgs& objs) { objs.getString(0); };
    last->hear = [&](const EventArgs& objs) { calls += objs.getInt(0); };

    EventMgr::getInstance().sendEvent(EUIEvent::GO_ON_SCENE_ACTIVE, {7, true});
    // The filter turns every listener away, so the 100 is not added and calls stays at 7.
    EventMgr::getInstance().sendEvent(EUIEvent::GO_ON_SCENE_ACTIVE, {100}, [](IEventListener&) { return false; });
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Pages, AOneShotUnlocksThenHidesThenCallsBackWhichMayPlayOn) {
    anim.play("", [&] {
        EXPECT_TRUE(play.inputOn());
        EXPECT_FALSE(anim.getObj()->activeSelf());
        ++calls;
        anim.reloadAnim("anim/wnd/rest");
        // Playing from inside the callback shows the object again, which the finished clip had
        // just hidden. A loop does not end, so its callback does not run and calls stays at 1.
        anim.play("idle", count(), true, /*loop=*/true);
    });
    play.wait(kClipLength - 0.1f);
    EXPECT_FALSE(play.inputOn());
    play.wait(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(play.inputOn());
    EXPECT_TRUE(anim.getObj()->activeSelf());

    // Emits the clip's sound event by hand, to show that the widget plays the key that such an
    // event carries.
    anim.getObj()->find("animObj")->component<Skeleton>()->onEvent.emit("sound", "audio/anim/common.pop");
    EXPECT_TRUE(play.heard("audio/anim/common.pop"));
}

TEST_F(Pages, AClipThatCannotPlayIsLoggedAndStrandsNobody) {
    anim.play("missing", count());
    EXPECT_EQ(calls, 0);
    // The callback of a clip that cannot start comes a frame later and not from within play, so
    // the caller has finished its own step by then.
    play.frame();
    EXPECT_EQ(calls, 1);

    anim.play("idle", count());
    // Playing a clip that already runs is logged, but neither caller is forgotten: both callbacks
    // come, which takes calls from 1 to 3.
    anim.play("idle", count());
    play.wait(1);
    EXPECT_EQ(calls, 1);
    play.wait(kClipLength);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("can not find animName=missing"), HasSubstr("is playing")));
}

TEST_F(Pages, ALockingClipThatStallsGivesInputBack) {
    // Destroying the object has to be the last case, as the earlier ones leave it in place for the
    // next round.
    const Action stalls[] = {
        [&] { anim.setActive(false); },
        [&] { anim.stop(); },
        [&] { page->getBindingObj()->setActive(false); },
        [&] { anim.getObj()->destroy(); },
    };
    for (const Action& stall : stalls) {
        page->getBindingObj()->setActive(true);
        anim.play("idle", count());
        play.wait(0.5f);
        // Without a lock held at this point, the check after the stall would prove nothing.
        ASSERT_FALSE(play.inputOn());
        stall();
        play.frame();
        EXPECT_TRUE(play.inputOn());
        play.wait(kClipLength);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Pages, RewardsSpeakAndCallBackEvenWhenHidden) {
    GlobalAnimMgr& rewards = GlobalAnimMgr::getInstance();
    rewards.init();
    rewards.playYeYi(page, [] { FAIL() << "replaced"; });
    play.wait(0.5f);
    // Takes the place of the reward begun half a second ago, whose callback must then not run. The
    // three rewards from here on each call back once, even though they are hidden.
    rewards.playYeYi(page, count());
    rewards.playWaWo(page, count());
    rewards.playGetStone(13, page, count());
    const ObjectRef icon = app().getGlobalAnimLayer()->findDeep("stoneIcon");
    EXPECT_EQ(icon->component<Image>()->picture->key(), "image/stone/get/13");
    rewards.hideAnim();
    EXPECT_FALSE(icon->activeInHierarchy());
    play.wait(1);
    EXPECT_EQ(calls, 0);
    play.wait(6);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(play.heard("耶咦") && play.heard("新石头"));
}

TEST_F(Pages, ShakesAndPulsesEndWhereTheyBegan) {
    const ObjectRef card = box("card", {120, -40});
    card->setScale(2);
    const Ref<ObjZhenDong> shaker = card->add<ObjZhenDong>();
    shaker->ObjShake();
    BookTools::ObjScaleAnim(card, 0.9f, 1.1f, 0.3f, 2);
    // The pulse multiplies the card's own scale, so its peak is 2 * 1.1 = 2.2.
    play.wait(0.3f);
    EXPECT_NE(card->localPosition, Vec2(120, -40));
    EXPECT_NEAR(card->localScale.x, 2.2f, 0.01f);
    // This shake begins while the card is displaced by the first one, and must still end at the
    // position from before both.
    shaker->ObjShake(page, count());
    play.wait(1.5f);
    EXPECT_EQ(card->localPosition, Vec2(120, -40));
    EXPECT_EQ(card->localScale, Vec2(2));
    EXPECT_EQ(calls, 1);
}

TEST_F(Pages, APulseBegunDuringAnotherKeepsTheSize) {
    const ObjectRef patch = box("patch");
    float largest = 0;
    for (int step = 0; step < 80; ++step) {
        // Starts five pulses 0.05 seconds apart, each during the one before. If a pulse took the
        // current size as its base, the peak could climb towards 1.1 * 1.1 = 1.21.
        if (step < 5) BookTools::ObjScaleAnim(patch, 1, 1.1f, 0.3f, 4);
        play.wait(0.05f);
        largest = std::max(largest, patch->localScale.x);
    }
    EXPECT_LE(largest, 1.1f + 1e-4f) << "no pulse starts from a swollen size";
    EXPECT_EQ(patch->localScale, Vec2(1));

    BookTools::ObjScaleAnim(patch, 1, 1.1f, 0.3f, 1);
    play.wait(0.2f);
    BookTools::StopScaleAnim();
    play.wait(0.2f);
    const Vec2 stopped = patch->localScale;
    BookTools::ObjScaleAnim(patch, 1, 1.1f, 0.3f, 1);
    play.wait(1);
    EXPECT_EQ(patch->localScale, stopped) << "a stopped pulse leaves its scale, which the next one rests at";
}

class Guide : public CoreTest {
protected:
    void expectHandAt(Vec2 world) {
        // Guards the dereference below. A failure here leaves this helper only, and the calling
        // test goes on.
        ASSERT_TRUE(play.hand());
        EXPECT_LT(glm::distance(*play.hand(), play.toWindow(world)), 2);
    }
};

TEST_F(Guide, TheHandSlidesBetweenWorldPointsWhateverItsParent) {
    // The layer is shifted and halved, so a hand placed by local coordinates would miss the world
    // points.
    const ObjectRef layer = box("layer", {700, -300});
    layer->setScale(0.5f);
    TipsManager::ins->initTips(layer);
    const ObjectRef piece = box("piece");
    piece->add<Button>();
    TipsManager::ins->TipsSlideActionEx({0, 0}, {1, 1}, piece);
    // Replaces the slide started just before, so the hand and the ghost of that one must not
    // remain.
    TipsManager::ins->TipsSlideActionEx({-3, 2}, {4, -5}, piece, 1);
    expectHandAt({-3, 2});
    EXPECT_EQ(layer->find("tips")->childCount(), 3) << "two hands and one ghost";
    EXPECT_EQ(play.targets().size(), 1u) << "the ghost takes no touches";

    play.wait(1.97f);
    expectHandAt({4, -5});
    EXPECT_LT(glm::distance(layer->findDeep("tipTempObj")->position(), Vec2(4, -5)), 0.05f);
    play.wait(0.1f);
    EXPECT_FALSE(play.hand());
    EXPECT_FALSE(layer->findDeep("tipTempObj"));
}

TEST_F(Guide, APlayedHintStaysAwayAfterARestart) {
    TipsManager::ins->TipsClickAction({1, 2}, TipsEventType::Main01);
    expectHandAt({1, 2});
    TipsManager::SaveTipsType(TipsEventType::Main01);
    restart();
    // Another hint is shown first to prove that hints still work after the restart. The call for
    // the played one then shows nothing, and the hand of the other hint goes too.
    TipsManager::ins->TipsClickAction({3, 3}, TipsEventType::Main02);
    expectHandAt({3, 3});
    TipsManager::ins->TipsClickAction({1, 2}, TipsEventType::Main01);
    EXPECT_FALSE(play.hand());
}

}  // namespace
}  // namespace lumo
