/*
 * Drives the kit's widgets one at a time with simulated taps and drags, then checks what they
 * report, show and lock. Where a widget needs objects, the test builds them from plain boxes,
 * passes them to init or adds a component, and lets time pass before it looks. The boxes' names
 * are part of the setup, since taps and target checks find them by name or path. Positions are
 * mostly local to root, where 100 units make one world unit.
 */
#include "book/kit/Buttons.h"
#include "book/kit/CMaskSlider.h"
#include "book/kit/Carousels.h"
#include "book/kit/DragComp.h"
#include "book/kit/GBaseWnd.h"
#include "book/kit/GOPScene.h"
#include "book/kit/Kit.h"
#include "book/kit/TabBar.h"
#include "book/kit/TimeBar.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "support/TopicTest.h"

namespace lumo {
namespace {

using testing::ElementsAre;

constexpr char kPlayButton[] = "anim/game/comm/btnPlay/play_SkeletonData";

/// Widgets on bare boxes, above a page that stays quiet.
class WidgetTest : public TopicTest {
protected:
    void SetUp() override {
        play.page(21);
        root = box("bench", {}, {0, 0}, {1536, 2048});
        root->add<Canvas>()->layer = "wnd";
        root->add<Blocker>();
    }

    static ObjectRef box(std::string name, ObjectRef parent, Vec2 at = {0, 0}, Vec2 size = {200, 200}) {
        const ObjectRef obj = Object::create(std::move(name), parent);
        obj->localPosition = at;
        obj->size = size;
        return obj;
    }
    // Turns a point local to root into the window coordinates in which taps and drags are given.
    Vec2 window(Vec2 local) const { return play.toWindow(root->toWorld(local)); }

