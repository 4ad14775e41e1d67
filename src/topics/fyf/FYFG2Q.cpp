/*
 * Supplies the content of a quiz with five day plans and runs the guide on its first scene. The
 * model is put together once from five scene functions; each lists the rows of a day with their
 * times and options, the clips that belong to a choice, and the rules for a right day. Rows, times
 * and options are numbered from 1 in clip keys and right answers, and their place in the lists
 * sets those numbers, so a reordered list needs new keys. The guide moves on by the events of the
 * change and OK buttons.
 */
#include "topics/fyf/FYFG2Q.h"

#include "book/kit/BaseCfgModel.h"
#include "core/guide/TipsManager.h"

namespace lumo {
namespace {

using Scene = FYFG2QCfgModel::Scene;
using Plan = FYFG2QCfgModel::Plan;

std::string voice(std::string_view sentence) {
    return baked(AssetKind::Sound, FYFG2Q::BASE_SOUND_PATH + std::string(sentence));
}

std::string picture(std::string_view name) {
    return baked(AssetKind::Picture, FYFG2Q::BASE_IMG_PATH + std::string("plan/options/") + std::string(name));
}

// A missing background or voice stays an empty string and is not made into a path, because
// FYFG2QOption::init and playChooseSound take an empty string to mean that there is none.
FYFG2QCfgModel::Option option(std::string_view name, std::string_view sentence = {}, std::string_view bg = {}) {
    return FYFG2Q::getOption(picture(name), bg.empty() ? "" : picture(bg), sentence.empty() ? "" : voice(sentence));
}

std::string skeleton(int sceneNo, std::string_view name) {
    return baked(AssetKind::Skeleton, FYFG2Q::BASE_ANIM_PATH + ("scene" + std::to_string(sceneNo)) + "/" +
                                          std::string(name) + "_SkeletonData");
}

// Plan 2, time 1, option 3 gives step_2_time_1_option_3: the step in a clip name is the plan
// number.
std::string optionClip(int p, int t, int o) {
    return "step_" + std::to_string(p) + "_time_" + std::to_string(t) + "_option_" + std::to_string(o);
}

/// The option clips of a scene's own skeleton, named after their keys.
std::vector<FYFG2QCfgModel::AnimCfg> optionClips(int sceneNo, std::initializer_list<std::array<int, 3>> keys) {
    // Fits only where a clip's name and its key agree; a choice that borrows the clip of another
    // has to be added with getAnimCfg.
    std::vector<FYFG2QCfgModel::AnimCfg> clips;
    const std::string path = skeleton(sceneNo, "scene" + std::to_string(sceneNo));
    for (const auto& [p, t, o] : keys) clips.push_back(FYFG2Q::getAnimCfg(path, optionClip(p, t, o), p, t, o));
    return clips;
}

// The four times are the one shown, the start of the clock's run, the meal and its end. The clock
// runs fast from 06:00 to 08:30 and slowly on to 09:00, where kLunch takes it up.
const FYFG2QCfgModel::Time kBreakfast = FYFG2Q::getTime("08:30", "06:00", "08:30", "09:00");
const FYFG2QCfgModel::Time kLunch = FYFG2Q::getTime("12:00", "09:00", "12:00", "12:30");

void setIdle(Scene& scene, int sceneNo) {
    scene.inactiveAnimCfg = FYFG2Q::getAnimCfg(skeleton(sceneNo, "scene" + std::to_string(sceneNo)), "inactive_idle");
}

}  // namespace

FYFG2QCfgModel::Time FYFG2Q::getTime(std::string showTime, std::string startTime, std::string eatTime,
                                     std::string endTime, bool showFood, std::string soundPath, bool playFeedback) {
    return {std::move(showTime),  std::move(startTime), std::move(eatTime), std::move(endTime), showFood,
            std::move(soundPath), playFeedback};
}

FYFG2QCfgModel::Option FYFG2Q::getOption(const std::string& imgOption, const std::string& imgOptionBg,
                                         const std::string& soundPath) {
    return {imgOption, imgOptionBg, soundPath};
}

FYFG2QCfgModel::AnimCfg FYFG2Q::getAnimCfg(std::string path, std::string name, int planNo, int timeNo, int optionNo) {
    // AnimCfg holds the numbers before the two strings, the reverse of the parameters. Clips that
    // are not chosen by a key leave the numbers at 0.
    return {planNo, timeNo, optionNo, std::move(path), std::move(name)};
}

const FYFG2QCfgModel& FYFG2Q::getCfgModel() const {
    // Built on the first call and kept from then on. Rows and scene animations hold pointers to
    // this model, so it must not be a temporary or be built anew.
    static const FYFG2QCfgModel cfg = [] {
        constexpr PagePaths at{"FYF", "G2Q"};
        FYFG2QCfgModel model{at.cfg("帮小朋友们制作健康的饮食计划表吧")};
        model.scenes = {getCfgScene1(), getCfgScene2(), getCfgScene3(), getCfgScene4(), getCfgScene5()};
        model.timeIconMorningPath = at.image("plan/times/zs-1");
        model.timeIconNoonPath = at.image("plan/times/zw-1");
        model.timeIconAfternoonPath = at.image("plan/times/ys-1");
        model.timeIconEveningPath = at.image("plan/times/ws-1");
        return model;
    }();
    return cfg;
}

// Breakfast, how much lunch, and dinner.
Scene FYFG2Q::getCfgScene1() {
    Scene scene;
    const std::vector<Plan> plans{
        {{}, {kBreakfast}, {option("s1-niunai")}},
        {{}, {kLunch}, {option("s1-bybs", "吃好多食物"), option("s1-a", "只吃糖果"), option("s1-b", "吃适量的食物")}},
        {{}, {getTime("18:30", "12:30", "18:30", "19:00")}, {option("s1-wf")}},
    };
    setIdle(scene, 1);
    scene.rightAnimCfg = getAnimCfg(skeleton(1, "right_feedback"), "right_feedback");
    scene.rightIdleAnimCfg = getAnimCfg(skeleton(1, "right_feedback"), "right_feedback_idle");
    const std::string own = skeleton(1, "scene1");
    // Lunch options 2 and 3 take each other's clip names: the choice 2, 1, 2 plays
    // step_2_time_1_option_3. optionClips could not build this pair, since it names a clip after
    // its key.
    scene.optionAnimCfgs = {
        getAnimCfg(own, optionClip(1, 1, 1), 1, 1, 1), getAnimCfg(own, optionClip(2, 1, 1), 2, 1, 1),
        getAnimCfg(own, optionClip(2, 1, 3), 2, 1, 2), getAnimCfg(own, optionClip(2, 1, 2), 2, 1, 3),
        getAnimCfg(own, optionClip(3, 1, 1), 3, 1, 1),
    };
    scene.wrongAnimCfgs = {
        getAnimCfg(skeleton(1, "step_2_feedback"), "step_2_time_1_option_1_error_feedback", 2, 1, 1),
        getAnimCfg(skeleton(1, "step_2_time_3_feedback"), "step_2_time_1_option_2_error_feedback", 2, 1, 2),
    };
    scene.plans = plans;
    scene.rightTimeNos = {1, 1, 1};
    // One list of accepted options for each row, in row order: breakfast takes option 1, lunch
    // only option 3, the fitting amount, and dinner option 1.
    scene.rightOptionNos = {{1}, {3}, {1}};
    scene.minRightCount = 3;
    scene.mustRightNos = {1, 2, 3};
    return scene;
}

// When lunch is eaten.
Scene FYFG2Q::getCfgScene2() {
    Scene scene;
    const std::vector<Plan> plans{
        {{}, {kBreakfast}, {option("s2-1")}},
        {{},
         {getTime("10:00", "09:00", "10:00", "10:30", false, voice("上午十点吃午餐")),
          getTime("12:00", "09:00", "12:00", "12:30", false, voice("中午十二点吃午餐")),
          getTime("14:30", "09:00", "14:30", "15:00", true, voice("下午两点半吃午餐"))},
         {option("s2-2")}},
        {{}, {getTime("18:30", "13:00", "18:30", "19:00")}, {option("s2-3")}},
    };
    setIdle(scene, 2);
    const std::string own = skeleton(2, "scene2");
    scene.rightAnimCfg = getAnimCfg(own, "right_feedback");
    scene.rightIdleAnimCfg = getAnimCfg(own, "right_feedback_idle");
    scene.optionAnimCfgs = optionClips(2, {{1, 1, 1}, {2, 1, 1}});
    // The row has a single option, so eating at time 2 shares the clip of time 1.
    scene.optionAnimCfgs.push_back(getAnimCfg(own, optionClip(2, 1, 1), 2, 2, 1));
    for (const auto& clip : optionClips(2, {{2, 3, 1}, {3, 1, 1}})) scene.optionAnimCfgs.push_back(clip);
    scene.wrongAnimCfgs = {
        getAnimCfg(own, "step_2_time_1_option_1_error_feedback", 2, 1, 1),
        getAnimCfg(own, "step_2_time_3_option_1_error_feedback", 2, 3, 1),
    };
    // Used only for a time after the right one. With time 2 right, a choice of 3 plays this clip
    // while the clock runs on from 12:00 to 14:30, and the clip from wrongAnimCfgs later.
    scene.wrongAnimTimeBCfgs = {getAnimCfg(own, "step_2_time_3_option_1_error_feedbackb", 2, 3, 1)};
    scene.plans = plans;
    scene.rightTimeNos = {1, 2, 1};
    scene.rightOptionNos = {{1}, {1}, {1}};
    scene.minRightCount = 3;
    scene.mustRightNos = {1, 2, 3};
    return scene;
}

// What follows lunch, and when dinner is eaten.
Scene FYFG2Q::getCfgScene3() {
    Scene scene;
    // The third row starts, takes place and ends at 12:30, when lunch ends, so the clock stands
    // still for it.
    const std::vector<Plan> plans{
        {{}, {kBreakfast}, {option("s3-1")}},
        {{}, {kLunch}, {option("s3-2")}},
        {{},
         {getTime("12:30", "12:30", "12:30", "12:30")},
         {option("s3-3", "午餐后打网球", "s3-3b"), option("s3-3a", "午餐后看书"),
          option("s3-3d", "午餐后踢足球", "s3-3e")}},
        {{},
         {getTime("14:00", "13:00", "14:00", "14:30", false, voice("下午两点吃晚餐")),
          getTime("18:30", "13:00", "18:30", "19:00", false, voice("晚上六点半吃晚餐")),
          getTime("21:30", "13:00", "21:30", "22:00", false, voice("晚上九点半吃晚餐"))},
         {option("s3-4a")}},
    };
    setIdle(scene, 3);
    const std::string own = skeleton(3, "scene3");
    scene.rightAnimCfg = getAnimCfg(own, "right_feedback");
    scene.rightIdleAnimCfg = getAnimCfg(own, "right_feedback_idle");
    scene.optionAnimCfgs = optionClips(3, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {3, 1, 2}, {3, 1, 3}, {4, 1, 1}});
    scene.optionAnimCfgs.push_back(getAnimCfg(own, optionClip(4, 1, 1), 4, 2, 1));
    scene.optionAnimCfgs.push_back(getAnimCfg(own, optionClip(4, 1, 1), 4, 3, 1));
    // Tennis and football, options 1 and 3 of row 3, share one clip. Reading, option 2, is right
    // and needs none.
    scene.wrongAnimCfgs = {
        getAnimCfg(own, "step_3_time_1_option_1_error_feedback", 3, 1, 1),
        getAnimCfg(own, "step_3_time_1_option_1_error_feedback", 3, 1, 3),
        getAnimCfg(own, "step_4_time_1_option_1_error_feedback", 4, 1, 1),
        getAnimCfg(own, "step_4_time_3_option_1_error_feedback", 4, 3, 1),
    };
    scene.wrongAnimTimeBCfgs = {getAnimCfg(own, "step_4_time_3_option_1_error_feedbackb", 4, 3, 1)};
    scene.plans = plans;
    scene.rightTimeNos = {1, 1, 1, 2};
    scene.rightOptionNos = {{1}, {1}, {2}, {1}};
    scene.minRightCount = 4;
    scene.mustRightNos = {1, 2, 3, 4};
    return scene;
}

