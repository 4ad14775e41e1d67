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

class BirdMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(BirdMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

INSTANTIATE_TEST_SUITE_P(PageAndSeed, BirdMonkeyTest,
                         testing::Combine(testing::Values(kLoading, kChoose, kBody, kBeaks), testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
