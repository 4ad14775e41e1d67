/*
 * Tests the picture-book engine with the four game pages replaced by pages of a single button, so
 * that turns, guides, rewards, saving and input pauses can be checked without the rules of a real
 * game. `open` makes the replacement, and the helpers then tap through the book as a child would:
 * a game page, its quiz, and after both games the stone. A test changes what a tap does by setting
 * a page's `onTap` before it calls `tapButton`. The tests of the turning leaf and of the way in
 * and out do not call `open` and keep the book's own pages.
 */
#include <chrono>

#include "core/app/GameApp.h"
#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "engine/Services.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scene.h"
#include "picturebook/PageParts.h"
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

constexpr char kSpareBook[] = "Prefab/picturebook/animalBirth";

/// A page with one button, which runs whatever the test has put into `onTap`; at first it wins the game.
class OneButtonPage : public GameBookPage {
public:
    using GameBookPage::GameInputControll;

    Action onTap = [this] { GameOver(0); };
    int starts = 0;

    // The button is made before the base class wakes, since `setBtnsEnable` and `guideStep` use it
    // without a test for null.
    void PageAwake() override {
        button = Object::create("win", object());
        button->size = {400, 400};
        // The guide is ended before `onTap` runs, so whatever a test puts there starts with no
        // guide under way.
        BookTools::TriggerAddAction(button, [this] {
            finishGuide();
            onTap();
        });
        GameBookPage::PageAwake();
    }

private:
    void setBtnsEnable(bool enable) override { setTrigger(button, enable); }
    Routine IEStartBtnOnClick() override {
        // Counted before the first wait, so `tapButton` sees the start while the title is still
        // being introduced. It is never set back, which lets a test prove that a page was started
        // just once.
        ++starts;
        co_await introTitle(1);
        GameInputControll(0, 0);
    }
    // The step number is ignored: each step switches the one button on and points at it.
    void guideStep(int) override {
        setTrigger(button, true);
        pointAt(button);
    }

    ObjectRef button;
};

class BookEngine : public PictureBookTest {
protected:
    /// Opens a book of one-button pages at its title.
    void open(int level = LifeTT) {
        // The page set has to be chosen before the book is opened from it.
        GameBookManager::useTestPageSet(kSpareBook);
        play.book(level, 0);
        // Sheets 0 and 1, the title and the choice of games, stay as they are. Sheets 2 to 5 lose
        // their page and what lies under `game`, and get tips types 12 to 15, a different one
        // each.
        for (int index = 2; index <= 5; ++index) {
            const ObjectRef sheet = book().pageArr_UI[index];
            sheet->component<GameBookPage>()->destroy();
            sheet->find("game")->destroyChildren();
            sheet->add<OneButtonPage>()->curPageTipsEventType = TipsEventType{10 + index};
        }
    }

    static OneButtonPage& page(int index) { return *book().pageArr_UI[index]->component<OneButtonPage>(); }
    static bool showing(OverAmimType type) { return book().overAnimOf(type)->activeSelf(); }

    void tapButton() {
        // A failed ASSERT leaves only this helper, and the calling test goes on. After a replay
        // the wait ends at once, because `starts` is already above zero.
        ASSERT_TRUE(play.waitUntil([] { return page(book().page_nowNum).starts > 0; }));
        play.tap("/win");
    }

    // The reward must show within a second of the tap; only then is the page expected to be
    // finished.
    void winPage(OverAmimType reward) {
        tapButton();
        EXPECT_TRUE(play.waitUntil([&] { return showing(reward); }, 1));
        expectPageFinished();
    }

    void playGame(OverAmimType quizReward = OverAmimType::Good) {
        winPage(OverAmimType::GetYe);
        turnToQuiz();
        winPage(quizReward);
    }

    /// To a quiz whose guide has been played, so that it can be turned away from.
    void openFirstQuiz() {
        open();
        TipsManager::SaveTipsType(TipsEventType::GameLife_TT03);
        chooseGame(1);
        winPage(OverAmimType::GetYe);
        turnToQuiz();
    }

    /// Plays on until the stone's animation has just begun.
    void winStone(int level = LifeTT) {
        // Pages 2 to 4 are won in full. The last quiz gets a bare `tapButton`, because `winPage`
        // would wait until the page is finished and the animation would be past its beginning.
        open(level);
        chooseGame(1);
        playGame();
        goOn();
        waitForPage(4);
        winPage(OverAmimType::GetYe);
        turnToQuiz();
        tapButton();
    }

    // Measured on the clock of `play`, not on the machine's.
    float secondsUntilInput() {
        const double start = play.time();
        play.waitForInput();
        return static_cast<float>(play.time() - start);
    }
};

