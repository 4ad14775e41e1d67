/*
 * Models a page as a tree of owners: the page holds scenes, a scene holds its title card and
 * animals, and an animal holds its skeleton and bubble. Callbacks set at init carry taps and clip
 * ends upwards, while input, states and bubble animation are switched downwards. Progress lives in
 * one flag per animal, from which the scene and the page work out whether they are finished.
 */
#pragma once

#include <deque>

#include "book/kit/Buttons.h"
#include "book/kit/GameInfoPage.h"
#include "book/kit/Kit.h"

namespace lumo {

/// A newborn that gets hungry, asks for its food in a bubble, and is fed when the bubble is tapped.
class G2ISceneAnimal : public Tracked {
public:
    // The three steps are waiting, asking and fed. setState() stores NONE and MAX like the others,
    // but plays nothing for them.
    enum SCENE_ANIMAL_STATE {
        SCENE_ANIMAL_STATE_NONE,
        SCENE_ANIMAL_STATE_IDLE_STEP_1,
        SCENE_ANIMAL_STATE_IDLE_STEP_2,
        SCENE_ANIMAL_STATE_IDLE_STEP_3,
        SCENE_ANIMAL_STATE_MAX,
    };

    // In steps 2 and 3 a front action plays once and then hands over to the idle clip of the same
    // step, which loops. Step 1 has just its loop.
    static constexpr char ANIM_IDLE_STEP_1_NAME[] = "daiji";
    static constexpr char ANIM_STEP_2_FRONT_ACTION_NAME[] = "fankui1";
    static constexpr char ANIM_IDLE_STEP_2_NAME[] = "fankui2";
    static constexpr char ANIM_STEP_3_FRONT_ACTION_NAME[] = "fankui3";
    static constexpr char ANIM_IDLE_STEP_3_NAME[] = "fankui4";

    void init(ObjectRef obj, const std::string& animPath, const QuseAnswTipsBtn::QATipsBtnParams& param,
              Action onQuseClick, Action onAnswPlayComplete);
    // Doesn't compare with the current state, so setting the same state again restarts its clip.
    void setState(SCENE_ANIMAL_STATE state);
    // True from the first tap on the question, and no later state clears it.
    bool isFinish() const { return m_finish; }
    void enableInput(bool enabled) { m_btnQa.enableInput(enabled); }
    void stopTipsBtnAnim() { m_btnQa.stopAnim(); }
    void resumeTipsBtnAnim() { m_btnQa.resumeAnim(); }

private:
    void onStep2FrontAnimPlayComplete();
    void onStep3FrontAnimPlayComplete();
    void onLocalQuseClick();
    void onLocalAnswClick();

    ObjectRef m_obj;
    ObjectRef m_animAnimal;
    SkelAnim m_saAnimal;
    QuseAnswTipsBtn m_btnQa;
    SCENE_ANIMAL_STATE m_state = SCENE_ANIMAL_STATE_NONE;
    bool m_finish = false;
    Action m_onAnswPlayComplete;
    Action m_onQuseClick;
};

/// One scene of newborns, opened by its title card.
class G2IScene : public Tracked {
public:
    // `objName` is looked up below the scene's own object, so two scenes can use the same names.
    struct G2ISceneParam {
        std::string objName;
        std::string animalAnimPath;
        QuseAnswTipsBtn::QATipsBtnParams qaParam;
    };

    void init(ObjectRef obj, int sceneNo, std::function<void(int)> onTCClick, Action onQuseClick,
              Action onAnswPlayComplete, std::string titleCardClickSoundPath, const std::vector<G2ISceneParam>& params);
    void setState(G2ISceneAnimal::SCENE_ANIMAL_STATE state);
    void playOpenTitle();
    void setTitleCardState(TitleCardBtn::TITLE_CARD_STATE state) { m_titleCard.setState(state); }
    void enableTitleCard(bool enabled) { m_titleCard.enableInput(enabled); }
    /// Every bubble gets `enabled`, except the baby `expIndex`, which gets the opposite.
    void enableInputQATipsBtn(bool enabled, int expIndex);
    void stopTipsBtnAnim();
    void resumeTipsBtnAnim();
    // A scene without animals counts as finished, since 0 equals 0.
    bool isFinish() const { return getFinishCount() == std::ssize(m_sceneAnimalList); }
    int getFinishCount() const;

private:
    void addSceneAnimal(const std::string& objName, const std::string& animalAnimPath,
                        const QuseAnswTipsBtn::QATipsBtnParams& qaParam);
    void onTitleCardClick();

