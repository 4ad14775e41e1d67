/*
 * Plays numbered scenes that are unlocked in order. A tapped option sends its number to the page,
 * which shows the matching scene at rest, lets the dog act, and starts the scene's own animation
 * when the dog is done. The scene's end comes back as an event and unlocks the next option or
 * finishes the page. Option, dog clip and scene share one number, counted from 1, so the
 * configured lists have to be in the same order.
 */
#include "topics/se/SEG2ITemplete.h"

#include "book/kit/Kit.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/UITools.h"
#include "engine/base/Log.h"

namespace lumo {
namespace {

using enum EUIEvent;

constexpr char ANIM_INACTIVE_IDLE_NAME[] = "inactive_idle";
constexpr char ANIM_TIP_NAME[] = "tip";
constexpr char ANIM_ACTIVE_NAME[] = "active";
constexpr char ANIM_ACTIVE_IDLE_NAME[] = "active_idle";

constexpr char ANIM_INACTIVE_NAME_PER[] = "inactive_idle_";
constexpr char ANIM_FEEDBACK_OPTION_NAME_PER[] = "feedback_option_";
constexpr char ANIM_FEEDBACK_OPTION_IDLE_NAME_PER[] = "feedback_option_idle_";

std::string numbered(const char* prefix, int no) {
    return prefix + std::to_string(no);
}

}  // namespace

void SEG2IOption::init(ObjectRef obj, int optionNo, const std::string& animPath) {
    baseInit(obj);
    m_optionNo = optionNo;
    m_sa.initFlash(find("anim"), animPath);
    m_objClickArea = find("clickArea");
    // The built-in sound is off because onClick plays it itself, after it has turned away taps on
    // a locked option.
    UITools::TriggerAddAction(m_objClickArea, [this] { onClick(); }, {.sound = false});
    setState(State::Inactive);
}

void SEG2IOption::setState(State state) {
    // The new state is stored either way, but a repeated one does not restart its clip. The first
    // call from init gets through because m_state begins as None.
    if (state == std::exchange(m_state, state)) return;
    switch (state) {
        case State::Inactive: m_sa.playLoop(ANIM_INACTIVE_IDLE_NAME); break;
        case State::Tip: m_sa.playLoop(ANIM_TIP_NAME); break;
        case State::Active:
            Kit::playThenLoop(m_sa, ANIM_ACTIVE_NAME, ANIM_ACTIVE_IDLE_NAME, [this] {
                PageEventMgr::sendEvent(SEG2IT_ON_BTN_OPTION_CLICK_ANIM_COMPLETE, {m_optionNo});
            });
            break;
        default: break;
    }
}

void SEG2IOption::onClick() {
    if (m_state == State::Inactive) return;
    SoundUtils::playClickSound();
    setState(State::Active);
    // Sent also for an option that is already Active, which is how an earlier scene can be played
    // again.
    PageEventMgr::sendEvent(SEG2IT_ON_BTN_OPTION_CLICK, {m_optionNo});
}

void SEG2IDog::init(ObjectRef obj, const std::string& animPath) {
    baseInit(obj);
    m_sa.initFlash(obj, animPath);
}

void SEG2IDog::setNo(int no, Action onComplete) {
    // Here onComplete is dropped without being called, so a caller must not count on it for the
    // number already shown. The start value 0 matches no option.
    if (no == m_curOptionNo) return;
    m_curOptionNo = no;
    const std::string clip = numbered("option_", no);
    Kit::playThenLoop(m_sa, clip, clip + "_idle", std::move(onComplete));
}

void SEG2ISceneAnim::init(ObjectRef obj, int sceneNo, const SEG2ICfgModel& cfg) {
    baseInit(obj);
    m_sceneNo = sceneNo;
    m_cfg = &cfg;
    m_objAnimScene1 = find("animScene1");
    m_objAnimScene2 = find("animScene2");
    m_saScene1.init(m_objAnimScene1);
    m_saScene2.init(m_objAnimScene2);
    setState(State::Inactive);
}

void SEG2ISceneAnim::playLoop(const std::string& animName) {
    m_saScene1.reloadAnim(paths().at(0));
    m_saScene1.playLoop(animName);
    // The number of paths is fixed for each scene, so a second skeleton hidden here is not needed
    // later.
    if (paths().size() < 2) {
        m_saScene2.setActive(false);
        return;
    }
    m_saScene2.reloadAnim(paths()[1]);
    m_saScene2.playLoop(animName);
}

void SEG2ISceneAnim::setState(State state) {
    m_state = state;
    if (state == State::Inactive) {
        playLoop(numbered(ANIM_INACTIVE_NAME_PER, m_sceneNo));
        return;
    }
    if (state != State::Active) return;
    const std::string clip = numbered(ANIM_FEEDBACK_OPTION_NAME_PER, m_sceneNo);
    m_saScene1.reloadAnim(paths().at(0));
    // The first skeleton sets the pace: when its clip ends, both change to the idle loop and the
    // page is told. Scene 2 plays "feedback_option_2" and then "feedback_option_idle_2".
    m_saScene1.play(clip, [this] {
        playLoop(numbered(ANIM_FEEDBACK_OPTION_IDLE_NAME_PER, m_sceneNo));
        PageEventMgr::sendEvent(SEG2IT_ON_SCENE_ANIM_COMPLETE, {m_sceneNo});
    });
    if (paths().size() < 2) {
        m_saScene2.setActive(false);
    } else {
        m_saScene2.reloadAnim(paths()[1]);
        m_saScene2.play(clip, {}, false);
    }
}

void SEG2ITemplete::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const SEG2ICfgModel& cfg = getCfgModel();
    const ObjectRef scenes = find("scenes");
    for (int no = 1; no <= std::ssize(cfg.sceneAnimList); ++no) {
        m_scenes.emplace_back().init(UITools::FindObjectInChild(scenes, "scene" + std::to_string(no)), no, cfg);
    }
    m_dog.init(find("animDog"), cfg.dogAnimPath);
    m_dog.setActive(false);
    const ObjectRef options = find("options");
    for (int no = 1; no <= std::ssize(cfg.optionAnimList); ++no) {
        m_optionList.emplace_back().init(UITools::FindObjectInChild(options, "option" + std::to_string(no)), no,
                                         cfg.optionAnimList[no - 1]);
    }
    inactiveShowScene(m_curSceneNo);
}

