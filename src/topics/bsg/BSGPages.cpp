/*
 * Defines the four pages of one topic and bundles them with its intro settings. Each page class
 * fills in what its template base leaves open: the guide event type and a configuration of asset
 * paths, scenes and right answers. The configuration is built on the first call of getCfgModel()
 * and returned by reference from then on. BSGG2I also steers its own guide, moving from step to
 * step as page events arrive.
 */
#include "topics/bsg/BSGPages.h"

#include "book/kit/Kit.h"
#include "book/kit/TopicIntro.h"
#include "core/guide/TipsManager.h"
#include "topics/bsg/BSGG1ITemplete.h"
#include "topics/bsg/BSGG1QTemplete.h"
#include "topics/bsg/BSGG2ITemplete.h"
#include "topics/bsg/BSGG2QTemplete.h"

namespace lumo {
namespace {

using Kit::kBrookLoop;
constexpr char kBirdsLoop[] = "audio/game/EB/G1Q/森林背景音效_鸟鸣声";

constexpr TopicIntro kIntro{.family = "BSG", .chooseBg = "gameChooseBg"};

/// Jini the giraffe: her photo, four cards about her, and four scenes with two questions each.
class BSGG1I : public BSGG1ITemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_BSG02; }

    const BSGG1ICfgModel& getCfgModel() const override {
        // A static local, so the lambda runs once and later calls return the same object. It lives
        // until the program ends, which lets page parts keep references or pointers into it.
        static const BSGG1ICfgModel cfg = [] {
            constexpr PagePaths at{"BSG", "G1I"};
            BSGG1ICfgModel model{at.cfg("认识长颈鹿吉妮")};
            model.photoAnimPath = at.anim("photo/photo");
            for (const char* card : {"name", "age", "height", "weight", "scene_tab_more"}) {
                // Folder and file share one name, so the card "age" is looked up as age/age.
                model.introAnimPathList.push_back(at.anim(std::string(card) + "/" + card));
            }
            // firstBubble has to be 1 or 2 and says which option's bubble is listed first; 3 -
            // firstBubble gives the other. Scene 1 with 1 lists options 1, 2, while scene 3 with 2
            // lists options 2, 1.
            const auto scene = [&](int no, int firstBubble, std::string env) {
                const std::string n = std::to_string(no);
                const auto bubble = [&](int option) {
                    const std::string name = "scene_" + n + "_option_" + std::to_string(option);
                    return at.anim(name + "/" + name);
                };
                return BSGG1ICfgModel::Scene{at.anim("scene_tab_" + n + "/scene_tab_" + n),
                                             {bubble(firstBubble), bubble(3 - firstBubble)},
                                             at.anim("scene_" + n + "_feedback/scene_" + n + "_feedback"),
                                             std::move(env)};
            };
            model.sceneList = {scene(1, 1, kBrookLoop), scene(2, 1, kBirdsLoop), scene(3, 2, ""), scene(4, 2, "")};
            for (int no = 1; no <= 4; ++no) {
                const std::string name = "scene_2_skin_tab_" + std::to_string(no);
                model.scene2SkinTabsAnimPathList.push_back(at.anim(name + "/" + name));
            }
            model.scene2Option1Sound = at.audio("吉妮身上的花纹是棕色的斑块");
            return model;
        }();
        return cfg;
    }
};

