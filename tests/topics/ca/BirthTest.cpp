/*
 * Plays the birth topic through the harness: births watched behind a cover, mothers dragged to one
 * of two zones, and a page of meals. The tests look for double counting, for actions cut short or
 * judged twice, and for pages that end too early. A page opened without its tips event set runs
 * its guide first, which the meal test relies on; the others set the event beforehand. Sounds are
 * cleared just before the step under test, so that a cue heard earlier cannot pass for a new one.
 */
#include "support/TopicTest.h"
#include "topics/ca/BirthWalk.h"

namespace lumo {
namespace {

class BirthTest : public TopicTestOf<BirthWalk> {};

TEST_F(BirthTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    playThrough();

    play.restart();
    play.page(PageNo::kStone);
    EXPECT_TRUE(saved().HasStone(LifeCA));
    EXPECT_TRUE(saved().IsTopicGameOver(LifeCA));
}

TEST_F(BirthTest, TheCoverDecidesWhichAnimalsTakeATap) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_CA02);
    play.page(kBirths);
    play.waitForTarget("btnMonkey");
    EXPECT_FALSE(play.target(back("monkey"))) << "still under the cover";

    slideCover(true);
    play.waitForInput();
    // The same animal has one target on the cover and one behind it, and only the one in sight may
    // take the tap.
    EXPECT_FALSE(play.target("btnMonkey")) << "wiped away with the cover";
    play.waitForTarget(back("monkey"));

    play.sounds.clear();
    play.tap(back("monkey"));
    EXPECT_FALSE(play.heard("ca.monkeyName"));
    play.waitForInput();
    EXPECT_TRUE(play.heard("ca.monkeyBorn"));
}

// The close that the first birth left due must not cut the second one short.
TEST_F(BirthTest, ABirthWatchedAgainAtOncePlaysToItsEnd) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_CA02);
    play.page(kBirths);
    slideCover(true);
    watchBirth("sheep");
    play.sounds.clear();
    // Tapped with no pause after the first birth, while that one's close may still be due.
    play.tap(back("sheep"));
    play.waitForInput();
    EXPECT_TRUE(play.heard("ca.sheepKind"));
    EXPECT_TRUE(play.inputOn());
}

TEST_F(BirthTest, TheBirthPageEndsOnlyWhenEveryBirthHasBeenSeen) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_CA02);
    play.page(kBirths);
    slideCover(true);
    // Leaves out the last animal. Writing the bound as `i + 1 < size()` avoids `size() - 1`, which
    // would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < kBackAnimals.size(); ++i) watchBirth(kBackAnimals[i]);
    // A birth seen twice must not stand in for the one still unseen.
    watchBirth("monkey");
    play.wait(3);
    EXPECT_EQ(play.app().page, kBirths);
    watchBirth(kBackAnimals.back());
    waitForPage(kMothers);
}

TEST_F(BirthTest, AMotherIsJudgedOnceWhereSheWasDropped) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_CA03);
    play.page(kMothers);
    play.waitForTarget(car(1));
    EXPECT_FALSE(play.target(car(2))) << "only the mother in view";

    // Dropped beside both zones, she goes back without a word.
    const Target giraffe = play.waitForTarget(car(1));
    play.sounds.clear();
    play.drag(giraffe.at, giraffe.at + Vec2(0, -120), 0.4f);
    play.waitForInput();
    EXPECT_FALSE(play.heard(kAnswerError));
    EXPECT_FALSE(play.heard(kAnswerRight));
    play.wait(0.6f);  // back in her car

    // Taken up again at once where she lies after a wrong drop, she is not judged a second time.
    play.sounds.clear();
    const Vec2 lies = dropOn(1, "oviparous");
    // The second drag ends on the giraffe's right zone, so a second judgement would give itself
    // away by the cue for a right answer. The zone is worked out from the target taken before she
    // was moved.
    play.drag(lies, zoneFrom(giraffe, "vivipation"), 0.15f);
    play.waitForInput();
    EXPECT_TRUE(play.heard(kAnswerError));
    EXPECT_FALSE(play.heard(kAnswerRight));
    EXPECT_FALSE(play.heard("ca.giraffeGrow"));
    play.waitForTarget(car(1));
}

TEST_F(BirthTest, TheMotherQuizCanBeReplayedFromTheGiraffe) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_CA03);
    play.page(kMothers);
    // Measured before any mother is dragged, as the size to compare with after the replay.
    const Rect liveZone = play.waitForTarget("vivipation/bg").box;
    for (const auto& [no, zone] : std::vector<std::pair<int, std::string>>{
             {1, "vivipation"}, {2, "oviparous"}, {3, "oviparous"}, {4, "oviparous"}, {5, "vivipation"}}) {
        deliver(no, zone);
    }
    waitForQuizEnd();
    EXPECT_TRUE(saved().isQGameOver(LifeCA, kFirstQuiz));

    replay();
    play.waitForInput();
    play.waitForTarget(car(1));
    EXPECT_EQ(play.waitForTarget("vivipation/bg").box.size(), liveZone.size()) << "no zone is left enlarged";
    EXPECT_FALSE(play.target(car(2)));
    // One more delivery shows that the replayed quiz takes answers again, not only that it looks
    // fresh.
    deliver(1, "vivipation");
}

// Until the hand shows the first card, nothing on the page can be opened.
TEST_F(BirthTest, TheMealPageWaitsForItsGuideAndEndsWhenAllAreFed) {
    play.page(kMeals);
    ASSERT_TRUE(play.waitUntil([&] { return play.heard("胎生宝宝和卵生宝宝的食物") && play.inputOn(); }));
    EXPECT_FALSE(play.target(card(2)));
    EXPECT_FALSE(play.target(card(1)));

    followHandTo(card(1));
    followHandTo(bubble(1, 1));
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_CA04));
    play.waitForInput();
    // The guide has already fed this one, so it must count once: after the next three calls to
    // feed and open a card, three of the four meals are done and the page stays.
    feed(1, 1);
    feed(1, 2);
    play.tap(card(2));
    play.waitForInput();
    feed(2, 1);
    EXPECT_EQ(play.app().page, kMeals);
    play.sounds.clear();
    // The last meal is tapped directly, so that its explanation is caught before the page moves
    // on.
    play.tap(bubble(2, 2));
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("ca.fishWhy"); }));
    waitForPage(kMealQuiz);
}

class BirthMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

// The monkey stays on the page, by the book's own ways too, until the page itself moves on.
TEST_P(BirthMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    play.page(page);
    // Called directly because the whole split button is to be avoided here, while
    // `expectPageSurvivesMonkey` avoids only its left and right pieces.
    expectSurvivesMonkey(300, {.seed = seed,
                               .avoid = {"coverPaper", "coverBackPaper", "splitBtn", "AwesomeWnd/btnNext"},
                               .until = [&] { return play.app().page != page; }});
}

// `Range` leaves out its end, so the next topic's page is not played, and the seeds are 1 to 3.
INSTANTIATE_TEST_SUITE_P(PageAndSeed, BirthMonkeyTest,
                         testing::Combine(testing::Range(BirthWalk::kLoading, BirthWalk::kNextTopic),
                                          testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
