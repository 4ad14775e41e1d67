/*
 * Plays the bird topic through taps and checks what the child hears, can tap and sees on the bird.
 * The steps come from BirdWalk, while the fixture reads the scene objects directly to tell which
 * parts are worn. A test either opens a page with its guide unseen and follows the hand, or first
 * marks the guide as seen and plays freely. Quiz answers run scene by scene, because a right
 * answer leads to the next bird. Random play on each page closes the set.
 */
#include "engine/scene/Object.h"
#include "support/TopicTest.h"
#include "topics/eb/BirdWalk.h"

namespace lumo {
namespace {

// What a bird wears shows in which scene objects are active, not in what can be tapped, so these
// helpers look at the objects themselves.
class BirdTest : public TopicTestOf<BirdWalk> {
protected:
    // The path is relative to the bird's mainElem. "scenes" has to be in the loaded scene, since
    // the result of the lookup is used unchecked.
    static ObjectRef ofBird(int bird, std::string_view path) {
        return Object::findInScene("scenes")->find("scene" + std::to_string(bird) + "/mainElem/" + std::string(path));
    }
    /// Whether the bird wears that part, in any of its layers.
    static bool wears(int bird, int page, int option) {
        // A part may have a piece in one layer and none in another, so a missing piece is passed
        // over and one active piece is enough. For page 1, option 2, the first path tried ends in
        // "compsFront/page1option2front".
        const std::string name = "page" + std::to_string(page) + "option" + std::to_string(option);
        for (const char* layer : {"Front", "Back", "Top"}) {
            const ObjectRef piece = ofBird(bird, "comps" + std::string(layer) + "/" + name + lowered(layer));
            if (piece && piece->activeSelf()) return true;
        }
        return false;
    }
    static bool isBare(int bird) { return ofBird(bird, "bodyEmpty")->activeSelf(); }
    // Works on its own copy, so the layer name keeps its capital for the folder. The word must not
    // be empty, because front() needs a character.
    static std::string lowered(std::string word) {
        word.front() = static_cast<char>(std::tolower(word.front()));
        return word;
    }
};

TEST_F(BirdTest, TheTopicPlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    playThrough();
}

TEST_F(BirdTest, TheDressingGuideOpensOneTabAfterAnother) {
    play.page(kDressQuiz);
    // The first tab is already open, so the guide starts with a part. Its choices are the first
    // two of kRightParts[0], option 2 and then option 3.
    followHandTo(part(1, 1, 2));
    play.waitForInput();
    EXPECT_TRUE(wears(1, 1, 2));
    waitForHand();
    EXPECT_FALSE(play.target(part(1, 1, 1))) << "the beak is chosen";
    EXPECT_FALSE(play.target("scene1/btnAnsw"));
    followHandTo(tab(1, 2));
    followHandTo(part(1, 2, 3));
    play.waitForInput();
    EXPECT_TRUE(play.heard("鸟儿身上长满了羽毛"));
    EXPECT_FALSE(isBare(1)) << "a coat of feathers covers the body";
    // Only two of the four tabs are done, and a guide left halfway must not count as seen.
    EXPECT_FALSE(saved().isPlayTips(TipsEventType::GameLife_EB03));
}

TEST_F(BirdTest, AWrongAnswerTakesOffOnlyTheWrongPartsWhichMustBeChosenAgain) {
    // Set before the page opens, so that the guide does not start and the tabs can be used in any
    // order.
    saved().SetAddTipsEventType(TipsEventType::GameLife_EB03);
    play.page(kDressQuiz);
    play.waitForInput();
    EXPECT_FALSE(answerDress(1)) << "nothing is on the bird";

    putOn(1, 1, 1);
    putOn(1, 2, 1);
    EXPECT_FALSE(isBare(1));
    putOn(1, 2, 2);
    EXPECT_FALSE(wears(1, 2, 1)) << "another coat replaces the first";
    EXPECT_TRUE(wears(1, 2, 2));
    EXPECT_FALSE(isBare(1));
    putOn(1, 3, 3);
    putOn(1, 4, 3);

    // The bird wears {1, 2, 3, 3} and the right parts are {2, 3, 3, 3}, so tabs 1 and 2 are wrong
    // and tabs 3 and 4 are to stay on.
    EXPECT_FALSE(answerDress(1));
    EXPECT_TRUE(play.heard("再选一选吧"));
    EXPECT_FALSE(wears(1, 1, 1));
    EXPECT_FALSE(wears(1, 2, 2));
    EXPECT_TRUE(isBare(1)) << "the wrong coat is off";
    EXPECT_TRUE(wears(1, 3, 3));
    EXPECT_TRUE(wears(1, 4, 3));

    EXPECT_FALSE(answerDress(1)) << "no beak or feathers are on it now";
    // The beak is right now, but the second tab is still empty, so the answer fails until option 3
    // is put on there as well.
    putOn(1, 1, 2);
    EXPECT_FALSE(answerDress(1));
    putOn(1, 2, 3);
    EXPECT_TRUE(answerDress(1));
    EXPECT_TRUE(play.heard("eb.why1"));
}

TEST_F(BirdTest, AfterTheFifthBirdTheQuizTakesNothingUntilItIsPlayedAgain) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_EB03);
    play.page(kDressQuiz);
    play.waitForInput();
    // Each bird can be dressed only after the one before it is right, so ASSERT stops the test at
    // the first failure.
    for (int bird = 1; bird <= 5; ++bird) ASSERT_TRUE(dress(bird, kRightParts[bird - 1])) << bird;
    waitForQuizEnd();
    EXPECT_TRUE(saved().isQGameOver(LifeEB, kFirstQuiz));
    // The stone needs both quizzes, and only the first has been played.
    EXPECT_FALSE(saved().HasStone(LifeEB));
    EXPECT_FALSE(play.target(tab(5, 2)));
    EXPECT_FALSE(play.target("scene5/btnAnsw"));

