/*
 * Lets the child put together a portrait from hair, skin and eyes, and confirm it with OK. A tap
 * on a trait button steps its number, speaks the new value and calls refreshPhoto, which updates
 * the pictures, works out the child's skin and hides the feedback. Trait numbers count from 1, and
 * 0 means not chosen yet. OK points to the first missing trait or, with all three chosen, shows
 * the feedback, records the combination and times the spoken traits. The end of the child's clip
 * comes back as an event, and playYeYi follows once enough different combinations are recorded.
 */
#include "topics/um/UMG1ITemplete.h"

#include <algorithm>
#include <optional>

#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/ui/UITools.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr float BTN_APPEAR_DIS_TIME = 0.2f;
// The child's clip names the three traits at these moments after OK, once it has shown itself.
constexpr float FEEDBACK_HAIR_SOUND_TIME = 7;
constexpr float FEEDBACK_EYE_SOUND_TIME = 8.5f;
constexpr float FEEDBACK_SKIN_SOUND_TIME = 10.5f;

/// Steps a 1-based choice on, back to 1 after the last.
int nextValue(int value, int count) {
    // With three values, 0 goes to 1, 2 to 3 and 3 back to 1. The result is never 0, so a trait
    // that has been chosen cannot become unchosen by tapping.
    return value >= count ? 1 : value + 1;
}

}  // namespace

void UMG1IBtn::init(ObjectRef obj, const std::string& animPath, Action onClickOut) {
    baseInit(obj);
    m_sa.initFlash(find("anim"), animPath);
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, std::move(onClickOut));
    // The button stays hidden until onTitleComplete brings it in.
    setState(State::Inactive);
}

void UMG1IBtn::setState(State state, Action action) {
    m_obj->setActive(state == State::Active);
    // The action runs only for Active; for any other state it is dropped.
    if (state == State::Active) Kit::playThenLoop(m_sa, "active", "idle", std::move(action));
}

void UMG1IBtn::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void UMG1IAnimOpen::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
}

void UMG1IAnimOpen::setState(State state, Action onAnimCompleteOut) {
    if (state == State::Active) {
        Kit::playThenLoop(m_sa, "active", "idle", std::move(onAnimCompleteOut));
    } else {
        m_sa.setActive(false);
    }
}

void UMG1IFeedback::init(ObjectRef obj, const std::string& animCelebratePath, const std::string& animPathChild) {
    baseInit(obj);
    m_saCelebrate.initFlash(find("animCelebrate"), animCelebratePath);
    m_saChild.initFlash(find("animChild"), animPathChild);
    setState(State::Inactive);
}

void UMG1IFeedback::setState(State state, int skinNo) {
    if (state == State::Inactive) {
        m_saChild.setActive(false);
        m_saCelebrate.setActive(false);
        m_obj->setActive(false);
        return;
    }
    // The root is switched on before the clips start, as the inactive state switches it off
    // together with both skeletons.
    m_obj->setActive(true);
    Kit::playThenLoop(m_saCelebrate, "active", "idle");
    // skinNo is the picture number from childPicture, not the skin trait. The skin is set before
    // the clip starts, so the previous child is not seen.
    m_saChild.setSkin("skin" + std::to_string(skinNo));
    // Only the child's clip reports its end; the celebration may be shorter or longer without
    // effect on the page.
    Kit::playThenLoop(m_saChild, "active", "idle", [] { PageEventMgr::sendEvent(UMG1IT_ON_FEEDBACK_ANIM_COMPLETE); });
}

int UMG1ITemplete::childPicture(int hairNo, int skinNo, int eyeNo) {
    // Picture 1 merely fills in while a trait is missing. It isn't shown then, because OK opens
    // the feedback only when all three are chosen.
    if (hairNo == 0 || skinNo == 0 || eyeNo == 0) return 1;
    // Rows of three skins: black hair and eyes, golden hair and blue eyes, black hair and blue eyes, golden hair and
    // black eyes.
    const int row = hairNo == eyeNo ? hairNo - 1 : hairNo + 1;
    // Equal hair and eye numbers give rows 0 and 1, different ones rows 2 and 3. Hair 2, skin 3
    // and eyes 1 give row 3 and picture 3 * 3 + 3 = 12, the last. This holds for two hair values,
    // two eye values and three skins: hair 3 with eyes 3 would give row 2, the same as hair 1 with
    // eyes 2.
    return row * 3 + skinNo;
}

