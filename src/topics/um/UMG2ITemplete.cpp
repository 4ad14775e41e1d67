/*
 * Runs a page where tapping a card opens its row of segments, and joining them all turns the card
 * to colour. The widgets don't call the page; they send events when a tap or an animation is done,
 * and the page's onEvent acts on them and passes them on to the operating area. That area decides
 * when the open card's segments are complete and starts the joined-up animation, whose end brings
 * control back to the page. Two sounds, one after a card opens and one after its gene is joined,
 * hold input through a single shared handle.
 */
#include "topics/um/UMG2ITemplete.h"

#include <algorithm>

#include "book/kit/Kit.h"
#include "core/sound/AAudioMgr.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr TriggerOptions kTap{};

}  // namespace

std::string UMG2IFeedbackOption::skinName(Color color) {
    switch (color) {
        case Color::HongLan: return "honglan";
        case Color::HuangLv: return "huanglv";
        case Color::LanHong: return "lanhong";
        case Color::LvHuang: return "lvhuang";
        case Color::None: break;
    }
    return "";
}

void UMG2IFeedbackOption::init(ObjectRef obj, const std::string& animPath, int no, Color color) {
    baseInit(obj);
    m_no = no;
    m_sa.initFlash(find("objAnim"), animPath);
    m_sa.setSkin(skinName(color));
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(
        m_objClickArea, [this] { onClick(); }, kTap);
    setState(State::Inactive);
}

void UMG2IFeedbackOption::setState(State state) {
    m_state = state;
    // A segment counts as finished from the tap on, while its animation is still playing.
    m_finish = state == State::Active;
    if (state == State::Active) {
        // The number is copied into the callback, so the event doesn't depend on the member when
        // the animation ends.
        Kit::playThenLoop(m_sa, "active", "active_idle",
                          [no = m_no] { PageEventMgr::sendEvent(UMG2IT_ON_OPTION_FEEDBACK_ANIM_COMPLETE, {no}); });
    } else {
        m_sa.playLoop("inactive_idle");
    }
}

void UMG2IFeedbackOption::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void UMG2IFeedbackOption::onClick() {
    // A joined segment ignores more taps until refresh makes it inactive again, so its animation
    // isn't restarted.
    if (m_state == State::Active) return;
    setState(State::Active);
    PageEventMgr::sendEvent(UMG2IT_ON_OPTION_CLICK);
}

void UMG2ICard::init(ObjectRef obj, const std::string& animPath, int no) {
    baseInit(obj);
    m_no = no;
    m_sa.initFlash(find("objAnim"), animPath);
    m_objClickArea = find("clickArea");
    UITools::TriggerAddAction(
        m_objClickArea, [this] { onClick(); }, kTap);
    setState(State::Inactive);
}

// The mode is read only here, so setMode shows nothing until the next setState and must come
// before it.
void UMG2ICard::setState(State state) {
    m_obj->setActive(state != State::Inactive);
    const bool color = m_mode == Mode::Color;
    if (state == State::OpenIdle) {
        // In colour, opening ends in the same loop as feedback does, so the card keeps its
        // coloured look from then on.
        Kit::playThenLoop(m_sa, color ? "open_color" : "1_open", color ? "feedback_idle_color" : "2_open_idle",
                          [] { PageEventMgr::sendEvent(UMG2IT_ON_CARD_OPEN_ANIM_COMPLETE); });
    } else if (state == State::FeedbackIdle) {
        Kit::playThenLoop(m_sa, color ? "feedback_color" : "3_feedback",
                          color ? "feedback_idle_color" : "4_feedback_idle",
                          [no = m_no] { PageEventMgr::sendEvent(UMG2IT_ON_CARD_FEEDBACK_ANIM_COMPLETE, {no}); });
    }
}

void UMG2ICard::enableInput(bool enabled) {
    UITools::enableInput(m_objClickArea, enabled);
}

void UMG2ICard::onClick() {
    // No state is checked, so a coloured card can be tapped again, and its segments then open
    // unjoined once more.
    setState(State::FeedbackIdle);
    PageEventMgr::sendEvent(UMG2IT_ON_CARD_CLICK);
}

