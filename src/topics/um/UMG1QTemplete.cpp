/*
 * Runs a quiz in which a waiting parent must be handed the right photo from a carousel. The end of
 * the title starts a chain of callbacks: the parent enters, the computer wakes, and then the
 * carousel is shown. The OK button sends the chosen position as an event, which comes back through
 * onEvent to onPrint and is judged against the config. A right print leads to the next scene or
 * the end of the game, while a wrong one leaves the scene as it is. The page and the carousel each
 * hold a scene number, and activeScene brings the two together.
 */
#include "topics/um/UMG1QTemplete.h"

#include "book/kit/Kit.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

using enum EUIEvent;

}  // namespace

void UMG1QComputer::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
}

void UMG1QComputer::setState(State state, Action onAnimComplete) {
    if (state == State::Active) {
        Kit::playThenLoop(m_sa, "active", "idle", std::move(onAnimComplete));
    } else {
        m_sa.playLoop("inactive_idle");
    }
}

void UMG1QFeedback::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
    setState(State::Active);
}

void UMG1QFeedback::setSkin(int skinNo) {
    m_sa.setSkin("skin" + std::to_string(skinNo));
}

// Each state settles in the same rest loop, so the printed photo stays visible after either
// answer. The skin has to be set before a feedback state is entered, as onPrint does.
void UMG1QFeedback::setState(State state, Action onAnimComplete) {
    constexpr char kRest[] = "wrong_feedback_idle";
    switch (state) {
        case State::Active: m_sa.playLoop(kRest); break;
        case State::RightFeedback: Kit::playThenLoop(m_sa, "right_feedback", kRest, std::move(onAnimComplete)); break;
        case State::WrongFeedback: Kit::playThenLoop(m_sa, "wrong_feedback", kRest, std::move(onAnimComplete)); break;
    }
}

void UMG1QParent::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
}

void UMG1QParent::setSkin(int skinNo) {
    m_sa.setSkin("skin" + std::to_string(skinNo));
}

void UMG1QParent::setState(State state, Action onAnimComplete) {
    // Recorded first because both feedback methods below consult it and do nothing for an inactive
    // parent.
    m_state = state;
    if (state == State::Active) {
        Kit::playThenLoop(m_sa, "active", "idle", std::move(onAnimComplete));
    } else {
        m_sa.setActive(false);
    }
}

void UMG1QParent::playRightFeedback(Action onAnimComplete) {
    // The callback is dropped here without being called, so a caller that waits for it must have
    // made the parent active first.
    if (m_state == State::Inactive) return;
    m_sa.play("right_feedback", [this, onAnimComplete = std::move(onAnimComplete)] {
        // The parent is hidden before the callback runs, because that callback may call
        // activeScene, which makes the next customer active. In the reverse order the new customer
        // would be hidden at once.
        setState(State::Inactive);
        if (onAnimComplete) onAnimComplete();
    });
}

void UMG1QParent::playWrongFeedback(Action onAnimComplete) {
    if (m_state == State::Inactive) return;
    Kit::playThenLoop(m_sa, "wrong_feedback", "idle", std::move(onAnimComplete));
}

void UMG1QOperatArea::init(ObjectRef obj, const UMG1QCfgModel& cfg) {
    baseInit(obj);
    // Only the address is kept, so the config must outlive this widget.
    m_cfg = &cfg;
    m_objBtnLeft = find("btnLeft");
    m_objBtnRight = find("btnRight");
    m_objBtnOk = find("btnOk");
    m_objImgPhoto = find("imgPhoto");
    const TriggerOptions bounce{.autoScale = true};
    UITools::TriggerAddAction(
        m_objBtnLeft, [this] { onBtnLeftClick(); }, bounce);
    UITools::TriggerAddAction(
        m_objBtnRight, [this] { onBtnRightClick(); }, bounce);
    // The event carries the position in the carousel, read at the moment of the tap, and not the
    // photo's own `no`.
    UITools::TriggerAddAction(
        m_objBtnOk, [this] { PageEventMgr::sendEvent(UMG1QT_ON_BTN_OK_CLICK, {m_photoNo}); }, bounce);
    setScene(1);
}

void UMG1QOperatArea::setScene(int sceneNo) {
    m_curSceneNo = sceneNo;
    m_photoNo = 1;
    refreshPhoto();
}

void UMG1QOperatArea::enableInput(bool enabled) {
    for (const ObjectRef& button : {m_objBtnLeft, m_objBtnRight, m_objBtnOk}) UITools::enableInput(button, enabled);
}