/// The keeper's test: coat, food, trough, bed, warmth and a companion.
class BSGG1Q : public BSGG1QTemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_BSG03; }
    int getTopicGamePageIndex() const override { return kFirstQuiz; }

    const BSGG1QCfgModel& getCfgModel() const override {
        static const BSGG1QCfgModel cfg = [] {
            constexpr PagePaths at{"BSG", "G1Q"};
            BSGG1QCfgModel model{at.cfg("一起来完成饲养员测试吧")};
            model.btnDetailAnimPath = at.anim("btn_state/btn_state");
            // Two intro pictures come from one name by adding 1 and 2. The last argument is the
            // number of the right tab, counted from 1: the food scene passes 2 for the second of
            // its three tabs. Reordering tabs means changing that number as well.
            const auto scene = [&](std::string anim, std::string voice, std::string intro,
                                   std::vector<BSGG1QCfgModel::Tab> tabs, int right) {
                return BSGG1QCfgModel::Scene{{at.image("intro/" + intro + "1"), at.image("intro/" + intro + "2")},
                                             at.anim(anim),
                                             at.audio(voice),
                                             std::move(tabs),
                                             right};
            };
            // A tab given no sound keeps an empty path instead of passing an empty name through
            // at.audio(). One tab of scene 5 is the only one here with a sound.
            const auto tab = [&](std::string image, std::string sound = "") {
                return BSGG1QCfgModel::Tab{at.image("tabs/" + image), sound.empty() ? "" : at.audio(sound)};
            };
            model.scenes = {
                scene("scene_1/scene1", "1/选择长颈鹿的花纹做装饰", "测试标题",
                      {tab("scene1/skin_1"), tab("scene1/skin_2"), tab("scene1/skin_3"), tab("scene1/skin_4")}, 3),
                scene("scene_2/scene2", "2/选择吉妮喜欢吃的食物", "食物",
                      {tab("scene2/食物-鸡腿"), tab("scene2/食物-树叶"), tab("scene2/食物-棒棒糖")}, 2),
                scene("scene_3/scene_3_feedback", "3/选择合适的高度放置水槽吧", "水槽",
                      {tab("scene3/水槽——高"), tab("scene3/水槽——中"), tab("scene3/水槽——低")}, 1),
                scene("scene_4/scene4", "4/为吉妮选择合适的床", "床", {tab("scene4/床-1"), tab("scene4/床——2")}, 2),
                scene("scene_5/scene_5", "5/选择合适的温度", "温度",
                      {tab("scene5/温度-炎热", "5/大胃王：23、长颈鹿热天气"), tab("scene5/温度-寒冷")}, 1),
                scene("scene_6/scene6", "6/为吉妮选择合适的伙伴", "伙伴",
                      {tab("scene6/伙伴-斑马"), tab("scene6/伙伴-狮子"), tab("scene6/伙伴-豹子"),
                       tab("scene6/伙伴-鳄鱼")},
                      1),
            };
            return model;
        }();
        return cfg;
    }
};

/// A giraffe, a cow and a sheep, fed and seen inside.
class BSGG2I : public BSGG2ITemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_BSG04; }

    const BSGG2ICfgModel& getCfgModel() const override {
        static const BSGG2ICfgModel cfg = [] {
            constexpr PagePaths at{"BSG", "G2I"};
            BSGG2ICfgModel model{at.cfg("长颈鹿是反刍动物哦")};
            for (int no = 1; no <= 3; ++no) {
                const std::string n = std::to_string(no);
                // The three paths must follow the member order of Scene: tab, front, back. All are
                // strings, so a swap would still compile and show the wrong animation.
                model.sceneList.push_back({at.anim("tab" + n + "/tab" + n), at.anim("front" + n + "/front" + n),
                                           at.anim("back" + n + "/back" + n)});
            }
            return model;
        }();
        return cfg;
    }

    void onTitleComplete() override {
        BSGG2ITemplete::onTitleComplete();
        playGuide(1);
    }

    void onEvent(EUIEvent eId, const EventArgs& objs) override {
        using enum EUIEvent;
        // The page handles the event before the guide does, so the input limits set by a guide
        // step are applied on top of the page's own changes.
        BSGG2ITemplete::onEvent(eId, objs);
        switch (eId) {
            case BSGG2IT_ON_CLICK_TAB:
            case BSGG2IT_ON_FRONT_CLICK_BTN_ACTIVE: TipsManager::ins->TipsSetActive(false); break;
            // The guide follows the child's progress: the front view appears (step 2), its state
            // changes (step 3), the slider reaches the back (step 4), and a tap there ends it.
            case BSGG2IT_ON_FRONT_APPEAR_ANIM_COMPLETE: playGuide(2); break;
            case BSGG2IT_ON_FRONT_CHANGE_STATE: playGuide(3); break;
            case BSGG2IT_ON_SLIDER_TO_BACK: playGuide(4); break;
            case BSGG2IT_ON_BACK_CLICK: finishGuide(); break;
            default: break;
        }
    }

    // Does nothing further when enterGuideStep() turns the step down. Otherwise it shows the tip,
    // switches off the input of the first animal's scene, and then switches on the control this
    // step asks for.
    void playGuide(int step) override {
        if (!enterGuideStep(step)) return;
        TipsManager::ins->TipsSetActive(true);
        // The guide deals with the first scene alone. scene() looks it up with at(), which throws
        // if the scenes haven't been built yet.
        BSGG2IScene& first = scene(FIRST_SCENE_NO);
        // Has to come before the switch, because steps 2 to 4 each turn one part of this scene
        // back on.
        first.enableInput(false);
        switch (step) {
            case 1:
                enableTab(true, 1);
                pointAt("guideStep1");
                break;
            case 2:
                enableTab(false, 1);
                first.enableInputFrontBtnActive(true);
                pointAt("guideStep2");
                break;
            case 3:
                first.enableInputSlider(true);
                // This step asks for a drag, not a tap, so it takes a start and an end point where
                // the others take one.
                slideBetween("guideStep3Start", "guideStep3End");
                break;
            case 4:
                first.enableInputBack(true);
                pointAt("guideStep4");
                break;
            default: break;
        }
    }
};

