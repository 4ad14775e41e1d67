/*
 * Supplies the playable pages of one topic. Each class fills its template's model with asset paths
 * and puzzle data, and lays a guided first run over the template's events. In onEvent the template
 * acts first and the guide moves after it; playGuide asks enterGuideStep whether the step may
 * begin, then opens the control it needs and points at it. Two pages also lock input while a voice
 * line plays, and give the lock back once the next step is set up. umPages hands the classes to
 * the book.
 */
#include "topics/um/UMPages.h"

#include "book/kit/TopicIntro.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "topics/um/UMG1ITemplete.h"
#include "topics/um/UMG1QTemplete.h"
#include "topics/um/UMG2ITemplete.h"
#include "topics/um/UMG2QTemplete.h"

namespace lumo {
namespace {

using enum EUIEvent;

// Has to be constexpr, because umPages passes it as a template argument.
constexpr TopicIntro kIntro{.family = "UM"};

/// The trait mixer. The guide leads through the first child: hair, eyes, skin, OK, and then hair again.
class UMG1I : public UMG1ITemplete {
    static constexpr char GUIDE_SOUND_PATH[] = "audio/game/UM/G1I/尝试多点击几次 切换不同的组合试试吧";

    TipsEventType getGuideType() const override { return TipsEventType::GameLife_UM02; }

    const UMG1ICfgModel& getCfgModel() const override {
        constexpr PagePaths at{"UM", "G1I"};
        // Built on the first call and kept for the rest of the run, so the reference returned
        // stays valid and later calls cost nothing.
        static const UMG1ICfgModel cfg = [&] {
            UMG1ICfgModel model{at.cfg("遗传基因与特征")};
            model.animChildPath = at.anim("child");
            model.animScenePath = at.anim("scene");
            model.animCelebratePath = at.anim("celebrate");
            model.animBtnHairPath = at.anim("hair");
            model.animBtnSkinPath = at.anim("skin");
            model.animBtnEyePath = at.anim("eye");
            model.animBtnOkPath = at.anim("birth");
            model.hairList = {at.image("comp/htf"), at.image("comp/hstf")};
            model.skinList = {at.image("comp/hs"), at.image("comp/bs"), at.image("comp/rs")};
            model.eyeList = {at.image("comp/hseyj"), at.image("comp/lsyj")};
            // Each trait has as many sounds as pictures: two for hair, three for skin, two for
            // eyes. Extend both lists together.
            model.hairSoundList = {at.audio("黑色头发"), at.audio("金色头发")};
            model.skinSoundList = {at.audio("黑色皮肤"), at.audio("白色皮肤"), at.audio("黄色皮肤")};
            model.eyeSoundList = {at.audio("黑色眼睛"), at.audio("蓝色眼睛")};
            return model;
        }();
        return cfg;
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        UMG1ITemplete::onEvent(eId, objs);
        switch (eId) {
            case UMG1IT_ON_ACTIVE_ANIM_COMPLETE: playGuide(1); break;
            case UMG1IT_ON_BTN_HAIR_CLICK:
                // Hair is the target of steps 1 and 5, so the step reached tells the two clicks
                // apart: at 5 the guide is over, otherwise it goes on to the eyes.
                if (m_curGuideIndex == 5) {
                    finishGuide();
                } else {
                    playGuide(2);
                }
                // Hidden only once the guide is over. During it, playGuide(2) has just aimed the
                // tip at the eye button, and hiding it here would undo that.
                if (isFinsiGuide()) TipsManager::ins->TipsSetActive(false);
                break;
            case UMG1IT_ON_BTN_SKIN_CLICK:
            case UMG1IT_ON_BTN_EYE_CLICK:
                TipsManager::ins->TipsSetActive(false);
                // Input stays locked while the trait is spoken. The lock is taken only during the
                // guide, because afterTraitSpoken returns early once the guide is finished and
                // would not give it back.
                if (!isFinsiGuide()) holdInput();
                break;
            case UMG1IT_ON_BTN_OK_CLICK: TipsManager::ins->TipsSetActive(false); break;
            // The sound that ends names the next step: after the eyes comes 3, the skin button,
            // and after the skin comes 4, the OK button.
            case UMG1IT_ON_BTN_SKIN_CLICK_SOUND_COMPLETE: afterTraitSpoken(4); break;
            case UMG1IT_ON_BTN_EYE_CLICK_SOUND_COMPLETE: afterTraitSpoken(3); break;
            case UMG1IT_ON_FEEDBACK_ANIM_COMPLETE: playGuide(5); break;
            default: break;
        }
    }

