/*
 * Tests the two players of clips, Skeleton and Animator, by stepping the engine in frames of 1/60
 * second. Callbacks write words into the story, and told() hands them over and empties it, so each
 * check covers only what happened since the last one. The fixture fails on logged errors left at
 * the end, so a test that provokes one must take it out of the log.
 */
#include "engine/EngineTest.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct CallTaker : Component {
    // The result says whether the call was taken. Other names are passed over, and a call that no
    // component takes is logged as an error.
    bool onClipCall(std::string_view name, float argument) override {
        if (name == "Opened") calls.push_back(argument);
        return name == "Opened";
    }
    std::vector<float> calls;
};

using ClipTest = EngineTest;

TEST_F(ClipTest, AClipFreezesUnderAHiddenAncestorAndHonoursItsTimeScale) {
    const ObjectRef parent = Object::create("parent");
    const Ref<Skeleton> skeleton = Object::create("anim", parent)->add<Skeleton>();
    ASSERT_TRUE(skeleton->load("stage/signal"));
    skeleton->onComplete.connect(skeleton, note("complete"));
    skeleton->onEvent.connect(skeleton, [&](const std::string& name, const std::string&) { story.push_back(name); });
    // An unknown clip is refused with false and leaves no error in the log.
    EXPECT_FALSE(skeleton->play("missing"));
    EXPECT_FALSE(parent->findDeep("arm")) << "its parts are its own";

    skeleton->play("raise");
    wait(0.6f);
    EXPECT_THAT(told(), ElementsAre("halfway"));
    parent->setActive(false);
    wait(5);
    parent->setActive(true);
    // The clip has run for 0.6 seconds and stood still while hidden. At half speed 0.7 seconds add
    // 0.35, so it is at 0.95 and not yet complete; the next 5 seconds add 2.5 and finish it.
    skeleton->timeScale = 0.5f;
    wait(0.7f);
    EXPECT_THAT(told(), IsEmpty());
    wait(5);
    EXPECT_THAT(told(), ElementsAre("complete"));
}

TEST_F(ClipTest, ACompletionMayReplaceItsOwnCallbackAndSkeleton) {
    const Ref<Skeleton> skeleton = Object::create("anim")->add<Skeleton>();
    skeleton->load("stage/signal");
    // The handler clears the signal that is calling it, then still reads its own capture, so it
    // must stay alive until it returns. The string is long so that it lies on the heap, where
    // reading it too late is more likely to show.
    skeleton->onComplete.connect(skeleton, [&, word = std::string("a capture that is too long to lie in place")] {
        skeleton->onComplete.clear();
        skeleton->onComplete.connect(skeleton, note("lap"));
        skeleton->load("stage/other");
        skeleton->play("idle", true);
        story.push_back(word.substr(0, 9));
    });
    skeleton->play("raise");
    wait(2.1f);
    // The new handler is not called for the completion that installed it. Both laps come from the
    // looping "idle" clip.
    EXPECT_THAT(told(), ElementsAre("a capture", "lap", "lap"));
}

TEST_F(ClipTest, AnAnimatorFollowsItsParameters) {
    const ObjectRef root = Layout::instantiate("stage/machine");
    const ObjectRef lid = root->find("lid");
    const Ref<Animator> animator = root->component<Animator>();
    const Ref<CallTaker> taker = root->add<CallTaker>();
    // Set before any clip runs, to show later that the animator does not write back values its
    // clips leave alone.
    lid->setScale(3);

    animator->setBool("isPlay", true);
    wait(0.5f);
    EXPECT_EQ(animator->stateTag(), "Play");
    // Speed 0 holds the pose: half a second into the move to 100 the lid is at 50, and 3 more
    // seconds change nothing.
    animator->speed = 0;
    wait(3);
    EXPECT_NEAR(lid->localPosition.x, 50, 0.1);
    animator->speed = 1;
    wait(1);
    EXPECT_EQ(animator->stateName(), "open");
    EXPECT_EQ(lid->localPosition.x, 100);
    EXPECT_EQ(lid->localScale.x, 3) << "what no clip touches is left to the code";
    EXPECT_THAT(taker->calls, ElementsAre(2));

    // The trigger is set once and stays set for a second, until index 1 completes its condition.
    animator->setTrigger("isTrigger");
    wait(1);
    EXPECT_EQ(animator->stateName(), "open") << "the trigger waits for the rest of its condition";
    animator->setInteger("index", 1);
    animator->setFloat("Blend", 1);
    wait(0.5f);
    EXPECT_NEAR(lid->rotation, -10, 0.1);
    EXPECT_EQ(lid->localPosition.x, 0);
    animator->setFloat("Blend", 2);
    wait(1);
    EXPECT_NEAR(lid->rotation, -40, 0.1);
    // Starts the state over with Blend still at 2: after 0.25 seconds the lid has turned a quarter
    // of the way to -40, which is -10.
    animator->restart();
    wait(0.25f);
    EXPECT_NEAR(lid->rotation, -10, 0.1);
}

TEST_F(ClipTest, ACallThatNobodyAnswersIsReported) {
    Layout::instantiate("stage/machine")->component<Animator>()->play("opening");
    wait(2);
    // Takes the expected error out of the log, which must be empty when the test ends.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("Opened")));
}

}  // namespace
}  // namespace lumo
