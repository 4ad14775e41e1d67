/*
 * Runs a page that opens as a chain and then answers taps. The main title's end starts the other
 * two titles, the end of one of these starts the buttons one by one, and a delayed call sets them
 * to their tip. From there page events carry control: a button reports its tap and then the end of
 * its click clip, the feedback plays, and its end brings the saved button states back. Numbers
 * passed in events start from 1, list indexes from 0.
 */
#include "topics/se/SEG1ITemplete.h"

#include <algorithm>

#include "book/kit/Kit.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr float OPTION_BTN_APPEAR_STEP_TIME = 0.1f;

constexpr char ANIM_INACTIVE_IDLE_NAME[] = "inactive_idle";
constexpr char ANIM_ACTIVE_NAME[] = "active";
constexpr char ANIM_ACTIVE_IDLE_NAME[] = "active_idle";
constexpr char ANIM_TIP_NAME[] = "tip";
constexpr char ANIM_CLICK_NAME[] = "click";
constexpr char ANIM_NOR_IDLE_NAME[] = "idle";

}  // namespace

void SEG1IBtnOption::init(ObjectRef obj, const std::string& animPath, int no) {
    baseInit(obj);
    m_no = no;
    m_sa.initFlash(find("objAnim"), animPath);
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(m_objClickArea, [this] { onClick(); });
    setState(State::InactiveIdle);
}

void SEG1IBtnOption::setState(State state) {
    // The old state decides how ActiveIdle looks: coming from InactiveIdle the button plays its
    // appearing clip once and then loops, otherwise it goes straight to the loop.
    const State old = std::exchange(m_state, state);
    switch (state) {
        case State::InactiveIdle: m_sa.playLoop(ANIM_INACTIVE_IDLE_NAME); break;
        case State::ActiveIdle:
            if (old == State::InactiveIdle) {
                Kit::playThenLoop(m_sa, ANIM_ACTIVE_NAME, ANIM_ACTIVE_IDLE_NAME);
            } else {
                m_sa.playLoop(ANIM_ACTIVE_IDLE_NAME);
            }
            break;
        case State::NorIdle:
        case State::Idle: m_sa.playLoop(ANIM_NOR_IDLE_NAME); break;
        case State::Tip: m_sa.playLoop(ANIM_TIP_NAME); break;
        default: break;
    }
}

float SEG1IBtnOption::getActiveAnimTime() const {
    return m_sa.getAnimDuration(ANIM_ACTIVE_NAME);
}

void SEG1IBtnOption::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void SEG1IBtnOption::onClick() {
    // Counts from the tap itself and stays set, so tapping the same button again adds nothing.
    m_finish = true;
    m_sa.play(ANIM_CLICK_NAME, [this] {
        setState(State::NorIdle);
        PageEventMgr::sendEvent(SEG1IT_ON_BTN_OPTION_CLICK_ANIM_COMPLETE, {m_no});
    });
    PageEventMgr::sendEvent(SEG1IT_ON_BTN_OPTION_CLICK, {m_no});
}

void SEG1ITitle::init(ObjectRef obj, const std::string& animPath, Action onActiveComplete) {
    baseInit(obj);
    m_onActiveComplete = std::move(onActiveComplete);
    m_sa.initFlash(obj, animPath);
    setState(State::InactiveIdle);
}

void SEG1ITitle::setState(State state) {
    const State old = std::exchange(m_state, state);
    if (state == State::InactiveIdle) {
        m_sa.playLoop(ANIM_INACTIVE_IDLE_NAME);
    } else if (state == State::ActiveIdle && old == State::InactiveIdle) {
        // The callback enters setState again. By then the old state is ActiveIdle too, so that
        // call takes the loop branch below instead of replaying the appearing clip.
        m_sa.play(ANIM_ACTIVE_NAME, [this] {
            setState(State::ActiveIdle);
            if (m_onActiveComplete) m_onActiveComplete();
        });
    } else if (state == State::ActiveIdle) {
        m_sa.playLoop(ANIM_ACTIVE_IDLE_NAME);
    }
}

void SEG1IFeedback::init(ObjectRef obj, const SEG1ICfgModel& cfg) {
    baseInit(obj);
    // Kept as a pointer, so the model has to outlive this widget.
    m_cfg = &cfg;
    m_objAnimMain = find("objAnimMain");
    m_objAnimEnv = find("objAnimEnv");
    m_saMain.init(m_objAnimMain);
    m_saEnv.init(m_objAnimEnv);
    // The index is advanced before use: with two variants the first tap on a button shows index 1,
    // the next index 0.
    m_optionFbList.assign(cfg.animFeedbackList.size(), 0);
}

