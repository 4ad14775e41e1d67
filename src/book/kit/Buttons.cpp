/*
 * Each of these widgets binds to a layout object in `init`, prepares its skeletons and hangs one
 * tap handler on its touch area. Visible changes go through small state setters that pick the clip
 * to play, and the callbacks given to `init` decide what a tap means to the page. The handlers
 * hold `this`, so a widget must stay alive and at the same address for as long as taps can reach
 * it. Call `init` before the other methods, which rely on the objects it finds.
 */
#include "book/kit/Buttons.h"

#include "book/kit/Kit.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

constexpr char DEF_ANIM_PATH[] = "anim/game/comm/btnPlay/play_SkeletonData";

constexpr char ANIM_CLOSE_IDLE_NAME[] = "close_idle";
constexpr char ANIM_OPEN_NAME[] = "open";
constexpr char ANIM_OPEN_IDLE_NAME[] = "open2";
constexpr char ANIM_OPEN_IDLE_STATIC_NAME[] = "open_idle";

}  // namespace

void ClickAnim::init(ObjectRef anim, const std::string& animPath, ObjectRef clickObj, const std::string& idleAnimName,
                     const std::string& playAnimName, onClickAnimClick action, bool clickPlayAnim) {
    baseInit(anim);
    m_clickObj = clickObj;
    m_idleAnimName = idleAnimName;
    m_playAnimName = playAnimName;
    m_sAnim.initFlash(anim, animPath);
    // The idle clip starts before the null check, so an animation without a touch object still
    // moves.
    playIdle();
    if (!clickObj) return;
    UITools::TriggerAddAction(clickObj, [this, action = std::move(action), clickPlayAnim] {
        // Without a clip to play, the tap is dropped entirely and `action` is not called either.
        if (m_playAnimName.empty()) return;
        if (clickPlayAnim) playClickAnim();
        // The callback runs after the clip has been started, so it can replace that clip through
        // the `SkelAnim` it receives.
        if (action) action(*this, getName(), m_sAnim);
    });
}

void ClickAnim::playClickAnim() {
    if (!m_playAnimName.empty()) Kit::playThenLoop(m_sAnim, m_playAnimName, m_idleAnimName);
}

void ClickAnim::enableInput(bool enabled) {
    if (m_clickObj) UITools::enableInput(m_clickObj, enabled);
}

const std::string& ClickAnim::getName() const {
    return m_obj->name;
}

void NorPlayBtn::init(ObjectRef obj, const std::string& animPath, Action onPointerDownOut, Action onClickOut) {
    baseInit(obj);
    m_objClickArea = find("clickArea");
    m_sa.initFlash(find("animCont"), animPath.empty() ? DEF_ANIM_PATH : animPath);
    UITools::TriggerAddAction(m_objClickArea, [this, onPointerDownOut, onClickOut] {
        // The pause sign is set before the callbacks, so a state that they choose is the one that
        // remains.
        setState(STATE_PAUSE);
        if (onPointerDownOut) onPointerDownOut();
        if (onClickOut) onClickOut();
    });
    setState(STATE_TIP_IDLE);
}

void NorPlayBtn::setState(STATE state) {
    m_state = state;
    switch (state) {
        case STATE_NOR_IDLE: m_sa.playLoop("idle"); break;
        case STATE_TIP_IDLE: m_sa.playLoop("tips"); break;
        case STATE_PAUSE: m_sa.playLoop("pause"); break;
    }
}