void UMG1QOperatArea::onBtnLeftClick() {
    // Both buttons wrap round: with four photos, left from 1 gives 4, and right from 4 gives 1.
    m_photoNo = m_photoNo <= 1 ? photoCount() : m_photoNo - 1;
    refreshPhoto();
}

void UMG1QOperatArea::onBtnRightClick() {
    m_photoNo = m_photoNo >= photoCount() ? 1 : m_photoNo + 1;
    refreshPhoto();
    PageEventMgr::sendEvent(UMG1QT_ON_BTN_RIGHT_CLICK);
}

void UMG1QOperatArea::refreshPhoto() {
    // Scenes and photos count from 1 and the lists from 0. A scene without a carousel, or an empty
    // carousel, makes at() throw.
    UITools::setImage(m_objImgPhoto, m_cfg->imgPhotoList.at(m_curSceneNo - 1).at(m_photoNo - 1).path);
}

int UMG1QOperatArea::photoCount() const {
    return static_cast<int>(m_cfg->imgPhotoList.at(m_curSceneNo - 1).size());
}

void UMG1QTemplete::onInit(ObjectRef root) {
    GameQuizPage::onInit(root);
    const UMG1QCfgModel& cfg = getCfgModel();
    m_computer.init(find("animComputer"), cfg.animComputerPath);
    m_computer.setState(UMG1QComputer::State::Inactive);
    m_parent.init(find("animParent"), cfg.animParentPath);
    m_parent.setSkin(1);
    m_parent.setState(UMG1QParent::State::Inactive);
    m_feedback.init(find("animFeedback"), cfg.animFeedbackPath);
    m_feedback.setSkin(1);
    m_operatArea.init(find("operatArea"), cfg);
    m_operatArea.getObj()->setActive(false);
}

void UMG1QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameQuizPage::onEvent(eId, objs);
    if (eId == UMG1QT_ON_BTN_OK_CLICK) onPrint(objs.getInt(0));
}

void UMG1QTemplete::enableInput(bool enabled, bool includeTS) {
    GameQuizPage::enableInput(enabled, includeTS);
    m_operatArea.enableInput(enabled);
}

// The first customer comes in, the computer wakes, and then the photos can be looked through.
void UMG1QTemplete::onTitleComplete() {
    GameQuizPage::onTitleComplete();
    m_parent.setState(UMG1QParent::State::Active, [this] {
        m_computer.setState(UMG1QComputer::State::Active, [this] {
            m_operatArea.getObj()->setActive(true);
            beginGuide();
        });
    });
}

void UMG1QTemplete::onRefresh() {
    GameQuizPage::onRefresh();
    // After a finished game the number stands one past the last scene, so it has to be reset
    // before it is used as an index.
    m_curSceneNo = FIRST_SCENE_NO;
    activeScene(m_curSceneNo);
}

void UMG1QTemplete::activeScene(int sceneNo) {
    m_parent.setSkin(sceneNo);
    m_parent.setState(UMG1QParent::State::Active);
    m_feedback.setState(UMG1QFeedback::State::Active);
    m_operatArea.setScene(sceneNo);
}

void UMG1QTemplete::onPrint(int position) {
    const UMG1QCfgModel& cfg = getCfgModel();
    // The photo's `no` picks the printed skin, but the answer is judged by position. If carousel 2
    // holds the numbers 3, 2, 1 and its right position is 2, then position 1 prints skin3 and is
    // wrong, and position 2 prints skin2 and is right.
    m_feedback.setSkin(cfg.imgPhotoList.at(m_curSceneNo - 1).at(position - 1).no);
    if (position == cfg.rightNoList.at(m_curSceneNo - 1)) {
        m_feedback.setState(UMG1QFeedback::State::RightFeedback, [this] {
            SoundUtils::playAnswerRight();
            m_parent.playRightFeedback([this] {
                // Raised before the comparison: with three scenes, the third right answer gives 4,
                // which is more than 3, and ends the game.
                if (++m_curSceneNo > std::ssize(getCfgModel().rightNoList)) {
                    gameOver();
                } else {
                    activeScene(m_curSceneNo);
                }
            });
        });
        return;
    }
    m_feedback.setState(UMG1QFeedback::State::WrongFeedback);
    // The delay runs from the start of the printer's animation, not from its end. The printer
    // returns to rest only once the parent has answered.
    Kit::after(this, PARENT_FEEDBACK_WRONG_DELAY_TIME, [this] {
        SoundUtils::playAnswerError();
        m_parent.playWrongFeedback([this] { m_feedback.setState(UMG1QFeedback::State::Active); });
    });
}

}  // namespace lumo
