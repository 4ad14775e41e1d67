/*
 * Plays the title with which an information or quiz page opens, then reports to the page. playAnim
 * locks input and starts three things side by side: the badge icon followed by its text, the
 * badge's spoken name after 0.7 seconds, and the title strip after one second. Only the strip's
 * chain goes on to the end: it opens, the title is spoken, and then input is released and the
 * callback runs. A later click on the title speaks it again.
 */
#include "book/kit/GameTitleComp.h"

#include "book/kit/Kit.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/ResMgr.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

constexpr char LAYOUT_PATH[] = "Prefab/page/comm/gameTitle";
constexpr char ANIM_TITLE_PATH[] = "anim/game/comm/i_icon3/i_icon3_SkeletonData";
constexpr float kBadgeVoiceTime = 0.7f;
constexpr float kOpenStripTime = 1;
const Vec2 kIconAnimDis{-1.7f, -6};

}  // namespace

void GameTitleComp::init(ObjectRef parent, const std::string& titleTxtImgPath, const std::string& titleTxtSoundPath,
                         const Style& style, Action onPlayComplete) {
    baseInit(ResMgr::load(LAYOUT_PATH, parent));
    m_badge = style.badge;
    m_titleSoundPath = titleTxtSoundPath;
    m_onPlayComplete = std::move(onPlayComplete);

    m_titleClickArea = find("titleClickArea");
    m_imgIcon = find("imgIcon");
    m_imgTitleClose = find("imgTitleClose");
    m_saTitle.initFlash(find("animTitle"), ANIM_TITLE_PATH);
    m_saIcon.initFlash(find("animTimeIcon"), style.animIconPath);
    m_saIconTxt.initFlash(find("animTxt"), style.animIconTxtPath);
    UITools::setImage(find("imgTitleTxt"), titleTxtImgPath);
    UITools::setImage(m_imgIcon, style.imgIconPah);

    m_obj->localPosition = style.position;
    m_imgIcon->localPosition = style.iconDis;
    // For the quiz page's offset (499.8, 96) the animated icon lands at (498.1, 90) and its text
    // at (399.8, 96).
    m_saIcon.getObj()->localPosition = style.iconDis + kIconAnimDis;
    m_saIconTxt.getObj()->localPosition = style.iconDis + Vec2(style.iconTxtDisX, 0);

    // Passes no completion callback, so a repeated title does not start the page's play again.
    UITools::TriggerAddAction(
        m_titleClickArea, [this] { AAudioMgr::getInstance().playSound(m_titleSoundPath, AAudioMgr::SOUND_TYPE_ONLY); });
}

void GameTitleComp::playAnim() {
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    // The still icon gives way to the animated one; onIconPlayed brings it back when the clip
    // ends.
    m_imgIcon->setActive(false);
    m_saIcon.play(
        "", [this] { onIconPlayed(); }, false);
    PublickSoundsController::Ins->PlayIAndQTimeBtn(PublickSoundsController::GetCurPage(), true);
    Kit::after(this, kBadgeVoiceTime, [this] { sayBadge(); });
    Kit::after(this, kOpenStripTime, [this] { openStrip(); });
}

void GameTitleComp::enableInput(bool enabled) {
    UITools::enableInput(m_titleClickArea, enabled);
}

void GameTitleComp::onIconPlayed() {
    m_imgIcon->setActive(true);
    m_saIconTxt.play();
}

void GameTitleComp::sayBadge() const {
    const Ref<Component> page = PublickSoundsController::GetCurPage();
    if (m_badge == Badge::Info) {
        PublickSoundsController::Ins->PlayInfoTimeVoice(page);
    } else {
        PublickSoundsController::Ins->PlayQuizTimeVoice(page);
    }
}

void GameTitleComp::openStrip() {
    m_imgTitleClose->setActive(false);
    m_saTitle.play(
        "", [this] { sayTitle(); }, false);
}

void GameTitleComp::sayTitle() {
    AAudioMgr::getInstance().playSound(m_titleSoundPath, AAudioMgr::SOUND_TYPE_OVERLAP, this, [this] {
        // Separate from the lock that GameIQPage takes before playAnim; onTitleComplete, reached
        // through the callback, gives that one back.
        GameApp::getInstance()->enableInput(m_inputHandle);
        m_onPlayComplete();
    });
}

}  // namespace lumo
