#pragma once

#include <deque>

#include "book/kit/Buttons.h"
#include "book/kit/CMaskSlider.h"
#include "book/kit/GameInfoPage.h"

namespace lumo {

/// An animal behind the cover, seen from inside: a tap plays how its baby comes into the world.
class G1BackAnimal : public Tracked {
public:
    using onBtnClick = std::function<void(const std::string& name)>;

    static constexpr char ANIM_PLAY_NAME[] = "fankui";
    static constexpr char ANIM_IDLE_NAME[] = "fankui2";
    static constexpr float AUTO_CLOSE_TIME = 0.5f;

    void init(ObjectRef obj, ObjectRef animObj, const std::string& animPath, onBtnClick clickAction,
              Action onPlayComplete);
    void enableInput(bool enabled);
    /// Puts its birth scene away; a close that was still due is dropped.
    void hideAnim();
    /// Whether it has been tapped at least once.
    bool isExplored() const { return m_contObj->activeSelf(); }
    ObjectRef getClickObj() const { return m_clickBtn; }
    const std::string& getName() const { return m_animObj->name; }

private:
    void onClick();
    void onFinishAnim();
    void autoCloseAnim(int playNo);

    ObjectRef m_obj;
    ObjectRef m_clickBtn;
    ObjectRef m_contObj;
    ObjectRef m_animObj;
    SkelAnim m_sAnim;
    onBtnClick m_clickAction;
    Action m_onPlayComplete;
    /// Counts the taps, so that the close of an earlier one leaves a later one alone.
    int m_playNo = 0;
};

/// Animals in a landscape, and behind a cover the same animals seen from inside, with their babies growing in the
/// mother or in an egg. Every birth has to be watched once.
class CAG1I : public GameInfoPage {
public:
    static constexpr char ANIM_STR_PRE[] = "anim";
    static constexpr char fishName[] = "animFish";
    static constexpr char ANIM_PREFIX[] = "anim/game/CA/G1I/nor/";
    static constexpr char BACK_ANIM_PREFIX[] = "anim/game/CA/G1I/back/";
    static constexpr char ENV_SOUND_PATH[] = "audio/game/CA/G1I/1、CA_通用森林海岛环境音";
    static constexpr int GUIDE_MONKEY_FRONT_INDEX = 1;
    static constexpr int GUIDE_MONKEY_BACK_INDEX = 0;

    void onInit(ObjectRef root) override;
    void onTitleComplete() override;
    void onFocus() override;
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_CA02; }
    void enableInput(bool enabled, bool includeTS) override;
    void playGuide(int step) override;
    const BaseCfgModel& getCfgModel() const override;

    static std::string getAnimPath(std::string_view name);
    static std::string expAnimPath(std::string_view name);
    static bool isFish(std::string_view name);

private:
    void initFrontLayer();
    void initBackLayer();
    void addFront(const std::string& animObjName, const std::string& animPath, const std::string& clickBtnObjName,
                  const std::string& idleName, const std::string& playName);
    void addBack(ObjectRef obj);
    void clearBackAnim();
    void onFrontAnimalClicked(ClickAnim& ca, const std::string& name, SkelAnim& sa);
    void onBackAnimalClicked(const std::string& name);
    void onBackAnimalPlayComplete();
    void onSliderValueChanged();

    std::deque<ClickAnim> m_frontAnimList;
    std::vector<ClickAnim*> m_fishs;
    std::deque<G1BackAnimal> m_backAnimList;
    CMaskSlider m_maskSlider;
    ObjectRef m_guideSliderStartObj;
    ObjectRef m_guideSliderEndObj;
    ObjectRef m_imgBackBg;
    bool m_oldEnableState = false;
    mutable BaseCfgModel m_cfgModel;
};

}  // namespace lumo
