/*
 * Runs a puzzle in which organs are dragged out of a scrolling list onto their places in a body.
 * An option settles whether a drag lifts its organ or scrolls the list, moves the lifted copy, and
 * reports the pointer through page events that carry the scene and option numbers. The scene picks
 * out its own events and answers them by setting the states of the option, the place and the body
 * animation. The option does not judge a drop itself, so its copy stays on the UI layer until the
 * scene calls setState. The OK button then compares the fixed places with the configured right
 * numbers.
 */
#include "topics/fyf/FYFG1QScene.h"

#include <algorithm>
#include <cmath>

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/app/GameApp.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/ObjZhenDong.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"
#include "engine/ui/ScrollRect.h"

namespace lumo {

using enum EUIEvent;

void FYFG1QOption::init(ObjectRef obj, int sceneNo, int optionNo, ObjectRef uiLayer, ObjectRef sv,
                        onQuseElemEvent onDragOut, onQuseElemEvent onEndDragOut) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_optionNo = optionNo;
    m_uiLayer = uiLayer;
    m_objContent = find("content");
    m_objContentBg = find("contentBg");
    m_objDragArea = find("dragArea");
    m_objImgDragging = find("imgDragging");
    obj->getOrAdd<ObjZhenDong>();

    // The list's control comes first on the drag area, so that a drag which turns out to lift the organ can take
    // back what the list has moved in the same step.
    m_svCrtl = m_objDragArea->getOrAdd<SCCtrlDragOption>();
    m_svCrtl->setDir(SCCtrlDragOption::Dir::H);
    m_svCrtl->setScrollView(sv);
    m_dc = m_objDragArea->getOrAdd<SVDragOptionComp>();
    m_dc->init([this](const PointerEvent& e) { onBeginDrag(e); }, [this](const PointerEvent& e) { onDrag(e); },
               [this](const PointerEvent& e) { onEndDrag(e); }, [this](const PointerEvent& e) { return canDrag(e); });
    // canDrag plays the drag sound itself, once the drag is known to lift the organ and not to
    // scroll.
    m_dc->disableSound();

    m_sr = sv->component<ScrollRect>();
    // Both homes are local positions under m_obj, so they have to be read before a drag changes
    // the parent, and before setState below, which already uses them through goHome.
    m_homeCopy = m_objImgDragging->localPosition;
    m_homeArea = m_objDragArea->localPosition;
    m_onDrag = std::move(onDragOut);
    m_onEndDrag = std::move(onEndDragOut);
    setState(State::Nor, false);
}

void FYFG1QOption::showParts(bool content, bool dragArea, bool dragging) {
    m_objContent->setActive(content);
    m_objContentBg->setActive(!content);
    m_objDragArea->setActive(dragArea);
    m_objImgDragging->setActive(dragging);
}

// The new state is stored at once, but after a drag the list shows the organ again only when the
// flight home has ended. A second call with Nor during that flight finds Nor as the state before,
// takes the goHome branch and so cuts the flight short.
void FYFG1QOption::setState(State state, bool shake) {
    const State before = std::exchange(m_state, state);
    switch (state) {
        case State::Dragging: showParts(false, true, true); break;
        case State::Nor:
            if (before == State::Dragging) {
                toOrgPos([this, shake] {
                    showParts(true, true, false);
                    if (shake) this->shake();
                });
            } else {
                goHome();
                showParts(true, true, false);
            }
            break;
        case State::Inactive:
            // The background stays visible as the gap in the list. After a drag the hidden copy
            // and drag area still have to come back from the UI layer to m_obj, hence the flight
            // without a follow-up.
            showParts(false, false, false);
            if (before == State::Dragging) toOrgPos({});
            break;
        default: break;
    }
}

// Puts the copy and the drag area back into the list at once, ending a flight that is under way.
void FYFG1QOption::goHome() {
    // The tweens go first, as a running one would overwrite the home positions set below.
    Tween::killAll(m_objImgDragging);
    Tween::killAll(m_objDragArea);
    if (m_inputHandle) GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    m_objImgDragging->setParent(m_obj, false);
    m_objDragArea->setParent(m_obj, false);
    m_objImgDragging->localPosition = m_homeCopy;
    m_objDragArea->localPosition = m_homeArea;
}

