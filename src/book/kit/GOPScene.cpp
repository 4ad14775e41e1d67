/*
 * Plays a question with options, an answer button and an animated scene. A tap on an option marks
 * its button and plays its choose clip; the answer button then plays the feedback clip, near whose
 * end the buttons show right or wrong. GOPScene connects the two sides, which do not know each
 * other: GOPAnswArea holds the buttons, GOPSceneAnimElem the clips. An answer may come while the
 * choose clip still runs, and its feedback then waits for that clip.
 */
#include "book/kit/GOPScene.h"

#include <algorithm>

#include "book/kit/Kit.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/ObjZhenDong.h"
#include "core/ui/UITools.h"
#include "engine/base/Log.h"

namespace lumo {
namespace {

constexpr float CLICK_SCALE_MAX = 1.1f;
constexpr float SCALE_TIME = 0.5f;
constexpr char SOUND_SUCCESS_PATH[] = "audio/comm/通用正确提示音";
constexpr char SOUND_ERROR_PATH[] = "audio/comm/通用选择错误后选中框抖动";

// Seconds before the end of the feedback clip at which the buttons react.
constexpr float BEFORE_END_PLAY_RIGHT_FEEDBACK_TIME = 2.33f;
constexpr float BEFORE_END_PLAY_FAIL_FEEDBACK_TIME = 0.6f;

constexpr char ANIM_BEFORE_OPEN_IDLE_NAME[] = "1_before_open_idle";
constexpr char ANIM_OPEN_NAME[] = "2_open";
constexpr char ANIM_NOR_IDLE_NAME[] = "3_nor_idle";
constexpr char ANIM_RIGHT_FEEDBACK_IDEL[] = "10_right_feedback_idle";

struct OptionClips {
    const char* choose;
    const char* idle;
    const char* feedback;
};

OptionClips clipsOf(int index) {
    if (index == 0) return {"4_option_1_choose", "5_option_1_idle", "6_option_1_feedback"};
    // Clips exist for two options; any index but 0 gets the second set.
    return {"7_option_2_choose", "8_option_2_idle", "9_option_2_feedback"};
}

}  // namespace

void OptionBtn::init(ObjectRef obj, Action onClick) {
    baseInit(obj);
    m_imgContent = find("content");
    m_clickArea = find("clickArea");
    m_glow = obj->findDeep("glow");
    UITools::TriggerAddAction(m_clickArea, [this, onClick = std::move(onClick)] {
        // CLICKED switches off this button's own input, so a chosen option cannot be tapped again
        // until it returns to NOR or input is enabled from outside.
        setState(State::CLICKED);
        AAudioMgr::getInstance().releaseAllOnceSound();
        onClick();
    });
    localEnableInput(false);
    m_imgContent->setActive(false);
}

void OptionBtn::setState(State state) {
    if (state == std::exchange(m_state, state)) return;
    // Leaving NOR always switches input off. Returning to NOR switches it on only if the button
    // itself set it last: when enableInput(false) came from outside in the meantime, the button
    // stays off until the outside enables it.
    if (state != State::NOR || m_localEnableInput) localEnableInput(state == State::NOR);
    m_imgContent->setActive(state != State::ENMPTY);
    if (m_glow) m_glow->setActive(state == State::CLICKED);
    // A quick change of choice would otherwise leave two tweens pulling at the same scale.
    m_scaling.kill();
    m_scaling = Tween::scale(m_obj, state == State::CLICKED ? CLICK_SCALE_MAX : 1, SCALE_TIME);
}

void OptionBtn::playFeedback(bool right) {
    if (!right) {
        Kit::playSound(SOUND_ERROR_PATH);
        m_obj->getOrAdd<ObjZhenDong>()->ObjShake();
    } else if (m_playRightSound) {
        Kit::playSound(SOUND_SUCCESS_PATH);
    }
    // Right or wrong, the button drops its glow and shrinks back, ready for another choice.
    setState(State::NOR);
}

void OptionBtn::enableInput(bool enabled) {
    // Marks the input as set from outside, which setState respects; localEnableInput takes the
    // control back.
    m_localEnableInput = false;
    UITools::enableInput(m_clickArea, enabled);
}

void OptionBtn::localEnableInput(bool enabled) {
    m_localEnableInput = true;
    UITools::enableInput(m_clickArea, enabled);
}

void GOPAnswArea::init(ObjectRef obj, std::function<void(int)> onOptionClick, Action onAnswerBtnClick) {
    baseInit(obj);
    m_btnAnsw = find("btnAnsw");
    UITools::TriggerAddAction(m_btnAnsw, std::move(onAnswerBtnClick), {.autoScale = true});
    for (const ObjectRef& child : find("options")->children()) {
        // The sibling index is both the option's number and its place in m_btnOptions, so
        // children() has to list the options in sibling order.
        m_btnOptions.emplace_back().init(child, [this, onOptionClick, index = child->siblingIndex()] {
            // The other buttons are reset before the choice is reported, so the listener finds
            // just one marked.
            choose(m_btnOptions[index]);
            onOptionClick(index);
        });
    }
}

void GOPAnswArea::choose(const OptionBtn& chosen) {
    for (OptionBtn& option : m_btnOptions) {
        if (&option != &chosen) option.setState(OptionBtn::State::NOR);
    }
}

void GOPAnswArea::setAll(OptionBtn::State state) {
    for (OptionBtn& option : m_btnOptions) option.setState(state);
}

void GOPAnswArea::playChooseOver(bool right) {
    for (OptionBtn& option : m_btnOptions) {
        // At most the chosen button reacts; with none chosen nothing happens.
        if (option.getState() == OptionBtn::State::CLICKED) option.playFeedback(right);
    }
}

void GOPAnswArea::setPlayRightSound(bool play) {
    for (OptionBtn& option : m_btnOptions) option.setPlayRightSound(play);
}

void GOPAnswArea::enableInput(bool enabled) {
    enableInputBtnAnsw(enabled);
    for (OptionBtn& option : m_btnOptions) option.enableInput(enabled);
}

void GOPAnswArea::enableInputBtnAnsw(bool enabled) {
    UITools::enableInput(m_btnAnsw, enabled);
}

void GOPAnswArea::enableInputOption(int index, bool enabled) {
    // std::ssize is signed, so the comparison with a signed index is sound. A bad index is logged
    // and ignored.
    if (index < 0 || index >= std::ssize(m_btnOptions)) {
        Log::info("qvtest enableInputOption error out of index:" + std::to_string(index) +
                  " m_btnOptions.count=" + std::to_string(m_btnOptions.size()));
        return;
    }
    m_btnOptions[index].enableInput(enabled);
}

void GOPSceneAnimElem::init(ObjectRef obj, const std::string& animPath, Callbacks callbacks) {
    baseInit(obj);
    m_callbacks = std::move(callbacks);
    m_sa.initFlash(obj, animPath);
    reset();
}

void GOPSceneAnimElem::reset() {
    m_option.reset();
    m_sa.playLoop(ANIM_BEFORE_OPEN_IDLE_NAME);
}

void GOPSceneAnimElem::open() {
    m_sa.play(
        ANIM_OPEN_NAME, [this] { m_sa.playLoop(ANIM_NOR_IDLE_NAME); }, false);
}

void GOPSceneAnimElem::choose(int index) {
    // A new choice replaces the one before, and answer uses the last.
    m_option = index;
    m_optionPlaying = true;
    m_sa.play(
        clipsOf(index).choose, [this, index] { onChoosePlayed(index); }, false);
}

void GOPSceneAnimElem::onChoosePlayed(int index) {
    m_callbacks.onOptionAnimPlayComplete(index);
    m_optionPlaying = false;
    // answer fills m_inputHandle and playFeedback empties it when its clip ends. A handle found
    // here therefore means that the answer came during the choose clip, and the feedback it put
    // off is due now.
    const bool answeredMeanwhile = static_cast<bool>(m_inputHandle);
    if (answeredMeanwhile) {
        playFeedback(index);
    } else {
        m_sa.playLoop(clipsOf(index).idle);
    }
}

void GOPSceneAnimElem::answer(bool right) {
    // Taking the option out makes a second answer without a new choice do nothing. With no option
    // chosen, input is not locked either.
    const std::optional<int> option = std::exchange(m_option, std::nullopt);
    if (!option) return;
    // Kept for playFeedback, which may run only after the choose clip has ended.
    m_right = right;
    // Input stays off until the feedback clip is over, including any wait for the choose clip.
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    if (!m_optionPlaying) playFeedback(*option);
}

void GOPSceneAnimElem::playFeedback(int index) {
    const std::string clip = clipsOf(index).feedback;
    const float lead = m_right ? BEFORE_END_PLAY_RIGHT_FEEDBACK_TIME : BEFORE_END_PLAY_FAIL_FEEDBACK_TIME;
    // For a clip of 4 s the buttons react after 1.67 s if right and 3.4 s if wrong. A clip shorter
    // than its lead, say 2 s when right, would give -0.33, so the delay is held at 0.
    Kit::after(this, std::max(0.f, m_sa.getAnimDuration(clip) - lead), m_callbacks.onPlayFeedbackBeforeComplete);
    m_sa.play(clip, [this] {
        // The handle is emptied as it is given back; left in place, it would make the next choose
        // clip run straight into feedback. Input is back on before the completion is reported.
        GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
        Kit::loopOr(m_sa, m_right ? ANIM_RIGHT_FEEDBACK_IDEL : ANIM_NOR_IDLE_NAME, ANIM_NOR_IDLE_NAME);
        m_callbacks.onPlayFeedbackComplete();
    });
}

void GOPScene::init(ObjectRef obj, const GOPCfgModel::GOPCfgScene& cfg, Callbacks callbacks) {
    baseInit(obj);
    m_cfg = cfg;
    m_callbacks = std::move(callbacks);
    m_answArea.init(
        find("answerArea"), [this](int index) { onOptionBtnClick(index); }, [this] { onAnswBtnClick(); });
    // The two feedback callbacks ask isRight() when they run, not here, so they reflect the choice
    // made by then.
    m_sceneAnimElem.init(find("mainAnim"), cfg.animPath,
                         {.onOptionAnimPlayComplete = m_callbacks.onOptionAnimPlayComplete,
                          .onPlayFeedbackBeforeComplete = [this] { m_answArea.playChooseOver(isRight()); },
                          .onPlayFeedbackComplete = [this] { m_callbacks.onPlayFeedbackComplete(isRight()); }});
}

void GOPScene::playOpen() {
    // The title's sound, the options and the opening clip start together; none waits for another.
    Kit::sayLocked(this, m_cfg.titleSoundPath, m_callbacks.onQuseTitleSoundPlayComplete);
    m_answArea.setAll(OptionBtn::State::NOR);
    m_sceneAnimElem.open();
}

void GOPScene::refresh() {
    // The choice is kept both here and in m_sceneAnimElem, so both are cleared for a new round.
    m_curChooseOptionIndex.reset();
    m_answArea.setAll(OptionBtn::State::ENMPTY);
    m_sceneAnimElem.reset();
}

void GOPScene::onOptionBtnClick(int index) {
    // Stored first, so that whatever the calls below reach already sees the new choice.
    m_curChooseOptionIndex = index;
    m_sceneAnimElem.choose(index);
    m_callbacks.onOptionBtnClick(index);
}

void GOPScene::onAnswBtnClick() {
    // Does nothing when no option is waiting, but the press is reported below all the same. The
    // listener must therefore expect presses that no feedback follows.
    m_sceneAnimElem.answer(isRight());
    m_callbacks.onAnswBtnClick(isRight());
}

}  // namespace lumo