// The stone needs both games, in either order. Pages 4 and 5 come first here, so their quiz pays
// only Good; the quiz of the first game then completes the book and pays the stone. Won again
// after a replay, the same quiz is back to Good, and going on opens the next book at its title.
TEST_F(BookEngine, TheSecondGameLeadsBackToTheFirstAndOnToTheStoneAndTheNextBook) {
    open();
    chooseGame(2);
    EXPECT_TRUE(Camera::main().orthographic);
    playGame();
    EXPECT_FALSE(DataManager::Ins().HasStone(LifeTT));
    goOn();
    waitForPage(2);
    playGame(OverAmimType::Stone);
    EXPECT_TRUE(DataManager::Ins().HasStone(LifeTT));

    replay();
    winPage(OverAmimType::Good);
    goOn();
    waitForPage(0);
    EXPECT_EQ(play.app().level, LifeEC);
    EXPECT_TRUE(play.inputOn());
}

TEST_F(BookEngine, TheLastBookLeadsToTheFirstTopic) {
    winStone(LifeBHVF);
    goOn();
    play.wait(2);
    EXPECT_FALSE(play.inGameScene());
    EXPECT_EQ(play.app().page, 8);
}

TEST_F(BookEngine, APageIsLeftOnlyAfterItsGuideAndIsStartedOnce) {
    open();
    chooseGame(1);
    waitForHand();
    // The guide's hand is still showing, so this tap must leave the book on page 2.
    play.tap(at("leftNextBtn"));
    play.wait(2);
    EXPECT_EQ(play.app().page, 2);

    playGame();
    turnBack();
    EXPECT_FALSE(play.target("rigthNextBtn"));
    turnToQuiz();
    play.waitForTarget("rigthNextBtn", 1);
    // Time for a second start, if the turn back and forth had caused one, before the counters are
    // read.
    play.wait(3);
    EXPECT_EQ(page(2).starts, 1);
    EXPECT_EQ(page(3).starts, 1);
}

TEST_F(BookEngine, TheStoneIsSavedBeforeItsAnimation) {
    open();
    // Page 5 is entered as finished beforehand, so winning page 3 is enough to earn the stone
    // without playing the second game.
    DataManager::Ins().AddTopicLevelOver(LifeTT, 5);
    chooseGame(1);
    winPage(OverAmimType::GetYe);
    turnToQuiz();
    page(3).onTap = [] { page(3).GameOver(3); };
    tapButton();
    // The restart follows the tap directly. A stone found afterwards can only come from what was
    // saved before the animation had run.
    play.restart();
    play.page(5);
    EXPECT_TRUE(DataManager::Ins().HasStone(LifeTT));
}

TEST_F(BookEngine, AQuizThatEndsBehindTheChildsBackEndsOnTheReturn) {
    openFirstQuiz();
    // The quiz ends half a second after the tap, by which time the book has been turned back. The
    // page must hold that ending: nothing is recorded until the child returns.
    page(3).onTap = [] { page(3).after(0.5f, [] { page(3).GameOver(0); }); };
    tapButton();
    turnBack();
    EXPECT_FALSE(recorded(LifeTT, 3));
    turnToQuiz();
    expectPageFinished();
}

TEST_F(BookEngine, AClosedGameTakesNoTouchesAndCannotBeTurnedUntilTheReplay) {
    openFirstQuiz();
    page(3).onTap = [] { page(3).closeGame(); };
    tapButton();
    EXPECT_FALSE(play.target("/win"));
    EXPECT_FALSE(play.target("rigthLastBtn"));

    // The closed button cannot be tapped, so the game is ended by a direct call. Stopping the
    // routines as well leaves the replay to bring back both the button and the turn.
    page(3).GameOver(0);
    page(3).stopAllRoutines();
    replay();
    EXPECT_TRUE(play.target("/win"));
    EXPECT_TRUE(play.target("rigthLastBtn"));
}

TEST_F(BookEngine, TheMascotShowKeepsTheNextStagesPauseAndEndsTheFifthStage) {
    openFirstQuiz();
    int solved = 0;
    // `solved` is raised at each tap, so the show is told stage 1, then 2, and so on. The callback
    // asks for a pause of 2 seconds when the show hands back.
    page(3).onTap = [&] { book().TavoShow([] { page(3).GameInputControll(0, 2); }, ++solved); };
    for (int stage = 1; stage < GameBookManager::kMascotStages; ++stage) {
        tapButton();
        // Three seconds of show and the two asked for by the callback add up to 5. Were the pause
        // lost, input would be back after 3.
        EXPECT_NEAR(secondsUntilInput(), 3 + 2, 0.2);
    }
    tapButton();
    play.wait(6);
    EXPECT_FALSE(recorded(LifeTT, 3));
    expectPageFinished();
}

