/*
 * Carries a picture-book page from waking to its reward. `onStart` and `takeTitleCard` may come in
 * either order, and the later one calls `PageAwake`; `PageStart` separately leads through
 * `ShowOrder` to the intro. `state`, with `m_closed`, `m_ending` and `m_endOnReturn`, decides
 * whether the page takes touches, may end, or owes something when the child comes back. An end
 * runs from `GameOver` through `IEGameOver`, which saves first, then shows the reward and offers
 * the way on.
 */
#include "picturebook/GameBookPage.h"

#include <utility>

#include "core/app/GameGloble.h"
#include "core/data/DataManager.h"
#include "core/guide/TipsManager.h"
#include "core/net/HttpPlt.h"
#include "core/ui/BookTools.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"
#include "picturebook/SideTabs.h"

namespace lumo {
namespace {

// Waited twice in `ShowOrder`, before and after the start button begins to play, so the title
// comes 0.5 + 0.5 = 1 second after `PageStart` at the earliest.
constexpr float kStartBeat = 0.5f;
constexpr float kTitleCardTime = 2;
/// Seconds, by `OverAmimType`.
constexpr std::array kRewardTimes{2.f, 1.15f, 6.5f};

}  // namespace

LUMO_COMPONENT(GameTitle);

void GameTitle::fields(Fields& field) {
    field("startBtn", startBtn);
    field("title", title);
    field("text", text);
}

void GameBookPage::fields(Fields& field) {
    BookPage::fields(field);
    field("game", game);
    field("gamebg", gamebg);
}

void GameBookPage::onAwake() {
    if (!game) game = object()->find("game");
    if (!gamebg) gamebg = object()->find("gamebg");
    imgTitleTxt = object()->find("imgTitleTxt");
    const auto& pages = book().pageArr_UI;
    // Index 0 is a left page, 1 a right one, 2 a left one again. The page must be in `pageArr_UI`:
    // for a missing one the index would be the list's size.
    const bool odd = (std::ranges::find(pages, object()) - pages.begin()) % 2 == 1;
    selfPageType = odd ? PagePosType::Right : PagePosType::Left;
}

void GameBookPage::takeTitleCard(Ref<GameTitle> card) {
    gameTitle = card;
    card->startBtn->reset();
    card->title->reset();
    // The flag is cleared as it is read, so a later card does not wake the page a second time.
    if (std::exchange(m_awakeOnCard, false)) PageAwake();
}

void GameBookPage::onStart() {
    if (gameTitle) {
        PageAwake();
    } else {
        m_awakeOnCard = true;
    }
}

void GameBookPage::PageAwake() {
    // Comes first because `uiBeginDoGuide` asks `guiding`, which reads the event type set here.
    // Likewise the turn button is freed before `uiBeginDoGuide`, which may lock it again.
    initPageInfo();
    setTurnEnable(true);
    BookTools::TriggerAddAction(
        gameTitle->text, [this] { PlayTitleSound(); }, PointerEventType::Down, true);
    uiBeginDoGuide();
    if (imgTitleTxt) {
        imgTitleTxt->setParent(gameTitle->text, false);
        imgTitleTxt->setActive(true);
    }
}

// Undoes the end of `PageAwake`: without it the lettering would stay on a card that goes on to
// another page.
void GameBookPage::onPageUnabled() {
    if (!imgTitleTxt) return;
    imgTitleTxt->setActive(false);
    imgTitleTxt->setParent(object(), false);
}

void GameBookPage::uiBeginDoGuide() {
    if (guiding()) {
        setTitleEnable(false);
        setTrigger(book().turnButton(selfPageType), false);
    }
    setBtnsEnable(!guiding());
}

void GameBookPage::PageStart() {
    BookPage::PageStart();
    if (selfPageType == PagePosType::Right) book().TavotAwake(false);
    startRoutine(ShowOrder());
}

// Uses `gameTitle` unchecked after the first beat, so the card must have been handed over by then.
Routine GameBookPage::ShowOrder() {
    co_await seconds(kStartBeat);
    gameTitle->startBtn->setBool(AnimatorValue::isPlay, true);
    PublickSoundsController::Ins->PlayIAndQTimeBtn(this, true);
    co_await seconds(kStartBeat);
    // A child who has turned away already would miss the question.
    co_await untilInView();
    StartBtnOnClick();
}

void GameBookPage::StartBtnOnClick() {
    hideHand();
    PublickSoundsController::Ins->PlayIAndQTimeBtn(this, false);
    if (selfPageType == PagePosType::Right) {
        PublickSoundsController::Ins->PlayQuizTimeVoice(this);
    } else {
        PublickSoundsController::Ins->PlayInfoTimeVoice(this);
    }
    gameTitle->startBtn->setBool(AnimatorValue::isPlay, false);
    gameTitle->title->setBool(AnimatorValue::isPlay, true);
    state = PageState::Ones;
    // Stays off through the whole intro. `runIntro` gives input back, so an override of
    // `IEStartBtnOnClick` need not do it.
    setInputEnable(false);
    startRoutine(runIntro());
    HttpPlt::ins->viewPage(curPageTipsEventType);
}

Routine GameBookPage::runIntro() {
    co_await IEStartBtnOnClick();
    book().releaseInput();
}

Routine GameBookPage::IEStartBtnOnClick() {
    co_await nextFrame();
}

// Takes 2 seconds plus `voiceTime`: 5 in all for a voice of 3. The voice itself is not awaited, so
// `voiceTime` has to cover its length.
Routine GameBookPage::introTitle(float voiceTime) {
    co_await seconds(kTitleCardTime);
    PlayTitleSound();
    co_await seconds(voiceTime);
}

Routine GameBookPage::IEGameInputControll(int tipsIndex, float waitTime) {
    if (waitTime > 0) {
        book().holdInput(waitTime);
        co_await seconds(waitTime);
    }
    // Asked after the wait, so a guide finished during the window already leads to `freeStep`.
    // That one also receives `kNoStep`, and an override has to put up with -1.
    if (!guiding()) {
        setTitleEnable(true);
        freeStep(tipsIndex);
    } else if (tipsIndex != kNoStep) {
        guideStep(tipsIndex);
    }
}

void GameBookPage::finishGuide() {
    // Held to the end of the method, so that the guide index and the played guide are saved
    // together.
    const auto oneSave = DataManager::Ins().oneSave();
    if (pageGuideIndex > 0) DataManager::Ins().SetGuideIndex(pageGuideIndex);
    if (guiding()) {
        hideHand();
        setTitleEnable(true);
        // If the guided action also ended the game, the button stays locked here, and `IEGameOver`
        // frees it after the reward.
        if (!m_closed && !m_ending) setTrigger(book().turnButton(selfPageType), true);
        setBtnsEnable(true);
        DataManager::Ins().SetAddTipsEventType(curPageTipsEventType);
    }
    // Runs even if the guide had been played before, so an override cannot take it as a first
    // time.
    onFinshiGuide();
}

void GameBookPage::closeGame() {
    m_closed = true;
    // For a page that is not current the lock is left out, as it would also take the side tabs
    // from the page in view.
    if (isCurrent()) setTurnEnable(false);
}

void GameBookPage::affect(DrawState& drawState, Painter&) {
    if (m_closed) drawState.touchable = false;
}

void GameBookPage::GameOver(float waitTime) {
    // Further calls do nothing until `RefreshGame` sets `Many`.
    if (state == PageState::Over) return;
    const bool quiz = selfPageType == PagePosType::Right;
    if (quiz) closeGame();
    // A quiz that ends out of view is closed but not yet recorded; `onBackInView` calls `GameOver`
    // again, which then clears the flag. A left page that is not current drops the call
    // altogether.
    m_endOnReturn = quiz && !isCurrent();
    if (!isCurrent()) return;

    setTurnEnable(false);
    // The manager runs it, so that a page that stops its own routines is not left without a way on.
    book().startRoutine(IEGameOver(waitTime));
}

bool GameBookPage::recordProgress() const {
    DataManager& data = DataManager::Ins();
    const int level = GameGloble::Ins().levelindex;
    // The quiz and the stone it earns are saved together: a file with the book finished and no stone would lose both.
    const auto oneSave = data.oneSave();
    // Added first, so that `isTopicGameOver` is asked with this page on record. `HasStone` keeps a
    // replay in a finished book from winning the stone again.
    data.AddTopicLevelOver(level, book().page_nowNum);
    // Not later, with the animation: the level menu forgets the quizzes of a finished book.
    const bool newStone = book().isTopicGameOver() && !data.HasStone(level);
    if (newStone) data.SetAddStoneName(level);
    return newStone;
}

Routine GameBookPage::IEGameOver(float waitTime) {
    // Before any wait, so that turning away during the animation cannot lose the page.
    const bool newStone = recordProgress();
    state = PageState::Over;
    m_ending = true;
    book().holdInput(waitTime);
    co_await seconds(waitTime);

    // Checked again, since the page may have been left or replayed during the wait.
    if (isCurrent() && state == PageState::Over) {
        const bool leaf = selfPageType == PagePosType::Left && !book().isTopicGameOver();
        // A new stone goes before everything. Otherwise a left page gives `GetYe` while the book
        // is unfinished and `Good` afterwards, and a quiz gives `Good`.
        co_await showReward(newStone ? OverAmimType::Stone : leaf ? OverAmimType::GetYe : OverAmimType::Good);
    }
    // While this is set, `onBackInView` shows no popup. It is cleared even if the page has been
    // left, so that a quiz can show its popup on the return.
    m_ending = false;
    if (isCurrent()) offerWayOn();
    // Not tied to `isCurrent`: the lock set by `GameOver` has to go even if the child has left.
    setTurnEnable(true);
}

Routine GameBookPage::showReward(OverAmimType type) {
    const ObjectRef overAnim = book().overAnimOf(type);
    overAnim->setActive(true);
    overAnim->component<Animator>()->reset();
    PublickSoundsController::Ins->PlayOverAnimVoice(this, static_cast<int>(type));
    if (type == OverAmimType::Stone) {
        book().enableLeftAndRightIcon = true;
        book().sideTabs->StoneIconShow();
    }
    // The times follow the order of the enum: 2 seconds for `GetYe`, 1.15 for `Good`, 6.5 for
    // `Stone`. A new type needs its own entry, or `at` throws.
    co_await seconds(kRewardTimes.at(static_cast<size_t>(type)));
    if (type == OverAmimType::GetYe) book().setLeftNextBtnState(true);
    overAnim->setActive(false);
}

// The game is over, so what its last answer held input for is past: the way on takes the first touch.
void GameBookPage::offerWayOn() {
    book().endInputHolds();
    book().NextActivabtn();
    // Behind the stone view a quiz holds its popup back, and `onBackInView` shows it once the view
    // closes.
    if (!inView()) return;
    if (selfPageType == PagePosType::Right) {
        AwesomeShow();
    } else {
        BookTools::ObjScaleAnim(book().turnButton(PagePosType::Left), 0.95f, 1.05f, 0.3f, 2);
    }
}

void GameBookPage::AwesomeShow() {
    book().RigthOverPopupShow(true);
    play(PublicSoundType::Awesome);
}

void GameBookPage::onBackInView() {
    if (m_endOnReturn) {
        GameOver(0);
    } else if (selfPageType == PagePosType::Right && state == PageState::Over && !m_ending) {
        AwesomeShow();
    }
}

void GameBookPage::RefreshGame() {
    // Overwrites `Over`, which is why an override has to look at `state` before it calls this.
    state = PageState::Many;
    m_closed = false;
}

bool GameBookPage::onClipCall(std::string_view name, float) {
    if (name != "GameOver") return false;
    GameOver(0);
    return true;
}

bool GameBookPage::guiding() const {
    return !TipsManager::IsPlayed(curPageTipsEventType);
}

bool GameBookPage::isCurrent() const {
    return book().page_now == object();
}

bool GameBookPage::inView() const {
    return isCurrent() && book().gameState != BookGameState::Stone;
}

Routine GameBookPage::untilInView() const {
    // A left page is still current while it slides away.
    while (!inView() || book().isMoving()) co_await nextFrame();
}

void GameBookPage::setInputEnable(bool enable) const {
    book().UIEventSystem->setEnabled(enable);
}

void GameBookPage::setTrigger(ObjectRef control, bool enable) {
    BookTools::AddTriggerComp(control)->setEnabled(enable);
}

void GameBookPage::setTriggers(const std::vector<ObjectRef>& controls, bool enable) {
    BookTools::setObjListEventTriggerEnable(controls, enable);
}

void GameBookPage::pointAt(ObjectRef control) {
    TipsManager::ins->TipsClickAction(control->position());
}

void GameBookPage::signGuideStep(int step, ObjectRef first, ObjectRef second, ObjectRef ok, ObjectRef firstAt,
                                 ObjectRef secondAt) {
    // Steps outside 0 to 3, such as `kNoStep`, change nothing. Step 2, for example, puts the hand
    // at `firstAt` and leaves only `first` open to touches.
    if (step < ChooseFirst || step > PressOK) return;
    pointAt(step == PressOK ? ok : step == ChooseSecond ? secondAt : firstAt);
    setTrigger(first, step == ChooseFirst || step == ChooseFirstAgain);
    setTrigger(second, step == ChooseSecond);
    setTrigger(ok, step == PressOK);
}

void GameBookPage::hideHand() {
    TipsManager::ins->TipsSetActive(false);
}

}  // namespace lumo
