/*
 * Frames a quiz: the derived page asks the questions and calls gameOver, which records the result
 * and picks a reward. A completed topic that has no stone yet earns one; otherwise there is a
 * short praise. Both end in the "awesome" window, whose buttons start the quiz again through
 * onRefresh or choose the next page from the saved progress. With the mascot switched on, its
 * title comes before the usual one, and its feedback passes the round number on to it.
 */
#include "book/kit/GameQuizPage.h"

#include "book/BookMgr.h"
#include "book/kit/Kit.h"
#include "core/anim/GlobalAnimMgr.h"
#include "core/data/DataManager.h"
#include "core/ui/ResMgr.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

constexpr float kPraiseDelay = 1;
constexpr int kPagesBackToFirstGame = 3;
constexpr char AWESOME_LAYOUT_PATH[] = "Prefab/AlertWnd/AwesomeWnd";
constexpr char AWESOME_SOUND_PATH[] = "audio/comm/Awesome";
constexpr char ANIM_TAVOIT_TITLE_PAHT[] = "anim/game/comm/tavo it/tavo_title_SkeletonData";
constexpr char ANIM_TAVOIT_FEEDBACK_PAHT[] = "anim/game/comm/tavo it/tavo_feedback_SkeletonData";

// Mirrors the title of an information page about the middle: the same 719 from the spine comes out
// with the opposite x, and the sideways icon offsets change sign.
const GameTitleComp::Style kTitle{
    .badge = GameTitleComp::Badge::Quiz,
    .animIconPath = "anim/game/comm/q_icon/q_icon_SkeletonData",
    .animIconTxtPath = "anim/game/comm/quiztime/quiztime_SkeletonData",
    .imgIconPah = "image/game/comm/q_icon",
    .position = onQuizPage(719, 717),
    .iconDis = {499.8f, 96},
    .iconTxtDisX = -100,
};

const SplitRetBtn::Style kSplitButton{
    .animPath = "anim/game/comm/J_P/J_P_SkeletonData",
    .btnBaseImgPath = "image/game/comm/quiz_base_btn",
    .btnLeftImgPath = "image/game/comm/quiz_left_btn",
    .btnRightImgPath = "image/game/comm/quiz_right_btn",
    .position = onQuizPage(172.5f, 806.1f),
    .leftBtnDisX = 0,
    .rightBtnDisX = 153,
};

void onLastBtnClick() {
    BookMgr::getInstance().lastPageAnim();
}

}  // namespace

void GameQuizPage::onInit(ObjectRef root) {
    GameIQPage::onInit(root);
    initTitle(kTitle);
    if (isShowTavoIt()) initTavoItTitle();
    m_srb.init(m_uiLayer, kSplitButton, onLastBtnClick, [this] { onRetChooseBtnClick(); });
    if (isShowTavoIt()) initTavoItFeedback();
    initAwesome();
}

void GameQuizPage::onFocus() {
    // On the first focus the mascot's title is still Inactive, so it is started alone, and the
    // base's focus work, with its own title and lock, waits for the callback set in
    // initTavoItTitle. Later focuses go straight to the base.
    if (isShowTavoIt() && m_tavoItTitle.getState() == TavoItTitle::State::Inactive) {
        m_tavoItTitle.setState(TavoItTitle::State::Active);
    } else {
        GameIQPage::onFocus();
    }
}

void GameQuizPage::initTavoItTitle() {
    m_tavoItTitle.init(m_uiLayer, ANIM_TAVOIT_TITLE_PAHT, [this] { GameIQPage::onFocus(); });
    m_tavoItTitle.getObj()->localPosition = onQuizPage(450, 840);
}

void GameQuizPage::initTavoItFeedback() {
    m_tavoItFeedback.init(m_uiLayer, ANIM_TAVOIT_FEEDBACK_PAHT, [this](int no) { onTavoItFeedbackActiveComplete(no); });
}

void GameQuizPage::onTavoItFeedbackActiveComplete(int no) {
    m_tavoItTitle.setState(TavoItTitle::State::ActiveIdle, no);
}

