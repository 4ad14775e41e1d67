/*
 * Runs a quiz page of intro cards, where the first card opens a sheet of yes-or-no questions and
 * the others open ordinary detail windows. Rows and answer sheets send page events when tapped;
 * the page's onEvent() passes these to the cards and to the window that is showing. The sheet
 * window swaps between the question list and one answer sheet, and copies a chosen mark to the row
 * with the same number. Its OK button compares the rows with the configured answers and reports
 * the result as another event. Question, option and scene numbers start at 1.
 */
#include "topics/bsg/BSGG2QTemplete.h"

#include <algorithm>

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/ObjZhenDong.h"
#include "core/ui/UITools.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr char ANIM_ACTIVE_OPTION_PRE[] = "active_option_";
constexpr char ANIM_ACTIVE_IDLE_OPTION_PRE[] = "active_idle_option_";
constexpr char ANIM_INACTIVE_IDLE[] = "inactive_idle";
constexpr char GUIDE_AUDIO_STEP_3_PATH[] = "audio/game/BSG/G2Q/长颈鹿是反刍动物";
constexpr float kShakeTime = 0.5f;

ObjectRef child(ObjectRef parent, const std::string& name) {
    return UITools::FindObjectInChild(parent, name);
}

}  // namespace

void BSGG2QQAOption::init(ObjectRef obj, Action onClickOut) {
    baseInit(obj);
    m_onClickOut = std::move(onClickOut);
    m_objImgInactive = find("imgInactive");
    m_objImgActive = find("imgActive");
    m_objClickArea = find("clickArea");
    // The lambda keeps this, so an option must stay at its address after init(). Its owner holds
    // it in a deque, where emplace_back() moves no existing element.
    UITools::TriggerAddAction(m_objClickArea, [this] { m_onClickOut(); });
    setState(State::Inactive);
}

void BSGG2QQAOption::setState(State state) {
    m_state = state;
    m_objImgInactive->setActive(state != State::Active);
    m_objImgActive->setActive(state == State::Active);
}

void BSGG2QQAOption::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void BSGG2QQuseAnsw::init(ObjectRef obj, int no, MODE mode) {
    baseInit(obj);
    m_no = no;
    for (int option = 1; option <= OPTION_NUM; ++option) {
        m_options.emplace_back().init(find("option" + std::to_string(option)),
                                      [this, option] { onOptionClick(option); });
    }
    m_objBtnQuse = find("clickAreaQuse");
    UITools::TriggerAddAction(m_objBtnQuse, [this] { PageEventMgr::sendEvent(BSGG2QT_ON_QUSE_CLICK, {m_no}); });
    // shake() fetches this component and uses it at once, so it has to be added beforehand.
    obj->getOrAdd<ObjZhenDong>();
    // Comes last because setMode() reaches into the options and the button set up above.
    setMode(mode);
}

// Turns one shared layout into either of its two uses. As QUES the button takes the tap and the
// options just display a mark; as ANSW the options take the tap and the button is off.
void BSGG2QQuseAnsw::setMode(MODE mode) {
    m_mode = mode;
    for (BSGG2QQAOption& option : m_options) option.setClickable(mode == ANSW);
    m_objBtnQuse->setActive(mode == QUES);
}

// Walks the options with a running number and lights the match. With 2, option 1 goes inactive,
// option 2 goes active and the choice becomes 2. With 0 nothing matches, so both go inactive and
// the row counts as unanswered.
void BSGG2QQuseAnsw::setState(int optionNo) {
    for (int no = 1; BSGG2QQAOption & option : m_options) {
        option.setState(no++ == optionNo ? BSGG2QQAOption::State::Active : BSGG2QQAOption::State::Inactive);
    }
    m_curChooseOptionNo = optionNo;
}

void BSGG2QQuseAnsw::refresh() {
    setState(0);
}

// Marks this sheet first, then sends the question and option numbers, such as {3, 2}. The window
// copies that to row 3 of the list, and it is the row's choice, not this one, that getWrongNos()
// checks.
void BSGG2QQuseAnsw::onOptionClick(int optionNo) {
    setState(optionNo);
    PageEventMgr::sendEvent(BSGG2QT_ON_ANSW_CLICK, {m_no, optionNo});
}

void BSGG2QQuseAnsw::enableInputAll(bool enabled) {
    UITools::enableInput(m_objBtnQuse, enabled);
    for (BSGG2QQAOption& option : m_options) option.enableInput(enabled);
}