// Meals rich in fibre, and when to play football.
Scene FYFG2Q::getCfgScene4() {
    Scene scene;
    // Puts the low-fibre choice first, so the right option of each meal row is 2.
    const auto meal = [](std::string_view low, std::string_view high) {
        return std::vector{option(low, "吃不含高纤维的食物"), option(high, "吃含高纤维的食物")};
    };
    const std::vector<Plan> plans{
        {{}, {kBreakfast}, meal("s4-1", "s4-1b")},
        {{}, {kLunch}, meal("s4-2", "s4-2b")},
        {{},
         {getTime("12:30", "12:30", "12:30", "12:30", false, voice("十二点半踢足球"), true),
          getTime("15:30", "12:30", "15:30", "16:00", false, voice("三点半踢足球"))},
         {option("s3-3d", {}, "s3-3e")}},
        {{}, {getTime("18:30", "15:30", "18:30", "19:00")}, meal("s4-3", "s4-3b")},
    };
    setIdle(scene, 4);
    scene.rightAnimCfg = getAnimCfg(skeleton(4, "right_feedback"), "right_feedback");
    scene.rightIdleAnimCfg = getAnimCfg(skeleton(4, "right_feedback"), "right_feedback_ide");
    const std::string own = skeleton(4, "scene4");
    scene.optionAnimCfgs = optionClips(4, {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}, {3, 1, 1}});
    scene.optionAnimCfgs.push_back(getAnimCfg(own, optionClip(3, 1, 1), 3, 2, 1));
    for (const auto& clip : optionClips(4, {{4, 1, 1}, {4, 1, 2}})) scene.optionAnimCfgs.push_back(clip);
    // The three meals share the clip of row 1. Football needs one for time 1 only, as time 2 is
    // right; the playFeedback flag of time 1 has the option clip play before it.
    scene.wrongAnimCfgs = {
        getAnimCfg(own, "step_1_time_1_option_1_error_feedback", 1, 1, 1),
        getAnimCfg(own, "step_1_time_1_option_1_error_feedback", 2, 1, 1),
        getAnimCfg(own, "step_1_time_1_option_1_error_feedback", 4, 1, 1),
        getAnimCfg(skeleton(4, "step_3_time_1_option_1_error_feedback"), "step_3_time_1_option_1_error_feedback", 3, 1,
                   1),
    };
    scene.plans = plans;
    scene.rightTimeNos = {1, 1, 2, 1};
    scene.rightOptionNos = {{2}, {2}, {1}, {2}};
    // Football must be right, and at least one meal with it. Football at 15:30 and a high-fibre
    // breakfast win with 2 right rows, while three right meals with football at 12:30 lose in
    // spite of their 3.
    scene.minRightCount = 2;
    scene.mustRightNos = {3};
    return scene;
}