void GameQuizPage::onRefresh() {
    if (isShowTavoIt()) m_tavoItTitle.setState(TavoItTitle::State::ActiveIdle, 1);
}

void GameQuizPage::initAwesome() {
    m_objAwesome = createDimmedHolder("objAwesome", m_uiLayer);
    const ObjectRef window = ResMgr::load(AWESOME_LAYOUT_PATH, m_objAwesome);
    const auto bind = [&](std::string_view button, Action action) {
        UITools::TriggerAddAction(UITools::FindObjectInChild(window, button), std::move(action), {.autoScale = true});
    };
    bind("btnRefresh", [this] {
        // Closing comes first because it switches the controls on; after onRefresh it would undo
        // whatever the restarted quiz had switched off.
        closeAwesome();
        onRefresh();
    });
    bind("btnNext", [this] { onAwesomeNextClick(); });
    m_objAwesome->setActive(false);
}

void GameQuizPage::gameOver() {
    const int level = BookMgr::getInstance().getCurGameTopicIndex();
    DataManager& data = DataManager::Ins();
    // The quiz and the stone it earns are saved together: a file with the unit finished and no stone would lose both.
    const auto oneSave = data.oneSave();
    // Recorded before the check below, so that the quiz just finished counts towards the topic.
    // Played again in a topic that has its stone, it gets only the praise.
    data.AddTopicLevelOver(level, getTopicGamePageIndex());
    if (data.IsTopicGameOver(level) && !data.HasStone(level)) {
        playGetStone(level);
    } else {
        playWaWo();
    }
}

// Takes no lock, so that the stone button which appears at the side can be pressed.
void GameQuizPage::playGetStone(int level) {
    DataManager::Ins().SetAddStoneName(level);
    EventMgr::getInstance().sendEvent(EUIEvent::ON_PLAYER_INFO_CHANGED);
    EventMgr::getInstance().sendEvent(EUIEvent::SHOW_STONE_BTN);
    GlobalAnimMgr::getInstance().playGetStone(level, this, [this] { showAwesome(); });
    // Stands in for the lock: the page's own controls are off until closeAwesome switches them on.
    enableInput(false, true);
}

void GameQuizPage::playWaWo() {
    const InputHandle lock = GameApp::getInstance()->disableInput(this);
    Kit::after(this, kPraiseDelay, [this, lock] {
        GlobalAnimMgr::getInstance().playWaWo(this, [this, lock] {
            // The lock is copied through both callbacks and given back here, before the window
            // asks for a click.
            GameApp::getInstance()->enableInput(lock);
            showAwesome();
        });
    });
}

void GameQuizPage::showAwesome() {
    m_objAwesome->setAsLastSibling();  // Pieces that were dragged have been lifted to the top of the layer.
    m_objAwesome->setActive(true);
    // The page may have lost focus while the reward played; the window then opens silently.
    if (getFocus()) Kit::playSound(AWESOME_SOUND_PATH);
}

void GameQuizPage::closeAwesome() {
    m_objAwesome->setActive(false);
    enableInput(true, true);
}

void GameQuizPage::onAwesomeNextClick() {
    closeAwesome();
    BookMgr& book = BookMgr::getInstance();
    const DataManager& data = DataManager::Ins();
    const int level = book.getCurGameTopicIndex();
    // The quiz just played is already recorded. A finished topic leads to the next topic, or to
    // the game selection for LifeSE; a second quiz done before the first leads back, from page 20
    // to 17, say; anything else, such as the first quiz done alone, turns to the next page.
    if (data.IsTopicGameOver(level)) {
        book.toPageAnim(level == LifeSE ? PageNo::kGameSelect
                                        : BookBindinger::getTopicStartPage(book.getNextTopicNo()));
    } else if (getTopicGamePageIndex() == kSecondQuiz && !data.isQ1GameOver(level)) {
        book.toPageAnim(book.getCurPageNo() - kPagesBackToFirstGame);
    } else {
        book.nextPageAnim();
    }
}

}  // namespace lumo