void SEG1IFeedback::setState(State state, int optionNo) {
    m_state = state;
    if (state == State::Inactive) {
        m_saMain.reloadAnim(m_cfg->animFeedbackInactive.path);
        m_saMain.playLoop(m_cfg->animFeedbackInactive.name);
        m_saEnv.setActive(false);
        return;
    }
    if (state != State::Active) return;
    const SEG1ICfgModel::Feedback& feedback = m_cfg->animFeedbackList.at(optionNo - 1);
    int& variant = m_optionFbList.at(optionNo - 1);
    // One index picks both the env and the main animation. The env list sets the cycle length and
    // must not be empty, since its size is the divisor; the main list needs at least as many
    // entries, or at() throws.
    variant = (variant + 1) % static_cast<int>(feedback.animFeedbackEnvList.size());
    const SEG1ICfgModel::AnimCfg& env = feedback.animFeedbackEnvList.at(variant);
    const SEG1ICfgModel::AnimCfg& main = feedback.animFeedbackList.at(variant);
    m_objAnimEnv->setActive(true);
    m_saEnv.reloadAnim(env.path);
    m_saEnv.play(env.name);
    m_saMain.reloadAnim(main.path);
    // The main clip alone decides when the feedback ends; the env clip is not waited for.
    m_saMain.play(main.name, [this] {
        setState(State::Inactive);
        PageEventMgr::sendEvent(SEG1IT_ON_FEEDBACK_ANIM_COMPLETE);
    });
}

void SEG1ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const SEG1ICfgModel& cfg = getCfgModel();
    const ObjectRef options = find("options");
    for (int no = 1; no <= std::ssize(cfg.animOptionPathList); ++no) {
        // A deque leaves its elements in place when it grows at the end, which the buttons need
        // because their callbacks hold their address.
        m_btnOptionList.emplace_back().init(UITools::FindObjectInChild(options, "option" + std::to_string(no)),
                                            cfg.animOptionPathList[no - 1], no);
    }
    m_mainTitle.init(find("objAnimMainTitle"), cfg.animMainTitlePath, [this] { onMainTitleAppearComplete(); });
    m_wgTitle.init(find("objAnimWgTitle"), cfg.animWgTitlePath, [this] { titleAppearStep2(); });
    m_mhTitle.init(find("objAnimMhTitle"), cfg.animMhTitlePath, {});
    m_feedback.init(find("feedback"), cfg);
    m_feedback.setState(SEG1IFeedback::State::Inactive);
}

void SEG1ITemplete::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    m_mainTitle.setState(SEG1ITitle::State::ActiveIdle);
}

void SEG1ITemplete::onMainTitleAppearComplete() {
    m_wgTitle.setState(SEG1ITitle::State::ActiveIdle);
    m_mhTitle.setState(SEG1ITitle::State::ActiveIdle);
}

void SEG1ITemplete::titleAppearStep2() {
    optionAppear();
}

void SEG1ITemplete::optionAppear() {
    for (size_t i = 0; i < m_btnOptionList.size(); ++i) {
        Kit::after(this, i * OPTION_BTN_APPEAR_STEP_TIME,
                   [this, i] { m_btnOptionList[i].setState(SEG1IBtnOption::State::ActiveIdle); });
    }
    // With five buttons the last starts at 0.4 s, and the wait is one clip plus 6 * 0.1 = 0.6 s,
    // which leaves 0.2 s to spare if the clips are equally long. There must be at least one button
    // for front().
    const float appeared =
        m_btnOptionList.front().getActiveAnimTime() + (m_btnOptionList.size() + 1) * OPTION_BTN_APPEAR_STEP_TIME;
    // Input stays off until then: a button tapped meanwhile would be sent back to its tip.
    Kit::afterLocked(this, appeared, [this] { onAppearComplete(); });
}

void SEG1ITemplete::onAppearComplete() {
    for (SEG1IBtnOption& button : m_btnOptionList) button.setState(SEG1IBtnOption::State::Tip);
}

void SEG1ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    switch (eId) {
        case SEG1IT_ON_BTN_OPTION_CLICK: {
            const int no = objs.getInt(0);
            m_oldOptionStateList.clear();
            for (SEG1IBtnOption& button : m_btnOptionList) {
                const bool tapped = &button == &m_btnOptionList.at(no - 1);
                // Read before the button is put to rest, or its tip would be lost. A first tap on
                // button 2 stores Tip, NorIdle, Tip, Tip, Tip.
                m_oldOptionStateList.push_back(tapped ? SEG1IBtnOption::State::NorIdle : button.getState());
                // The tapped button is skipped because a new state would start a loop over its
                // click clip.
                if (!tapped) button.setState(SEG1IBtnOption::State::NorIdle);
            }
            break;
        }
        case SEG1IT_ON_BTN_OPTION_CLICK_ANIM_COMPLETE:
            m_feedback.setState(SEG1IFeedback::State::Active, objs.getInt(0));
            break;
        case SEG1IT_ON_FEEDBACK_ANIM_COMPLETE:
            for (size_t i = 0; i < m_oldOptionStateList.size(); ++i) {
                m_btnOptionList[i].setState(m_oldOptionStateList[i]);
            }
            if (ranges::all_of(m_btnOptionList, &SEG1IBtnOption::isFinish)) playYeYi();
            break;
        default: break;
    }
}

// The buttons have click areas of their own, so the switch is passed on to them as well.
void SEG1ITemplete::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    for (SEG1IBtnOption& button : m_btnOptionList) button.enableInput(enabled);
}

void SEG1ITemplete::enableInputOption(int no, bool enabled) {
    m_btnOptionList.at(no - 1).enableInput(enabled);
}

}  // namespace lumo