    /// Until the guide's next step: a lock that is already held is handed back first, so none is left behind.
    void holdInput() {
        GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
        m_inputHandle = GameApp::getInstance()->disableInput(this);
    }

    void afterTraitSpoken(int step) {
        if (isFinsiGuide()) return;
        // The next step is set up before input returns, so the child can't tap in between.
        playGuide(step);
        GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
    }

    void playGuide(int step) override {
        // The events that lead here come again in later play, so a step that enterGuideStep turns
        // down must leave tips and buttons alone.
        if (!enterGuideStep(step)) return;
        TipsManager::ins->TipsSetActive(true);
        // One row for each step, pairing the button to open with the marker to point at. The last
        // row repeats the first, as the guide ends on the hair button.
        static constexpr std::array<std::pair<UMG1IBtn UMG1I::*, const char*>, 5> kSteps{{
            {&UMG1I::m_btnHair, "guideStep1"},
            {&UMG1I::m_btnEye, "guideStep2"},
            {&UMG1I::m_btnSkin, "guideStep3"},
            {&UMG1I::m_btnOk, "guideStep4"},
            {&UMG1I::m_btnHair, "guideStep1"},
        }};
        // Steps count from 1: step 3 reads row 2, the skin button with guideStep3. A step outside
        // 1 to 5 makes at() throw.
        const auto& [button, marker] = kSteps.at(step - 1);
        (this->*button).enableInput(true);
        if (step == 5) AAudioMgr::getInstance().playSound(GUIDE_SOUND_PATH);
        pointAt(marker);
    }

    // The lock held while a trait is spoken; exchanged for an empty handle when it is given back.
    InputHandle m_inputHandle;
};

/// The photo studio. The guide shows the right arrow, and then the print button.
class UMG1Q : public UMG1QTemplete {
    static constexpr char GUIDE_SOUND_STEP_1_PATH[] = "audio/game/UM/G1Q/点击这里切换照片";
    static constexpr char GUIDE_SOUND_STEP_2_PATH[] = "audio/game/UM/G1Q/选择正确得按键";

    TipsEventType getGuideType() const override { return TipsEventType::GameLife_UM03; }
    int getTopicGamePageIndex() const override { return kFirstQuiz; }

    static UMG1QCfgModel::Photo getPhotoCfg(int no, std::string_view path) {
        // Photo 3 under "image/game/UM/G1Q/photo/" becomes "image/game/UM/G1Q/photo/xh3".
        return {no, baked(AssetKind::Picture, std::string(path) + "xh" + std::to_string(no))};
    }

    const UMG1QCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"UM", "G1Q"};
        static const UMG1QCfgModel cfg = [&] {
            UMG1QCfgModel model{at.cfg("为客户打印出他们孩子的照片吧")};
            const std::string photo = "image/game/UM/G1Q/photo/";
            // Turns a row of photo numbers into photos, keeping their order.
            const auto carousel = [&](std::initializer_list<int> photos) {
                std::vector<UMG1QCfgModel::Photo> list;
                for (const int no : photos) list.push_back(getPhotoCfg(no, photo));
                return list;
            };
            model.imgPhotoList = {
                carousel({2, 1, 3, 4, 5, 6}), carousel({1, 3, 2, 4, 5, 6}), carousel({4, 2, 6, 3, 1, 5}),
                carousel({1, 2, 6, 3, 5, 4}), carousel({6, 5, 3, 1, 2, 4}), carousel({5, 2, 6, 4, 1, 3}),
            };
            // One entry for each carousel above, six of both; a new round needs a row there and a
            // number here.
            model.rightNoList = {2, 3, 4, 6, 2, 3};
            model.animParentPath = at.anim("people");
            model.animFeedbackPath = at.anim("printer");
            model.animComputerPath = at.anim("computer");
            return model;
        }();
        return cfg;
    }