    ObjectRef root;
};

TEST_F(WidgetTest, ALineThatCannotBePlayedStillGivesInputBack) {
    bool done = false;
    Kit::sayLocked(root, "audio/none", [&] { done = true; });
    play.wait(0.1f);
    EXPECT_TRUE(done);
    EXPECT_TRUE(play.inputOn());
    // Taking the errors out while checking them empties the list, so the expected one does not
    // linger.
    EXPECT_FALSE(std::exchange(play.errors, {}).empty());
}

TEST_F(WidgetTest, APopupBlocksThePageAndTakesNoTapsWhileItCloses) {
    // This box lies 1000 units below the popup's boxes, so no popup box that merely covers it can
    // explain why it is blocked.
    UITools::TriggerAddAction(box("beneath", root, {0, -700}), [] {});
    const ObjectRef obj = box("popup", root, {0, 300}, {0, 0});
    const ObjectRef content = box("content", obj);
    box("btnClose", content, {300, 0});
    UITools::TriggerAddAction(box("inside", content), [] {});
    GBaseWnd popup;
    popup.init(obj);

    // The second round shows that a popup that was closed blocks and takes taps again when it is
    // reopened.
    for (int round = 0; round < 2; ++round) {
        popup.show();
        play.wait(0.5f);
        EXPECT_TRUE(play.target("inside"));
        EXPECT_FALSE(play.target("beneath"));
        popup.hide();
        // One frame after hide the content must already refuse taps; the page gets its own taps
        // back once the closing time has passed.
        play.frame();
        EXPECT_FALSE(play.target("inside"));
        play.wait(0.3f);
        EXPECT_TRUE(play.target("beneath"));
    }
}

TEST_F(WidgetTest, TheSwitchBarWrapsBothWaysAndSpeaksTheNewTitle) {
    box("btnLeft", root, {-500, 0});
    box("btnRight", root, {500, 0});
    const ObjectRef titles = box("titles", root);
    const SwitchBar::Cfg plain{"image/game/comm/i_icon", "audio/comm/lakou"};
    std::vector<int> reported;
    SwitchBar bar;
    bar.init(root, {plain, plain, {"image/game/comm/q_icon", "audio/comm/Awesome"}},
             [&](int index) { reported.push_back(index); });

    // The right button steps back, so index 0 wraps to 2, whose sound is Awesome. The two left
    // taps then go forward, from 2 around to 0 and on to 1.
    play.tap("bench/btnRight");
    EXPECT_FALSE(play.inputOn());
    play.waitForInput();
    EXPECT_TRUE(play.heard("Awesome"));
    play.tap("bench/btnLeft");
    play.tap("bench/btnLeft");
    play.waitForInput();
    EXPECT_THAT(reported, ElementsAre(2, 0, 1));
    // Names count from 1 and indexes from 0, so title2 is index 1, the last one reported.
    for (const ObjectRef& title : titles->children()) EXPECT_EQ(title->activeSelf(), title->name == "title2");
    EXPECT_FLOAT_EQ(titles->child(1)->localPosition.x, 0);
}

TEST_F(WidgetTest, SwitchContentStepsBackToTheRightUnlessToldOtherwise) {
    const ObjectRef titles = box("titles", root);
    SwitchContent row;
    row.init(root, {box("a", titles), box("b", titles), box("c", titles)}, {});
    const auto stepRight = [&] {
        row.nextPage(SwitchContent::DIR_RIGHT);
        play.waitForInput();
        return row.getValue();
    };
    // By default a step to the right counts down, so 0 wraps to 2. With setRightInc it counts up:
    // 2 wraps to 0, then comes 1.
    EXPECT_EQ(stepRight(), 2);
    row.setRightInc(true);
    EXPECT_EQ(stepRight(), 0);
    EXPECT_EQ(stepRight(), 1);
    // The row stands at index 1 here, so toOrg has a real move to undo.
    row.toOrg();
    for (const ObjectRef& content : row.getContents()) EXPECT_EQ(content->activeSelf(), content->name == "a");
    EXPECT_FLOAT_EQ(titles->child(0)->localPosition.x, 0);
}

TEST_F(WidgetTest, TheClockWritesRunsOnAndFlickers) {
    TimeBar clock;
    clock.init(box("clock", root));
    clock.setTime("13:5");
    EXPECT_EQ(clock.getTimeStr(), "13:05");
    clock.setType(TimeBar::Type::h12);
    EXPECT_EQ(clock.getTimeStr(), "01:05");

    bool done = false;
    // The clock is still in h12 mode, in which 12 stays 12 while 13 became 01.
    clock.setTime("12:00");
    // The flicker starts from the end callback of the run. After one second the text is therefore
    // final while done is still false.
    clock.animTimeTo("12:25", 600, 0.1f, [&] { clock.flicker([&] { done = true; }); });
    play.wait(1);
    EXPECT_EQ(clock.getObj()->child(0)->component<Text>()->text, "12:25");
    EXPECT_FALSE(done);
    play.wait(0.5f);
    EXPECT_TRUE(done);
}

TEST_F(WidgetTest, ANewTabGainsFocusBeforeTheOldOneLosesIt) {
    struct Tab : BaseTab {
        void onFocus() override { *log += "+" + name; }
        void onLoseFocus() override { *log += "-" + name; }
        std::string name;
        std::string* log;
    };
    // Declared before the bar, so that it outlives the tabs that hold its address.
    std::string log;
    TabBar<Tab> bar;
    for (const char* name : {"a", "b"}) {
        Tab& tab = bar.addTab();
        tab.name = name;
        tab.log = &log;
    }
    // The first click gives +a, the repeated click on the focused tab gives nothing, and the click
    // on the other tab gives +b and then -a.
    for (const int index : {0, 0, 1}) bar.getTabs()[index].onClickTab();
    EXPECT_EQ(log, "+a+b-a");
}

TEST_F(WidgetTest, ADraggedPieceKeepsItsGrip) {
    const ObjectRef piece = box("piece", root);
    piece->add<DragComp>();
    // The press lands 60 units off the piece's centre in both directions. The piece must move by
    // the pointer's travel, (300, -400), and not jump its centre to the pointer at (360, -340).
    play.drag(window({60, 60}), window({360, -340}));
    EXPECT_NEAR(piece->localPosition.x, 300, 2);
    EXPECT_NEAR(piece->localPosition.y, -400, 2);
}

TEST_F(WidgetTest, AnOptionInAListScrollsItSidewaysAndLeavesItUpwards) {
    const ObjectRef list = box("list", root, {0, 0}, {800, 200});
    const ObjectRef content = box("content", list, {0, 0}, {2000, 200});
    list->add<ScrollRect>()->content = content;
    // Without inertia the content rests where the drag left it, so the scrolled position can be
    // compared later.
    list->component<ScrollRect>()->inertia = false;
    const ObjectRef option = box("option", content);
    option->add<SCCtrlDragOption>()->setScrollView(list);
    int ends = 0;
    option->add<SVDragOptionComp>()->init(
        {}, {}, [&](const PointerEvent&) { ++ends; },
        [](const PointerEvent& event) { return event.position.y > event.pressPosition.y + 20; });

    // The pointer never rises 20 above its press point, so the last callback refuses to let the
    // option leave. The content scrolls and carries the option along, whose own local position
    // stays zero.
    play.drag(window({0, 0}), window({-200, 0}));
    const float scrolled = content->localPosition.x;
    EXPECT_LT(scrolled, -150);
    EXPECT_EQ(option->localPosition, Vec2(0, 0));

    // The option has moved with the content, so the press is aimed at its new place, 50 units off
    // its centre. The option still ends with its centre on the pointer: 600 units up is world y 6.
    play.drag(window({scrolled + 50, 0}), window({0, 600}));
    EXPECT_FLOAT_EQ(content->localPosition.x, scrolled);
    EXPECT_NEAR(option->position().x, 0, 0.02);
    EXPECT_NEAR(option->position().y, 6, 0.02);
    // The end callback also runs for the drag that only scrolled the list.
    EXPECT_EQ(ends, 2);
}

TEST_F(WidgetTest, TheMaskSliderSnapsAndLeavesItsPictureInPlace) {
    const ObjectRef track = box("track", root, {0, -500}, {1000, 150});
    track->add<Slider>();
    const ObjectRef mask = box("mask", root, {0, 0}, {600, 400});
    const ObjectRef front = box("front", mask);
    int changes = 0;
    CMaskSlider slider;
    slider.init(track, mask, front, [&] { ++changes; });

    // The tap is near the left end and snaps to the value that the slider already has, so no
    // change is reported.
    play.tap(window({-450, -500}));
    EXPECT_EQ(changes, 0);
    play.tap(window({0, -500}));
    // The mask's width shrinks as the value grows: 600 at the start, 300 in the middle and 0 at
    // value 1. Its left edge stays at world x -3, and the picture inside must not shift with it.
    EXPECT_NEAR(mask->size.x, 300, 2);
    EXPECT_NEAR(mask->worldBox().min.x, -3, 0.01);
    EXPECT_NEAR(front->position().x, 0, 0.01);
    play.drag(window({0, -500}), window({450, -500}));
    EXPECT_EQ(slider.getSliderValue(), 1);
    EXPECT_EQ(mask->size.x, 0);
}

TEST_F(WidgetTest, AnimatedButtonsReportTheirTaps) {
    std::string log;
    const ObjectRef playObj = box("play", root, {0, 500});
    box("animCont", playObj);
    box("clickArea", playObj);
    NorPlayBtn playButton;
    playButton.init(
        playObj, "", [&] { log += "down "; }, [&] { log += "click "; });
    play.tap("play/clickArea");
    EXPECT_EQ(playButton.getState(), NorPlayBtn::STATE_PAUSE);

    ClickAnim fish;
    fish.init(box("fish", root), kPlayButton, box("fishArea", root), "idle", "tips",
              [&](ClickAnim&, const std::string& name, SkelAnim&) { log += name + " "; });
    play.tap("fishArea");
    EXPECT_FALSE(play.inputOn());

    const ObjectRef tipObj = box("tip", root, {0, -500});
    for (const char* name : {"animQuseOpen", "animQuseIdle", "animAnswOpen", "animAnswIdle", "btnArea"})
        box(name, tipObj);
    QuseAnswTipsBtn tip;
    tip.init(
        tipObj, {"tips", "idle", "absent", "idle", kPlayButton, kPlayButton, kPlayButton, kPlayButton},
        [&] { log += "question "; }, [&] { log += "answer"; });
    // A tap takes the area out of play, and the next setState brings it back, so the state has to
    // be set before each tap.
    for (const auto state : {QuseAnswTipsBtn::QA_TIPS_STATE_QUSE, QuseAnswTipsBtn::QA_TIPS_STATE_ANSW}) {
        tip.setState(state);
        play.tap("tip/btnArea");
        EXPECT_FALSE(play.target("tip/btnArea"));
    }
    EXPECT_EQ(log, "down click fish question answer");
}

TEST_F(WidgetTest, AGuideStepNamingAnOptionPastTheRowSwitchesNothing) {
    const ObjectRef area = box("answerArea", root);
    box("btnAnsw", area, {0, -400});
    const ObjectRef options = box("options", area);
    for (int i = 0; i < 2; ++i) {
        // The centres fall at x -200 and 200, which keeps the two boxes of 200 units apart.
        const ObjectRef option = box("option" + std::to_string(i + 1), options, {i * 400.f - 200, 300});
        box("content", option);
        box("clickArea", option);
    }
    GOPAnswArea answers;
    answers.init(
        area, [](int) {}, [] {});
    // The row holds indexes 0 and 1, so -1 and 2 must be ignored without an error. The valid index
    // comes last to show that the area still works after them.
    for (const int index : {-1, 2, 1}) answers.enableInputOption(index, true);
    EXPECT_FALSE(play.target("option1/clickArea"));
    EXPECT_TRUE(play.target("option2/clickArea"));
    EXPECT_TRUE(play.errors.empty());
}

}  // namespace
}  // namespace lumo
