#include "core/ui/BookTools.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Toggle.h"
#include "picturebook/fd/LifeFDSounds.h"
#include "picturebook/fd/MossWalk.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class MossBook : public PictureBookTestOf<MossWalk> {
protected:
    static Vec2 bubbleOf(const std::string& patch) { return part(patch)->find("bubble")->position(); }
    static bool shown(const std::string& patch, std::string_view child) {
        return part(patch)->find(child)->activeInHierarchy();
    }
    /// Spots of a basin that hold a sample; basin 5 is taken to be empty still.
    static int filledSpots(int basin) {
        const Color empty = part("basin5")->child(0)->component<Image>()->color;
        int filled = 0;
        for (int spot = 0; spot < 3; ++spot)
            filled += part("basin" + str(basin))->child(spot)->component<Image>()->color != empty;
        return filled;
    }
    void panBy(Vec2 offset) {
        const Vec2 from = play.waitForTarget("game/panSurface").at;
        play.drag(from, from + offset, 0.5f);
    }
};

TEST_F(MossBook, PlaysFromTitleToStoneAndLeadsOn) {
    play.book(kLevel, 0);
    playThrough();
}

TEST_F(MossBook, FramesPageSendsAStrayMossHomeAndTellsAFilledFrameAgain) {
    play.book(kLevel, 2);
    play.waitForTarget("game/moss");
    const Vec2 home = at("moss");
    play.drag(home, home + Vec2{0, -120}, 1);
    play.wait(0.6f);
    EXPECT_LT(glm::distance(at("moss"), home), 1) << "released over no frame";

    play.sounds.clear();
    play.tap("frames/frame1");
    EXPECT_TRUE(play.hand()) << "an empty frame shows how to fill it";
    EXPECT_FALSE(play.heard("homeName"));
    dropMossInto(1);
    dropMossInto(1);
    play.waitForTarget("game/moss");
    EXPECT_TRUE(part("sign1")->activeSelf());
    EXPECT_FALSE(part("sign0")->activeSelf());

    play.tap("frames/frame1");
    EXPECT_TRUE(play.heard("homeName"));
    play.wait(3);
    EXPECT_FALSE(play.inputOn()) << "the sign's trip into its frame and back";
    play.waitForInput();
    for (const int frame : {0, 2}) dropMossInto(frame);
    play.waitForTarget("game/moss");
    EXPECT_FALSE(over()) << "a frame filled twice counts once";
    dropMossInto(3);
    expectPageFinished();
}

TEST_F(MossBook, SignQuizKeepsAWrongSceneAndTakesNoSignAfterTheFifth) {
    play.book(kLevel, 3);
    for (int scene = 0; scene < 5; ++scene) {
        const Ref<Animator> clips = part("scene" + str(scene))->component<Animator>();
        const std::string name = "0" + str(scene);
        EXPECT_GE(BookTools::GetClipLength(clips, name + "_error_fankui"), 1.1f) << "the shake's time, scene " << scene;
        EXPECT_GE(BookTools::GetClipLength(clips, name + "_right_fankui"), 0.7f) << "scene " << scene;
    }
    answerWithTheGuide();
    choose(1 - kRightSlot[1]);
    play.sounds.clear();
    pressOk();
    play.waitForTarget("slots/slot0");
    EXPECT_TRUE(play.heard("tryAgain"));
    EXPECT_EQ(part("scene1")->localPosition.x, 0) << "a wrong answer stays in its scene";
    EXPECT_FALSE(part("slot0")->component<Toggle>()->isOn());
    EXPECT_FALSE(part("slot1")->component<Toggle>()->isOn());

    for (int scene = 1; scene < 5; ++scene) answer(scene);
    ASSERT_TRUE(play.waitUntil([] { return over(); }));
    EXPECT_FALSE(play.target("slots/slot0")) << "there is no sixth scene";
    EXPECT_FALSE(play.target("slots/slot1"));
    expectPageFinished();

    replay();
    EXPECT_EQ(part("scene0")->localPosition.x, 0);
    answer(0);
    play.waitForTarget("slots/slot0");
    EXPECT_EQ(part("scene1")->localPosition.x, 0) << "the replay begins again with the first question";
}