void UMG1ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const UMG1ICfgModel& cfg = getCfgModel();
    m_feedback.init(find("feedback"), cfg.animCelebratePath, cfg.animChildPath);
    m_animOpen.init(find("animSceneOpen"), cfg.animScenePath);
    const ObjectRef ui = find("uiRoot");
    const auto button = [&](std::string_view name) { return UITools::FindObjectInChild(ui, name); };
    m_btnHair.init(button("hair"), cfg.animBtnHairPath, [this] { onBtnHairClick(); });
    m_btnSkin.init(button("skin"), cfg.animBtnSkinPath, [this] { onBtnSkinClick(); });
    m_btnEye.init(button("eye"), cfg.animBtnEyePath, [this] { onBtnEyeClick(); });
    m_btnOk.init(button("ok"), cfg.animBtnOkPath, [this] { onBtnOkClick(); });
    m_objImgHair = button("imgHair");
    m_objImgSkin = button("imgSkin");
    m_objImgEye = button("imgEye");
    refreshPhoto();
}

void UMG1ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameInfoPage::onEvent(eId, objs);
    // The count is tested when the clip ends, not when OK is tapped, so the last child is seen to
    // the end first.
    if (eId == UMG1IT_ON_FEEDBACK_ANIM_COMPLETE && isFinish()) playYeYi();
}

void UMG1ITemplete::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    // The buttons have click areas of their own, which are switched along with the rest of the
    // page.
    for (UMG1IBtn* button : {&m_btnHair, &m_btnSkin, &m_btnEye, &m_btnOk}) button->enableInput(enabled);
}

// The buttons pop up one after another once the curtains have opened.
void UMG1ITemplete::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    m_animOpen.setState(UMG1IAnimOpen::State::Active, [this] {
        int order = 0;
        for (UMG1IBtn* button : {&m_btnHair, &m_btnEye, &m_btnSkin, &m_btnOk}) {
            // Hair comes at 0, eyes at 0.2, skin at 0.4 and OK at 0.6 after the opening clip ends.
            Kit::after(this, order++ * BTN_APPEAR_DIS_TIME, [button] { button->setState(UMG1IBtn::State::Active); });
        }
        // order is 4 by now, so the event goes out at 0.8. That is one gap after OK starts to
        // appear, whether or not its clip has ended.
        Kit::after(this, order * BTN_APPEAR_DIS_TIME, [] { PageEventMgr::sendEvent(UMG1IT_ON_ACTIVE_ANIM_COMPLETE); });
    });
}

bool UMG1ITemplete::isFinish() const {
    return std::ssize(m_finishList) >= getCfgModel().finishNum;
}

void UMG1ITemplete::onBtnHairClick() {
    // The number is stepped first, because the sound and the photo both read it. The skin and eye
    // handlers keep the same order.
    m_hairNo = nextValue(m_hairNo, getCfgModel().hairNum);
    playHairSound(true, AAudioMgr::SOUND_TYPE_ONLY);
    PageEventMgr::sendEvent(UMG1IT_ON_BTN_HAIR_CLICK);
    // This also closes a feedback that is still open, so a tap after OK goes back to choosing.
    refreshPhoto();
}

void UMG1ITemplete::onBtnSkinClick() {
    m_skinNo = nextValue(m_skinNo, getCfgModel().skinNum);
    playSkinSound(true, AAudioMgr::SOUND_TYPE_ONLY);
    PageEventMgr::sendEvent(UMG1IT_ON_BTN_SKIN_CLICK);
    refreshPhoto();
}

void UMG1ITemplete::onBtnEyeClick() {
    m_eyeNo = nextValue(m_eyeNo, getCfgModel().eyeNum);
    playEyeSound(true, AAudioMgr::SOUND_TYPE_ONLY);
    PageEventMgr::sendEvent(UMG1IT_ON_BTN_EYE_CLICK);
    refreshPhoto();
}

