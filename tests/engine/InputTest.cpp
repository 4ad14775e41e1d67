/*
 * Plays touches, drags and typed text through the input system on boxes and on the
 * `stage/controls` layout, and checks what the handlers were told and in which order. Listeners
 * and callbacks add lines to one shared story, and `told()` hands the story over and empties it,
 * so each check covers what came since the one before. The hit tests skip the events and ask
 * directly which object a point belongs to.
 */
#include "engine/input/Input.h"

#include "engine/EngineTest.h"
#include "engine/draw/Graphics.h"
#include "engine/input/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEventType;

class InputTest : public EngineTest {
protected:
    /// Gives the object a trigger that notes these events under `name`.
    Ref<EventTrigger> listen(ObjectRef object, const std::string& name, std::initializer_list<PointerEventType> types) {
        // Indexed by the enum's number, so the names must stand in the order of
        // `PointerEventType`.
        constexpr std::array kNames{"down", "up", "click", "begin", "drag", "end"};
        const Ref<EventTrigger> trigger = object->add<EventTrigger>();
        for (const PointerEventType type : types) {
            trigger->add(type, object, [say = note(name + " " + kNames[static_cast<int>(type)])](auto&) { say(); });
        }
        return trigger;
    }

    static std::string hitAt(Vec2 at) {
        const ObjectRef hit = HitTest().at(onScreen(at));
        return hit ? hit->name : "";
    }
};

TEST_F(InputTest, ADragReachesEveryHandlerAndClickComesBeforeItsEnd) {
    const ObjectRef card = box("card", {0, 0}, {400, 400});
    listen(card, "a", {Down, Up, Click, BeginDrag, Drag, EndDrag});
    listen(card, "b", {BeginDrag, EndDrag});
    down({0, 0});
    // Four units are too few to begin a drag, so neither trigger hears of one until the move to
    // 100.
    move({4, 0});
    EXPECT_THAT(told(), ElementsAre("a down")) << "a slip of the finger is no drag";
    move({100, 0});
    up({100, 0});
    EXPECT_THAT(told(), ElementsAre("a begin", "b begin", "a drag", "a up", "a click", "a end", "b end"));
}

TEST_F(InputTest, SwitchingOffEndsADragOnceAndLeavesPollingAlone) {
    const Ref<EventTrigger> trigger = listen(box("card", {0, 0}, {400, 400}), "card", {Click, Drag, EndDrag});
    // The first round switches off `events`, the second the trigger; both must end the drag in the
    // same way.
    for (const Ref<Component> switched : {Ref<Component>(events), Ref<Component>(trigger)}) {
        down({0, 0});
        move({100, 0});
        switched->setEnabled(false);
        frame();
        EXPECT_THAT(told(), ElementsAre("card drag", "card end"));
        switched->setEnabled(true);
        // The finger is still down when the component comes back. The rest of its gesture must
        // bring no second end and no click, though polling still sees the release.
        move({120, 0});
        up({120, 0});
        EXPECT_TRUE(Input::get().released());
        EXPECT_THAT(told(), IsEmpty());
    }
}

TEST_F(InputTest, WhatIsSeenOnTopTakesTheTouch) {
    const ObjectRef low = box("low", {0, 0}, {1000, 1000});
    const ObjectRef window = box("window", {0, 0}, {200, 200});
    const ObjectRef high = box("high", {0, 0}, {600, 600}, window);
    listen(low, "low", {Down});
    const Ref<EventTrigger> trigger = listen(high, "high", {Down});
    // 250 lies outside the window but within its child, which is larger: without a mask a child
    // takes touches beyond its parent.
    EXPECT_EQ(hitAt({250, 0}), "high");

    window->add<RectMask>();
    EXPECT_EQ(hitAt({250, 0}), "low");
    EXPECT_EQ(hitAt({50, 0}), "high");

    const Ref<Image> disc = high->add<Image>();
    disc->picture = loadPicture("stage/disc");
    // Out of the mask's reach, the image takes touches outside the window again. The threshold
    // then leaves out the clear corners of its picture, so 280, 280 falls through to `low`.
    disc->maskable = false;
    disc->alphaHitThreshold = 0.1f;
    EXPECT_EQ(hitAt({250, 0}), "high");
    EXPECT_EQ(hitAt({280, 280}), "low");

    trigger->setEnabled(false);
    EXPECT_EQ(hitAt({50, 0}), "low");
    window->add<Blocker>();
    EXPECT_EQ(hitAt({50, 0}), "window");
    // Only `low` is left as a target: `high` has lost its trigger, and a blocker takes touches
    // without being a target. The window covers the middle of `low`, so the target's point has to
    // lie elsewhere.
    ASSERT_EQ(HitTest().targets().size(), 1u);
    EXPECT_EQ(HitTest().at(HitTest().targets()[0].at), low) << "a target's point is one that reaches it";

    // The layer lifts `low` above the window, although it was made earlier.
    low->add<SortingGroup>()->layer = "wnd";
    EXPECT_EQ(hitAt({50, 0}), "low");
}