// What kind of breakfast, how much lunch, what to do in the afternoon, and dinner.
Scene FYFG2Q::getCfgScene5() {
    Scene scene;
    const std::vector<Plan> plans{
        {{}, {kBreakfast}, {option("s4-1b", "吃中式早餐"), option("s1-niunai", "吃西式早餐")}},
        {{}, {kLunch}, {option("s1-bybs", "吃好多食物"), option("s1-b", "吃适量的食物")}},
        {{},
         {getTime("15:30", "12:30", "15:30", "16:00")},
         {option("s3-3", "打网球", "s3-3b"), option("s5-ej", "听音乐", "s5-eja")}},
        {{},
         {getTime("18:30", "15:30", "18:30", "19:00")},
         {option("s1-a", "只吃糖果"), option("s1-wf", "吃适量的食物")}},
    };
    setIdle(scene, 5);
    scene.rightAnimCfg = getAnimCfg(skeleton(5, "right_feedback"), "right_feedback");
    scene.rightIdleAnimCfg = getAnimCfg(skeleton(5, "right_feedback"), "right_feedback_idle");
    scene.optionAnimCfgs =
        optionClips(5, {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}, {3, 1, 1}, {3, 1, 2}, {4, 1, 1}, {4, 1, 2}});
    // Only lunch and dinner can go wrong, as rows 1 and 3 accept both of their options, so two
    // clips are enough here.
    scene.wrongAnimCfgs = {
        getAnimCfg(skeleton(5, "step_2_feedback"), "step_2_time_1_option_1_error_feedback", 2, 1, 1),
        getAnimCfg(skeleton(5, "step_2_time_1_feedback"), "step_2_time_1_option_2_error_feedback", 4, 1, 1),
    };
    scene.plans = plans;
    scene.rightTimeNos = {1, 1, 1, 1};
    scene.rightOptionNos = {{1, 2}, {2}, {1, 2}, {2}};
    scene.minRightCount = 4;
    scene.mustRightNos = {1, 2, 3, 4};
    return scene;
}