    void beginGuide() override { playGuide(1); }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        UMG1QTemplete::onEvent(eId, objs);
        if (eId == UMG1QT_ON_BTN_RIGHT_CLICK) {
            TipsManager::ins->TipsSetActive(false);
            // Only the click that answers step 1 moves the guide. Later clicks on the arrow just
            // hide the tip, and don't play the second voice line again.
            if (isFinsiGuide() || m_curGuideIndex != 1) return;
            // A lock still held is given back before a new one is taken, since the field can
            // remember only one.
            GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
            m_inputHandle = GameApp::getInstance()->disableInput(this);
            AAudioMgr::getInstance().playSound(GUIDE_SOUND_STEP_2_PATH, AAudioMgr::SOUND_TYPE_ONLY, this, [this] {
                // The print button is opened and pointed at before the lock goes, so input returns
                // with step 2 in place.
                playGuide(2);
                GameApp::getInstance()->enableInput(std::exchange(m_inputHandle, {}));
            });
        } else if (eId == UMG1QT_ON_BTN_OK_CLICK) {
            finishGuide();
        }
    }

    void playGuide(int step) override {
        if (!enterGuideStep(step)) return;
        TipsManager::ins->TipsSetActive(true);
        // The whole area is closed first and then one button opened; the other way round, the
        // button would be closed again.
        m_operatArea.enableInput(false);
        if (step == 1) {
            UITools::enableInput(find("btnRight"), true);
            AAudioMgr::getInstance().playSound(GUIDE_SOUND_STEP_1_PATH);
        } else {
            UITools::enableInput(find("btnOk"), true);
        }
        pointAt(step == 1 ? "guideStep1" : "guideStep2");
    }

    InputHandle m_inputHandle;
};

/// The gene cards. The guide opens the first card and joins its first segment.
class UMG2I : public UMG2ITemplete {
    static constexpr char GUIDE_SOUND_PATH[] = "audio/game/UM/G2I/点击彩色区域，把基因片段连接在一起吧";

    TipsEventType getGuideType() const override { return TipsEventType::GameLife_UM04; }

    const UMG2ICfgModel& getCfgModel() const override {
        constexpr PagePaths at{"UM", "G2I"};
        using enum UMG2IFeedbackOption::Color;
        static const UMG2ICfgModel cfg = [&] {
            UMG2ICfgModel model{at.cfg("DNA片段上的基因信息")};
            model.cards = {at.anim("card/card_1"), at.anim("card/card_2"), at.anim("card/card_3")};
            model.babyAnimPath = at.anim("card/baby");
            model.dnaAnimPath = at.anim("card/DNA");
            model.optionAnimPath = at.anim("card/card");
            // Three rows of six colours, one row for each entry of cards and cardSounds. A further
            // card has to be added to all three lists.
            model.operateArea = {
                {{HuangLv, LanHong, LvHuang, HongLan, LvHuang, HuangLv}},
                {{LanHong, HuangLv, LvHuang, HongLan, LanHong, HongLan}},
                {{HongLan, HuangLv, LvHuang, LanHong, LanHong, HuangLv}},
            };
            model.cardSounds = {at.audio("基因可以影响头发的颜色"), at.audio("基因可以影响眼睛的颜色"),
                                at.audio("基因可以影响皮肤的颜色")};
            model.feedbackSoundPath = at.audio("哇哦，基因信息配对成功");
            return model;
        }();
        return cfg;
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        UMG2ITemplete::onEvent(eId, objs);
        switch (eId) {
            case UMG2IT_ON_CARD_OPEN_ANIM_COMPLETE: playGuide(1); break;
            case UMG2IT_ON_CARD_CLICK: TipsManager::ins->TipsSetActive(false); break;
            // The guide opens the segment only after the card's sound has ended, so its own voice
            // line does not talk over it.
            case UMG2IT_ON_CARD_FEEDBACK_ANIM_SOUND_COMPLETE: playGuide(2); break;
            case UMG2IT_ON_OPTION_CLICK: finishGuide(); break;
            default: break;
        }
    }

    void playGuide(int step) override {
        if (!enterGuideStep(step)) return;
        TipsManager::ins->TipsSetActive(true);
        if (step == 1) {
            m_cards.front().enableInput(true);
            pointAt("guideStep1");
        } else {
            // The card opened in step 1 is closed again, leaving the tap to the segment that the
            // next line opens.
            m_cards.front().enableInput(false);
            m_oprateArea.enableInputElem(true, 1, 1);
            AAudioMgr::getInstance().playSound(GUIDE_SOUND_PATH, AAudioMgr::SOUND_TYPE_ONLY);
            pointAt("guideStep2");
        }
    }
};