    replay();
    play.waitForInput();
    // A replay must undress the birds. Had the first bird kept its right parts, answering at once
    // would succeed.
    EXPECT_TRUE(isBare(1));
    EXPECT_FALSE(wears(1, 1, 2));
    EXPECT_FALSE(answerDress(1));
    EXPECT_TRUE(dress(1, kRightParts[0]));
}

TEST_F(BirdTest, TheBeakGuideLeadsFromTheFirstWindowToTheNextKindOfBeak) {
    play.page(kBeaks);
    followHandTo(playButton(1, 1));
    // While the guide shows one window, its neighbour must offer no tap target.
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
            // Leaves out the last window. The break ends the inner loop, and page 4 is also the
            // last turn of the outer one.
            if (page == 4 && scene == 4) break;
            watch(page, scene);
        }
        // A repeat must not count as a new window. With it there are 16 plays but only 15
        // different windows, so a page that counted plays would go on too early.
        if (page == 1) watch(1, 1);
        if (page < 4) nextBeak();
    }
    // Leaves time for a page change that should not happen to show itself.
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
        // The guide has answered scene 1, so the list starts at scene 2. Scene 4, for example,
        // reads scenes[2]: beaks 1 and 3 fail and 4 works.
        const auto& [wrong, right] = scenes[scene - 2];
        // The wrong beaks go first, because a right one moves the quiz on to the next bird.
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
    // Sounds of the first round would otherwise satisfy the check below. The press must find no
    // beak left over from that round.
    play.sounds.clear();
    press("scene1/btnAnsw");
    EXPECT_FALSE(play.heard("eb.meat"));
    EXPECT_FALSE(tryBeak(1, 4));
    EXPECT_TRUE(tryBeak(1, 2));
}

// Needs none of the walk's steps, so it builds on the plain topic test and takes a page and a seed
// as its parameter.
class BirdMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

TEST_P(BirdMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    expectPageSurvivesMonkey(page, 300, seed);
}

// Range leaves out its end, so the seeds are 1, 2 and 3, which makes 18 runs over the six pages. A
// page added to the topic must be added here by hand.
INSTANTIATE_TEST_SUITE_P(PageAndSeed, BirdMonkeyTest,
                         testing::Combine(testing::Values(BirdWalk::kLoading, BirdWalk::kChoose, BirdWalk::kBody,
                                                          BirdWalk::kDressQuiz, BirdWalk::kBeaks, BirdWalk::kBeakQuiz),
                                          testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