// In ANSW mode the named option gets the value and the other gets its opposite: (true, 2) turns
// option 2 on and option 1 off. In QUES mode there is a single button, so optionNo is ignored and
// callers may pass 0.
void BSGG2QQuseAnsw::enableInput(bool enabled, int optionNo) {
    if (m_mode == QUES) {
        UITools::enableInput(m_objBtnQuse, enabled);
        return;
    }
    for (int no = 1; BSGG2QQAOption & option : m_options) option.enableInput(no++ == optionNo ? enabled : !enabled);
}

void BSGG2QQuseAnsw::shake(Action onComplete) {
    SoundUtils::playAnswerError();
    m_obj->component<ObjZhenDong>()->ObjShake(this, std::move(onComplete), kShakeTime);
}

void BSGG2QQuseArea::init(ObjectRef obj, const BSGG2QCfgModel::SceneQ1& cfg) {
    baseInit(obj);
    // Kept as a pointer, so the configuration must outlive this area. The length of rightNos also
    // sets how many rows are built, and the layout needs a matching child ques1, ques2 and so on.
    m_cfg = &cfg;
    for (int no = 1; no <= std::ssize(cfg.rightNos); ++no) {
        m_questions.emplace_back().init(find("ques" + std::to_string(no)), no, BSGG2QQuseAnsw::QUES);
    }
}

void BSGG2QQuseArea::refresh() {
    for (BSGG2QQuseAnsw& row : m_questions) row.refresh();
}

void BSGG2QQuseArea::enableInput(bool enabled) {
    for (BSGG2QQuseAnsw& row : m_questions) row.enableInputAll(enabled);
}

// The named row gets the value and the others its opposite, so (1, true) leaves row 1 as the one
// row that takes taps.
void BSGG2QQuseArea::enableInputQues(int questionNo, bool enabled) {
    for (int no = 1; BSGG2QQuseAnsw & row : m_questions) row.enableInput(no++ == questionNo ? enabled : !enabled, 0);
}

// Compares each row's choice with the answer of the same number. Answers 2, 1, 1 against choices
// 2, 2, 0 give 2 and 3: the second is wrong, the third still unanswered.
std::vector<int> BSGG2QQuseArea::getWrongNos() const {
    std::vector<int> wrong;
    for (int no = 1; const BSGG2QQuseAnsw& row : m_questions) {
        if (row.getChoice() != m_cfg->rightNos.at(no - 1)) wrong.push_back(no);
        ++no;
    }
    return wrong;
}

void BSGG2QAnswArea::init(ObjectRef obj, const BSGG2QCfgModel::SceneQ1& cfg) {
    baseInit(obj);
    for (int no = 1; no <= std::ssize(cfg.rightNos); ++no) {
        BSGG2QQuseAnsw& sheet = m_answs.emplace_back();
        sheet.init(find("answ" + std::to_string(no)), no, BSGG2QQuseAnsw::ANSW);
        sheet.getObj()->setActive(false);
    }
}

void BSGG2QAnswArea::refresh() {
    for (BSGG2QQuseAnsw& sheet : m_answs) sheet.refresh();
}

void BSGG2QAnswArea::enableInput(bool enabled) {
    for (BSGG2QQuseAnsw& sheet : m_answs) sheet.enableInputAll(enabled);
}

void BSGG2QAnswArea::enableInputOption(int answNo, int optionNo, bool enabled) {
    for (int no = 1; BSGG2QQuseAnsw & sheet : m_answs) {
        sheet.enableInput(no++ == answNo ? enabled : !enabled, optionNo);
    }
}

// Switches on the area itself as well as the sheet, since a sheet can't be seen while its parent
// is off.
void BSGG2QAnswArea::show(int answNo) {
    m_obj->setActive(true);
    for (int no = 1; BSGG2QQuseAnsw & sheet : m_answs) sheet.getObj()->setActive(no++ == answNo);
}

void BSGG2QQ1DtlAnim::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
    playQuestionAnim(-1);
}

// For question 3 this plays active_option_3 and then loops active_idle_option_3. The event sent
// from the callback is what leads the page to guide step 3.
void BSGG2QQ1DtlAnim::playQuestionAnim(int questionNo) {
    if (questionNo < 0) {
        m_sa.playLoop(ANIM_INACTIVE_IDLE);
        return;
    }
    const std::string no = std::to_string(questionNo);
    Kit::playThenLoop(m_sa, ANIM_ACTIVE_OPTION_PRE + no, ANIM_ACTIVE_IDLE_OPTION_PRE + no,
                      [] { PageEventMgr::sendEvent(BSGG1QT_ON_WND_1_ACTIVE_ANIM_COMPLETE); });
}