/// The DNA strands. The guide drags the blue base into the first gap.
class UMG2Q : public UMG2QTemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_UM05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }

    // The parameters come in another order than the fields of QuestionOption. All are plain ints,
    // so a swapped pair would compile without complaint.
    static UMG2QCfgModel::QuestionOption getQuesOption(int mode, int skin, int state) { return {state, mode, skin}; }

    /// A strand from its table: a colour for each slot, negative where the slot is empty.
    static std::vector<UMG2QCfgModel::QuestionOption> strand(std::initializer_list<int> slots) {
        using enum UMG2QQuesOption::Mode;
        std::vector<UMG2QCfgModel::QuestionOption> list;
        for (int k = 0; const int slot : slots) {
            // The sign marks a gap and the size gives the colour that belongs there. In the first
            // strand the tenth value is -4: k is 9, so the slot is Pros, blue and Empty. It pairs
            // with the fourth slot, which holds 2, red.
            list.push_back(getQuesOption(k++ < 6 ? Cons : Pros, std::abs(slot),
                                         slot < 0 ? UMG2QQuesOption::Empty : UMG2QQuesOption::RightIdle));
        }
        return list;
    }

    const UMG2QCfgModel& getCfgModel() const override {
        constexpr PagePaths at{"UM", "G2Q"};
        static const UMG2QCfgModel cfg = [&] {
            UMG2QCfgModel model{at.cfg("把有缺失的DNA片段补充完整吧")};
            // Pushing the colours in ascending order is what makes an option's number equal its
            // colour. UMG2QAnswArea::onEvent and enableInputOption depend on it.
            for (int skin = UMG2QQuesOption::Skin1_lv; skin <= UMG2QQuesOption::Skin4_lan; ++skin) {
                model.answOptionList.push_back({skin});
            }
            model.quesOptionAnimPath = at.anim("dna_option");
            model.arrowAnimPath = at.anim("arrow");
            model.quesIconAnimPath = at.anim("dna_title");
            model.quesFeedbackAnimPath = at.anim("scene");
            // Five rows, to match QUESTION_COUNT. In each pair of facing slots at most one is
            // negative, so the base already there tells which one fits: 1 goes with 3, and 2 with
            // 4. Keep both rules when changing a row.
            model.quesOptions = {
                strand({3, 4, 1, 2, 1, 3, 1, 2, 3, -4, -3, -1}),    strand({2, 3, 1, 4, 3, 2, -4, -1, -3, -2, -1, -4}),
                strand({2, 1, 2, -4, -3, -1, 4, 3, 4, 2, 1, 3}),    strand({-4, -2, -1, -4, -3, -2, 2, 4, 3, 2, 1, 4}),
                strand({-4, -1, -3, 3, 2, 4, 2, 3, 1, -1, -4, -2}),
            };
            return model;
        }();
        return cfg;
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        // The template goes first: at the end of the arrow's animation it shows the strand, and
        // only then does the guide point into it.
        UMG2QTemplete::onEvent(eId, objs);
        if (eId == UMG2QT_ON_DRAG_OPTION_RIGHT) finishGuide();
        // Each strand's arrow ends with this event, not just the first, so enterGuideStep has to
        // decide whether the step still applies.
        if (eId == UMG2QT_ON_ARROW_ACTIVE_ANIM_COMPLETE) playGuide(1);
    }

    void playGuide(int step) override {
        if (!enterGuideStep(step)) return;
        TipsManager::ins->TipsSetActive(true);
        // The first gap of the first strand is -4, so blue is the only base left open to dragging.
        // If that table row changes, this colour and the markers below must follow.
        m_answArea.enableInputOption(true, UMG2QQuesOption::Skin4_lan);
        slideBetween("guideStep1Start", "guideStep1End");
    }
};

}  // namespace

// The page classes are local to this source, so the rest of the program gets them only through
// this list.
TopicPages umPages() {
    return topicPages<kIntro, UMG1I, UMG1Q, UMG2I, UMG2Q>();
}

}  // namespace lumo