void UMG2IFeedbackArea::init(ObjectRef obj, const UMG2ICfgModel& cfg, int cardNo) {
    baseInit(obj);
    const auto& colours = cfg.operateArea.at(cardNo - 1).optionSkinNames;
    for (int no = 1; no <= std::ssize(colours); ++no) {
        // The options capture `this` in their tap handlers, so they must not move. A deque leaves
        // its elements in place when it grows at the end; a vector would not.
        m_options.emplace_back().init(find("option" + std::to_string(no)), cfg.optionAnimPath, no, colours[no - 1]);
    }
}

void UMG2IFeedbackArea::refresh() {
    for (UMG2IFeedbackOption& option : m_options) option.setState(UMG2IFeedbackOption::State::Inactive);
}

bool UMG2IFeedbackArea::isFinish() const {
    return ranges::all_of(m_options, &UMG2IFeedbackOption::isFinish);
}

void UMG2IFeedbackArea::enableInput(bool enabled) {
    for (UMG2IFeedbackOption& option : m_options) option.enableInput(enabled);
}

void UMG2IFeedbackArea::enableInputElem(bool enabled, int optionNo) {
    m_options.at(optionNo - 1).enableInput(enabled);
}

void UMG2IFeedbackAnim::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
}

void UMG2IFeedbackAnim::setSkin(int cardNo) {
    // Remembered so that the event at the end of the animation can name the card. The skin must
    // therefore be set before the state becomes Active.
    m_skin = cardNo;
    m_sa.setSkin("card_" + std::to_string(cardNo));
}

void UMG2IFeedbackAnim::setState(State state) {
    if (state == State::Active) {
        Kit::playThenLoop(m_sa, "feedback", "feedback_idle",
                          [no = m_skin] { PageEventMgr::sendEvent(UMG2IT_ON_FEEDBACK_ANIM_COMPLETE, {no}); });
    } else {
        m_sa.setActive(false);
    }
}

void UMG2IOprateArea::init(ObjectRef obj, const UMG2ICfgModel& cfg) {
    baseInit(obj);
    for (int no = 1; no <= std::ssize(cfg.operateArea); ++no) {
        m_feedbackAreaList.emplace_back().init(find("feedback" + std::to_string(no)), cfg, no);
    }
    m_feedbackAnim.init(find("objFeedbackAnim"), cfg.dnaAnimPath);
    setState(State::Inactive);
}

void UMG2IOprateArea::onEvent(EUIEvent eId, const EventArgs& /*objs*/) {
    // Zero means that no card has been opened yet, and there would be no area to look up.
    if (eId != UMG2IT_ON_OPTION_FEEDBACK_ANIM_COMPLETE || m_curNo == 0) return;
    UMG2IFeedbackArea& area = m_feedbackAreaList.at(m_curNo - 1);
    // Segments finish at the tap, so if the last two are tapped close together, the first
    // animation to end already finds the whole area finished. The area is then hidden, and this
    // check turns away the second event, which would otherwise start the joined-up animation
    // again.
    if (!area.getObj()->activeSelf() || !area.isFinish()) return;
    area.getObj()->setActive(false);
    m_feedbackAnim.setState(UMG2IFeedbackAnim::State::Active);
    // Set before the animation and sound have played; the page asks for it only after the sound.
    // Reopening a card doesn't clear it.
    m_finish.at(m_curNo - 1) = true;
}

void UMG2IOprateArea::setState(State state) {
    m_obj->setActive(state == State::Active);
}

void UMG2IOprateArea::setCurNo(int no) {
    m_curNo = no;
    for (int k = 1; UMG2IFeedbackArea & area : m_feedbackAreaList) {
        area.getObj()->setActive(k == no);
        // The counter moves on with each area, whether it matches or not. For card 2, areas 1 and
        // 3 are hidden, and area 2 is shown with its segments reset.
        if (k++ == no) area.refresh();
    }
    // Hides what an earlier card may have left on show before the skin changes to the new card.
    m_feedbackAnim.setState(UMG2IFeedbackAnim::State::Inactive);
    m_feedbackAnim.setSkin(no);
}

