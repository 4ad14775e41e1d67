#pragma once

#include <deque>

#include "book/kit/CMaskSlider.h"
#include "book/kit/DragComp.h"
#include "book/kit/GameQuizPage.h"
#include "engine/anim/Tween.h"

namespace lumo {

/// A zone where mothers give birth: one for those born live, one for those hatched from eggs.
class G1QVO : public Tracked {
public:
    /// `obj` holds "bg", the zone's picture, and "animCont", with a child for each birth.
    void init(ObjectRef obj, std::vector<std::string> animPathList, std::string clickSoundPath);
    /// The zone's picture gives way to birth `index`, and comes back when it has played.
    void playAnim(int index, Action onComplete);
    void playShake();
    /// Dims the zone while the cover moves, when it takes no mother.
    void setMaskEnable(bool enabled);
    void enableInput(bool enabled);
    /// Back to its picture and its size, with no birth showing.
    void refresh();
    ObjectRef getObj() const { return m_obj; }

private:
    void onClick();

    ObjectRef m_obj;
    ObjectRef m_objBg;
    ObjectRef m_animCont;
    std::deque<SkelAnim> m_saList;
    std::string m_clickSoundPath;
    std::vector<std::string> m_animPathList;
};

/// One mother in her car. She is dragged by a handle that the pointer carries, and her picture follows it.
class G1QQuseElem : public Tracked {
public:
    static constexpr float TO_ORG_ANIM_TIME = 0.5f;
    static constexpr float SCALE_SMALL_SIZE = 0.7f;
    static constexpr float SCALE_SMALL_SIZE_TIME = 0.3f;

    void init(int index, ObjectRef obj, ObjectRef uiLayer, onQuseElemEvent onDrag, onQuseElemEvent onEndDrag);
    void refresh();
    void enableInput(bool enabled);
    void toOrgPos();
    void playScaleSmalAnim(Action onComplete);

private:
    void onBeginDrag(const PointerEvent& event);
    void onDrag(const PointerEvent& event);
    void onEndDrag(const PointerEvent& event);

    int m_index = 0;
    ObjectRef m_obj;
    ObjectRef m_imgDrag;
    ObjectRef m_animAnimal;
    Ref<DragComp> m_dc;
    ObjectRef m_uiLayer;
    ObjectRef m_animParent;
    onQuseElemEvent m_onDrag;
    onQuseElemEvent m_onEndDrag;
    Vec2 m_org{0, 0};
    Tween m_moveAnimal;
    Tween m_moveDrag;
    Tween m_shrink;
};

/// The train of mothers, and where each of them is dropped.
class G1QQues : public Tracked {
public:
    struct G1QQuseElemModel {
        int index = 0;
        float destX = 0;
        std::string backImgPath;
        std::string backAnimPath;
        std::string backAnimName;
        float y = 0;
        bool vivi = false;
    };

    static constexpr float TRAIN_BG_DEST_X = 998;
    static constexpr float ONCE_TRAIN_MOVE_TIME = 2;
    static constexpr float VIOV_IN_SCALE = 1.05f;
    static constexpr float VIOV_IN_SCALE_TIME = 0.2f;
    static constexpr char TRAIN_SOUND[] = "audio/game/CA/G1Q/16、CA_火车";

    void init(ObjectRef obj, ObjectRef uiLayer, const std::vector<G1QQuseElemModel>& elemModels, G1QVO& vi, G1QVO& ov,
              Action onFinishQuse, Action onAnswerRight);
    /// The train brings mother `getCurIndex()`, with input locked.
    void next(Action onComplete);
    void refresh();
    /// Only the mother in view can be dragged.
    void enableInput(bool enabled);
    int getCurIndex() const { return m_curIndex; }
    bool isFinished() const { return m_curIndex >= std::ssize(m_elemModels); }

private:
    void onDragElem(int index, const PointerEvent& event);
    void onEndDragElem(int index, const PointerEvent& event);
    void toNorVi();
    void toNorOv();
    void onScaleFrameComplete(int index, bool inVi, bool inOv);
    void onScaleAnimalComplete(int index, bool inVi, bool inOv);
    void onPlayViOvComplete();
    void applyInput();
    void releaseDrop();

    int m_curIndex = 0;
    int m_curViIndex = 0;
    int m_curOvIndex = 0;
    std::vector<G1QQuseElemModel> m_elemModels;
    std::deque<G1QQuseElem> m_elems;
    ObjectRef m_obj;
    ObjectRef m_trainCont;
    ObjectRef m_objTrainBg;
    float m_trainBgBx = 0;
    ObjectRef m_viObj;
    ObjectRef m_ovObj;
    bool m_inVi = false;
    bool m_inOv = false;
    G1QVO* m_vi = nullptr;
    G1QVO* m_ov = nullptr;
    Action m_onFinishQuse;
    Action m_onAnswerRight;
    InputHandle m_inputHandle;
    /// Held from a drop until its birth or its way back begins.
    InputHandle m_dropHandle;
    bool m_inputEnabled = true;
    Tween m_trainMove;
    Tween m_bgMove;
    Tween m_viScale;
    Tween m_ovScale;
};

/// Mothers come by train. The child looks inside each under a cover and drags her to the zone where her baby is born.
class CAG1Q : public GameQuizPageNo1 {
public:
    static constexpr char VIVI_CLICK_SOUND[] = "audio/game/CA/G1Q/胎生动物区";
    static constexpr char VOIP_CLICK_SOUND[] = "audio/game/CA/G1Q/卵生动物区";
    static constexpr char GUIDE_STEP_1_SOUND[] = "audio/game/CA/G1Q/滑动拉扣观察宝宝的样子";
    static constexpr char GUIDE_STEP_2_SOUND[] =
        "audio/game/CA/G1Q/长颈鹿妈妈肚子里有一只小长颈鹿 判断长颈鹿是胎生动物";
    static constexpr char GUIDE_STEP_3_SOUND[] = "audio/game/CA/G1Q/回到操作区域";
    static constexpr char GUIDE_STEP_4_SOUND[] = "audio/game/CA/G1Q/把长颈鹿拖拽到胎生动物区域";

    void onInit(ObjectRef root) override;
    void onTitleComplete() override;
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_CA03; }
    void enableInput(bool enabled, bool includeTS) override;
    void playGuide(int step) override;
    const BaseCfgModel& getCfgModel() const override;

protected:
    void onRefresh() override;

private:
    void initViviAnims();
    void initVoipAnims();
    void initSlider();
    void initQuseModels();
    void refreshBack();
    void onSliderValueChanged();
    void onFinishQuse();
    void onAnswerRight();
    void onGuideStep2SoundComplete();

    G1QVO m_vivipationObj;
    G1QVO m_oviparousObj;
    G1QQues m_quesObj;
    CMaskSlider m_maskSlider;
    ObjectRef m_guideSliderStartObj;
    ObjectRef m_guideSliderEndObj;
    ObjectRef m_guideDragStart;
    ObjectRef m_guideDragEnd;
    ObjectRef m_backAnimCont;
    ObjectRef m_backImgCont;
    SkelAnim m_backAnim;
    std::vector<std::string> m_viviAnimPathList;
    std::vector<std::string> m_voipAnimPathList;
    std::vector<G1QQues::G1QQuseElemModel> m_models;
    bool m_oldEnableState = false;
    mutable BaseCfgModel m_cfgModel;
};

}  // namespace lumo
