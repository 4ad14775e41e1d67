/*
 * Runs a quiz in which a train brings animal mothers one at a time, and the child drags each to
 * one of two zones, live birth or eggs. G1QQues moves the train, judges the drop and starts the
 * birth scene in the zone. When the scene ends it sends for the next car and tells the page, which
 * changes the picture under the sliding cover or ends the game. The current index is shared by the
 * train, the input and the picture, so it has to move on before the next car is sent for.
 */
#include "topics/ca/CAG1Q.h"

#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/UITools.h"
#include "engine/draw/Camera.h"

namespace lumo {
namespace {

// Opacity of a zone while the cover is between its ends.
constexpr float kZoneDim = 0.55f;
constexpr float kZoneDimTime = 0.2f;
// Seconds between letting a mother go and the visible verdict.
constexpr float kJudgeDelay = 0.2f;

}  // namespace

// Path i belongs to child i of "animCont", so there must be at least as many children as paths, in
// the same order.
void G1QVO::init(ObjectRef obj, std::vector<std::string> animPathList, std::string clickSoundPath) {
    m_obj = obj;
    m_objBg = UITools::FindObjectInChild(obj, "bg");
    m_animCont = UITools::FindObjectInChild(obj, "animCont");
    m_clickSoundPath = std::move(clickSoundPath);
    m_animPathList = std::move(animPathList);
    UITools::TriggerAddAction(m_objBg, [this] { onClick(); }, {.autoScale = true, .maxScale = 1.05f});
    for (int i = 0; i < std::ssize(m_animPathList); ++i) {
        m_saList.emplace_back().initFlash(m_animCont->child(i), m_animPathList[i]);
    }
}

// Hides the other scenes and the zone's background, plays the chosen scene and brings the
// background back before onComplete runs. An index outside the list is logged and onComplete is
// not called, so the quiz does not move on from there.
void G1QVO::playAnim(int index, Action onComplete) {
    if (index < 0 || index >= std::ssize(m_saList)) {
        Log::error("G1QVO playAnim error out of index:" + std::to_string(index));
        return;
    }
    for (SkelAnim& anim : m_saList) anim.setActive(false);
    m_objBg->setActive(false);
    m_saList[index].play("", [this, onComplete = std::move(onComplete)] {
        m_objBg->setActive(true);
        if (onComplete) onComplete();
    });
}

void G1QVO::playShake() {
    Kit::shakeAsWrong(m_objBg);
}

// Changes the look alone. Taps and drags are switched by the enableInput methods.
void G1QVO::setMaskEnable(bool enabled) {
    Tween::fade(m_objBg, enabled ? kZoneDim : 1.f, kZoneDimTime);
}

void G1QVO::enableInput(bool enabled) {
    UITools::enableInput(m_objBg, enabled);
}

// The scale is reset as well, because G1QQues enlarges the whole zone object while a mother hovers
// over it.
void G1QVO::refresh() {
    for (SkelAnim& anim : m_saList) anim.setActive(false);
    m_objBg->setActive(true);
    m_obj->setScale(1);
}

void G1QVO::onClick() {
    AAudioMgr::getInstance().playSound(m_clickSoundPath, AAudioMgr::SOUND_TYPE_ONLY);
}

// A car has two parts: imgDrag takes the touch and animAnimal is the mother who follows it. The
// home parent and position are recorded before refresh, which puts both parts there.
void G1QQuseElem::init(int index, ObjectRef obj, ObjectRef uiLayer, onQuseElemEvent onDrag, onQuseElemEvent onEndDrag) {
    m_index = index;
    m_obj = obj;
    m_uiLayer = uiLayer;
    m_onDrag = std::move(onDrag);
    m_onEndDrag = std::move(onEndDrag);
    m_imgDrag = UITools::FindObjectInChild(obj, "imgDrag");
    m_animAnimal = UITools::FindObjectInChild(obj, "animAnimal");
    m_animParent = m_animAnimal->parent();
    m_org = m_animAnimal->localPosition;
    m_dc = m_imgDrag->getOrAdd<DragComp>();
    m_dc->disableSound();
    // The parameters onDrag and onEndDrag hide the methods of the same name, so this-> is needed
    // to reach the methods.
    m_dc->init([this](const PointerEvent& e) { this->onBeginDrag(e); },
               [this](const PointerEvent& e) { this->onDrag(e); },
               [this](const PointerEvent& e) { this->onEndDrag(e); });
    refresh();
}

// The tweens are stopped first, or a running one would overwrite the values set below. The parents
// come before the positions, because m_org is measured in the home parent.
void G1QQuseElem::refresh() {
    for (Tween* tween : {&m_moveAnimal, &m_moveDrag, &m_shrink}) tween->kill();
    if (m_animAnimal->parent() != m_animParent) m_animAnimal->setParent(m_animParent);
    if (m_imgDrag->parent() != m_animParent) m_imgDrag->setParent(m_animParent);
    m_animAnimal->localPosition = m_org;
    m_imgDrag->localPosition = m_org;
    m_animAnimal->setScale(1);
    m_animAnimal->setActive(true);
    m_imgDrag->setActive(true);
    m_animAnimal->setAsLastSibling();
    m_imgDrag->setAsLastSibling();
}

void G1QQuseElem::enableInput(bool enabled) {
    m_dc->enableInput(enabled);
}

void G1QQuseElem::toOrgPos() {
    m_animAnimal->setAsLastSibling();  // over her car, and under the handle that carries her
    m_imgDrag->setAsLastSibling();
    m_animAnimal->setScale(1);
    // Both parts travel for the same time to the same point, so the handle stays on the mother and
    // she can be caught on the way.
    m_moveAnimal = Tween::moveLocal(m_animAnimal, m_org, TO_ORG_ANIM_TIME);
    m_moveDrag = Tween::moveLocal(m_imgDrag, m_org, TO_ORG_ANIM_TIME);
}

// Shrinks the mother, then hides her and her handle together, so that no invisible handle stays
// behind to be dragged. refresh shows both again.
void G1QQuseElem::playScaleSmalAnim(Action onComplete) {
    m_shrink = Tween::scale(m_animAnimal, SCALE_SMALL_SIZE, SCALE_SMALL_SIZE_TIME)
                   .onComplete(this, [this, onComplete = std::move(onComplete)] {
                       m_animAnimal->setActive(false);
                       m_imgDrag->setActive(false);
                       if (onComplete) onComplete();
                   });
}

void G1QQuseElem::onBeginDrag(const PointerEvent& /*event*/) {
    // She may be caught while still gliding home. Without the kills, that movement would pull
    // against the finger.
    m_moveAnimal.kill();
    m_moveDrag.kill();
    SoundUtils::playClickSound();
    // Both parts change parent together, because onDrag copies a local position from one to the
    // other, which fits only under the same parent.
    m_animAnimal->setParent(m_uiLayer);
    m_imgDrag->setParent(m_uiLayer);
}

void G1QQuseElem::onDrag(const PointerEvent& event) {
    m_animAnimal->localPosition = m_imgDrag->localPosition;
    if (m_onDrag) m_onDrag(m_index, event);
}

// The parts return to the home parent before the callback runs, since a miss makes it call
// toOrgPos, whose target is a position in that parent.
void G1QQuseElem::onEndDrag(const PointerEvent& event) {
    m_animAnimal->setParent(m_animParent);
    m_imgDrag->setParent(m_animParent);
    m_animAnimal->localPosition = m_imgDrag->localPosition;
    if (m_onEndDrag) m_onEndDrag(m_index, event);
}

// The zones are kept as pointers and must outlive this object. A car's place among the children of
// "trainCont" is also its index in elemModels, so the two orders must agree.
void G1QQues::init(ObjectRef obj, ObjectRef uiLayer, const std::vector<G1QQuseElemModel>& elemModels, G1QVO& vi,
                   G1QVO& ov, Action onFinishQuse, Action onAnswerRight) {
    m_obj = obj;
    m_elemModels = elemModels;
    m_vi = &vi;
    m_ov = &ov;
    m_onFinishQuse = std::move(onFinishQuse);
    m_onAnswerRight = std::move(onAnswerRight);
    m_trainCont = UITools::FindObjectInChild(obj, "trainCont");
    m_objTrainBg = UITools::FindObjectInChild(obj, "trainBg");
    m_objTrainBg->localPosition = {m_trainBgBx, 0};
    m_viObj = vi.getObj();
    m_ovObj = ov.getObj();
    for (int index = 0; const ObjectRef& car : m_trainCont->children()) {
        m_elems.emplace_back().init(
            index++, car, uiLayer, [this](int i, const PointerEvent& e) { onDragElem(i, e); },
            [this](int i, const PointerEvent& e) { onEndDragElem(i, e); });
    }
    applyInput();
}

// Drives the train to the stop of the current car, with input held until it arrives. The first
// call goes to -1475.3, and after one birth the index is 1 and the target -2298. With no model
// left the target is 0.
void G1QQues::next(Action onComplete) {
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    // The scenery runs past at an even speed and jumps back to its start, ready for the next trip.
    m_bgMove = Tween::moveLocalX(m_objTrainBg, TRAIN_BG_DEST_X, ONCE_TRAIN_MOVE_TIME)
                   .ease(Ease::Linear)
                   .onComplete(this, [this] { m_objTrainBg->localPosition.x = m_trainBgBx; });
    const float destX = m_curIndex < std::ssize(m_elemModels) ? m_elemModels[m_curIndex].destX : 0;
    m_trainMove = Tween::moveLocalX(m_trainCont, destX, ONCE_TRAIN_MOVE_TIME)
                      .ease(Ease::InOutQuad)
                      .onComplete(this, [this, onComplete = std::move(onComplete)] {
                          // The exchange empties the member, so a later refresh doesn't hand the
                          // same handle back a second time.
                          GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
                          applyInput();
                          if (onComplete) onComplete();
                      });
    Kit::playSound(TRAIN_SOUND);
}

// Stops the trip before moving anything back. Both input holds are given back here, since the
// steps that would normally release them may have been cut short.
void G1QQues::refresh() {
    m_trainMove.kill();
    m_bgMove.kill();
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    releaseDrop();
    m_curIndex = m_curViIndex = m_curOvIndex = 0;
    m_trainCont->localPosition.x = 0;
    m_objTrainBg->localPosition.x = m_trainBgBx;
    for (G1QQuseElem& elem : m_elems) elem.refresh();
    toNorVi();
    toNorOv();
    applyInput();
}

void G1QQues::enableInput(bool enabled) {
    m_inputEnabled = enabled;
    applyInput();
}

// Combines the page's wish with the current index: at index 2, car 2 alone can be dragged. After
// the last of five cars the index is 5, which matches none.
void G1QQues::applyInput() {
    for (int i = 0; i < std::ssize(m_elems); ++i) m_elems[i].enableInput(m_inputEnabled && i == m_curIndex);
}

void G1QQues::onDragElem(int /*index*/, const PointerEvent& event) {
    const Vec2 point = event.position;
    // Acts just on entering or leaving a zone, so the scale tween isn't started anew with each
    // drag event. The leave method also clears the mark.
    const auto hover = [&](ObjectRef zone, bool& marked, Tween& tween, void (G1QQues::*leave)()) {
        const bool inside = UITools::pointInObject(point, zone);
        if (inside && !marked) {
            marked = true;
            tween = Tween::scale(zone, VIOV_IN_SCALE, VIOV_IN_SCALE_TIME);
        } else if (!inside && marked) {
            (this->*leave)();
        }
    };
    hover(m_viObj, m_inVi, m_viScale, &G1QQues::toNorVi);
    hover(m_ovObj, m_inOv, m_ovScale, &G1QQues::toNorOv);
}

// Clears the mark in any case, but starts a tween only if the zone isn't already at its normal
// size.
void G1QQues::toNorVi() {
    m_inVi = false;
    if (m_viObj->localScale != Vec2{1, 1}) m_viScale = Tween::scale(m_viObj, 1, VIOV_IN_SCALE_TIME);
}

void G1QQues::toNorOv() {
    m_inOv = false;
    if (m_ovObj->localScale != Vec2{1, 1}) m_ovScale = Tween::scale(m_ovObj, 1, VIOV_IN_SCALE_TIME);
}

// The mother dropped is judged, whatever happens meanwhile; until her birth or her way back begins, nothing else can
// be taken hold of.
void G1QQues::onEndDragElem(int index, const PointerEvent& event) {
    onDragElem(index, event);  // where she is let go counts, also after a quick flick
    // Copied now, because toNorVi and toNorOv clear the members below and the verdict comes later.
    const bool inVi = m_inVi;
    const bool inOv = m_inOv;
    if (!inVi && !inOv) {
        m_elems[index].toOrgPos();
        return;
    }
    m_dropHandle = GameApp::getInstance()->disableInput(this);
    toNorVi();
    toNorOv();
    const bool vivi = m_elemModels[index].vivi;
    // Right means the zone fits the mother: the ostrich in car 1 has vivi false, so the egg zone
    // is the right one. The page hears of it at once, ahead of the delayed verdict.
    if ((inVi && vivi) || (inOv && !vivi)) {
        if (m_onAnswerRight) m_onAnswerRight();
    }
    Kit::after(this, kJudgeDelay, [this, index, inVi, inOv] { onScaleFrameComplete(index, inVi, inOv); });
}

// Repeats the test on the copied flags. A right drop keeps the input hold until the birth starts;
// a wrong one shakes the zone, sends the mother home and gives the hold back.
void G1QQues::onScaleFrameComplete(int index, bool inVi, bool inOv) {
    const bool vivi = m_elemModels[index].vivi;
    if ((inVi && vivi) || (inOv && !vivi)) {
        SoundUtils::playAnswerRight();
        m_elems[index].playScaleSmalAnim([this, index, inVi, inOv] { onScaleAnimalComplete(index, inVi, inOv); });
        return;
    }
    if (inVi) m_vi->playShake();
    if (inOv) m_ov->playShake();
    m_elems[index].toOrgPos();
    releaseDrop();
}

void G1QQues::onScaleAnimalComplete(int index, bool inVi, bool /*inOv*/) {
    if (inVi) {
        // Births are counted per zone, not per car: the bat rides in car 4 but is the second live
        // birth, so her scene has index 1.
        m_vi->playAnim(m_curViIndex++, [this] { onPlayViOvComplete(); });
    } else {
        m_ov->playAnim(m_curOvIndex++, [this] { onPlayViOvComplete(); });
    }
    // Moved on while the scene still plays, because onPlayViOvComplete and the page read the index
    // when it ends.
    m_curIndex = index + 1;
    applyInput();
    releaseDrop();
}

// The next car sets off first, then the page swaps the picture under the cover while the train is
// moving. After the last mother no trip is started, and the page ends the game.
void G1QQues::onPlayViOvComplete() {
    if (!isFinished()) next({});
    if (m_onFinishQuse) m_onFinishQuse();
}

void G1QQues::releaseDrop() {
    GameApp::getInstance()->enableInput(std::exchange(m_dropHandle, {}));
}

const BaseCfgModel& CAG1Q::getCfgModel() const {
    m_cfgModel = PagePaths{"CA", "G1Q"}.cfg("帮助动物妈妈选择合适的生产区域");
    return m_cfgModel;
}

// The order matters: path lists and models are filled before the zones and the train are given
// them, and refreshBack comes last because it needs the models, the slider and both back
// containers.
void CAG1Q::onInit(ObjectRef root) {
    GameQuizPageNo1::onInit(root);
    initViviAnims();
    initVoipAnims();
    initSlider();
    initQuseModels();
    m_vivipationObj.init(find("vivipation"), m_viviAnimPathList, VIVI_CLICK_SOUND);
    m_oviparousObj.init(find("oviparous"), m_voipAnimPathList, VOIP_CLICK_SOUND);
    m_quesObj.init(
        find("quesCont"), m_uiLayer, m_models, m_vivipationObj, m_oviparousObj, [this] { onFinishQuse(); },
        [this] { onAnswerRight(); });
    const ObjectRef backBg = find("backBg");
    m_backAnimCont = backBg->find("animCont");
    m_backImgCont = backBg->find("imgCont");
    refreshBack();
}

// Listed in the order in which the live-bearing mothers arrive, cars 0 and 4, since the zone plays
// its scenes by count.
void CAG1Q::initViviAnims() {
    constexpr PagePaths at{"CA", "G1Q"};
    m_viviAnimPathList = {at.anim("g1q_t_changjinglu/c-changjinglu"), at.anim("g1q_t_bianfu/c-bianfu")};
}

// The same rule for the egg-layers: cars 1, 2 and 3 in that order.
void CAG1Q::initVoipAnims() {
    constexpr PagePaths at{"CA", "G1Q"};
    m_voipAnimPathList = {at.anim("g1q_l_tuoniao/c-tuoniao"), at.anim("g1q_l_mifeng/c-mifeng"),
                          at.anim("g1q_l_she/c-she")};
}

void CAG1Q::initSlider() {
    m_guideSliderStartObj = find("guideSliderStart");
    m_guideSliderEndObj = find("guideSliderEnd");
    m_guideDragStart = find("guideDragStart");
    m_guideDragEnd = find("guideDragEnd");
    m_maskSlider.init(
        find("slider"), find("frontMask"), find("maskBg"), [this] { onSliderValueChanged(); }, false);
}

// Rows stand in car order, and destX is where the train stops for that car. A row has either an
// animation or an image for the view under the cover; just the first has an animation. Changing a
// row's vivi flag or its place also means changing the zone's path list.
void CAG1Q::initQuseModels() {
    constexpr PagePaths at{"CA", "G1Q"};
    m_models = {
        {0, -1475.3f, "", at.anim("g1q_huoche_changjinglyinying/y-changjinglu"), "daiji", -649.8f, true},
        {1, -2298, at.image("back_ostrich"), "", "", -554.9f, false},
        {2, -3116, at.image("back_bee"), "", "", -496, false},
        {3, -3944, at.image("back_snake"), "", "", -496, false},
        {4, -4764, at.image("back_bat"), "", "", -496, true},
    };
}

// The inside of the mother in view, under a closed cover.
void CAG1Q::refreshBack() {
    // After the last birth the index equals the number of models, so 5 is brought down to 4 to
    // stay inside the list.
    const int index = std::min<int>(m_quesObj.getCurIndex(), std::ssize(m_models) - 1);
    const G1QQues::G1QQuseElemModel& model = m_models[index];
    if (!model.backAnimPath.empty()) {
        m_backAnim.initFlash(m_backAnimCont, model.backAnimPath);
        m_backAnim.playLoop(model.backAnimName);
        m_backAnimCont->localPosition.y = model.y;
        m_backAnimCont->setActive(true);
        m_backImgCont->setActive(false);
    } else {
        UITools::setImage(m_backImgCont, model.backImgPath);
        m_backImgCont->localPosition.y = model.y;
        m_backAnimCont->setActive(false);
        m_backImgCont->setActive(true);
    }
    m_maskSlider.setSliderValue(0);
}

void CAG1Q::onTitleComplete() {
    GameQuizPageNo1::onTitleComplete();
    // The guide waits for the first car to stop, so its steps don't start while input is held for
    // the trip.
    m_quesObj.next([this] { playGuide(1); });
}

// While the cover is between its ends only the cover reacts, and the zones take no mother.
void CAG1Q::onSliderValueChanged() {
    const float value = m_maskSlider.getSliderValue();
    if (value > 0 && value < 1 && m_oldEnableState) {
        enableInput(false, !isFinsiGuide());
        // The call above has switched the slider off with the rest; it must be on again or the
        // cover would be stuck halfway.
        m_maskSlider.enableInput(true);
        m_vivipationObj.setMaskEnable(true);
        m_oviparousObj.setMaskEnable(true);
        return;
    }
    // The step is checked as well as the position, so a cover pushed back and forth doesn't repeat
    // a step: fully open counts in step 1, fully closed in step 3.
    if (value >= 1 && m_curGuideIndex == 1) playGuide(2);
    if (value <= 0 && m_curGuideIndex == 3) playGuide(4);
    m_vivipationObj.setMaskEnable(false);
    m_oviparousObj.setMaskEnable(false);
    m_oldEnableState = true;
    if (isFinsiGuide()) enableInput(true, true);
}

// Called after each birth scene, when the index already points to the next mother.
void CAG1Q::onFinishQuse() {
    if (m_quesObj.isFinished()) {
        gameOver();
    } else {
        refreshBack();
    }
}

// Any right drop ends the guide, while a wrong one leaves it running.
void CAG1Q::onAnswerRight() {
    finishGuide();
}

void CAG1Q::onGuideStep2SoundComplete() {
    playGuide(3);
}

void CAG1Q::enableInput(bool enabled, bool includeTS) {
    GameQuizPageNo1::enableInput(enabled, includeTS);
    m_maskSlider.enableInput(enabled);
    // This passes on a general wish; G1QQues still narrows it to the current car.
    m_quesObj.enableInput(enabled);
    m_vivipationObj.enableInput(enabled);
    m_oviparousObj.enableInput(enabled);
}

void CAG1Q::playGuide(int step) {
    if (isFinsiGuide()) return;
    GameQuizPageNo1::playGuide(step);
    AAudioMgr& audio = AAudioMgr::getInstance();
    switch (step) {
        case 1:
            audio.playSound(GUIDE_STEP_1_SOUND);
            m_maskSlider.enableInput(true);
            TipsManager::ins->TipsSliderActionNew(m_guideSliderStartObj->position(), m_guideSliderEndObj->position());
            break;
        case 2:
            TipsManager::ins->TipsSetActive(false);
            // This step asks for no gesture. It leads on to step 3 when its sound has finished.
            audio.playSound(GUIDE_STEP_2_SOUND, AAudioMgr::SOUND_TYPE_ONLY, this,
                            [this] { onGuideStep2SoundComplete(); });
            break;
        case 3:
            audio.playSound(GUIDE_STEP_3_SOUND);
            m_maskSlider.enableInput(true);
            // Start and end are swapped, because the child now has to close the cover again.
            TipsManager::ins->TipsSliderActionNew(m_guideSliderEndObj->position(), m_guideSliderStartObj->position());
            break;
        case 4:
            // The guide has kept the cars locked until here, so the current one must be enabled
            // for the drag being shown.
            m_quesObj.enableInput(true);
            audio.playSound(GUIDE_STEP_4_SOUND);
            TipsManager::ins->TipsSliderActionNew(m_guideDragStart->position(), m_guideDragEnd->position());
            break;
        default: break;
    }
}

// The quiz is reset before refreshBack, which reads the current index and would otherwise show the
// old mother. The trip comes last, since the reset has put the train back at 0, away from the
// first car's stop.
void CAG1Q::onRefresh() {
    GameQuizPageNo1::onRefresh();
    m_quesObj.refresh();
    m_vivipationObj.refresh();
    m_oviparousObj.refresh();
    refreshBack();
    m_quesObj.next({});
}

}  // namespace lumo
