/*
 * Plays a day plan: the rows take the choices, and OK turns them into a queue of numbered
 * animation steps for clock, figure and rows. onBtnOkClick first insists on a choice in every row,
 * then judges the rows and queues the day up to its end or to the row that decides a lost day.
 * playStepAnims starts one step at a time and is called back by the first entry of that step until
 * the queue is empty. onPlayAnimComplete then reports a right day or opens the wrong rows for
 * another try.
 */
#include "topics/fyf/FYFG2QScene.h"

#include <algorithm>

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/UITools.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Graphics.h"
#include "engine/scene/Object.h"

namespace lumo {

using enum EUIEvent;

namespace {

constexpr float kChangeSlideTime = 0.5f;
constexpr char kStartOfDay[] = "06:00";

int seconds(const std::string& time) {
    return TimeBar::toSeconds(time);
}

}  // namespace

void FYFG2QTimeIcon::init(ObjectRef obj, const FYFG2QCfgModel& cfg) {
    baseInit(obj);
    m_cfg = &cfg;
}

// An empty time hides the icon, as for a row whose time is still to be chosen. Times are compared
// in seconds of the day: 08:30 is 30600, morning; 12:00 is 43200 and 12:30 is 45000, both noon;
// 14:30 is 52200, afternoon; 18:30 is 66600, evening.
void FYFG2QTimeIcon::setIcon(const std::string& timeStr) {
    m_obj->setActive(!timeStr.empty());
    if (timeStr.empty()) return;
    const int t = seconds(timeStr);
    const std::string& path = t <= 43198   ? m_cfg->timeIconMorningPath
                              : t <= 45000 ? m_cfg->timeIconNoonPath
                              : t <= 64799 ? m_cfg->timeIconAfternoonPath
                                           : m_cfg->timeIconEveningPath;
    UITools::setImage(m_obj, path);
}

void FYFG2QOption::init(ObjectRef obj, const std::string& imgNorPath, const std::string& imgBgPath) {
    baseInit(obj);
    m_objImgNor = find("imgNor");
    m_objImgNor->getOrAdd<Image>();
    UITools::setImage(m_objImgNor, imgNorPath);
    m_objImgBg = find("imgBg");
    if (!imgBgPath.empty()) {
        m_hasImgBg = true;
        m_objImgBg->getOrAdd<Image>();
        UITools::setImage(m_objImgBg, imgBgPath);
    }
}

void FYFG2QOption::setState(State state) {
    m_state = state;
    switch (state) {
        case State::Inactive:
            m_objImgNor->setActive(false);
            m_objImgBg->setActive(false);
            break;
        case State::ActiveNor:
            m_objImgNor->setActive(true);
            m_objImgBg->setActive(false);
            break;
        case State::ActiveBg:
            m_objImgNor->setActive(false);
            // An option without a background picture shows nothing in this state.
            m_objImgBg->setActive(m_hasImgBg);
            break;
        default: break;
    }
}

void FYFG2QPlan::init(ObjectRef obj, const FYFG2QCfgModel& cfg, int sceneNo, int planNo) {
    baseInit(obj);
    // These three come first, because plan() finds the row through them and the code below reads
    // it for options and times.
    m_cfg = &cfg;
    m_sceneNo = sceneNo;
    m_planNo = planNo;

    const ObjectRef times = find("times");
    const ObjectRef timeSwitch = UITools::FindObjectInChild(times, "switchContent");
    const ObjectRef timeTitles = UITools::FindObjectInChild(times, "titles");
    const ObjectRef icon = UITools::FindObjectInChild(times, "icon");
    m_objTimeInactive = UITools::FindObjectInChild(times, "inactive");
    m_objTimeActive = UITools::FindObjectInChild(times, "active");
    timeTitles->destroyChildren();

    const ObjectRef options = find("options");
    m_objInactive = UITools::FindObjectInChild(options, "inactive");
    m_objActive = UITools::FindObjectInChild(options, "active");
    const ObjectRef optionSwitch = UITools::FindObjectInChild(options, "switchContent");
    const ObjectRef optionTitles = UITools::FindObjectInChild(m_objActive, "titles");

    std::vector<ObjectRef> contents;
    // The nodes for options and times are made here, one for each config entry, so the number of
    // choices comes from the config alone.
    for (int no = 1; const FYFG2QCfgModel::Option& option : plan().options) {
        const ObjectRef content = Object::create("content" + std::to_string(no++), optionTitles);
        // FYFG2QOption::init looks up imgNor and imgBg by name, so both must exist before it is
        // called.
        Object::create("imgNor", content);
        Object::create("imgBg", content);
        m_optionList.emplace_back().init(content, option.imgOption, option.imgOptionBg);
        contents.push_back(content);
    }
    m_scOption.init(optionSwitch, contents, [](int) {});
    m_scOption.setRightInc(true);
    m_scOption.setContentDis(120);

    std::vector<ObjectRef> labels;
    for (int no = 1; const FYFG2QCfgModel::Time& time : plan().times) {
        const ObjectRef label = Object::create("time" + std::to_string(no++), timeTitles);
        TimeBar& bar = m_timeBars.emplace_back();
        bar.init(label);
        bar.setType(TimeBar::Type::h12);
        bar.setTime(time.showTime);
        labels.push_back(label);
    }
    m_scTime.init(timeSwitch, labels, [](int) {});
    m_scTime.setRightInc(true);
    // The switch sets its contents to their own size, so the lettering is made smaller after it, to fit its mat.
    for (TimeBar& bar : m_timeBars) bar.setScale(0.6f);

    m_timeIcon.init(icon, cfg);
    // With several times the icon stays hidden until the first tap on the change button, since no
    // time has been picked yet.
    m_timeIcon.setIcon(getTimeNum() >= 2 ? "" : plan().times.front().showTime);

    m_objBtnChange = find("btnChange");
    UITools::TriggerAddAction(m_objBtnChange, [this] { onBtnChangeClick(); }, {.autoScale = true});
    setState(State::Inactive);
    m_bChoosed = false;
}

const FYFG2QCfgModel::Plan& FYFG2QPlan::plan() const {
    return m_cfg->scenes.at(m_sceneNo - 1).plans.at(m_planNo - 1);
}

void FYFG2QPlan::setState(State state) {
    if (state == m_state) return;
    m_state = state;
    const bool severalOptions = optionCount() >= 2;
    const bool severalTimes = getTimeNum() >= 2;
    const auto options = [this](FYFG2QOption::State optionState) {
        for (FYFG2QOption& option : m_optionList) option.setState(optionState);
    };
    switch (state) {
        case State::Inactive:
            m_objInactive->setActive(true);
            options(FYFG2QOption::State::Inactive);
            m_objBtnChange->setActive(false);
            break;
        case State::Active:
            // Covers lie only over what is to be chosen: a lunch with three options and one time
            // hides the options and shows the time.
            m_objInactive->setActive(severalOptions);
            m_objActive->setActive(!severalOptions);
            m_objTimeInactive->setActive(severalTimes);
            m_objTimeActive->setActive(!severalTimes);
            options(FYFG2QOption::State::ActiveNor);
            m_objBtnChange->setActive(severalOptions || severalTimes);
            // Puts both switches back to the start, so a row made Active loses its earlier choice.
            // ActiveChoose leaves the switches and m_bChoosed alone and so keeps it.
            m_scOption.toOrg();
            m_scTime.toOrg();
            m_timeIcon.setIcon(severalTimes ? "" : plan().times.front().showTime);
            m_bChoosed = false;
            break;
        case State::ActiveChoose:
            m_objActive->setActive(true);
            m_objTimeActive->setActive(true);
            options(FYFG2QOption::State::ActiveNor);
            m_objBtnChange->setActive(severalOptions || severalTimes);
            break;
        case State::Eating:
            m_objInactive->setActive(false);
            options(FYFG2QOption::State::ActiveNor);
            m_objBtnChange->setActive(false);
            break;
        case State::Invisible:
            m_objInactive->setActive(false);
            options(FYFG2QOption::State::ActiveBg);
            break;
        default: break;
    }
}

void FYFG2QPlan::enableInput(bool enabled) {
    UITools::enableInput(m_objBtnChange, enabled);
}

bool FYFG2QPlan::isChoosed() const {
    // A row with one option and one time has nothing to pick and counts as chosen from the start.
    // Other rows need at least one tap.
    return (optionCount() < 2 && getTimeNum() < 2) || m_bChoosed;
}

// The first tap only lifts the covers; each further one moves on to the next choice, options and times together.
void FYFG2QPlan::onBtnChangeClick() {
    const auto step = [](ObjectRef cover, ObjectRef shown, SwitchContent& switcher) {
        if (cover->activeSelf()) {
            cover->setActive(false);
            shown->setActive(true);
        } else {
            switcher.nextPage(SwitchContent::DIR_RIGHT);
        }
    };
    if (optionCount() >= 2) step(m_objInactive, m_objActive, m_scOption);
    if (getTimeNum() >= 2) step(m_objTimeInactive, m_objTimeActive, m_scTime);
    // Comes after the step, so that the voice names the new choice and not the old one.
    playChooseSound();
    m_bChoosed = true;
    PageEventMgr::sendEvent(FYFG2QT_ON_CHANGE_BTN_CLICK);
    // Sent after the slide time even when the tap only lifts a cover; the guide waits for this
    // event to show its next step.
    Kit::after(this, kChangeSlideTime, [] { PageEventMgr::sendEvent(FYFG2QT_ON_PLAN_CHANGE_ANIM_COMPLETE); });
    m_timeIcon.setIcon(plan().times.at(getTimeNo() - 1).showTime);
}

void FYFG2QPlan::playChooseSound() const {
    std::string voice;
    if (optionCount() >= 2) voice = plan().options.at(getOptionNo() - 1).soundPath;
    // When a row has several of both, the voice of the time replaces that of the option.
    if (getTimeNum() >= 2) voice = plan().times.at(getTimeNo() - 1).soundPath;
    if (!voice.empty()) AAudioMgr::getInstance().playSound(voice, AAudioMgr::SOUND_TYPE_ONLY);
}

void FYFG2QPlan::flickerInactive(Action onComplete) {
    // The time cover is taken before the option cover. A row without either returns without
    // calling onComplete.
    const ObjectRef target = getTimeNum() >= 2 ? m_objTimeInactive : optionCount() >= 2 ? m_objInactive : ObjectRef{};
    if (!target || target->childCount() == 0) return;
    const ObjectRef face = target->child(0);
    GameApp& app = *GameApp::getInstance();
    // Gives back the handle of a flicker that is still running before a new one is taken;
    // otherwise the old handle would be overwritten and its lock on the input could not be lifted.
    if (m_inputHandle) app.enableInput(std::exchange(m_inputHandle, {}));
    m_inputHandle = app.disableInput(this);
    Tween::killAll(face);
    face->color.a = 1;
    // One flicker is a fade out and a fade back, so there are twice FLICKER_COUNT legs, which
    // together last FLICKER_TIME. A count of 3 would give 6 legs, and an even number of them ends
    // at full alpha.
    Tween::fade(face, 0, FLICKER_TIME / (2 * FLICKER_COUNT))
        .loops(2 * FLICKER_COUNT, LoopType::Yoyo)
        .onComplete(this, [this, face, onComplete = std::move(onComplete)] {
            face->color.a = 1;
            GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
            if (onComplete) onComplete();
        });
}

void FYFG2QPlan::flicker(Action onComplete) {
    m_timeBars.at(getTimeNo() - 1).flicker(std::move(onComplete), 0);
}

void FYFG2QSceneAnim::init(ObjectRef obj, int sceneNo, const FYFG2QCfgModel& cfg) {
    baseInit(obj);
    m_sa.init(obj);
    m_sceneNo = sceneNo;
    m_cfg = &cfg;
    setState(State::Inactive);
}

// Looks for the clip of exactly this plan, time and option, and the first match wins. Without a
// match it returns false and leaves the animation alone, so that the caller can go on without a
// clip.
bool FYFG2QSceneAnim::playKey(const std::vector<FYFG2QCfgModel::AnimCfg>& cfgs, int stepNo, int timeNo, int optionNo,
                              Action onComplete) {
    const auto found = ranges::find_if(cfgs, [&](const FYFG2QCfgModel::AnimCfg& cfg) {
        return cfg.stepNo == stepNo && cfg.timeNo == timeNo && cfg.optionNo == optionNo;
    });
    if (found == cfgs.end()) return false;
    m_sa.reloadAnim(found->path);
    m_sa.play(found->name, std::move(onComplete));
    return true;
}

// A key without a clip goes on at once, so that the day never stops with OK switched off.
void FYFG2QSceneAnim::setState(State state, int stepNo, int timeNo, int optionNo, Action onComplete) {
    m_state = state;
    const auto goOn = [this, &onComplete] {
        if (onComplete) Kit::after(this, 0, std::move(onComplete));
    };
    switch (state) {
        case State::Inactive:
            m_sa.reloadAnim(scene().inactiveAnimCfg.path);
            m_sa.playLoop(scene().inactiveAnimCfg.name);
            break;
        case State::Option:
            // onComplete is copied here, not moved, because goOn still needs it when no clip is
            // found.
            if (!playKey(scene().optionAnimCfgs, stepNo, timeNo, optionNo, onComplete)) goOn();
            break;
        case State::WrongB:
        case State::Wrong: {
            const auto& cfgs = state == State::Wrong ? scene().wrongAnimCfgs : scene().wrongAnimTimeBCfgs;
            if (!playKey(cfgs, stepNo, timeNo, optionNo, onComplete)) {
                Log::warning("qvtest can not find wrong anim planNo=" + std::to_string(stepNo) +
                             " timeNo=" + std::to_string(timeNo) + " optionNo=" + std::to_string(optionNo));
                goOn();
            }
            break;
        }
        case State::Right:
            m_sa.reloadAnim(scene().rightAnimCfg.path);
            m_sa.play(scene().rightAnimCfg.name, [this, onComplete = std::move(onComplete)] {
                onAnimRightComplete();
                if (onComplete) onComplete();
            });
            break;
        default: break;
    }
}

void FYFG2QSceneAnim::onAnimRightComplete() {
    const FYFG2QCfgModel::AnimCfg& idle = scene().rightIdleAnimCfg;
    if (idle.path.empty()) return;
    m_sa.reloadAnim(idle.path);
    m_sa.playLoop(idle.name);
}

void FYFG2QScene::init(ObjectRef obj, int sceneNo, const FYFG2QCfgModel& cfg, ObjectRef uiLayer,
                       std::function<void(bool)> onDayPlaying) {
    baseInit(obj);
    m_onDayPlaying = std::move(onDayPlaying);
    m_cfg = &cfg;
    m_sceneNo = sceneNo;
    m_uiLayer = uiLayer;
    m_sceneAnim.init(find("objAnim"), sceneNo, cfg);
    m_objBtnOk = find("btnOk");
    UITools::TriggerAddAction(m_objBtnOk, [this] { onBtnOkClick(); }, {.autoScale = true});
    for (int no = 1; no <= std::ssize(scene().plans); ++no) {
        m_plans.emplace_back().init(find("plan" + std::to_string(no)), cfg, sceneNo, no);
    }
    m_clock.init(find("objClickTime"));
    refreshClock();
    setState(State::Inactive);
}

void FYFG2QScene::refreshClock() {
    m_clock.setType(TimeBar::Type::h12);
    // The first row of each day starts its clock run at 06:00 too, so the clock does not jump when
    // the day begins.
    m_clock.setTime(kStartOfDay);
    m_clock.setScale(0.8f);
}

void FYFG2QScene::setState(State state) {
    m_state = state;
    if (state != State::Active && state != State::Inactive) return;
    const bool active = state == State::Active;
    m_objBtnOk->setActive(active);
    for (FYFG2QPlan& plan : m_plans) plan.setState(active ? FYFG2QPlan::State::Active : FYFG2QPlan::State::Inactive);
}

void FYFG2QScene::enableInput(bool enabled) {
    enableBtnOk(enabled);
    for (FYFG2QPlan& plan : m_plans) plan.enableInput(enabled);
}

void FYFG2QScene::enableBtnOk(bool enabled) {
    UITools::enableInput(m_objBtnOk, enabled);
}

// Resets the figure, the result and the clock; the rows keep their state until setState is called.
void FYFG2QScene::refresh() {
    m_sceneAnim.setState(FYFG2QSceneAnim::State::Inactive);
    m_finish = false;
    refreshClock();
}

bool FYFG2QScene::isRight(int planNo) const {
    const FYFG2QPlan& plan = m_plans.at(planNo - 1);
    const std::vector<int>& options = scene().rightOptionNos.at(planNo - 1);
    // The time must match a single right number, while the option may be one of several: {1, 2}
    // accepts both breakfasts of scene 5.
    return plan.getTimeNo() == scene().rightTimeNos.at(planNo - 1) &&
           ranges::find(options, plan.getOptionNo()) != options.end();
}

bool FYFG2QScene::isMust(int planNo) const {
    return ranges::find(scene().mustRightNos, planNo) != scene().mustRightNos.end();
}

void FYFG2QScene::onBtnOkClick() {
    bool unset = false;
    // All rows without a choice flicker, not just the first, and nothing is judged until each row
    // has one.
    for (FYFG2QPlan& plan : m_plans) {
        if (plan.isChoosed()) continue;
        plan.flickerInactive();
        unset = true;
    }
    if (unset) {
        AAudioMgr::getInstance().playSound(SOUND_QUESTION_PATH);
        return;
    }

    const int count = static_cast<int>(m_plans.size());
    bool extraRight = false;
    for (int p = 1; p <= count; ++p) extraRight = extraRight || (isRight(p) && !isMust(p));
    // The plan that decides a lost day: the first wrong must plan; without one, the last wrong plan unless some
    // plan that need not be right is.
    int decisive = 0;
    int rightCount = 0;
    bool wrongMustBefore = false;
    bool mustWrong = false;
    for (int p = 1; p <= count; ++p) {
        if (isRight(p)) {
            ++rightCount;
            continue;
        }
        // In scene 4 only row 3 is a must. With football right and all meals wrong, no extra row
        // is right, so decisive moves from 1 to 2 to 4 and the day fails at dinner. With football
        // wrong and breakfast right, the wrong meals are passed over and decisive is 3. Where all
        // rows are musts, the first wrong one stays, as wrongMustBefore blocks the later ones.
        if (decisive == 0 ? (!extraRight || isMust(p)) : (!extraRight && !wrongMustBefore)) decisive = p;
        wrongMustBefore = wrongMustBefore || isMust(p);
        mustWrong = mustWrong || isMust(p);
    }
    m_finish = rightCount >= scene().minRightCount && !mustWrong;

    // Has to come before any row is queued, since it empties the queue. The Eating state leaves
    // the switches where they are, so the choices can still be read below.
    clearStepAnims();
    for (FYFG2QPlan& plan : m_plans) plan.setState(FYFG2QPlan::State::Eating);
    enableBtnOk(false);

    // A row played as planned takes 3 steps: a right day with three rows fills steps 0 to 8 and
    // ends with PeopleRight in step 9. On a lost day nothing after the deciding row is queued.
    int step = 0;
    for (int p = 1; p <= count; ++p) {
        if (!m_finish && p == decisive) {
            addDecisiveRow(step, p);
            break;
        }
        addRowAsPlanned(step, p);
        step += 3;
    }
    if (m_finish) add(step, AnimType::PeopleRight);
    if (m_onDayPlaying) m_onDayPlaying(true);
    playStepAnims();
    PageEventMgr::sendEvent(FYFG2QT_ON_BTN_OK_CLICK);
}

void FYFG2QScene::add(int step, AnimType type, int planNo, int timeNo, int optionNo) {
    addStepAnim({.step = step, .type = type, .timeNo = timeNo, .optionNo = optionNo, .planNo = planNo});
}

void FYFG2QScene::addRowAsPlanned(int step, int planNo) {
    const FYFG2QPlan& plan = m_plans.at(planNo - 1);
    const int t = plan.getTimeNo();
    const int o = plan.getOptionNo();
    // The entry that ends a step is queued first in it: playStepAnims gives its callback to the
    // first one, and PeopleNor and PlanInvisible never call it, so either of them in front would
    // stop the day. In the last step the figure's clip is in front, and the clock runs beside it.
    clockMoveSelect(step, planNo, true);
    add(step, AnimType::PeopleNor);
    add(step + 1, AnimType::ClockFlicker);
    add(step + 1, AnimType::PlanTimeFlicker, planNo);
    add(step + 2, AnimType::PeopleOption, planNo, t, o);
    clockMoveSelect(step + 2, planNo, false);
    if (!plan.plan().times.at(t - 1).showFood) add(step + 2, AnimType::PlanInvisible, planNo);
}

void FYFG2QScene::addDecisiveRow(int s, int planNo) {
    const FYFG2QPlan& plan = m_plans.at(planNo - 1);
    const int t = plan.getTimeNo();
    const int o = plan.getOptionNo();
    const int r = scene().rightTimeNos.at(planNo - 1);
    const FYFG2QCfgModel::Time& time = plan.plan().times.at(t - 1);
    // Times are listed in the order of the day, so a higher number is too late. The clock first
    // goes to the right time, then on to the chosen one while the WrongB clip plays. For lunch at
    // 14:30 in scene 2 it runs from 09:00 to 12:00 and from 12:00 to 14:30, and the bell and the
    // wrong clip follow.
    if (t > r) {
        clockMoveRight(s, planNo, true);
        add(s, AnimType::PeopleNor);
        clockMoveRight(s + 1, planNo, false);
        add(s + 1, AnimType::PeopleWrongB, planNo, t, o);
        add(s + 2, AnimType::ClockFlicker);
        add(s + 2, AnimType::PlanTimeFlicker, planNo);
        add(s + 3, AnimType::PeopleWrong, planNo, t, o);
        return;
    }
    clockMoveSelect(s, planNo, true);
    add(s, AnimType::PeopleNor);
    add(s + 1, AnimType::ClockFlicker);
    add(s + 1, AnimType::PlanTimeFlicker, planNo);
    // Too early: the wrong clip follows the bell directly, unless playFeedback puts the activity
    // before it, as for football at 12:30 in scene 4.
    if (plan.getTimeNum() >= 2 && t < r) {
        int next = s + 2;
        if (time.playFeedback) add(next++, AnimType::PeopleOption, planNo, t, o);
        add(next, AnimType::PeopleWrong, planNo, t, o);
    } else if (plan.getTimeNum() >= 2) {
        clockMoveRight(s + 2, planNo, false);
        add(s + 2, AnimType::PeopleWrongB, planNo, t, o);
        add(s + 3, AnimType::ClockFlicker);
        add(s + 3, AnimType::PlanTimeFlicker, planNo);
        add(s + 4, AnimType::PeopleWrong, planNo, t, o);
    } else {
        // With a single time the option is what is wrong, so it is eaten as planned and the wrong
        // clip follows. In scene 1 the lunch row begins at step 3; option 1 is eaten in step 5 and
        // the wrong clip plays in step 6.
        add(s + 2, AnimType::PeopleOption, planNo, t, o);
        clockMoveSelect(s + 2, planNo, false);
        if (!time.showFood) add(s + 2, AnimType::PlanInvisible, planNo);
        add(s + 3, AnimType::PeopleWrong, planNo, t, o);
    }
}

void FYFG2QScene::clockMoveSelect(int step, int planNo, bool fast, bool timeLate) {
    const FYFG2QPlan& plan = m_plans.at(planNo - 1);
    const int t = plan.getTimeNo();
    const FYFG2QCfgModel::Time& time = plan.plan().times.at(t - 1);
    FYFG2QStepAnim anim{
        .step = step, .type = fast ? AnimType::ClockMoveFast : AnimType::ClockMoveSlow, .planNo = planNo};
    if (fast) {
        // timeLate starts the run where the time before the chosen one ends. Its index is t - 2,
        // so the first time, which has none before it, keeps its own start.
        anim.startTime = timeLate && t > 1 ? plan.plan().times.at(t - 2).endTime : time.startTime;
        anim.endTime = time.eatTime;
    } else {
        anim.startTime = time.eatTime;
        anim.endTime = time.endTime;
    }
    addStepAnim(std::move(anim));
}

void FYFG2QScene::clockMoveRight(int step, int planNo, bool nor) {
    const FYFG2QPlan& plan = m_plans.at(planNo - 1);
    const FYFG2QCfgModel::Time& right = plan.plan().times.at(scene().rightTimeNos.at(planNo - 1) - 1);
    const FYFG2QCfgModel::Time& chosen = plan.plan().times.at(plan.getTimeNo() - 1);
    // With nor the clock runs up to the right time; without it, from there on to the chosen one.
    addStepAnim({.step = step,
                 .type = AnimType::ClockMoveFast,
                 .planNo = planNo,
                 .startTime = nor ? right.startTime : right.eatTime,
                 .endTime = nor ? right.eatTime : chosen.eatTime});
}

// Leaves the clock at 0, so onPlayAnimComplete has to call refreshClock after it to get 06:00
// back.
void FYFG2QScene::clearStepAnims() {
    m_curAnimStep = 0;
    m_stepAnims.clear();
    m_sceneAnim.setState(FYFG2QSceneAnim::State::Inactive);
    m_clock.setTime(0);
}

// Starts every entry of the next step; the step ends when the first of them completes.
void FYFG2QScene::playStepAnims() {
    if (m_stepAnims.empty()) {
        onPlayAnimComplete();
        return;
    }
    // Step numbers must follow on without a gap: a step with no entries would start nothing, and
    // nothing would call back for the next. The entries are copied out and the counter is raised
    // before the first one starts, so a callback may enter here again while the loop below still
    // runs.
    std::vector<FYFG2QStepAnim> taken;
    std::erase_if(m_stepAnims, [&](const FYFG2QStepAnim& anim) {
        if (anim.step != m_curAnimStep) return false;
        taken.push_back(anim);
        return true;
    });
    ++m_curAnimStep;
    for (bool first = true; const FYFG2QStepAnim& anim : taken) {
        startStepAnim(anim, first ? Action([this] { playStepAnims(); }) : Action());
        first = false;
    }
}

void FYFG2QScene::startStepAnim(const FYFG2QStepAnim& anim, Action onComplete) {
    const auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    switch (anim.type) {
        case AnimType::ClockMoveFast: {
            m_clock.setTime(anim.startTime);
            m_clock.animTimeTo(anim.endTime, CLOCK_STEP_FAST, CLOCK_STEP_FAST_DELAY_TIME, done);
            AAudioMgr::getInstance().playSound(SOUND_CLOCK_LOOP_PATH, AAudioMgr::SOUND_TYPE_OVERLAP, this, {}, true);
            // The looping sound is stopped by a timer as long as the clock's run. From 12:00 to
            // 14:30 is 9000 seconds, which makes 9000 / CLOCK_STEP_FAST ticks of the delay time;
            // an end before the start counts as 0.
            const double run = std::max(0, seconds(anim.endTime) - seconds(anim.startTime));
            Kit::after(this, CLOCK_STEP_FAST_DELAY_TIME * run / CLOCK_STEP_FAST,
                       [] { AAudioMgr::getInstance().releaseSound(SOUND_CLOCK_LOOP_PATH); });
            break;
        }
        case AnimType::ClockMoveSlow:
            m_clock.setTime(anim.startTime);
            m_clock.animTimeTo(anim.endTime, CLOCK_STEP_SLOW, CLOCK_STEP_SLOW_DELAY_TIME, done);
            break;
        case AnimType::ClockFlicker:
            m_clock.flicker(done, 0);
            AAudioMgr::getInstance().playSound(SOUND_BELL_PATH);
            break;
        case AnimType::PlanTimeFlicker: m_plans.at(anim.planNo - 1).flicker(done); break;
        case AnimType::PlanInvisible: m_plans.at(anim.planNo - 1).setState(FYFG2QPlan::State::Invisible); break;
        case AnimType::PeopleNor: m_sceneAnim.setState(FYFG2QSceneAnim::State::Inactive); break;
        case AnimType::PeopleOption:
            m_sceneAnim.setState(FYFG2QSceneAnim::State::Option, anim.planNo, anim.timeNo, anim.optionNo, done);
            break;
        case AnimType::PeopleWrongB:
            m_sceneAnim.setState(FYFG2QSceneAnim::State::WrongB, anim.planNo, anim.timeNo, anim.optionNo, done);
            break;
        case AnimType::PeopleWrong:
            m_sceneAnim.setState(FYFG2QSceneAnim::State::Wrong, anim.planNo, anim.timeNo, anim.optionNo, done);
            break;
        case AnimType::PeopleRight: m_sceneAnim.setState(FYFG2QSceneAnim::State::Right, 0, 0, 0, done); break;
        default: break;
    }
}

void FYFG2QScene::onPlayAnimComplete() {
    // Undoes what onBtnOkClick switched for the length of the day, on a right day and a lost one
    // alike.
    enableBtnOk(true);
    if (m_onDayPlaying) m_onDayPlaying(false);
    if (m_finish) {
        PageEventMgr::sendEvent(FYFG2QT_ON_SCENE_ANSW_RIGHT_ANIM_COMPLETE);
        return;
    }
    clearStepAnims();
    refreshClock();
    for (int p = 1; p <= std::ssize(m_plans); ++p) {
        // isRight reads the choice before setState can reset it. Right rows keep their choice and
        // stay uncovered, while wrong ones, also those after the deciding row, have to be chosen
        // again.
        m_plans.at(p - 1).setState(isRight(p) ? FYFG2QPlan::State::ActiveChoose : FYFG2QPlan::State::Active);
    }
}

}  // namespace lumo
