/*
 * Runs a page with two layers of animals, one in front and one that a sliding cover reveals.
 * onInit fills both layers from the children of the scene, and the name of each child selects its
 * skeleton and, in front, its button. A tap on a back animal reports to the page first, which puts
 * the open birth scenes away, and then plays its own scene. The slider callback locks the rest of
 * the page while the cover is in motion. Until the guide is finished, taps and slider positions
 * also move it from step to step.
 */
#include "topics/ca/CAG1I.h"

#include <algorithm>
#include <array>
#include <utility>

#include "book/kit/Kit.h"
#include "core/app/TimerMgr.h"
#include "core/guide/TipsManager.h"
#include "core/ui/UITools.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

/// Children of the landscape that only dress it.
constexpr std::array<std::string_view, 10> kDecorations{"Grass1", "Grass2", "Grass3", "Grass4", "Grass5",
                                                        "Tree1",  "Tree2",  "Yun1",   "Yun2",   "Sun"};

// Keyed by the full object name, "anim" included, because getAnimPath is given the name
// unstripped. The five fish objects share one skeleton.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kFrontSkeletons{{
    {"animButterfly", "gli-hudie/hudie_SkeletonData"},
    {"animChicken", "gli-ji/ji_SkeletonData"},
    {"animElephant", "gli-daxiang/01-daxiang_SkeletonData"},
    {"animTortoise", "gli-haigui/haigui_SkeletonData"},
    {"animSeaDog", "gli-haibao/haibao -2_SkeletonData"},
    {"animFish1", "gli-yu/yuqun_SkeletonData"},
    {"animFish2", "gli-yu/yuqun_SkeletonData"},
    {"animFish3", "gli-yu/yuqun_SkeletonData"},
    {"animFish4", "gli-yu/yuqun_SkeletonData"},
    {"animFish5", "gli-yu/yuqun_SkeletonData"},
    {"animBat", "gli-bianfu/bianfu_SkeletonData"},
    {"animMonkey", "gli-houzi/houzi_SkeletonData"},
    {"animSpider", "gli-zhizhu/zhizhu_SkeletonData"},
    {"animDolphin", "gli-haitun/haitun_SkeletonData"},
    {"animBird", "gli-niao/niao_SkeletonData"},
    {"animSheep", "gli-yang/yang_SkeletonData"},
    {"animSnake", "gli-she/she_SkeletonData"},
    {"animWhale", "gli-jingyu/jingyu_SkeletonData"},
}};

// Keyed by the names of the children of "backAnimals". The paths can't be derived from the names:
// "monkey" leads to honzi2 and "chicken" to jidan2, so a new animal needs its own row.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kBackSkeletons{{
    {"butterfly", "gli-hudie2/hudie2_SkeletonData"},
    {"sheep", "gli-yang2/yang2_SkeletonData"},
    {"dolphin", "gli-haitun2/haitun2_SkeletonData"},
    {"whale", "gli-jingyu2/jingyu2_SkeletonData"},
    {"spider", "gli-zhizhu2/zhizhu2_SkeletonData"},
    {"tortoise", "gli-haigui2/haigui2_SkeletonData"},
    {"monkey", "gli-houzi2/honzi2_SkeletonData"},
    {"bat", "gli-bianfu2/bianfu2_SkeletonData"},
    {"seaDog", "gli-haibao2/haibao2_SkeletonData"},
    {"bird", "gli-niao2/niao2_SkeletonData"},
    {"fish", "gli-yu2/yu2_SkeletonData"},
    {"snake", "gli-she2/she2_SkeletonData"},
    {"elephant", "gli-daxiang2/daxiang2_SkeletonData"},
    {"chicken", "gli-ji2/jidan2_SkeletonData"},
}};

// Joins the prefix and the path of the matching row. For "animBird" that gives
// "anim/game/CA/G1I/nor/gli-niao/niao_SkeletonData". A name without a row gives the bare prefix
// and raises no error here.
template <std::size_t N>
std::string lookUp(const std::array<std::pair<std::string_view, std::string_view>, N>& table, std::string_view prefix,
                   std::string_view name) {
    std::string path(prefix);
    const auto row = ranges::find(table, name, &std::pair<std::string_view, std::string_view>::first);
    if (row != table.end()) path += row->second;
    return path;
}

}  // namespace

// Must run on the object in its final place, since the tap handler keeps its address. The content
// starts hidden because isExplored reads that very flag.
void G1BackAnimal::init(ObjectRef obj, ObjectRef animObj, const std::string& animPath, onBtnClick clickAction,
                        Action onPlayComplete) {
    m_obj = obj;
    m_clickBtn = UITools::FindObjectInChild(obj, "btnArea");
    m_contObj = UITools::FindObjectInChild(obj, "content");
    m_animObj = animObj;
    m_clickAction = std::move(clickAction);
    m_onPlayComplete = std::move(onPlayComplete);
    m_sAnim.initFlash(animObj, animPath);
    m_contObj->setActive(false);
    UITools::TriggerAddAction(m_clickBtn, [this] { onClick(); });
}

