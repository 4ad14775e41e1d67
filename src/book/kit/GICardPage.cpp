/*
 * Runs a page of cards as a chain of events. The title's end starts the scene's entrance, whose
 * end opens the cards; a tap plays the card's feedback, whose end has the scene explain that card,
 * and the end of that lets the untapped cards invite again. Cards and scene know nothing of the
 * page: they send events, with the card's index where one is needed, and onEvent picks the next
 * step.
 */
#include "book/kit/GICardPage.h"

#include "book/kit/Kit.h"
#include "core/guide/TipsManager.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr char ANIM_OPEN_NAME[] = "1_open";
constexpr char ANIM_OPEN_IDLE_NAME[] = "2_open_idle";
constexpr char ANIM_FEEDBACK_NAME[] = "3_feedback";
constexpr char ANIM_FEEDBACK_IDLE_NAME[] = "4_feedback_idle";
constexpr char ANIM_IDLE_NAME[] = "5_idle";
constexpr char ANIM_IDLE_NAME2[] = "idle";

void send(EUIEvent event, const EventArgs& objs = {}) {
    EventMgr::getInstance().sendEvent(event, objs);
}

}  // namespace

void GICPCard::init(ObjectRef obj, const std::string& animPath, int index) {
    baseInit(obj);
    m_index = index;
    m_clickAreaObj = find("clickArea");
    m_sa.initFlash(find("anim"), animPath);
    UITools::TriggerAddAction(m_clickAreaObj, [this] { onClick(); }, {.sound = false});
}

void GICPCard::open() {
    m_inviting = true;
    Kit::playThenLoop(m_sa, ANIM_OPEN_NAME, ANIM_OPEN_IDLE_NAME,
                      [this] { send(GICP_CARD_ANIM_OPEN_COMPLETE, {m_index}); });
}

void GICPCard::onClick() {
    // Cleared before the click is sent, because the page answers that event with stopTip on all
    // cards. The tapped card must be passed over there, or its feedback would be cut off by the
    // idle loop.
    m_inviting = false;
    Kit::playThenLoop(m_sa, ANIM_FEEDBACK_NAME, ANIM_FEEDBACK_IDLE_NAME,
                      [this] { send(GICP_CARD_ANIM_FEEDBACK_COMPLETE, {m_index}); });
    send(GICP_CARD_ON_CLICK, {m_index});
}

void GICPCard::stopTip() {
    if (m_inviting) Kit::loopOr(m_sa, ANIM_IDLE_NAME, ANIM_IDLE_NAME2);
}

void GICPCard::resumeTip() {
    // A card that was tapped once is left in its feedback loop.
    if (m_inviting) m_sa.playLoop(ANIM_OPEN_IDLE_NAME);
}

void GICPCard::enableInput(bool enabled) {
    UITools::enableInput(m_clickAreaObj, enabled);
}

void GICPScene::init(ObjectRef obj, const GICPCfgModel& cfg) {
    baseInit(obj);
    m_animIdleName = cfg.sceneAnimIdleName;
    m_animActiveName = cfg.sceneAnimActiveName;
    m_sa.initFlash(obj, cfg.sceneAnimPath);
    Kit::loopOr(m_sa, cfg.sceneAnimInactiveIdleName, m_animIdleName);
}

void GICPScene::playActive() {
    const auto report = [] { send(GICP_SCENE_ANIM_ACITVE_COMPLETE); };
    if (m_sa.findAnim(m_animActiveName)) {
        Kit::playThenLoop(m_sa, m_animActiveName, m_animIdleName, report);
    } else {
        // Without an entrance clip the event is sent at once, since the cards open only on it.
        report();
    }
}

void GICPScene::play(const std::string& animName) {
    Kit::playThenLoop(m_sa, animName, m_animIdleName, [] { send(GICP_SCENE_ANIM_ANIM_COMPLETE); });
}

void GICardPage::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const GICPCfgModel& cfg = getCfgModel();
    for (int index = 0; const GICPCfgModel::Card& card : cfg.cards) {
        // The index given here travels in the card's events and selects its entry in cfg.cards, so
        // both lists must keep the same order.
        m_cardList.emplace_back().init(find(card.objName), card.animPath, index++);
    }
    m_scene.init(find(cfg.sceneObjName), cfg);
}

void GICardPage::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    m_scene.playActive();
}

void GICardPage::onEvent(EUIEvent eId, const EventArgs& objs) {
    // The cards' events reach every page, and another topic's card page may still lie on a paper underneath.
    if (!getFocus()) return;
    switch (eId) {
        case GICP_SCENE_ANIM_ACITVE_COMPLETE:
            for (GICPCard& card : m_cardList) card.open();
            break;
        case GICP_CARD_ANIM_OPEN_COMPLETE:
            // All cards open together, but only the first one's report starts the guide, so it
            // starts once.
            if (objs.getInt(0) == 0) playGuide(1);
            break;
        case GICP_CARD_ON_CLICK:
            // A tap on any card ends the guide, not just one on the card it points at.
            finishGuide();
            for (GICPCard& card : m_cardList) card.stopTip();
            break;
        case GICP_CARD_ANIM_FEEDBACK_COMPLETE: explain(objs.getInt(0)); break;
        case GICP_SCENE_ANIM_ANIM_COMPLETE: onExplained(); break;
        default: break;
    }
}

void GICardPage::explain(int index) {
    m_scene.play(getCfgModel().cards.at(index).sceneAnimName);
    // A set counts a card once however often it is tapped: taps on 0, 0 and 2 of three cards give
    // a size of 2, and the page is not done yet. The index goes in as the explanation starts, but
    // the size is checked only when it has ended.
    m_finishList.insert(index);
}

void GICardPage::onExplained() {
    for (GICPCard& card : m_cardList) card.resumeTip();
    if (m_finishList.size() == m_cardList.size()) playYeYi();
}

void GICardPage::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    for (GICPCard& card : m_cardList) card.enableInput(enabled);
}

void GICardPage::playGuide(int step) {
    if (isFinsiGuide()) return;
    GameInfoPage::playGuide(step);
    // The guide asks for a tap on this card, so it must take input even if the page's input is
    // off.
    m_cardList.front().enableInput(true);
    TipsManager::ins->TipsClickAction(m_cardList.front().getClickAreaObj()->position());
}

}  // namespace lumo