// The copy and the drag area fly home together; the list shows the organ again only once they are there.
void FYFG1QOption::toOrgPos(Action onComplete) {
    GameApp& app = *GameApp::getInstance();
    // A handle left from an earlier flight is given back before the member is overwritten;
    // otherwise its block on input could no longer be lifted.
    if (m_inputHandle) app.enableInput(std::exchange(m_inputHandle, {}));
    m_inputHandle = app.disableInput(this);
    m_objImgDragging->localScale = {1, 1};
    // m_org is in the UI layer's coordinates and is set by doBeginDrag, so this flight makes sense
    // only after a lift. Both objects aim at the same point; goHome then sets the separate home of
    // each.
    Tween::moveLocal(m_objImgDragging, m_org, TO_ORG_ANIM_TIME);
    Tween::moveLocal(m_objDragArea, m_org, TO_ORG_ANIM_TIME)
        .onComplete(this, [this, onComplete = std::move(onComplete)] {
            goHome();
            if (onComplete) onComplete();
        });
}

// Nothing is decided until the finger has gone more than PER_DIS pixels; then the larger distance decides for the
// whole drag: across the list lifts the organ, along it (or exactly diagonal) scrolls the list.
bool FYFG1QOption::canDrag(const PointerEvent& eventData) {
    if (m_perMoveOk) return m_moveOption;
    // With PER_DIS at 10, a move of (10, 9) is still undecided, (12, 15) lifts the organ, and (12,
    // 8) or (12, 12) scrolls the list.
    const Vec2 moved = glm::abs(eventData.position - m_orgM);
    if (moved.x <= PER_DIS && moved.y <= PER_DIS) return false;
    m_perMoveOk = true;
    m_moveOption = moved.x < moved.y;
    if (m_moveOption) {
        // The list must stop following the finger before its content is put back, or the next step
        // would move it again. onEndDrag turns this input on again.
        m_svCrtl->enableInput(false);
        if (m_sr) {
            m_sr->content->localPosition = m_listAt;
            m_sr->velocity = {0, 0};
        }
        doBeginDrag(eventData);
        SoundUtils::playDrag();
    }
    return m_moveOption;
}

void FYFG1QOption::doBeginDrag(const PointerEvent& eventData) {
    setState(State::Dragging);
    m_objImgDragging->setParent(m_uiLayer);
    m_objDragArea->setParent(m_uiLayer);
    m_objImgDragging->setAsLastSibling();
    // Read after the change of parent, so that it is in the same coordinates as the flight home.
    m_org = m_objImgDragging->localPosition;
    sendEvent(FYFG1Q_ON_CLICK_COMP, eventData);
}

void FYFG1QOption::onBeginDrag(const PointerEvent& eventData) {
    // Measuring from the press position makes the distance covered before the drag was recognised
    // count towards PER_DIS.
    m_orgM = eventData.pressPosition;
    m_perMoveOk = false;
    if (m_sr) m_listAt = m_sr->content->localPosition;
}

void FYFG1QOption::onDrag(const PointerEvent& eventData) {
    m_objImgDragging->setPosition(m_objDragArea->position());
    if (m_onDrag) m_onDrag(m_optionNo, eventData);
    sendEvent(FYFG1Q_ON_MOVE_COMP, eventData);
}

// The decision is copied before it is cleared. A drag that scrolled or stayed undecided gets the
// list's input back but sends no event, so the scene does not take it for a drop.
void FYFG1QOption::onEndDrag(const PointerEvent& eventData) {
    const bool carried = m_perMoveOk && m_moveOption;
    m_perMoveOk = false;
    m_svCrtl->enableInput(true);
    if (!carried) return;
    if (m_sr) m_sr->velocity = {0, 0};
    m_objImgDragging->setPosition(m_objDragArea->position());
    if (m_onEndDrag) m_onEndDrag(m_optionNo, eventData);
    // Sent last, because the scene answers with setState, which may start the flight home from
    // where the copy now stands.
    sendEvent(FYFG1Q_ON_MOVE_COMP_END, eventData);
}

void FYFG1QOption::sendEvent(EUIEvent e, const PointerEvent& eventData) const {
    // FYFG1QScene::onEvent reads these four values by index, so their order must match there.
    PageEventMgr::sendEvent(e, {m_sceneNo, m_optionNo, eventData.position.x, eventData.position.y});
}

// An organ dropped where it does not belong shakes its head in the list.
void FYFG1QOption::shake() {
    Kit::shakeAsWrong(m_obj);
}

void FYFG1QBodyComp::init(ObjectRef obj, int no, ObjectRef uiLayer) {
    baseInit(obj);
    m_no = no;
    m_uiLayer = uiLayer;
    m_objImgChoosing = find("imgChoosing");
    m_objImgFix = find("imgFix");
    // This square is also the hit area, since contains tests the pointer against m_obj.
    obj->size = {RIGHT_DIS_AREA, RIGHT_DIS_AREA};
    setState(State::Inactive);
}