    ObjectRef m_obj;
    int m_sceneNo = 0;
    TitleCardBtn m_titleCard;
    std::string m_titleCardSoundPath;
    // The bubbles' callbacks hold the address of their animal. A deque leaves its elements in
    // place when one is added at the end; a vector could move them.
    std::deque<G2ISceneAnimal> m_sceneAnimalList;
    Action m_onAnswPlayComplete;
    Action m_onQuseClick;
    std::function<void(int)> m_onTCClick;
};

/// Babies born live and babies hatched from eggs, and what each of them eats. Every baby has to be fed once.
class CAG2I : public GameInfoPage {
public:
    // Numbers from 1, handed back by the title card to choose the background sound. They are not
    // indexes into m_sceneList, where scene 1 is element 0.
    enum SCENE_NO { SCENE_NO_1 = 1, SCENE_NO_2 = 2 };

    static constexpr float ANIM_OPEN_TIME = 2.0f;
    // Counted from the tap on a title card, so it has to leave time for the hunger clip and the
    // opening of the bubble that step 2 points to.
    static constexpr float GUIDE_STEP_2_DELAY = 3.5f;
    static constexpr float GAME_OVER_DELAY = 1;
    static constexpr char ANIM_QUSE_OPEN_NAME[] = "quse_open";
    static constexpr char ANIM_QUSE_IDLE_NAME[] = "quse_idle";
    static constexpr char ANIM_ANSW_OPEN_NAME[] = "answ_open";
    static constexpr char ANIM_ANSW_IDLE_NAME[] = "answ_idle";
    static constexpr char QA_MILK_ANIM_PATH[] = "anim/game/CA/G2I/G2i_ui_nai/wenhaoui_SkeletonData";
    static constexpr char QA_WORM_ANIM_PATH[] = "anim/game/CA/G2I/G2i_ui_congzi/wenhaoui_SkeletonData";
    static constexpr char QA_SHRIMP_ANIM_PATH[] = "anim/game/CA/G2I/G2i_ui_xia/wenhaoui_SkeletonData";
    static constexpr char SCENE_1_TITLE_CARD_SOUND_PATH[] = "audio/game/CA/G2I/胎生宝宝肚子饿了";
    static constexpr char SCENE_2_TITLE_CARD_SOUND_PATH[] = "audio/game/CA/G2I/卵生宝宝肚子饿了";
    // A pointer, because a char array can be initialised from a literal but not from another named
    // constant.
    static constexpr const char* SCENE_1_SOUND_PATH = Kit::kBrookLoop;
    static constexpr char SCENE_2_SOUND_PATH[] = "audio/game/CA/G2I/24、CA_通用乡村河流环境声音";

    void onInit(ObjectRef root) override;
    void onTitleComplete() override;
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_CA04; }
    void enableInput(bool enabled, bool includeTS) override;
    void playGuide(int step) override;
    const BaseCfgModel& getCfgModel() const override;

private:
    void addScene();
    void addScene(int sceneNo, const std::string& objName, const std::string& soundPath,
                  const std::vector<G2IScene::G2ISceneParam>& paramList);
    bool isFinish() const;
    void onTilteCardClick(int sceneNo);
    void onQuseClick();
    void onAnswPlayComplete();
    void gameOver();

    // A deque for the same reason as the animals: the title card's callback holds the address of
    // its scene.
    std::deque<G2IScene> m_sceneList;
    ObjectRef m_guideStep1PosObj;
    ObjectRef m_guideStep2PosObj;
    // Holds the input lock from the last feeding until gameOver().
    InputHandle m_inputHandle;
    bool m_ending = false;
    // Mutable because the const getCfgModel() fills it and returns a reference to it.
    mutable BaseCfgModel m_cfgModel;
};

}  // namespace lumo