// Calls GBaseWnd::init() rather than that of its direct base, so it sets the scene number and
// configuration itself. m_cfg points to the entry in the scene list, read for the title sound;
// m_cfgG2Q points to sceneQ1, which also holds the answers.
void BSGG2QQ1DtlWnd::init(ObjectRef obj, const BSGG2QCfgModel& cfg, int sceneNo) {
    GBaseWnd::init(obj);
    m_sceneNo = sceneNo;
    m_cfg = &cfg.scenes.at(sceneNo - 1);
    m_cfgG2Q = &cfg.sceneQ1;
    m_animG2Q.init(find("objAnim"), m_cfgG2Q->animPath);
    m_answArea.init(find("answArea"), *m_cfgG2Q);
    m_quesArea.init(find("quesArea"), *m_cfgG2Q);
    m_objBtnOk = find("btnOk");
    UITools::TriggerAddAction(m_objBtnOk, [this] { onBtnOkClick(); }, {.autoScale = true});
    setState(State::Ques);
}

void BSGG2QQ1DtlWnd::show() {
    GBaseWnd::show();
    AAudioMgr::getInstance().playSound(m_cfg->titleSoundPath, AAudioMgr::SOUND_TYPE_ONLY);
}

// The OK button goes with the question list, so answers can't be submitted while an answer sheet
// is open.
void BSGG2QQ1DtlWnd::setState(State state) {
    m_state = state;
    m_quesArea.getObj()->setActive(state == State::Ques);
    m_objBtnOk->setActive(state == State::Ques);
    m_answArea.getObj()->setActive(state == State::Answ);
}

void BSGG2QQ1DtlWnd::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (eId == BSGG2QT_ON_QUSE_CLICK) {
        const int no = objs.getInt(0);
        m_animG2Q.playQuestionAnim(no);
        setState(State::Answ);
        m_answArea.show(no);
    } else if (eId == BSGG2QT_ON_ANSW_CLICK) {
        m_quesArea.setState(objs.getInt(0), objs.getInt(1));
        // The row has its mark already; only the return to the list waits, which leaves the answer
        // sheet in view for RIGHT_HIDE_DELAY.
        Kit::afterLocked(this, RIGHT_HIDE_DELAY, [this] {
            m_animG2Q.playQuestionAnim(-1);
            setState(State::Ques);
        });
    }
}

void BSGG2QQ1DtlWnd::onBtnOkClick() {
    const std::vector<int> wrong = m_quesArea.getWrongNos();
    if (wrong.empty()) {
        SoundUtils::playAnswerRight();
        hide();
        PageEventMgr::sendEvent(BSGG1QT_ON_DETAIL_ANSW_R, {m_sceneNo, 1});
        return;
    }
    // Rows that are right keep their marks. A wrong one is cleared after its shake together with
    // its answer sheet, because the two hold separate copies of the choice.
    for (const int no : wrong) {
        m_quesArea.shake(no, [this, no] {
            m_quesArea.refresh(no);
            m_answArea.refresh(no);
        });
    }
    PageEventMgr::sendEvent(BSGG1QT_ON_DETAIL_ANSW_R, {m_sceneNo, 0});
}

void BSGG2QQ1DtlWnd::refresh() {
    m_answArea.refresh();
    m_quesArea.refresh();
    m_animG2Q.playQuestionAnim(-1);
    setState(State::Ques);
}

void BSGG2QQ1DtlWnd::enableInput(bool enabled) {
    BSGG1QDetailWnd::enableInput(enabled);
    m_quesArea.enableInput(enabled);
    m_answArea.enableInput(enabled);
}

void BSGG2QTemplete::onInit(ObjectRef root) {
    GameQuizPage::onInit(root);
    const ObjectRef intros = find("sceneIntros");
    const ObjectRef wnds = find("alertWnds");
    wnds->setActive(true);
    const BSGG2QCfgModel& cfg = getCfgModel();
    for (int no = 1; no <= std::ssize(cfg.scenes); ++no) {
        const std::string name = std::to_string(no);
        m_intros.emplace_back().init(child(intros, "intro" + name), cfg, no);
        // Scene 1 is the sheet and is not put in m_wnds, so scene 2 sits at index 0. wnd() relies
        // on this when it subtracts 2.
        if (no == 1) {
            m_sheet.init(child(wnds, "wnd" + name), cfg, no);
        } else {
            m_wnds.emplace_back().init(child(wnds, "wnd" + name), cfg, no);
        }
    }
    hideAllWnd();
}