void FYFG1QBodyComp::setState(State state) {
    // onMove calls this for every reported step of a drag, mostly with the state unchanged.
    if (state == m_state) return;
    m_state = state;
    const bool choosing = state == State::Choosing;
    m_obj->setActive(choosing);
    m_objImgChoosing->setActive(choosing);
    // Off in Fix too: a filled place hides itself, and the scene switches the body to a loop named
    // after the placed organs.
    m_objImgFix->setActive(false);
}

bool FYFG1QBodyComp::contains(Vec2 screenPoint) const {
    return UITools::pointInObject(screenPoint, m_obj);
}

void FYFG1QSceneAnim::init(ObjectRef obj, int sceneNo, const std::string& animPath, Action onRight, Action onWrong) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_sa.initFlash(obj, animPath);
    m_onRightAnimComplete = std::move(onRight);
    m_onWrongAnimComplete = std::move(onWrong);
    setState(State::Inactive);
}

// The order counts, as {5, 1} gives "51" and thus another animation name, so callers pass sorted
// numbers. With single digits no separator is needed.
std::string FYFG1QSceneAnim::getOptionStr(const std::vector<int>& options) {
    std::string digits;
    for (const int no : options) digits += std::to_string(no);
    return digits;
}

void FYFG1QSceneAnim::setState(State state, const std::vector<int>& options) {
    m_state = state;
    switch (state) {
        case State::Inactive: m_sa.playLoop(ANIM_INACTIVE_NAME); break;
        case State::Fix:
            if (!options.empty()) {
                // For {2, 4} this is "fix_idle_option_24". The name is kept so that the body can
                // return to it after a wrong answer.
                m_curAcitveFixAnimName = ANIM_FIX_NAME_PRE + getOptionStr(options);
                m_sa.playLoop(m_curAcitveFixAnimName);
                break;
            }
            [[fallthrough]];
        case State::Active:
            m_curAcitveFixAnimName = ANIM_ACTIVE_NAME;
            m_sa.playLoop(m_curAcitveFixAnimName);
            break;
        case State::Wrong:
            // m_curAcitveFixAnimName is left alone here, because onAnimWrongComplete loops it
            // again; Active or Fix must therefore have been set earlier.
            m_sa.play(ANIM_WRONG_NAME_PRE + getOptionStr(options), [this] { onAnimWrongComplete(); });
            break;
        case State::Right: m_sa.play(ANIM_RIGHT_NAME, [this] { onAnimRightComplete(); }); break;
        default: break;
    }
}

void FYFG1QSceneAnim::onAnimWrongComplete() {
    m_sa.playLoop(m_curAcitveFixAnimName);
    if (m_onWrongAnimComplete) m_onWrongAnimComplete();
}

void FYFG1QSceneAnim::onAnimRightComplete() {
    Kit::loopOr(m_sa, ANIM_RIGHT_IDLE_NAME, ANIM_INACTIVE_NAME);
    if (m_onRightAnimComplete) m_onRightAnimComplete();
}

void FYFG1QScene::init(ObjectRef obj, int sceneNo, const FYFG1QCfgModel::Scene& cfg, ObjectRef uiLayer) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_cfg = cfg;
    m_uiLayer = uiLayer;
    const ObjectRef sv = find("Scroll View");
    m_sr = sv->component<ScrollRect>();
    m_objBtnOk = find("btnOk");
    UITools::TriggerAddAction(m_objBtnOk, [this] { onBtnOkClick(); }, {.autoScale = true});
    // The callbacks hold pointers to the options, and a deque does not move its elements when it
    // grows at the end; a vector would. Numbers start at 1, so option no sits at index no - 1.
    for (int no = 1; no <= FYFG1QCfgModel::OPTION_NUM; ++no) {
        m_options.emplace_back().init(find("option" + std::to_string(no)), sceneNo, no, uiLayer, sv);
    }
    // A place belongs to the option with the same number. There are six places for five options,
    // so place 6 cannot be filled, and rightNos has to stay within 1 to 5 for the scene to be
    // solvable.
    for (int no = 1; no <= FYFG1QCfgModel::BODY_COMP_NUM; ++no) {
        m_bodyComps.emplace_back().init(find("compNo" + std::to_string(no)), no, uiLayer);
    }
    m_sceneAnim.init(find("objAnim"), sceneNo, cfg.sceneAnim, [this] { onSceneAnimRightComplete(); }, {});
    setState(State::Inactive);
}

// Active resets the places and the animation but not the options or m_finishList, which refresh
// clears. For a new round refresh comes first, as it sets the animation back to Inactive.
void FYFG1QScene::setState(State state) {
    m_state = state;
    if (state == State::Active) {
        m_objBtnOk->setActive(true);
        m_sceneAnim.setState(FYFG1QSceneAnim::State::Active);
        for (FYFG1QBodyComp& comp : m_bodyComps) comp.setState(FYFG1QBodyComp::State::Inactive);
    } else if (state == State::Inactive) {
        m_objBtnOk->setActive(false);
    }
}

