#include "support/TopicTest.h"

namespace lumo {
namespace {

constexpr int kLoading = 14;
constexpr int kChoose = 15;
constexpr int kBody = 16;
constexpr int kDressQuiz = 17;
constexpr int kBeaks = 18;
constexpr int kBeakQuiz = 19;

class BirdTest : public TopicTest {
protected:
    static std::string playButton(int page, int scene) {
        return "page" + std::to_string(page) + "/scene" + std::to_string(scene) + "/btnPlay/clickArea";
    }

    /// Plays a beak window and waits until it is small again.
    void watch(int page, int scene) {
        play.tap(playButton(page, scene));
        play.waitForInput();
    }

    void nextBeak() { press("switchBar/btnLeft"); }

    static std::string beak(int scene, int option) {
        return "scene" + std::to_string(scene) + "/pages/page1/content/options/option" + std::to_string(option) +
               "/clickArea";
    }

    /// Tries a beak on a bird of the beak quiz. Returns whether the bird then goes on to the next scene.
    bool tryBeak(int scene, int option) {
        play.tap(beak(scene, option));
        play.sounds.clear();
        press("scene" + std::to_string(scene) + "/btnAnsw");
        play.waitForInput();
        return play.heard("Public/AnswerRight");
    }
};

TEST_F(BirdTest, TheBodyIsExploredFromTheLoadingPageCardByCard) {
    play.page(kLoading);
    waitForPage(kChoose);
    play.tap("imgG1");
    waitForPage(kBody);

    followHandTo("card1");
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_EB02));
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("eb.beakCrack"); }));
    for (const int card : {2, 3, 3}) tapCard(card);
    play.waitForInput();
    EXPECT_EQ(play.app().page, kBody) << "a card is still unseen";

    tapCard(4);
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("eb.wingsFly"); }));
    waitForPage(kDressQuiz);
}

TEST_F(BirdTest, TheBeakGuideLeadsFromTheFirstWindowToTheNextKindOfBeak) {
    play.page(kBeaks);
    followHandTo(playButton(1, 1));
    EXPECT_FALSE(play.target(playButton(1, 2))) << "only the guided window plays";
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("eb.cone1b"); }));

    followHandTo("switchBar/btnLeft");
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_EB04));
    play.waitForInput();
    EXPECT_TRUE(play.heard("细长喙"));
    EXPECT_TRUE(play.target(playButton(2, 3)));
    EXPECT_FALSE(play.target(playButton(1, 1))) << "the cone-shaped beaks are out of sight";

    play.tap("page2/scene4/title");
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("G2I/title_scene4"); }));
}

TEST_F(BirdTest, TheBeakPageEndsOnlyWhenAllSixteenWindowsHaveBeenPlayed) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_EB04);
    play.page(kBeaks);
    play.waitForInput();
    for (int page = 1; page <= 4; ++page) {
        for (int scene = 1; scene <= 4; ++scene) {
            if (page == 4 && scene == 4) break;
            watch(page, scene);
        }
        if (page == 1) watch(1, 1);
        if (page < 4) nextBeak();
    }
    play.wait(3);
    EXPECT_EQ(play.app().page, kBeaks) << "one window is still unplayed";
    EXPECT_FALSE(play.heard("耶咦"));

    watch(4, 4);
    waitForPage(kBeakQuiz);
    EXPECT_TRUE(play.heard("耶咦"));
}

TEST_F(BirdTest, EachBirdOfTheBeakQuizTakesOnlyTheBeaksThatSuitItsFood) {
    play.page(kBeakQuiz);
    followHandTo(beak(1, 2));
    followHandTo("scene1/btnAnsw");
    play.waitForInput();
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_EB05));
    EXPECT_TRUE(play.heard("eb.meatHook"));

    // Scene by scene, in the order cone, hook, thin, flat: which beaks fail, then one that works.
    const std::vector<std::pair<std::vector<int>, int>> scenes{{{1, 2, 4}, 3}, {{2, 4}, 1}, {{1, 3}, 4}, {{3, 4}, 2}};
    for (int scene = 2; scene <= 5; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        const auto& [wrong, right] = scenes[scene - 2];
        for (const int option : wrong) EXPECT_FALSE(tryBeak(scene, option)) << option;
        EXPECT_TRUE(tryBeak(scene, right));
    }
    waitForQuizEnd();
    EXPECT_TRUE(saved().isQGameOver(LifeEB, kSecondQuiz));
    EXPECT_FALSE(saved().HasStone(LifeEB));
}

TEST_F(BirdTest, TheBeakQuizAnswersNothingUntilABeakIsChosenAndOnAReplay) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_EB05);
    play.page(kBeakQuiz);
    play.waitForInput();
    play.sounds.clear();
    press("scene1/btnAnsw");
    EXPECT_FALSE(play.heard("eb.meat")) << "no beak is on the bird yet";

    EXPECT_TRUE(tryBeak(1, 2));
    EXPECT_TRUE(tryBeak(2, 3));
    EXPECT_TRUE(tryBeak(3, 3));
    EXPECT_TRUE(tryBeak(4, 4));
    EXPECT_TRUE(tryBeak(5, 2));
    waitForQuizEnd();
    replay();
    play.waitForInput();
    play.sounds.clear();
    press("scene1/btnAnsw");
    EXPECT_FALSE(play.heard("eb.meat"));
    EXPECT_FALSE(tryBeak(1, 4));
    EXPECT_TRUE(tryBeak(1, 2));
}

class BirdMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(BirdMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

INSTANTIATE_TEST_SUITE_P(PageAndSeed, BirdMonkeyTest,
                         testing::Combine(testing::Values(kLoading, kChoose, kBody, kBeaks, kBeakQuiz),
                                          testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