TEST_F(MossBook, HomesPageTakesTheBubblesOfOpenHomesOnly) {
    play.book(kLevel, 4);
    play.waitForTarget("signs/sign0/face");
    EXPECT_FALSE(play.target("home0/view/bubble"));
    play.tap("signs/sign0/face");
    play.tap("home0/view/bubble");
    EXPECT_TRUE(play.heard("FD/found"));
    play.sounds.clear();
    play.tap("home0/view/bubble");
    EXPECT_TRUE(play.heard("FD/moss")) << "an open bubble says its moss again";
    play.tap("home0/view/close");
    play.waitForTarget("signs/sign0/face");
    for (int home = 0; home < kHomes; ++home) {
        EXPECT_FALSE(play.target("home" + str(home) + "/view/bubble")) << "home " << home << " is closed";
    }
    for (const int home : {1, 3, 0, 4, 5}) visitHome(home);
    EXPECT_FALSE(over()) << "home 2's bubble is still shut";
    visitHome(2);
    expectPageFinished();
}

TEST_F(MossBook, LandscapeFillsEachBasinWithItsOwnMossOnly) {
    play.book(kLevel, 5);
    const Vec2 start = play.waitForTarget("patchG").at;
    EXPECT_EQ(part("patchG")->parent()->siblingIndex(), kGuideBasin);
    EXPECT_TRUE(start.x > 0 && start.x < 768 && start.y > 150 && start.y < 850) << "the guide's patch is in view";
    play.sounds.clear();
    play.tap("basin4");
    EXPECT_TRUE(play.heard("FD/moss")) << "a basin says its moss, even before the guide is done";
    collect('G', kGuideBasin);
    EXPECT_EQ(filledSpots(kGuideBasin), 1);

    play.tap("patchH");
    play.tap("patchI");
    EXPECT_FALSE(shown("patchH", "bubble")) << "one patch is chosen at a time";
    play.drag(play.toWindow(bubbleOf("patchI")), at("basin0"), 1);
    play.wait(0.6f);
    EXPECT_TRUE(shown("patchI", "anim")) << "a sample in the wrong basin flies back";
    EXPECT_EQ(filledSpots(0), 0);
    EXPECT_EQ(filledSpots(kGuideBasin), 1);

    collect('H', kGuideBasin);
    collect('I', kGuideBasin);
    EXPECT_TRUE(part("basin2")->find("full")->activeSelf());
    for (const char* patch : {"patchG", "patchH", "patchI"}) EXPECT_FALSE(shown(patch, "anim")) << patch;

    for (int step = 0; step < 4; ++step) panBy({300, 250});
    EXPECT_EQ(part("bg")->localPosition, Vec2(600, -300)) << "panning stops at the landscape's edge";
    collect('A', 0);
    EXPECT_EQ(filledSpots(0), 1) << "a sample still finds its basin after a pan";
}

TEST_F(MossBook, ClipsSoundTheBooksSoundsButFoldThePanelWithTheSharedOne) {
    play.book(kLevel, 2);
    play.waitForTarget("game/moss");
    play.sounds.clear();
    LifeFDAnimEvent::playSound(static_cast<int>(LifeFDSoundType::LifeFD02_SceneBack));
    LifeFDAnimEvent::playSound(static_cast<int>(LifeFDSoundType::LifeFD03_ZQFK));
    play.frame();
    EXPECT_TRUE(play.heard("观看完成教学后，页面收缩回去"));
    EXPECT_FALSE(play.heard("common.shrink"));
    EXPECT_TRUE(play.heard("common.sparkle"));
}

class MossBookPage : public MossBook, public testing::WithParamInterface<int> {};

TEST_P(MossBookPage, SurvivesTheMonkey) {
    play.book(kLevel, GetParam());
    expectPageSurvivesMonkey(90);
}

INSTANTIATE_TEST_SUITE_P(GamePages, MossBookPage, testing::Range(2, 6));

}  // namespace
}  // namespace lumo
