#include "support/TopicTest.h"

namespace lumo {
namespace {

constexpr int kLoading = 32;
constexpr int kChoose = 33;
constexpr int kOrgans = 34;
constexpr int kOrganQuiz = 35;
constexpr int kHabits = 36;

class DigestionTest : public TopicTest {};

TEST_F(DigestionTest, TheLoadingPageLeadsToTheChoicesAndEachChoiceToItsGame) {
    play.page(kLoading);
    waitForPage(kChoose);
    play.tap("imgG2");
    waitForPage(kHabits);

    play.page(kChoose);
    play.tap("imgG1");
    waitForPage(kOrgans);
}

TEST_F(DigestionTest, TheCardPageNamesEveryOrganBeforeItGoesOn) {
    play.page(kOrgans);
    waitForHand();
    EXPECT_TRUE(play.heard("我们的消化系统"));
    EXPECT_FALSE(play.target("card2"));
    followHandTo("card1");
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_FYF02));

    for (const int card : {5, 5, 2, 4}) tapCard(card);
    play.waitForInput();
    EXPECT_EQ(play.app().page, kOrgans);

    tapCard(3);
    waitForPage(kOrganQuiz);
    EXPECT_TRUE(play.heard("耶咦"));
}

class DigestionMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(DigestionMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

INSTANTIATE_TEST_SUITE_P(PageAndSeed, DigestionMonkeyTest,
                         testing::Combine(testing::Range(kLoading, kOrganQuiz), testing::Range(1u, 3u)));

}  // namespace
}  // namespace lumo