void G1BackAnimal::enableInput(bool enabled) {
    UITools::enableInput(m_clickBtn, enabled);
}

void G1BackAnimal::hideAnim() {
    // A close that is still waiting holds the old number, so it will no longer match in
    // autoCloseAnim.
    ++m_playNo;
    m_sAnim.setActive(false);
}

// The page's callback runs hideAnim on all back animals, this one included, so the scene has to be
// started after it. The content shown here stays on and marks the animal as explored.
void G1BackAnimal::onClick() {
    ++m_playNo;
    m_contObj->setActive(true);
    if (m_clickAction) m_clickAction(getName());
    m_animObj->setAsLastSibling();
    m_sAnim.play(ANIM_PLAY_NAME, [this] { onFinishAnim(); });
}

// Loops the idle animation for the half second until the close. The number is copied now: a first
// tap raises it to 1 and the page's clearing to 2, so the close carries 2. Another tap in that
// time makes it 4, and the old close does nothing.
void G1BackAnimal::onFinishAnim() {
    m_sAnim.playLoop(ANIM_IDLE_NAME);
    if (m_onPlayComplete) m_onPlayComplete();
    Kit::after(this, AUTO_CLOSE_TIME, [this, playNo = m_playNo] { autoCloseAnim(playNo); });
}

void G1BackAnimal::autoCloseAnim(int playNo) {
    if (playNo == m_playNo) m_sAnim.setActive(false);
}

const BaseCfgModel& CAG1I::getCfgModel() const {
    m_cfgModel = PagePaths{"CA", "G1I"}.cfg("胎生动物和卵生动物");
    // Checked with the record, so that the book can read the animals ahead of the page.
    for (const auto& [object, path] : kFrontSkeletons) {
        // Builds the same string as lookUp, so what is checked here is what the page will load.
        baked(AssetKind::Skeleton, std::string(ANIM_PREFIX).append(path));
    }
    for (const auto& [object, path] : kBackSkeletons) {
        baked(AssetKind::Skeleton, std::string(BACK_ANIM_PREFIX).append(path));
    }
    return m_cfgModel;
}

// Expects the whole object name, such as "animSnake", not the short form used for buttons.
std::string CAG1I::getAnimPath(std::string_view name) {
    return lookUp(kFrontSkeletons, ANIM_PREFIX, name);
}

std::string CAG1I::expAnimPath(std::string_view name) {
    return lookUp(kBackSkeletons, BACK_ANIM_PREFIX, name);
}

bool CAG1I::isFish(std::string_view name) {
    return name.size() >= 8 && name.starts_with(fishName);
}

// m_imgBackBg has to be found before initBackLayer, because addBack looks up the birth scenes
// beneath it. A tap on that background puts the open scenes away.
void CAG1I::onInit(ObjectRef root) {
    GameInfoPage::onInit(root);
    const ObjectRef slider = find("slider");
    m_guideSliderStartObj = find("guideSliderStart");
    m_guideSliderEndObj = find("guideSliderEnd");
    m_imgBackBg = find("imgBackBg");
    UITools::TriggerAddAction(m_imgBackBg, [this] { clearBackAnim(); });
    m_maskSlider.init(
        slider, find("norMask"), find("imgNorBg"), [this] { onSliderValueChanged(); }, true);
    initFrontLayer();
    initBackLayer();
}

// Strips the four letters of "anim" to get the short name: "animBat" gives "Bat" and the button
// "btnBat", while "animSun" gives "Sun" and is skipped as decoration. The order of the children
// sets the order of m_frontAnimList, on which the guide's index depends.
void CAG1I::initFrontLayer() {
    const std::string_view prefix = ANIM_STR_PRE;
    for (const ObjectRef& child : find("frontAnimals")->children()) {
        const std::string& name = child->name;
        const std::string shortName = name.size() > prefix.size() ? name.substr(prefix.size()) : "";
        if (ranges::find(kDecorations, shortName) != kDecorations.end()) continue;
        addFront(name, getAnimPath(name), "btn" + shortName, "daiji", "fankui");
    }
}

