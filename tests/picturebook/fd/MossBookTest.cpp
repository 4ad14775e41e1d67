#include "core/ui/BookTools.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Toggle.h"
#include "picturebook/fd/LifeFDSounds.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

constexpr int kLevel = 5;
constexpr int kFrames = 4;
constexpr int kHomes = 6;
/// Page 3: the slot of the right sign in each of the five scenes.
constexpr std::array<int, 5> kRightSlot{0, 0, 1, 0, 1};
/// Page 5: the patches of each basin, and the one that the guide begins with.
const std::array<std::string, 6> kPatches{"ABC", "DEF", "GHI", "JKL", "MNO", "PQR"};
constexpr int kGuideBasin = 2;

std::string str(int n) {
    return std::to_string(n);
}

class MossBook : public PictureBookTest {
protected:
    static ObjectRef part(std::string_view name) { return book().page_now->findDeep(name); }
    static bool over() { return book().currentGamePage()->state == PageState::Over; }

    // Page 2.
    void dropMossInto(int frame) {
        play.waitForTarget("game/moss");
        play.drag(at("moss"), at("frame" + str(frame)), 1);
    }

    // Page 3.
    void choose(int slot) {
        play.tap("slots/slot" + str(slot));
        play.wait(0.5f);
    }
    void pressOk() { play.tap("game/OKBtn"); }
    void answer(int scene) {
        choose(kRightSlot[scene]);
        pressOk();
        play.wait(1);
    }
    /// The first scene as the guide leads through it: the right sign, the wrong one, the right again, OK.
    void answerWithTheGuide() {
        for (int step = 0; step < 4; ++step) tapHand();
        play.wait(1);
    }

    // Page 4.
    void visitHome(int home) {
        const std::string name = "home" + str(home) + "/view";
        play.tap("signs/sign" + str(home) + "/face");
        play.tap(name + "/bubble");
        play.tap(name + "/close");
    }

    // Page 5.
    /// Pans the landscape until the patch lies well inside the page, above the basins.
    void bringIntoView(const std::string& patch) {
        for (int step = 0; step < 8; ++step) {
            const Vec2 now = at(patch);
            const Vec2 goal = glm::clamp(now, Vec2{150, 330}, Vec2{600, 620});
            if (glm::distance(now, goal) < 1) return;
            // A point where the landscape itself is touched, and no patch.
            const Vec2 from = play.waitForTarget("game/panSurface").at;
            play.drag(from, from + glm::clamp(goal - now, Vec2{-250}, Vec2{250}), 0.5f);
        }
    }
    void collect(char patch, int basin) {
        const std::string name = std::string("patch") + patch;
        bringIntoView(name);
        play.tap(name);
        play.waitForTarget(name + "/bubble");
        const Vec2 bubble = play.toWindow(part(name)->find("bubble")->position());
        play.drag(bubble, at("basin" + str(basin)), 1);
        play.wait(0.5f);
    }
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
    void fillBasin(int basin, size_t first = 0) {
        for (size_t i = first; i < kPatches[basin].size(); ++i) collect(kPatches[basin][i], basin);
    }
};

TEST_F(MossBook, PlaysFromTitleToStoneAndLeadsOn) {
    play.book(kLevel, 0);
    chooseGame(1);
    for (int frame = 0; frame < kFrames; ++frame) dropMossInto(frame);
    expectPageFinished();
    turnToQuiz();
    answerWithTheGuide();
    choose(1 - kRightSlot[1]);
    pressOk();
    for (int scene = 1; scene < 5; ++scene) answer(scene);
    expectPageFinished();
    EXPECT_FALSE(DataManager::Ins().HasStone(kLevel));

    goOn();
    waitForPage(4);
    for (int home = 0; home < kHomes; ++home) visitHome(home);
    expectPageFinished();
    turnToQuiz();
    fillBasin(kGuideBasin);
    collect('A', 1);
    for (int basin = 0; basin < 6; ++basin) {
        if (basin != kGuideBasin) fillBasin(basin);
    }
    expectPageFinished();
    EXPECT_TRUE(DataManager::Ins().HasStone(kLevel));
    goOn();
    EXPECT_TRUE(play.waitUntil([&] { return play.app().level == kLevel + 1; }));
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
