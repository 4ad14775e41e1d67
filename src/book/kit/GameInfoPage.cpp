/*
 * Sets up the title and split button of an information page and, when the derived page calls
 * playYeYi, runs the way out: a pause of one second, the cheer, another second, then the next
 * page. Input stays locked throughout under a handle that playYeYi stores and turnToQuiz gives
 * back.
 */
#include "book/kit/GameInfoPage.h"

#include "book/BookMgr.h"
#include "book/kit/Kit.h"
#include "core/anim/GlobalAnimMgr.h"

namespace lumo {
namespace {

constexpr float PLAY_YEYI_DELAY_TIME = 1;
constexpr float FINISH_YEYI_AUTO_NEXT_DELAY_TIME = 1;

const GameTitleComp::Style kTitle{
    .badge = GameTitleComp::Badge::Info,
    .animIconPath = "anim/game/comm/i_icon/i_icon_SkeletonData",
    .animIconTxtPath = "anim/game/comm/infotime/infotime_SkeletonData",
    .imgIconPah = "image/game/comm/i_icon",
    .position = onInfoPage(719, 717),
    .iconDis = {-499.8f, 96},
    .iconTxtDisX = 100,
};

const SplitRetBtn::Style kSplitButton{
    .animPath = "anim/game/comm/P_J/P_J_SkeletonData",
    .btnBaseImgPath = "image/game/comm/info_base_btn",
    .btnLeftImgPath = "image/game/comm/info_left_btn",
    .btnRightImgPath = "image/game/comm/info_right_btn",
    .position = onInfoPage(172.5f, 806.1f),
    .leftBtnDisX = -153,
    .rightBtnDisX = 0,
};

void onNextBtnClick() {
    BookMgr::getInstance().nextPageAnim();
}

}  // namespace

void GameInfoPage::onInit(ObjectRef root) {
    GameIQPage::onInit(root);
    initTitle(kTitle);
    m_srb.init(
        m_uiLayer, kSplitButton, [this] { onRetChooseBtnClick(); }, onNextBtnClick);
}

void GameInfoPage::playYeYi() {
    if (std::exchange(m_alreadyPlayYeYi, true)) return;
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    Kit::after(this, PLAY_YEYI_DELAY_TIME,
               [this] { GlobalAnimMgr::getInstance().playYeYi(this, [this] { turnToQuiz(); }); });
}

void GameInfoPage::turnToQuiz() {
    Kit::after(this, FINISH_YEYI_AUTO_NEXT_DELAY_TIME, [this] {
        // Nothing else in this class releases the lock, so each step of the chain from playYeYi
        // has to lead here.
        GameApp::getInstance()->enableInput(m_inputHandle);
        BookMgr::getInstance().nextPageAnim();
    });
}

}  // namespace lumo