void NorPlayBtn::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void QuseAnswTipsBtn::init(ObjectRef obj, const QATipsBtnParams& param, Action onQuseClick, Action onAnswClick) {
    baseInit(obj);
    m_quse.open.initFlash(find("animQuseOpen"), param.animQuseOpenPath);
    m_quse.idle.initFlash(find("animQuseIdle"), param.animQuseIdlePath);
    m_quse.openName = param.animQuseOpenName;
    m_quse.idleName = param.animQuseIdleName;
    m_answ.open.initFlash(find("animAnswOpen"), param.animAnswOpenPath);
    m_answ.idle.initFlash(find("animAnswIdle"), param.animAnswIdlePath);
    m_answ.openName = param.animAnswOpenName;
    m_answ.idleName = param.animAnswIdleName;

    m_btnArea = find("btnArea");
    UITools::TriggerAddAction(m_btnArea, [this, onQuseClick, onAnswClick] {
        // Hiding comes first, so that a callback may open the next tip with `setState` without
        // having it hidden again. `setActive` leaves `m_state` alone, which is why the test below
        // still knows which face was tapped.
        setActive(false);
        if (m_state == QA_TIPS_STATE_QUSE && onQuseClick) {
            onQuseClick();
        } else if (m_state == QA_TIPS_STATE_ANSW && onAnswClick) {
            onAnswClick();
        }
    });
    setState(QA_TIPS_STATE_CLOSE);
}

void QuseAnswTipsBtn::setState(QA_TIPS_STATE state) {
    m_state = state;
    // This must come before `show`, since it switches off all four animations, whichever value it
    // is given. It also clears the face shown before, for instance when a question turns into an
    // answer.
    setActive(state != QA_TIPS_STATE_CLOSE);
    if (state == QA_TIPS_STATE_QUSE) m_quse.show();
    if (state == QA_TIPS_STATE_ANSW) m_answ.show();
}

// The opening clip is optional. If the skeleton has no clip named `openName`, the idle loop starts
// directly; otherwise it waits for the opening to finish.
void QuseAnswTipsBtn::Face::show() {
    if (open.findAnim(openName)) {
        open.play(openName, [this] { idle.playLoop(idleName); });
    } else {
        idle.playLoop(idleName);
    }
}

void QuseAnswTipsBtn::setActive(bool active) {
    for (SkelAnim* anim : {&m_quse.open, &m_quse.idle, &m_answ.open, &m_answ.idle}) anim->setActive(false);
    m_btnArea->setActive(active);
}

void QuseAnswTipsBtn::enableInput(bool enabled) {
    UITools::enableInput(m_btnArea, enabled);
}

// Only the two idle loops are halted and resumed; an opening in progress runs on.
void QuseAnswTipsBtn::stopAnim() {
    m_quse.idle.stop();
    m_answ.idle.stop();
}

void QuseAnswTipsBtn::resumeAnim() {
    m_quse.idle.resume();
    m_answ.idle.resume();
}

void TitleCardBtn::init(ObjectRef obj, Action onCardClick) {
    baseInit(obj);
    m_btnArea = find("btnArea");
    m_sa.initSmooth(find("anim"));
    // This matches the initial `m_state`, so asking for the closed state right after `init`
    // changes nothing. A tap only calls `onCardClick`; opening the card is left to the caller.
    m_sa.playLoop(ANIM_CLOSE_IDLE_NAME);
    UITools::TriggerAddAction(m_btnArea, [this, onCardClick = std::move(onCardClick)] { onCardClick(); });
}

void TitleCardBtn::setState(TITLE_CARD_STATE state, Action onComplete) {
    // The new state is stored and compared with the old one in a single step. A repeated request
    // returns here, and its `onComplete` is not called.
    if (state == std::exchange(m_state, state)) return;
    switch (state) {
        case TITLE_CARD_STATE_CLOSE: m_sa.playLoop(ANIM_CLOSE_IDLE_NAME); break;
        // Only this case uses `onComplete`; the others drop it. The state remains
        // `TITLE_CARD_STATE_OPEN` after the opening, so a later request for
        // `TITLE_CARD_STATE_OPEN_IDLE` is not a repeat and starts the "open2" loop anew.
        case TITLE_CARD_STATE_OPEN: Kit::playThenLoop(m_sa, ANIM_OPEN_NAME, ANIM_OPEN_IDLE_NAME, onComplete); break;
        case TITLE_CARD_STATE_OPEN_IDLE: m_sa.playLoop(ANIM_OPEN_IDLE_NAME); break;
        case TITLE_CARD_STATE_OPEN_IDLE_STATIC: m_sa.playLoop(ANIM_OPEN_IDLE_STATIC_NAME); break;
    }
}

void TitleCardBtn::enableInput(bool enabled) {
    UITools::enableInput(m_btnArea, enabled);
}

}  // namespace lumo