TEST_F(BookEngine, InputReturnsWithTheLastWindowEvenIfThePageStopsItsRoutines) {
    openFirstQuiz();
    page(3).onTap = [] {
        // Two pauses overlap, of 3 seconds and of 1. Input must return after 3: not after 1, when
        // the shorter one ends, nor at once, when the page stops its routines.
        page(3).GameInputControll(0, 3);
        page(3).GameInputControll(0, 1);
        page(3).stopAllRoutines();
    };
    tapButton();
    EXPECT_NEAR(secondsUntilInput(), 3, 0.2);
}

TEST_F(BookEngine, TheWonStoneIsOneTapAwayAndThePopupWaitsBehindIt) {
    play.page(4);
    DataManager::Ins().SetName("朵朵");
    winStone();
    play.wait(1);
    play.tap("rigthIcon/stone");
    // Eight seconds give the popup time to appear if it were not held back. The state is still
    // Stone and the next button is out of reach until the stone's screens are closed.
    play.wait(8);
    EXPECT_EQ(book().gameState, BookGameState::Stone);
    EXPECT_FALSE(play.target("rigthNextBtn"));

    play.tap("setingBtn");
    play.tap("userSetLastBtn");
    play.tap("stongExitLastBtn");
    play.waitForTarget("rigthNextBtn", 1);
    EXPECT_EQ(play.app().page, 5);
    EXPECT_EQ(DataManager::Ins().GetName(), "朵朵");
}

TEST_F(BookEngine, ATabThatHasSlidBackNeedsTwoTapsAgain) {
    open();
    chooseGame(1);
    waitForHand();
    // The first tap only draws the tab out. After 4 seconds it has slid back, so the second tap
    // draws it out again and the book stays open; the third, a second later, leaves the book.
    play.tap("leftIcon/life");
    play.wait(4);
    play.tap("leftIcon/life");
    play.wait(1);
    EXPECT_TRUE(play.inGameScene());
    play.tap("leftIcon/life");
    play.wait(1);
    EXPECT_FALSE(play.inGameScene());
    EXPECT_EQ(play.app().page, 5);
}

TEST_F(BookEngine, TheSettingsAreBehindTheGate) {
    for (const auto& [opener, button] :
         {std::pair{"rigthIcon/setting", "setting/settings"}, std::pair{"titleOpenBtn", "PanelOpenBtn"}}) {
        // The second opener gets a fresh start, so the window left open by the first is not
        // counted.
        play.restart();
        play.book(LifeTT, 1);
        play.wait(1);
        EXPECT_FALSE(play.target(button)) << button;
        play.tap(opener);
        play.wait(0.6f);
        play.tap(button);
        EXPECT_THAT(play.app().windows, testing::ElementsAre("VerifyWnd"));
    }
}

TEST_F(BookEngine, AnAmbientSoundFollowsItsPage) {
    const std::string sound = "audio/comm/info_time";
    openFirstQuiz();
    const ObjectRef brook = Object::create("brook", page(2).object());
    brook->add<AmbientSound>()->sound = sound;
    const auto heardForAWhile = [&] {
        // Sounds heard earlier are dropped, so the answer covers just the next 5 seconds.
        play.sounds.clear();
        play.wait(5);
        return play.heard(sound);
    };

    EXPECT_FALSE(heardForAWhile());
    turnBack();
    EXPECT_TRUE(heardForAWhile());
    brook->setActive(false);
    EXPECT_FALSE(SoundManager::Ins->IsPlaying(sound));
}

TEST_F(BookEngine, TheSpaceBarReplaysOnlyAPageThatAsksForIt) {
    open();
    chooseGame(1);
    winPage(OverAmimType::GetYe);
    // Without `replayOnSpace` the key leaves the finished page at Over; with it the same key moves
    // the page to Many.
    play.key(InputEvent::Key::Space);
    EXPECT_EQ(page(2).state, PageState::Over);
    page(2).replayOnSpace = true;
    play.key(InputEvent::Key::Space);
    EXPECT_EQ(page(2).state, PageState::Many);
}

// Where every frame is drawn, the page that the turning leaf will uncover is uploaded while the child is still on the
// page before, in what the frames leave of their budgets: it lies whole under the leaf from the turn's first frame,
// and the turn makes none of its textures. From the choice page, that is so for either game.
class ReadyUnderTheLeaf : public BookEngine, public testing::WithParamInterface<int> {};

