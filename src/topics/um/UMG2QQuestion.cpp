/*
 * Judges answers dragged onto a row of slots. While a drag goes on, the free slot under the
 * pointer previews the answer, having saved its own state and skin so that they can be put back.
 * The drop first undoes the preview and then compares the dragged skin with the slot's own. Events
 * tell the rest of the page when to hide or show the dragged answer, and when a slot or the whole
 * question is right.
 */
#include "topics/um/UMG2QQuestion.h"

#include <algorithm>
#include <cmath>

#include "book/Page.h"
#include "book/kit/Kit.h"
#include "core/sound/SoundUtils.h"
#include "engine/base/Ranges.h"
#include "engine/input/Input.h"

namespace lumo {
namespace {

using enum EUIEvent;

}  // namespace

void UMG2QQuesOption::init(ObjectRef obj, const std::string& animPath, int optionNo) {
    baseInit(obj);
    m_optionNo = optionNo;
    m_sa.initFlash(find("objAnim"), animPath);
    m_objDragArea = find("dragArea");
}

void UMG2QQuesOption::setMode(Mode mode) {
    m_mode = mode;
    // Taking the absolute value first makes repeated calls harmless: 0.8 becomes -0.8 for Cons and
    // stays -0.8 the next time, where a plain negation would flip it back.
    m_obj->localScale.y = mode == Cons ? -std::abs(m_obj->localScale.y) : std::abs(m_obj->localScale.y);
    setState(m_state);
}

void UMG2QQuesOption::setSkin(int skin) {
    m_skin = skin;
    m_sa.setSkin(skin >= Skin1_lv && skin <= Skin4_lan ? "skin" + std::to_string(skin) : "");
}

void UMG2QQuesOption::setState(State state, int answSkin, Action onComplete) {
    m_state = state;
    setSkin(m_skin);
    switch (state) {
        case Empty:
            // Goes straight to the animation and leaves m_skin alone, since that still holds the
            // skin a drop is compared with.
            m_sa.setSkin(EMPTY_SKIN);
            m_sa.playLoop("empty");
            break;
        case RightFeedback:
            m_sa.play("right_feedback", [this, onComplete = std::move(onComplete)] {
                // The slot must be in RightIdle before the callback runs, because the question's
                // callback calls isFinish, which looks for that state.
                setState(RightIdle);
                if (onComplete) onComplete();
            });
            break;
        case RightIdle: m_sa.playLoop("right_idle"); break;
        case Wrong: {
            // The dropped skin is worn only for the animation. With own skin 2 and answer 3,
            // m_skin is 3 while it plays, then 2 again. Until then the slot isn't Empty, so drags
            // and drops pass it over.
            const int own = m_skin;
            setSkin(answSkin);
            m_sa.play("wrong", [this, own] {
                setSkin(own);
                setState(Empty);
            });
            break;
        }
        case StateNone: break;
    }
}

void UMG2QQuesOption::preview(int answSkin) {
    m_isTemping = true;
    // A second preview without a rollback would save the previewed look as the old one, so callers
    // check isTemping first.
    m_oldState = m_state;
    m_oldSkin = m_skin;
    m_skin = answSkin;
    setState(RightIdle, answSkin);
}

void UMG2QQuesOption::rollback() {
    if (!m_isTemping) return;
    m_isTemping = false;
    m_skin = m_oldSkin;
    setState(m_oldState, m_oldSkin);
}

bool UMG2QQuesOption::isMouseIn() const {
    return UITools::pointInObject(Input::get().position(), m_objDragArea);
}

void UMG2QQuestion::init(ObjectRef obj, const UMG2QCfgModel& cfg, int no) {
    baseInit(obj);
    m_cfg = &cfg;
    m_no = no;
    const auto& entries = cfg.quesOptions.at(no - 1);
    for (int k = 1; k <= std::ssize(entries); ++k) {
        UMG2QQuesOption& option = m_options.emplace_back();
        option.init(find("option" + std::to_string(k)), cfg.quesOptionAnimPath, k);
        apply(option, entries[k - 1]);
    }
}

void UMG2QQuestion::refresh() {
    const auto& entries = m_cfg->quesOptions.at(m_no - 1);
    for (size_t k = 0; k < m_options.size(); ++k) {
        // Ends a running preview before the config is applied; a later rollback would otherwise
        // put the old state back over it.
        m_options[k].rollback();
        apply(m_options[k], entries[k]);
    }
}

void UMG2QQuestion::apply(UMG2QQuesOption& option, const UMG2QCfgModel::QuestionOption& entry) {
    option.setMode(static_cast<UMG2QQuesOption::Mode>(entry.mode));
    option.setSkin(entry.skin);
    // State comes last: setSkin draws the slot's real skin, and Empty then covers it. The other
    // way round, the answer would show.
    option.setState(static_cast<UMG2QQuesOption::State>(entry.state));
}

// At most one slot previews at a time: the one that the base is over now, the first of them if several overlap.
void UMG2QQuestion::onDrag(int answSkin) {
    UMG2QQuesOption* under = nullptr;
    for (UMG2QQuesOption& option : m_options) {
        // A previewing slot is in RightIdle, so it needs the first test to go on counting as free.
        const bool free = option.isTemping() || option.getState() == UMG2QQuesOption::Empty;
        if (free && option.isMouseIn()) {
            under = &option;
            break;
        }
    }
    // Old previews end before a new one starts, so moving between slots sends show and then hide,
    // and the dragged answer ends up hidden.
    rollbackAllBut(under, answSkin);
    if (under && !under->isTemping()) {
        under->preview(answSkin);
        PageEventMgr::sendEvent(UMG2QT_HIDE_ANSW_OPTION, {answSkin});
    }
}

// Previews are undone before the drop is judged, so that the slot is judged as the empty slot that it is.
void UMG2QQuestion::onDragEnd(int answSkin) {
    rollbackAllBut(nullptr, answSkin);
    PageEventMgr::sendEvent(UMG2QT_SHOW_ANSW_OPTION, {answSkin});
    const auto target = ranges::find_if(m_options, [&](const UMG2QQuesOption& option) {
        return option.getState() == UMG2QQuesOption::Empty && option.isMouseIn();
    });
    if (target == m_options.end()) return;
    if (answSkin != target->getSkin()) {
        SoundUtils::playAnswerError();
        target->setState(UMG2QQuesOption::Wrong, answSkin);
        return;
    }
    target->setState(UMG2QQuesOption::RightFeedback, 0, [this] {
        if (!isFinish()) return;
        SoundUtils::playAnswerRight();
        PageEventMgr::sendEvent(UMG2QT_ON_FINISH_QUESTION);
    });
    // Sent for each right drop as its animation starts, whereas the finish event above waits for
    // the animation to end.
    PageEventMgr::sendEvent(UMG2QT_ON_DRAG_OPTION_RIGHT);
}

bool UMG2QQuestion::isFinish() const {
    return ranges::none_of(m_options, [](const UMG2QQuesOption& option) {
        // A preview looks like a right answer by state alone, so it is ruled out separately.
        return option.isTemping() || option.getState() != UMG2QQuesOption::RightIdle;
    });
}

void UMG2QQuestion::rollbackAllBut(const UMG2QQuesOption* keep, int answSkin) {
    for (UMG2QQuesOption& option : m_options) {
        if (&option == keep || !option.isTemping()) continue;
        option.rollback();
        PageEventMgr::sendEvent(UMG2QT_SHOW_ANSW_OPTION, {answSkin});
    }
}

}  // namespace lumo