void UMG1ITemplete::onBtnOkClick() {
    const auto hintAt = [this](std::string_view marker) {
        Log::info("qvtest m_guideStep1=" + std::string(marker));
        TipsManager::ins->TipsClickAction(find(marker)->position());
    };
    // The first missing trait is pointed at, in the order in which the buttons appeared: hair,
    // eyes, skin.
    if (m_hairNo == 0) {
        hintAt("guideStep1");
    } else if (m_eyeNo == 0) {
        hintAt("guideStep2");
    } else if (m_skinNo == 0) {
        hintAt("guideStep3");
    } else {
        PageEventMgr::sendEvent(UMG1IT_ON_BTN_OK_CLICK);
        // m_animSkinNo was set by refreshPhoto at the last tap, so it matches the three numbers.
        m_feedback.setState(UMG1IFeedback::State::Active, m_animSkinNo);
        const int code = combinationCode(m_hairNo, m_skinNo, m_eyeNo);
        // A combination is recorded once. Confirming it again plays the feedback but brings
        // isFinish no closer.
        if (ranges::find(m_finishList, code) == m_finishList.end()) m_finishList.push_back(code);
        playFeedbackSound();
    }
}

namespace {

/// Speaks a trait's value; after a tap, its end is reported with `event`.
void sayTrait(Owner owner, const std::string& path, AAudioMgr::SOUND_TYPE type, std::optional<EUIEvent> event) {
    Action then;
    // The event is copied into the callback, which runs after this function's parameter is gone.
    // Without an event the callback stays empty.
    if (event) then = [eId = *event] { PageEventMgr::sendEvent(eId); };
    AAudioMgr::getInstance().playSound(path, type, owner, std::move(then));
}

}  // namespace

void UMG1ITemplete::playHairSound(bool sendEvent, AAudioMgr::SOUND_TYPE type) {
    // With nothing chosen there is no value to name, and the index -1 would make at() throw. Skin
    // and eyes have the same guard.
    if (m_hairNo == 0) return;
    sayTrait(this, getCfgModel().hairSoundList.at(m_hairNo - 1), type,
             sendEvent ? std::optional(UMG1IT_ON_BTN_HAIR_CLICK_SOUND_COMPLETE) : std::nullopt);
}

void UMG1ITemplete::playSkinSound(bool sendEvent, AAudioMgr::SOUND_TYPE type) {
    if (m_skinNo == 0) return;
    sayTrait(this, getCfgModel().skinSoundList.at(m_skinNo - 1), type,
             sendEvent ? std::optional(UMG1IT_ON_BTN_SKIN_CLICK_SOUND_COMPLETE) : std::nullopt);
}

void UMG1ITemplete::playEyeSound(bool sendEvent, AAudioMgr::SOUND_TYPE type) {
    if (m_eyeNo == 0) return;
    sayTrait(this, getCfgModel().eyeSoundList.at(m_eyeNo - 1), type,
             sendEvent ? std::optional(UMG1IT_ON_BTN_EYE_CLICK_SOUND_COMPLETE) : std::nullopt);
}

// Each names the value that is chosen when it comes, even if the child has changed it since.
void UMG1ITemplete::playFeedbackSound() {
    using enum AAudioMgr::SOUND_TYPE;
    // The calls pass false, so no sound-complete event is sent as it is after a tap.
    Kit::after(this, FEEDBACK_HAIR_SOUND_TIME, [this] { playHairSound(false, SOUND_TYPE_OVERLAP); });
    Kit::after(this, FEEDBACK_EYE_SOUND_TIME, [this] { playEyeSound(false, SOUND_TYPE_OVERLAP); });
    Kit::after(this, FEEDBACK_SKIN_SOUND_TIME, [this] { playSkinSound(false, SOUND_TYPE_OVERLAP); });
}

void UMG1ITemplete::refreshPhoto() {
    const UMG1ICfgModel& cfg = getCfgModel();
    const auto show = [](ObjectRef image, int value, const std::vector<std::string>& list) {
        // An unchosen trait has no picture, so its image is hidden; value 1 shows entry 0.
        image->setActive(value != 0);
        if (value != 0) UITools::setImage(image, list.at(value - 1));
    };
    show(m_objImgHair, m_hairNo, cfg.hairList);
    show(m_objImgSkin, m_skinNo, cfg.skinList);
    show(m_objImgEye, m_eyeNo, cfg.eyeList);
    m_animSkinNo = childPicture(m_hairNo, m_skinNo, m_eyeNo);
    // The feedback shows the child as confirmed, so it is put away whenever the choice is drawn
    // anew.
    m_feedback.setState(UMG1IFeedback::State::Inactive);
}

}  // namespace lumo
