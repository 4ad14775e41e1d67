#include "support/TopicTest.h"

namespace lumo {
namespace {

constexpr int kLoading = 14;
constexpr int kChoose = 15;
constexpr int kBody = 16;
constexpr int kDressQuiz = 17;

class BirdTest : public TopicTest {};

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

class BirdMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(BirdMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

INSTANTIATE_TEST_SUITE_P(PageAndSeed, BirdMonkeyTest,
                         testing::Combine(testing::Range(kLoading, kDressQuiz), testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