TEST_F(InputTest, ASliderKeepsItsDragThroughABlinkAndNotifiesOnlyChanges) {
    const Ref<Slider> slider = Layout::instantiate("stage/controls")->find("slider")->component<Slider>();
    slider->setRange(0, 4);
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.connect(slider, [&](float value) {
        values.push_back(value);
        // Switching the slider off and on inside its own notice must not lose the drag that is
        // under way.
        slider->object()->setActive(false);
        slider->object()->setActive(true);
    });
    down({-190, 0});
    // Five moves give three values: -90 and -80 both round to 1, 10 gives 2, and 600 and 700 both
    // stop at 4.
    for (const float x : {-90, -80, 10, 600, 700}) move({x, 0});
    EXPECT_THAT(values, ElementsAre(1, 2, 4));
}

TEST_F(InputTest, AGroupKeepsOneToggleOn) {
    const ObjectRef controls = Layout::instantiate("stage/controls");
    for (const char* name : {"toggle1", "toggle2"}) {
        controls->find(name)->component<Toggle>()->onValueChanged.connect(
            controls, [=, this](bool on) { story.push_back(name + std::string(on ? " on" : " off")); });
    }
    // The second tap turns the first toggle off before the second goes on. The third tap, on the
    // toggle that is already on, changes nothing and so tells nothing.
    for (const float x : {200, 400, 400}) tap({x, 400});
    EXPECT_THAT(told(), ElementsAre("toggle1 on", "toggle1 off", "toggle2 on"));
}

TEST_F(InputTest, DraggingAnItemScrollsItsListWithoutClickingIt) {
    const ObjectRef list = Layout::instantiate("stage/controls")->find("list");
    const Ref<ScrollRect> scroll = list->component<ScrollRect>();
    listen(list->find("content/item"), "item", {Click});
    // This tap shows that the item can be clicked, so the single click told at the end proves that
    // the drag added none.
    tap({0, -400});
    down({0, -400});
    // The finger travels 120 but the content 100, as the first step of 20 goes into beginning the
    // drag.
    for (const float x : {-20, -60, -120}) move({x, -400});
    EXPECT_NEAR(scroll->content->localPosition.x, -100, 0.1);
    up({-120, -400});
    EXPECT_THAT(told(), ElementsAre("item click"));
    wait(3);
    EXPECT_NEAR(scroll->normalizedPosition().x, 1, 0.001) << "it glides on, as far as the content reaches";
}

TEST_F(InputTest, AFieldTakesComposedTextByWholeCharacters) {
    const Ref<InputField> field = Layout::instantiate("stage/controls")->find("field")->component<InputField>();
    field->onEndEdit.connect(field, [&](const std::string& text) { story.push_back(text); });
    const auto type = [&](InputEvent::Type type, std::string text, Key key = Key::None) {
        platform.display().inject({.type = type, .key = key, .text = text});
        frame();
    };
    // The field has not been tapped yet, so this character must not turn up in its text.
    type(InputEvent::Type::Text, "早");
    tap({0, 800});
    type(InputEvent::Type::Text, "小豆豆芽");
    type(InputEvent::Type::Composition, "mi");
    type(InputEvent::Type::KeyDown, "", Key::Backspace);
    EXPECT_EQ(field->text(), "小豆豆");
    type(InputEvent::Type::Composition, "");
    // With nothing being composed, one press removes one character, which is three bytes in UTF-8:
    // 小豆豆 becomes 小豆.
    type(InputEvent::Type::KeyDown, "", Key::Backspace);
    // A tap elsewhere ends the edit, which reports the text once and stops the display taking
    // text.
    tap({0, -900});
    EXPECT_THAT(told(), ElementsAre("小豆"));
    EXPECT_FALSE(platform.display().takesText);
}

}  // namespace
}  // namespace lumo
