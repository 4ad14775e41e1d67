#include "support/TopicTest.h"

namespace lumo {
namespace {

constexpr int kLoading = 8;
constexpr int kChoose = 9;
constexpr int kBirths = 10;
constexpr int kMothers = 11;
constexpr int kMeals = 12;
constexpr int kMealQuiz = 13;
constexpr int kNextTopic = 14;

const std::vector kMealAnswers{2, 1, 2, 2, 1};

const std::vector<std::string> kBackAnimals{"monkey", "elephant",  "sheep",  "chicken", "bat",
                                            "bird",   "butterfly", "spider", "snake",   "tortoise",
                                            "seaDog", "dolphin",   "whale",  "fish"};

class BirthTest : public TopicTest {
protected:
    // The cues of the mothers' quiz, which are the shared events.
    static constexpr char kPlacedRight[] = "Public/AnswerRight";
    static constexpr char kPlacedWrong[] = "Public/AnswerError";

    /// Drags the cover's knob from one end of its track to the other. On the first page it starts at the right.
    void slideCover(bool open) {
        const bool mirrored = play.app().page == kBirths;
        const Rect box = play.waitForTarget("uiLayer/slider").box;
        const float half = box.size().x * (mirrored ? 1160.f / 1300 : 1000.f / 1120) / 2;
        const float closedSide = mirrored ? 1.f : -1.f;
        const Vec2 closed = box.centre() + Vec2(closedSide * half, 0);
        const Vec2 opened = box.centre() - Vec2(closedSide * (half + 20), 0);
        play.drag(open ? closed : opened, open ? opened : closed, 0.8f);
    }

    static std::string back(const std::string& animal) { return "backAnimals/" + animal + "/btnArea"; }

    /// Watches one birth to its end.
    void watchBirth(const std::string& animal) {
        play.tap(back(animal));
        play.waitForInput();
    }

    static std::string car(int no) { return "car" + std::to_string(no) + "/imgDrag"; }

    /// Where a zone lies, "vivipation" on the left or "oviparous" on the right, measured from the mother in view,
    /// since a zone takes no tap while the guide shows the way to it.
    Vec2 zoneFrom(const Target& mother, std::string_view zone) {
        const float scale = mother.box.size().x / 300;
        return mother.box.centre() + Vec2((zone == "vivipation" ? -350.f : 350.f), 520) * scale;
    }

    /// Drags mother `no` onto a zone, and returns where she was let go.
    Vec2 dropOn(int no, std::string_view zone) {
        const Target mother = play.waitForTarget(car(no));
        const Vec2 to = zoneFrom(mother, zone);
        play.drag(mother.at, to, 0.6f);
        return to;
    }

    /// A right drop: the mother gives birth and the next one arrives.
    void deliver(int no, std::string_view zone) {
        play.sounds.clear();
        dropOn(no, zone);
        play.waitForInput();
        EXPECT_TRUE(play.heard(kPlacedRight)) << no;
    }

    static std::string bubble(int scene, int baby) {
        return "G2IScene" + std::to_string(scene) + "/G2ISceneAnimal" + std::to_string(baby) + "/quseAnswTips/btnArea";
    }
    static std::string card(int scene) { return "G2IScene" + std::to_string(scene) + "/titleCard/btnArea"; }

    void feed(int scene, int baby) {
        play.tap(bubble(scene, baby));
        play.waitForInput();
    }
};

TEST_F(BirthTest, PlaysFromTheLoadingPageToTheStone) {
    play.page(kLoading);
    waitForPage(kChoose);
    play.tap("imgG1");
    waitForPage(kBirths);

    followHandTo("btnMonkey");
    waitForHand();
    slideCover(true);
    followHandTo(back("monkey"));
    play.waitForInput();
    for (const std::string& animal : kBackAnimals) watchBirth(animal);

    waitForPage(kMothers);
    waitForHand();
    slideCover(true);
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("长颈鹿妈妈肚子里有一只小长颈鹿"); }));
    waitForHand();
    slideCover(false);
    waitForHand();
    deliver(1, "vivipation");
    EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_CA03));
    deliver(2, "oviparous");
    deliver(3, "oviparous");
    play.sounds.clear();
    dropOn(4, "vivipation");
    play.waitForInput();
    EXPECT_TRUE(play.heard(kPlacedWrong));
    play.wait(0.6f);  // back in her car
    deliver(4, "oviparous");
    deliver(5, "vivipation");
    waitForQuizEnd();
    EXPECT_FALSE(saved().HasStone(LifeCA));
    goOn();

    waitForPage(kMeals);
    followHandTo(card(1));
    followHandTo(bubble(1, 1));
    play.waitForInput();
    feed(1, 2);
    play.tap(card(2));
    play.waitForInput();
    feed(2, 1);
    feed(2, 2);

    waitForPage(kMealQuiz);
    EXPECT_TRUE(followOptionGuide(2));
    solveOptions(kMealAnswers, 2, true);
    EXPECT_TRUE(play.heard("新石头"));
    goOn();
    EXPECT_EQ(play.app().page, kNextTopic);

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
    play.tap(back("sheep"));
    play.waitForInput();
    EXPECT_TRUE(play.heard("ca.sheepKind"));
    EXPECT_TRUE(play.inputOn());
}

TEST_F(BirthTest, TheBirthPageEndsOnlyWhenEveryBirthHasBeenSeen) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_CA02);
    play.page(kBirths);
    slideCover(true);
    for (std::size_t i = 0; i + 1 < kBackAnimals.size(); ++i) watchBirth(kBackAnimals[i]);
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
    EXPECT_FALSE(play.heard(kPlacedWrong));
    EXPECT_FALSE(play.heard(kPlacedRight));
    play.wait(0.6f);  // back in her car

    // Taken up again at once where she lies after a wrong drop, she is not judged a second time.
    play.sounds.clear();
    const Vec2 lies = dropOn(1, "oviparous");
    play.drag(lies, zoneFrom(giraffe, "vivipation"), 0.15f);
    play.waitForInput();
    EXPECT_TRUE(play.heard(kPlacedWrong));
    EXPECT_FALSE(play.heard(kPlacedRight));
    EXPECT_FALSE(play.heard("ca.giraffeGrow"));
    play.waitForTarget(car(1));
}

TEST_F(BirthTest, TheMotherQuizCanBeReplayedFromTheGiraffe) {
    saved().SetAddTipsEventType(TipsEventType::GameLife_CA03);
    play.page(kMothers);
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
    feed(1, 1);
    feed(1, 2);
    play.tap(card(2));
    play.waitForInput();
    feed(2, 1);
    EXPECT_EQ(play.app().page, kMeals);
    play.sounds.clear();
    play.tap(bubble(2, 2));
    EXPECT_TRUE(play.waitUntil([&] { return play.heard("ca.fishWhy"); }));
    waitForPage(kMealQuiz);
}

class BirthMonkeyTest : public TopicTest, public testing::WithParamInterface<std::tuple<int, unsigned>> {};

// The monkey stays on the page, by the book's own ways too, until the page itself moves on.
TEST_P(BirthMonkeyTest, Survives) {
    const auto [page, seed] = GetParam();
    play.page(page);
    expectSurvivesMonkey(300, {.seed = seed,
                               .avoid = {"coverPaper", "coverBackPaper", "splitBtn", "AwesomeWnd/btnNext"},
                               .until = [&] { return play.app().page != page; }});
}

INSTANTIATE_TEST_SUITE_P(PageAndSeed, BirthMonkeyTest,
                         testing::Combine(testing::Range(kLoading, kNextTopic), testing::Range(1u, 4u)));

}  // namespace
}  // namespace lumo
