/*
 * Steps the scene layer frame by frame and compares what callbacks left behind: hooks and contacts
 * in a Diarist, and the words given to `note`, which `told` hands out and forgets. A frame lasts
 * 1/60 second, so `wait` can stop just one frame before something is due. Local positions count
 * 100 units to one world unit.
 */
#include "engine/scene/Scene.h"

#include "engine/EngineTest.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Slider.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down its hooks.
struct Diarist : ContactListener {
    void onAwake() override { diary += "awake "; }
    void onEnable() override { diary += "enable "; }
    void onStart() override { diary += "start "; }
    // A test's own `update` replaces the diary entry. The cast makes both branches void, as the
    // conditional operator demands.
    void onUpdate() override { update ? update() : void(diary += "update "); }
    void onDisable() override { diary += "disable "; }
    void onDestroy() override { diary += "destroy "; }
    void onContactEnter(ObjectRef other) override { contacts += "+" + other->name; }
    void onContactExit(ObjectRef other) override { contacts += "-" + (other ? other->name : "gone"); }

    std::string diary;
    std::string contacts;
    Action update;
};

// The action is taken by value: the coroutine keeps its own copy across the wait, where a
// reference could dangle.
Routine waitThen(double delay, Action action) {
    co_await seconds(delay);
    action();
}

Routine twoWaits(Action between, Action last) {
    co_await waitThen(0.5, between);
    co_await waitThen(0.5, last);
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AComponentWakesWhenFirstActiveAndStartsInTheNextFrame) {
    const ObjectRef parent = Object::create("parent");
    EXPECT_EQ(parent->add<Diarist>()->diary, "awake enable ");

    parent->setActive(false);
    // A plain pointer, since a Ref would read as null after the destruction below, when the diary
    // is still needed.
    Diarist* late = Object::create("child", parent)->add<Diarist>().get();
    frame();
    EXPECT_EQ(late->diary, "");
    parent->setActive(true);
    // Two frames: the first adds "start update", the second one more "update".
    wait(2.f / 60);
    parent->destroy();
    EXPECT_EQ(late->diary, "awake enable start update update disable destroy ");
}

TEST_F(SceneTest, WhatIsDestroyedReadsAsNullForGoodAndItsUseOnlyEndsThatCallback) {
    const ObjectRef doomed = Object::create("doomed");
    const Ref<Diarist> suicidal = Object::create("child", doomed)->add<Diarist>();
    // `self` is captured apart because `suicidal` turns null with its parent's destruction, while
    // this callback still runs inside the component.
    suicidal->update = [&, self = suicidal.get()] {
        doomed->destroy();
        self->diary += "still in memory";
        // Using the dead reference ends this callback with a logged error; the bystander still
        // gets its update in the same frame.
        doomed->setActive(true);
    };
    Object::create("bystander")->add<Diarist>()->update = note("bystander");
    frame();
    // New objects may move into the freed place, and the old references must not come alive with
    // them.
    for (int i = 0; i < 8; ++i) Object::create("takes a freed slot");

    EXPECT_FALSE(doomed);
    EXPECT_FALSE(suicidal);
    EXPECT_THAT(told(), ElementsAre("bystander"));
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("destroyed")));
}

TEST_F(SceneTest, ASceneLoadsAtTheEndOfTheFrameAndSparesKeptObjects) {
    const ObjectRef kept = Object::create("kept");
    const ObjectRef lost = Object::create("lost");
    kept->keepAcrossScenes();
    Scene::get().setBuilders({note("main"), note("game")});
    // The index counts from 0, so this picks "game". `lost` lives on until the frame ends.
    Scene::get().load(1);
    EXPECT_TRUE(lost);
    frame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_THAT(told(), ElementsAre("game"));
}

TEST_F(SceneTest, ALargeTreeIsFreedWhollyOverTheNextFrames) {
    // Static, because a local class cannot use its function's automatic variables; hence also the
    // reset below for repeated runs.
    static int freed = 0;
    struct Counted : Component {
        ~Counted() override { ++freed; }
    };
    freed = 0;
    constexpr int kObjects = 20000;
    const ObjectRef root = Object::create("page");
    const ObjectRef part = Object::create("part", root);
    for (int i = 0; i < kObjects; ++i) Object::create("piece", i % 2 ? root : part)->add<Counted>();
    root->destroy();
    EXPECT_EQ(freed, 0);
    for (int frames = 0; frames < 1000 && freed < kObjects; ++frames) frame();
    EXPECT_EQ(freed, kObjects);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    struct Case {
        float rotation, yaw;
        Vec2 scale;
    };
    for (const Case& c : {Case{30, 0, {2, 2}}, Case{0, 180, {1, 1}}, Case{0, 0, {-0.5f, 0.5f}}}) {
        const ObjectRef parent = box("parent", {300, -200}, {});
        parent->rotation = c.rotation;
        parent->yaw = c.yaw;
        parent->localScale = c.scale;
        const ObjectRef child = box("child", {50, 80}, {});
        child->setParent(parent);
        // The child's own (50, 80) plus (100, 40) is (150, 120), or (1.5, 1.2) in world units, as
        // if it had no parent.
        EXPECT_THAT(child->toWorld({100, 40}), Near({1.5f, 1.2f}));
        child->setParent(nullptr);
        EXPECT_THAT(child->localPosition, Near({50, 80}));
        // Parents that are mirrored or half turned must leave no turn behind in the child.
        EXPECT_EQ(child->yaw, 0);
        EXPECT_EQ(child->rotation, 0);
    }
}