bool UMG2IOprateArea::isFinish() const {
    // There are three fixed flags, so cards 1, 2 and 3 must each have been joined. A fourth card
    // would make at() throw in onEvent.
    return ranges::all_of(m_finish, std::identity{});
}

void UMG2IOprateArea::enableInput(bool enabled) {
    for (UMG2IFeedbackArea& area : m_feedbackAreaList) area.enableInput(enabled);
}

void UMG2IOprateArea::enableInputElem(bool enabled, int cardNo, int optionNo) {
    m_feedbackAreaList.at(cardNo - 1).enableInputElem(enabled, optionNo);
}

void UMG2IBabyAnim::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(find("objAnim"), animPath);
    m_sa.playLoop("idle");
    UITools::TriggerAddAction(
        find("clickArea"), [this] { Kit::playThenLoop(m_sa, "feedback", "idle"); }, kTap);
}

void UMG2ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const UMG2ICfgModel& cfg = getCfgModel();
    const ObjectRef cards = find("cards");
    for (int no = 1; no <= std::ssize(cfg.cards); ++no) {
        // Numbers start at 1 and tie a card to its object name, its segments, its sound and its
        // finish flag, so the config lists must share one order.
        m_cards.emplace_back().init(UITools::FindObjectInChild(cards, "card" + std::to_string(no)), cfg.cards[no - 1],
                                    no);
    }
    m_oprateArea.init(find("operateArea"), cfg);
    m_babyAnim.init(find("baby"), cfg.babyAnimPath);
}

void UMG2ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    GameInfoPage::onEvent(eId, objs);
    if (eId == UMG2IT_ON_CARD_FEEDBACK_ANIM_COMPLETE) onCardFeedbackComplete(objs.getInt(0));
    if (eId == UMG2IT_ON_FEEDBACK_ANIM_COMPLETE) onGeneJoined(objs.getInt(0));
    m_oprateArea.onEvent(eId, objs);
}

void UMG2ITemplete::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    for (UMG2ICard& card : m_cards) card.enableInput(enabled);
    m_oprateArea.enableInput(enabled);
}

void UMG2ITemplete::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    for (UMG2ICard& card : m_cards) card.setState(UMG2ICard::State::OpenIdle);
}

void UMG2ITemplete::onCardFeedbackComplete(int cardNo) {
    m_oprateArea.setState(UMG2IOprateArea::State::Active);
    m_oprateArea.setCurNo(cardNo);
    // Any handle still held from an earlier sound is given back before a new one is taken.
    // Otherwise the assignment below would overwrite it, and nothing here could release it any
    // more. The exchange also leaves the member empty, so one handle isn't returned twice.
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    AAudioMgr::getInstance().playSound(getCfgModel().cardSounds.at(cardNo - 1), AAudioMgr::SOUND_TYPE_ONLY, this,
                                       [this] {
                                           GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
                                           PageEventMgr::sendEvent(UMG2IT_ON_CARD_FEEDBACK_ANIM_SOUND_COMPLETE);
                                       });
}

void UMG2ITemplete::onGeneJoined(int cardNo) {
    UMG2ICard& card = m_cards.at(cardNo - 1);
    // The mode comes first, since setState picks the animation by it; otherwise the card would
    // open in its plain look.
    card.setMode(UMG2ICard::Mode::Color);
    card.setState(UMG2ICard::State::OpenIdle);
    GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    m_inputHandle = GameApp::getInstance()->disableInput(this);
    AAudioMgr::getInstance().playSound(getCfgModel().feedbackSoundPath, AAudioMgr::SOUND_TYPE_ONLY, this, [this] {
        GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
        // Asked after the sound, so the closing step doesn't cut in on it. With the flags kept,
        // joining a card again after all are done leads here once more.
        if (m_oprateArea.isFinish()) playYeYi();
    });
}

}  // namespace lumo
