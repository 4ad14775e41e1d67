/*
 * Runs a picture book on top of BookManager. Waking loads the page set for the level in
 * GameGloble, which also picks the progress that is read and the book that follows. There is one
 * set of title cards and turn buttons, and each page change moves it to the new spread before the
 * page becomes current. Quiz pages report back through the popup and the mascot show, from which
 * the child goes on to another spread or another book.
 */
#include "picturebook/GameBookManager.h"

#include "book/BookBindinger.h"
#include "book/BookMgr.h"
#include "book/home/FixedPages.h"
#include "core/app/GameApp.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "core/data/DataManager.h"
#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/input/Input.h"
#include "engine/pack/Pack.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "picturebook/GameBookPage.h"

namespace lumo {
namespace {

constexpr char kTableLayout[] = "Prefab/book/table";
constexpr char kSceneLayout[] = "Prefab/picturebook/scene";
/// Completed by the book's level.
constexpr char kBlankPageSet[] = "Prefab/picturebook/blank";
constexpr int kBookCount = LifeBHVF + 1;

constexpr int kFirstInfoPage = 2;
constexpr int kFirstQuizPage = 3;
constexpr int kSecondInfoPage = 4;
constexpr int kSecondQuizPage = 5;

constexpr float kMascotTime = 3;
constexpr float kMascotFinaleTime = 3.5f;
constexpr float kNextBookDelay = 0.7f;

struct TestPageSet {
    std::string key;
};

}  // namespace

LUMO_COMPONENT(GameBookManager);

void GameBookManager::buildScene() {
    Layout::instantiate(kTableLayout);
    Layout::instantiate(kSceneLayout);
}

void GameBookManager::useTestPageSet(std::string key) {
    // Takes the place of the level's own layout when loadPageSet runs.
    Engine::get().state<TestPageSet>().key = std::move(key);
}

void GameBookManager::fields(Fields& field) {
    BookManager::fields(field);
    field("leftNextBtn", leftNextBtn);
    field("rigthLastBtn", rigthLastBtn);
    field("rigthOverPopup", rigthOverPopup);
    field("rigthNextBtn", rigthNextBtn);
    field("rigthRefreshBtn", rigthRefreshBtn);
    field("iTime", iTime);
    field("QTime", QTime);
    field("overAnim", overAnim);
    field("tavoitTitle", tavoitTitle);
    field("tavoitAnim", tavoitAnim);
    field("overlay", overlay);
    field("tips", tips);
}

void GameBookManager::onAwake() {
    ins = this;
    GameGloble::Ins().nowsceneName = ScenceName::game;
    BookAwake();
}

void GameBookManager::BookAwake() {
    BookManager::BookAwake();
    Bookbg->setActive(true);
    bindButtons();
    // Reads and clears the flag in one step, so it affects a single opening. It has to come before
    // onStart, which makes page_nowNum current.
    if (std::exchange(GameGloble::Ins().isGoToLastPage, false)) openAt(1);
    ScreenAdp::adp();
    BookMgr::getInstance().setActive(false);
    TipsManager::ins->initTips(tips);
}

ObjectRef GameBookManager::loadPageSet() {
    std::string key = Engine::get().state<TestPageSet>().key;
    if (key.empty()) {
        // Asked for already as the level was chosen, unless the level was changed after that, as the short cut that
        // opens a picture book may do while the book is on its way into another.
        expectPictureBook(GameGloble::Ins().levelindex);
        key = pictureBookLayout(GameGloble::Ins().levelindex);
    }
    // A key with no layout in the pack falls back to the blank page set.
    const bool made = Engine::get().pack().has(AssetKind::Layout, key);
    return Layout::instantiate(made ? key : kBlankPageSet, gameObjParent);
}

void GameBookManager::bindButtons() {
    constexpr bool kNoBounce = false;
    BookTools::ButtonAddScaleAction(
        leftNextBtn, [this] { LeftNextBtnAction(); }, PointerEventType::Down, kNoBounce);
    BookTools::ButtonAddScaleAction(
        rigthLastBtn, [this] { rigthLastBtnction(); }, PointerEventType::Down, kNoBounce);
    BookTools::ButtonAddScaleAction(rigthNextBtn, [this] { rigthNextBtnction(); });
    BookTools::ButtonAddScaleAction(rigthRefreshBtn, [this] {
        RigthOverPopupShow(false);
        currentGamePage()->RefreshGame();
    });
}

void GameBookManager::onUpdate() {
    const Ref<GameBookPage> page = currentGamePage();
    if (!page) return;
    // Off, it is drawn pale but solid, as the book's other locked things are, rather than showing the page through it.
    const ObjectRef button = turnButton(pagePosType);
    // Changes only the look; the button handlers ask verifyChangePage again for themselves.
    const bool on = button->component<EventTrigger>()->enabled() && verifyChangePage();
    button->find("face")->setActive(on);
    button->find("off")->setActive(!on);

    const bool inView = gameState != BookGameState::Stone && !AlertWndMgr::getInstance().isShowingWnd() && !isMoving();
    if (page->replayOnSpace && inView && Input::get().keyPressed(Key::Space)) page->RefreshGame();
}

// Null on pages of another kind, such as the title and choice pages, so code that can run there
// must test the result.
Ref<GameBookPage> GameBookManager::currentGamePage() const {
    return page_now->component<GameBookPage>();
}

bool GameBookManager::isTopicGameOver() const {
    return DataManager::Ins().IsTopicGameOver(GameGloble::Ins().levelindex);
}

void GameBookManager::BookUpdate() {
    // Pages 0 and 1 carry no cards. Dressing comes first, so that a page already has its card when
    // the base class makes it current; onBackInView comes last because it needs the new page_now.
    if (page_nowNum >= kFirstInfoPage) dressSpread();
    BookManager::BookUpdate();
    if (const Ref<GameBookPage> page = currentGamePage()) page->onBackInView();
}

void GameBookManager::dressSpread() {
    // Rounds down to the even page: 4 and 5 both give 4.
    const int left = page_nowNum / 2 * 2;
    const auto dress = [this](ObjectRef page, Ref<GameTitle> card, ObjectRef button, bool underLeaf) {
        const Ref<GameBookPage> gamePage = page->component<GameBookPage>();
        // A card already on the page stays put, so sliding between the two pages of a spread does
        // not hand it over again.
        if (!gamePage || card->object()->parent() == page) return;
        // The page losing the card is told while the card is still on it. At first the card's
        // parent may be no game page at all.
        if (const Ref<GameBookPage> last = card->object()->parent()->component<GameBookPage>()) last->onPageUnabled();
        for (const ObjectRef& part : {card->object(), button}) {
            part->setParent(page, false);
            part->setActive(true);
            if (underLeaf) fadeInUnderLeaf(part);
        }
        gamePage->takeTitleCard(card);
    };
    // Mid-turn the right page's card leaves the turning leaf for the page that the leaf is uncovering.
    const bool turning = isMoving() && page_nowNum == left;
    dress(pageArr_UI.at(left), iTime, leftNextBtn, false);
    dress(pageArr_UI.at(left + 1), QTime, rigthLastBtn, turning);
}

void GameBookManager::enableUISwitchBtn(bool enable, PagePosType side) {
    // The turn button and the side tabs are switched together, so neither is left as a way round
    // the other.
    turnButton(side)->component<EventTrigger>()->setEnabled(enable);
    enableLeftAndRightIcon = enable;
}

void GameBookManager::setLeftNextBtnState(bool tip) {
    leftNextBtn->component<Animator>()->play(tip ? "tip" : "nor");
}

bool GameBookManager::verifyChangePage() const {
    return !currentGamePage()->guiding();
}

void GameBookManager::LeftNextBtnAction() {
    // From a right page NextPage would turn a leaf instead of sliding, so a press that comes once
    // the book has moved is ignored.
    if (pagePosType != PagePosType::Left || !verifyChangePage()) return;
    setLeftNextBtnState(false);
    NextPage(1);
}

void GameBookManager::rigthLastBtnction() {
    if (!verifyChangePage()) return;
    RigthOverPopupShow(false);
    LastPage();
}

void GameBookManager::NextActivabtn() {
    if (pagePosType == PagePosType::Right) {
        RigthOverPopupShow(true);
    } else {
        leftNextBtn->component<EventTrigger>()->setEnabled(true);
    }
}

// Page 5 goes back while the first quiz is unfinished: 2 - 5 = -3 leads to page 2. Otherwise the
// turn is 1, as from page 3 to page 4.
int GameBookManager::nextTurn() const {
    const bool firstQuizOpen = !DataManager::Ins().isQGameOver(GameGloble::Ins().levelindex, kFirstQuizPage);
    return page_nowNum == kSecondQuizPage && firstQuizOpen ? kFirstInfoPage - kSecondQuizPage : 1;
}

// On page 1 this gives 2 - 1 and 4 - 1, the same turns of 1 and 3 that Page01 asks for; the two
// must be kept in step.
std::vector<int> GameBookManager::likelyTurns() const {
    // On the choice page either game; on a quiz page the popup's next button turns as it will once it is shown.
    if (page_nowNum < kFirstQuizPage) return {kFirstInfoPage - page_nowNum, kSecondInfoPage - page_nowNum};
    // With the topic finished the next button leaves for another book, so there is no leaf to
    // prepare.
    if (isTopicGameOver()) return {};
    return {nextTurn()};
}

void GameBookManager::rigthNextBtnction() {
    if (isTopicGameOver()) {
        toNextTopicGame();
        return;
    }
    toNextPageCore(nextTurn());
}

// The popup, mascot title and button tip are cleared before the turn, as these objects serve every
// spread and would carry their state along.
void GameBookManager::toNextPageCore(int num) {
    RigthOverPopupShow(false);
    TavotAwake(false);
    setLeftNextBtnState(false);
    NextPage(num);
}

void GameBookManager::toNextTopicGame() {
    page_now = pageArr_UI.at(page_nowNum);
    RigthOverPopupShow(false);
    // Lasts as long as the wait in NextGame, so no touch can turn a page before the book is left.
    holdInput(kNextBookDelay);
    startRoutine(NextGame());
}

Routine GameBookManager::NextGame() {
    co_await seconds(kNextBookDelay);
    int& level = GameGloble::Ins().levelindex;
    // Levels count from 0, so kBookCount - 1 is the last book; there the level is left unchanged
    // and the main book takes over.
    if (level >= kBookCount - 1) {
        backToLevelMenu();
        BookMgr::getInstance().showPageFlash(BookBindinger::getTopicStartPage(BookMgr::getInstance().getNextTopicNo()));
    } else {
        // A reference to the shared level is raised, and before the switch, because the new scene
        // picks its page set by it.
        ++level;
        BaseSoundsController::StopAllSounds();
        GameMgr::getInstance()->switchScene(SCENE_TYPE_GAME);
    }
}

void GameBookManager::showPages(bool show) {
    BookManager::showPages(show);
    overlay->color.a = show ? 1 : 0;
}

void GameBookManager::closeStoneView() {
    BookManager::closeStoneView();
    GameGloble::Ins().bgmName = BGMType::GamePage;
    if (const Ref<GameBookPage> page = currentGamePage()) page->onBackInView();
}

void GameBookManager::TavotAwake(bool show) {
    tavoitTitle->setActive(show);
    if (show) TavoitTitleSetActive(0);
}

void GameBookManager::TavoitTitleSetActive(int index) {
    // Steps are matched by their place among the children; an index with no such child hides them
    // all.
    for (const ObjectRef& step : tavoitTitle->children()) step->setActive(step->siblingIndex() == index);
}

void GameBookManager::TavoShow(Action action, int index) {
    // The routine takes the action by value, so it outlives this call and the routine's pauses.
    startRoutine(IETavoShow(std::move(action), index));
}

Routine GameBookManager::IETavoShow(Action action, int index) {
    // Setting the lowest bit gives the right page of the spread: 2 and 3 both give 3. It is looked
    // up before the first wait, so the show stays with this quiz even if the child slides to the
    // left page.
    const Ref<GameBookPage> quiz = pageArr_UI.at(page_nowNum | 1)->component<GameBookPage>();
    const bool finale = index >= kMascotStages;
    // The finale closes the quiz before any waiting, not after the show.
    if (finale) quiz->closeGame();
    co_await quiz->untilInView();

    // The hold is asked for first, so it ends before the page's action begins the next pause.
    const float time = finale ? kMascotTime + kMascotFinaleTime : kMascotTime;
    // The finale holds input for 3 + 3.5 = 6.5 seconds, the other stages for 3.
    holdInput(time);
    enableUISwitchBtn(false, PagePosType::Right);
    tavoitAnim->setInteger(AnimatorValue::Blend, index);
    tavoitAnim->play("show");
    PublickSoundsController::Ins->PlayTavotVoice(quiz, index);
    co_await seconds(time);
    // The quiz may have gone out of view during the show, so the result waits until it is back.
    co_await quiz->untilInView();

    TavoitTitleSetActive(index);
    if (finale) {
        // The finale never runs the action and does not switch the turn button back on here;
        // GameOver takes over instead.
        quiz->GameOver(0);
    } else {
        enableUISwitchBtn(true, PagePosType::Right);
        if (action) action();
    }
}

}  // namespace lumo