void FYFG1QScene::enableInput(bool enabled) {
    enableBtnOk(enabled);
    for (FYFG1QOption& option : m_options) option.enableInput(enabled);
    if (m_sr) m_sr->setEnabled(enabled);
}

void FYFG1QScene::enableBtnOk(bool enabled) {
    UITools::enableInput(m_objBtnOk, enabled);
}

void FYFG1QScene::enableOption(int optionNo, bool enabled) {
    m_options.at(optionNo - 1).enableInput(enabled);
}

void FYFG1QScene::refresh() {
    for (FYFG1QOption& option : m_options) option.setState(FYFG1QOption::State::Nor, false);
    for (FYFG1QBodyComp& comp : m_bodyComps) comp.setState(FYFG1QBodyComp::State::Inactive);
    m_finishList.clear();
    m_sceneAnim.setState(FYFG1QSceneAnim::State::Inactive);
}

bool FYFG1QScene::isRightOptionNo(int optionNo) const {
    return ranges::find(m_cfg.rightNos, optionNo) != m_cfg.rightNos.end();
}

void FYFG1QScene::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (eId != FYFG1Q_ON_MOVE_COMP && eId != FYFG1Q_ON_MOVE_COMP_END) return;
    // Options of other scenes send the same events, so the scene number decides. The size is
    // checked before any value is read.
    if (objs.size() < 4 || objs.getInt(0) != m_sceneNo) return;
    const int no = objs.getInt(1);
    if (no < 1 || no > FYFG1QCfgModel::OPTION_NUM) return;
    const Vec2 pointer{objs.getFloat(2), objs.getFloat(3)};
    if (eId == FYFG1Q_ON_MOVE_COMP) {
        onMove(no, pointer);
    } else {
        onDrop(no, pointer);
    }
}

void FYFG1QScene::onMove(int no, Vec2 pointer) {
    // A wrong organ lights up no place, and a right one only its own, even when held over another.
    if (!isRightOptionNo(no)) return;
    FYFG1QBodyComp& comp = m_bodyComps.at(no - 1);
    comp.setState(comp.contains(pointer) ? FYFG1QBodyComp::State::Choosing : FYFG1QBodyComp::State::Inactive);
}

// A drop ends in one of three ways: a wrong organ flies back and shakes, a right one that misses
// its place flies back without shaking, and a hit fixes the place.
void FYFG1QScene::onDrop(int no, Vec2 pointer) {
    FYFG1QOption& option = m_options.at(no - 1);
    if (!isRightOptionNo(no)) {
        option.setState(FYFG1QOption::State::Nor, true);
        return;
    }
    FYFG1QBodyComp& comp = m_bodyComps.at(no - 1);
    if (!comp.contains(pointer)) {
        comp.setState(FYFG1QBodyComp::State::Inactive);
        option.setState(FYFG1QOption::State::Nor, false);
        return;
    }
    comp.setState(FYFG1QBodyComp::State::Fix);
    // This hides the drag area, which keeps the organ from being dropped again and entered twice
    // in m_finishList.
    option.setState(FYFG1QOption::State::Inactive);
    // Inserting in order keeps the list sorted for the animation name: dropping 3 into {1, 5}
    // gives {1, 3, 5} and "fix_idle_option_135".
    m_finishList.insert(ranges::upper_bound(m_finishList, no), no);
    m_sceneAnim.setState(FYFG1QSceneAnim::State::Fix, m_finishList);
    PageEventMgr::sendEvent(FYFG1Q_ON_FIX_COMP);
    SoundUtils::playDragEnd();
}

void FYFG1QScene::onBtnOkClick() {
    std::vector<int> missing;
    for (const int no : m_cfg.rightNos) {
        if (m_bodyComps.at(no - 1).getState() != FYFG1QBodyComp::State::Fix) missing.push_back(no);
    }
    if (!missing.empty()) {
        // rightNos may be in any order, but the name needs ascending digits: with {4, 2} and
        // nothing placed, the animation is "wrong_feedback_option_empty_24".
        ranges::sort(missing);
        m_sceneAnim.setState(FYFG1QSceneAnim::State::Wrong, missing);
        return;
    }
    m_sceneAnim.setState(FYFG1QSceneAnim::State::Right);
    // Sent while the right animation is starting; FYFG1Q_ON_SCENE_FINISH follows when it has
    // played to its end.
    PageEventMgr::sendEvent(FYFG1Q_ON_BTN_OK_CLICK);
}

void FYFG1QScene::onSceneAnimRightComplete() const {
    PageEventMgr::sendEvent(FYFG1Q_ON_SCENE_FINISH, {m_sceneNo});
}

}  // namespace lumo