void CAG1I::addFront(const std::string& animObjName, const std::string& animPath, const std::string& clickBtnObjName,
                     const std::string& idleName, const std::string& playName) {
    if (!animObjName.starts_with(ANIM_STR_PRE)) return;
    const bool fish = isFish(animObjName);
    // The list is a deque, so adding at its end leaves earlier elements where they are. The
    // pointers in m_fishs rely on that.
    ClickAnim& anim = m_frontAnimList.emplace_back();
    anim.init(
        find(animObjName), animPath, find(clickBtnObjName), idleName, playName,
        [this](ClickAnim& ca, const std::string& name, SkelAnim& sa) { onFrontAnimalClicked(ca, name, sa); }, !fish);
    // Fish were given false as the last argument above; onFrontAnimalClicked starts the click
    // animation for the whole shoal.
    if (fish) m_fishs.push_back(&anim);
}

void CAG1I::initBackLayer() {
    for (const ObjectRef& child : find("backAnimals")->children()) addBack(child);
}

// One name ties three things together: for "monkey" the tap object, the scene "anim/monkey" under
// the back background, and the row in kBackSkeletons.
void CAG1I::addBack(ObjectRef obj) {
    m_backAnimList.emplace_back().init(
        obj, m_imgBackBg->find("anim/" + obj->name), expAnimPath(obj->name),
        [this](const std::string& name) { onBackAnimalClicked(name); }, [this] { onBackAnimalPlayComplete(); });
}

void CAG1I::clearBackAnim() {
    for (G1BackAnimal& animal : m_backAnimList) animal.hideAnim();
}

void CAG1I::onTitleComplete() {
    GameInfoPage::onTitleComplete();
    playGuide(1);
}

void CAG1I::onFocus() {
    GameInfoPage::onFocus();
    playEnvBgMusic(ENV_SOUND_PATH);
}

// One tapped fish sets off all of them. While the guide runs, the tip is hidden and step 2 waits
// until the tapped animal's click animation has had time to end.
void CAG1I::onFrontAnimalClicked(ClickAnim& ca, const std::string& name, SkelAnim& sa) {
    if (isFish(name)) {
        for (ClickAnim* fish : m_fishs) fish->playClickAnim();
    }
    if (isFinsiGuide()) return;
    TipsManager::ins->TipsSetActive(false);
    Kit::after(this, sa.getAnimDuration(ca.getClickAnimName()), [this] { playGuide(2); });
}

void CAG1I::onBackAnimalClicked(const std::string& /*name*/) {
    finishGuide();
    clearBackAnim();
}

// An animal counts as explored from its tap, but the check is made when a birth scene ends, so the
// closing part doesn't cut in at the last tap.
void CAG1I::onBackAnimalPlayComplete() {
    if (ranges::all_of(m_backAnimList, &G1BackAnimal::isExplored)) playYeYi();
}

// While the cover is between its ends, nothing but the cover reacts; the back animals' scenes are put away.
void CAG1I::onSliderValueChanged() {
    const float value = m_maskSlider.getSliderValue();
    if (value > 0 && value < 1 && m_oldEnableState) {
        enableInput(false, !isFinsiGuide());
        // enableInput(false) has just switched the slider off too. Without this line the child
        // could not move the cover on to either end.
        m_maskSlider.enableInput(true);
        clearBackAnim();
        return;
    }
    if (value >= 1) playGuide(3);
    m_oldEnableState = true;
    // While the guide runs, the rest stays locked and playGuide enables just the control its step
    // needs.
    if (isFinsiGuide()) enableInput(true, true);
}

void CAG1I::enableInput(bool enabled, bool includeTS) {
    GameInfoPage::enableInput(enabled, includeTS);
    for (ClickAnim& animal : m_frontAnimList) animal.enableInput(enabled);
    for (G1BackAnimal& animal : m_backAnimList) animal.enableInput(enabled);
    m_maskSlider.enableInput(enabled);
}

// The steps may come in any order: each is what the child is to do next, from where the child is.
void CAG1I::playGuide(int step) {
    if (isFinsiGuide()) return;
    GameInfoPage::playGuide(step);
    switch (step) {
        case 1: {
            // The index counts added animals, not children: decorations are left out. Reordering
            // the scene's animals can point the guide at another one.
            ClickAnim& monkey = m_frontAnimList[GUIDE_MONKEY_FRONT_INDEX];
            monkey.enableInput(true);
            TipsManager::ins->TipsClickAction(monkey.getClickObj()->position());
            break;
        }
        case 2:
            m_maskSlider.enableInput(true);
            TipsManager::ins->TipsSliderActionNew(m_guideSliderStartObj->position(), m_guideSliderEndObj->position());
            break;
        case 3: {
            G1BackAnimal& monkey = m_backAnimList[GUIDE_MONKEY_BACK_INDEX];
            // The moving cover has disabled the back animals, so the one the tip points at must be
            // enabled again here.
            monkey.enableInput(true);
            TipsManager::ins->TipsClickAction(monkey.getClickObj()->position());
            break;
        }
        default: break;
    }
}

}  // namespace lumo