/// An information card about ruminants: which animals are, what they eat, and what their stomach is like.
class BSGG2Q : public BSGG2QTemplete {
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_BSG05; }
    int getTopicGamePageIndex() const override { return kSecondQuiz; }

    const BSGG2QCfgModel& getCfgModel() const override {
        static const BSGG2QCfgModel cfg = [] {
            constexpr PagePaths at{"BSG", "G2Q"};
            BSGG2QCfgModel model{at.cfg("制作反刍动物信息卡片")};
            // Taken from the folder of the first quiz page, so a change to that animation shows on
            // both quizzes.
            model.btnDetailAnimPath = PagePaths{"BSG", "G1Q"}.anim("btn_state/btn_state");
            // Builds an ordinary scene with a right tab counted from 1. Its second card picture is
            // the finished first path with -2 added, so scene 2 uses intro/q2 and intro/q2-2. That
            // counts on at.image() putting nothing after the name.
            const auto scene = [&](int no, std::string anim, std::string voice, std::vector<std::string> tabs,
                                   int right) {
                const std::string card = at.image("intro/q" + std::to_string(no));
                BSGG1QCfgModel::Scene s{{card, card + "-2"}, at.anim(anim), at.audio(voice), {}, right};
                for (std::string& tab : tabs) s.tabs.push_back({at.image(tab), ""});
                return s;
            };
            // Tabs and a right tab are not set here, since the sheet is checked against rightNos
            // instead.
            model.sceneQ1.intro = {at.image("intro/q1"), at.image("intro/q1-2")};
            model.sceneQ1.animPath = at.anim("scene1/G2Q_S1");
            model.sceneQ1.titleSoundPath = at.audio("找出所有的反刍动物吧");
            // Yes for questions 1, 4, 7 and 8, no for the rest. The sheet builds one row and one
            // answer sheet per entry, so adding an entry also calls for new children in the
            // layout.
            model.sceneQ1.rightNos = {2, 1, 1, 2, 1, 1, 2, 2};
            // The first entry copies the general part of sceneQ1, without rightNos, so sceneQ1
            // must be filled in before this line. The sheet reads its title sound from this copy
            // and its answers from sceneQ1.
            model.scenes = {
                model.sceneQ1,
                scene(2, "scene2/scene2", "反刍动物喜欢吃什么食物呢？",
                      {"scene2/G2Q_Q2_tab1", "scene2/G2Q_Q2_tab2", "scene2/G2Q_Q2_tab3"}, 2),
                scene(3, "scene3/scene3", "反刍动物胃部的结构是什么样的呢",
                      {"scene3/q3_tab1", "scene3/q3_tab2", "scene3/q3_tab3"}, 1),
            };
            return model;
        }();
        return cfg;
    }
};

}  // namespace

// A new page class has to be added to this list to become part of the topic.
TopicPages bsgPages() {
    return topicPages<kIntro, BSGG1I, BSGG1Q, BSGG2I, BSGG2Q>();
}

}  // namespace lumo