void FYFG2Q::onTitleComplete() {
    FYFG2QTemplete::onTitleComplete();
    playGuide(1);
}

void FYFG2Q::onEvent(EUIEvent eId, const EventArgs& objs) {
    using enum EUIEvent;
    FYFG2QTemplete::onEvent(eId, objs);
    switch (eId) {
        case FYFG2QT_ON_SCENE_ANSW_RIGHT_ANIM_COMPLETE: finishGuide(); break;
        case FYFG2QT_ON_CHANGE_BTN_CLICK:
        case FYFG2QT_ON_BTN_OK_CLICK:
            // The tip goes as soon as a button is tapped; the next one waits for the end of the
            // change animation.
            if (!isFinsiGuide()) TipsManager::ins->TipsSetActive(false);
            break;
        // The cap holds the guide at its last step: index 3 gives 4, and 4 gives 4 again.
        case FYFG2QT_ON_PLAN_CHANGE_ANIM_COMPLETE: playGuide(std::min(m_curGuideIndex + 1, 4)); break;
        default: break;
    }
}

void FYFG2Q::playGuide(int step) {
    if (isFinsiGuide()) return;
    FYFG2QTemplete::playGuide(step);
    constexpr int kLunchRow = 2;
    if (step >= 1 && step <= 3) {
        // Everything is switched off first and the lunch row on again after it; the other way
        // round, the row would be off too. It takes three taps: the first uncovers option 1, and
        // the next two move on to option 3, the right one.
        scene(1).enableInput(false);
        scene(1).enablePlan(true, kLunchRow);
        pointAt("guideStep" + std::to_string(step));
    } else if (step == 4) {
        scene(1).enableInput(false);
        // Locks the row at the right option, which leaves OK as the button to tap in this scene.
        scene(1).enablePlan(false, kLunchRow);
        scene(1).enableBtnOk(true);
        pointAt("guideStep4");
    }
}

}  // namespace lumo