void SEG2ITemplete::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    refreshTipOption();
}

void SEG2ITemplete::refreshTipOption() {
    for (int no = 1; SEG2IOption & option : m_optionList) {
        // Options already tapped keep their look. With m_curSceneNo at 3 and the first two Active,
        // option 3 gets the tip and those from 4 on stay locked.
        if (option.getState() != SEG2IOption::State::Active) {
            if (no == m_curSceneNo) option.setState(SEG2IOption::State::Tip);
            if (no > m_curSceneNo) option.setState(SEG2IOption::State::Inactive);
        }
        ++no;
    }
}

void SEG2ITemplete::inactiveShowScene(int sceneNo) {
    for (int no = 1; SEG2ISceneAnim & scene : m_scenes) scene.getObj()->setActive(no++ == sceneNo);
    m_scenes.at(sceneNo - 1).setState(SEG2ISceneAnim::State::Inactive);
}

void SEG2ITemplete::activeScene(int sceneNo) {
    inactiveShowScene(sceneNo);
    // The scene waits for the dog; sceneNo is captured by value because the callback runs after
    // this method has returned.
    m_dog.setNo(sceneNo, [this, sceneNo] { m_scenes.at(sceneNo - 1).setState(SEG2ISceneAnim::State::Active); });
}

void SEG2ITemplete::onEvent(EUIEvent eId, const EventArgs& objs) {
    if (eId == SEG2IT_ON_BTN_OPTION_CLICK) {
        const int no = objs.getInt(0);
        if (no == m_curDogPathNo) {
            Log::info("qvtest SEG2IT_ON_BTN_OPTION_CLICK m_curDogPathNo == sceneNo");
        } else {
            activeScene(no);
        }
    } else if (eId == SEG2IT_ON_SCENE_ANIM_COMPLETE) {
        m_curDogPathNo = objs.getInt(0);
        // A replayed scene must not unlock anything. If 1 and 2 have been seen, m_curSceneNo is 3;
        // playing 1 again sets m_curDogPathNo to 1 and stops here, while the end of scene 3 raises
        // m_curSceneNo to 4.
        if (m_curDogPathNo != m_curSceneNo) return;
        if (m_curSceneNo >= std::ssize(m_scenes)) {
            playYeYi();
        } else {
            ++m_curSceneNo;
            refreshTipOption();
        }
    }
}

}  // namespace lumo