TEST_P(ReadyUnderTheLeaf, ThePageUnderTheTurningLeafIsReadyBeforeTheTurn) {
    const int game = GetParam();
    play.platform().display().likeAWindow = true;
    play.book(LifeTT, 1);
    // The sheet that the turn uncovers is 3 for the first game and 5 for the second.
    const ObjectRef under = book().pageArr_UI.at(game == 1 ? 3 : 5);
    const std::vector<PictureRef> pictures = Layout::picturesIn(*under);
    const auto textured = [&] {
        return std::ranges::count_if(pictures, [](const auto& p) { return p->hasTexture(); });
    };
    const auto drawnFrame = [&] {
        play.frame();
        play.draw();
    };
    // Until its pictures, decoded on workers, have stopped coming: none is on its way, however busy the machine.
    const auto onItsWay = [&] { return std::ranges::any_of(pictures, [](const auto& p) { return p->onItsWay(); }); };
    // The workers decode in real time, so this wait goes by the machine's clock and not by that of
    // `play`.
    const auto start = std::chrono::steady_clock::now();
    // A frame that is early, brings a texture or still has a picture on its way sets the count to
    // 0, and the loop's step makes it 1. It therefore takes 59 quiet frames in a row after that to
    // end the wait.
    for (auto [last, steady] = std::pair{textured(), 0}; steady < 60; ++steady) {
        drawnFrame();
        const bool early = std::chrono::steady_clock::now() - start < std::chrono::seconds(2);
        if (textured() != last || early || onItsWay()) steady = 0;
        last = textured();
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
    const long ready = textured();
    // With no texture at all, the comparison after the turn would hold without proving anything.
    EXPECT_GT(ready, 0);

    play.tap("page1/game" + std::to_string(game));
    while (!book().isMoving()) drawnFrame();
    drawnFrame();
    EXPECT_TRUE(under->activeInHierarchy());
    EXPECT_EQ(under->color.a, 1);
    EXPECT_EQ(under->localPosition.y, 0);
    for (int frame = 0; frame < 18; ++frame) drawnFrame();
    // The same count as before the turn means that none of these textures was made while the leaf
    // was moving.
    EXPECT_EQ(textured(), ready);

    // Its back button leaves the turning leaf for it once the leaf stands on edge, and fades in there.
    const ObjectRef back = book().turnButton(PagePosType::Right);
    ASSERT_TRUE(play.waitUntil([&] { return back->parent() == under; }, 1));
    EXPECT_LT(back->color.a, 0.5f);
    ASSERT_TRUE(play.waitUntil([&] { return back->color.a == 1; }, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(EitherGame, ReadyUnderTheLeaf, testing::Values(1, 2));

TEST_F(BookEngine, AMissingBookOffersTheWayBack) {
    GameBookManager::useTestPageSet("Prefab/picturebook/missing");
    play.book(LifeTT, 0);
    play.tap("page1/home");
    play.wait(1);
    EXPECT_FALSE(play.inGameScene());
}

TEST_F(BookEngine, LeavingAndReenteringLeavesOneRootAndNothingBehind) {
    const auto visit = [&] {
        play.tap("LevelToggles/entry0");
        ASSERT_TRUE(play.waitUntil([&] { return play.inGameScene(); }));
        chooseGame(1);
        waitForHand();
        useTab("life");
        play.wait(10);
        ASSERT_FALSE(play.inGameScene());
    };
    // Counts live tracked objects and live pictures, so a leak of either kind changes the pair.
    const auto census = [&] { return std::pair{Tracked::liveCount(), play.engine().services().pictures.liveCount()}; };

    play.page(5);
    // Two visits come before the count, so that whatever is made once and then kept does not look
    // like a leak. The ten after it must add nothing.
    visit();
    visit();
    const auto settled = census();
    for (int i = 0; i < 10; ++i) visit();
    EXPECT_EQ(census(), settled);
    EXPECT_TRUE(play.inputOn());
    const auto isRoot = [](const Object* object) { return static_cast<bool>(object->component<GameApp>()); };
    EXPECT_EQ(std::ranges::count_if(Scene::get().roots(), isRoot), 1);
}

TEST_F(BookEngine, SurvivesTheMonkey) {
    for (const unsigned seed : {1, 2, 3}) {
        play.restart();
        open();
        // Each seed starts on a freshly opened book, and the run ends early once play has moved on
        // to another level.
        expectSurvivesMonkey(200, {.seed = seed, .until = [] { return GameGloble::Ins().levelindex != LifeTT; }});
    }
}

}  // namespace
}  // namespace lumo