void BSGG2QTemplete::hideAllWnd() {
    m_sheet.getObj()->setActive(false);
    for (BSGG1QDetailWnd& w : m_wnds) w.getObj()->setActive(false);
}

void BSGG2QTemplete::refreshIntros() {
    for (BSGG1QIntro& intro : m_intros) {
        intro.setState(BSGG1QIntro::INACTIVE);
        intro.setState(BSGG1QIntro::TIP);
    }
}

void BSGG2QTemplete::onTitleComplete() {
    GameQuizPage::onTitleComplete();
    playGuide(1);
    refreshIntros();
}

void BSGG2QTemplete::onRefresh() {
    GameQuizPage::onRefresh();
    Log::info("qvtest onRefresh");
    refreshIntros();
    m_sheet.refresh();
    for (BSGG1QDetailWnd& w : m_wnds) w.refresh();
}

void BSGG2QTemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    // Lets through two spans of the enum, from DETAIL_ANIM_CHOOSE_COMPLETE to WND_CLOSE and from
    // QUSE_CLICK to ANSW_CLICK, and drops the rest before the base class sees them. This depends
    // on the order of the enumerators: an event handled below must lie in one of these spans.
    if (eId < BSGG1QT_ON_DETAIL_ANIM_CHOOSE_COMPLETE || eId > BSGG2QT_ON_ANSW_CLICK ||
        (eId > BSGG1QT_ON_WND_CLOSE && eId < BSGG2QT_ON_QUSE_CLICK)) {
        return;
    }
    GameQuizPage::onEvent(eId, objs);
    switch (eId) {
        case BSGG1QT_ON_INTRO_DETAIL_BTN_CLICK:
            wnd(objs.getInt(0)).show();
            TipsManager::ins->TipsSetActive(false);
            Kit::after(this, kGuideStep2Delay, [this] { playGuide(2); });
            break;
        case BSGG1QT_ON_WND_TAB_CLICK:
        case BSGG1QT_ON_DETAIL_WND_OK_BTN_CLICK:
        case BSGG2QT_ON_QUSE_CLICK: TipsManager::ins->TipsSetActive(false); break;
        case BSGG1QT_ON_ANSW_R_STATE_OK:
            // The cards get this event further down, after this check, so a card must already be
            // in RIGHT for it to count here.
            if (ranges::all_of(m_intros,
                               [](const BSGG1QIntro& intro) { return intro.getState() == BSGG1QIntro::RIGHT; })) {
                gameOver();
            }
            break;
        case BSGG1QT_ON_WND_1_ACTIVE_ANIM_COMPLETE: playGuide(3); break;
        case BSGG2QT_ON_ANSW_CLICK: finishGuide(); break;
        default: break;
    }
    for (BSGG1QIntro& intro : m_intros) intro.onEvent(eId, objs);
    // At most one window receives the event. The sheet is asked first, then the others in order
    // until one is showing.
    if (m_sheet.isShown()) {
        m_sheet.onEvent(eId, objs);
        return;
    }
    for (BSGG1QDetailWnd& w : m_wnds) {
        if (w.isShown()) {
            w.onEvent(eId, objs);
            break;
        }
    }
}

void BSGG2QTemplete::enableInput(bool enabled, bool includeTS) {
    GameQuizPage::enableInput(enabled, includeTS);
    for (BSGG1QIntro& intro : m_intros) intro.enableInput(enabled);
    m_sheet.enableInput(enabled);
    for (BSGG1QDetailWnd& w : m_wnds) w.enableInput(enabled);
}

void BSGG2QTemplete::playGuide(int step) {
    if (!enterGuideStep(step)) return;
    TipsManager::ins->TipsSetActive(true);
    switch (step) {
        case 1:
            m_intros.front().enableInput(true);
            pointAt("guideStep1");
            break;
        case 2:
            // Everything on the sheet is switched off first, then question 1 alone is switched on
            // again. The other way round, question 1 would be off too.
            m_sheet.enableInput(false);
            m_sheet.questions().enableInputQues(1, true);
            pointAt("guideStep2");
            break;
        case 3:
            Kit::playSound(GUIDE_AUDIO_STEP_3_PATH);
            m_sheet.enableInput(false);
            // Step 2 leaves question 1 as the one to tap, so its answer sheet is the one open
            // here. The guide allows just the yes mark, which means the first entry of rightNos
            // has to be 2.
            m_sheet.answers().enableInputOption(1, BSGG2QQuseAnsw::OPTION_RIGHT_NO, true);
            pointAt("guideStep3");
            break;
        default: break;
    }
}

}  // namespace lumo