TEST_F(SceneTest, ACopyPointsAtItsOwnChildren) {
    const ObjectRef original = Layout::instantiate("stage/controls")->find("slider");
    const ObjectRef copy = original->clone(original->parent());
    copy->component<Slider>()->setValue(1);
    // If the copied slider still held the original's handle, that one would move and this one stay
    // at -200.
    EXPECT_EQ(copy->find("handle")->localPosition.x, 200);
    EXPECT_EQ(original->find("handle")->localPosition.x, -200);
    EXPECT_EQ(copy->find("handle")->component<Image>()->picture, original->find("handle")->component<Image>()->picture);
}

TEST_F(SceneTest, RoutinesDueTogetherResumeInTheOrderTheyWereStarted) {
    const Ref<Diarist> host = Object::create("host")->add<Diarist>();
    host->startRoutine(twoWaits(note("half"), note("first")));
    // Due at 1 s like the end of the routine above, whose second wait begins only at 0.5 s: the
    // order follows the start of the routines, not of their waits.
    host->after(1, note("second"));
    wait(59.f / 60);
    EXPECT_THAT(told(), ElementsAre("half"));
    frame();
    EXPECT_THAT(told(), ElementsAre("first", "second"));
}

TEST_F(SceneTest, RoutinesStopWithTheirObjectAlsoFromInside) {
    // The routine itself calls the ending at 0.5 s, so it is stopped while its own code is
    // running.
    const std::vector<std::function<void(ObjectRef)>> endings{
        [](ObjectRef parent) { parent->destroy(); },
        [](ObjectRef parent) {
            // Switching on again at once must not revive the routines.
            parent->setActive(false);
            parent->setActive(true);
        },
        [](ObjectRef parent) { parent->child(0)->component<Diarist>()->stopAllRoutines(); }};
    for (const auto& end : endings) {
        const ObjectRef parent = Object::create("parent");
        const Ref<Diarist> host = Object::create("host", parent)->add<Diarist>();
        const RoutineRef routine = host->startRoutine(twoWaits([&] { end(parent); }, note("went on")));
        host->after(0.7f, note("other went on"));
        wait(2);
        EXPECT_FALSE(routine);
        EXPECT_THAT(told(), IsEmpty());
    }
}

TEST_F(SceneTest, TweensFinishOnHiddenObjectsButDieWithTargetOrOwner) {
    const ObjectRef hidden = Object::create("hidden");
    const ObjectRef doomed = Object::create("doomed");
    hidden->setActive(false);
    // A callback depends on its owner: when `doomed` goes, its callback is dropped, while the
    // tween and the other callback go on.
    Tween::move(hidden, {3, 4}, 1).onComplete(hidden, note("arrived")).onComplete(doomed, note("dead owner"));
    Tween::scale(doomed, 2, 1).onComplete(hidden, note("dead target"));
    // Linear, so that a kill at half time leaves half of the 90 degrees.
    const Tween killed = Tween::rotate(hidden, 90, 1).ease(Ease::Linear).onComplete(hidden, note("killed"));
    wait(0.5f);
    doomed->destroy();
    killed.kill();
    wait(0.5f - 1.f / 60);
    EXPECT_THAT(told(), IsEmpty()) << "a frame early";
    frame();
    EXPECT_THAT(hidden->localPosition, Near({300, 400}));
    EXPECT_NEAR(hidden->rotation, 45, 0.01);
    EXPECT_THAT(told(), ElementsAre("arrived"));
}

TEST_F(SceneTest, SequencesAndYoyosLoop) {
    const ObjectRef o = Object::create("o");
    Tween::sequence(o)
        .append(Tween::moveLocalX(o, 100, 1).ease(Ease::Linear))
        .appendCallback(o, note("there"))
        .append(Tween::moveLocalX(o, 20, 1).ease(Ease::Linear))
        .loops(2)
        .onComplete(o, note("done"));
    Tween::moveLocalY(o, 100, 1).ease(Ease::Linear).loops(-1, LoopType::Yoyo);
    // Sampled every 0.75 s. At 2.25 s the sequence is 0.25 s into its second round with x at 25,
    // so that round starts from 0 again and not from the 20 where the first ended.
    for (const Vec2 expected : {Vec2{75, 75}, {60, 50}, {25, 25}, {100, 100}, {40, 25}, {20, 50}}) {
        wait(0.75f);
        EXPECT_THAT(o->localPosition, Near(expected, 0.1f));
    }
    EXPECT_THAT(told(), ElementsAre("there", "there", "done"));
}

TEST_F(SceneTest, AContactEndsByDistanceBySwitchingOffAndByDestruction) {
    const ObjectRef card = box("card", {0, 0}, {100, 100});
    const ObjectRef ball = box("ball", {90, 90}, {});
    const Ref<BoxCollider> own = card->add<BoxCollider>();
    const Ref<Diarist> listener = card->add<Diarist>();
    ball->add<CircleCollider>()->radius = 50;
    const auto after = [&](Action change) {
        change();
        frame();
        return std::exchange(listener->contacts, "");
    };
    // The card's corner at (50, 50) is 40 from the ball's centre along both axes, so about 57
    // away, against a radius of 50.
    EXPECT_EQ(after([] {}), "") << "the boxes around them overlap, the shapes do not";
    EXPECT_EQ(after([&] { ball->localPosition.y = 0; }), "+ball");
    // At x = 130 the point is inside the ball, which reaches to 140, and past the card's edge at
    // 50.
    EXPECT_THAT(Physics::overlapPoint({1.3f, 0}), ElementsAre(ball));
    EXPECT_EQ(after([&] { own->setEnabled(false); }), "-ball");
    EXPECT_EQ(after([&] { own->setEnabled(true); }), "+ball");
    EXPECT_EQ(after([&] { ball->destroy(); }), "-gone");
}

}  // namespace
}  // namespace lumo
